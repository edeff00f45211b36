// libFuzzer target for the report reader: any bytes read without fault, read the same whether fed
// whole or in two pieces, and give only sessions of drill characters with answers.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "calendar.h"
#include "report_reader.h"

namespace {

bool SameCounts(const CharacterCounts& a, const CharacterCounts& b) {
    return a.letter == b.letter && a.right == b.right && a.wrong == b.wrong;
}

bool SameReading(const ReportReading& a, const ReportReading& b) {
    if (a.unreadableBlocks != b.unreadableBlocks || a.sessions.size() != b.sessions.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.sessions.size(); ++i) {
        const Session& one = a.sessions[i];
        const Session& other = b.sessions[i];
        if (one.localTime != other.localTime || one.counts.size() != other.counts.size()) {
            return false;
        }
        for (std::size_t j = 0; j < one.counts.size(); ++j) {
            if (!SameCounts(one.counts[j], other.counts[j])) {
                return false;
            }
        }
    }
    return true;
}

bool IsDrillCharacter(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const ReportReading whole = ReadReportText(text);
    for (const Session& session : whole.sessions) {
        if (FormatLocalTime(session.localTime).size() != 19) {
            std::abort();
        }
        for (const CharacterCounts& counts : session.counts) {
            if (!IsDrillCharacter(counts.letter) ||
                counts.right + std::uint64_t{counts.wrong} == 0) {
                std::abort();
            }
        }
    }
    // The first byte chooses where the text is split.
    const std::size_t split = size == 0 ? 0 : data[0] % (size + 1);
    ReportReader reader;
    reader.Feed(text.substr(0, split));
    reader.Feed(text.substr(split));
    if (!SameReading(reader.Finish(), whole)) {
        std::abort();
    }
    return 0;
}
