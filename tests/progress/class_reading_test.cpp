// Tests of reading a class's report files: a child's files from several machines merged as its
// own view merges them, files that bear a child's name but are not its own marked suspect and
// never counted, a reports folder that is a link, and the class's practice set with its share.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "class_reading.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "report_builders.h"
#include "temp_class.h"

namespace {

namespace fs = std::filesystem;

// The figures of a character that the class's row and the child's own view show.
void ExpectSameFigures(const CharacterFigures& row, const CharacterFigures& own) {
    EXPECT_EQ(row.sessionsAsked, own.sessionsAsked) << row.letter;
    EXPECT_EQ(row.lastAsked, own.lastAsked) << row.letter;
    for (const auto& [rowAnswers, ownAnswers] :
         {std::pair{row.all, own.all}, std::pair{row.recent, own.recent},
          std::pair{row.before, own.before}}) {
        EXPECT_EQ(rowAnswers.right, ownAnswers.right) << row.letter;
        EXPECT_EQ(rowAnswers.wrong, ownAnswers.wrong) << row.letter;
    }
}

// Two machines' files of one child, their sessions interleaved in time, two at the same minute:
// the row's figures are those of the child's own view of both files merged, where the file
// whose name sorts later holds the later of two sessions at one time.
TEST(ClassReading, AChildsFilesFromSeveralMachinesAreMergedAsItsOwnView) {
    TempClass temp;
    const std::string login = OwnLogin();
    ASSERT_TRUE(
        temp.WriteReport(login + "@pc1.txt",
                         ReportBlock("Tue Mar 05 09:00:00 2013", "A\t\t3\t\t1\t\t75\r\r\n") +
                             ReportBlock("Thu Mar 07 09:00:00 2013",
                                         "A\t\t0\t\t2\t\t0\r\r\ng\t\t1\t\t0\t\t100\r\r\n"),
                         login));
    ASSERT_TRUE(
        temp.WriteReport(login + "@pc2.txt",
                         ReportBlock("Wed Mar 06 09:00:00 2013", "A\t\t1\t\t1\t\t50\r\r\n") +
                             ReportBlock("Thu Mar 07 09:00:00 2013", "A\t\t2\t\t0\t\t100\r\r\n"),
                         login));

    ReportFiles files;
    ASSERT_TRUE(ReadChildReports(temp.folder, login, files).Worked());
    EXPECT_EQ(files.read, (std::vector<std::string>{temp.Report(login + "@pc1.txt"),
                                                    temp.Report(login + "@pc2.txt")}));
    const Progress own(files.reading.sessions);
    ASSERT_EQ(own.Sessions().size(), 4u);
    EXPECT_EQ(own.Sessions().back().counts.front().right, 2u);  // pc2's, at the same time

    ClassReading reading;
    ASSERT_TRUE(ReadClass(temp.folder, 1, reading).Worked());
    ASSERT_EQ(reading.children.size(), 1u);
    const ChildFigures& child = reading.children.front();
    EXPECT_EQ(child.login, login);
    EXPECT_EQ(child.sessions, 4u);
    EXPECT_EQ(child.lastSeen, own.Sessions().back().localTime);
    EXPECT_EQ(child.countedFiles, 2u);
    for (int position = 0; position < kLetterCount; ++position) {
        ExpectSameFigures(child.characters[position], own.Characters()[position]);
    }
    const Answers& latestA = child.latest[own.Position('A')];
    EXPECT_EQ(std::pair(latestA.right, latestA.wrong),
              std::pair(std::uint64_t{2}, std::uint64_t{0}));
    EXPECT_EQ(child.characters[own.Position('A')].recent.wrong, 3u);  // 06, 07 and 07
}

// A file named after a child that is not that child's own regular file is marked and never read:
// another account's, a link (here to the child's own counted file), a FIFO (never waited on),
// one that names no account; other names are passed over.
TEST(ClassReading, AFileThatIsNotTheChildsOwnIsSuspectAndNotCounted) {
    TempClass temp;
    const std::string login = OwnLogin();
    const std::string other = login == "root" ? "daemon" : "root";
    const std::string block = ReportBlock("Tue Mar 05 09:00:00 2013", "A\t\t3\t\t1\t\t75\r\r\n");
    ASSERT_TRUE(temp.WriteReport(login + "@pc1.txt", block, login));
    ASSERT_TRUE(temp.WriteReport(other + "@pc1.txt", block, login));  // squatted
    fs::create_symlink(temp.Report(login + "@pc1.txt"), temp.Report(login + "@link.txt"));
    ASSERT_EQ(mkfifo(temp.Report(login + "@fifo.txt").c_str(), 0644), 0);
    ASSERT_TRUE(temp.WriteReport("nosuchaccount7@pc1.txt", block, login));
    ASSERT_TRUE(temp.WriteReport("notes.txt", block, login));

    ClassReading reading;
    ASSERT_TRUE(ReadClass(temp.folder, kRecentSessions, reading).Worked());
    std::vector<std::string> rows;
    for (const ChildFigures& child : reading.children) {
        std::string row = child.login + ": " + std::to_string(child.sessions) + " sessions";
        for (const SuspectFile& file : child.suspect) {
            row += "; " + SuspectFileText(file);
        }
        rows.push_back(row);
    }
    const auto path = [&temp](const std::string& name) { return temp.Report(name).string(); };
    std::vector<std::string> expected = {
        login + ": 1 sessions; " + path(login + "@fifo.txt") + " is not a regular file; " +
            path(login + "@link.txt") + " is a symbolic link",
        other + ": 0 sessions; " + path(other + "@pc1.txt") + " belongs to " + login + ", not to " +
            other,
        "nosuchaccount7: 0 sessions; " + path("nosuchaccount7@pc1.txt") + " names no account"};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(rows, expected);
}

TEST(ClassReading, AReportsFolderThatIsALinkIsNotFollowed) {
    TempClass temp;
    const std::string login = OwnLogin();
    fs::rename(temp.folder / "reports", temp.root / "elsewhere");
    fs::create_directory_symlink(temp.root / "elsewhere", temp.folder / "reports");
    ASSERT_TRUE(temp.WriteReport(login + "@pc1.txt",
                                 ReportBlock("Tue Mar 05 09:00:00 2013", "A\t\t3\t\t1\t\t75\r\r\n"),
                                 login));
    ClassReading reading;
    const Outcome read = ReadClass(temp.folder, kRecentSessions, reading);
    EXPECT_EQ(read.Message(), "cannot read " + (temp.folder / "reports").string() +
                                  ": it is a symbolic link, which is never followed");
    EXPECT_TRUE(reading.children.empty());
}

// A: asked of three children, two below 80 % (66 %); g: asked of two, one below (50 %); at 50 %
// as the threshold, A is below for one of three and g for one of two.
TEST(ClassReading, TheClassSetHoldsWhatAShareOfTheChildrenAskedFindsHard) {
    ClassReading reading;
    const int a = 0;
    const int g = kFirstSmallLetter + 6;
    reading.children.resize(3);
    reading.children[0].latest[a].Add(1, 1);
    reading.children[0].latest[g].Add(4, 0);
    reading.children[1].latest[a].Add(4, 0);
    reading.children[1].latest[g].Add(1, 3);
    reading.children[2].latest[a].Add(0, 1);
    const struct {
        int below;
        int share;
        std::vector<char> chosen;
    } cases[] = {
        {80, 1, {'A', 'g'}}, {80, 50, {'A', 'g'}}, {80, 51, {'A'}}, {80, 66, {'A'}},
        {80, 67, {}},        {80, 100, {}},        {50, 50, {'g'}}, {50, 33, {'A', 'g'}},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(ChooseClassPracticeSet(reading, test.below, test.share), test.chosen)
            << test.below << " % for " << test.share << " %";
    }
}

}  // namespace
