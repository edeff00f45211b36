// Tests of SaveEnabledFlags: the 62 character values replace theirs and nothing else changes, and
// a missing key or an unparseable hive is reported with the hive left as it was.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "letter_table.h"
#include "settings_store.h"
#include "temp_hive.h"

namespace {

TEST(SaveEnabledFlags, WritesOnlyTheCharacterValues) {
    TempHive temp;
    const std::string others =
        "\"APP_FOLDER\"=\"/elsewhere\"\r\n\"MAX_TIMER\"=dword:0000000a\r\n\"A\"=dword:00000002\r\n"
        "\"NOTE\"=\"kept\"\r\n";
    temp.Write(HiveWithSettingsKey(others) +
               "[HKEY_LOCAL_MACHINE\\SOFTWARE\\QUORVEX\\DUDEVAR\\Extra]\r\n\"B\"=dword:00000007\r\n"
               "\r\n");
    BuildLetterTable();
    for (LetterEntry& entry : letterTable.entries) {
        entry.enabled = entry.letter == 'K' || entry.letter == '7' || entry.letter == 'g';
    }

    ASSERT_EQ(SaveEnabledFlags(), ERROR_SUCCESS);

    const std::string names = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdefghijklmnopqrstuvwxyz";
    for (int position = 0; position < kLetterCount; ++position) {
        const std::string name = std::string(1, names[position]) + (position >= 36 ? "s" : "");
        const bool chosen = name == "K" || name == "7" || name == "gs";
        EXPECT_EQ(StoredNumber(temp.Path(), name), chosen ? 1 : 0) << name;
    }
    EXPECT_EQ(StoredNumber(temp.Path(), "MAX_TIMER"), 10);
    for (const auto& [name, text] :
         {std::pair{"APP_FOLDER", "/elsewhere"}, std::pair{"NOTE", "kept"}}) {
        const std::vector<BYTE> data = StoredValue(temp.Path(), name)->data;
        EXPECT_EQ(std::string(data.begin(), data.end()), std::string(text) + '\0') << name;
    }
    EXPECT_EQ(StoredNumber(temp.Path(), "PICTURE"), std::nullopt);
    EXPECT_NE(temp.Read()->find("\\Extra]\r\n\"B\"=dword:00000007\r\n"), std::string::npos);
}

TEST(SaveEnabledFlags, ReportsAMissingKeyOrHiveAndAnUnparseableHive) {
    const struct {
        const char* what;
        const char* hive;  // nullptr: no hive file
        LONG result;
    } cases[] = {
        {"no hive file", nullptr, ERROR_FILE_NOT_FOUND},
        {"no settings key", "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE]\r\n\r\n",
         ERROR_FILE_NOT_FOUND},
        {"unparseable hive", "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\QUORVEX\\DUDEVAR\r\n",
         ERROR_BADDB},
    };
    BuildLetterTable();
    for (const auto& test : cases) {
        TempHive temp;
        if (test.hive != nullptr) {
            temp.Write(test.hive);
        }
        EXPECT_EQ(SaveEnabledFlags(), test.result) << test.what;
        EXPECT_EQ(temp.Read(), test.hive ? std::optional<std::string>(test.hive) : std::nullopt)
            << test.what;
    }
}

}  // namespace
