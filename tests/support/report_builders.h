// Builders for the report tests: character entries and active lists with chosen counts, and
// report blocks as the drill writes them.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "letter_table.h"

inline LetterEntry Entry(char letter, std::int32_t correct, std::int32_t wrong) {
    LetterEntry entry{};
    entry.letter = letter;
    entry.enabled = 1;
    entry.correct = correct;
    entry.wrong = wrong;
    return entry;
}

inline ActiveList ListOf(const std::vector<LetterEntry>& entries) {
    ActiveList list{};
    for (const LetterEntry& entry : entries) {
        list.entries[list.count++] = entry;
    }
    return list;
}

// A report block as the drill appends it, with its date and its character lines.
inline std::string ReportBlock(const std::string& date, const std::string& lines) {
    return "\r\n\rDudevar Report " + date + "\r\n \r\n\r\r\n\r" +
           "Letter\t\tCorrect\t\tWrong\t\tPercent Correct\r\r\n\r\r\n" + lines;
}
