// Calendar arithmetic on local times: seconds from 1970-01-01 00:00:00 of the local clock, in the
// proleptic Gregorian calendar, with no time zone of their own.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

constexpr std::int64_t kSecondsPerDay = 86400;

// Days from 1970-01-01 to the given date; earlier dates give negative days.
std::int64_t DaysFromCivil(std::int64_t year, int month, int day);

// 28 to 31 for a month from 1 to 12.
int DaysInMonth(int year, int month);

// The weekday of a day counted from 1970-01-01, from 0 (Sunday) to 6 (Saturday).
int WeekdayOf(std::int64_t day);

// The day of a local time, counted from 1970-01-01 as day 0; earlier times give negative days.
std::int64_t LocalDay(std::int64_t localTime);

// "2013-03-05 09:07:02" for a local time.
std::string FormatLocalTime(std::int64_t localTime);
