// The registry hive's text form (the registry editor's REGEDIT4 export format) and its keys and
// values in memory; the file itself is read by registry.cpp and replaced by hive_file.cpp.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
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

using HiveLine = std::variant<HiveValue, HiveComment>;

// One section of the hive: a "[path]" line and the value and comment lines under it. Value names
// compare without regard to ASCII letter case, and a name given twice is one value: the later
// data in the earlier place.
class HiveKey {
  public:
    // text is the section as it was read, for ParseHive; a key made in memory has none.
    explicit HiveKey(std::string path, std::vector<HiveLine> lines = {}, std::string text = {});

    const std::string& Path() const { return path_; }
    const std::vector<HiveLine>& Lines() const { return lines_; }

    // The section's text as read, from its "[path]" line up to the next section, with its blank
    // lines and line ends as they were. Empty once a value has been set, and for a key made in
    // memory: the section is then written anew from its lines.
    const std::string& Text() const { return text_; }

    const HiveValue* FindValue(std::string_view name) const;

    // Replaces the value of that name where it stands, or adds it after the key's last line.
    void SetValue(HiveValue value);

    // Keys are equal when their paths and lines are; their text as read does not count.
    bool operator==(const HiveKey& other) const {
        return path_ == other.path_ && lines_ == other.lines_;
    }

  private:
    std::string path_;  // full path from the root, e.g. HKEY_LOCAL_MACHINE\SOFTWARE
    std::vector<HiveLine> lines_;
    std::unordered_map<std::string, std::size_t> valueLines_;  // capitalised name -> position
    std::string text_;
};

struct Hive {
    // The text before the first key as read: the "REGEDIT4" line, blank and comment lines.
    std::string head = "REGEDIT4\r\n\r\n";
    // Every section in the order of the file; a path given twice is two sections.
    std::vector<HiveKey> keys;

    bool operator==(const Hive&) const = default;
};

// Reads the text of a hive file; CR LF and LF line ends alike. Returns nothing when the text is
// not a well-formed hive.
std::optional<Hive> ParseHive(std::string_view text);

// The text of a hive file: the head and every key's text as read, and a key without that text
// written anew with CR LF line ends. ParseHive gives back the same hive, and the text of a hive
// that nobody changed is the text it was read from, byte for byte.
std::string WriteHive(const Hive& hive);

// The first section of that path, without regard to ASCII letter case; a later section of the
// same path is kept in the hive but never found.
HiveKey* FindKey(Hive& hive, std::string_view path);
