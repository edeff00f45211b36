// Tests of the class values at the drill's start, through a probe that starts as the drill does:
// their precedence over the account's and the machine's values, the account's hive left with its
// own, the values read last when the class folders cannot be read, and nothing started or
// written outside a class.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "temp_folder.h"
#include "temp_hive.h"

namespace fs = std::filesystem;

namespace {

constexpr gid_t kOtherClassGroup = 64121;  // a group this process is not in

std::string ValueLines(const std::map<std::string, int>& values) {
    std::string lines;
    for (const auto& [name, value] : values) {
        char line[64];
        std::snprintf(line, sizeof line, "\"%s\"=dword:%08x\r\n", name.c_str(), value);
        lines += line;
    }
    return lines;
}

void WriteHive(const fs::path& path, const std::map<std::string, int>& values) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << HiveWithSettingsKey(ValueLines(values));
}

// An account's folders, a machine hive naming the folder of classes, and the folder of classes.
class ClassSettings : public ::testing::Test {
  protected:
    fs::path Home() const { return temp.path / "home"; }
    fs::path Root() const { return Home() / "classes"; }
    fs::path AccountHive() const { return Home() / ".config" / "dudevar" / "system.reg"; }
    fs::path Cache() const { return Home() / ".cache" / "dudevar" / "classes.txt"; }
    fs::path MachineHive() const { return temp.path / "machine.reg"; }

    void SetClassRoot(const std::string& root) const {
        std::ofstream(MachineHive(), std::ios::binary)
            << HiveWithSettingsKey("\"CLASS_ROOT\"=\"" + root + "\"\r\n");
    }

    // A class folder owned by group, with its settings and this login's own file.
    void MakeClass(const std::string& name, gid_t group, const std::map<std::string, int>& values,
                   const std::map<std::string, int>& ownValues = {}) const {
        fs::create_directories(Root() / name / "children");
        ASSERT_EQ(chown((Root() / name).c_str(), 0, group), 0);
        WriteHive(Root() / name / "settings.reg", values);
        if (!ownValues.empty()) {
            WriteHive(Root() / name / "children" / (Login() + ".reg"), ownValues);
        }
    }

    static std::string Login() { return getpwuid(geteuid())->pw_name; }

    // Runs the probe with the account's folders under Home(); its output by name.
    std::map<std::string, std::string> Probe(const char* mode = "load") const {
        int output[2];
        EXPECT_EQ(pipe(output), 0);
        const pid_t child = fork();
        if (child == 0) {
            dup2(output[1], 1);
            setenv("HOME", Home().c_str(), 1);
            for (const char* variable : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"}) {
                unsetenv(variable);
            }
            execl(CLASS_PROBE, CLASS_PROBE, MachineHive().c_str(), mode, nullptr);
            _exit(127);
        }
        close(output[1]);
        std::string text;
        char buffer[4096];
        for (ssize_t count; (count = read(output[0], buffer, sizeof buffer)) > 0;) {
            text.append(buffer, static_cast<std::size_t>(count));
        }
        close(output[0]);
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << text;
        std::map<std::string, std::string> values;
        std::size_t start = 0;
        for (std::size_t end; (end = text.find('\n', start)) != std::string::npos;
             start = end + 1) {
            const std::string line = text.substr(start, end - start);
            values[line.substr(0, line.find('='))] = line.substr(line.find('=') + 1);
        }
        return values;
    }

    void SetUp() override {
        if (geteuid() != 0) {
            GTEST_SKIP() << "needs root to give class folders to groups";
        }
        fs::create_directories(Home());
        WriteHive(AccountHive(), {{"F", 0}, {"PICTURE", 1}, {"as", 0}});
    }

    TempFolder temp{"dudevar-class-settings"};
};

TEST_F(ClassSettings, TheChildsFileThenTheClassesTakePrecedenceInTheSettingsOnly) {
    SetClassRoot("~/classes");
    MakeClass("a1", 0, {{"A", 0}, {"B", 0}, {"PICTURE", 0}}, {{"B", 1}, {"bs", 0}});
    MakeClass("b2", 0, {{"A", 1}, {"C", 0}, {"MAX_TIMER", 60}}, {{"D", 0}});
    MakeClass("c3", kOtherClassGroup, {{"E", 0}});
    fs::create_directories(Root() / ".hidden");

    std::map<std::string, std::string> loaded = Probe();
    // The classes are read by a helper process, and no thread of the drill's waits on them.
    EXPECT_EQ(loaded["threads"], "1");
    EXPECT_EQ(loaded["helpers"], "1");
    // Each from the first source that holds it: a1's child file, b2's child file, a1's settings,
    // b2's settings; c3 is another group's class; F and as are the account's own.
    const std::map<std::string, std::string> expected = {
        {"A", "0*"},       {"B", "1*"},    {"C", "0*"},          {"D", "0*"},
        {"E", "1"},        {"F", "0"},     {"as", "0"},          {"bs", "0*"},
        {"PICTURE", "0*"}, {"SOUND", "1"}, {"MAX_TIMER", "60*"}, {"USE_TIMER", "1"}};
    for (const auto& [name, value] : expected) {
        EXPECT_EQ(loaded[name], value) << name;
    }
    // The account's hive keeps the account's values; no class value reaches it.
    for (const auto& [name, number] : std::map<std::string, int>{{"A", 1},
                                                                 {"B", 1},
                                                                 {"D", 1},
                                                                 {"bs", 1},
                                                                 {"F", 0},
                                                                 {"as", 0},
                                                                 {"PICTURE", 1},
                                                                 {"MAX_TIMER", 300}}) {
        EXPECT_EQ(StoredNumber(AccountHive(), name), number) << name;
    }
    // A save stores what the user may change, and none of the class's values.
    Probe("save");
    for (const auto& [name, number] : std::map<std::string, int>{{"A", 1},
                                                                 {"B", 1},
                                                                 {"bs", 1},
                                                                 {"PICTURE", 1},
                                                                 {"MAX_TIMER", 300},
                                                                 {"F", 7},
                                                                 {"E", 7},
                                                                 {"as", 7},
                                                                 {"SOUND", 7}}) {
        EXPECT_EQ(StoredNumber(AccountHive(), name), number) << name;
    }
    EXPECT_TRUE(fs::exists(Cache()));
}

TEST_F(ClassSettings, TheValuesReadLastServeWhileTheClassFolderCannotBeRead) {
    SetClassRoot(Root().string());
    MakeClass("a1", 0, {{"A", 0}, {"SOUND", 0}});
    EXPECT_EQ(Probe()["A"], "0*");

    // The teacher changes the set; a fresh read takes it.
    WriteHive(Root() / "a1" / "settings.reg", {{"B", 0}, {"SOUND", 0}});
    std::map<std::string, std::string> loaded = Probe();
    EXPECT_EQ(loaded["A"], "1");
    EXPECT_EQ(loaded["B"], "0*");

    // The folder gone (a server that answers with an error): the last read's values.
    fs::rename(Root(), Home() / "away");
    loaded = Probe();
    EXPECT_EQ(loaded["B"], "0*");
    EXPECT_EQ(loaded["SOUND"], "0*");

    // A class file that cannot be parsed does not count as a read either.
    fs::rename(Home() / "away", Root());
    std::ofstream(Root() / "a1" / "settings.reg") << "not a hive";
    EXPECT_EQ(Probe()["B"], "0*");

    // With nothing read before, and no folder, there are no class values.
    fs::remove(Cache());
    fs::remove_all(Root());
    EXPECT_EQ(Probe()["B"], "1");
}

TEST_F(ClassSettings, OutsideAClassNothingStartsAndNothingIsWritten) {
    for (const char* machineHive :
         {"", "\"CLASS_ROOT\"=\"\"\r\n", "\"CLASS_ROOT\"=dword:00000001\r\n"}) {
        SCOPED_TRACE(machineHive);
        std::ofstream(MachineHive(), std::ios::binary) << HiveWithSettingsKey(machineHive);
        std::map<std::string, std::string> loaded = Probe();
        EXPECT_EQ(loaded["threads"], "1");
        EXPECT_EQ(loaded["helpers"], "0");
        EXPECT_FALSE(fs::exists(Home() / ".cache"));
        EXPECT_FALSE(fs::exists(Home() / ".local"));
    }
    // A class root that holds no class of the account's: nothing cached.
    SetClassRoot(Root().string());
    MakeClass("c3", kOtherClassGroup, {{"E", 0}});
    EXPECT_EQ(Probe()["E"], "1");
    EXPECT_FALSE(fs::exists(Cache()));
}

}  // namespace
