// A school-sized class folder for the teacher's view: writes its report files with the drill's own
// report code, or times the class's summary as dudevar-progress --class DIR --summary makes it and
// reports the process's peak memory.
// Usage: class_bench make DIR PREFIX CHILDREN SESSIONS (as root: each file is given to the
//        account PREFIXnnnn it is named after, which must exist)
//        class_bench summary DIR
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <pwd.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <random>
#include <sstream>
#include <string>

#include "command_line.h"
#include "drill_report.h"
#include "file_bytes.h"
#include "letter_table.h"
#include "random_drill.h"

namespace {

// Daily drills of 12 to 30 characters with a few answers each, in the file of each child.
int Make(const std::string& folder, const std::string& prefix, int children, int sessions) {
    BuildLetterTable();
    std::filesystem::create_directories(folder + "/reports");
    std::mt19937 random(11);
    for (int child = 0; child < children; ++child) {
        char login[64];
        std::snprintf(login, sizeof login, "%s%04d", prefix.c_str(), child);
        const std::string path = folder + "/reports/" + login + "@pc1.txt";
        std::time_t when = 1'767'600'000;  // January 2026
        for (int session = 0; session < sessions; ++session) {
            WriteDrillReport(RandomDrill(random), path, "", AppendWhole, when);
            when += 86'400;
        }
        const passwd* account = getpwnam(login);
        if (account == nullptr || chown(path.c_str(), account->pw_uid, account->pw_gid) != 0) {
            std::fprintf(stderr, "cannot give %s to %s\n", path.c_str(), login);
            return 1;
        }
    }
    return 0;
}

int Summary(const std::string& folder) {
    const auto start = std::chrono::steady_clock::now();
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunCommandLine({"--class", folder, "--summary"}, out, err).value_or(2);
    const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(
                                  std::chrono::steady_clock::now() - start)
                                  .count();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::size_t lines = 0;
    for (const char c : out.str()) {
        lines += c == '\n';
    }
    std::printf("--class --summary: %lld ms, %zu lines, status %d, peak memory %ld MB\n",
                static_cast<long long>(milliseconds), lines, status, usage.ru_maxrss / 1024);
    std::cerr << err.str();
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "make" && argc == 6) {
        return Make(argv[2], argv[3], std::stoi(argv[4]), std::stoi(argv[5]));
    }
    if (command == "summary" && argc == 3) {
        return Summary(argv[2]);
    }
    std::fprintf(
        stderr, "usage: class_bench make DIR PREFIX CHILDREN SESSIONS | class_bench summary DIR\n");
    return 2;
}
