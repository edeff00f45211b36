// The registry hive's text form (the registry editor's REGEDIT4 export format) and its keys and
// values in memory; reading and replacing the hive file is left to registry.cpp.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "win_types.h"

struct HiveValue {
    std::string name;  // empty for the key's default value, written "@"
    DWORD type = 0;
    std::vector<BYTE> data;

    bool operator==(const HiveValue&) const = default;
};

// A comment line (starting with ';'), kept where it stands among the values of its key.
using HiveComment = std::string;

struct HiveKey {
    std::string path;  // full path from the root, e.g. HKEY_LOCAL_MACHINE\SOFTWARE
    std::vector<std::variant<HiveValue, HiveComment>> lines;

    bool operator==(const HiveKey&) const = default;
};

struct Hive {
    std::vector<HiveComment> comments;  // comment lines before the first key
    std::vector<HiveKey> keys;          // in the order of the file

    bool operator==(const Hive&) const = default;
};

// Reads the text of a hive file; CR LF and LF line ends alike. A key or value that appears twice
// is merged into its first appearance. Returns nothing when the text is not a well-formed hive.
std::optional<Hive> ParseHive(std::string_view text);

// The text of a hive file, with CR LF line ends; ParseHive gives back the same hive.
std::string WriteHive(const Hive& hive);

// Key paths and value names compare without regard to ASCII letter case.
HiveKey* FindKey(Hive& hive, std::string_view path);
const HiveValue* FindValue(const HiveKey& key, std::string_view name);

// Replaces the value of that name where it stands, or adds it after the key's last value.
void SetValue(HiveKey& key, HiveValue value);
