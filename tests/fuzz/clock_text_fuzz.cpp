// libFuzzer target for ParseClockText: any input must parse without fault, and the value it gives
// must format to a text that parses back to that same value.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "clock_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::int32_t seconds =
        ParseClockText(std::string_view(reinterpret_cast<const char*>(data), size));
    if (ParseClockText(FormatClockText(seconds)) != seconds) {
        std::abort();
    }
    return 0;
}
