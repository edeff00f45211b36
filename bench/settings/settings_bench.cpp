// Time of one LoadSettings, including the save of all 67 values it ends with, on a hive whose
// key already holds them; the hive lives in a temporary folder on the same disk as /tmp.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "letter_table.h"
#include "settings_record.h"
#include "settings_store.h"

namespace {

void LoadSettingsOnAFullHive(benchmark::State& state) {
    char pattern[] = "/tmp/dudevar-bench-XXXXXX";
    const std::filesystem::path root = mkdtemp(pattern);
    std::filesystem::create_directory(root / "dudevar");
    std::ofstream(root / "dudevar" / "system.reg", std::ios::binary)
        << "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\QUORVEX\\DUDEVAR]\r\n\r\n";
    setenv("XDG_CONFIG_HOME", root.c_str(), 1);
    BuildLetterTable();
    if (LoadSettings() != 0) {  // fills the key with all 67 values
        state.SkipWithError("the settings key did not open");
    }

    for (auto _ : state) {
        benchmark::DoNotOptimize(LoadSettings());
    }

    std::filesystem::remove_all(root);
}

}  // namespace

BENCHMARK(LoadSettingsOnAFullHive)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
