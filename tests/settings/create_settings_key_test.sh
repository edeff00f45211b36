#!/usr/bin/env bash
# Tests of tools/create-settings-key.sh together with the settings probe: the key it creates
# opens, show lists the values, reset empties the key and keeps the rest, a hive without the key
# gets it. Usage: create_settings_key_test.sh <script> <settings_probe>
set -euo pipefail
script=$1
probe=$2
XDG_CONFIG_HOME=$(mktemp -d)
export XDG_CONFIG_HOME
trap 'rm -rf "$XDG_CONFIG_HOME"' EXIT
hive=$XDG_CONFIG_HOME/dudevar/system.reg
key='HKEY_LOCAL_MACHINE\SOFTWARE\QUORVEX\DUDEVAR'

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

[[ "$("$script")" == "Created $hive with the empty key $key." ]] || fail "first create"
[[ -z "$("$script")" ]] || fail "a second create changes something"
[[ "$("$probe" | head -n 1)" == 0 ]] || fail "the created key does not open"
[[ "$("$script" show | grep -c '=')" == 67 ]] || fail "show does not list the 67 values"

printf '; note\r\n[HKEY_X]\r\n"x"=hex:01,\\\r\n  02\r\n\r\n' >>"$hive"
"$script" reset >/dev/null
[[ "$(cat "$hive")" == $'REGEDIT4\r\n\r\n['"$key"$']\r\n\r\n; note\r\n[HKEY_X]\r\n"x"=hex:01,\\\r\n  02\r\n\r' ]] ||
    fail "reset: $(cat -A "$hive")"
"$probe" >/dev/null
[[ "$("$script" show | grep -c '=')" == 67 ]] || fail "the start after a reset stores no defaults"

printf 'REGEDIT4\n\n[HKEY_X]\n"x"=dword:1' >"$hive"
[[ "$("$script")" == "Added the empty key $key to $hive." ]] || fail "key added to a hive"
[[ "$("$probe" | head -n 1)" == 0 ]] || fail "the added key does not open"
[[ "$(cat "$hive")" == $'REGEDIT4\n\n[HKEY_X]\n"x"=dword:1\r\n['"$key"$']\r\n"APP_FOLDER"='* ]] ||
    fail "the other key was not kept as it was: $(cat -A "$hive")"
echo "create-settings-key.sh: all checks passed"
