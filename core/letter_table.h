// The 62 drill characters (LetterTable) and the copy of those taking part (ActiveList); file
// names only, no file access.
#pragma once

#include <cstdint>

constexpr int kLetterCount = 62;
constexpr int kFirstSmallLetter = 36;  // positions from here on hold 'a' to 'z'

struct LetterEntry {
    char letter;
    char picture[256];     // relative to the application folder, e.g. "letters\A.bmp"
    char sound[256];       // bare file name, e.g. "A.wav"
    std::int32_t enabled;  // exactly 1: takes part in the drill
    std::int32_t wrong;
    std::int32_t correct;
};

// Positions 0-25 'A'-'Z', 26-35 '0'-'9', 36-61 'a'-'z'.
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
