// Tests of the clock text conversions: the documented examples, round trips and hostile input.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "clock_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

TEST(FormatClockText, Examples) {
    // Hours are not capped at 24, so 360000 gives 100:00:00 and kMax gives 596523:14:07 (596523 ×
    // 3600 + 14 × 60 + 7); a negative value is not split into fields but prints after 00:00: with
    // its sign, so -3700 stays -3700.
    const std::vector<std::pair<std::int32_t, std::string>> cases = {
        {0, "00:00:00"},     {9, "00:00:09"},        {59, "00:00:59"},
        {60, "00:01:00"},    {61, "00:01:01"},       {300, "00:05:00"},
        {3599, "00:59:59"},  {3600, "01:00:00"},     {3660, "01:01:00"},
        {86399, "23:59:59"}, {360000, "100:00:00"},  {kMax, "596523:14:07"},
        {-5, "00:00:-05"},   {-3700, "00:00:-3700"}, {kMin, "00:00:-2147483648"},
    };
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(FormatClockText(seconds), text) << seconds;
    }
}

TEST(ParseClockText, Examples) {
    // Two fields read as minutes and seconds, three as hours, minutes and seconds; fields are not
    // range-checked and may be negative, so 2:-1:0 is 7200 - 60 = 7140. White space before a field
    // is skipped, reading stops at the first other character, and a sign must touch its digits, so
    // +-3 and - 3 give 0.
    const std::vector<std::pair<std::string, std::int32_t>> cases = {
        {"00:05:00", 300},  {"5:00", 300},  {"300", 300},      {"1:2:3", 3723},
        {"1:2:3:4", 3784},  {"", 0},        {"abc", 0},        {"5:", 300},
        {":30", 30},        {"::", 0},      {" 1:30", 90},     {"1:30x", 90},
        {"00:90:00", 5400}, {"0:0:75", 75}, {"-5", -5},        {"2:-1:0", 7140},
        {"1.5", 1},         {"+2:00", 120}, {"00:00:-05", -5}, {"100:00:00", 360000},
        {"\t\n 7", 7},      {"+-3", 0},     {"- 3", 0},        {"1: 2: 3", 3723},
    };
    for (const auto& [text, seconds] : cases) {
        EXPECT_EQ(ParseClockText(text), seconds) << '"' << text << '"';
    }
}

TEST(ClockText, FormattedTextParsesBackToItsValue) {
    std::vector<std::int32_t> values = {kMin, kMin + 1, -3601, -3600, -61,  -60,      -1,  0,
                                        1,    59,       60,    3599,  3600, kMax - 1, kMax};
    // The 64-bit counter lets the last step pass kMax without overflowing, and a step of 65521
    // adds about 65,550 values spread over the whole range.
    for (std::int64_t v = kMin; v <= kMax; v += 65521) {
        values.push_back(static_cast<std::int32_t>(v));
    }
    for (const std::int32_t value : values) {
        EXPECT_EQ(ParseClockText(FormatClockText(value)), value) << value;
    }
}

TEST(ParseClockText, NumbersBeyondThirtyTwoBitsWrapAround) {
    // Fields and their sum wrap modulo 2^32, so 2147483648 reads as kMin and
    // 4294967296:4294967297:4294967301 reads as 0 h, 1 min and 5 s, which is 65.
    const std::vector<std::pair<std::string, std::int32_t>> cases = {
        {"2147483647", kMax},
        {"2147483648", kMin},
        {"-2147483648", kMin},
        {"4294967296", 0},
        {"4294967301", 5},
        {"-4294967297", -1},
        {"596523:14:08", kMin},  // one second past the largest value
        {"4294967296:4294967297:4294967301", 65},
        // 10^40 is a multiple of 2^32, so forty nines read as -1.
        {std::string(40, '9'), -1},
        {std::string(40, '9') + ":0:0", -3600},
    };
    for (const auto& [text, seconds] : cases) {
        EXPECT_EQ(ParseClockText(text), seconds) << text;
    }
}

TEST(ParseClockText, ReadsOnlyTheFirst199Characters) {
    // 198 spaces and the digit make 199 characters, so the 5 is read; after 199 spaces it is the
    // 200th character and is dropped, leaving 0.
    EXPECT_EQ(ParseClockText(std::string(198, ' ') + "5"), 5);
    EXPECT_EQ(ParseClockText(std::string(199, ' ') + "5"), 0);
    // The 2 + 196 + 1 characters fill the 199, so 1:0…07 reads as 1 × 60 + 7 = 67.
    EXPECT_EQ(ParseClockText("1:" + std::string(196, '0') + "7:2"), 67);  // ":2" is cut
    EXPECT_EQ(ParseClockText(std::string(100000, '9')), ParseClockText(std::string(199, '9')));
}

TEST(ParseClockText, TextEndsAtAnEmbeddedNul) {
    // The view's length counts the bytes after the NUL, yet reading stops there, so 1:2 gives 62.
    EXPECT_EQ(ParseClockText(std::string_view("12\0:34", 6)), 12);
    EXPECT_EQ(ParseClockText(std::string_view("1:2\0:3", 6)), 62);
}

}  // namespace
