// Tests of a class folder's safe opening: no link is followed out of it or inside it, nothing but
// a regular file is opened and no FIFO is waited on, the listing, and the owner check.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "class_folder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "in_child.h"
#include "temp_folder.h"
#include "test_account.h"

namespace fs = std::filesystem;

namespace {

void WriteText(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// A class folder with a file in each place, an outside folder beside it, and links of every
// kind planted in it.
class ClassFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(root() / "outside");
        fs::create_directories(klass() / "children");
        fs::create_directories(klass() / "reports");
        fs::create_directories(klass() / "folder.reg");
        WriteText(root() / "outside" / "secret", "outside");
        WriteText(klass() / "settings.reg", "class settings");
        WriteText(klass() / "children" / "ann.reg", "ann's");
        fs::create_symlink("../settings.reg", klass() / "children" / "bob.reg");
        fs::create_symlink(root() / "outside" / "secret", klass() / "reports" / "ann@pc1.txt");
        fs::create_symlink(root() / "outside" / "new", klass() / "reports" / "bob@pc1.txt");
        fs::create_symlink(root() / "outside", klass() / "escape");
        fs::create_symlink("children", klass() / "kids");
        ASSERT_EQ(mkfifo((klass() / "reports" / "fifo@pc1.txt").c_str(), 0666), 0);
        folder = ClassFolder::Open(klass().string());
        ASSERT_TRUE(folder.has_value()) << std::strerror(errno);
    }

    fs::path root() const { return temp.path; }
    fs::path klass() const { return temp.path / "classes" / "3a"; }

    TempFolder temp{"dudevar-class"};
    std::optional<ClassFolder> folder;
};

TEST_F(ClassFolderTest, OpensRegularFilesBelowItAndRefusesLinksAndEscapes) {
    struct Case {
        const char* relative;
        int error;  // 0: opens
    };
    const Case cases[] = {
        {"settings.reg", 0},
        {"children/ann.reg", 0},
        {"children/bob.reg", ELOOP},     // a link, even one that stays inside
        {"reports/ann@pc1.txt", ELOOP},  // a link out of the folder
        {"escape/secret", ENOTDIR},      // a linked folder on the way
        {"kids/ann.reg", ENOTDIR},       // a linked folder that stays inside
        {"../outside/secret", EINVAL},   // no climbing out
        {"children/../settings.reg", EINVAL},
        {"./settings.reg", EINVAL},
        {"/etc/passwd", EINVAL},
        {"children//ann.reg", EINVAL},
        {"", EINVAL},
        {"folder.reg", EISDIR},
        {"reports/fifo@pc1.txt", EINVAL},
        {"children/none.reg", ENOENT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.relative);
        errno = 0;
        const int fd = folder->OpenFile(c.relative, O_RDONLY);
        if (c.error == 0) {
            EXPECT_GE(fd, 0) << std::strerror(errno);
        } else {
            EXPECT_EQ(fd, -1);
            EXPECT_EQ(errno, c.error) << std::strerror(errno);
        }
        if (fd >= 0) {
            close(fd);
        }
    }
    EXPECT_EQ(folder->ReadFile("children/ann.reg"), "ann's");
    EXPECT_EQ(folder->ReadFile("reports/ann@pc1.txt"), std::nullopt);
}

TEST_F(ClassFolderTest, CreatingNeverWritesThroughALinkOrIntoAFifo) {
    // A dangling link at the name: nothing is made where it points.
    EXPECT_EQ(folder->OpenFile("reports/bob@pc1.txt", O_WRONLY | O_APPEND | O_CREAT, 0640), -1);
    EXPECT_EQ(errno, ELOOP);
    EXPECT_FALSE(fs::exists(root() / "outside" / "new"));
    // A link to a file that exists: the file is not changed.
    EXPECT_EQ(folder->OpenFile("reports/ann@pc1.txt", O_WRONLY | O_APPEND | O_CREAT, 0640), -1);
    EXPECT_EQ(ClassFolder::Open(root().string())->ReadFile("outside/secret"), "outside");
    // A FIFO with no reader is refused at once rather than waited on.
    EXPECT_TRUE(SucceedsInAChild([this] {
        return folder->OpenFile("reports/fifo@pc1.txt", O_WRONLY | O_APPEND | O_CREAT, 0640) == -1;
    }));
    // A new file is made in its place.
    const int fd = folder->OpenFile("reports/ann@pc2.txt", O_WRONLY | O_APPEND | O_CREAT, 0640);
    ASSERT_GE(fd, 0) << std::strerror(errno);
    ASSERT_EQ(write(fd, "x", 1), 1);
    close(fd);
    EXPECT_EQ(folder->ReadFile("reports/ann@pc2.txt"), "x");
    EXPECT_EQ(folder->ReadFile("../outside/secret"), std::nullopt);
}

TEST_F(ClassFolderTest, ListsAFolderWithoutFollowingALinkToIt) {
    std::optional<std::vector<std::string>> names = folder->List("children");
    ASSERT_TRUE(names.has_value());
    std::sort(names->begin(), names->end());
    EXPECT_EQ(*names, (std::vector<std::string>{"ann.reg", "bob.reg"}));
    EXPECT_EQ(folder->List("kids"), std::nullopt);
    EXPECT_EQ(folder->List("escape"), std::nullopt);
    EXPECT_EQ(folder->List(".."), std::nullopt);
    EXPECT_TRUE(folder->List().has_value());
}

TEST_F(ClassFolderTest, AReportsFolderThatOthersMaySearchButNotReadCannotBeListedByThem) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "needs root to drop to another user";
    }
    fs::permissions(root(), fs::perms::all);
    fs::permissions(root() / "classes", fs::perms::all);
    fs::permissions(klass(), fs::perms::all);
    ASSERT_EQ(chmod((klass() / "reports").c_str(), 03733), 0);
    WriteText(klass() / "reports" / "ann@pc9.txt", "ann's report");
    ASSERT_EQ(chmod((klass() / "reports" / "ann@pc9.txt").c_str(), 0644), 0);
    EXPECT_TRUE(SucceedsInAChild([this] {
        return DropRootToNobody() && !folder->List("reports") && errno == EACCES &&
               folder->ReadFile("reports/ann@pc9.txt") == "ann's report";
    }));
}

TEST(ReportOwnerTest, AFileIsTheLoginsOnlyWhenThatAccountOwnsIt) {
    TestAccount account;
    if (!account.Made()) {
        GTEST_SKIP() << "needs root to make an account";
    }
    TempFolder temp;
    const fs::path file = temp.path / "report.txt";
    WriteText(file, "");
    const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    const std::string login = getpwuid(account.uid)->pw_name;
    EXPECT_TRUE(IsOwnedByLogin(fd, "root"));
    EXPECT_FALSE(IsOwnedByLogin(fd, login));
    ASSERT_EQ(fchown(fd, account.uid, account.gid), 0);
    EXPECT_TRUE(IsOwnedByLogin(fd, login));
    EXPECT_FALSE(IsOwnedByLogin(fd, "root"));
    EXPECT_FALSE(IsOwnedByLogin(fd, "no-such-login-dudevar"));
    close(fd);
}

TEST(PlainNameTest, OnlyOneComponentNamesAreTaken) {
    for (const char* name : {"ann", "ann@pc1.txt", "ann.reg", "..ann", "a b"}) {
        EXPECT_TRUE(IsPlainName(name)) << name;
    }
    for (const std::string& name :
         std::vector<std::string>{"", ".", "..", "a/b", "/", std::string("a\0b", 3)}) {
        EXPECT_FALSE(IsPlainName(name)) << name;
    }
}

}  // namespace
