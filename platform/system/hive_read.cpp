// Parsing of the REGEDIT4 hive text into keys and values, each key keeping the text it was read
// from.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "reg_hive.h"
#include "registry.h"

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Splits the text into lines without their line ends (LF or CR LF) and trailing blanks.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        while (line.ends_with(' ') || line.ends_with('\t')) {
            line.remove_suffix(1);
        }
        lines.push_back(line);
    }
    return lines;
}

// Reads 1 to maxDigits hex digits from the front of rest.
std::optional<DWORD> ReadHex(std::string_view& rest, std::size_t maxDigits) {
    DWORD number = 0;
    std::size_t count = 0;
    while (count < rest.size() && HexDigit(rest[count]) >= 0) {
        number = number * 16 + static_cast<DWORD>(HexDigit(rest[count]));
        ++count;
    }
    if (count == 0 || count > maxDigits) {
        return std::nullopt;
    }
    rest.remove_prefix(count);
    return number;
}

// Reads a quoted text ("..." with \\ and \" as the only escapes) from the front of rest.
std::optional<std::string> ReadQuoted(std::string_view& rest) {
    if (!rest.starts_with('"')) {
        return std::nullopt;
    }
    std::string text;
    for (std::size_t i = 1; i < rest.size(); ++i) {
        char c = rest[i];
        if (c == '"') {
            rest.remove_prefix(i + 1);
            return text;
        }
        if (c == '\\') {
            if (++i == rest.size() || (rest[i] != '\\' && rest[i] != '"')) {
                return std::nullopt;
            }
            c = rest[i];
        }
        text += c;
    }
    return std::nullopt;
}

// Reads "xx,xx,..." (two hex digits a byte) up to the end of rest; an empty list is allowed.
std::optional<std::vector<BYTE>> ReadBytes(std::string_view rest) {
    std::vector<BYTE> bytes;
    while (!rest.empty()) {
        std::size_t before = rest.size();
        std::optional<DWORD> byte = ReadHex(rest, 2);
        if (!byte || before - rest.size() != 2) {
            return std::nullopt;
        }
        bytes.push_back(static_cast<BYTE>(*byte));
        if (!rest.empty()) {
            if (rest[0] != ',' || rest.size() == 1) {
                return std::nullopt;
            }
            rest.remove_prefix(1);
        }
    }
    return bytes;
}

// Reads what follows the '=' of a value line: "text", dword:n, hex:bytes or hex(type):bytes.
bool ReadData(std::string_view rest, HiveValue& value) {
    if (rest.starts_with('"')) {
        std::optional<std::string> text = ReadQuoted(rest);
        if (!text || !rest.empty()) {
            return false;
        }
        value.type = REG_SZ;
        value.data.assign(text->begin(), text->end());
        value.data.push_back(0);
        return true;
    }
    if (rest.starts_with("dword:")) {
        rest.remove_prefix(6);
        std::optional<DWORD> number = ReadHex(rest, 8);
        if (!number || !rest.empty()) {
            return false;
        }
        value.type = REG_DWORD;
        value.data = {static_cast<BYTE>(*number), static_cast<BYTE>(*number >> 8),
                      static_cast<BYTE>(*number >> 16), static_cast<BYTE>(*number >> 24)};
        return true;
    }
    if (rest.starts_with("hex:")) {
        rest.remove_prefix(4);
        value.type = REG_BINARY;
    } else if (rest.starts_with("hex(")) {
        rest.remove_prefix(4);
        std::optional<DWORD> type = ReadHex(rest, 8);
        if (!type || !rest.starts_with("):")) {
            return false;
        }
        rest.remove_prefix(2);
        value.type = *type;
    } else {
        return false;
    }
    std::optional<std::vector<BYTE>> bytes = ReadBytes(rest);
    if (!bytes) {
        return false;
    }
    value.data = std::move(*bytes);
    return true;
}

// Reads a value line, "name"=data or @=data, with the continuation lines of its hex data, from
// lines[i] on; i is left on the last line read.
std::optional<HiveValue> ReadValue(const std::vector<std::string_view>& lines, std::size_t& i) {
    std::string_view line = lines[i];
    HiveValue value;
    if (line.starts_with('@')) {
        line.remove_prefix(1);
    } else {
        std::optional<std::string> name = ReadQuoted(line);
        if (!name) {
            return std::nullopt;
        }
        value.name = std::move(*name);
    }
    if (!line.starts_with('=')) {
        return std::nullopt;
    }
    std::string data(line.substr(1));
    while (data.starts_with("hex") && data.ends_with('\\')) {
        if (++i == lines.size()) {
            return std::nullopt;
        }
        std::string_view next = lines[i];
        next.remove_prefix(std::min(next.find_first_not_of(" \t"), next.size()));
        data.pop_back();
        data += next;
    }
    if (!ReadData(data, value)) {
        return std::nullopt;
    }
    return value;
}

// A section being read: its path, its lines so far and where its text starts.
struct OpenSection {
    std::string_view path;
    std::vector<HiveLine> lines;
    std::size_t start;
};

}  // namespace

std::optional<Hive> ParseHive(std::string_view text) {
    std::vector<std::string_view> lines = SplitLines(text);
    if (lines.empty() || lines[0] != "REGEDIT4") {
        return std::nullopt;
    }
    Hive hive;
    std::optional<OpenSection> section;
    // Ends the open section, or the head, where the text from offset end on begins.
    auto endSection = [&](std::size_t end) {
        if (section) {
            hive.keys.emplace_back(std::string(section->path), std::move(section->lines),
                                   std::string(text.substr(section->start, end - section->start)));
        } else {
            hive.head = text.substr(0, end);
        }
    };
    for (std::size_t i = 1; i < lines.size(); ++i) {
        std::string_view line = lines[i];
        if (line.empty()) {
            continue;
        }
        if (line[0] == ';') {
            if (section) {
                section->lines.emplace_back(HiveComment(line));
            }
            continue;
        }
        if (line[0] == '[') {
            // "[-path]" deletes a key in an import file; a hive holds no such lines.
            if (line.size() < 3 || !line.ends_with(']') || line[1] == '-') {
                return std::nullopt;
            }
            // Every line is a view into text, so its offset is where the section starts.
            std::size_t start = static_cast<std::size_t>(line.data() - text.data());
            endSection(start);
            section = OpenSection{line.substr(1, line.size() - 2), {}, start};
            continue;
        }
        if (!section) {
            return std::nullopt;
        }
        std::optional<HiveValue> value = ReadValue(lines, i);
        if (!value) {
            return std::nullopt;
        }
        section->lines.emplace_back(std::move(*value));
    }
    endSection(text.size());
    return hive;
}
