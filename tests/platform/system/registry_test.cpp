// Tests of the registry calls over a temporary hive: where the hive is, when a key opens, how
// values read, and how writes reach the file at close without losing anyone else's content.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>

#include "reg_hive.h"
#include "registry.h"
#include "temp_hive.h"

namespace {

// Runs check in a child process, which is killed when it takes over 10 s, so that a call that
// hangs fails the test rather than stalling it. True when check returned true in time; an
// exception thrown by check ends the child, never the test.
bool SucceedsInAChild(const std::function<bool()>& check) {
    pid_t child = fork();
    if (child == 0) {
        alarm(10);
        bool succeeded = false;
        try {
            succeeded = check();
        } catch (...) {
        }
        _exit(succeeded ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(RegistryHivePath, FollowsXdgConfigHomeElseHome) {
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
    std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        c.config ? setenv("XDG_CONFIG_HOME", c.config, 1) : unsetenv("XDG_CONFIG_HOME");
        c.home ? setenv("HOME", c.home, 1) : unsetenv("HOME");
        EXPECT_EQ(RegistryHivePath(), c.path);
    }
    setenv("HOME", savedHome.c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
}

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
        if (key != nullptr) {
            EXPECT_EQ(SetNumber(key, "n", 1), ERROR_SUCCESS);
            EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
        }
        if (c.result != ERROR_SUCCESS) {
            EXPECT_EQ(temp.Read(), c.hive) << "a hive that does not open stays as it was";
        }
    }
}

// Run as a user who cannot replace the hive: as root, the check runs in a child that has become
// "nobody"; otherwise the owner's own write permissions are taken away.
TEST(Registry, DoesNotOpenAHiveTheUserCannotReplace) {
    struct Case {
        const char* what;
        std::filesystem::perms file;
        std::filesystem::perms folder;
    };
    using std::filesystem::perms;
    const Case cases[] = {
        {"read-only file", perms::owner_read | perms::group_read | perms::others_read, perms::all},
        {"read-only folder", perms::all & ~perms::owner_exec & ~perms::group_exec,
         perms::all & ~perms::owner_write & ~perms::group_write & ~perms::others_write},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempHive temp;
        temp.Write(HiveWithSettingsKey(""));
        std::filesystem::permissions(temp.root,
                                     perms::all & ~perms::group_write & ~perms::others_write);
        std::filesystem::permissions(temp.Path(), c.file);
        std::filesystem::permissions(temp.Folder(), c.folder);
        EXPECT_TRUE(SucceedsInAChild([] {
            if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) {
                return false;
            }
            HKEY key = nullptr;
            return OpenSettingsKey(&key) == ERROR_ACCESS_DENIED;
        }));
        std::filesystem::permissions(temp.Folder(), perms::all);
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
        const std::filesystem::file_type made = std::filesystem::symlink_status(temp.Path()).type();

        EXPECT_TRUE(SucceedsInAChild([] {
            HKEY key = nullptr;
            return OpenSettingsKey(&key) == ERROR_ACCESS_DENIED;
        }));
        EXPECT_EQ(std::filesystem::symlink_status(temp.Path()).type(), made);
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

TEST(Registry, CloseLeavesAHiveThatBrokeOrLostTheKeyMeanwhile) {
    struct Case {
        const char* what;
        std::optional<std::string> hiveAtClose;
        LONG result;
    };
    const Case cases[] = {
        {"hive became unparseable", "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\r\n",
         ERROR_BADDB},
        {"key was removed", "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE]\r\n\r\n",
         ERROR_KEY_DELETED},
        {"hive was removed", std::nullopt, ERROR_FILE_NOT_FOUND},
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
        EXPECT_EQ(temp.Read(), c.hiveAtClose);
    }
}

}  // namespace
