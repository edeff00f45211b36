// Builders of character entries and active lists with chosen counts, for the report tests.
#pragma once

#include <cstdint>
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
        list.slots[list.count++] = entry;
    }
    return list;
}
