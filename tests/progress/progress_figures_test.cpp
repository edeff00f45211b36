// Tests of the progress figures: totals and latest sessions per character, the change, the chart
// lines, the practice choice, the summary and the CSV.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "letter_table.h"
#include "practice_set.h"
#include "progress.h"
#include "progress_columns.h"

namespace {

// Builds Progress from one fixed history of seven sessions and checks each figure it derives
// against numbers worked out by hand. The figures checked are the per-character totals, the latest
// three sessions set against those before them, the percent lines per session and per day, the
// practice choice, the tab-separated summary and the CSV. Times are seconds of local time, so a
// session's day is its time divided by kDay.
constexpr std::int64_t kDay = 86400;

Session At(std::int64_t localTime, std::vector<CharacterCounts> counts) {
    return {localTime, std::move(counts)};
}

// g answered in six sessions (3/1, 0/2, 1/1, 4/0, 2/2, 1/3 from oldest to latest), A in two,
// 7 only in the first; one session without answers; two sessions on the third day.
std::vector<Session> SixSessions() {
    return {
        At(0 * kDay + 3600, {{'A', 1, 1}, {'7', 2, 0}, {'g', 3, 1}}),
        At(1 * kDay, {{'g', 0, 2}}),
        At(1 * kDay + 7200, {}),
        At(2 * kDay + 100, {{'g', 1, 1}}),
        At(2 * kDay + 200, {{'A', 4, 0}, {'g', 4, 0}}),
        At(3 * kDay, {{'g', 2, 2}}),
        At(4 * kDay + 59, {{'g', 1, 3}}),
    };
}

using ProgressFigures = ::testing::Test;

TEST_F(ProgressFigures, CharactersHaveTotalsLatestSessionsAndChange) {
    const Progress progress(SixSessions());
    const CharacterFigures& g = progress.Characters()[progress.Position('g')];
    EXPECT_EQ(g.letter, 'g');
    EXPECT_EQ(g.sessionsAsked, 6);
    EXPECT_EQ(g.all.right, 11u);
    EXPECT_EQ(g.all.wrong, 9u);
    EXPECT_EQ(g.lastAsked, 4 * kDay + 59);
    EXPECT_EQ(g.recent.right, 7u);  // 4/0, 2/2, 1/3: 58 %
    EXPECT_EQ(g.recent.wrong, 5u);
    EXPECT_EQ(g.before.right, 4u);  // 3/1, 0/2, 1/1: 50 %
    EXPECT_EQ(g.before.wrong, 4u);
    // Change is the latest three sessions' percent minus the earlier ones' percent: 58.3 minus 50
    // gives 8.
    EXPECT_EQ(Progress::Change(g), 8);

    const CharacterFigures& a = progress.Characters()[0];
    EXPECT_EQ(a.letter, 'A');
    EXPECT_EQ(a.sessionsAsked, 2);
    EXPECT_EQ(Progress::Change(a), std::nullopt);  // no sessions before its latest three
    // Position 1 is B, which no session asks, yet it still has its own entry with zero sessions.
    EXPECT_EQ(progress.Characters()[1].sessionsAsked, 0);
    // The session at kDay + 7200 holds no answers, so six of the seven sessions count.
    EXPECT_EQ(progress.SessionsWithAnswers(), 6u);
}

// The figures keep the drill's order by themselves: the drill's own table is not needed.
TEST_F(ProgressFigures, CharactersAreInTheDrillsOrderWithoutItsTable) {
    // Emptying the global table shows that the order and positions below come from Progress alone.
    letterTable = LetterTable{};
    const Progress progress(SixSessions());
    std::string letters;
    for (const CharacterFigures& figures : progress.Characters()) {
        letters += figures.letter;
    }
    EXPECT_EQ(letters, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdefghijklmnopqrstuvwxyz");
    // Capitals take positions 0 to 25 and digits 26 to 35, so '7' is 33, and 'g', the seventh
    // small letter, is 42; a character outside the order gives -1.
    EXPECT_EQ(progress.Position('7'), 33);
    EXPECT_EQ(progress.Position('\0'), -1);
    ASSERT_EQ(progress.Position('g'), 42);
    EXPECT_EQ(progress.Characters()[42].sessionsAsked, 6);
}

TEST_F(ProgressFigures, LinesPerSessionAndPerDay) {
    const Progress progress(SixSessions());
    auto percents = [](const std::vector<PercentPoint>& line) {
        std::vector<std::pair<std::int64_t, double>> values;
        for (const PercentPoint& point : line) {
            values.emplace_back(point.localTime, point.percent);
        }
        return values;
    };
    using Points = std::vector<std::pair<std::int64_t, double>>;
    // Each session with answers gives one point, with all its characters pooled: the first has A
    // 1/1, 7 2/0 and g 3/1, so 6 of 8 are right, 75 %. The empty session gives no point.
    EXPECT_EQ(percents(progress.SessionLine(false)), (Points{{3600, 75},
                                                             {kDay, 0},
                                                             {2 * kDay + 100, 50},
                                                             {2 * kDay + 200, 100},
                                                             {3 * kDay, 50},
                                                             {4 * kDay + 59, 25}}));
    // Each day's point sits at the middle of that day. The third day pools 1/1 and 8/0 into 9 of
    // 10, 90 %. The second day's empty session leaves its 0 % unchanged.
    EXPECT_EQ(percents(progress.SessionLine(true)), (Points{{kDay / 2, 75},
                                                            {kDay + kDay / 2, 0},
                                                            {2 * kDay + kDay / 2, 90},
                                                            {3 * kDay + kDay / 2, 50},
                                                            {4 * kDay + kDay / 2, 25}}));
    EXPECT_EQ(percents(progress.CharacterLine('A', false)),
              (Points{{3600, 50}, {2 * kDay + 200, 100}}));
    // B has no answers, so even its daily line has no points.
    EXPECT_TRUE(progress.CharacterLine('B', true).empty());
}

TEST_F(ProgressFigures, PracticeSetIsTheCharactersAskedBelowTheThreshold) {
    const Progress progress(SixSessions());
    const struct {
        int below;
        int sessions;
        std::vector<char> expected;
    } cases[] = {
        {80, 3, {'g'}},                         // A 5/1 = 83 % is not below 80
        {84, 3, {'A', 'g'}},  {83, 3, {'g'}},   // 83.3 % is not below 83
        {59, 3, {'g'}},                         // g 7/12 = 58.3 %
        {58, 3, {}},          {58, 6, {'g'}},   // g 11/20 = 55 %
        {25, 1, {}},                            // g's latest alone: 1/3 = 33 %
        {34, 1, {'g'}},       {100, 1, {'g'}},  // A's latest alone: 4/0
        {100, 3, {'A', 'g'}},                   // 7, all right, is never below
    };
    // below is a strict bound, and sessions counts each character's own latest sessions rather
    // than the history's.
    for (const auto& test : cases) {
        EXPECT_EQ(ChoosePracticeSet(progress, test.below, test.sessions), test.expected)
            << test.below << " % over " << test.sessions;
    }
}

TEST_F(ProgressFigures, SummaryAndCsv) {
    const Progress progress(SixSessions());
    // Last asked shows minutes only, so 4 * kDay + 59 prints as 00:00. An empty Change field means
    // there are no sessions before the latest three.
    EXPECT_EQ(SummaryTable(progress),
              "Character\tSessions\tRight\tWrong\tPercent\tLast asked\tChange\n"
              "A\t2\t5\t1\t83\t1970-01-03 00:03\t\n"
              "7\t1\t2\t0\t100\t1970-01-01 01:00\t\n"
              "g\t6\t11\t9\t55\t1970-01-05 00:00\t+8\n");
    // A count at the largest 32-bit unsigned value prints whole, and with no wrong answers its
    // percent is 100.
    EXPECT_EQ(SessionsCsv(Progress({At(3600, {{'A', 1, 2}, {'z', 4294967295u, 0}})})),
              "time,character,right,wrong,percent\n"
              "1970-01-01 01:00:00,A,1,2,33\n"
              "1970-01-01 01:00:00,z,4294967295,0,100\n");
}

}  // namespace
