// Time of LoadSettings (with the save of all 67 values it ends with) and of SaveSettings alone
// (the Setup window's OK), on a small hive and on large hives of several shapes; the hives live
// in a temporary folder on the same disk as /tmp.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "letter_table.h"
#include "settings_store.h"

namespace {

const std::string kSettingsSection = "[HKEY_LOCAL_MACHINE\\SOFTWARE\\QUORVEX\\DUDEVAR]\r\n";

// Lines "NAME000001"=dword:00000001 for count values.
std::string NumberLines(const char* prefix, int count) {
    std::string lines;
    char line[64];
    for (int i = 0; i < count; ++i) {
        std::snprintf(line, sizeof line, "\"%s%06d\"=dword:%08x\r\n", prefix, i, i);
        lines += line;
    }
    return lines;
}

// The settings key holding count values besides its own.
std::string ValuesInTheSettingsKey(int count) {
    return "REGEDIT4\r\n\r\n" + kSettingsSection + NumberLines("V", count) + "\r\n";
}

// An empty settings key, then another key holding count values.
std::string ValuesInAnotherKey(int count) {
    return "REGEDIT4\r\n\r\n" + kSettingsSection + "\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Other]\r\n" +
           NumberLines("V", count) + "\r\n";
}

// count keys with one value each, then the settings key.
std::string ManyKeys(int count) {
    std::string text = "REGEDIT4\r\n\r\n";
    char section[96];
    for (int i = 0; i < count; ++i) {
        std::snprintf(
            section, sizeof section,
            "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Other\\K%06d]\r\n\"x\"=dword:00000001\r\n\r\n", i);
        text += section;
    }
    return text + kSettingsSection + "\r\n";
}

// The settings key holding count binary values of 64 KB each, written as continued hex lines.
std::string LongHexValuesInTheSettingsKey(int count) {
    std::string text = "REGEDIT4\r\n\r\n" + kSettingsSection;
    for (int i = 0; i < count; ++i) {
        text += "\"Blob" + std::to_string(i) + "\"=hex:";
        for (int byte = 0; byte < 65536; ++byte) {
            text += byte % 25 == 24 ? "5a,\\\r\n  " : "5a,";
        }
        text += "00\r\n";
    }
    return text + "\r\n";
}

// Writes the hive in a fresh temporary folder, loads the settings once (which fills the key with
// the 67 values) and times op on it.
void TimeOnHive(benchmark::State& state, int (*op)(), std::string (*makeHive)(int)) {
    char pattern[] = "/tmp/dudevar-bench-XXXXXX";
    const std::filesystem::path root = mkdtemp(pattern);
    std::filesystem::create_directory(root / "dudevar");
    const std::string hive = makeHive(static_cast<int>(state.range(0)));
    std::ofstream(root / "dudevar" / "system.reg", std::ios::binary) << hive;
    setenv("XDG_CONFIG_HOME", root.c_str(), 1);
    BuildLetterTable();
    if (LoadSettings() != 0) {
        state.SkipWithError("the settings key did not open");
    }

    for (auto _ : state) {
        benchmark::DoNotOptimize(op());
    }

    state.counters["hive_bytes"] = static_cast<double>(hive.size());
    std::filesystem::remove_all(root);
}

struct Shape {
    const char* name;
    std::string (*makeHive)(int);
    std::vector<long> sizes;  // the argument of makeHive
};

// Each shape at one or more sizes, up to about 3 MB of hive.
const Shape kShapes[] = {
    {"ValuesInTheSettingsKey", ValuesInTheSettingsKey, {0, 20000, 100000, 115000}},
    {"ValuesInAnotherKey", ValuesInAnotherKey, {115000}},
    {"ManyKeys", ManyKeys, {20000, 43000}},
    {"LongHexValuesInTheSettingsKey", LongHexValuesInTheSettingsKey, {15}},
};

}  // namespace

int main(int argc, char** argv) {
    const std::pair<const char*, int (*)()> operations[] = {{"LoadSettings", LoadSettings},
                                                            {"SaveSettings", SaveSettings}};
    for (const auto& [operationName, operation] : operations) {
        for (const Shape& shape : kShapes) {
            std::string name = std::string(operationName) + "/" + shape.name;
            benchmark::internal::Benchmark* bench =
                benchmark::RegisterBenchmark(name.c_str(), TimeOnHive, operation, shape.makeHive);
            for (long size : shape.sizes) {
                bench->Arg(size);
            }
            bench->Unit(benchmark::kMillisecond);
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
