// The two About windows: Help > About's banner-and-notice window and the system menu's About box.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Creates the MyAbout window on first use and shows it.
void ShowMyAbout();
// Runs the About box modally and returns when it is closed.
void ShowAboutBox();
