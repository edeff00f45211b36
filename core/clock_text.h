// Durations in whole seconds to and from "hh:mm:ss" clock text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

std::string FormatClockText(std::int32_t seconds);
std::int32_t ParseClockText(std::string_view text);
