#!/usr/bin/env bash
# Creates, shows or resets the drill's settings key in one of its two hives: the account's own,
# which takes every change the program makes, or the machine hive of an install, which the
# program only reads (an install creates it holding the empty key). Which one is always said:
#   create-settings-key.sh --user [create|show|reset]
#   create-settings-key.sh --machine PREFIX [create|show|reset]
# PREFIX is the install's prefix (/opt/dudevar for tools/run.sh and the package); its machine
# hive is where cmake/machine_hive.cmake puts it (/etc/opt/dudevar/system.reg for /opt/dudevar).
#   create  create the hive, or the key in it, when missing (and say so); the default
#   show    print the key with its values
#   reset   remove the key's values: the account's next start stores the defaults (values reset
#           in the machine hive reach only accounts that do not hold their own yet)
# Changes are made under the lock the program takes (flock on the hive's folder) and replace
# the hive in one durable rename. A hive that is a symbolic link keeps its link: the file it
# leads to is replaced. A hive that is not a regular file (a FIFO, a device) is left alone.
# SPDX-FileCopyrightText: 2026 dudevar team
# SPDX-License-Identifier: GPL-3.0-or-later
set -euo pipefail
rules=$(dirname "$0")/../cmake/machine_hive.cmake

usage() {
    echo "usage: $0 --user [create|show|reset]" >&2
    echo "       $0 --machine PREFIX [create|show|reset]" >&2
    exit 2
}

case "${1:-}" in
--user)
    if [[ "${XDG_CONFIG_HOME:-}" == /* ]]; then
        hive=$XDG_CONFIG_HOME/dudevar/system.reg
    else
        hive=$HOME/.config/dudevar/system.reg
    fi
    shift ;;
--machine)
    [[ $# -ge 2 ]] || usage
    hive=$(cmake -DPREFIX="$2" -P "$rules")
    shift 2 ;;
*)
    usage ;;
esac
folder=$(dirname -- "$hive")
key='HKEY_LOCAL_MACHINE\SOFTWARE\QUORVEX\DUDEVAR'
export KEY="[$key]"

no_key() {
    echo "No key $key in $hive." >&2
    exit 1
}

# Sets target to the file the hive path leads to through any symbolic links (it need not exist
# yet); refuses anything there that is not a regular file, as the program does.
find_target() {
    if ! target=$(readlink -f -- "$hive"); then
        if [[ -L "$hive" ]]; then
            echo "$hive is a link into a folder that does not exist." >&2
            exit 1
        fi
        target=$hive
    fi
    if [[ -e "$target" && ! -f "$target" ]]; then
        echo "$hive is not a regular file; it is left alone." >&2
        exit 1
    fi
}

# The hive's bytes. The open never waits, so not even a FIFO put in the hive's place since
# find_target can hold the script up.
hive_text() {
    dd if="$target" iflag=nonblock status=none
}

# True when the hive has a section for the key (letter case, CR and trailing blanks ignored).
# grep reads to the end: stopping at the first match would break the pipe of a large hive.
has_key() {
    hive_text | tr -d '\r' | sed 's/[ \t]*$//' | grep -ixF -- "$KEY" >/dev/null
}

lock_folder() {
    exec 9<"$folder"
    flock 9
}

# Flushes the finished new hive to disk and renames it over the target, keeping the target's
# permissions, then flushes the target's folder so that the rename outlasts a crash.
replace_hive() {
    if [[ -e "$target" ]]; then
        chmod --reference="$target" "$target.new"
    fi
    sync -- "$target.new"
    mv -f -- "$target.new" "$target"
    sync -- "$(dirname -- "$target")"
}

case "${1:-create}" in
create)
    mkdir -p "$folder"
    lock_folder
    find_target
    if [[ ! -e "$target" ]]; then
        printf 'REGEDIT4\r\n\r\n%s\r\n\r\n' "$KEY" >"$target.new"
        replace_hive
        echo "Created $hive with the empty key $key."
    elif ! has_key; then
        { hive_text; [[ -z "$(hive_text | tail -c 1)" ]] || printf '\r\n'; printf '%s\r\n\r\n' "$KEY"; } >"$target.new"
        replace_hive
        echo "Added the empty key $key to $hive."
    fi
    ;;
show)
    find_target
    if [[ ! -e "$target" ]] || ! has_key; then
        no_key
    fi
    # The key's first section only: a later one of the same key is never read by the program.
    hive_text | tr -d '\r' | awk '
        /^\[/ { line = $0; sub(/[ \t]+$/, "", line); inside = tolower(line) == tolower(ENVIRON["KEY"]) && !shown++ }
        inside'
    ;;
reset)
    find_target
    if [[ ! -e "$target" ]] || ! has_key; then
        no_key
    fi
    lock_folder
    # Drops the key's value lines, with their continuation lines; keeps everything else.
    hive_text | awk '
        { line = $0; sub(/\r$/, "", line); sub(/[ \t]+$/, "", line) }
        continued { continued = line ~ /\\$/; next }
        /^\[/ { inside = tolower(line) == tolower(ENVIRON["KEY"]) }
        inside && /^["@]/ { continued = line ~ /\\$/; next }
        { print }' >"$target.new"
    replace_hive
    echo "Removed the values of $key; the next start stores the defaults."
    ;;
*)
    usage
    ;;
esac
