// Times reading a 100 MB report file written by the drill's own report code, and reports the
// process's peak memory and the sessions' own share of it.
// Usage: report_reader_bench [benchmark options] FILE (FILE is written first when missing).
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <random>
#include <string>

#include "drill_report.h"
#include "file_bytes.h"
#include "letter_table.h"
#include "random_drill.h"
#include "report_sources.h"

namespace {

constexpr std::uintmax_t kFileBytes = 100'000'000;

std::string reportPath;

// Hourly drills of 12 to 30 characters with a few answers each, until the file holds 100 MB.
void WriteReport(const std::string& path) {
    BuildLetterTable();
    std::mt19937 random(11);
    std::time_t when = 946'684'800;  // 2000-01-01
    while (!std::filesystem::exists(path) || std::filesystem::file_size(path) < kFileBytes) {
        WriteDrillReport(RandomDrill(random), path, "", AppendWhole, when);
        when += 3600;
    }
}

std::size_t SessionBytes(const ReportReading& reading) {
    std::size_t bytes = reading.sessions.capacity() * sizeof(Session);
    for (const Session& session : reading.sessions) {
        bytes += session.counts.capacity() * sizeof(CharacterCounts);
    }
    return bytes;
}

void ReadHundredMegabytes(benchmark::State& state) {
    ReportReading reading;
    for (auto _ : state) {
        reading = {};
        if (!ReadReportFile(reportPath, reading).Worked()) {
            state.SkipWithError("the report file cannot be read");
            return;
        }
        benchmark::DoNotOptimize(reading);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto fileBytes = static_cast<double>(std::filesystem::file_size(reportPath));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fileBytes));
    state.counters["file_MB"] = fileBytes / 1e6;
    state.counters["sessions"] = static_cast<double>(reading.sessions.size());
    state.counters["unreadable"] = static_cast<double>(reading.unreadableBlocks);
    state.counters["sessions_MB"] = static_cast<double>(SessionBytes(reading)) / 1e6;
    state.counters["peak_RSS_MB"] = static_cast<double>(usage.ru_maxrss) / 1e3;
}

BENCHMARK(ReadHundredMegabytes)->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: report_reader_bench [benchmark options] FILE\n");
        return 2;
    }
    reportPath = argv[1];
    if (!std::filesystem::exists(reportPath)) {
        WriteReport(reportPath);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
