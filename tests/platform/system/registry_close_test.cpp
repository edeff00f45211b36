// Tests of how the registry calls' writes reach the account's hive at close: merged into the key's
// section of the hive as it is then, without losing or moving anyone else's content, through a
// link, not at all when no byte would change, never into a hive that broke or stopped being a
// regular file, and into a key or hive made anew when they went missing meanwhile.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "in_child.h"
#include "reg_hive.h"
#include "registry.h"
#include "temp_hive.h"

namespace {

TEST(Registry, WritesReachTheFileAtCloseAndLeaveTheRestAsItWas) {
    TempHive temp;
    const std::string before =
        "REGEDIT4\r\n\r\n"
        "[HKEY_LOCAL_MACHINE\\SOFTWARE\\QUORVEX]\r\n"
        "\"Vendor\"=\"Quorvex\"\r\n\r\n"
        "[HKEY_LOCAL_MACHINE\\SOFTWARE\\QUORVEX\\DUDEVAR]\r\n"
        "\"First\"=dword:00000001\r\n"
        "; kept in place\r\n"
        "\"Second\"=\"two\"\r\n\r\n"
        "[HKEY_LOCAL_MACHINE\\SOFTWARE\\QUORVEX\\OTHER]\r\n"
        "\"Second\"=dword:00000002\r\n\r\n";
    temp.Write(before);
    HKEY key = nullptr;
    ASSERT_EQ(OpenSettingsKey(&key), ERROR_SUCCESS);
    EXPECT_EQ(SetNumber(key, "new", 7), ERROR_SUCCESS);
    EXPECT_EQ(SetNumber(key, "SECOND", 2), ERROR_SUCCESS);
    EXPECT_EQ(RegSetValueExA(key, "Text", 0, REG_SZ, reinterpret_cast<const BYTE*>("a\"b"), 4),
              ERROR_SUCCESS);
    EXPECT_EQ(SetNumber(key, "NEW", 8), ERROR_SUCCESS);
    std::int32_t read = 0;
    DWORD size = sizeof read;
    EXPECT_EQ(RegQueryValueExA(key, "new", nullptr, nullptr, reinterpret_cast<BYTE*>(&read), &size),
              ERROR_SUCCESS);
    EXPECT_EQ(read, 8) << "the handle reads its own writes";
    EXPECT_EQ(temp.Read(), before) << "nothing reaches the file before the close";

    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    EXPECT_EQ(temp.Read(),
              "REGEDIT4\r\n\r\n"
              "[HKEY_LOCAL_MACHINE\\SOFTWARE\\QUORVEX]\r\n"
              "\"Vendor\"=\"Quorvex\"\r\n\r\n"
              "[HKEY_LOCAL_MACHINE\\SOFTWARE\\QUORVEX\\DUDEVAR]\r\n"
              "\"First\"=dword:00000001\r\n"
              "; kept in place\r\n"
              "\"Second\"=dword:00000002\r\n"
              "\"new\"=dword:00000008\r\n"
              "\"Text\"=\"a\\\"b\"\r\n\r\n"
              "[HKEY_LOCAL_MACHINE\\SOFTWARE\\QUORVEX\\OTHER]\r\n"
              "\"Second\"=dword:00000002\r\n\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.Folder()), {}), 1)
        << "no temporary file is left beside the hive";
}

// Another program's key given twice stays two sections as they were; of the settings key given
// twice, the first section is the key, and the later one is kept but never read.
// A save that stores what the file holds already leaves the file itself alone: no new file, no
// rename, no flush.
TEST(Registry, CloseThatChangesNoByteDoesNotWriteTheFile) {
    TempHive temp;
    HKEY key = nullptr;
    temp.Write(HiveWithSettingsKey(""));
    ASSERT_EQ(OpenSettingsKey(&key), ERROR_SUCCESS);
    SetNumber(key, "n", 1);
    ASSERT_EQ(RegCloseKey(key), ERROR_SUCCESS);  // written in the program's own form
    struct stat before;
    ASSERT_EQ(stat(temp.Path().c_str(), &before), 0);

    ASSERT_EQ(OpenSettingsKey(&key), ERROR_SUCCESS);
    SetNumber(key, "n", 1);
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    struct stat after;
    ASSERT_EQ(stat(temp.Path().c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << "the file was replaced";
    EXPECT_EQ(temp.Read(), HiveWithSettingsKey("\"n\"=dword:00000001\r\n"));
}

TEST(Registry, CloseRewritesOnlyTheKeysFirstSection) {
    TempHive temp;
    const std::string other =
        "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Other]\r\n"
        "\"Kept\"=dword:1\r\n"
        "; stays here\r\n"
        "\"Both\"=\"first\"\r\n\r\n";
    const std::string otherAgain = "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Other]\n\"Both\"=\"second\"\n\n";
    const std::string keyAgain =
        "[hkey_local_machine\\software\\quorvex\\dudevar]\r\n"
        "\"Later\"=dword:00000002\r\n"
        "\"First\"=dword:00000009\r\n\r\n";
    const std::string keyLine = std::string("[") + kSettingsKey + "]\r\n";
    temp.Write("REGEDIT4\r\n\r\n" + other + keyLine + "\"First\"=dword:00000001\r\n\r\n" +
               otherAgain + keyAgain);
    HKEY key = nullptr;
    ASSERT_EQ(OpenSettingsKey(&key), ERROR_SUCCESS);
    std::int32_t read = 0;
    DWORD size = sizeof read;
    EXPECT_EQ(
        RegQueryValueExA(key, "First", nullptr, nullptr, reinterpret_cast<BYTE*>(&read), &size),
        ERROR_SUCCESS);
    EXPECT_EQ(read, 1);
    EXPECT_EQ(
        RegQueryValueExA(key, "Later", nullptr, nullptr, reinterpret_cast<BYTE*>(&read), &size),
        ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(SetNumber(key, "n", 7), ERROR_SUCCESS);

    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    EXPECT_EQ(temp.Read(), "REGEDIT4\r\n\r\n" + other + keyLine +
                               "\"First\"=dword:00000001\r\n\"n\"=dword:00000007\r\n\r\n" +
                               otherAgain + keyAgain);
}

// A hive kept among dotfiles and linked into the config folder stays linked: the file at the end
// of the links is replaced, with its permissions, and nothing is left beside either.
TEST(Registry, CloseReplacesTheFileBehindALinkAndKeepsTheLink) {
    struct Case {
        const char* what;
        const char* linkAt;      // below the temporary root
        const char* linkTarget;  // as stored in the link
        const char* secondLink;  // below dotfiles/, leading to system.reg there, or null
    };
    const Case cases[] = {
        {"absolute link to the file", "dudevar/system.reg", "", nullptr},
        {"relative link to a link to the file", "dudevar/system.reg", "../dotfiles/current.reg",
         "current.reg"},
        {"linked folder", "dudevar", "dotfiles", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempHive temp;
        const std::filesystem::path dotfiles = temp.root / "dotfiles";
        const std::filesystem::path target = dotfiles / "system.reg";
        std::filesystem::create_directory(dotfiles);
        std::ofstream(target, std::ios::binary) << HiveWithSettingsKey("");
        std::filesystem::permissions(target, std::filesystem::perms(0640));
        if (c.secondLink != nullptr) {
            std::filesystem::create_symlink("system.reg", dotfiles / c.secondLink);
        }
        const std::filesystem::path link = temp.root / c.linkAt;
        std::filesystem::remove(link);
        std::filesystem::create_symlink(c.linkTarget[0] != '\0' ? c.linkTarget : target.c_str(),
                                        link);
        const std::filesystem::path linkTarget = std::filesystem::read_symlink(link);

        HKEY key = nullptr;
        ASSERT_EQ(OpenSettingsKey(&key), ERROR_SUCCESS);
        SetNumber(key, "n", 7);
        EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);

        ASSERT_TRUE(std::filesystem::is_symlink(link));
        EXPECT_EQ(std::filesystem::read_symlink(link), linkTarget);
        EXPECT_EQ(StoredNumber(target, "n"), 7);
        EXPECT_EQ(std::filesystem::status(target).permissions(), std::filesystem::perms(0640));
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dotfiles), {}),
                  c.secondLink != nullptr ? 2 : 1);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.Folder()), {}), 1);
    }
}

TEST(Registry, CloseMergesIntoTheHiveAsItIsOnDiskThen) {
    TempHive temp;
    temp.Write(HiveWithSettingsKey("\"Old\"=dword:00000001\r\n"));
    HKEY first = nullptr;
    HKEY second = nullptr;
    ASSERT_EQ(OpenSettingsKey(&first), ERROR_SUCCESS);
    ASSERT_EQ(OpenSettingsKey(&second), ERROR_SUCCESS);
    SetNumber(first, "FromFirst", 1);
    SetNumber(second, "FromSecond", 2);
    EXPECT_EQ(RegCloseKey(second), ERROR_SUCCESS);
    // Another program adds a value and a key meanwhile.
    temp.Write(*temp.Read() + "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Added]\r\n\r\n");
    {
        std::optional<Hive> hive = ParseHive(*temp.Read());
        ASSERT_TRUE(hive);
        FindKey(*hive, kSettingsKey)->SetValue(HiveValue{"Outside", REG_DWORD, {3, 0, 0, 0}});
        temp.Write(WriteHive(*hive));
    }
    EXPECT_EQ(RegCloseKey(first), ERROR_SUCCESS);

    EXPECT_EQ(StoredNumber(temp.Path(), "Old"), 1);
    EXPECT_EQ(StoredNumber(temp.Path(), "FromFirst"), 1);
    EXPECT_EQ(StoredNumber(temp.Path(), "FromSecond"), 2);
    EXPECT_EQ(StoredNumber(temp.Path(), "Outside"), 3);
    std::optional<Hive> hive = ParseHive(*temp.Read());
    ASSERT_TRUE(hive);
    EXPECT_NE(FindKey(*hive, "HKEY_LOCAL_MACHINE\\SOFTWARE\\Added"), nullptr);
}

// An unparseable hive is never rewritten; a hive that lost the key, or the whole file, gets them
// back with the values written.
TEST(Registry, CloseLeavesABrokenHiveAndMakesAMissingKeyOrHiveAnew) {
    struct Case {
        const char* what;
        std::optional<std::string> hiveAtClose;
        LONG result;
        std::optional<std::string> hiveAfter;
    };
    const std::string broken = "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\r\n";
    const std::string other = "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE]\r\n\r\n";
    const std::string values = "\"n\"=dword:00000001\r\n";
    const Case cases[] = {
        {"hive became unparseable", broken, ERROR_BADDB, broken},
        {"key was removed", other, ERROR_SUCCESS,
         other + "[" + kSettingsKey + "]\r\n" + values + "\r\n"},
        {"hive was removed", std::nullopt, ERROR_SUCCESS, HiveWithSettingsKey(values)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempHive temp;
        temp.Write(HiveWithSettingsKey(""));
        HKEY key = nullptr;
        ASSERT_EQ(OpenSettingsKey(&key), ERROR_SUCCESS);
        SetNumber(key, "n", 1);
        if (c.hiveAtClose) {
            temp.Write(*c.hiveAtClose);
        } else {
            std::filesystem::remove(temp.Path());
        }
        EXPECT_EQ(RegCloseKey(key), c.result);
        EXPECT_EQ(temp.Read(), c.hiveAfter);
    }
}

TEST(Registry, CloseLeavesAHiveThatBecameAFifoMeanwhile) {
    TempHive temp;
    temp.Write(HiveWithSettingsKey(""));

    EXPECT_TRUE(SucceedsInAChild([&temp] {
        HKEY key = nullptr;
        if (OpenSettingsKey(&key) != ERROR_SUCCESS) {
            return false;
        }
        SetNumber(key, "n", 1);
        std::filesystem::remove(temp.Path());
        return mkfifo(temp.Path().c_str(), 0600) == 0 && RegCloseKey(key) == ERROR_ACCESS_DENIED;
    }));
    EXPECT_TRUE(std::filesystem::is_fifo(temp.Path()));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.Folder()), {}), 1)
        << "nothing was written beside it";
}

}  // namespace
