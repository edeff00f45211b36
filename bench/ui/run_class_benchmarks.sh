#!/usr/bin/env bash
# Times the drill in a class whose file server is stopped, then hung, against the drill with no
# class at all: start-up to the first picture, and the first picture to the report window at
# time-up (ui_bench --against). The class folder is served on the loopback by OpenSSH's
# SFTP server through socat and mounted with sshfs; run as root (sshfs needs /dev/fuse). Options
# after the script's name go to ui_bench (--starts, --time-ups); BUILD_DIR chooses the
# build folder (build/bench by default).
# SPDX-FileCopyrightText: 2026 dudevar team
# SPDX-License-Identifier: GPL-3.0-or-later
set -euo pipefail
cd "$(dirname "$0")/../.."
source bench/bench_setup.sh

configure_bench_build
cmake --build "$build" -j2

make_work_folder dudevar-class-bench
server_pid=
sshfs_pid=
stop_class_work() {
    if [[ -n "$server_pid" ]]; then
        kill -CONT -- "-$server_pid" 2>/dev/null || true
        kill -- "-$server_pid" 2>/dev/null || true
    fi
    fusermount3 -u -z "$work/mount" 2>/dev/null || true
    [[ -z "$sshfs_pid" ]] || kill "$sshfs_pid" 2>/dev/null || true
    stop_work
}
trap stop_class_work EXIT

# Two installs, alike but for the machine hive: the one with no class, and the one naming the
# folder of classes mounted from the server.
cmake --install "$build" --prefix "$work/plain" >/dev/null
cp -a "$work/plain" "$work/class"
key='[HKEY_LOCAL_MACHINE\SOFTWARE\QUORVEX\DUDEVAR]'
printf 'REGEDIT4\r\n\r\n%s\r\n"CLASS_ROOT"="%s"\r\n\r\n' "$key" "$work/mount" \
    >"$work/class/etc/dudevar/system.reg"
for app in plain class; do
    silence_right_answer "$work/$app/bin"
done

# The account's settings: pictures on, sound off, a 5-second clock, eight characters; the class
# sets the same eight, so both drills draw alike.
characters="A K R 3 7 es ks ws"
mkdir -p "$work/config/dudevar" "$work/runtime" "$work/served/3a/children" "$work/mount"
chmod 700 "$work/runtime"
settings_hive 5 "$characters" >"$work/config/dudevar/system.reg"
settings_hive 5 "$characters" >"$work/served/3a/settings.reg"
install -d -m 3773 "$work/served/3a/reports"

# The SFTP server, in a process group of its own, and the share mounted from it.
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0))
print(s.getsockname()[1])')
start_server() {
    setsid socat "TCP-LISTEN:$port,bind=127.0.0.1,reuseaddr,fork" \
        EXEC:/usr/lib/openssh/sftp-server &
    server_pid=$!
    until socat -u OPEN:/dev/null "TCP:127.0.0.1:$port" 2>/dev/null; do sleep 0.1; done
}
start_server
sshfs -f -o "directport=$port,reconnect" "127.0.0.1:$work/served" "$work/mount" \
    2>"$work/sshfs.log" &
sshfs_pid=$!
until [[ -d "$work/mount/3a" ]]; do sleep 0.1; done

start_xvfb
export XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime XDG_CACHE_HOME=$work/cache
export XDG_DATA_HOME=$work/data QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy

# A start with the server up reads the class and keeps its values, as a child's first start does.
timeout 5 "$work/class/bin/dudevar" >/dev/null 2>&1 || true
grep -q '^class ' "$work/cache/dudevar/classes.txt"

bench() {
    "$build/bench/ui/ui_bench" --drill "$work/class/bin/dudevar" \
        --against "$work/plain/bin/dudevar" \
        --letters "$work/plain/bin/letters" --characters "$characters" "$@"
}

echo "== the file server stopped"
kill -- "-$server_pid"
wait "$server_pid" 2>/dev/null || true
bench "$@"

echo "== the file server hung (its processes stopped, the connection open)"
start_server
ls "$work/mount/3a" >/dev/null  # sshfs connects again
kill -STOP -- "-$server_pid"
bench "$@"
