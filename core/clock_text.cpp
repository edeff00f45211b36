// Conversion between whole seconds and "hh:mm:ss" clock text; no state, no platform calls.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "clock_text.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "wrap_int32.h"

namespace {

constexpr std::size_t kBufferSize = 200;

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Reads a number as atoi does (blanks, one sign, digits up to the first non-digit), except that
// values beyond 32 bits wrap around instead of overflowing.
std::int32_t ReadNumber(const char* text) {
    while (IsBlank(*text)) {
        ++text;
    }
    const bool negative = *text == '-';
    if (*text == '-' || *text == '+') {
        ++text;
    }
    std::uint32_t value = 0;
    for (; *text >= '0' && *text <= '9'; ++text) {
        value = value * 10u + static_cast<std::uint32_t>(*text - '0');
    }
    return static_cast<std::int32_t>(negative ? 0u - value : value);
}

}  // namespace

std::string FormatClockText(std::int32_t seconds) {
    std::int32_t hours = 0;
    std::int32_t minutes = 0;
    if (seconds >= 0) {
        hours = seconds / 3600;
        minutes = seconds % 3600 / 60;
        seconds %= 60;
    }
    char text[kBufferSize];
    std::snprintf(text, sizeof text, "%2.2d:%2.2d:%2.2d", hours, minutes, seconds);
    return text;
}

// The working copy is a C string: text longer than 199 characters is cut, and an embedded NUL
// ends it.
std::int32_t ParseClockText(std::string_view text) {
    char buffer[kBufferSize];
    const std::size_t length = std::min(text.size(), kBufferSize - 1);
    std::copy_n(text.data(), length, buffer);
    buffer[length] = '\0';

    std::int32_t hours = 0;
    std::int32_t minutes = 0;
    std::int32_t seconds = 0;
    char* colon = std::strrchr(buffer, ':');
    if (colon == nullptr) {
        seconds = ReadNumber(buffer);
    } else {
        *colon = '\0';
        seconds = ReadNumber(colon + 1);
        colon = std::strrchr(buffer, ':');
        if (colon == nullptr) {
            minutes = ReadNumber(buffer);
        } else {
            *colon = '\0';
            minutes = ReadNumber(colon + 1);
            hours = ReadNumber(buffer);
        }
    }
    return WrappingAdd(seconds,
                       WrappingMultiply(60, WrappingAdd(minutes, WrappingMultiply(60, hours))));
}
