#!/usr/bin/env bash
# Run as root: makes 1,000 accounts (removed at exit) and a class folder of their report files,
# 200 sessions each, written with the drill's own report code; times the class's --summary and
# the teacher's view's start-up to its first paint under a private X server, five times each, with
# the peak memory. BUILD_DIR chooses the build folder (build/bench by default); CHILDREN and
# SESSIONS change the class's size.
# SPDX-FileCopyrightText: 2026 dudevar team
# SPDX-License-Identifier: GPL-3.0-or-later
set -euo pipefail
cd "$(dirname "$0")/../.."
source bench/bench_setup.sh
if [[ $(id -u) -ne 0 ]]; then
    echo "run as root: the class's children are accounts of their own" >&2
    exit 1
fi
children=${CHILDREN:-1000}
sessions=${SESSIONS:-200}
prefix=dvb$$x

configure_bench_build
cmake --build "$build" -j2 --target class_bench progress_start_bench

make_work_folder dudevar-class-bench
remove_accounts() {
    getent passwd | cut -d: -f1 | grep "^$prefix" | while read -r name; do
        userdel "$name" || true
    done
    stop_work
}
trap remove_accounts EXIT

for ((child = 0; child < children; child++)); do
    printf '%s%04d:!:::class bench:%s/home:/usr/sbin/nologin\n' "$prefix" "$child" "$work"
done > "$work/accounts"
newusers "$work/accounts"

class=$work/classes/3a
"$build/bench/progress/class_bench" make "$class" "$prefix" "$children" "$sessions"
du -sh "$class/reports"

"$build/bench/progress/class_bench" summary "$class" >/dev/null  # the files in the page cache
for _ in 1 2 3 4 5; do
    "$build/bench/progress/class_bench" summary "$class"
done

start_xvfb
mkdir -m 700 "$work/runtime"
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work/runtime
for _ in 1 2 3 4 5; do
    "$build/bench/progress/progress_start_bench" --class "$class"
done
