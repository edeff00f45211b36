// Tests of SaveEnabledFlags: the 62 character values replace theirs and nothing else changes, and
// a missing key or an unusable hive is told in a sentence with the hive left as it was.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "settings_store.h"
#include "temp_hive.h"

namespace {

// The 62 character names in stored order: positions 0 to 35 are capitals and digits, and 36 to 61
// are small letters, which are stored with an "s" appended, so g at position 42 is stored as "gs".
const std::string kNames = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdefghijklmnopqrstuvwxyz";

TEST(SaveEnabledFlags, WritesOnlyTheCharacterValues) {
    TempHive temp;
    // The key already holds an "A" of 2, which the save must overwrite with 0, beside values of
    // other names that it must leave as they are.
    const std::string others =
        "\"APP_FOLDER\"=\"/elsewhere\"\r\n\"MAX_TIMER\"=dword:0000000a\r\n\"A\"=dword:00000002\r\n"
        "\"NOTE\"=\"kept\"\r\n";
    temp.Write(HiveWithSettingsKey(others) +
               "[HKEY_LOCAL_MACHINE\\SOFTWARE\\QUORVEX\\DUDEVAR\\Extra]\r\n\"B\"=dword:00000007\r\n"
               "\r\n");
    EnabledFlags flags;
    for (int position = 0; position < kLetterCount; ++position) {
        // Only K, 7 and g are chosen: find gives npos for every other character, so their flags
        // are false and must be stored as 0.
        flags[position] = std::string("K7g").find(kNames[position]) != std::string::npos;
    }

    ASSERT_EQ(SaveEnabledFlags(flags), "");

    for (int position = 0; position < kLetterCount; ++position) {
        // Small letters carry the "s" suffix, so the chosen g is looked up as "gs".
        const std::string name = std::string(1, kNames[position]) + (position >= 36 ? "s" : "");
        const bool chosen = name == "K" || name == "7" || name == "gs";
        EXPECT_EQ(StoredNumber(temp.Path(), name), chosen ? 1 : 0) << name;
    }
    // MAX_TIMER is not a character value, so its stored 0x0a stays 10.
    EXPECT_EQ(StoredNumber(temp.Path(), "MAX_TIMER"), 10);
    for (const auto& [name, text] :
         {std::pair{"APP_FOLDER", "/elsewhere"}, std::pair{"NOTE", "kept"}}) {
        const std::vector<BYTE> data = StoredValue(temp.Path(), name)->data;
        // Stored string data keeps its terminating zero byte, so the expected text gets '\0'
        // appended.
        EXPECT_EQ(std::string(data.begin(), data.end()), std::string(text) + '\0') << name;
    }
    // The save adds no value of its own beyond the 62, so PICTURE, never present, stays absent.
    EXPECT_EQ(StoredNumber(temp.Path(), "PICTURE"), std::nullopt);
    // The Extra subkey is a separate key, and its text must come through byte for byte.
    EXPECT_NE(temp.Read()->find("\\Extra]\r\n\"B\"=dword:00000007\r\n"), std::string::npos);
}

TEST(SaveEnabledFlags, StoresNothingAndSaysWhyWithoutAKeyOrWithAnUnusableHive) {
    const struct {
        const char* what;
        const char* hive;  // nullptr: no hive file
        bool noKey;        // else the hive cannot be parsed
    } cases[] = {
        {"no hive file", nullptr, true},
        {"no settings key", "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE]\r\n\r\n", true},
        {"unparseable hive", "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\QUORVEX\\DUDEVAR\r\n",
         false},
    };
    // All flags are false; in every case nothing at all may be written.
    const EnabledFlags flags{};
    for (const auto& test : cases) {
        TempHive temp;
        if (test.hive != nullptr) {
            temp.Write(test.hive);
        }
        const std::string hive = temp.Path().string();
        // Without a key, the message names both hives that were looked in, the machine one first;
        // a hive that does not parse gets its own sentence naming only that file.
        EXPECT_EQ(SaveEnabledFlags(flags),
                  test.noKey
                      ? "There is no settings key " + std::string(kSettingsKey) + " in " +
                            temp.MachinePath().string() + " or " + hive +
                            " (tools/create-settings-key.sh makes it), so nothing was stored."
                      : "The settings file " + hive +
                            " cannot be read as a registry file, so nothing was stored.")
            << test.what;
        // The hive file must be left as it was: still absent when there was none, otherwise the
        // same text.
        EXPECT_EQ(temp.Read(), test.hive ? std::optional<std::string>(test.hive) : std::nullopt)
            << test.what;
    }

    TempHive temp;
    std::filesystem::create_directory(temp.Path());  // a hive that cannot be read or replaced
    EXPECT_EQ(SaveEnabledFlags(flags), "The settings file " + temp.Path().string() +
                                           " is not a regular file, so nothing was stored.");
    // Nothing was created inside the directory.
    EXPECT_TRUE(std::filesystem::is_empty(temp.Path()));
}

// A shared hive (a class's settings) takes the character values alone; its messages name that
// file only, as no other hive is looked in.
TEST(SaveEnabledFlags, SharedHiveTakesThemAndItsMessagesNameItAlone) {
    TempHive temp;
    // The machine hive holds a valid key, yet the shared save must neither read it nor change it.
    temp.WriteMachine(HiveWithSettingsKey(""));
    const std::filesystem::path shared = temp.root / "settings.reg";
    std::ofstream(shared, std::ios::binary)
        << HiveWithSettingsKey("\"MAX_TIMER\"=dword:0000000a\r\n");
    EnabledFlags flags{};
    flags[kFirstSmallLetter + 6] = 1;  // g

    ASSERT_EQ(SaveSharedEnabledFlags(flags, shared), "");
    EXPECT_EQ(StoredNumber(shared, "gs"), 1);
    // Flags left at zero are written too, so "A" exists with the value 0.
    EXPECT_EQ(StoredNumber(shared, "A"), 0);
    EXPECT_EQ(StoredNumber(shared, "MAX_TIMER"), 10);
    // Saving to the shared hive creates no account hive.
    EXPECT_FALSE(temp.Read());

    // A header alone holds no settings key.
    const std::string noKey = "REGEDIT4\r\n\r\n";
    std::ofstream(shared, std::ios::binary) << noKey;
    EXPECT_EQ(SaveSharedEnabledFlags(flags, shared),
              "There is no settings key " + std::string(kSettingsKey) + " in " + shared.string() +
                  ", so nothing was stored.");
    std::filesystem::remove(shared);
    // The shared path now links to the machine hive; the save refuses the link, and the last check
    // shows the machine hive untouched.
    std::filesystem::create_symlink(temp.MachinePath(), shared);
    EXPECT_EQ(SaveSharedEnabledFlags(flags, shared),
              "The settings file " + shared.string() +
                  " is a symbolic link, which is never followed, so nothing was stored.");
    EXPECT_EQ(temp.ReadMachine(), HiveWithSettingsKey(""));
}

}  // namespace
