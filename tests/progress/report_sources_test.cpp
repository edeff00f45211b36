// Tests of reading the report files: files that cannot be read, each kept apart from the others,
// and paths that are no regular file, which are never waited on or read without end.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "report_sources.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "in_child.h"
#include "report_builders.h"

namespace {

class ReportSources : public ::testing::Test {
  protected:
    std::filesystem::path folder;

    void SetUp() override {
        char pattern[] = "/tmp/dudevar-report-sources-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        // Open to every account: a check may run as "nobody".
        std::filesystem::permissions(folder, std::filesystem::perms::all &
                                                 ~std::filesystem::perms::group_write &
                                                 ~std::filesystem::perms::others_write);
    }

    void TearDown() override { std::filesystem::remove_all(folder); }

    std::string Write(const std::string& name, const std::string& bytes) const {
        const std::filesystem::path path = folder / name;
        std::ofstream(path, std::ios::binary) << bytes;
        std::filesystem::permissions(
            path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                      std::filesystem::perms::group_read | std::filesystem::perms::others_read);
        return path.string();
    }
};

TEST_F(ReportSources, MissingOrUnreadableFilesReadNothing) {
    const struct {
        std::string path;
        std::string message;
    } cases[] = {
        {(folder / "missing.txt").string(), "No such file or directory"},
        {folder.string(), "Is a directory"},
    };
    for (const auto& test : cases) {
        ReportReading reading;
        const Outcome read = ReadReportFile(test.path, reading);
        EXPECT_FALSE(read.Worked()) << test.path;
        EXPECT_EQ(read.Message(), test.message);
        EXPECT_TRUE(reading.sessions.empty());
    }
}

// Whatever stands in the place of one report file (nothing, a folder, a FIFO that no drill
// writes to, a link to an endless device, a file of another account), the files around it are
// read and merged, and it is named with the reason. Each case runs as "nobody" in a child that
// is ended after 10 s, so that a read that waits or never ends fails the test instead of
// stalling it.
TEST_F(ReportSources, AFileThatCannotBeReadKeepsNoneOfTheOthersOut) {
    const std::string before =
        Write("before.txt", ReportBlock("Tue Mar 05 09:07:02 2013", "A\t\t3\t\t1\t\t75\r\r\n"));
    const std::string after =
        Write("after.txt", ReportBlock("Wed Mar 06 10:07:02 2013", "g\t\t1\t\t2\t\t33\r\r\n"));
    const struct {
        const char* what;
        std::function<void(const std::filesystem::path&)> make;
        std::string reason;
    } cases[] = {
        {"nothing", [](const std::filesystem::path&) {}, "No such file or directory"},
        {"folder",
         [](const std::filesystem::path& path) { std::filesystem::create_directory(path); },
         "Is a directory"},
        {"FIFO", [](const std::filesystem::path& path) { mkfifo(path.c_str(), 0666); },
         "not a regular file"},
        {"link to the zero device",
         [](const std::filesystem::path& path) {
             std::filesystem::create_symlink("/dev/zero", path);
         },
         "not a regular file"},
        {"file of another account",
         [](const std::filesystem::path& path) {
             std::ofstream(path) << ReportBlock("Thu Mar 07 08:00:00 2013", "");
             std::filesystem::permissions(path, std::filesystem::perms::none);
         },
         "Permission denied"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        const std::filesystem::path unreadable = folder / test.what;
        test.make(unreadable);
        EXPECT_TRUE(SucceedsInAChild([&] {
            if (!DropRootToNobody()) {
                return false;
            }
            const ReportFiles files = ReadReportFiles({before, unreadable.string(), after});
            const std::vector<Session>& sessions = files.reading.sessions;
            return files.read == std::vector<std::string>{before, after} &&
                   files.unread.size() == 1 && files.unread[0].path == unreadable.string() &&
                   files.unread[0].reason == test.reason && sessions.size() == 2 &&
                   sessions[0].counts[0].letter == 'A' && sessions[1].counts[0].letter == 'g';
        }));
    }
}

}  // namespace
