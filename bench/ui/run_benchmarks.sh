#!/usr/bin/env bash
# Builds the program and the user-interface benchmarks, installs the program into a scratch
# application folder with its own settings hive, starts a private X server and prints the figures
# that ui_bench measures. Options after the script's name go to ui_bench (--starts, --answers,
# --memory-answers, --idle-seconds); BUILD_DIR chooses the build folder (build/bench by default).
# SPDX-FileCopyrightText: 2026 dudevar team
# SPDX-License-Identifier: GPL-3.0-or-later
set -euo pipefail
cd "$(dirname "$0")/../.."
source bench/bench_setup.sh

configure_bench_build
cmake --build "$build" -j2  # everything the install takes, and the benchmarks

make_work_folder dudevar-ui-bench

cmake --install "$build" --prefix "$work/app" >/dev/null
app=$work/app/bin

silence_right_answer "$app"

# Settings: pictures on, sound off, the clock counting down from an hour (so no run reaches the
# end), and eight characters of distinct shapes enabled.
characters="A K R 3 7 es ks ws"
mkdir -p "$work/config/dudevar" "$work/runtime"
chmod 700 "$work/runtime"
settings_hive 3600 "$characters" >"$work/config/dudevar/system.reg"

start_xvfb
export XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime
export QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy

"$build/bench/ui/ui_bench" --drill "$app/dudevar" --bare "$build/bench/ui/bare_window" \
    --letters "$app/letters" --characters "$characters" "$@"
