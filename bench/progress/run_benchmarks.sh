#!/usr/bin/env bash
# Builds the progress view's benchmarks, writes a 100 MB report file with the drill's own report
# code, times reading it (and prints the peak memory), then times the window's start-up to its
# first paint with that file under a private X server, five times. BUILD_DIR chooses the build
# folder (build/bench by default).
# SPDX-FileCopyrightText: 2026 dudevar team
# SPDX-License-Identifier: GPL-3.0-or-later
set -euo pipefail
cd "$(dirname "$0")/../.."
source bench/bench_setup.sh

configure_bench_build
cmake --build "$build" -j2 --target report_reader_bench progress_start_bench

make_work_folder dudevar-progress-bench

report=$work/report.txt
"$build/bench/progress/report_reader_bench" "$report"

start_xvfb
mkdir -m 700 "$work/runtime"
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work/runtime
for _ in 1 2 3 4 5; do
    "$build/bench/progress/progress_start_bench" "$report"
done
