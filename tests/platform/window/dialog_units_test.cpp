// Tests of the dialog-unit conversion and of the rectangles built from it.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialog_units.h"

#include <gtest/gtest.h>

namespace {

TEST(DialogUnits, ConvertWithTheFixedBaseUnitsRoundingHalvesAway) {
    struct Case {
        int units, x, y;
    };
    const Case cases[] = {{0, 0, 0},    {1, 2, 2},       {2, 3, 3},       {3, 5, 5},
                          {4, 6, 7},    {5, 8, 8},       {-1, -2, -2},    {-3, -5, -5},
                          {19, 29, 31}, {484, 726, 787}, {298, 447, 484}, {307, 461, 499}};
    for (const Case& c : cases) {
        EXPECT_EQ(DialogUnitsToPixelsX(c.units), c.x) << c.units;
        EXPECT_EQ(DialogUnitsToPixelsY(c.units), c.y) << c.units;
    }
}

// A rectangle's size is the difference of its converted edges, so rectangles that meet in units
// meet in pixels, whatever the rounding.
TEST(DialogUnits, RectangleConvertsItsEdges) {
    EXPECT_EQ(DialogRect(1, 1, 1, 1), QRect(2, 2, 1, 1));
    EXPECT_EQ(DialogRect(2, 2, 1, 1), QRect(3, 3, 2, 2));
    EXPECT_EQ(DialogRect(19, 17, 371, 271), QRect(29, 28, 556, 440));
    EXPECT_EQ(DialogRect(0, 0, 484, 307), QRect(0, 0, 726, 499));
}

}  // namespace
