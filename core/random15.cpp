// The linear congruential generator behind NextRandom; its state is process-wide.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "random15.h"

namespace {

// An unseeded generator behaves as if seeded with 1.
std::uint32_t state = 1;

}  // namespace

void SeedRandom(std::uint32_t seed) {
    state = seed;
}

int NextRandom() {
    state = state * 214013u + 2531011u;
    return static_cast<int>((state >> 16) & 0x7fffu);
}
