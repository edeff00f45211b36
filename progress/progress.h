// The figures the progress view shows, worked out from the sessions of the report files: per
// character its totals and its accuracy over its latest sessions, per session its accuracy. The
// sessions themselves come from report_reader.h; showing them is left to the window and the
// command line.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "letter_table.h"
#include "report_reader.h"

// Right and wrong answers added up.
struct Answers {
    std::uint64_t right = 0;
    std::uint64_t wrong = 0;

    std::uint64_t Total() const { return right + wrong; }
    // The whole percent right, cut toward zero as the drill's report does; empty without answers.
    std::optional<int> Percent() const;
    // Whether the share right is below percent (exactly, without rounding); false without answers.
    bool Below(int percent) const;
    void Add(std::uint64_t moreRight, std::uint64_t moreWrong);
};

// How many of a character's latest sessions its tile and its change are worked out from, and
// the practice set's by default.
constexpr int kRecentSessions = 3;

struct CharacterFigures {
    char letter = 0;
    int sessionsAsked = 0;
    Answers all;
    std::int64_t lastAsked = 0;  // local time of its latest session, when asked at all
    Answers recent;              // over its latest kRecentSessions sessions
    Answers before;              // over the kRecentSessions sessions before those
};

// A point of a line: a time and the percent right then.
struct PercentPoint {
    std::int64_t localTime;
    double percent;
};

class Progress {
  public:
    explicit Progress(std::vector<Session> sessions);

    const std::vector<Session>& Sessions() const { return sessions_; }
    // The 62 characters in the letter table's order, kLetterOrder.
    const std::array<CharacterFigures, kLetterCount>& Characters() const { return characters_; }
    // The table position of a drill character, or -1.
    int Position(char letter) const { return positions_[static_cast<unsigned char>(letter)]; }

    // Per character, its answers in its latest `sessions` sessions.
    std::array<Answers, kLetterCount> LatestAnswers(int sessions) const;

    // The change in whole percent points from the sessions before the latest ones to the latest
    // ones (recent against before), when both have answers.
    static std::optional<int> Change(const CharacterFigures& figures);

    // The percent right of every session with answers, or, with perDay, of every day with
    // answers (at noon of that day).
    std::vector<PercentPoint> SessionLine(bool perDay) const;
    // The character's percent right in every session that asked it, or every day with perDay.
    std::vector<PercentPoint> CharacterLine(char letter, bool perDay) const;
    std::size_t SessionsWithAnswers() const { return sessionsWithAnswers_; }

  private:
    std::vector<Session> sessions_;
    std::array<CharacterFigures, kLetterCount> characters_;
    std::array<int, 256> positions_;
    std::size_t sessionsWithAnswers_ = 0;
};
