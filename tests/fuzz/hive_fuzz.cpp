// libFuzzer target for the hive reader and writer: any bytes either fail to parse, or parse into
// a hive that is written back byte for byte, and whose keys, written anew, read back the same.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "reg_hive.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::optional<Hive> hive = ParseHive(input);
    if (!hive) {
        return 0;
    }
    if (WriteHive(*hive) != input) {
        std::abort();
    }
    // Every key made again from its path and lines has no text as read, so is written anew.
    Hive anew = *hive;
    for (HiveKey& key : anew.keys) {
        key = HiveKey(key.Path(), key.Lines());
    }
    std::string text = WriteHive(anew);
    std::optional<Hive> again = ParseHive(text);
    if (!again || *again != *hive || WriteHive(*again) != text) {
        std::abort();
    }
    return 0;
}
