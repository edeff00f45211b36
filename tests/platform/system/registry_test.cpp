// Tests of the registry calls over temporary hives: where the hives are, when a key opens, and
// how values read.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "in_child.h"
#include "registry.h"
#include "temp_hive.h"

namespace {

// XDG_CONFIG_HOME counts only when it is an absolute path. When it is empty or relative, the path
// falls back to HOME/.config. With both variables unset, the path is empty.
TEST(UserHivePath, FollowsXdgConfigHomeElseHome) {
    struct Case {
        const char* config;
        const char* home;
        const char* path;
    };
    const Case cases[] = {
        {"/cfg", "/home/u", "/cfg/dudevar/system.reg"},
        {nullptr, "/home/u", "/home/u/.config/dudevar/system.reg"},
        {"", "/home/u", "/home/u/.config/dudevar/system.reg"},
        {"relative", "/home/u", "/home/u/.config/dudevar/system.reg"},
        {nullptr, nullptr, ""},
    };
    // HOME is saved here because the cases overwrite or unset it.
    std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // An unset variable differs from an empty one in these cases, so null means unset and not
        // the empty string.
        c.config ? setenv("XDG_CONFIG_HOME", c.config, 1) : unsetenv("XDG_CONFIG_HOME");
        c.home ? setenv("HOME", c.home, 1) : unsetenv("HOME");
        EXPECT_EQ(UserHivePath(), c.path);
    }
    // HOME is restored and XDG_CONFIG_HOME is cleared, so the tests that follow see a known
    // environment.
    setenv("HOME", savedHome.c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
}

// The rule by which the install places the machine hive (cmake/machine_hive.cmake).
TEST(MachineHivePathFor, FollowsThePrefixAsConfigurationIsInstalled) {
    // The prefixes /usr and / place the hive under /etc, and a prefix under /opt places it under
    // /etc/opt followed by the rest of the prefix. Any other prefix gets etc/dudevar appended. A
    // trailing slash is ignored, and a backslash is kept as a literal character.
    const std::pair<const char*, const char*> cases[] = {
        {"/opt/dudevar", "/etc/opt/dudevar/system.reg"},
        {"/opt/dudevar/", "/etc/opt/dudevar/system.reg"},
        {"/opt/kids/dudevar", "/etc/opt/kids/dudevar/system.reg"},
        {"/usr", "/etc/dudevar/system.reg"},
        {"/usr/", "/etc/dudevar/system.reg"},
        {"/usr/local", "/usr/local/etc/dudevar/system.reg"},
        {"/srv/drill", "/srv/drill/etc/dudevar/system.reg"},
        {"/home/u/my\\apps", "/home/u/my\\apps/etc/dudevar/system.reg"},
        {"/", "/etc/dudevar/system.reg"},
    };
    for (const auto& [prefix, hive] : cases) {
        EXPECT_EQ(MachineHivePathFor(prefix), hive) << prefix;
    }
}

// Only a key that is itself declared opens, so a subkey alone leaves the key missing. An
// unparseable hive gives ERROR_BADDB, and key names match regardless of letter case.
TEST(Registry, OpensOnlyAnExistingKeyInAReadableHive) {
    struct Case {
        const char* what;
        std::optional<std::string> hive;
        LONG result;
    };
    const Case cases[] = {
        {"no hive file", std::nullopt, ERROR_FILE_NOT_FOUND},
        {"no such key", "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\QUORVEX]\r\n\r\n",
         ERROR_FILE_NOT_FOUND},
        {"only a subkey of it",
         "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\QUORVEX\\DUDEVAR\\Sub]\r\n\r\n",
         ERROR_FILE_NOT_FOUND},
        {"unparseable hive", "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\QUORVEX\\DUDEVAR\r\n",
         ERROR_BADDB},
        {"key in other letter case",
         "REGEDIT4\r\n\r\n[hkey_local_machine\\software\\Quorvex\\DudeVar]\r\n\r\n", ERROR_SUCCESS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempHive temp;
        if (c.hive) {
            temp.Write(*c.hive);
        }
        HKEY key = nullptr;
        ASSERT_EQ(OpenSettingsKey(&key), c.result);
        // The key is non-null only after a successful open; it must then take a write and close
        // cleanly.
        if (key != nullptr) {
            EXPECT_EQ(SetNumber(key, "n", 1), ERROR_SUCCESS);
            EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
        }
        // A failed open leaves the file byte for byte as it was, or still absent.
        if (c.result != ERROR_SUCCESS) {
            EXPECT_EQ(temp.Read(), c.hive) << "a hive that does not open stays as it was";
        }
    }
}

// Run as a user who cannot replace the hive: as root, the check runs in a child that has become
// "nobody"; otherwise the owner's own write permissions are taken away. The key opens and reads,
// but its close stores nothing.
TEST(Registry, HiveTheUserCannotReplaceReadsButStoresNothing) {
    struct Case {
        const char* what;
        std::filesystem::perms file;
        std::filesystem::perms folder;
    };
    using std::filesystem::perms;
    // The first case is a read-only file in a writable folder. In the second, the folder cannot be
    // written, so the hive cannot be replaced.
    const Case cases[] = {
        {"read-only file", perms::owner_read | perms::group_read | perms::others_read, perms::all},
        {"read-only folder", perms::all & ~perms::owner_exec & ~perms::group_exec,
         perms::all & ~perms::owner_write & ~perms::group_write & ~perms::others_write},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempHive temp;
        temp.Write(HiveWithSettingsKey("\"n\"=dword:00000007\r\n"));
        const std::optional<std::string> before = temp.Read();
        // Group and others write are taken off the root, so the child cannot work around the
        // folder's mode from there.
        std::filesystem::permissions(temp.root,
                                     perms::all & ~perms::group_write & ~perms::others_write);
        std::filesystem::permissions(temp.Path(), c.file);
        std::filesystem::permissions(temp.Folder(), c.folder);
        // In the child, the open, the read of 7 and the SetNumber of 8 all succeed, but the close
        // must refuse with ERROR_ACCESS_DENIED.
        EXPECT_TRUE(SucceedsInAChild([] {
            if (!DropRootToNobody()) {
                return false;
            }
            HKEY key = nullptr;
            std::int32_t n = 0;
            DWORD size = sizeof n;
            return OpenSettingsKey(&key) == ERROR_SUCCESS &&
                   RegQueryValueExA(key, "n", nullptr, nullptr, reinterpret_cast<BYTE*>(&n),
                                    &size) == ERROR_SUCCESS &&
                   n == 7 && SetNumber(key, "n", 8) == ERROR_SUCCESS &&
                   RegCloseKey(key) == ERROR_ACCESS_DENIED;
        }));
        // The folder's full permissions are restored before the hive is compared with its earlier
        // text.
        std::filesystem::permissions(temp.Folder(), perms::all);
        EXPECT_EQ(temp.Read(), before);
    }
}

// A FIFO with no writer would hold up an open or a read for good; a device or a folder is no
// hive either.
TEST(Registry, DoesNotOpenAHiveThatIsNotARegularFile) {
    struct Case {
        const char* what;
        std::function<void(const TempHive&)> make;
    };
    const Case cases[] = {
        {"FIFO", [](const TempHive& temp) { ASSERT_EQ(mkfifo(temp.Path().c_str(), 0600), 0); }},
        {"link to a FIFO",
         [](const TempHive& temp) {
             ASSERT_EQ(mkfifo((temp.Folder() / "pipe").c_str(), 0600), 0);
             // The relative target "pipe" resolves inside the hive's folder, next to the link.
             std::filesystem::create_symlink("pipe", temp.Path());
         }},
        {"link to a device",
         [](const TempHive& temp) { std::filesystem::create_symlink("/dev/null", temp.Path()); }},
        {"folder", [](const TempHive& temp) { std::filesystem::create_directory(temp.Path()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempHive temp;
        c.make(temp);
        // symlink_status records the type of the link itself rather than its target, so the later
        // check catches any change to the link.
        const std::filesystem::file_type made = std::filesystem::symlink_status(temp.Path()).type();

        // Every kind of entry is refused with ERROR_ACCESS_DENIED, and it must keep the same type
        // afterwards.
        EXPECT_TRUE(SucceedsInAChild([] {
            HKEY key = nullptr;
            return OpenSettingsKey(&key) == ERROR_ACCESS_DENIED;
        }));
        EXPECT_EQ(std::filesystem::symlink_status(temp.Path()).type(), made);
    }
}

TEST(Registry, QueryCopiesTheStoredBytesWhateverTheirType) {
    TempHive temp;
    temp.Write(
        HiveWithSettingsKey("\"Number\"=dword:0000012c\r\n\"One\"=\"1\"\r\n\"Text\"=\"abcd\"\r\n"
                            "\"Three\"=hex:01,02,03\r\n\"Nothing\"=hex:\r\n"));
    struct Case {
        const char* name;
        LONG result;
        std::uint32_t read;  // the 4-byte destination, which starts as 0x7f7f7f7f
        DWORD size;
        DWORD type;
    };
    // 0x12c is 300, and "number" finds "Number" because names ignore case. "1" is stored with its
    // NUL as 2 bytes, 0x31 and 0x00, which fill the low bytes of read. "abcd" needs 5 bytes, so
    // the query gives ERROR_MORE_DATA, leaves read untouched and reports 5 in size. The three
    // bytes 01,02,03 become 0x7f030201. A missing name leaves size at 4 and type at 99.
    const Case cases[] = {
        {"Number", ERROR_SUCCESS, 300, 4, REG_DWORD},
        {"number", ERROR_SUCCESS, 300, 4, REG_DWORD},
        {"One", ERROR_SUCCESS, 0x7f7f0031, 2, REG_SZ},
        {"Text", ERROR_MORE_DATA, 0x7f7f7f7f, 5, REG_SZ},
        {"Three", ERROR_SUCCESS, 0x7f030201, 3, REG_BINARY},
        {"Nothing", ERROR_SUCCESS, 0x7f7f7f7f, 0, REG_BINARY},
        {"Missing", ERROR_FILE_NOT_FOUND, 0x7f7f7f7f, 4, 99},
    };
    HKEY key = nullptr;
    ASSERT_EQ(OpenSettingsKey(&key), ERROR_SUCCESS);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every query starts from 0x7f bytes and type 99, so any byte or type the query leaves
        // unwritten shows as that marker.
        std::uint32_t read = 0x7f7f7f7f;
        DWORD size = sizeof read;
        DWORD type = 99;
        EXPECT_EQ(
            RegQueryValueExA(key, c.name, nullptr, &type, reinterpret_cast<BYTE*>(&read), &size),
            c.result);
        EXPECT_EQ(read, c.read);
        EXPECT_EQ(size, c.size);
        EXPECT_EQ(type, c.type);
    }
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
}

}  // namespace
