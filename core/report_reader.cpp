// Reads report blocks back into sessions line by line, holding only the block being read.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "report_reader.h"

#include <algorithm>
#include <iterator>

#include "calendar.h"
#include "report_format.h"
#include "wrap_int32.h"

namespace {

// Longer lines are neither headings nor character lines, so only this much of a line is kept.
constexpr std::size_t kLongestLine = 120;
constexpr std::int64_t kLargestCount = 0xFFFFFFFF;
constexpr std::int64_t kNumberCap = std::int64_t{1} << 40;  // numbers stop growing here

bool IsLineEnd(char c) {
    return c == '\r' || c == '\n';
}

bool IsBlank(std::string_view line) {
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsDrillCharacter(char c) {
    return IsDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Index of the three letters at text in names, or -1.
template <std::size_t N>
int NameIndex(std::string_view text, const char* const (&names)[N]) {
    const auto found = std::find(std::begin(names), std::end(names), text.substr(0, 3));
    return found == std::end(names) ? -1 : static_cast<int>(found - std::begin(names));
}

// The two-digit field at text (the first digit may be a blank), or -1.
int TwoDigits(std::string_view text) {
    const char tens = text[0] == ' ' ? '0' : text[0];
    if (!IsDigit(tens) || !IsDigit(text[1])) {
        return -1;
    }
    return (tens - '0') * 10 + (text[1] - '0');
}

// "Tue Mar 05 09:07:02 2013" as local seconds; false when it is not that form or not a real
// date, the weekday included.
bool ParseDate(std::string_view text, std::int64_t& localTime) {
    if (text.size() != kDateLength || text[3] != ' ' || text[7] != ' ' || text[10] != ' ' ||
        text[13] != ':' || text[16] != ':' || text[19] != ' ') {
        return false;
    }
    const int weekday = NameIndex(text.substr(0, 3), kWeekdayNames);
    const int month = NameIndex(text.substr(4, 3), kMonthNames) + 1;
    const int day = TwoDigits(text.substr(8, 2));
    const int hour = TwoDigits(text.substr(11, 2));
    const int minute = TwoDigits(text.substr(14, 2));
    const int second = TwoDigits(text.substr(17, 2));
    const int century = TwoDigits(text.substr(20, 2));
    const int yearInCentury = TwoDigits(text.substr(22, 2));
    if (weekday < 0 || month < 1 || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
        second < 0 || second > 60 || century < 0 || text[20] == ' ' || yearInCentury < 0 ||
        text[22] == ' ') {
        return false;
    }
    const int year = century * 100 + yearInCentury;
    if (day < 1 || day > DaysInMonth(year, month)) {
        return false;
    }
    const std::int64_t days = DaysFromCivil(year, month, day);
    if (WeekdayOf(days) != weekday) {
        return false;
    }
    localTime = days * kSecondsPerDay + hour * 3600 + minute * 60 + second;
    return true;
}

// A signed decimal number at the front of text, which is advanced past it; it stops growing at
// kNumberCap. False when there is no digit.
bool TakeNumber(std::string_view& text, std::int64_t& number) {
    const bool negative = !text.empty() && text.front() == '-';
    std::size_t next = negative ? 1 : 0;
    if (next == text.size() || !IsDigit(text[next])) {
        return false;
    }
    std::int64_t value = 0;
    for (; next < text.size() && IsDigit(text[next]); ++next) {
        value = std::min(value * 10 + (text[next] - '0'), kNumberCap);
    }
    text.remove_prefix(next);
    number = negative ? -value : value;
    return true;
}

bool TakeSeparator(std::string_view& text) {
    if (text.substr(0, 2) != "\t\t") {
        return false;
    }
    text.remove_prefix(2);
    return true;
}

// Whether percent is what the drill prints for these counts: the exact whole percent, or the
// one its 32-bit arithmetic gives.
bool PercentAddsUp(std::int64_t right, std::int64_t wrong, std::int64_t percent) {
    if (percent == right * 100 / (right + wrong)) {
        return true;
    }
    if (right > INT32_MAX || wrong > INT32_MAX) {
        return false;
    }
    const std::int32_t answers =
        WrappingAdd(static_cast<std::int32_t>(right), static_cast<std::int32_t>(wrong));
    return answers > 0 &&
           percent == WrappingMultiply(100, static_cast<std::int32_t>(right)) / answers;
}

enum class LineResult { kKept, kLeftOut, kDamaged };

// A character line "A\t\t3\t\t1\t\t75"; kept counts are appended to counts.
LineResult ReadCharacterLine(std::string_view line, std::vector<CharacterCounts>& counts) {
    const char letter = line.front();
    line.remove_prefix(1);
    std::int64_t right = 0;
    std::int64_t wrong = 0;
    std::int64_t percent = 0;
    if (!TakeSeparator(line) || !TakeNumber(line, right) || !TakeSeparator(line) ||
        !TakeNumber(line, wrong) || !TakeSeparator(line) || !TakeNumber(line, percent) ||
        !line.empty()) {
        return LineResult::kDamaged;
    }
    if (right < 0 || wrong < 0 || right > kLargestCount || wrong > kLargestCount ||
        right + wrong == 0) {
        return LineResult::kLeftOut;
    }
    if (!PercentAddsUp(right, wrong, percent)) {
        return LineResult::kDamaged;
    }
    counts.push_back(
        {letter, static_cast<std::uint32_t>(right), static_cast<std::uint32_t>(wrong)});
    return LineResult::kKept;
}

// A line that starts as a character line does: a drill character alone or before a TAB.
bool StartsLikeCharacterLine(std::string_view line) {
    return IsDrillCharacter(line.front()) && (line.size() == 1 || line[1] == '\t');
}

}  // namespace

struct ReportReader::State {
    enum class Place { kOutside, kHeading, kTable };

    ReportReading reading;
    Place place = Place::kOutside;
    std::int64_t blockTime = 0;
    std::vector<CharacterCounts> blockCounts;
    std::string pending;  // the start of a line that the text fed so far has not ended
    bool pendingTooLong = false;

    void KeepBlock() {
        reading.sessions.push_back(
            {blockTime, std::vector<CharacterCounts>(blockCounts.begin(), blockCounts.end())});
        place = Place::kOutside;
    }

    void DropBlock() {
        ++reading.unreadableBlocks;
        place = Place::kOutside;
    }

    void StartBlock(std::string_view line) {
        blockCounts.clear();
        if (ParseDate(line.substr(kBlockStart.size()), blockTime)) {
            place = Place::kHeading;
        } else {
            ++reading.unreadableBlocks;
        }
    }

    // One whole line without its line end; tooLong when only its start was kept.
    void Line(std::string_view line, bool tooLong) {
        if (IsBlank(line)) {
            return;
        }
        const bool startsBlock = !tooLong && line.starts_with(kBlockStart);
        switch (place) {
            case Place::kOutside:
                break;
            case Place::kHeading:
                if (!tooLong && line == kColumnHeading) {
                    place = Place::kTable;
                    return;
                }
                DropBlock();
                break;
            case Place::kTable:
                if (StartsLikeCharacterLine(line)) {
                    if (tooLong || ReadCharacterLine(line, blockCounts) == LineResult::kDamaged) {
                        DropBlock();
                    }
                    return;
                }
                KeepBlock();  // foreign text or the next block ends the table
                break;
        }
        if (startsBlock) {
            StartBlock(line);
        }
    }

    // The text ended; rest is a line it ended in the middle of. A cut character line or
    // heading makes its block unreadable; a cut line of other text ends a table as a whole line
    // does.
    void End(std::string_view rest) {
        const bool cut = !IsBlank(rest);
        if (place == Place::kHeading ||
            (place == Place::kTable && cut && StartsLikeCharacterLine(rest))) {
            DropBlock();
            return;
        }
        if (place == Place::kTable) {
            KeepBlock();
        }
        if (cut && (rest.starts_with(kBlockStart) || kBlockStart.starts_with(rest))) {
            ++reading.unreadableBlocks;
        }
    }

    void Feed(std::string_view text) {
        const char* next = text.data();
        const char* const end = next + text.size();
        while (next != end) {
            const char* lineEnd = std::find_if(next, end, IsLineEnd);
            if (lineEnd == end) {
                Append(next, end);
                return;
            }
            if (pending.empty() && !pendingTooLong) {
                const std::size_t length = static_cast<std::size_t>(lineEnd - next);
                Line({next, std::min(length, kLongestLine)}, length > kLongestLine);
            } else {
                Append(next, lineEnd);
                Line(pending, pendingTooLong);
                pending.clear();
                pendingTooLong = false;
            }
            next = lineEnd + 1;
        }
    }

    void Append(const char* begin, const char* end) {
        const std::size_t room = kLongestLine - pending.size();
        const std::size_t length = static_cast<std::size_t>(end - begin);
        pending.append(begin, std::min(length, room));
        pendingTooLong = pendingTooLong || length > room;
    }
};

ReportReader::ReportReader() : state_(std::make_unique<State>()) {}

ReportReader::~ReportReader() = default;

void ReportReader::Feed(std::string_view text) {
    state_->Feed(text);
}

ReportReading ReportReader::Finish() {
    state_->End(state_->pending);
    return std::move(state_->reading);
}

ReportReading ReadReportText(std::string_view text) {
    ReportReader reader;
    reader.Feed(text);
    return reader.Finish();
}

ReportReading MergeReadings(std::vector<ReportReading> readings) {
    ReportReading merged;
    for (ReportReading& reading : readings) {
        merged.unreadableBlocks += reading.unreadableBlocks;
        merged.sessions.insert(merged.sessions.end(),
                               std::make_move_iterator(reading.sessions.begin()),
                               std::make_move_iterator(reading.sessions.end()));
    }
    std::stable_sort(merged.sessions.begin(), merged.sessions.end(),
                     [](const Session& a, const Session& b) { return a.localTime < b.localTime; });
    return merged;
}
