// Builds the 62-character table and the list of characters taking part; owns both records.
#include "letter_table.h"

#include <cstdio>

#include "path_separator.h"

LetterTable letterTable;
ActiveList activeList;

namespace {

// Fills the entries from position `next` on with the characters first..last; pictureFormat takes
// the path separator and the character. Returns the position after the last one filled.
int FillRun(int next, char first, char last, const char* pictureFormat) {
    for (char c = first; c <= last; ++c, ++next) {
        LetterEntry& entry = letterTable.entries[next];
        entry.wrong = 0;
        entry.correct = 0;
        entry.letter = c;
        entry.enabled = 1;
        std::snprintf(entry.picture, sizeof entry.picture, pictureFormat, kPathSeparator, c);
        std::snprintf(entry.sound, sizeof entry.sound, "%c.wav", c);
    }
    return next;
}

}  // namespace

int BuildLetterTable() {
    int next = FillRun(0, 'A', 'Z', "letters%c%c.bmp");
    next = FillRun(next, '0', '9', "letters%c%c.bmp");
    FillRun(next, 'a', 'z', "letters%c%cs.bmp");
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
