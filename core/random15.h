// A 15-bit pseudo-random generator with the classic srand/rand contract (values 0 to 32767).
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

constexpr int kRandomMax = 32767;

void SeedRandom(std::uint32_t seed);
int NextRandom();
