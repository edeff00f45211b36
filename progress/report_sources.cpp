// The install's and the user's report files, found from the program's path and the environment.
#include "report_sources.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "program_paths.h"

std::vector<std::string> ExistingReportPaths() {
    std::vector<std::string> paths;
    const ProgramPaths program = FindProgramPaths();
    for (const std::string& path : {program.reportPath, program.userReportPath}) {
        std::error_code error;
        if (path.empty() || !std::filesystem::exists(path, error)) {
            continue;
        }
        const bool seen = !paths.empty() && std::filesystem::equivalent(paths.front(), path, error);
        if (!seen) {
            paths.push_back(path);
        }
    }
    return paths;
}

Outcome ReadReportFiles(const std::vector<std::string>& paths, ReportReading& reading) {
    std::vector<ReportReading> readings(paths.size());
    for (std::size_t i = 0; i < paths.size(); ++i) {
        errno = 0;
        if (!ReadReportFile(paths[i], readings[i])) {
            return Outcome::Failure("cannot read " + paths[i] + ": " +
                                    (errno != 0 ? std::strerror(errno) : "read error"));
        }
    }
    reading = MergeReadings(std::move(readings));
    return {};
}

std::string UnreadableBlocksText(std::int64_t blocks) {
    return std::to_string(blocks) + " report blocks could not be read and were left out";
}
