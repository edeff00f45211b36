// Tests of the shared hive, a file that several accounts write in turn (a class's settings): only
// that file is read, a link in its place is refused, and another account's save replaces it with
// a file of its own that keeps the group, permissions and access list; the account's own hive
// keeps its access list too. The tests with other accounts need root, and are skipped without it.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "file_acl.h"
#include "in_child.h"
#include "registry.h"
#include "temp_hive.h"
#include "test_account.h"

namespace {

namespace fs = std::filesystem;

constexpr char kKeyPath[] = "SOFTWARE\\QUORVEX\\DUDEVAR";

// Opens the shared hive's key, sets "n" to number and closes: the close's result, or the open's.
LONG SetSharedN(const fs::path& hive, std::int32_t number) {
    HKEY key = nullptr;
    if (LONG opened = OpenSharedHiveKey(hive, kKeyPath, &key); opened != ERROR_SUCCESS) {
        return opened;
    }
    SetNumber(key, "n", number);
    return RegCloseKey(key);
}

TEST(SharedHive, ReadsOnlyItsOwnFile) {
    TempHive temp;
    temp.WriteMachine(HiveWithSettingsKey("\"m\"=dword:00000001\r\n"));
    temp.Write(HiveWithSettingsKey("\"u\"=dword:00000001\r\n"));
    const fs::path shared = temp.root / "settings.reg";
    std::ofstream(shared, std::ios::binary) << HiveWithSettingsKey("\"s\"=dword:00000003\r\n");

    HKEY key = nullptr;
    ASSERT_EQ(OpenSharedHiveKey(shared, kKeyPath, &key), ERROR_SUCCESS);
    for (const char* name : {"m", "u", "s"}) {
        EXPECT_EQ(RegQueryValueExA(key, name, nullptr, nullptr, nullptr, nullptr),
                  std::string(name) == "s" ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND)
            << name;
    }
    SetNumber(key, "n", 4);
    ASSERT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    EXPECT_EQ(StoredNumber(shared, "n"), 4);
    EXPECT_EQ(StoredNumber(temp.Path(), "n"), std::nullopt);

    // The machine hive's key counts for nothing here.
    std::ofstream(shared, std::ios::binary) << "REGEDIT4\r\n\r\n";
    EXPECT_EQ(SetSharedN(shared, 5), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(LastHiveFailure().cause, HiveFailure::kNoKey);
    EXPECT_EQ(LastHiveFailure().hive, shared.string());
    EXPECT_EQ(ReadFileBytes(shared), "REGEDIT4\r\n\r\n");
}

TEST(SharedHive, ALinkInItsPlaceIsNeverFollowed) {
    TempHive temp;
    const fs::path elsewhere = temp.root / "elsewhere.reg";
    std::ofstream(elsewhere, std::ios::binary) << HiveWithSettingsKey("");
    const fs::path shared = temp.root / "settings.reg";
    fs::create_symlink(elsewhere, shared);

    EXPECT_EQ(SetSharedN(shared, 1), ERROR_ACCESS_DENIED);
    EXPECT_EQ(LastHiveFailure().cause, HiveFailure::kSymbolicLink);
    EXPECT_EQ(ReadFileBytes(elsewhere), HiveWithSettingsKey(""));
    EXPECT_TRUE(fs::is_symlink(shared));
}

// The account's own hive keeps the access list its owner gave it when a save replaces it.
TEST(SharedHive, AReplacedAccountHiveKeepsItsAccessList) {
    TempHive temp;
    temp.Write(HiveWithSettingsKey(""));
    const std::string acl = "u::rw-,u:65534:r--,g::r--,m::r--,o::---";
    if (!SetAcl(temp.Path(), acl)) {
        GTEST_SKIP() << "the temporary folder's file system keeps no access lists";
    }
    const std::string before = AclText(temp.Path());
    HKEY key = nullptr;
    ASSERT_EQ(OpenSettingsKey(&key), ERROR_SUCCESS);
    SetNumber(key, "n", 1);
    ASSERT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    EXPECT_EQ(StoredNumber(temp.Path(), "n"), 1);
    EXPECT_EQ(AclText(temp.Path()), before);
}

// Another account that the access list lets write the hive's folder replaces the hive with a
// file of its own, in the hive's group, with its permissions and access list, whether the list
// lets it write the file or only read it (an account's own hive of another user stays refused to
// it: registry_accounts_test.cpp).
TEST(SharedHive, AnotherWriterReplacesItKeepingGroupPermissionsAndAccessList) {
    TestAccount first;
    TestAccount second;
    if (!first.Made() || !second.Made()) {
        GTEST_SKIP() << "needs root, to make two accounts";
    }
    TempHive temp;
    fs::permissions(temp.root, fs::perms(0755));
    const fs::path folder = temp.root / "class";
    fs::create_directory(folder);
    ASSERT_EQ(chown(folder.c_str(), 0, first.gid), 0);
    ASSERT_EQ(chmod(folder.c_str(), 02770), 0);
    const std::string writers = std::to_string(second.uid);
    ASSERT_TRUE(SetAcl(folder, "u::rwx,u:" + writers + ":rwx,g::rwx,m::rwx,o::---"));
    const fs::path shared = folder / "settings.reg";
    for (const char* fileAccess : {"rw-", "r--"}) {
        SCOPED_TRACE(fileAccess);
        std::ofstream(shared, std::ios::binary) << HiveWithSettingsKey("");
        ASSERT_EQ(chown(shared.c_str(), first.uid, first.gid), 0);
        ASSERT_TRUE(
            SetAcl(shared, "u::rw-,u:" + writers + ":" + fileAccess + ",g::r--,m::rw-,o::---"));
        ASSERT_EQ(chmod(shared.c_str(), 0660), 0);
        const std::string acl = AclText(shared);

        EXPECT_TRUE(SucceedsInAChild(
            [&] { return second.Become() && SetSharedN(shared, 7) == ERROR_SUCCESS; }));
        struct stat file {};
        ASSERT_EQ(lstat(shared.c_str(), &file), 0);
        EXPECT_EQ(file.st_uid, second.uid);
        EXPECT_EQ(file.st_gid, first.gid);
        EXPECT_EQ(file.st_mode & 07777, 0660u);
        EXPECT_EQ(AclText(shared), acl);
        EXPECT_EQ(StoredNumber(shared, "n"), 7);
        EXPECT_FALSE(fs::exists(fs::symlink_status(shared.string() + ".new")));
        fs::remove(shared);
    }
}

}  // namespace
