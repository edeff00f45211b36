// Parsing and writing of the REGEDIT4 hive text, and key and value lookup in memory; no file
// access.
#include "reg_hive.h"

#include <algorithm>
#include <cstdio>

#include "ascii_case.h"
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

std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '\\' || c == '"') {
            quoted += '\\';
        }
        quoted += c;
    }
    return quoted + '"';
}

// A REG_SZ goes in quotes when it is one line of text with exactly one terminating zero.
bool WritableAsText(const HiveValue& value) {
    return value.type == REG_SZ && !value.data.empty() && value.data.back() == 0 &&
           std::none_of(value.data.begin(), value.data.end() - 1,
                        [](BYTE b) { return b == 0 || b == '\n' || b == '\r'; });
}

void WriteValue(std::string& out, const HiveValue& value) {
    std::size_t lineStart = out.size();
    out += value.name.empty() ? "@" : Quoted(value.name);
    out += '=';
    char number[32];
    if (WritableAsText(value)) {
        out += Quoted({reinterpret_cast<const char*>(value.data.data()), value.data.size() - 1});
    } else if (value.type == REG_DWORD && value.data.size() == 4) {
        DWORD dword = value.data[0] | value.data[1] << 8 | value.data[2] << 16 |
                      static_cast<DWORD>(value.data[3]) << 24;
        std::snprintf(number, sizeof number, "dword:%08x", dword);
        out += number;
    } else {
        if (value.type == REG_BINARY) {
            out += "hex:";
        } else {
            std::snprintf(number, sizeof number, "hex(%x):", value.type);
            out += number;
        }
        // Long byte lists continue on indented lines, each ending with a backslash.
        for (std::size_t i = 0; i < value.data.size(); ++i) {
            std::snprintf(number, sizeof number, "%02x", value.data[i]);
            out += number;
            if (i + 1 < value.data.size()) {
                out += ',';
                if (out.size() - lineStart > 76) {
                    out += "\\\r\n  ";
                    lineStart = out.size() - 2;
                }
            }
        }
    }
    out += "\r\n";
}

}  // namespace

std::optional<Hive> ParseHive(std::string_view text) {
    std::vector<std::string_view> lines = SplitLines(text);
    if (lines.empty() || lines[0] != "REGEDIT4") {
        return std::nullopt;
    }
    Hive hive;
    HiveKey* key = nullptr;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        std::string_view line = lines[i];
        if (line.empty()) {
            continue;
        }
        if (line[0] == ';') {
            if (key != nullptr) {
                key->lines.emplace_back(HiveComment(line));
            } else {
                hive.comments.emplace_back(line);
            }
            continue;
        }
        if (line[0] == '[') {
            // "[-path]" deletes a key in an import file; a hive holds no such lines.
            if (line.size() < 3 || !line.ends_with(']') || line[1] == '-') {
                return std::nullopt;
            }
            std::string_view path = line.substr(1, line.size() - 2);
            key = FindKey(hive, path);
            if (key == nullptr) {
                key = &hive.keys.emplace_back(HiveKey{std::string(path), {}});
            }
            continue;
        }
        if (key == nullptr) {
            return std::nullopt;
        }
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
        SetValue(*key, std::move(value));
    }
    return hive;
}

std::string WriteHive(const Hive& hive) {
    std::string out = "REGEDIT4\r\n\r\n";
    for (const HiveComment& comment : hive.comments) {
        out += comment + "\r\n";
    }
    for (const HiveKey& key : hive.keys) {
        out += "[" + key.path + "]\r\n";
        for (const auto& line : key.lines) {
            if (const HiveValue* value = std::get_if<HiveValue>(&line)) {
                WriteValue(out, *value);
            } else {
                out += std::get<HiveComment>(line) + "\r\n";
            }
        }
        out += "\r\n";
    }
    return out;
}

HiveKey* FindKey(Hive& hive, std::string_view path) {
    auto found = std::ranges::find_if(
        hive.keys, [&](const HiveKey& key) { return SameIgnoringAsciiCase(key.path, path); });
    return found == hive.keys.end() ? nullptr : &*found;
}

const HiveValue* FindValue(const HiveKey& key, std::string_view name) {
    for (const auto& line : key.lines) {
        const HiveValue* value = std::get_if<HiveValue>(&line);
        if (value != nullptr && SameIgnoringAsciiCase(value->name, name)) {
            return value;
        }
    }
    return nullptr;
}

void SetValue(HiveKey& key, HiveValue value) {
    for (auto& line : key.lines) {
        HiveValue* existing = std::get_if<HiveValue>(&line);
        if (existing != nullptr && SameIgnoringAsciiCase(existing->name, value.name)) {
            existing->type = value.type;
            existing->data = std::move(value.data);
            return;
        }
    }
    key.lines.emplace_back(std::move(value));
}
