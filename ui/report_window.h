// The report window that shows the drill report at time-up; its OK button ends the program. The
// report text comes from core/.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Creates the report window on first use (it shows at once).
void OpenReport();
// Replaces the window's text with report, its column heading in the user's language, and shows
// the window.
void ShowReport(const std::string& report);
