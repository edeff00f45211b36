#!/usr/bin/env bash
# Creates, shows or resets the drill's settings key in the user's hive file; the program itself
# only opens the key and never creates it.
#   create-settings-key.sh [create]  create the hive, or the key in it, when missing (and say so)
#   create-settings-key.sh show      print the key with its values
#   create-settings-key.sh reset     remove the key's values: the next start stores the defaults
# Changes are made under the lock the program takes (flock on the hive's folder) and replace
# the hive in one rename.
set -euo pipefail

key='HKEY_LOCAL_MACHINE\SOFTWARE\QUORVEX\DUDEVAR'
if [[ "${XDG_CONFIG_HOME:-}" == /* ]]; then
    folder=$XDG_CONFIG_HOME/dudevar
else
    folder=$HOME/.config/dudevar
fi
hive=$folder/system.reg
export KEY="[$key]"

# True when the hive has a section for the key (letter case, CR and trailing blanks ignored).
has_key() {
    tr -d '\r' <"$hive" | sed 's/[ \t]*$//' | grep -qixF -- "$KEY"
}

lock_folder() {
    exec 9<"$folder"
    flock 9
}

# Renames the finished new hive over the old one, keeping the old one's permissions.
replace_hive() {
    if [[ -e "$hive" ]]; then
        chmod --reference="$hive" "$hive.new"
    fi
    mv -f "$hive.new" "$hive"
}

case "${1:-create}" in
create)
    mkdir -p "$folder"
    lock_folder
    if [[ ! -e "$hive" ]]; then
        printf 'REGEDIT4\r\n\r\n%s\r\n\r\n' "$KEY" >"$hive.new"
        replace_hive
        echo "Created $hive with the empty key $key."
    elif ! has_key; then
        { cat "$hive"; [[ -z "$(tail -c 1 "$hive")" ]] || printf '\r\n'; printf '%s\r\n\r\n' "$KEY"; } >"$hive.new"
        replace_hive
        echo "Added the empty key $key to $hive."
    fi
    ;;
show)
    if [[ ! -e "$hive" ]] || ! has_key; then
        echo "No key $key in $hive." >&2
        exit 1
    fi
    tr -d '\r' <"$hive" | awk '
        /^\[/ { line = $0; sub(/[ \t]+$/, "", line); inside = tolower(line) == tolower(ENVIRON["KEY"]) }
        inside'
    ;;
reset)
    if [[ ! -e "$hive" ]] || ! has_key; then
        echo "No key $key in $hive." >&2
        exit 1
    fi
    lock_folder
    # Drops the key's value lines, with their continuation lines; keeps everything else.
    awk '
        { line = $0; sub(/\r$/, "", line); sub(/[ \t]+$/, "", line) }
        continued { continued = line ~ /\\$/; next }
        /^\[/ { inside = tolower(line) == tolower(ENVIRON["KEY"]) }
        inside && /^["@]/ { continued = line ~ /\\$/; next }
        { print }' "$hive" >"$hive.new"
    replace_hive
    echo "Removed the values of $key; the next start stores the defaults."
    ;;
*)
    echo "usage: $0 [create|show|reset]" >&2
    exit 2
    ;;
esac
