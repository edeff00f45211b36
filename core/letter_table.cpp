// Builds the 62-character table and the list of characters taking part; owns both records.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "letter_table.h"

#include <cstdio>

#include "path_separator.h"

LetterTable letterTable;
ActiveList activeList;

int BuildLetterTable() {
    for (int position = 0; position < kLetterCount; ++position) {
        const char c = kLetterOrder[position];
        // A small letter's picture carries an "s", apart from its capital's where case is ignored.
        const char* pictureFormat =
            position < kFirstSmallLetter ? "letters%c%c.bmp" : "letters%c%cs.bmp";
        LetterEntry& entry = letterTable.entries[position];
        entry.wrong = 0;
        entry.correct = 0;
        entry.letter = c;
        entry.enabled = 1;
        std::snprintf(entry.picture, sizeof entry.picture, pictureFormat, kPathSeparator, c);
        std::snprintf(entry.sound, sizeof entry.sound, "%c.wav", c);
    }
    return 0;
}

int BuildActiveList() {
    std::int32_t count = 0;
    for (const LetterEntry& entry : letterTable.entries) {
        if (entry.enabled == 1) {
            activeList.entries[count++] = entry;
        }
    }
    activeList.count = count;
    return 0;
}
