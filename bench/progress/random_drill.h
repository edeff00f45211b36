// The benchmarks' made-up drills: 12 to 30 characters, each with a few right and wrong answers.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <random>

#include "letter_table.h"

// One drill's counts, as the drill hands them to its report code; letterTable must be built.
inline ActiveList RandomDrill(std::mt19937& random) {
    ActiveList list{};
    const int asked = std::uniform_int_distribution(12, 30)(random);
    for (int position = 0; position < kLetterCount; ++position) {
        if (std::uniform_int_distribution(0, kLetterCount - 1)(random) < asked) {
            LetterEntry entry = letterTable.entries[position];
            entry.correct = std::uniform_int_distribution(0, 6)(random);
            entry.wrong = std::uniform_int_distribution(0, 3)(random);
            list.entries[list.count++] = entry;
        }
    }
    return list;
}
