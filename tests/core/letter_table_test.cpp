// Tests of the character table's fixed positions and file names, and of the active list's rules.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "letter_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drill_records.h"

namespace {

// Each test starts from reset drill records and a freshly built table, so enabled flags and active
// slots changed by one test cannot reach the next.
class LetterTableTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetDrillRecords();
        // BuildLetterTable reports success with 0; a failed build stops the test here, before any
        // check reads the table.
        ASSERT_EQ(BuildLetterTable(), 0);
    }

    static void EnableOnly(const std::string& letters) {
        for (LetterEntry& entry : letterTable.entries) {
            // Each entry's flag becomes exactly 1 if its character is in the string and 0 if not.
            // An empty string disables every entry, and the order of the string has no effect on
            // the table.
            entry.enabled = letters.find(entry.letter) == std::string::npos ? 0 : 1;
        }
    }

    // Only the first activeList.count slots are read. Slots past the count may still hold entries
    // from an earlier build, and this helper never sees them.
    static std::string ActiveLetters() {
        std::string letters;
        for (int i = 0; i < activeList.count; ++i) {
            letters += activeList.entries[i].letter;
        }
        return letters;
    }
};

// One expected table position, with its character and the picture and sound names stored there.
struct PositionCase {
    int position;
    char letter;
    const char* picture;
    const char* sound;
};

TEST_F(LetterTableTest, PositionsHoldTheirCharacterAndFileNames) {
    // Capitals and digits name their picture after the character alone. Lower-case pictures add an
    // 's' ('a' gives "letters/as.bmp"), while sounds never do ('a' gives "a.wav").
    const std::vector<PositionCase> cases = {
        {0, 'A', "letters/A.bmp", "A.wav"},   {25, 'Z', "letters/Z.bmp", "Z.wav"},
        {26, '0', "letters/0.bmp", "0.wav"},  {35, '9', "letters/9.bmp", "9.wav"},
        {36, 'a', "letters/as.bmp", "a.wav"}, {61, 'z', "letters/zs.bmp", "z.wav"},
    };
    for (const PositionCase& c : cases) {
        const LetterEntry& entry = letterTable.entries[c.position];
        EXPECT_EQ(entry.letter, c.letter) << "position " << c.position;
        EXPECT_STREQ(entry.picture, c.picture) << "position " << c.position;
        EXPECT_STREQ(entry.sound, c.sound) << "position " << c.position;
    }
}

TEST_F(LetterTableTest, EveryEntryStartsEnabledWithZeroCountsInRunOrder) {
    // The run order has 26 capitals, then 10 digits, then 26 lower-case letters: 62 characters,
    // one for each position.
    const std::string order = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdefghijklmnopqrstuvwxyz";
    for (int i = 0; i < kLetterCount; ++i) {
        const LetterEntry& entry = letterTable.entries[i];
        EXPECT_EQ(entry.letter, order[i]);
        EXPECT_EQ(entry.enabled, 1);
        EXPECT_EQ(entry.wrong, 0);
        EXPECT_EQ(entry.correct, 0);
    }
}

TEST_F(LetterTableTest, ActiveListTakesOnlyEntriesEnabledExactlyOneInTableOrder) {
    BuildActiveList();
    // With every entry enabled from the build, all 62 entries are active.
    EXPECT_EQ(activeList.count, 62);
    EXPECT_EQ(ActiveLetters(), "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdefghijklmnopqrstuvwxyz");

    EnableOnly("b7");
    BuildActiveList();
    // "7b" and not "b7": the list follows table order. '7' is at position 26 + 7 = 33 and 'b' is
    // at 36 + 1 = 37, whatever order the string passed to EnableOnly has.
    EXPECT_EQ(ActiveLetters(), "7b");

    EnableOnly("ABC");
    // B and C get flags of 2 and -1. Both are true as booleans, but the list takes only a flag of
    // exactly 1, so only A is active.
    letterTable.entries[1].enabled = 2;
    letterTable.entries[2].enabled = -1;
    BuildActiveList();
    EXPECT_EQ(ActiveLetters(), "A");
}

TEST_F(LetterTableTest, ActiveSlotsAreFullCopiesOfTheEntries) {
    EnableOnly("q");
    BuildActiveList();
    // Position 36 + 'q' - 'a' = 52 is q's table entry. Clearing it after the build leaves the
    // slot's flag at 1, which shows the slot holds its own copy and does not point into the table.
    letterTable.entries[36 + 'q' - 'a'].enabled = 0;
    const LetterEntry& slot = activeList.entries[0];
    EXPECT_EQ(slot.letter, 'q');
    EXPECT_STREQ(slot.picture, "letters/qs.bmp");
    EXPECT_STREQ(slot.sound, "q.wav");
    EXPECT_EQ(slot.enabled, 1);
}

TEST_F(LetterTableTest, RebuildZeroesCountsAndLeavesSlotsPastCountAlone) {
    EnableOnly("ABCDEFGHIJ");
    BuildActiveList();
    // Each slot gets distinct counts so that leftovers can be told apart: slot i gets correct i +
    // 1 and wrong 2i, so slot 3 (D) has 4 and 6.
    for (int i = 0; i < 10; ++i) {
        activeList.entries[i].correct = i + 1;
        activeList.entries[i].wrong = 2 * i;
    }

    EnableOnly("ABJ");
    BuildActiveList();
    ASSERT_EQ(ActiveLetters(), "ABJ");
    // A and B had counts before the rebuild but now read 0. The rebuilt slots take the table's
    // counts and drop those of the earlier slots.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(activeList.entries[i].correct, 0);
        EXPECT_EQ(activeList.entries[i].wrong, 0);
    }
    // Slots 3 to 9 lie past the new count of 3 and keep the first build's entries unchanged, for
    // example slot 3 = 'A' + 3 = 'D' with correct 4 and wrong 6.
    for (int i = 3; i < 10; ++i) {
        EXPECT_EQ(activeList.entries[i].letter, 'A' + i);
        EXPECT_EQ(activeList.entries[i].correct, i + 1);
        EXPECT_EQ(activeList.entries[i].wrong, 2 * i);
    }

    // With nothing enabled, the count drops to 0, yet slot 0 still holds A and slot 9 still has
    // correct 10 from the first build.
    EnableOnly("");
    BuildActiveList();
    EXPECT_EQ(activeList.count, 0);
    EXPECT_EQ(activeList.entries[0].letter, 'A');
    EXPECT_EQ(activeList.entries[9].correct, 10);
}

}  // namespace
