// The install's and the user's report files, found from the program's path and the environment,
// and read from regular files only.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "report_sources.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "file_bytes.h"
#include "program_paths.h"

std::vector<std::string> ExistingReportPaths() {
    std::vector<std::string> paths;
    const ProgramPaths program = FindProgramPaths();
    // The install's report path comes first, then the user's. A path that is empty, missing, or
    // that exists() reports an error for is skipped; the error_code overloads do not throw.
    for (const std::string& path : {program.reportPath, program.userReportPath}) {
        std::error_code error;
        if (path.empty() || !std::filesystem::exists(path, error)) {
            continue;
        }
        // With only two candidates, the first kept path is the only earlier one. equivalent()
        // catches the same file reached by two paths so it is not read twice; if equivalent()
        // fails, the path is kept.
        const bool seen = !paths.empty() && std::filesystem::equivalent(paths.front(), path, error);
        if (!seen) {
            paths.push_back(path);
        }
    }
    return paths;
}

Outcome ReadReportFile(const std::string& path, ReportReading& reading) {
    ReportReader reader;
    // errno is read right after the failed read, before any other call can change it.
    if (!ReadFileInPieces(path, [&reader](std::string_view piece) { reader.Feed(piece); })) {
        return Outcome::Failure(FileErrorText(errno));
    }
    // reading is assigned only on success, so a failed file leaves the caller's reading untouched.
    reading = reader.Finish();
    return {};
}

ReportFiles ReadReportFiles(const std::vector<std::string>& paths) {
    ReportFiles files;
    std::vector<ReportReading> readings;
    for (const std::string& path : paths) {
        ReportReading reading;
        const Outcome read = ReadReportFile(path, reading);
        if (read.Worked()) {
            files.read.push_back(path);
            readings.push_back(std::move(reading));
        } else {
            // A failed file is recorded with its reason, and the remaining paths are still read.
            files.unread.push_back({path, read.Message()});
        }
    }
    // The readings of the files that worked are merged once, after every path has been tried.
    files.reading = MergeReadings(std::move(readings));
    return files;
}

std::string CannotReadText(const UnreadFile& file) {
    return "cannot read " + file.path + ": " + file.reason;
}

std::string LeftOutFileText(const UnreadFile& file) {
    return file.path + " could not be read and was left out: " + file.reason;
}

std::string UnreadableBlocksText(std::int64_t blocks) {
    return std::to_string(blocks) + " report blocks could not be read and were left out";
}
