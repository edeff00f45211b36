// Tests of the calendar arithmetic: days and weekdays on both sides of 1970, and local time text.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar.h"

#include <gtest/gtest.h>

namespace {

TEST(Calendar, DaysAndWeekdaysOnBothSidesOf1970) {
    // Each case pairs a date with its day count from 1970-01-01 and its weekday; day 0 is a
    // Thursday (4) and day -1 a Wednesday (3), so the weekday must wrap into 0..6 for negative
    // counts.
    const struct {
        int year, month, day;
        std::int64_t days;
        int weekday;  // 0: Sunday
    } cases[] = {
        {1970, 1, 1, 0, 4},      {1969, 12, 31, -1, 3},    {1969, 12, 25, -7, 4},
        {2000, 2, 29, 11016, 2}, {2000, 3, 1, 11017, 3},   {2013, 3, 5, 15769, 2},
        {1900, 3, 1, -25508, 4}, {1600, 1, 1, -135140, 6}, {9999, 12, 31, 2932896, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day);
        EXPECT_EQ(DaysFromCivil(c.year, c.month, c.day), c.days);
        EXPECT_EQ(WeekdayOf(c.days), c.weekday);
        // The first and last second of a day must give the same day, so for day -1 both -86400 and
        // -1 land on -1, rounding down rather than toward zero.
        EXPECT_EQ(LocalDay(c.days * kSecondsPerDay), c.days);
        EXPECT_EQ(LocalDay(c.days * kSecondsPerDay + kSecondsPerDay - 1), c.days);
    }
    EXPECT_EQ(DaysInMonth(2000, 2), 29);
    // 1900 is a century year not divisible by 400, so its February has 28 days, while 2000 has 29.
    EXPECT_EQ(DaysInMonth(1900, 2), 28);
    EXPECT_EQ(DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DaysInMonth(2023, 4), 30);
}

TEST(Calendar, FormatsTimesAcrossTheCalendar) {
    EXPECT_EQ(FormatLocalTime(0), "1970-01-01 00:00:00");
    EXPECT_EQ(FormatLocalTime(-1), "1969-12-31 23:59:59");
    EXPECT_EQ(FormatLocalTime(951782400), "2000-02-29 00:00:00");
    EXPECT_EQ(FormatLocalTime(253402300799), "9999-12-31 23:59:59");
}

}  // namespace
