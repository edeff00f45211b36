// The report file's block as its writer forms it and its reader reads it back: the words that
// start a block, the column heading, and the date's weekday and month names.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string_view>

// A block's first line: these words, then the date.
inline constexpr std::string_view kBlockStart = "Dudevar Report ";

// The table's column heading, a line of its own in the file and in the report window.
inline constexpr std::string_view kColumnHeading = "Letter\t\tCorrect\t\tWrong\t\tPercent Correct";

// The date, as "Tue Mar 05 09:07:02 2013": weekday, month, day, time and year.
inline constexpr std::size_t kDateLength = 24;
inline constexpr const char* kWeekdayNames[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
inline constexpr const char* kMonthNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
