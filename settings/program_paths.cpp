// The program's folder and report paths, from the platform's executable path and account folders.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "program_paths.h"

#include "file_access.h"
#include "module_path.h"
#include "path_separator.h"
#include "user_folders.h"

ProgramPaths FindProgramPaths() {
    ProgramPaths paths;
    const std::string userData = UserDataFolder();
    // An empty user folder leaves userReportPath empty rather than a bare separator followed by
    // report.txt.
    if (!userData.empty()) {
        paths.userReportPath = userData + kPathSeparator + "report.txt";
    }
    paths.appFolder = ExecutableFolder();
    // The check is needed because FormReportPath on an empty text would still return a separator
    // plus report.txt.
    if (!paths.appFolder.empty()) {
        paths.reportPath = FormReportPath(paths.appFolder);
    }
    return paths;
}

std::string AccountReportPath(const ProgramPaths& paths) {
    // An empty reportPath is returned as it is, so the result is empty even when userReportPath is
    // set.
    if (paths.reportPath.empty() || MayAppendToFile(paths.reportPath)) {
        return paths.reportPath;
    }
    return paths.userReportPath;
}

std::string FormReportPath(const std::string& appFolder) {
    std::string folder = appFolder;
    // A trailing slash is found first: "/opt/x/" is cut to "/opt/x", putting the report inside
    // appFolder itself. With no separator at all, the whole text is kept.
    std::size_t separator = folder.rfind('/');
    if (separator == std::string::npos) {
        separator = folder.rfind('\\');
    }
    if (separator != std::string::npos) {
        folder.resize(separator);
    }
    return folder + kPathSeparator + "report.txt";
}
