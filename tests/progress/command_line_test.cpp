// Tests of the command line: the summary of named and default report files, storing the practice
// set in the settings key, one-line errors with their exit statuses, and why a set was not stored.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "file_acl.h"
#include "in_child.h"
#include "report_builders.h"
#include "temp_class.h"
#include "temp_hive.h"
#include "tmpfs_mount.h"

namespace {

// A: 3/1 then 4/0; g: 1/2; 7: 2/2.
const std::string kInstallReport =
    ReportBlock("Tue Mar 05 09:07:02 2013", "A\t\t3\t\t1\t\t75\r\r\ng\t\t1\t\t2\t\t33\r\r\n") +
    ReportBlock("Thu Mar 07 09:00:00 2013", "A\t\t4\t\t0\t\t100\r\r\n");
// Each block gives 7 two right and two wrong, one minute apart, so merged with kInstallReport it
// sums to 7 4/4 over two sessions, last asked 18:31.
const std::string kUserReport = ReportBlock("Wed Mar 06 18:30:00 2013", "7\t\t2\t\t2\t\t50\r\r\n") +
                                ReportBlock("Wed Mar 06 18:31:00 2013", "7\t\t2\t\t2\t\t50\r\r\n");

// Every expected row below ends in a tab, because the Change column is left empty in these
// outputs.
const std::string kHeader = "Character\tSessions\tRight\tWrong\tPercent\tLast asked\tChange\n";

// status is nullopt when the arguments ask for the window instead of a command-line answer; out
// and err hold the whole text written to each stream.
struct Outcome {
    std::optional<int> status;
    std::string out;
    std::string err;
};

// Each test gets a fresh folder as XDG_DATA_HOME with a dudevar folder inside, so
// "dudevar/report.txt" under it is the report read when no files are named.
class CommandLine : public ::testing::Test {
  protected:
    std::filesystem::path data;

    void SetUp() override {
        // mkdtemp fills in the XXXXXX in place, so the pattern must be a writable array, not a
        // string literal.
        char pattern[] = "/tmp/dudevar-progress-data-XXXXXX";
        data = mkdtemp(pattern);
        std::filesystem::create_directory(data / "dudevar");
        setenv("XDG_DATA_HOME", data.c_str(), 1);
    }

    // The variable is unset before the folder is removed, so nothing after the test reads the
    // deleted data home.
    void TearDown() override {
        unsetenv("XDG_DATA_HOME");
        std::filesystem::remove_all(data);
    }

    // Binary mode keeps the \r bytes of the reports as written; the temporary stream is closed at
    // the end of the statement, before the path is handed back.
    std::string Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(data / name, std::ios::binary) << bytes;
        return (data / name).string();
    }

    // RunCommandLine writes into string streams here, so tests compare the complete output of one
    // run.
    static Outcome Run(const std::vector<std::string>& arguments) {
        std::ostringstream out;
        std::ostringstream err;
        const std::optional<int> status = RunCommandLine(arguments, out, err);
        return {status, out.str(), err.str()};
    }

    // Arguments that fail: the status, and one line on err that starts with the text given.
    struct Failing {
        std::vector<std::string> arguments;
        int status;
        std::string err;
    };
    // find gives the first newline, so equality with size()-1 means err has exactly one newline
    // and it is the last character; for "x\n", find is 1 and size()-1 is 1.
    static void ExpectOneLineFailures(const std::vector<Failing>& cases) {
        for (const Failing& test : cases) {
            const Outcome outcome = Run(test.arguments);
            EXPECT_EQ(outcome.status, test.status) << test.err;
            EXPECT_EQ(outcome.out, "") << test.err;
            // Only the prefix is compared, so cases that end in "usage: " accept whatever usage
            // text follows.
            EXPECT_EQ(outcome.err.substr(0, test.err.size()), test.err);
            EXPECT_EQ(outcome.err.find('\n'), outcome.err.size() - 1) << outcome.err;
        }
    }
};

// nullopt status is how the command line says the window should open.
TEST_F(CommandLine, NoArgumentsAskForTheWindow) {
    EXPECT_EQ(Run({}).status, std::nullopt);
}

// Blocks from both files are merged: A is 3/1 plus 4/0, that is 7/1 or 87.5 %, shown as 87; 7 is
// 4/4, 50 %; g is 1/2, shown as 33.
TEST_F(CommandLine, SummaryOfNamedFilesMergedByTime) {
    // The text appended after the two blocks cannot be read as a block, so it is left out with one
    // warning on err while the status stays 0.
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

// With no report under the data home the summary is the header alone; once report.txt is written
// there, the same arguments read it.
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
    // Files that cannot be read give status 1 with the system's reason; option errors give status
    // 2. --below after --summary is an unknown option, after --practise it lacks its number; 0 is
    // outside 1 to 100 and "3x" is not a whole number.
    ExpectOneLineFailures({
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
    });
}

TEST_F(CommandLine, PractiseStoresTheCharactersBelowTheThreshold) {
    TempHive hive;
    // The key already holds values that are not characters, so the checks on NOTE and MAX_TIMER
    // below show a store keeps them (MAX_TIMER reads back as 60).
    hive.Write(HiveWithSettingsKey("\"MAX_TIMER\"=dword:0000003c\r\n\"NOTE\"=dword:00000001\r\n"));
    Write("dudevar/report.txt", kInstallReport + kUserReport);

    const Outcome outcome = Run({"--practise"});  // A 7/1 = 87 %, 7 4/4, g 1/2
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    // With the default threshold of 80 %, A at 87 % stays out, while 7 at 50 % and g at 33 % are
    // stored and printed.
    EXPECT_EQ(outcome.out, "7 g\n");
    // Capital letters and digits are stored under their own names, small letters under the letter
    // followed by "s", as "gs" for g; each character outside the set is stored as 0.
    for (const char* name : {"A", "B", "Z", "0", "9", "as", "zs"}) {
        EXPECT_EQ(StoredNumber(hive.Path(), name), 0) << name;
    }
    EXPECT_EQ(StoredNumber(hive.Path(), "7"), 1);
    EXPECT_EQ(StoredNumber(hive.Path(), "gs"), 1);
    EXPECT_EQ(StoredNumber(hive.Path(), "NOTE"), 1);
    EXPECT_EQ(StoredNumber(hive.Path(), "MAX_TIMER"), 60);

    // 87 is below 88, so A joins the set and its value turns to 1.
    EXPECT_EQ(Run({"--practise", "--below", "88"}).out, "A 7 g\n");
    EXPECT_EQ(StoredNumber(hive.Path(), "A"), 1);
    // With one session only A's last block, 4/0 or 100 %, counts, so A leaves the set and the
    // stored 1 is written back to 0.
    EXPECT_EQ(Run({"--practise", "--below", "88", "--sessions", "1"}).out, "7 g\n");  // A: 4/0
    EXPECT_EQ(StoredNumber(hive.Path(), "A"), 0);
}

TEST_F(CommandLine, PractiseStoresNothingWhenNoneIsBelowOrThereIsNoKey) {
    TempHive hive;
    const std::string noKey = "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE]\r\n\r\n";
    hive.Write(noKey);
    Write("dudevar/report.txt", kInstallReport + kUserReport);

    // g at 33.3 % is not below 33 and 7 is at 50 %, so nothing is stored; the message names the
    // default of 3 sessions, and the status is still 0.
    Outcome outcome = Run({"--practise", "--below", "33"});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out,
              "No character asked is below 33 % over its last 3 sessions, so nothing was "
              "stored.\n");

    // The default threshold does find 7 and g, but neither hive has the key, so the status is 1
    // and err names both files looked in.
    outcome = Run({"--practise"});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err,
              "dudevar-progress: There is no settings key "
              "HKEY_LOCAL_MACHINE\\SOFTWARE\\QUORVEX\\DUDEVAR in " +
                  hive.MachinePath().string() + " or " + hive.Path().string() +
                  " (tools/create-settings-key.sh makes it), so nothing was stored.\n");
    // The hive without the key keeps every byte it had.
    EXPECT_EQ(hive.Read(), noKey);
}

// A store that fails names the file and what stopped it there: the machine hive that cannot be
// parsed where the account has no hive, no account folder without HOME, a full disk's reason.
TEST_F(CommandLine, PractiseSaysWhichFileStoppedTheStoreAndWhy) {
    Write("dudevar/report.txt", kInstallReport + kUserReport);
    // HOME is kept here because the second case unsets it.
    const std::string home = std::getenv("HOME") != nullptr ? std::getenv("HOME") : "";
    const std::string tail = ", so nothing was stored.\n";
    {
        SCOPED_TRACE("machine hive unparseable, no account hive");
        TempHive hive;
        // The section header lacks its closing bracket, so the machine hive cannot be parsed;
        // hive.Read() failing shows no account hive was made either.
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
        // HOME is put back before the expectation, so a failed check does not leave later code
        // without it.
        setenv("HOME", home.c_str(), 1);
        EXPECT_EQ(outcome.err,
                  "dudevar-progress: No folder is known for this account's settings file (neither "
                  "XDG_CONFIG_HOME nor HOME is an absolute path)" +
                      tail);
    }
    // A 64 KiB tmpfs gives a disk that can really be filled; mounting it needs root, otherwise the
    // rest of the test is skipped.
    TmpfsMount disk("64k");
    if (!disk.Mounted()) {
        GTEST_SKIP() << "a full disk needs root, to mount one";
    }
    SCOPED_TRACE("full disk");
    TempHive hive;
    // The account's hive then lives on the small disk, at dudevar/system.reg under it.
    setenv("XDG_CONFIG_HOME", disk.path.c_str(), 1);
    const std::filesystem::path hivePath = disk.path / "dudevar" / "system.reg";
    std::filesystem::create_directory(hivePath.parent_path());
    std::ofstream(hivePath, std::ios::binary) << HiveWithSettingsKey("");
    {
        std::ofstream filler(disk.path / "filler", std::ios::binary);
        const std::string block(4096, 'x');
        // Writes 4096-byte blocks until one fails, so the disk has no room left for a new copy of
        // the hive.
        while (filler << block << std::flush) {
        }
    }
    // The reason comes from the system; afterwards the hive keeps its old bytes and no ".new" file
    // is left beside it.
    EXPECT_EQ(Run({"--practise"}).err, "dudevar-progress: The settings file " + hivePath.string() +
                                           " could not be written (No space left on device)" +
                                           tail);
    EXPECT_EQ(ReadFileBytes(hivePath), HiveWithSettingsKey(""));
    EXPECT_FALSE(std::filesystem::exists(hivePath.string() + ".new"));
}

// The class's options: wrong ones give status 2 and the usage, a class folder that cannot be read
// status 1; each is one line.
TEST_F(CommandLine, ClassOptionsThatAreWrongGiveOneLineAndAStatus) {
    const std::string missing = (data / "missing").string();
    // Option errors give status 2 and end in the usage, or in their own text for numbers out of
    // range; a class folder that cannot be read gives status 1; creating a class says what stopped
    // it, which depends on whether the test runs as root.
    ExpectOneLineFailures({
        {{"--class"}, 2, "dudevar-progress: --class needs a folder; usage: "},
        {{"--class", "c", "--sumary"}, 2, "dudevar-progress: unexpected --sumary; usage: "},
        {{"--class", "c", "--summary", "x"}, 2, "dudevar-progress: unexpected x; usage: "},
        {{"--class", "c", "--practise", "--child"}, 2, "dudevar-progress: unexpected --child;"},
        {{"--class", "c", "--practise", "--below", "1", "--below", "2"},
         2,
         "dudevar-progress: unexpected --below; usage: "},
        {{"--class", "c", "--practise", "--share", "0"},
         2,
         "dudevar-progress: --share takes a whole number from 1 to 100, not 0\n"},
        {{"--class", "c", "--practise", "--child", "a", "--share", "50"},
         2,
         "dudevar-progress: --share is for the whole class, not for one --child; usage: "},
        {{"--practise", "--share", "50"}, 2, "dudevar-progress: unexpected --share; usage: "},
        {{"--create-class"}, 2, "dudevar-progress: --create-class needs a folder; usage: "},
        {{"--create-class", "c", "--group", "g"},
         2,
         "dudevar-progress: --create-class needs --group and --teachers; usage: "},
        {{"--create-class", "c", "--group", "g", "--teachers"},
         2,
         "dudevar-progress: unexpected --teachers; usage: "},
        {{"--class", missing, "--summary"},
         1,
         "dudevar-progress: cannot read " + missing + ": No such file or directory\n"},
        {{"--class", missing, "--practise"},
         1,
         "dudevar-progress: cannot read " + missing + ": No such file or directory\n"},
        {{"--create-class", missing + "/c", "--group", "nosuchgroup7", "--teachers", "staff"},
         1,
         geteuid() == 0 ? "dudevar-progress: there is no group nosuchgroup7\n"
                        : "dudevar-progress: only root may make a class folder\n"},
    });
    // --class alone names the folder for the window, and Run returns no status for it; with
    // --summary the command line answers itself, so there is no folder to show.
    EXPECT_EQ(ClassToShow({"--class", "c"}), "c");
    EXPECT_EQ(Run({"--class", "c"}).status, std::nullopt);
    EXPECT_EQ(ClassToShow({"--class", "c", "--summary"}), std::nullopt);
}

// Three children of a class, as the system accounts daemon, bin and sys (root gives them their
// files): bin drilled on two machines, and daemon's account put a file in sys's name.
class ClassCommandLine : public CommandLine {
  protected:
    void SetUp() override {
        CommandLine::SetUp();
        // GTEST_SKIP leaves SetUp here, so no class reports are written when the test does not run
        // as root.
        if (geteuid() != 0) {
            GTEST_SKIP() << "needs root, to give the report files to the children's accounts";
        }
        // The third argument is the account given the file, so daemon's and bin's files belong to
        // their own children.
        ASSERT_TRUE(temp.WriteReport("daemon@pc1.txt", kInstallReport, "daemon"));
        ASSERT_TRUE(temp.WriteReport(
            "bin@pc1.txt", ReportBlock("Wed Mar 06 18:30:00 2013", "7\t\t2\t\t2\t\t50\r\r\n"),
            "bin"));
        ASSERT_TRUE(temp.WriteReport(
            "bin@pc2.txt", ReportBlock("Wed Mar 06 18:31:00 2013", "7\t\t2\t\t2\t\t50\r\r\n"),
            "bin"));
        // sys's file is given to daemon, so it is the squatted one each class command reports and
        // leaves out.
        ASSERT_TRUE(temp.WriteReport(
            "sys@pc1.txt", ReportBlock("Wed Mar 06 18:31:00 2013", "A\t\t0\t\t5\t\t0\r\r\n"),
            "daemon"));
    }

    std::string Folder() const { return temp.folder.string(); }
    // The warning every class command here prints on err for sys's file, whatever else it does.
    std::string Squatted() const {
        return "dudevar-progress: " + temp.Report("sys@pc1.txt").string() +
               " belongs to daemon, not to sys, and was not counted\n";
    }

    TempClass temp;
};

TEST_F(ClassCommandLine, SummaryHasALinePerChildAndCharacterWithoutTheSquattedFile) {
    const Outcome outcome = Run({"--class", Folder(), "--summary"});
    EXPECT_EQ(outcome.status, 0);
    // bin's two files, one per machine, merge into a single 7 row of 4/4; sys gets no row, since
    // its only file was not counted.
    EXPECT_EQ(outcome.out, "Child\t" + kHeader +
                               "bin\t7\t2\t4\t4\t50\t2013-03-06 18:31\t\n"
                               "daemon\tA\t2\t7\t1\t87\t2013-03-07 09:00\t\n"
                               "daemon\tg\t1\t1\t2\t33\t2013-03-05 09:07\t\n");
    EXPECT_EQ(outcome.err, Squatted());
}

// The class's set: 7 (bin, the one child asked it, is below 80 %) and g (daemon likewise), not A
// (daemon 87 %; sys's squatted 0 % does not count). A child's set goes to its own file, made
// readable by that child's account alone among the others.
TEST_F(ClassCommandLine, PractiseStoresTheClassSetAndAChildsSet) {
    const std::filesystem::path settings = temp.folder / "settings.reg";
    Outcome outcome = Run({"--class", Folder(), "--practise"});
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.out, "7 g\n");
    EXPECT_EQ(outcome.err, Squatted());
    for (const auto& [name, value] : {std::pair{"7", 1}, std::pair{"gs", 1}, std::pair{"A", 0},
                                      std::pair{"Z", 0}, std::pair{"as", 0}}) {
        EXPECT_EQ(StoredNumber(settings, name), value) << name;
    }
    // With a share of 100 and a threshold of 33, no character is below 33 % for every child who
    // was asked it, so nothing is stored and the message names both numbers.
    EXPECT_EQ(Run({"--class", Folder(), "--practise", "--share", "100", "--below", "33"}).out,
              "No character asked is below 33 % over its last 3 sessions for at least 100 % of "
              "the children who were asked it, so nothing was stored.\n");

    const std::filesystem::path daemons = temp.folder / "children" / "daemon.reg";
    // For daemon alone, A at 87 % and g at 33 % are below 88; they go to children/daemon.reg,
    // while the class settings keep A at 0.
    outcome = Run({"--class", Folder(), "--practise", "--child", "daemon", "--below", "88"});
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.out, "A g\n");
    EXPECT_EQ(StoredNumber(daemons, "A"), 1);
    EXPECT_EQ(StoredNumber(daemons, "gs"), 1);
    EXPECT_EQ(StoredNumber(daemons, "7"), 0);
    EXPECT_EQ(StoredNumber(settings, "A"), 0);
    // The file's ACL has one named user entry with read access only, and no access for others.
    EXPECT_EQ(AclText(daemons), "u::rw-,u:1:r--,g::rw-,m::rw-,o::---");

    // An account with no reports has no characters asked, so the default message is printed and no
    // file is made for it.
    outcome = Run({"--class", Folder(), "--practise", "--child", "nosuchaccount7"});
    EXPECT_EQ(outcome.out,
              "No character asked is below 80 % over its last 3 sessions, so nothing was "
              "stored.\n");
    EXPECT_FALSE(std::filesystem::exists(temp.folder / "children" / "nosuchaccount7.reg"));
}

// Someone who may not write the class's settings (here "nobody", who may read the reports) gets
// one line saying so, and the file stays as it was.
TEST_F(ClassCommandLine, PractiseThatMayNotWriteTheSettingsSaysSoAndChangesNothing) {
    // Folders are opened to 0755 and reports and settings to 0644, so another account can read
    // everything but write nothing.
    std::filesystem::permissions(temp.root, std::filesystem::perms(0755));
    for (const char* name : {"", "reports", "children"}) {
        std::filesystem::permissions(temp.folder / name, std::filesystem::perms(0755));
    }
    for (const auto& entry : std::filesystem::directory_iterator(temp.folder / "reports")) {
        std::filesystem::permissions(entry.path(), std::filesystem::perms(0644));
    }
    const std::string settings = (temp.folder / "settings.reg").string();
    std::filesystem::permissions(settings, std::filesystem::perms(0644));
    const std::optional<std::string> before = ReadFileBytes(settings);
    const std::string tail = ", so nothing was stored.\n";
    const struct {
        std::vector<std::string> arguments;
        std::string err;
    } cases[] = {
        {{"--class", Folder(), "--practise"},
         Squatted() + "dudevar-progress: The settings file " + settings +
             " may not be changed by this user" + tail},
        {{"--class", Folder(), "--practise", "--child", "daemon"},
         "dudevar-progress: Cannot make " + (temp.folder / "children" / "daemon.reg").string() +
             ": Permission denied" + tail},
    };
    for (const auto& test : cases) {
        // Each case runs in a child process because dropping root cannot be undone in this one;
        // err is echoed so a mismatch shows in the test's output.
        EXPECT_TRUE(SucceedsInAChild([&test] {
            if (!DropRootToNobody()) {
                return false;
            }
            const Outcome outcome = Run(test.arguments);
            std::cerr << outcome.err;
            return outcome.status == 1 && outcome.out.empty() && outcome.err == test.err;
        })) << test.err;
    }
    // After both cases the settings keep their bytes and no child's file was made.
    EXPECT_EQ(ReadFileBytes(settings), before);
    EXPECT_TRUE(std::filesystem::is_empty(temp.folder / "children"));
}

}  // namespace
