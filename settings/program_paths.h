// Where this run's program folder and report files are, found from the running executable's path
// and the account's folders; the settings load keeps them, the progress view only reads them.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

struct ProgramPaths {
    std::string appFolder;       // folder of the running executable
    std::string reportPath;      // "report.txt" in the folder above appFolder
    std::string userReportPath;  // the account's own report file
};

// appFolder from the running executable's path and reportPath from appFolder (both empty when
// the path cannot be read), and userReportPath, $XDG_DATA_HOME/dudevar/report.txt
// (~/.local/share/dudevar/report.txt; empty without an account folder). The paths are taken
// whole: a path cut short would name the wrong folder.
ProgramPaths FindProgramPaths();

// The report file that this account's time-ups append to: reportPath when the account may append
// to it (MayAppendToFile), else userReportPath, as the drill's report writer finds by opening
// them; empty when reportPath is (the drill then writes no file). Nothing is opened or made.
std::string AccountReportPath(const ProgramPaths& paths);

// "report.txt" in the folder above appFolder: /opt/dudevar/bin gives /opt/dudevar/report.txt, and
// a folder text without a slash is cut at its last backslash.
std::string FormReportPath(const std::string& appFolder);
