// The Setup window, where a grown-up picks the characters and options; the settings themselves
// are stored by settings/.
#pragma once

#include <cstdint>

// 1 while the Setup window shows; the main window's ticks leave the focus alone meanwhile.
extern std::int32_t setupShowing;

// Creates the window on first use, fills it from the settings and shows it.
void ShowSetup();
