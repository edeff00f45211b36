// Tests of the drill engine, driven through a view that records every request in order.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "drill_engine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "drill_records.h"
#include "letter_table.h"
#include "random15.h"
#include "settings_record.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Turns each view call into one line of text in call order, so a test can compare a whole request
// sequence; the mode name tells background, repeat and wait plays apart.
class RecordingView final : public DrillView {
  public:
    std::vector<std::string> requests;

    void ShowPicture(const std::string& path) override { requests.push_back("picture " + path); }
    void PlayWave(const std::string& name, SoundMode mode) override {
        const char* modeName = mode == SoundMode::Background ? "background"
                               : mode == SoundMode::Repeat   ? "repeat"
                                                             : "wait";
        requests.push_back("wave " + name + " " + modeName);
    }
    void RestartTick(std::int32_t milliseconds) override {
        requests.push_back("tick " + std::to_string(milliseconds));
    }
    void ShowClock(const std::string& text) override { requests.push_back("clock " + text); }
    void ClearAnswer() override { requests.push_back("clear"); }
    void TimeUp() override { requests.push_back("time-up"); }
};

class DrillEngineTest : public ::testing::Test {
  protected:
    RecordingView view;

    // The engine, settings and lists are objects outside the fixture that every test shares, so
    // each test starts from this setup; seed 1 makes the draws the same on each run.
    void SetUp() override {
        ResetDrillRecords();
        settings.appFolder = "/app";
        BuildLetterTable();
        SeedRandom(1);
    }

    // Enables exactly the table entries whose letter occurs in letters and rebuilds the active
    // list, so an empty string leaves no entries.
    static void UseLetters(const std::string& letters) {
        for (LetterEntry& entry : letterTable.entries) {
            entry.enabled = letters.find(entry.letter) == std::string::npos ? 0 : 1;
        }
        BuildActiveList();
    }

    // RepeatSound runs before CountDown, so a repeated wave is requested ahead of the clock and
    // the tick restart.
    void Tick() {
        drillEngine.RepeatSound(view);
        drillEngine.CountDown(view);
    }

    // Runs one tick and returns only the requests it made.
    std::vector<std::string> TickRequests() {
        view.requests.clear();
        Tick();
        return view.requests;
    }

    // Indexes the list unchecked, so it may only be used while current lies inside it.
    LetterEntry& Shown() { return activeList.entries[drillEngine.current]; }
};

TEST_F(DrillEngineTest, BeginShowsTheCharacterAndStartsItsSound) {
    UseLetters("Q");
    drillEngine.ticks = 3;
    drillEngine.remaining = 40;
    settings.pictureOn = 1;
    settings.soundOn = 1;
    drillEngine.Begin(view);
    EXPECT_THAT(view.requests, ElementsAre("picture /app/letters/Q.bmp", "wave Q.wav background"));
    // Begin leaves the tick count and the remaining time as they were.
    EXPECT_EQ(drillEngine.ticks, 3);
    EXPECT_EQ(drillEngine.remaining, 40);

    view.requests.clear();
    settings.pictureOn = 0;
    settings.soundOn = 0;
    drillEngine.Begin(view);
    EXPECT_THAT(view.requests, ElementsAre("picture /app/blank.bmp"));
}

TEST_F(DrillEngineTest, SoundRepeatsOnEverySixthTickAndAnswersDoNotResetTheCount) {
    UseLetters("Q");
    settings.soundOn = 1;
    std::vector<int> repeatTicks;
    // TickRequests clears the record before each tick, so only tick requests are counted; the
    // repeats still fall on 6, 12 and 18 after the answer at tick 8.
    for (int tick = 1; tick <= 18; ++tick) {
        if (tick == 8) {
            drillEngine.Answer(view, "q");
        }
        for (const std::string& request : TickRequests()) {
            if (request == "wave Q.wav repeat") {
                repeatTicks.push_back(tick);
            }
        }
    }
    EXPECT_THAT(repeatTicks, ElementsAre(6, 12, 18));
}

TEST_F(DrillEngineTest, SoundOffFreezesTheTickCountUntilSoundReturns) {
    UseLetters("Q");
    settings.soundOn = 1;
    for (int i = 0; i < 4; ++i) {
        Tick();
    }
    settings.soundOn = 0;
    // While sound is off the count stays at 4; once it returns the next tick makes it 5 and the
    // one after, the sixth, repeats the wave.
    for (int i = 0; i < 10; ++i) {
        EXPECT_THAT(TickRequests(), ElementsAre("tick 1000"));
    }
    EXPECT_EQ(drillEngine.ticks, 4);
    settings.soundOn = 1;
    Tick();
    EXPECT_THAT(TickRequests(), ElementsAre("wave Q.wav repeat", "tick 1000"));
}

struct CountDownCase {
    std::int32_t maxTime;
    std::vector<std::string> firstTick;
    std::vector<std::string> secondTick;
};

TEST_F(DrillEngineTest, CountDownShowsTheClockAndEndsAtZero) {
    const std::vector<std::string> ending = {"tick 1000000", "clock 00:00:00",
                                             "wave applause.wav background", "time-up"};
    // The first tick lowers the remaining seconds by one before showing them: 2 shows 00:00:01 and
    // then ends, 1 and 0 end on both ticks, and the smallest int32 wraps to kMax, shown as
    // 596523:14:07.
    const std::vector<CountDownCase> cases = {
        {300, {"clock 00:04:59", "tick 1000"}, {"clock 00:04:58", "tick 1000"}},
        {2, {"clock 00:00:01", "tick 1000"}, ending},
        {1, ending, ending},
        {0, ending, ending},
        {std::numeric_limits<std::int32_t>::min(),
         {"clock 596523:14:07", "tick 1000"},
         {"clock 596523:14:06", "tick 1000"}},
    };
    UseLetters("Q");
    settings.useTimer = 1;
    for (const CountDownCase& c : cases) {
        drillEngine.remaining = c.maxTime;
        EXPECT_EQ(TickRequests(), c.firstTick) << "max time " << c.maxTime;
        EXPECT_EQ(TickRequests(), c.secondTick) << "max time " << c.maxTime;
    }
}

TEST_F(DrillEngineTest, TimerOffOnlyRestartsTheTick) {
    UseLetters("Q");
    drillEngine.remaining = 1;
    // With the timer off the remaining time is neither lowered nor shown.
    EXPECT_THAT(TickRequests(), ElementsAre("tick 1000"));
    EXPECT_EQ(drillEngine.remaining, 1);
}

TEST_F(DrillEngineTest, RightAnswerWithSoundOnCostsTwoSeconds) {
    UseLetters("Q");
    settings.pictureOn = 1;
    settings.soundOn = 1;
    settings.useTimer = 1;
    drillEngine.remaining = 5;
    drillEngine.Answer(view, "q");
    // A right answer plays correct.wav to its end, shows and sounds the next character (Q again,
    // as the only letter), restarts the tick and clears the answer; 5 drops to 3, so the next tick
    // shows 2.
    EXPECT_THAT(view.requests,
                ElementsAre("tick 1000", "wave correct.wav wait", "picture /app/letters/Q.bmp",
                            "wave Q.wav background", "tick 1000", "clear"));
    EXPECT_EQ(Shown().correct, 1);
    EXPECT_EQ(Shown().wrong, 0);
    EXPECT_EQ(drillEngine.remaining, 3);
    EXPECT_THAT(TickRequests(), ElementsAre("clock 00:00:02", "tick 1000"));
}

TEST_F(DrillEngineTest, RightAnswerWithSoundOffCostsOneSecond) {
    UseLetters("Q");
    drillEngine.remaining = 5;
    drillEngine.Answer(view, "Q");
    // correct.wav is requested even with sound off, and the cost falls to one second, 5 to 4.
    EXPECT_THAT(view.requests, ElementsAre("tick 1000", "wave correct.wav wait",
                                           "picture /app/blank.bmp", "tick 1000", "clear"));
    EXPECT_EQ(drillEngine.remaining, 4);
}

TEST_F(DrillEngineTest, WrongAnswerCountsAndKeepsTheCharacter) {
    UseLetters("ABCDEFGHIJ");
    settings.soundOn = 1;
    drillEngine.current = 4;
    drillEngine.remaining = std::numeric_limits<std::int32_t>::min();
    drillEngine.Answer(view, "x");
    // A wrong answer plays nothing and keeps the character; its one second off wraps the smallest
    // int32 to kMax.
    EXPECT_THAT(view.requests, ElementsAre("tick 1000", "clear"));
    EXPECT_EQ(drillEngine.current, 4);
    EXPECT_EQ(Shown().wrong, 1);
    EXPECT_EQ(Shown().correct, 0);
    EXPECT_EQ(drillEngine.remaining, std::numeric_limits<std::int32_t>::max());
}

struct JudgeCase {
    char shown;
    std::string typed;
    bool right;
};

TEST_F(DrillEngineTest, JudgesTheFirstCharacterIgnoringLetterCase) {
    // Besides the letter cases: bytes that folding case by a bit mask would wrongly match.
    const std::vector<JudgeCase> cases = {
        {'Q', "q", true},     {'Q', "Q", true},   {'Q', "O", false},
        {'q', "Q", true},     {'q', "q", true},   {'q', "1", false},
        {'7', "7", true},     {'7', "W", false},  {'7', "w", false},
        {'7', "\x17", false}, {'A', "!", false},  {'A', "\xC1", false},
        {'a', "\xE1", false}, {'Q', "qx", true},  {'Q', "xq", false},
        {'Q', "", false},     {'Q', " q", false}, {'Z', std::string(1, '\0') + "Z", false},
    };
    for (const JudgeCase& c : cases) {
        // Only the first typed byte counts, so qx is right while xq, an empty text, a leading
        // space or a leading NUL are wrong; since a repeated letter such as Q expects exactly one
        // count each time, each rebuild must start the counts at zero.
        UseLetters(std::string(1, c.shown));
        drillEngine.current = 0;
        drillEngine.Answer(view, c.typed);
        const LetterEntry& entry = activeList.entries[0];
        EXPECT_EQ(entry.correct, c.right ? 1 : 0) << c.shown << " typed \"" << c.typed << '"';
        EXPECT_EQ(entry.wrong, c.right ? 0 : 1) << c.shown << " typed \"" << c.typed << '"';
    }
}

TEST_F(DrillEngineTest, EmptyListShowsBlankPlaysNothingAndCountsNothing) {
    UseLetters("");
    settings.pictureOn = 1;
    settings.soundOn = 1;
    drillEngine.remaining = 10;
    drillEngine.Begin(view);
    EXPECT_THAT(view.requests, ElementsAre("picture /app/blank.bmp"));

    for (int i = 0; i < 8; ++i) {
        // The count still advances and starts over after six, so eight ticks leave it at 2, but no
        // repeat wave is requested.
        EXPECT_THAT(TickRequests(), ElementsAre("tick 1000"));
    }
    EXPECT_EQ(drillEngine.ticks, 2);

    view.requests.clear();
    // The answer still costs one second, 10 to 9, yet counts nothing on the first entry.
    drillEngine.Answer(view, "A");
    EXPECT_THAT(view.requests, ElementsAre("tick 1000", "clear"));
    EXPECT_EQ(drillEngine.remaining, 9);
    EXPECT_EQ(activeList.entries[0].correct, 0);
    EXPECT_EQ(activeList.entries[0].wrong, 0);
}

TEST_F(DrillEngineTest, RedrawAfterRebuildShowsACharacterOfTheNewList) {
    UseLetters("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    settings.pictureOn = 1;
    settings.soundOn = 1;
    drillEngine.current = 20;
    drillEngine.ticks = 3;
    drillEngine.remaining = 50;

    UseLetters("b7");
    // current is still 20 in a two-entry list, so Redraw must move it inside the list before
    // showing.
    drillEngine.Redraw(view);
    ASSERT_GE(drillEngine.current, 0);
    ASSERT_LT(drillEngine.current, 2);
    const std::string letter(1, Shown().letter);
    // The lowercase b takes bs.bmp while 7, like Q, takes its own name; the wave is named after
    // the letter either way.
    const std::string picture = letter == "b" ? "letters/bs.bmp" : "letters/7.bmp";
    EXPECT_THAT(view.requests,
                ElementsAre("picture /app/" + picture, "wave " + letter + ".wav background"));
    EXPECT_EQ(drillEngine.ticks, 3);
    EXPECT_EQ(drillEngine.remaining, 50);
}

TEST_F(DrillEngineTest, PositionBeyondARebuiltListIsNeverJudgedOrShown) {
    UseLetters("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    settings.pictureOn = 1;
    settings.soundOn = 1;
    drillEngine.current = 20;
    UseLetters("b7");

    drillEngine.Answer(view, "U");
    drillEngine.ticks = 5;
    Tick();
    // Nothing earlier in this test made requests, so the record holds only the answer and the
    // tick: no repeat on the sixth tick and no counts on entry 20 while current points past the
    // list.
    EXPECT_THAT(view.requests, ElementsAre("tick 1000", "clear", "tick 1000"));
    EXPECT_EQ(drillEngine.PicturePath(), "/app/blank.bmp");
    EXPECT_EQ(activeList.entries[20].correct, 0);
    EXPECT_EQ(activeList.entries[20].wrong, 0);
}

TEST_F(DrillEngineTest, PickNextStaysInsideTheListAndCoversIt) {
    for (const std::string letters :
         {"Q", "b7", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdefghijklmnopqrstuvwxyz"}) {
        UseLetters(letters);
        std::vector<int> hits(letters.size());
        // Each of the 200000 draws must land in 0..count-1, and every position must be drawn at
        // least once.
        for (int i = 0; i < 200000; ++i) {
            drillEngine.PickNext();
            ASSERT_GE(drillEngine.current, 0);
            ASSERT_LT(drillEngine.current, activeList.count);
            ++hits[drillEngine.current];
        }
        for (std::size_t position = 0; position < hits.size(); ++position) {
            EXPECT_GT(hits[position], 0) << letters << " position " << position;
        }
    }
}

TEST_F(DrillEngineTest, PickNextDrawsAgainOnTheTopValue) {
    std::uint32_t seed = 0;
    // Tries seeds from 0 upward until the first draw is kRandomMax, then keeps the draw that
    // follows it.
    for (;; ++seed) {
        SeedRandom(seed);
        if (NextRandom() == kRandomMax) {
            break;
        }
    }
    const int redrawn = NextRandom();

    UseLetters("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdefghijklmnopqrstuvwxyz");
    SeedRandom(seed);
    drillEngine.PickNext();
    // PickNext must drop the top value and use the next draw, scaled by 62/32767 and cut toward
    // zero, for the 26 + 10 + 26 = 62 letters.
    EXPECT_EQ(drillEngine.current, static_cast<int>(redrawn / 32767.0 * 62));
}

// A folder of any length, whose names may hold backslashes, gives the whole path.
TEST_F(DrillEngineTest, PicturePathIsWholeWhateverTheFolder) {
    UseLetters("Q");
    settings.pictureOn = 1;
    EXPECT_EQ(drillEngine.PicturePath(), "/app/letters/Q.bmp");

    settings.appFolder = "/" + std::string(4000, 'x') + "/a\\b";
    EXPECT_EQ(drillEngine.PicturePath(), settings.appFolder + "/letters/Q.bmp");
    settings.pictureOn = 0;
    // With pictures off the same long folder gives blank.bmp.
    EXPECT_EQ(drillEngine.PicturePath(), settings.appFolder + "/blank.bmp");
}

}  // namespace
