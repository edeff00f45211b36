# Sourced by the benchmark scripts: the Release build with benchmarks, a scratch folder and a
# private X server, both gone at exit, a silent right-answer sound and the settings hive.
# SPDX-FileCopyrightText: 2026 dudevar team
# SPDX-License-Identifier: GPL-3.0-or-later

# configure_bench_build: installs what the benchmarks need and configures the Release build with
# benchmarks in BUILD_DIR (build/bench by default), which it sets as build.
configure_bench_build() {
    bash tools/install-deps.sh test
    build=${BUILD_DIR:-build/bench}
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DDUDEVAR_BENCH=ON \
        -DBUILD_TESTING=OFF >/dev/null
}

# make_work_folder NAME: sets work to a new folder under /tmp, removed at exit with the X server.
make_work_folder() {
    work=$(mktemp -d "/tmp/$1-XXXXXX")
    xvfb_pid=
    trap stop_work EXIT
}

stop_work() {
    if [[ -n "$xvfb_pid" ]]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}

# start_xvfb: starts Xvfb without TCP and exports DISPLAY.
start_xvfb() {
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
    export DISPLAY=":$(head -n 1 "$work/display")"
}

# silence_right_answer APP_BIN: a right answer waits for "correct.wav" to end; one silent sample
# in the same format leaves the sound's length out of the answer figures.
silence_right_answer() {
    python3 - "$1/correct.wav" <<'EOF'
import sys
import wave

with wave.open(sys.argv[1]) as sound:
    params = sound.getparams()
with wave.open(sys.argv[1], "wb") as sound:
    sound.setparams(params)
    sound.writeframes(bytes(params.sampwidth * params.nchannels))
EOF
}

# settings_hive SECONDS CHARACTERS: a settings hive with pictures on, sound off, the clock counting
# down from SECONDS, and the CHARACTERS ("A K 3 es") enabled, on standard output.
settings_hive() {
    printf 'REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\QUORVEX\\DUDEVAR]\r\n'
    printf '"PICTURE"=dword:00000001\r\n"SOUND"=dword:00000000\r\n'
    printf '"USE_TIMER"=dword:00000001\r\n"MAX_TIMER"=dword:%08x\r\n' "$1"
    for name in {A..Z} {0..9} {a..z}s; do
        enabled=0
        [[ " $2 " == *" $name "* ]] && enabled=1
        printf '"%s"=dword:%08x\r\n' "$name" "$enabled"
    done
    printf '\r\n'
}
