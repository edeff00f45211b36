// The Setup window, where a grown-up picks the characters and options; the settings themselves
// are stored by settings/.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>

// 1 while the Setup window shows; the main window's ticks leave the focus alone meanwhile.
extern std::int32_t setupShowing;

// Creates the window on first use, fills it from the settings and shows it. An OK that moves the
// character shown, or takes it out of the drill, then calls redrawMainWindow.
void ShowSetup(std::function<void()> redrawMainWindow);
