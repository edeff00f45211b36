// Per-character totals and latest-session figures, and the percent lines of the chart.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress.h"

#include <functional>

#include "calendar.h"

namespace {

// One point per session, or per day, of the answers that answersOf picks from each session.
std::vector<PercentPoint> PercentLine(const std::vector<Session>& sessions, bool perDay,
                                      const std::function<Answers(const Session&)>& answersOf) {
    // pending gathers the answers of the point being built. flush emits that point only when it
    // has answers, then resets it.
    std::vector<PercentPoint> line;
    Answers pending;
    std::int64_t pendingTime = 0;
    auto flush = [&] {
        if (pending.Total() > 0) {
            line.push_back({pendingTime, 100.0 * static_cast<double>(pending.right) /
                                             static_cast<double>(pending.Total())});
        }
        pending = {};
    };
    for (const Session& session : sessions) {
        const Answers answers = answersOf(session);
        // A session with no answers of the picked kind neither makes a point nor ends a day's
        // point.
        if (answers.Total() == 0) {
            continue;
        }
        // With perDay every session of a local day maps to that day's noon, so the sessions of one
        // day share a time.
        const std::int64_t time =
            perDay ? LocalDay(session.localTime) * kSecondsPerDay + kSecondsPerDay / 2
                   : session.localTime;
        // Per session, every session starts a new point. Per day, only a change of day does, so
        // consecutive sessions of one day merge, and a day that comes back after another day
        // starts a fresh point.
        if (!perDay || time != pendingTime) {
            flush();
            pendingTime = time;
        }
        pending.Add(answers.right, answers.wrong);
    }
    // This emits the last point still pending.
    flush();
    return line;
}

}  // namespace

std::optional<int> Answers::Percent() const {
    if (Total() == 0) {
        return std::nullopt;
    }
    // Integer division cuts toward zero: 2 right of 3 gives 200 / 3 = 66.
    return static_cast<int>(right * 100 / Total());
}

bool Answers::Below(int percent) const {
    // The comparison is cross-multiplied, so there is no rounding. 2 right and 1 wrong is below 67
    // (200 < 201) even though Percent gives 66. With no answers it reads 0 < 0, which is false.
    return right * 100 < static_cast<std::uint64_t>(percent) * Total();
}

void Answers::Add(std::uint64_t moreRight, std::uint64_t moreWrong) {
    right += moreRight;
    wrong += moreWrong;
}

Progress::Progress(std::vector<Session> sessions) : sessions_(std::move(sessions)) {
    // Every byte outside the table keeps -1, which makes Position report it as not a drill
    // character.
    positions_.fill(-1);
    for (int position = 0; position < kLetterCount; ++position) {
        characters_[position].letter = kLetterOrder[position];
        positions_[static_cast<unsigned char>(characters_[position].letter)] = position;
    }
    // Latest sessions first, so each character's first session met is its latest.
    for (auto session = sessions_.rbegin(); session != sessions_.rend(); ++session) {
        // Any session that has counts is counted, even if none of its letters is in the table.
        sessionsWithAnswers_ += !session->counts.empty();
        for (const CharacterCounts& counts : session->counts) {
            const int position = Position(counts.letter);
            if (position < 0) {
                continue;
            }
            CharacterFigures& figures = characters_[position];
            // Sessions are read from newest to oldest, so the number seen so far is how many later
            // sessions asked this character. Seen values 0 to 2 go to recent and 3 to 5 go to
            // before; older sessions add only to all.
            const int later = figures.sessionsAsked++;  // its sessions after this one
            if (later == 0) {
                figures.lastAsked = session->localTime;
            }
            figures.all.Add(counts.right, counts.wrong);
            if (later < kRecentSessions) {
                figures.recent.Add(counts.right, counts.wrong);
            } else if (later < 2 * kRecentSessions) {
                figures.before.Add(counts.right, counts.wrong);
            }
        }
    }
}

std::array<Answers, kLetterCount> Progress::LatestAnswers(int sessions) const {
    std::array<Answers, kLetterCount> answers;
    std::array<int, kLetterCount> seen{};
    for (auto session = sessions_.rbegin(); session != sessions_.rend(); ++session) {
        for (const CharacterCounts& counts : session->counts) {
            const int position = Position(counts.letter);
            if (position < 0) {
                continue;
            }
            // This is the same newest-first count as in the constructor, but with a caller-chosen
            // window. A sessions value of 0 or below adds nothing.
            const int later = seen[position]++;  // its sessions after this one
            if (later < sessions) {
                answers[position].Add(counts.right, counts.wrong);
            }
        }
    }
    return answers;
}

std::optional<int> Progress::Change(const CharacterFigures& figures) {
    const std::optional<int> recent = figures.recent.Percent();
    const std::optional<int> before = figures.before.Percent();
    // A character asked in fewer than kRecentSessions + 1 sessions has no before answers, so it
    // has no change. For example, recent 90 and before 75 gives 15.
    if (!recent || !before) {
        return std::nullopt;
    }
    return *recent - *before;
}

std::vector<PercentPoint> Progress::SessionLine(bool perDay) const {
    // Each session's point sums every character's counts in that session.
    return PercentLine(sessions_, perDay, [](const Session& session) {
        Answers answers;
        for (const CharacterCounts& counts : session.counts) {
            answers.Add(counts.right, counts.wrong);
        }
        return answers;
    });
}

std::vector<PercentPoint> Progress::CharacterLine(char letter, bool perDay) const {
    // Only this letter's counts are summed, so sessions that did not ask it are skipped by
    // PercentLine.
    return PercentLine(sessions_, perDay, [letter](const Session& session) {
        Answers answers;
        for (const CharacterCounts& counts : session.counts) {
            if (counts.letter == letter) {
                answers.Add(counts.right, counts.wrong);
            }
        }
        return answers;
    });
}
