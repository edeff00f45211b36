// Tests of the two hives behind the settings key: where a value is read from, and where a write
// goes, for every way the machine's and the account's hives can stand.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "in_child.h"
#include "registry.h"
#include "temp_hive.h"

namespace {

// Opens the key, reads "n", writes "n" = 5 and closes; the results in order.
struct Round {
    LONG opened = -1;
    std::optional<std::int32_t> read;
    LONG closed = -1;

    // The defaulted comparison checks all three fields, so the child hands back one bool for the
    // whole round.
    bool operator==(const Round&) const = default;
};

// The round stops right after a failed open, so such a round keeps read empty and closed at -1,
// which is how the failing cases spell it.
Round ReadWriteAndClose() {
    Round round;
    HKEY key = nullptr;
    round.opened = OpenSettingsKey(&key);
    if (round.opened != ERROR_SUCCESS) {
        return round;
    }
    std::int32_t n = 0;
    // The buffer holds 4 bytes, and read is set only when the query succeeds, so a missing "n"
    // leaves it empty.
    DWORD size = sizeof n;
    if (RegQueryValueExA(key, "n", nullptr, nullptr, reinterpret_cast<BYTE*>(&n), &size) ==
        ERROR_SUCCESS) {
        round.read = n;
    }
    // The result of SetNumber is not kept; whether the write reached a file shows only in the
    // close's result and in the account's hive afterwards.
    SetNumber(key, "n", 5);
    round.closed = RegCloseKey(key);
    return round;
}

TEST(RegistryLayers, ReadsTheAccountsValueElseTheMachinesAndWritesOnlyTheAccountsHive) {
    const std::string userN1 = HiveWithSettingsKey("\"n\"=dword:00000001\r\n");
    const std::string userKeyOnly = HiveWithSettingsKey("\"other\"=dword:00000009\r\n");
    const std::string machineN2 = HiveWithSettingsKey("\"n\"=dword:00000002\r\n");
    // The section header lacks its closing bracket, so this hive cannot be parsed.
    const std::string broken = "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\r\n";
    // This hive parses but holds no settings key.
    const std::string noKey = "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE]\r\n\r\n";
    const std::string userN5 = HiveWithSettingsKey("\"n\"=dword:00000005\r\n");
    // kFifo puts a FIFO where the machine hive would be, and counts only when machine is empty.
    enum Machine { kText, kFifo };
    struct Case {
        const char* what;
        std::optional<std::string> user;
        std::optional<std::string> machine;
        Machine machineKind;
        bool userFolderReadOnly;
        Round round;
        std::optional<std::string> userAfter;  // the account's hive after the close
    };
    // The account's value wins over the machine's, and a write always lands in the account's hive.
    // For example, in "machine's only" there is no account file: the round reads 2 from the
    // machine's hive, and the close creates the account's hive with n=5. When the account's hive
    // is broken, the value still reads from the machine's hive, but the close fails with
    // ERROR_BADDB and leaves the file untouched.
    const Case cases[] = {
        {"account's only",
         userN1,
         std::nullopt,
         kText,
         false,
         {ERROR_SUCCESS, 1, ERROR_SUCCESS},
         userN5},
        {"machine's only",
         std::nullopt,
         machineN2,
         kText,
         false,
         {ERROR_SUCCESS, 2, ERROR_SUCCESS},
         userN5},
        {"both", userN1, machineN2, kText, false, {ERROR_SUCCESS, 1, ERROR_SUCCESS}, userN5},
        {"key in both, value in the machine's",
         userKeyOnly,
         machineN2,
         kText,
         false,
         {ERROR_SUCCESS, 2, ERROR_SUCCESS},
         HiveWithSettingsKey("\"other\"=dword:00000009\r\n\"n\"=dword:00000005\r\n")},
        {"neither holds the key",
         noKey,
         noKey,
         kText,
         false,
         {ERROR_FILE_NOT_FOUND, std::nullopt, -1},
         noKey},
        {"no hive at all",
         std::nullopt,
         std::nullopt,
         kText,
         false,
         {ERROR_FILE_NOT_FOUND, std::nullopt, -1},
         std::nullopt},
        {"machine's unparseable",
         userN1,
         broken,
         kText,
         false,
         {ERROR_SUCCESS, 1, ERROR_SUCCESS},
         userN5},
        {"machine's unreadable (a FIFO)",
         userN1,
         std::nullopt,
         kFifo,
         false,
         {ERROR_SUCCESS, 1, ERROR_SUCCESS},
         userN5},
        {"account's unparseable",
         broken,
         machineN2,
         kText,
         false,
         {ERROR_SUCCESS, 2, ERROR_BADDB},
         broken},
        {"account's unparseable, machine's without the key",
         broken,
         noKey,
         kText,
         false,
         {ERROR_BADDB, std::nullopt, -1},
         broken},
        {"account's folder unwritable",
         std::nullopt,
         machineN2,
         kText,
         true,
         {ERROR_SUCCESS, 2, ERROR_ACCESS_DENIED},
         std::nullopt},
    };
    // Each case gets a fresh TempHive, so no file carries over from the case before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempHive temp;
        if (c.user) {
            temp.Write(*c.user);
        }
        if (c.machine) {
            temp.WriteMachine(*c.machine);
        } else if (c.machineKind == kFifo) {
            ASSERT_EQ(mkfifo(temp.MachinePath().c_str(), 0600), 0);
        }
        // This snapshot is taken before the round, so the last check can hold the machine hive to
        // its earlier state in every case, including when it is absent.
        const std::optional<std::string> machineBefore = temp.ReadMachine();

        if (c.userFolderReadOnly) {
            // As root, the round runs as "nobody", who may read the hives but write nothing.
            using std::filesystem::perms;
            // With group and others write taken off the root, the unprivileged account cannot
            // create anything there.
            std::filesystem::permissions(temp.root,
                                         perms::all & ~perms::group_write & ~perms::others_write);
            // A mode of 0755 on the folder lets others list and read it but never create the
            // account's hive in it.
            std::filesystem::permissions(temp.Folder(), perms::owner_all | perms::group_read |
                                                            perms::group_exec | perms::others_read |
                                                            perms::others_exec);
            EXPECT_TRUE(SucceedsInAChild([&c] {
                if (!DropRootToNobody()) {
                    return false;
                }
                // Once not root, the process also takes write off the account's hive folder (the
                // part of UserHivePath before its last '/'), so that even its owner cannot create
                // the hive there.
                if (geteuid() != 0) {
                    chmod(UserHivePath().substr(0, UserHivePath().rfind('/')).c_str(), 0555);
                }
                return ReadWriteAndClose() == c.round;
            }));
            // The folder gets its full permissions back once the child is done.
            std::filesystem::permissions(temp.Folder(), perms::all);
        } else {
            EXPECT_TRUE(SucceedsInAChild([&c] { return ReadWriteAndClose() == c.round; }));
        }
        // An empty expectation means the round must not have created the account's hive at all.
        EXPECT_EQ(temp.Read(), c.userAfter);
        EXPECT_EQ(temp.ReadMachine(), machineBefore) << "the machine hive is never written";
    }
}

}  // namespace
