// Tests of making a class folder: the owners, modes and access lists of each of its places, made
// anew and put right again without a file lost, and the refusals (not root, no such group, a link
// or a file in a folder's place). They need root, and the groups "users" and "staff" of every
// Debian system stand for the class and its teachers.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "class_setup.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "file_acl.h"
#include "file_bytes.h"
#include "in_child.h"
#include "temp_class.h"
#include "temp_hive.h"

namespace {

namespace fs = std::filesystem;

// Owner, group, mode and access list of what is at path, in one line.
std::string Looks(const fs::path& path) {
    struct stat file {};
    if (lstat(path.c_str(), &file) != 0) {
        return "missing";
    }
    char mode[8];
    std::snprintf(mode, sizeof mode, "%05o", file.st_mode & 07777);
    const std::string defaults = AclText(path, ACL_TYPE_DEFAULT);
    return std::to_string(file.st_uid) + ":" + std::to_string(file.st_gid) + " " + mode + " " +
           AclText(path) + (defaults.empty() ? "" : " default " + defaults);
}

class ClassSetup : public ::testing::Test {
  protected:
    void SetUp() override {
        if (geteuid() != 0 || getgrnam("users") == nullptr || getgrnam("staff") == nullptr) {
            GTEST_SKIP() << "needs root, and the groups users and staff";
        }
        classId = std::to_string(getgrnam("users")->gr_gid);
        teachersId = std::to_string(getgrnam("staff")->gr_gid);
        folder = temp.root / "3b";
    }

    // The places of a class folder as they should look, in the order listed.
    std::vector<std::string> Wanted() const {
        return {"0:" + classId + " 02770 u::rwx,g::--x,g:" + teachersId +
                    ":rwx,m::rwx,o::--- default u::rwx,g::r-x,g:" + teachersId +
                    ":rwx,m::rwx,o::---",
                "0:" + classId + " 00640 u::rw-,g::r--,g:" + teachersId + ":r--,m::r--,o::---",
                "0:" + teachersId + " 02771 u::rwx,g::rwx,o::--x",
                "0:" + teachersId + " 03753 u::rwx,g::r-x,o::-wx"};
    }
    std::vector<std::string> Found() const {
        return {Looks(folder), Looks(folder / "settings.reg"), Looks(folder / "children"),
                Looks(folder / "reports")};
    }

    TempClass temp;
    std::string classId;
    std::string teachersId;
    fs::path folder;
};

TEST_F(ClassSetup, MakesEachPlaceWithItsOwnersModesAndAccessList) {
    const Outcome made = CreateClassFolder(folder.string() + "/", "users", "staff");
    ASSERT_TRUE(made.Worked()) << made.Message();
    EXPECT_EQ(Found(), Wanted());
    EXPECT_EQ(ReadFileBytes(folder / "settings.reg"),
              "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\QUORVEX\\DUDEVAR]\r\n\r\n");
}

// Run on a class folder whose modes someone changed, it puts them right and keeps every file,
// the settings' values included.
TEST_F(ClassSetup, PutsAnExistingFolderRightAndKeepsItsFiles) {
    ASSERT_TRUE(CreateClassFolder(folder, "users", "staff").Worked());
    const std::string settings = HiveWithSettingsKey("\"A\"=dword:00000001\r\n");
    std::ofstream(folder / "settings.reg", std::ios::binary) << settings;
    std::ofstream(folder / "reports" / "anna@pc1.txt") << "anna's";
    std::ofstream(folder / "children" / "anna.reg") << "set";
    for (const char* place : {"", "settings.reg", "children", "reports"}) {
        ASSERT_TRUE(SetAcl(folder / place, "u::rwx,g::rwx,o::rwx"));
    }
    ASSERT_TRUE(SetAcl(folder / "reports", "u::rwx,g::rwx,o::rwx", ACL_TYPE_DEFAULT));

    const Outcome made = CreateClassFolder(folder, "users", "staff");
    ASSERT_TRUE(made.Worked()) << made.Message();
    EXPECT_EQ(Found(), Wanted());
    EXPECT_EQ(ReadFileBytes(folder / "settings.reg"), settings);
    EXPECT_EQ(ReadFileBytes(folder / "reports" / "anna@pc1.txt"), "anna's");
    EXPECT_EQ(ReadFileBytes(folder / "children" / "anna.reg"), "set");
}

TEST_F(ClassSetup, RefusesWhatItCannotUse) {
    const fs::path linked = temp.root / "linked";
    fs::create_directories(linked / "children");
    fs::create_directory_symlink(temp.root / "elsewhere", linked / "reports");
    const fs::path fileInPlace = temp.root / "file";
    fs::create_directory(fileInPlace);
    fs::create_directory(fileInPlace / "settings.reg");
    const struct {
        fs::path folder;
        const char* group;
        std::string message;
    } cases[] = {
        {folder, "nosuchgroup7", "there is no group nosuchgroup7"},
        {temp.root / "none" / "3b", "users",
         "cannot make " + (temp.root / "none" / "3b").string() + ": No such file or directory"},
        {linked, "users", (linked / "reports").string() + " is a symbolic link"},
        {fileInPlace, "users", (fileInPlace / "settings.reg").string() + " is not a regular file"},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(CreateClassFolder(test.folder, test.group, "staff").Message(), test.message);
    }
    EXPECT_FALSE(fs::exists(folder));
    EXPECT_FALSE(fs::exists(temp.root / "none"));
    EXPECT_TRUE(SucceedsInAChild([this] {
        return DropRootToNobody() && CreateClassFolder(folder, "users", "staff").Message() ==
                                         "only root may make a class folder";
    }));
}

}  // namespace
