// Reading the report files' text back into drill sessions: per block its local date and time
// and, per character answered, the right and wrong counts. Opening the files and what the
// sessions mean are left to the reader's users.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// One character's answers in one session.
struct CharacterCounts {
    char letter;  // 'A'-'Z', '0'-'9' or 'a'-'z'
    std::uint32_t right;
    std::uint32_t wrong;
};

// One report block. The time is the writer's local time as seconds from 1970-01-01 00:00:00 of
// that same local clock (calendar.h's local time), so sessions sort and print as their blocks show
// them.
struct Session {
    std::int64_t localTime;
    std::vector<CharacterCounts> counts;  // in the block's order; characters with answers only
};

struct ReportReading {
    std::vector<Session> sessions;
    std::int64_t unreadableBlocks = 0;
};

// Reads report text fed in pieces of any size, holding only the block being read. A block is a
// "Dudevar Report <date>" line, the column heading line, then one line per character; CR and LF
// both end a line, and blank lines are passed over, so the drill's CR CR LF ends and files whose
// line ends were converted read alike. Text outside blocks is passed over. A block whose date is
// not a real date, whose heading is broken, which holds a line that starts like a character's but
// does not add up (fields, numbers, percent) or which the text ends in the middle of a line is
// not kept, and counted as unreadable. A line with a negative count, a count above 2^32 - 1 or no
// answers at all says nothing usable and is left out; its block is kept. A block with no lines is
// a session without answers.
class ReportReader {
  public:
    ReportReader();
    ~ReportReader();
    ReportReader(const ReportReader&) = delete;
    ReportReader& operator=(const ReportReader&) = delete;

    void Feed(std::string_view text);
    // Ends the text and hands over what was read; the reader is spent afterwards.
    ReportReading Finish();

  private:
    struct State;
    std::unique_ptr<State> state_;
};

ReportReading ReadReportText(std::string_view text);

// Sessions of several readings in one list ordered by time (stable for equal times), with the
// unreadable blocks added up.
ReportReading MergeReadings(std::vector<ReportReading> readings);
