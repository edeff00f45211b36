// Days to and from civil dates, weekdays and the text of a local time.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar.h"

#include <cstdio>

std::int64_t DaysFromCivil(std::int64_t year, int month, int day) {
    // January and February count as months 13 and 14 of the year before, so a leap day falls last
    // in the year and the day-of-year formula needs no leap test.
    year -= month <= 2;
    // Floors the division for negative years, so each 400-year era, of 146097 days, starts on a
    // multiple of 400.
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // The offset makes 1970-01-01 give 0: year 1969, era 4, yearOfEra 369, dayOfYear 306, dayOfEra
    // 135080, and 4 × 146097 + 135080 = 719468.
    return era * 146097 + dayOfEra - 719468;
}

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

int WeekdayOf(std::int64_t day) {
    // Day 0 gives (0 + 11) % 7 = 4, Thursday; day -1 gives (-1 + 11) % 7 = 3, so negative days
    // stay in range.
    return static_cast<int>((day % 7 + 11) % 7);  // 1970-01-01 was a Thursday
}

std::int64_t LocalDay(std::int64_t localTime) {
    // Floors toward earlier days: a time of -1 gives (-1 - 86399) / 86400 = -1.
    return (localTime >= 0 ? localTime : localTime - (kSecondsPerDay - 1)) / kSecondsPerDay;
}

std::string FormatLocalTime(std::int64_t localTime) {
    // Civil date from days, the inverse of DaysFromCivil.
    const std::int64_t days = LocalDay(localTime);
    const std::int64_t seconds = localTime - days * kSecondsPerDay;
    const std::int64_t shifted = days + 719468;
    const std::int64_t era = (shifted >= 0 ? shifted : shifted - 146096) / 146097;
    const std::int64_t dayOfEra = shifted - era * 146097;
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Index 0 is March and 10 is January, matching DaysFromCivil's year that starts in March.
    const std::int64_t monthIndex = (5 * dayOfYear + 2) / 153;
    const std::int64_t day = dayOfYear - (153 * monthIndex + 2) / 5 + 1;
    const std::int64_t month = monthIndex < 10 ? monthIndex + 3 : monthIndex - 9;
    const std::int64_t year = yearOfEra + era * 400 + (month <= 2);
    char text[128];
    std::snprintf(text, sizeof text, "%04lld-%02lld-%02lld %02lld:%02lld:%02lld",
                  static_cast<long long>(year), static_cast<long long>(month),
                  static_cast<long long>(day), static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return text;
}
