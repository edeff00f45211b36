// Tests of the drill report: the window text, the exact bytes appended to the report file, and
// paths that cannot be written.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "drill_report.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "file_bytes.h"
#include "in_child.h"
#include "report_builders.h"
#include "tmpfs_mount.h"

namespace {

constexpr char kWindowHeading[] = "Letter\t\tCorrect\t\tWrong\t\tPercent Correct\r\n\r\n";

std::string Bytes(const std::vector<int>& values) {
    return std::string(values.begin(), values.end());
}

std::string ReadFile(const std::filesystem::path& path) {
    return ReadFileBytes(path).value_or("");
}

// Whether a flock on the file at path is held through another open of it.
bool LockedElsewhere(const std::filesystem::path& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    const bool locked = fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    close(fd);  // lets go a lock it took
    return locked;
}

// The pipes through which a drill stopped inside its failed write says so and is let go on.
int stoppedPipe[2];
int goOnPipe[2];

// Runs when a write would make a file larger than the process may: says so, then waits for the
// word to go on, with the write still to return its failure.
void StopInTheFailedWrite(int) {
    char byte = 0;
    if (write(stoppedPipe[1], &byte, 1) == 1) {
        [[maybe_unused]] const ssize_t read_ = read(goOnPipe[0], &byte, 1);
    }
}

class DrillReportTest : public ::testing::Test {
  protected:
    std::filesystem::path folder;
    std::filesystem::path reportFile;
    std::time_t marchFifth = 0;  // Tue Mar 05 09:07:02 2013 local time

    void SetUp() override {
        setenv("TZ", "UTC", 1);
        tzset();
        std::tm when{};
        when.tm_year = 2013 - 1900;
        when.tm_mon = 2;
        when.tm_mday = 5;
        when.tm_hour = 9;
        when.tm_min = 7;
        when.tm_sec = 2;
        marchFifth = timegm(&when);

        std::string pattern =
            (std::filesystem::temp_directory_path() / "drill_report_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        reportFile = folder / "report.txt";
    }

    void TearDown() override { std::filesystem::remove_all(folder); }
};

// A 3 right and 1 wrong, B unanswered, g 1 right and 2 wrong; the block below is its report for
// Tue Mar 05 09:07:02 2013.
ActiveList SampleList() {
    return ListOf({Entry('A', 3, 1), Entry('B', 0, 0), Entry('g', 1, 2)});
}

const std::string kSampleBlock = Bytes({
    0x0D, 0x0A, 0x0D, 0x44, 0x75, 0x64, 0x65, 0x76, 0x61, 0x72, 0x20, 0x52, 0x65, 0x70, 0x6F, 0x72,
    0x74, 0x20, 0x54, 0x75, 0x65, 0x20, 0x4D, 0x61, 0x72, 0x20, 0x30, 0x35, 0x20, 0x30, 0x39, 0x3A,
    0x30, 0x37, 0x3A, 0x30, 0x32, 0x20, 0x32, 0x30, 0x31, 0x33, 0x0D, 0x0A, 0x20, 0x0D, 0x0A, 0x0D,
    0x0D, 0x0A, 0x0D, 0x4C, 0x65, 0x74, 0x74, 0x65, 0x72, 0x09, 0x09, 0x43, 0x6F, 0x72, 0x72, 0x65,
    0x63, 0x74, 0x09, 0x09, 0x57, 0x72, 0x6F, 0x6E, 0x67, 0x09, 0x09, 0x50, 0x65, 0x72, 0x63, 0x65,
    0x6E, 0x74, 0x20, 0x43, 0x6F, 0x72, 0x72, 0x65, 0x63, 0x74, 0x0D, 0x0D, 0x0A, 0x0D, 0x0D, 0x0A,
    0x41, 0x09, 0x09, 0x33, 0x09, 0x09, 0x31, 0x09, 0x09, 0x37, 0x35, 0x0D, 0x0D, 0x0A, 0x67, 0x09,
    0x09, 0x31, 0x09, 0x09, 0x32, 0x09, 0x09, 0x33, 0x33, 0x0D, 0x0D, 0x0A,
});

TEST_F(DrillReportTest, SampleDrillGivesTheWindowTextAndExactFileBytes) {
    const std::string text =
        WriteDrillReport(SampleList(), reportFile, "", AppendWhole, marchFifth);
    EXPECT_EQ(text, std::string(kWindowHeading) + "A\t\t3\t\t1\t\t75\r\ng\t\t1\t\t2\t\t33\r\n");
    EXPECT_EQ(text.size(), 69u);
    ASSERT_EQ(kSampleBlock.size(), 124u);
    EXPECT_EQ(ReadFile(reportFile), kSampleBlock);
}

TEST_F(DrillReportTest, SecondReportAppendsAfterExistingBytes) {
    const std::string earlier = "earlier bytes\n\r\x01 kept";
    std::ofstream(reportFile, std::ios::binary) << earlier;

    WriteDrillReport(SampleList(), reportFile, "", AppendWhole, marchFifth);
    const ActiveList later = ListOf({Entry('7', 0, 3), Entry('z', 3, 0)});
    const std::string text =
        WriteDrillReport(later, reportFile, "", AppendWhole, marchFifth + 86400 + 3600);

    EXPECT_EQ(text, std::string(kWindowHeading) + "7\t\t0\t\t3\t\t0\r\nz\t\t3\t\t0\t\t100\r\n");
    const std::string secondBlock =
        ReportBlock("Wed Mar 06 10:07:02 2013", "7\t\t0\t\t3\t\t0\r\r\nz\t\t3\t\t0\t\t100\r\r\n");
    EXPECT_EQ(ReadFile(reportFile), earlier + kSampleBlock + secondBlock);
}

// A disk that fills up during a block takes it back: the file keeps its earlier bytes and no
// fragment, and once there is room again the next block follows them directly.
TEST_F(DrillReportTest, BlockThatDoesNotFitOnTheDiskLeavesNoFragment) {
    TmpfsMount disk("64k");
    if (!disk.Mounted()) {
        GTEST_SKIP() << "mounting a tmpfs needs root";
    }
    // The file's last page has 40 bytes left; then the disk is filled up.
    const std::filesystem::path report = disk.path / "report.txt";
    const std::string earlier(4096 - 40, 'e');
    std::ofstream(report, std::ios::binary) << earlier;
    const std::filesystem::path filler = disk.path / "filler";
    {
        std::ofstream fill(filler, std::ios::binary);
        const std::string page(4096, 'f');
        while (fill.write(page.data(), page.size()) && fill.flush()) {
        }
    }

    WriteDrillReport(SampleList(), report, "", AppendWhole, marchFifth);
    EXPECT_EQ(ReadFile(report), earlier);

    std::filesystem::remove(filler);
    WriteDrillReport(SampleList(), report, "", AppendWhole, marchFifth);
    EXPECT_EQ(ReadFile(report), earlier + kSampleBlock);
}

// A drill whose block does not fit takes back its own bytes and nothing else. The first drill
// runs in a child that may not make the file any larger; its failed write stops it there, before
// its cut back. A second drill appends in that gap whenever the report's lock lets it, so its
// block would be cut away; holding the lock, the first drill keeps it waiting until it is done.
TEST_F(DrillReportTest, FailedAppendKeepsTheBlockAnotherDrillAppends) {
    const std::string earlier = "earlier bytes";
    std::ofstream(reportFile, std::ios::binary) << earlier;
    ASSERT_EQ(pipe(stoppedPipe), 0);
    ASSERT_EQ(pipe(goOnPipe), 0);
    const pid_t first = fork();
    if (first == 0) {
        const rlimit limit{earlier.size(), earlier.size()};
        struct sigaction stop {};
        stop.sa_handler = StopInTheFailedWrite;
        alarm(10);
        if (setrlimit(RLIMIT_FSIZE, &limit) == 0 && sigaction(SIGXFSZ, &stop, nullptr) == 0) {
            WriteDrillReport(SampleList(), reportFile, "", AppendWhole, marchFifth);
        }
        _exit(0);
    }
    close(stoppedPipe[1]);
    close(goOnPipe[0]);
    char byte = 0;
    const bool stopped = read(stoppedPipe[0], &byte, 1) == 1;
    const auto second = [this] {
        WriteDrillReport(ListOf({Entry('7', 0, 3)}), reportFile, "", AppendWhole, marchFifth + 60);
    };
    const bool inTheGap = stopped && !LockedElsewhere(reportFile);
    if (inTheGap) {
        second();
    }
    EXPECT_EQ(write(goOnPipe[1], &byte, 1), 1);
    int status = 0;
    waitpid(first, &status, 0);
    if (!inTheGap) {
        second();
    }
    close(stoppedPipe[0]);
    close(goOnPipe[1]);

    ASSERT_TRUE(stopped);
    EXPECT_EQ(ReadFile(reportFile),
              earlier + ReportBlock("Tue Mar 05 09:08:02 2013", "7\t\t0\t\t3\t\t0\r\r\n"));
}

// Any account that may read the report may lock it; one that keeps it locked stops no drill: the
// block goes to the account's own file after a short wait, and the report stays as it was.
TEST_F(DrillReportTest, ReportLockedByAnotherAccountSendsTheBlockToTheAccountsOwnFile) {
    std::ofstream(reportFile, std::ios::binary) << "earlier bytes";
    const int lock = open(reportFile.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(flock(lock, LOCK_SH), 0);
    const std::filesystem::path user = folder / "user.txt";
    EXPECT_TRUE(SucceedsInAChild([&] {
        WriteDrillReport(SampleList(), reportFile, user, AppendWhole, marchFifth);
        return true;
    }));
    close(lock);
    EXPECT_EQ(ReadFile(user), kSampleBlock);
    EXPECT_EQ(ReadFile(reportFile), "earlier bytes");
}

// A report path that is no regular file (a FIFO that nobody reads, which would hold the open for
// good; a link to a device, which would swallow the block) is never written: the block goes to
// the account's own file at once, and the path stays what it was. Each case runs in a child
// that is ended after 10 s, so a wait fails the test instead of stalling it.
TEST_F(DrillReportTest, ReportPathThatIsNoRegularFileSendsTheBlockToTheAccountsOwnFile) {
    const std::filesystem::path fifo = folder / "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::filesystem::path device = folder / "device";
    std::filesystem::create_symlink("/dev/zero", device);
    for (const std::filesystem::path& path : {fifo, device}) {
        SCOPED_TRACE(path);
        const std::filesystem::path user = folder / ("user of " + path.filename().string());
        EXPECT_TRUE(SucceedsInAChild([&] {
            WriteDrillReport(SampleList(), path, user, AppendWhole, marchFifth);
            return true;
        }));
        EXPECT_EQ(ReadFile(user), kSampleBlock);
    }
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
    EXPECT_TRUE(std::filesystem::is_symlink(device));
}

TEST_F(DrillReportTest, NoAnswersGiveTheHeadingsAlone) {
    WriteDrillReport(ListOf({Entry('A', 0, 0)}), reportFile, "", AppendWhole, marchFifth);
    const std::string text =
        WriteDrillReport(ActiveList{}, reportFile, "", AppendWhole, marchFifth);
    EXPECT_EQ(text, kWindowHeading);
    const std::string heading = kSampleBlock.substr(0, 96);
    EXPECT_EQ(ReadFile(reportFile), heading + heading);
}

TEST_F(DrillReportTest, PercentIsCutTowardZeroAndHugeCountsWrap) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    const ActiveList list = ListOf({
        Entry('a', 2, 1), Entry('b', 1, 2),
        Entry('c', 21474837, 0),  // 100 x correct wraps to -2147483596
        Entry('d', kMax, 1),      // the sum wraps negative: left out
        Entry('e', -1, 1),        // the sum is zero: left out
        Entry('f', -5, 10),       // negative counts print as they are
    });
    EXPECT_EQ(WriteDrillReport(list, "", "", AppendWhole, marchFifth),
              std::string(kWindowHeading) + "a\t\t2\t\t1\t\t66\r\nb\t\t1\t\t2\t\t33\r\n" +
                  "c\t\t21474837\t\t0\t\t-99\r\nf\t\t-5\t\t10\t\t-100\r\n");
}

TEST_F(DrillReportTest, UnwritablePathsStillGiveTheWindowText) {
    const std::string expected =
        std::string(kWindowHeading) + "A\t\t3\t\t1\t\t75\r\ng\t\t1\t\t2\t\t33\r\n";
    for (const std::string& path :
         {std::string(), (folder / "missing" / "report.txt").string(), folder.string()}) {
        EXPECT_EQ(WriteDrillReport(SampleList(), path, "", AppendWhole, marchFifth), expected)
            << path;
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}

// A report path the process cannot write sends the same block, byte for byte, to the account's
// own file, whose folders are made as needed; a writable report path keeps it, and without a
// report path (no settings) neither file is written.
TEST_F(DrillReportTest, UnwritableReportPathAppendsToTheAccountsOwnFile) {
    const std::filesystem::path user = folder / "data" / "dudevar" / "report.txt";
    const std::string unwritable = (folder / "missing" / "report.txt").string();
    WriteDrillReport(SampleList(), unwritable, user, AppendWhole, marchFifth);
    WriteDrillReport(SampleList(), folder.string(), user, AppendWhole,
                     marchFifth);  // a folder: no file
    EXPECT_EQ(ReadFile(user), kSampleBlock + kSampleBlock);

    WriteDrillReport(SampleList(), reportFile, user, AppendWhole, marchFifth);
    EXPECT_EQ(ReadFile(reportFile), kSampleBlock);
    WriteDrillReport(SampleList(), "", user, AppendWhole, marchFifth);
    EXPECT_EQ(ReadFile(user), kSampleBlock + kSampleBlock);
}

}  // namespace
