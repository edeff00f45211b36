// Tests of a class's outbox: blocks delivered once and in order, a class file changed by someone
// else, a squatted or linked file never written, and deliveries killed at random moments.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "class_outbox.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <thread>

#include "file_bytes.h"
#include "temp_folder.h"

namespace fs = std::filesystem;

namespace {

constexpr char kReportName[] = "ann@pc1.txt";

// Block(1) is "\r\n\rblock 1 " (11 bytes) padded with 'b' to 40, then "\r\r\n": 43 bytes, size + 3
// in general. The mixed line ends make any conversion on the way fail the byte comparisons.
std::string Block(int number, std::size_t size = 40) {
    std::string block = "\r\n\rblock " + std::to_string(number) + " ";
    block.resize(size, static_cast<char>('a' + number % 26));
    return block + "\r\r\n";
}

class ClassOutboxTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(temp.path / "3a" / "reports");
        folder = ClassFolder::Open((temp.path / "3a").string());
        ASSERT_TRUE(folder.has_value());
    }

    fs::path ClassFile() const { return temp.path / "3a" / "reports" / kReportName; }
    std::string ClassBytes() const { return ReadFileBytes(ClassFile()).value_or("<none>"); }
    // The blocks still waiting in the outbox.
    int WaitingBlocks() const {
        int count = 0;
        for (const auto& entry : fs::directory_iterator(temp.path / "outbox")) {
            // Only .blk entries count; each match adds the bool as 1.
            count += entry.path().extension() == ".blk";
        }
        return count;
    }
    Delivery Deliver() const { return outbox.Deliver(*folder, kReportName); }

    TempFolder temp{"dudevar-outbox"};
    std::optional<ClassFolder> folder;
    // The outbox path is formed from temp.path, so temp must stay declared before outbox.
    ClassOutbox outbox{(temp.path / "outbox").string()};
};

TEST_F(ClassOutboxTest, EachBlockReachesTheClassFileOnceAndInOrder) {
    // Under umask 077 a plain create would give 0600, so the expected rw-r----- checks that the
    // delivery sets the class file's mode itself.
    const mode_t umaskBefore = umask(077);
    ASSERT_TRUE(outbox.Post(Block(1)));
    ASSERT_TRUE(outbox.Post(Block(2)));
    EXPECT_EQ(Deliver(), Delivery::kDone);
    EXPECT_EQ(ClassBytes(), Block(1) + Block(2));
    EXPECT_EQ(fs::status(ClassFile()).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // The umask is process-wide, so it is restored before it can reach later steps or tests.
    umask(umaskBefore);
    // A delivery with nothing waiting must leave the file as it is, so no block is doubled.
    EXPECT_EQ(Deliver(), Delivery::kDone);
    EXPECT_EQ(ClassBytes(), Block(1) + Block(2));
    ASSERT_TRUE(outbox.Post(Block(3)));
    EXPECT_EQ(Deliver(), Delivery::kDone);
    EXPECT_EQ(ClassBytes(), Block(1) + Block(2) + Block(3));
    EXPECT_EQ(WaitingBlocks(), 0);
}

TEST_F(ClassOutboxTest, AClassFileChangedSinceTheLastDeliveryGetsOnlyTheNewBlocks) {
    struct Case {
        const char* change;
        void (*apply)(const fs::path& file);
        std::string expected;  // the class file after block 3 is delivered
    };
    // The class file holds blocks 1 and 2 before each change. Block 3 is then expected after
    // whatever the change left.
    const std::string delivered = Block(1) + Block(2);
    const Case cases[] = {
        {"removed by a teacher", [](const fs::path& file) { fs::remove(file); }, Block(3)},
        {"cut short by a teacher", [](const fs::path& file) { fs::resize_file(file, 10); },
         delivered.substr(0, 10) + Block(3)},
        {"made longer than the outbox holds by someone else",
         [](const fs::path& file) { std::ofstream(file, std::ios::app) << Block(9, 400); },
         delivered + Block(9, 400) + Block(3)},
        {"replaced by another file",
         [](const fs::path& file) {
             fs::remove(file);
             std::ofstream(file) << "new";
         },
         "new" + Block(3)},
        {"left with half of block 3 by a killed delivery",
         [](const fs::path& file) { std::ofstream(file, std::ios::app) << Block(3).substr(0, 7); },
         delivered + Block(3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // Each case starts with an empty outbox and no class file, so no case sees another's
        // blocks.
        fs::remove_all(temp.path / "outbox");
        fs::remove(ClassFile());
        ASSERT_TRUE(outbox.Post(Block(1)));
        ASSERT_TRUE(outbox.Post(Block(2)));
        ASSERT_EQ(Deliver(), Delivery::kDone);
        ASSERT_TRUE(outbox.Post(Block(3)));
        c.apply(ClassFile());
        EXPECT_EQ(Deliver(), Delivery::kDone);
        EXPECT_EQ(ClassBytes(), c.expected);
        // Repeating the delivery shows that block 3 was written once and is not appended again.
        EXPECT_EQ(Deliver(), Delivery::kDone);
        EXPECT_EQ(ClassBytes(), c.expected);
    }
}

TEST_F(ClassOutboxTest, AFileOfAnotherAccountOrALinkIsNeverWrittenAndTheBlocksWait) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "needs root to give a file to another account";
    }
    // The file is another account's and world-writable (0666), so only its owner can make the
    // delivery refuse it.
    std::ofstream(ClassFile()) << "squatter";
    ASSERT_EQ(chown(ClassFile().c_str(), 64111, 64111), 0);
    ASSERT_EQ(chmod(ClassFile().c_str(), 0666), 0);
    ASSERT_TRUE(outbox.Post(Block(1)));
    EXPECT_EQ(Deliver(), Delivery::kSquatted);
    EXPECT_EQ(ClassBytes(), "squatter");

    fs::remove(ClassFile());
    std::ofstream(temp.path / "elsewhere") << "";
    // A link at the report's name is refused, and its target stays empty.
    fs::create_symlink(temp.path / "elsewhere", ClassFile());
    EXPECT_EQ(Deliver(), Delivery::kUnreachable);
    EXPECT_EQ(ReadFileBytes(temp.path / "elsewhere"), "");

    // Once the name is free, block 1, which waited through both refusals, is delivered.
    fs::remove(ClassFile());
    EXPECT_EQ(Deliver(), Delivery::kDone);
    EXPECT_EQ(ClassBytes(), Block(1));
}

TEST_F(ClassOutboxTest, DeliveriesKilledAtRandomMomentsLoseAndDoubleNothing) {
    constexpr std::size_t kSize = 48 * 1024;  // so that kills land inside the writes too
    // The fixed seed makes the kill delays the same on every run.
    std::mt19937 random(20);
    std::uniform_int_distribution<int> delay(0, 3000);  // microseconds
    std::set<int> posted;                               // rounds whose post returned
    for (int round = 0; round < 100; ++round) {
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            if (outbox.Post(Block(round, kSize))) {
                [[maybe_unused]] const ssize_t said = write(pipeEnds[1], "p", 1);
            }
            // The exit status is never read; only the pipe byte and the final class file count.
            _exit(Deliver() == Delivery::kDone ? 0 : 1);
        }
        // With the parent's write end closed, the read at 806 returns 0 instead of blocking once
        // the killed child's end is gone.
        close(pipeEnds[1]);
        // Every other round is killed during its delivery, whatever the machine's load; the
        // others at any moment, the post too.
        char said = 0;
        // Even rounds block until the child's post has returned, so their kill lands during or
        // after the delivery. Odd rounds skip the read and may be killed mid-post.
        const bool waited = round % 2 == 0 && read(pipeEnds[0], &said, 1) == 1;
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        // A byte in the pipe means the post returned true before the kill.
        if (waited || read(pipeEnds[0], &said, 1) == 1) {
            posted.insert(round);
        }
        close(pipeEnds[0]);
    }
    // This delivery in the parent takes every block the killed children left waiting.
    ASSERT_EQ(Deliver(), Delivery::kDone);
    EXPECT_EQ(WaitingBlocks(), 0);
    // The class file is whole blocks only, in the order of the rounds, each once, and holds every
    // block whose post returned.
    const std::string bytes = ClassBytes();
    std::set<int> delivered;
    int last = -1;
    // Each block is kSize + 3 bytes. Its number starts at offset 9, after "\r\n\rblock ", and stoi
    // stops at the following space: round 7 reads "7 h" as 7.
    for (std::size_t position = 0; position < bytes.size(); position += kSize + 3) {
        const int number = std::stoi(bytes.substr(position + 9, 3));
        // Strictly rising numbers mean the blocks are in order and none appears twice.
        ASSERT_GT(number, last);
        ASSERT_EQ(bytes.substr(position, kSize + 3), Block(number, kSize));
        delivered.insert(number);
        last = number;
    }
    // A block whose post was not confirmed may or may not be there, so posted need only be a
    // subset.
    EXPECT_TRUE(std::includes(delivered.begin(), delivered.end(), posted.begin(), posted.end()));
    // The 50 even rounds each waited for their post, so at least those count.
    EXPECT_GE(posted.size(), 50u);
}

}  // namespace
