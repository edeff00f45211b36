// Writing of the hive text: the text of keys as read, and keys written anew with CR LF line ends.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>

#include "reg_hive.h"
#include "registry.h"

namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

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
            out += kHexDigits[value.data[i] >> 4];
            out += kHexDigits[value.data[i] & 0xf];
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

void WriteKey(std::string& out, const HiveKey& key) {
    out += '[';
    out += key.Path();
    out += "]\r\n";
    for (const HiveLine& line : key.Lines()) {
        if (const HiveValue* value = std::get_if<HiveValue>(&line)) {
            WriteValue(out, *value);
        } else {
            out += std::get<HiveComment>(line);
            out += "\r\n";
        }
    }
    out += "\r\n";
}

}  // namespace

std::string WriteHive(const Hive& hive) {
    std::string out = hive.head;
    for (const HiveKey& key : hive.keys) {
        if (key.Text().empty()) {
            WriteKey(out, key);
        } else {
            out += key.Text();
        }
    }
    return out;
}
