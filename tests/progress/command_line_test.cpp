// Tests of the command line: the summary of named and default report files, storing the practice
// set in the settings key, one-line errors with their exit statuses, and why a set was not stored.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "report_builders.h"
#include "temp_hive.h"
#include "tmpfs_mount.h"

namespace {

// A: 3/1 then 4/0; g: 1/2; 7: 2/2.
const std::string kInstallReport =
    ReportBlock("Tue Mar 05 09:07:02 2013", "A\t\t3\t\t1\t\t75\r\r\ng\t\t1\t\t2\t\t33\r\r\n") +
    ReportBlock("Thu Mar 07 09:00:00 2013", "A\t\t4\t\t0\t\t100\r\r\n");
const std::string kUserReport = ReportBlock("Wed Mar 06 18:30:00 2013", "7\t\t2\t\t2\t\t50\r\r\n") +
                                ReportBlock("Wed Mar 06 18:31:00 2013", "7\t\t2\t\t2\t\t50\r\r\n");

const std::string kHeader = "Character\tSessions\tRight\tWrong\tPercent\tLast asked\tChange\n";

struct Outcome {
    std::optional<int> status;
    std::string out;
    std::string err;
};

class CommandLine : public ::testing::Test {
  protected:
    std::filesystem::path data;

    void SetUp() override {
        char pattern[] = "/tmp/dudevar-progress-data-XXXXXX";
        data = mkdtemp(pattern);
        std::filesystem::create_directory(data / "dudevar");
        setenv("XDG_DATA_HOME", data.c_str(), 1);
    }

    void TearDown() override {
        unsetenv("XDG_DATA_HOME");
        std::filesystem::remove_all(data);
    }

    std::string Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(data / name, std::ios::binary) << bytes;
        return (data / name).string();
    }

    static Outcome Run(const std::vector<std::string>& arguments) {
        std::ostringstream out;
        std::ostringstream err;
        const std::optional<int> status = RunCommandLine(arguments, out, err);
        return {status, out.str(), err.str()};
    }
};

TEST_F(CommandLine, NoArgumentsAskForTheWindow) {
    EXPECT_EQ(Run({}).status, std::nullopt);
}

TEST_F(CommandLine, SummaryOfNamedFilesMergedByTime) {
    const Outcome outcome = Run({"--summary", Write("install.txt", kInstallReport),
                                 Write("user.txt", kUserReport + "\r\n\rDudevar Report ?")});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out, kHeader +
                               "A\t2\t7\t1\t87\t2013-03-07 09:00\t\n"
                               "7\t2\t4\t4\t50\t2013-03-06 18:31\t\n"
                               "g\t1\t1\t2\t33\t2013-03-05 09:07\t\n");
    EXPECT_EQ(outcome.err,
              "dudevar-progress: 1 report blocks could not be read and were left out\n");
}

TEST_F(CommandLine, SummaryWithoutFilesReadsTheUsersReport) {
    EXPECT_EQ(Run({"--summary"}).out, kHeader);
    Write("dudevar/report.txt", kUserReport);
    const Outcome outcome = Run({"--summary"});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out, kHeader + "7\t2\t4\t4\t50\t2013-03-06 18:31\t\n");
    EXPECT_EQ(outcome.err, "");
}

TEST_F(CommandLine, ErrorsAreOneLineWithAStatus) {
    const std::string missing = (data / "missing.txt").string();
    const struct {
        std::vector<std::string> arguments;
        int status;
        std::string err;
    } cases[] = {
        {{"--summary", Write("ok.txt", kUserReport), missing},
         1,
         "dudevar-progress: cannot read " + missing + ": No such file or directory\n"},
        {{"--summary", data.string()},
         1,
         "dudevar-progress: cannot read " + data.string() + ": Is a directory\n"},
        {{"--report"}, 2, "dudevar-progress: unknown option --report; usage: "},
        {{"--summary", "--below"}, 2, "dudevar-progress: unknown option --below; usage: "},
        {{"--practise", "--below"}, 2, "dudevar-progress: unexpected --below; usage: "},
        {{"--practise", "--below", "0"},
         2,
         "dudevar-progress: --below takes a whole number from 1 to 100, not 0\n"},
        {{"--practise", "--sessions", "3x"},
         2,
         "dudevar-progress: --sessions takes a whole number from 1 to 1000, not 3x\n"},
    };
    for (const auto& test : cases) {
        const Outcome outcome = Run(test.arguments);
        EXPECT_EQ(outcome.status, test.status) << test.err;
        EXPECT_EQ(outcome.out, "") << test.err;
        EXPECT_EQ(outcome.err.substr(0, test.err.size()), test.err);
        EXPECT_EQ(outcome.err.find('\n'), outcome.err.size() - 1) << outcome.err;
    }
}

TEST_F(CommandLine, PractiseStoresTheCharactersBelowTheThreshold) {
    TempHive hive;
    hive.Write(HiveWithSettingsKey("\"MAX_TIMER\"=dword:0000003c\r\n\"NOTE\"=dword:00000001\r\n"));
    Write("dudevar/report.txt", kInstallReport + kUserReport);

    const Outcome outcome = Run({"--practise"});  // A 7/1 = 87 %, 7 4/4, g 1/2
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.out, "7 g\n");
    for (const char* name : {"A", "B", "Z", "0", "9", "as", "zs"}) {
        EXPECT_EQ(StoredNumber(hive.Path(), name), 0) << name;
    }
    EXPECT_EQ(StoredNumber(hive.Path(), "7"), 1);
    EXPECT_EQ(StoredNumber(hive.Path(), "gs"), 1);
    EXPECT_EQ(StoredNumber(hive.Path(), "NOTE"), 1);
    EXPECT_EQ(StoredNumber(hive.Path(), "MAX_TIMER"), 60);

    EXPECT_EQ(Run({"--practise", "--below", "88"}).out, "A 7 g\n");
    EXPECT_EQ(StoredNumber(hive.Path(), "A"), 1);
    EXPECT_EQ(Run({"--practise", "--below", "88", "--sessions", "1"}).out, "7 g\n");  // A: 4/0
    EXPECT_EQ(StoredNumber(hive.Path(), "A"), 0);
}

TEST_F(CommandLine, PractiseStoresNothingWhenNoneIsBelowOrThereIsNoKey) {
    TempHive hive;
    const std::string noKey = "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE]\r\n\r\n";
    hive.Write(noKey);
    Write("dudevar/report.txt", kInstallReport + kUserReport);

    Outcome outcome = Run({"--practise", "--below", "33"});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out,
              "No character asked is below 33 % over its last 3 sessions, so nothing was "
              "stored.\n");

    outcome = Run({"--practise"});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err,
              "dudevar-progress: There is no settings key "
              "HKEY_LOCAL_MACHINE\\SOFTWARE\\QUORVEX\\DUDEVAR in " +
                  hive.MachinePath().string() + " or " + hive.Path().string() +
                  " (tools/create-settings-key.sh makes it), so nothing was stored.\n");
    EXPECT_EQ(hive.Read(), noKey);
}

// A store that fails names the file and what stopped it there: the machine hive that cannot be
// parsed where the account has no hive, no account folder without HOME, a full disk's reason.
TEST_F(CommandLine, PractiseSaysWhichFileStoppedTheStoreAndWhy) {
    Write("dudevar/report.txt", kInstallReport + kUserReport);
    const std::string home = std::getenv("HOME") != nullptr ? std::getenv("HOME") : "";
    const std::string tail = ", so nothing was stored.\n";
    {
        SCOPED_TRACE("machine hive unparseable, no account hive");
        TempHive hive;
        hive.WriteMachine("REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\r\n");
        EXPECT_EQ(Run({"--practise"}).err, "dudevar-progress: The settings file " +
                                               hive.MachinePath().string() +
                                               " cannot be read as a registry file" + tail);
        EXPECT_FALSE(hive.Read());
    }
    {
        SCOPED_TRACE("no HOME");
        TempHive hive;
        hive.WriteMachine(HiveWithSettingsKey(""));
        unsetenv("XDG_CONFIG_HOME");
        unsetenv("HOME");
        const Outcome outcome = Run({"--practise"});
        setenv("HOME", home.c_str(), 1);
        EXPECT_EQ(outcome.err,
                  "dudevar-progress: No folder is known for this account's settings file (neither "
                  "XDG_CONFIG_HOME nor HOME is an absolute path)" +
                      tail);
    }
    TmpfsMount disk("64k");
    if (!disk.Mounted()) {
        GTEST_SKIP() << "a full disk needs root, to mount one";
    }
    SCOPED_TRACE("full disk");
    TempHive hive;
    setenv("XDG_CONFIG_HOME", disk.path.c_str(), 1);
    const std::filesystem::path hivePath = disk.path / "dudevar" / "system.reg";
    std::filesystem::create_directory(hivePath.parent_path());
    std::ofstream(hivePath, std::ios::binary) << HiveWithSettingsKey("");
    {
        std::ofstream filler(disk.path / "filler", std::ios::binary);
        const std::string block(4096, 'x');
        while (filler << block << std::flush) {
        }
    }
    EXPECT_EQ(Run({"--practise"}).err, "dudevar-progress: The settings file " + hivePath.string() +
                                           " could not be written (No space left on device)" +
                                           tail);
    EXPECT_EQ(ReadFileBytes(hivePath), HiveWithSettingsKey(""));
    EXPECT_FALSE(std::filesystem::exists(hivePath.string() + ".new"));
}

}  // namespace
