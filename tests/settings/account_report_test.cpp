// Tests of the report file named as an account's own: it is the file the drill's report writer
// appends that account's block to, whether or not the account may write the install's.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "drill_report.h"
#include "file_bytes.h"
#include "in_child.h"
#include "program_paths.h"
#include "report_builders.h"

namespace {

namespace fs = std::filesystem;

class AccountReportTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "account_report_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        // As root the checks run as "nobody", who may enter the folders but write only where
        // the case allows.
        fs::permissions(root, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
        fs::create_directory(root / "user");
        fs::permissions(root / "user", fs::perms::all);
        paths.reportPath = (root / "install" / "report.txt").string();
        paths.userReportPath = (root / "user" / "dudevar" / "report.txt").string();
    }

    void TearDown() override {
        std::error_code error;
        fs::permissions(root / "install", fs::perms::all, error);
        fs::remove_all(root);
    }

    fs::path root;
    ProgramPaths paths;
};

TEST_F(AccountReportTest, IsTheFileTheReportWriterAppendsTheAccountsBlockTo) {
    enum Install { kNoFolder, kNoFile, kWritableFile, kReadOnlyFile, kFolderInstead };
    const struct {
        const char* name;
        Install install;
        bool folderWritable;
        bool installTakesTheBlock;
    } cases[] = {
        {"no report yet, in a folder the account may write", kNoFile, true, true},
        {"no report yet, in a folder it may not write", kNoFile, false, false},
        {"a report it may write, in a folder it may not", kWritableFile, false, true},
        {"a report it may not write, in a folder it may", kReadOnlyFile, true, false},
        {"a folder in the report's place", kFolderInstead, true, false},
        {"no install folder", kNoFolder, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(root / "install");
        fs::remove_all(root / "user" / "dudevar");
        if (c.install != kNoFolder) {
            fs::create_directory(root / "install");
        }
        if (c.install == kWritableFile || c.install == kReadOnlyFile) {
            std::ofstream(paths.reportPath).close();
            chmod(paths.reportPath.c_str(), c.install == kWritableFile ? 0666 : 0444);
        } else if (c.install == kFolderInstead) {
            fs::create_directory(paths.reportPath);
        }
        if (c.install != kNoFolder) {
            chmod((root / "install").c_str(), c.folderWritable ? 0777 : 0555);
        }
        const std::string& taker = c.installTakesTheBlock ? paths.reportPath : paths.userReportPath;

        EXPECT_TRUE(SucceedsInAChild([&] {
            if (!DropRootToNobody() || AccountReportPath(paths) != taker) {
                return false;
            }
            WriteDrillReport(ListOf({Entry('A', 1, 0)}), paths.reportPath, paths.userReportPath,
                             AppendWhole);
            return ReadFileBytes(taker).value_or("").find("A\t\t1\t\t0\t\t100") !=
                   std::string::npos;
        }));
        chmod((root / "install").c_str(), 0777);
    }
}

// Nothing is opened to find out: a FIFO in the report's place, which an open for writing would
// wait on, is not the account's report file.
TEST_F(AccountReportTest, IsNeverAFifo) {
    fs::create_directory(root / "install");
    ASSERT_EQ(mkfifo(paths.reportPath.c_str(), 0666), 0);
    EXPECT_EQ(AccountReportPath(paths), paths.userReportPath);
}

}  // namespace
