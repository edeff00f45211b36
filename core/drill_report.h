// The end-of-drill report: the table text for the window and one dated block appended to the
// report file.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ctime>
#include <string>
#include <string_view>

#include "letter_table.h"

// Appends bytes to the file at path whole or not at all; false when path cannot be opened as a
// file to append to. The file calls are left to the caller (the platform layer's AppendWhole),
// so the report itself needs nothing but the standard library.
using AppendFile = bool (*)(const std::string& path, std::string_view bytes);

// The dated block that WriteDrillReport appends for the list at that time, as the file holds it.
std::string DrillReportBlock(const ActiveList& list, std::time_t now);

// Returns the window text; appends a block with append to the file at reportPath when it can be
// opened, else the same block to the account's own file at userReportPath (its folders made as
// needed). An empty reportPath (no settings) writes no file; nothing else is reported.
std::string WriteDrillReport(const ActiveList& list, const std::string& reportPath,
                             const std::string& userReportPath, AppendFile append,
                             std::time_t now = std::time(nullptr));
