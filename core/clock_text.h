// Durations in whole seconds to and from "hh:mm:ss" clock text.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

std::string FormatClockText(std::int32_t seconds);
std::int32_t ParseClockText(std::string_view text);
