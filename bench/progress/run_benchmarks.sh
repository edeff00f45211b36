#!/usr/bin/env bash
# Builds the progress view's benchmarks, writes a 100 MB report file with the drill's own report
# code, times reading it (and prints the peak memory), then times the window's start-up to its
# first paint with that file under a private X server, five times. BUILD_DIR chooses the build
# folder (build/bench by default).
set -euo pipefail
cd "$(dirname "$0")/../.."

bash tools/install-deps.sh test

build=${BUILD_DIR:-build/bench}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DDUDEVAR_BENCH=ON >/dev/null
cmake --build "$build" -j2 --target report_reader_bench progress_start_bench

work=$(mktemp -d /tmp/dudevar-progress-bench-XXXXXX)
xvfb_pid=
cleanup() {
    if [[ -n "$xvfb_pid" ]]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

report=$work/report.txt
"$build/bench/progress/report_reader_bench" "$report"

exec 3>"$work/display"
Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1280x1024x24 2>"$work/xvfb.log" &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 100); do
    [[ -s "$work/display" ]] && break
    sleep 0.1
done
if [[ ! -s "$work/display" ]]; then
    cat "$work/xvfb.log" >&2
    echo "Xvfb did not start" >&2
    exit 1
fi
mkdir -m 700 "$work/runtime"
export DISPLAY=":$(head -n 1 "$work/display")" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work/runtime
for _ in 1 2 3 4 5; do
    "$build/bench/progress/progress_start_bench" "$report"
done
