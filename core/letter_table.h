// The 62 drill characters (LetterTable) and the copy of those taking part (ActiveList); file
// names only, no file access.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>

constexpr int kLetterCount = 62;
constexpr int kFirstDigit = 26;        // positions from here on hold '0' to '9'
constexpr int kFirstSmallLetter = 36;  // positions from here on hold 'a' to 'z'

// The drill's characters by table position.
inline constexpr std::string_view kLetterOrder =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdefghijklmnopqrstuvwxyz";
static_assert(kLetterOrder.size() == kLetterCount && kLetterOrder[kFirstDigit] == '0' &&
              kLetterOrder[kFirstSmallLetter] == 'a');

struct LetterEntry {
    char letter;
    char picture[256];     // relative to the application folder, e.g. "letters\A.bmp"
    char sound[256];       // bare file name, e.g. "A.wav"
    std::int32_t enabled;  // exactly 1: takes part in the drill
    std::int32_t wrong;
    std::int32_t correct;
};

// One entry for each character of kLetterOrder, at its position.
struct LetterTable {
    LetterEntry entries[kLetterCount];
};

// Slots 0..count-1 hold copies of the enabled entries in table order; later slots keep whatever an
// earlier build left there.
struct ActiveList {
    LetterEntry entries[kLetterCount];
    std::int32_t count;
};

extern LetterTable letterTable;
extern ActiveList activeList;

int BuildLetterTable();
int BuildActiveList();
