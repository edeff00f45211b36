// Tests of the 15-bit generator against the classic sequence.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "random15.h"

#include <gtest/gtest.h>

namespace {

TEST(Random15, SeedOneGivesTheClassicSequence) {
    SeedRandom(1);
    const int expected[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962, 24464};
    for (const int value : expected) {
        EXPECT_EQ(NextRandom(), value);
    }
}

TEST(Random15, ValuesStayInFifteenBitsAndReseedingRepeats) {
    SeedRandom(0xdeadbeef);
    int first[1000];
    for (int& value : first) {
        value = NextRandom();
        ASSERT_GE(value, 0);
        ASSERT_LE(value, kRandomMax);
    }
    SeedRandom(0xdeadbeef);
    for (const int value : first) {
        EXPECT_EQ(NextRandom(), value);
    }
}

}  // namespace
