// Tests of the account's hive where root and another account meet: root saving into a folder that
// account may write, root saving into that account's hive or making it, the account saving into
// root's, and no save reaching the machine hive through the account's hive. They need root and a
// second account, made for them and removed after; without root they are skipped.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "in_child.h"
#include "registry.h"
#include "temp_hive.h"
#include "test_account.h"

namespace {

namespace fs = std::filesystem;

// Opens the key, sets "n" to number and closes: the close's result, or the open's when it failed.
LONG SetNAndClose(std::int32_t number) {
    HKEY key = nullptr;
    if (LONG opened = OpenSettingsKey(&key); opened != ERROR_SUCCESS) {
        return opened;
    }
    SetNumber(key, "n", number);
    return RegCloseKey(key);
}

struct stat LinkStatus(const fs::path& path) {
    struct stat file {};
    lstat(path.c_str(), &file);
    return file;
}

// Root's own hive in a folder another account may write (an XDG_CONFIG_HOME below /tmp, say):
// whatever that account put at the new file's name beforehand is removed, never followed, opened
// or given the hive's place; the hive is replaced by a new file of root's.
TEST(RegistryAccounts, RootsSaveMakesItsOwnNewFileWhateverAnotherAccountPutInItsPlace) {
    TestAccount account;
    if (!account.Made()) {
        GTEST_SKIP() << "needs root, to make a second account";
    }
    enum Planted { kLinkToRootsFile, kFifo, kAccountsFile };
    for (Planted planted : {kLinkToRootsFile, kFifo, kAccountsFile}) {
        SCOPED_TRACE(planted);
        TempHive temp;
        fs::permissions(temp.root, fs::perms(0755));
        ASSERT_EQ(chown(temp.Folder().c_str(), account.uid, account.gid), 0);
        temp.Write(HiveWithSettingsKey(""));
        fs::permissions(temp.Path(), fs::perms(0644));
        const fs::path rootsFile = temp.root / "roots-file";
        std::ofstream(rootsFile) << "root's own";
        fs::permissions(rootsFile, fs::perms(0600));
        const fs::path newFile = temp.Path().string() + ".new";
        ASSERT_TRUE(SucceedsInAChild([&] {
            if (!account.Become()) {
                return false;
            }
            switch (planted) {
                case kLinkToRootsFile:
                    return symlink(rootsFile.c_str(), newFile.c_str()) == 0;
                case kFifo:
                    return mkfifo(newFile.c_str(), 0666) == 0;
                case kAccountsFile:
                    return static_cast<bool>(std::ofstream(newFile) << "the account's");
            }
            return false;
        }));

        EXPECT_TRUE(SucceedsInAChild([] { return SetNAndClose(7) == ERROR_SUCCESS; }));

        EXPECT_EQ(ReadFileBytes(rootsFile), "root's own");
        EXPECT_EQ(fs::status(rootsFile).permissions(), fs::perms(0600));
        const struct stat hive = LinkStatus(temp.Path());
        EXPECT_TRUE(S_ISREG(hive.st_mode));
        EXPECT_EQ(hive.st_uid, 0u);
        EXPECT_EQ(hive.st_mode & 07777, 0644u);
        EXPECT_EQ(StoredNumber(temp.Path(), "n"), 7);
        EXPECT_FALSE(fs::exists(fs::symlink_status(newFile)));
    }
}

// A hive that root replaces keeps its owner and group, so its account goes on saving after root
// has run with that account's folders (as sudo -E does); and an account never replaces root's
// hive, not even one it may write.
TEST(RegistryAccounts, ReplacedHiveKeepsItsOwnerAndGroupOrStaysAsItWas) {
    TestAccount account;
    if (!account.Made()) {
        GTEST_SKIP() << "needs root, to make a second account";
    }
    {
        SCOPED_TRACE("root saves into the account's hive");
        TempHive temp;
        fs::permissions(temp.root, fs::perms(0755));
        temp.Write(HiveWithSettingsKey(""));
        fs::permissions(temp.Path(), fs::perms(0640));
        ASSERT_EQ(chown(temp.Folder().c_str(), account.uid, account.gid), 0);
        ASSERT_EQ(chown(temp.Path().c_str(), account.uid, account.gid), 0);

        EXPECT_TRUE(SucceedsInAChild([] { return SetNAndClose(7) == ERROR_SUCCESS; }));
        const struct stat hive = LinkStatus(temp.Path());
        EXPECT_EQ(hive.st_uid, account.uid);
        EXPECT_EQ(hive.st_gid, account.gid);
        EXPECT_EQ(hive.st_mode & 07777, 0640u);
        EXPECT_EQ(StoredNumber(temp.Path(), "n"), 7);

        EXPECT_TRUE(SucceedsInAChild(
            [&account] { return account.Become() && SetNAndClose(8) == ERROR_SUCCESS; }));
        EXPECT_EQ(StoredNumber(temp.Path(), "n"), 8);
    }
    {
        SCOPED_TRACE("the account saves into root's hive, which all may write");
        TempHive temp;
        fs::permissions(temp.root, fs::perms(0755));
        fs::permissions(temp.Folder(), fs::perms(0777));
        temp.Write(HiveWithSettingsKey(""));
        fs::permissions(temp.Path(), fs::perms(0666));
        const std::optional<std::string> before = temp.Read();

        EXPECT_TRUE(SucceedsInAChild(
            [&account] { return account.Become() && SetNAndClose(7) == ERROR_ACCESS_DENIED; }));
        EXPECT_EQ(temp.Read(), before);
        EXPECT_EQ(LinkStatus(temp.Path()).st_uid, 0u);
    }
}

// Where root makes the account's first hive, and the folder that holds it, in that account's
// folder (a first start under sudo -E), they belong to the account, which goes on saving.
TEST(RegistryAccounts, HiveAndFolderRootMakesInAnAccountsFolderAreTheAccounts) {
    TestAccount account;
    if (!account.Made()) {
        GTEST_SKIP() << "needs root, to make a second account";
    }
    TempHive temp;
    fs::remove(temp.Folder());
    fs::permissions(temp.root, fs::perms(0755));
    ASSERT_EQ(chown(temp.root.c_str(), account.uid, account.gid), 0);
    temp.WriteMachine(HiveWithSettingsKey(""));

    EXPECT_TRUE(SucceedsInAChild([] { return SetNAndClose(7) == ERROR_SUCCESS; }));
    for (const fs::path& made : {temp.Folder(), temp.Path()}) {
        SCOPED_TRACE(made);
        const struct stat status = LinkStatus(made);
        EXPECT_EQ(status.st_uid, account.uid);
        EXPECT_EQ(status.st_gid, account.gid);
    }
    EXPECT_EQ(StoredNumber(temp.Path(), "n"), 7);
    EXPECT_TRUE(SucceedsInAChild(
        [&account] { return account.Become() && SetNAndClose(8) == ERROR_SUCCESS; }));
    EXPECT_EQ(StoredNumber(temp.Path(), "n"), 8);
}

// Root's save never reaches the machine hive through the account's hive: not through a link to
// it or to its folder that the account put in its own folder, nor with XDG_CONFIG_HOME set to the
// install's configuration folder, not even where the machine hive went missing after the open.
// The close fails as one into an unwritable hive does; the values are still read from it.
TEST(RegistryAccounts, RootsSaveNeverWritesTheMachineHiveThroughTheAccountsHive) {
    TestAccount account;
    if (!account.Made()) {
        GTEST_SKIP() << "needs root, to make a second account";
    }
    enum Way { kLinkedHive, kLinkedFolder, kConfigHomeInTheInstall, kMachineHiveGoneAtClose };
    for (Way way : {kLinkedHive, kLinkedFolder, kConfigHomeInTheInstall, kMachineHiveGoneAtClose}) {
        SCOPED_TRACE(way);
        TempHive temp;
        fs::permissions(temp.root, fs::perms(0755));
        fs::path machine = temp.MachinePath();
        if (way == kLinkedHive || way == kLinkedFolder) {
            const fs::path home = temp.root / "home";  // the account's XDG_CONFIG_HOME
            fs::create_directory(home);
            ASSERT_EQ(chown(home.c_str(), account.uid, account.gid), 0);
            setenv("XDG_CONFIG_HOME", home.c_str(), 1);
            ASSERT_TRUE(SucceedsInAChild([&] {
                if (!account.Become()) {
                    return false;
                }
                if (way == kLinkedFolder) {
                    return symlink(machine.parent_path().c_str(), (home / "dudevar").c_str()) == 0;
                }
                return mkdir((home / "dudevar").c_str(), 0755) == 0 &&
                       symlink(machine.c_str(), (home / "dudevar" / "system.reg").c_str()) == 0;
            }));
        } else {
            machine = temp.root / "etc" / "dudevar" / "system.reg";
            fs::create_directories(machine.parent_path());
            UseMachineHive(machine.string());
            setenv("XDG_CONFIG_HOME", (temp.root / "etc").c_str(), 1);
        }
        std::ofstream(machine, std::ios::binary) << HiveWithSettingsKey("\"n\"=dword:00000002\r\n");
        const std::optional<std::string> before = ReadFileBytes(machine);

        HKEY key = nullptr;
        ASSERT_EQ(OpenSettingsKey(&key), ERROR_SUCCESS);
        std::int32_t n = 0;
        DWORD size = sizeof n;
        EXPECT_EQ(RegQueryValueExA(key, "n", nullptr, nullptr, reinterpret_cast<BYTE*>(&n), &size),
                  ERROR_SUCCESS);
        EXPECT_EQ(n, 2);
        SetNumber(key, "n", 7);
        if (way == kMachineHiveGoneAtClose) {
            fs::remove(machine);
        }
        EXPECT_EQ(RegCloseKey(key), ERROR_ACCESS_DENIED);
        EXPECT_EQ(LastHiveFailure().cause, HiveFailure::kMachineHive);
        EXPECT_EQ(ReadFileBytes(machine), way == kMachineHiveGoneAtClose ? std::nullopt : before);
    }
}

}  // namespace
