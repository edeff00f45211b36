#!/usr/bin/env bash
# Creates, shows or resets the drill's settings key in the user's hive file; the program itself
# only opens the key and never creates it.
#   create-settings-key.sh [create]  create the hive, or the key in it, when missing (and say so)
#   create-settings-key.sh show      print the key with its values
#   create-settings-key.sh reset     remove the key's values: the next start stores the defaults
# Changes are made under the lock the program takes (flock on the hive's folder) and replace
# the hive in one durable rename. A hive that is a symbolic link keeps its link: the file it
# leads to is replaced. A hive that is not a regular file (a FIFO, a device) is left alone.
set -euo pipefail

key='HKEY_LOCAL_MACHINE\SOFTWARE\QUORVEX\DUDEVAR'
if [[ "${XDG_CONFIG_HOME:-}" == /* ]]; then
    folder=$XDG_CONFIG_HOME/dudevar
else
    folder=$HOME/.config/dudevar
fi
hive=$folder/system.reg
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
    echo "usage: $0 [create|show|reset]" >&2
    exit 2
    ;;
esac
