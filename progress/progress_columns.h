// The per-character table's columns and cell texts, shared by the window's table and the
// command line's summary, and the per-session CSV export.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "progress.h"

enum class Column { kCharacter, kSessions, kRight, kWrong, kPercent, kLastAsked, kChange };
constexpr int kColumnCount = 7;

// The English title, which the summary's title line carries; the window shows it translated.
const char* ColumnTitle(Column column);

// "75" for the percent, "2013-03-05 09:07" for the last time asked, "+12" or "-5" (points)
// for the change, "" where there is nothing to show.
std::string CellText(const CharacterFigures& figures, Column column);

// One line per character asked, in table order, its cells separated by TABs, after a line of
// the column titles; every line ends with LF.
std::string SummaryTable(const Progress& progress);
// Its parts: the line of titles, and the lines of the characters asked, each after prefix.
std::string SummaryTitles();
std::string SummaryLines(const std::array<CharacterFigures, kLetterCount>& characters,
                         std::string_view prefix);

// "time,character,right,wrong,percent" and one line per character of each session, in time order.
std::string SessionsCsv(const Progress& progress);
inline constexpr char kSessionsCsvTitles[] = "time,character,right,wrong,percent";
// Its lines without the titles, each after prefix.
std::string SessionsCsvLines(const Progress& progress, std::string_view prefix);
