// Tests of class membership: the process's groups, and the class folders found by their owning
// group among those groups.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "class_membership.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "in_child.h"
#include "temp_folder.h"

namespace fs = std::filesystem;

namespace {

// Group numbers no account here uses; only root may give a folder to them.
constexpr gid_t kClassGroup = 64101;
constexpr gid_t kOtherClassGroup = 64102;
constexpr gid_t kForeignGroup = 64103;

TEST(MembershipTest, AClassIsAFolderOwnedByOneOfTheGroups) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "needs root to give folders to other groups";
    }
    TempFolder temp{"dudevar-classes"};
    const auto folderOf = [&](const std::string& name, gid_t group) {
        fs::create_directory(temp.path / name);
        ASSERT_EQ(chown((temp.path / name).c_str(), 0, group), 0);
    };
    folderOf("3a", kClassGroup);
    folderOf("2c", kOtherClassGroup);
    folderOf("4b", kForeignGroup);
    folderOf(".snapshot", kClassGroup);
    std::ofstream(temp.path / "notes") << "a file is no class";
    ASSERT_EQ(chown((temp.path / "notes").c_str(), 0, kClassGroup), 0);
    fs::create_symlink(temp.path / "3a", temp.path / "alias");
    ASSERT_EQ(lchown((temp.path / "alias").c_str(), 0, kClassGroup), 0);

    const std::vector<gid_t> groups = {100, kClassGroup, kOtherClassGroup};
    EXPECT_EQ(MemberClasses(temp.path.string(), groups), (std::vector<std::string>{"2c", "3a"}));
    EXPECT_EQ(MemberClasses(temp.path.string(), {kForeignGroup}), (std::vector<std::string>{"4b"}));
    EXPECT_EQ(MemberClasses(temp.path.string(), {100}), (std::vector<std::string>{}));
    // The folder of classes may itself be reached through a link, as the administrator set it.
    fs::create_symlink(temp.path, temp.path.string() + "-link");
    EXPECT_EQ(MemberClasses(temp.path.string() + "-link", groups),
              (std::vector<std::string>{"2c", "3a"}));
    fs::remove(temp.path.string() + "-link");
}

TEST(MembershipTest, AFolderOfClassesThatIsNotThereGivesNothing) {
    errno = 0;
    EXPECT_EQ(MemberClasses("/nonexistent/dudevar/classes", {0}), std::nullopt);
    EXPECT_EQ(errno, ENOENT);
}

TEST(MembershipTest, TheProcessGroupsAreItsGroupAndSupplementaryGroups) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "needs root to change the process's groups";
    }
    EXPECT_TRUE(SucceedsInAChild([] {
        const gid_t supplementary[] = {kOtherClassGroup, kClassGroup};
        if (setgroups(2, supplementary) != 0 || setgid(kForeignGroup) != 0) {
            return false;
        }
        // The effective group first; the system keeps the others in an order of its own.
        std::vector<gid_t> groups = ProcessGroups();
        std::sort(groups.begin() + 1, groups.end());
        return groups == std::vector<gid_t>{kForeignGroup, kClassGroup, kOtherClassGroup};
    }));
}

}  // namespace
