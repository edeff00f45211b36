// Tests of LoadSettings and SaveSettings on temporary hives: defaults, stored values kept as
// they are, a missing key, the values and their order in the key, the two paths, and another
// program's store while the settings load.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings_store.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>

#include "drill_engine.h"
#include "drill_records.h"
#include "letter_table.h"
#include "program_paths.h"
#include "settings_record.h"
#include "temp_hive.h"

namespace {

std::filesystem::path ExecutableFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::string Dword(std::int32_t number) {
    char text[16];
    std::snprintf(text, sizeof text, "%08x", static_cast<std::uint32_t>(number));
    return text;
}

// The 67 value lines of a save, in the order written; enabled(position) gives each flag.
std::string SavedLines(const std::string& appFolder, std::int32_t picture, std::int32_t sound,
                       std::int32_t useTimer, std::int32_t maxTimer,
                       const std::function<std::int32_t(int)>& enabled) {
    std::string lines = "\"APP_FOLDER\"=\"" + appFolder + "\"\r\n" +
                        "\"PICTURE\"=dword:" + Dword(picture) + "\r\n" +
                        "\"SOUND\"=dword:" + Dword(sound) + "\r\n" +
                        "\"USE_TIMER\"=dword:" + Dword(useTimer) + "\r\n" +
                        "\"MAX_TIMER\"=dword:" + Dword(maxTimer) + "\r\n";
    const std::string names = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdefghijklmnopqrstuvwxyz";
    for (int position = 0; position < 62; ++position) {
        std::string name(1, names[position]);
        if (position >= 36) {
            name += 's';
        }
        lines += "\"" + name + "\"=dword:" + Dword(enabled(position)) + "\r\n";
    }
    return lines;
}

const std::string kNeighbours =
    "[HKEY_LOCAL_MACHINE\\SOFTWARE\\QUORVEX\\DUDEVAR\\Extra]\r\n\"x\"=dword:00000001\r\n\r\n";

class SettingsStore : public ::testing::Test {
  protected:
    void SetUp() override { ResetRecords(); }

    // The records as at process start, once the letter table is built.
    static void ResetRecords() {
        ResetDrillRecords();
        BuildLetterTable();
    }

    TempHive temp;
};

TEST_F(SettingsStore, LoadFillsAnEmptyKeyWithTheDefaults) {
    temp.Write(HiveWithSettingsKey("") + kNeighbours);

    EXPECT_EQ(LoadSettings(), 0);

    EXPECT_EQ(settings.pictureOn, 1);
    EXPECT_EQ(settings.soundOn, 1);
    EXPECT_EQ(settings.useTimer, 1);
    EXPECT_EQ(settings.maxTimer, 300);
    EXPECT_EQ(drillEngine.remaining, 300);
    for (const LetterEntry& entry : letterTable.entries) {
        EXPECT_EQ(entry.enabled, 1) << entry.letter;
    }
    const std::filesystem::path folder = ExecutableFolder();
    EXPECT_EQ(settings.appFolder, folder.string());
    EXPECT_EQ(settings.reportPath, folder.parent_path().string() + "/report.txt");
    EXPECT_EQ(temp.Read(), HiveWithSettingsKey(
                               SavedLines(folder.string(), 1, 1, 1, 300, [](int) { return 1; })) +
                               kNeighbours);
}

TEST_F(SettingsStore, SaveWritesTheFieldsAsHeldOverTheValuesInPlace) {
    temp.Write(HiveWithSettingsKey("\"zs\"=dword:00000001\r\n\"Comment\"=\"mine\"\r\n"));
    settings.pictureOn = 0;
    settings.soundOn = 5;
    settings.useTimer = -1;
    settings.maxTimer = 90;
    settings.appFolder = "/opt/dudevar/bin";
    letterTable.entries[0].enabled = 0;
    letterTable.entries[61].enabled = 2;

    EXPECT_EQ(SaveSettings(), 0);

    // "zs" keeps its place before "Comment"; the other 66 follow in the order written.
    std::string lines = SavedLines("/opt/dudevar/bin", 0, 5, -1, 90, [](int position) {
        return position == 0 ? 0 : position == 61 ? 2 : 1;
    });
    const std::string zs = "\"zs\"=dword:00000002\r\n";
    lines.erase(lines.find(zs), zs.size());
    EXPECT_EQ(temp.Read(), HiveWithSettingsKey(zs + "\"Comment\"=\"mine\"\r\n" + lines));
}

TEST_F(SettingsStore, LoadAndSaveFailWithoutTheKeyAndChangeNothing) {
    const std::optional<std::string> hives[] = {
        std::nullopt,
        "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\QUORVEX]\r\n\r\n",
        "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\QUORVEX\\DUDEVAR\r\n",
    };
    for (const std::optional<std::string>& hive : hives) {
        SCOPED_TRACE(hive.value_or("no hive file"));
        ResetRecords();
        if (hive) {
            temp.Write(*hive);
        } else {
            std::filesystem::remove(temp.Path());
        }

        EXPECT_EQ(LoadSettings(), -1);
        EXPECT_EQ(settings.pictureOn, 0);
        EXPECT_EQ(settings.soundOn, 0);
        EXPECT_EQ(settings.useTimer, 0);
        EXPECT_EQ(settings.maxTimer, 0);
        EXPECT_EQ(drillEngine.remaining, 0);
        EXPECT_EQ(settings.appFolder, "");
        EXPECT_EQ(settings.reportPath, "");
        for (const LetterEntry& entry : letterTable.entries) {
            EXPECT_EQ(entry.enabled, 1) << entry.letter;
        }

        settings.maxTimer = 60;
        EXPECT_EQ(SaveSettings(), -1);
        EXPECT_EQ(temp.Read(), hive);
    }
}

TEST_F(SettingsStore, LoadKeepsStoredValuesAndDefaultsOnlyMissingOrLongOnes) {
    struct Case {
        const char* stored;
        std::function<std::int32_t()> field;
        std::int32_t expected;
        const char* writtenBack;
    };
    const Case cases[] = {
        {"\"MAX_TIMER\"=dword:00000000", [] { return settings.maxTimer; }, 0,
         "\"MAX_TIMER\"=dword:00000000"},
        {"\"MAX_TIMER\"=dword:0000003c", [] { return drillEngine.remaining; }, 60,
         "\"MAX_TIMER\"=dword:0000003c"},
        {"\"PICTURE\"=dword:00000002", [] { return settings.pictureOn; }, 2,
         "\"PICTURE\"=dword:00000002"},
        {"\"USE_TIMER\"=dword:ffffffff", [] { return settings.useTimer; }, -1,
         "\"USE_TIMER\"=dword:ffffffff"},
        {"\"bs\"=dword:00000002", [] { return letterTable.entries[37].enabled; }, 2,
         "\"bs\"=dword:00000002"},
        {"\"a\"=dword:00000000", [] { return letterTable.entries[0].enabled; }, 0,
         "\"a\"=dword:00000000"},  // names ignore case: "a" is the capital's value
        {"\"SOUND\"=\"long text\"", [] { return settings.soundOn; }, 1, "\"SOUND\"=dword:00000001"},
        {"\"7\"=\"abcd\"", [] { return letterTable.entries[33].enabled; }, 1,
         "\"7\"=dword:00000001"},
        {"\"USE_TIMER\"=\"1\"", [] { return settings.useTimer; }, 0x31,
         "\"USE_TIMER\"=dword:00000031"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        ResetRecords();
        temp.Write(HiveWithSettingsKey(std::string(c.stored) + "\r\n"));

        EXPECT_EQ(LoadSettings(), 0);
        EXPECT_EQ(c.field(), c.expected);
        EXPECT_NE(temp.Read()->find(std::string(kSettingsKey) + "]\r\n" + c.writtenBack + "\r\n"),
                  std::string::npos)
            << "written back in place:\n"
            << *temp.Read();
    }
}

TEST_F(SettingsStore, LoadReplacesAnEditedAppFolder) {
    temp.Write(HiveWithSettingsKey("\"APP_FOLDER\"=\"C:\\\\Elsewhere\"\r\n"));

    EXPECT_EQ(LoadSettings(), 0);

    EXPECT_EQ(settings.appFolder, ExecutableFolder().string());
    std::optional<HiveValue> stored = StoredValue(temp.Path(), "APP_FOLDER");
    ASSERT_TRUE(stored);
    EXPECT_EQ(std::string(stored->data.begin(), stored->data.end()),
              ExecutableFolder().string() + '\0');
}

TEST(FormReportPath, PutsTheReportInTheFolderAboveTheAppFolder) {
    struct Case {
        const char* appFolder;
        const char* reportPath;
    };
    const Case cases[] = {
        {"/opt/dudevar/bin", "/opt/dudevar/report.txt"},
        {"/opt/a\\b", "/opt/report.txt"},  // a slash wins over any backslash after it
        {"/opt/a\\b/bin", "/opt/a\\b/report.txt"},
        {"/bin", "/report.txt"},
        {"/", "/report.txt"},
        {"Apps\\Drill", "Apps/report.txt"},  // no slash: cut at the last backslash
        {"Drill", "Drill/report.txt"},
        {"", "/report.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.appFolder);
        EXPECT_EQ(FormReportPath(c.appFolder), c.reportPath);
    }
}

// Finding the paths writes nothing: the progress view learns them without touching the drill's
// settings.
TEST(FindProgramPaths, ComeFromTheExecutableAndTheAccountsDataFolder) {
    ResetDrillRecords();
    setenv("XDG_DATA_HOME", "/tmp/data", 1);
    const ProgramPaths paths = FindProgramPaths();
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(paths.appFolder, ExecutableFolder().string());
    EXPECT_EQ(paths.reportPath, ExecutableFolder().parent_path().string() + "/report.txt");
    EXPECT_EQ(paths.userReportPath, "/tmp/data/dudevar/report.txt");
    EXPECT_EQ(settings.appFolder, "");
    EXPECT_EQ(settings.reportPath, "");
    EXPECT_EQ(settings.userReportPath, "");
}

// The paths come from the running executable: a copy of a small program that loads the
// settings is run from folders of any length, whose names may hold backslashes. The paths it uses
// are whole; the stored APP_FOLDER, which nothing reads, holds the first 199 characters.
TEST_F(SettingsStore, PathsComeWholeFromTheExecutableWhateverItsFolder) {
    const std::string probe = "settings_probe";
    // A folder below the temporary root such that the probe's path has the given length, made of
    // names of at most 200 bytes.
    auto FolderForPathLength = [&](std::size_t length) {
        std::filesystem::path folder = temp.root;
        std::size_t left = length - temp.root.string().size() - 1 - probe.size();
        while (left > 0) {
            std::size_t name = left - 1 <= 200 ? left - 1 : 150;
            folder /= std::string(name, 'd');
            left -= name + 1;
        }
        return folder;
    };
    const std::filesystem::path backslashes = temp.root / "my\\drill" / "bin\\";
    const std::filesystem::path cases[] = {
        temp.root / "opt/dudevar/bin",
        FolderForPathLength(199),
        FolderForPathLength(200),
        FolderForPathLength(4000),
        backslashes,
    };
    for (const std::filesystem::path& folder : cases) {
        SCOPED_TRACE(folder.string().size());
        temp.Write(HiveWithSettingsKey(""));
        std::filesystem::create_directories(folder);
        std::filesystem::copy_file(SETTINGS_PROBE, folder / probe);

        FILE* run = popen(("'" + (folder / probe).string() + "'").c_str(), "r");
        ASSERT_NE(run, nullptr);
        std::string output;
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, run) != nullptr) {
            output += buffer;
        }
        EXPECT_EQ(pclose(run), 0);

        const std::string appFolder = folder.string();
        const std::string reportPath = folder.parent_path().string() + "/report.txt";
        EXPECT_EQ(output, "0\n" + appFolder + "\n" + reportPath + "\n");
        std::optional<HiveValue> stored = StoredValue(temp.Path(), "APP_FOLDER");
        ASSERT_TRUE(stored);
        EXPECT_EQ(std::string(stored->data.begin(), stored->data.end()),
                  appFolder.substr(0, 199) + '\0');
        EXPECT_EQ(StoredNumber(temp.Path(), "MAX_TIMER"), 300)
            << "the rest loads and saves as usual";
    }
}

// A countdown too short to reach Setup is stored but not run: with the clock on, the run counts
// down from the default instead; with the clock off nothing changes.
TEST_F(SettingsStore, StoredMaxTimeUnderFiveSecondsWithTheClockOnRunsTheDefault) {
    struct Case {
        const char* stored;
        std::int32_t maxTimer;
        std::int32_t remaining;
    };
    const Case cases[] = {
        {"\"USE_TIMER\"=dword:00000001\r\n\"MAX_TIMER\"=dword:00000000\r\n", 0, 300},
        {"\"USE_TIMER\"=dword:00000001\r\n\"MAX_TIMER\"=dword:00000001\r\n", 1, 300},
        {"\"USE_TIMER\"=dword:00000001\r\n\"MAX_TIMER\"=dword:00000004\r\n", 4, 300},
        {"\"USE_TIMER\"=dword:00000001\r\n\"MAX_TIMER\"=dword:ffffffff\r\n", -1, 300},
        {"\"USE_TIMER\"=dword:00000001\r\n\"MAX_TIMER\"=hex(4):\r\n", 0, 300},
        {"\"USE_TIMER\"=dword:00000002\r\n\"MAX_TIMER\"=dword:00000000\r\n", 0, 300},
        {"\"USE_TIMER\"=dword:00000001\r\n\"MAX_TIMER\"=dword:00000005\r\n", 5, 5},
        {"\"USE_TIMER\"=dword:00000000\r\n\"MAX_TIMER\"=dword:00000000\r\n", 0, 0},
        {"\"USE_TIMER\"=dword:00000000\r\n\"MAX_TIMER\"=dword:ffffffff\r\n", -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        ResetRecords();
        temp.Write(HiveWithSettingsKey(c.stored));

        EXPECT_EQ(LoadSettings(), 0);
        EXPECT_EQ(settings.maxTimer, c.maxTimer);
        EXPECT_EQ(drillEngine.remaining, c.remaining);
        EXPECT_EQ(StoredNumber(temp.Path(), "MAX_TIMER"), c.maxTimer) << "stored as it was";
    }
}

// Whether process waits, within 10 s, for a flock on the file of that inode, as /proc/locks
// lists the requests that wait ("->").
bool WaitsForLock(pid_t process, ino_t inode) {
    for (int look = 0; look < 1000; ++look) {
        std::ifstream locks("/proc/locks");
        std::string line;
        while (std::getline(locks, line)) {
            std::istringstream fields(line);
            std::string number, waits, kind, advisory, mode, pid, file;
            fields >> number >> waits >> kind >> advisory >> mode >> pid >> file;
            if (waits == "->" && pid == std::to_string(process) &&
                file.ends_with(":" + std::to_string(inode))) {
                return true;
            }
        }
        usleep(10000);
    }
    return false;
}

// The start's read and its write-back are one step under the hive folder's lock: a practice set
// that another program stores while the drill starts is read by it, never undone by its
// write-back. The other program holds the lock as the drill starts, and stores once the drill
// waits for it; the drill then goes on with what it stored.
TEST_F(SettingsStore, LoadReadsAndWritesBackUnderOneLock) {
    temp.Write(HiveWithSettingsKey(""));
    const int folder = open(temp.Folder().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_EQ(flock(folder, LOCK_EX), 0);
    const pid_t drill = fork();
    if (drill == 0) {
        close(folder);  // the lock is the other program's, not this copy's
        LoadSettings();
        _exit(letterTable.entries[0].enabled == 0 && letterTable.entries[1].enabled == 1 ? 0 : 1);
    }
    struct stat folderFile;
    ASSERT_EQ(fstat(folder, &folderFile), 0);
    const bool waited = WaitsForLock(drill, folderFile.st_ino);
    temp.Write(HiveWithSettingsKey("\"A\"=dword:00000000\r\n"));
    close(folder);
    int status = 0;
    waitpid(drill, &status, 0);

    EXPECT_TRUE(waited);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the drill goes on without A";
    EXPECT_EQ(StoredNumber(temp.Path(), "A"), 0);
    EXPECT_EQ(StoredNumber(temp.Path(), "B"), 1);
}

}  // namespace
