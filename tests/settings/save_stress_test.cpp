// Tests of saving under stress: a saving process killed at random moments, and two processes
// writing the same key at once.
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

}  // namespace
