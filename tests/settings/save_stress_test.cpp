// Tests of saving under stress: a saving process killed at random moments, two processes
// writing the same key at once, and drills started and set up while the practice set is stored.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include <iostream>

#include "drill_records.h"
#include "letter_table.h"
#include "settings_record.h"
#include "settings_store.h"
#include "temp_hive.h"

namespace {

constexpr char kOtherKey[] =
    "[HKEY_LOCAL_MACHINE\\SOFTWARE\\QUORVEX\\OTHER]\r\n\"Kept\"=dword:00000005\r\n\r\n";

// Every saved number, and the folder text, carry the round.
void FillAllWith(std::int32_t round) {
    settings.pictureOn = settings.soundOn = settings.useTimer = settings.maxTimer = round;
    settings.appFolder = "/folder/" + std::to_string(round);
    for (LetterEntry& entry : letterTable.entries) {
        entry.enabled = round;
    }
}

// The round whose values the hive holds, when it holds all 67 values of one round.
std::optional<std::int32_t> SavedRound(const TempHive& temp) {
    std::optional<Hive> hive = ParseHive(temp.Read().value_or(""));
    HiveKey* key = hive ? FindKey(*hive, kSettingsKey) : nullptr;
    std::optional<std::int32_t> round = StoredNumber(temp.Path(), "MAX_TIMER");
    if (key == nullptr || key->Lines().size() != 67 || !round) {
        return std::nullopt;
    }
    const std::string folder = "/folder/" + std::to_string(*round);
    const std::vector<BYTE> folderBytes(folder.c_str(), folder.c_str() + folder.size() + 1);
    const std::vector<BYTE> numberBytes = key->FindValue("MAX_TIMER")->data;
    for (const HiveLine& line : key->Lines()) {
        const HiveValue& value = std::get<HiveValue>(line);
        if (value.data != (value.name == "APP_FOLDER" ? folderBytes : numberBytes)) {
            return std::nullopt;
        }
    }
    return round;
}

TEST(SaveUnderStress, KilledAtRandomMomentsLeavesTheOldOrTheNewValues) {
    TempHive temp;
    BuildLetterTable();
    FillAllWith(0);
    temp.Write(HiveWithSettingsKey("") + kOtherKey);
    ASSERT_EQ(SaveSettings(), 0);
    std::random_device seed;
    std::mt19937 random(seed());
    std::uniform_int_distribution<useconds_t> delay(0, 3000);
    std::int32_t saved = 0;

    for (int kill = 0; kill < 300; ++kill) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        pid_t child = fork();
        if (child == 0) {
            // Saves rounds saved+1, saved+2, ... until killed; tells the parent when the first
            // one is on disk.
            close(ready[0]);
            for (std::int32_t round = saved + 1;; ++round) {
                FillAllWith(round);
                SaveSettings();
                if (round == saved + 1 && write(ready[1], "x", 1) != 1) {
                    _exit(1);
                }
            }
        }
        close(ready[1]);
        char byte;
        bool started = read(ready[0], &byte, 1) == 1;
        close(ready[0]);
        usleep(delay(random));
        ::kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        ASSERT_TRUE(started);
        std::optional<std::int32_t> round = SavedRound(temp);
        ASSERT_TRUE(round) << "after kill " << kill << ":\n" << temp.Read().value_or("no hive");
        ASSERT_GT(*round, saved);
        saved = *round;
        ASSERT_NE(temp.Read()->find(kOtherKey), std::string::npos);
    }
}

TEST(SaveUnderStress, TwoProcessesWritingTheKeyAtOnceKeepEachOthersValues) {
    TempHive temp;
    temp.Write(HiveWithSettingsKey("") + kOtherKey);
    constexpr int kRounds = 150;
    int start[2];
    ASSERT_EQ(pipe(start), 0);
    pid_t children[2];
    for (char process : {'P', 'Q'}) {
        pid_t child = fork();
        if (child == 0) {
            // Each round opens the key, sets a value of its own and a shared one, and closes.
            close(start[1]);
            char byte;
            bool ok = read(start[0], &byte, 1) == 0;
            for (int round = 0; round < kRounds && ok; ++round) {
                HKEY key = nullptr;
                std::string name = process + std::to_string(round);
                ok = OpenSettingsKey(&key) == ERROR_SUCCESS &&
                     SetNumber(key, name.c_str(), round) == ERROR_SUCCESS &&
                     SetNumber(key, "Shared", round) == ERROR_SUCCESS &&
                     RegCloseKey(key) == ERROR_SUCCESS;
            }
            _exit(ok ? 0 : 1);
        }
        children[process - 'P'] = child;
    }
    close(start[0]);
    close(start[1]);  // both children start now
    for (pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    }

    for (char process : {'P', 'Q'}) {
        for (int round = 0; round < kRounds; ++round) {
            std::string name = process + std::to_string(round);
            EXPECT_EQ(StoredNumber(temp.Path(), name), round) << name;
        }
    }
    EXPECT_EQ(StoredNumber(temp.Path(), "Shared"), kRounds - 1);
    EXPECT_NE(temp.Read()->find(kOtherKey), std::string::npos);
}

// The practice set of a round: every fifth character, from a place that moves each round.
EnabledFlags PracticeSet(int round) {
    EnabledFlags flags;
    for (int position = 0; position < kLetterCount; ++position) {
        flags[position] = (position + round) % 5 == 0;
    }
    return flags;
}

bool HoldsPracticeSet(const TempHive& temp, int round) {
    const EnabledFlags flags = PracticeSet(round);
    for (int position = 0; position < kLetterCount; ++position) {
        const std::string name =
            std::string(1, kLetterOrder[position]) + (position >= kFirstSmallLetter ? "s" : "");
        if (StoredNumber(temp.Path(), name) != flags[position]) {
            return false;
        }
    }
    return true;
}

// A drill's whole life in a process of its own: the start, then Setup's OK with one value of its
// own changed (and nothing else touched).
void RunDrill(std::int32_t Settings::*owned, std::int32_t value) {
    if (fork() == 0) {
        ResetDrillRecords();
        BuildLetterTable();
        LoadSettings();
        settings.*owned = value;
        SaveSettings();
        _exit(0);
    }
    wait(nullptr);
}

// Two drills and the practice-set store of dudevar-progress, each round after round against one
// account hive: the first drill sets MAX_TIMER, the second SOUND, the store the 62 flags. As each
// value has one writer, a value that is not what its writer stored last was undone by another;
// each writer counts those before each of its stores, and the test once they are all done.
TEST(SaveUnderStress, TwoDrillsAndThePracticeSetStoreUndoNoOnesValues) {
    TempHive temp;
    temp.Write(HiveWithSettingsKey(""));
    constexpr int kRounds = 200;
    const auto maxTimer = [](int round) { return 100 + round; };
    const auto sound = [](int round) { return 2 + round; };
    int start[2];
    ASSERT_EQ(pipe(start), 0);
    std::vector<pid_t> children;
    for (int writer = 0; writer < 3; ++writer) {
        pid_t child = fork();
        if (child == 0) {
            close(start[1]);
            char byte;
            int undone = read(start[0], &byte, 1) == 0 ? 0 : 1;
            for (int round = 0; round < kRounds; ++round) {
                if (writer == 0) {
                    undone +=
                        round > 0 && StoredNumber(temp.Path(), "MAX_TIMER") != maxTimer(round - 1);
                    RunDrill(&Settings::maxTimer, maxTimer(round));
                } else if (writer == 1) {
                    undone += round > 0 && StoredNumber(temp.Path(), "SOUND") != sound(round - 1);
                    RunDrill(&Settings::soundOn, sound(round));
                } else {
                    undone += round > 0 && !HoldsPracticeSet(temp, round - 1);
                    undone += !SaveEnabledFlags(PracticeSet(round)).empty();
                }
            }
            _exit(undone < 255 ? undone : 255);
        }
        children.push_back(child);
    }
    close(start[0]);
    close(start[1]);  // all three start now
    int undone = 0;
    for (pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        undone += WEXITSTATUS(status);
    }
    undone += StoredNumber(temp.Path(), "MAX_TIMER") != maxTimer(kRounds - 1);
    undone += StoredNumber(temp.Path(), "SOUND") != sound(kRounds - 1);
    undone += !HoldsPracticeSet(temp, kRounds - 1);
    std::cout << undone << " of " << 3 * kRounds << " stores undone by another writer\n";
    EXPECT_EQ(undone, 0);
}

}  // namespace
