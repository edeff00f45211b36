#!/usr/bin/env bash
# Tests of tools/create-settings-key.sh together with the settings probe: the key it creates
# opens, show lists the values, reset empties the key and keeps the rest, a hive without the key
# gets it, a large hive is read whole, a linked hive keeps its link, the machine hive of a prefix
# serves an account without the key, as root with a second account no link or other user's file
# is written through and no hive changes hands, and a FIFO in the hive's place is refused at once.
# Usage: create_settings_key_test.sh <script> <settings_probe>
# SPDX-FileCopyrightText: 2026 dudevar team
# SPDX-License-Identifier: GPL-3.0-or-later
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

[[ "$("$script" --user)" == "Created $hive with the empty key $key." ]] || fail "first create"
[[ -z "$("$script" --user)" ]] || fail "a second create changes something"
[[ "$("$probe" | head -n 1)" == 0 ]] || fail "the created key does not open"
[[ "$("$script" --user show | grep -c '=')" == 67 ]] || fail "show does not list the 67 values"

printf '; note\r\n[HKEY_X]\r\n"x"=hex:01,\\\r\n  02\r\n\r\n' >>"$hive"
"$script" --user reset >/dev/null
[[ "$(cat "$hive")" == $'REGEDIT4\r\n\r\n['"$key"$']\r\n\r\n; note\r\n[HKEY_X]\r\n"x"=hex:01,\\\r\n  02\r\n\r' ]] ||
    fail "reset: $(cat -A "$hive")"
"$probe" >/dev/null
[[ "$("$script" --user show | grep -c '=')" == 67 ]] || fail "the start after a reset stores no defaults"

printf 'REGEDIT4\n\n[HKEY_X]\n"x"=dword:1' >"$hive"
[[ "$("$script" --user)" == "Added the empty key $key to $hive." ]] || fail "key added to a hive"
[[ "$("$probe" | head -n 1)" == 0 ]] || fail "the added key does not open"
[[ "$(cat "$hive")" == $'REGEDIT4\n\n[HKEY_X]\n"x"=dword:1\r\n['"$key"$']\r\n"APP_FOLDER"='* ]] ||
    fail "the other key was not kept as it was: $(cat -A "$hive")"
# The key early in a large hive: the whole hive is read, and the key is found.
{
    printf 'REGEDIT4\r\n\r\n[%s]\r\n\r\n[HKEY_X]\r\n' "$key"
    for ((i = 0; i < 40000; ++i)); do printf '"v%05d"=dword:00000001\r\n' "$i"; done
} >"$hive"
[[ -z "$("$script" --user)" ]] || fail "the key of a large hive was added again"
"$probe" >/dev/null
printf '[%s]\r\n"Later"=dword:00000001\r\n' "$key" >>"$hive"
[[ "$("$script" --user show | grep -c '=')" == 67 ]] || fail "show lists more than the key's first section"

# A hive linked from a dotfiles folder keeps its link; the file it leads to is replaced.
dotfiles=$XDG_CONFIG_HOME/dotfiles
mkdir "$dotfiles"
mv "$hive" "$dotfiles/system.reg"
ln -s ../dotfiles/system.reg "$hive"
"$script" --user reset >/dev/null
[[ "$(readlink "$hive")" == ../dotfiles/system.reg ]] || fail "reset replaced the link"
[[ "$("$script" --user show | grep -c '=')" == 0 ]] || fail "reset did not empty the linked hive"
rm "$dotfiles/system.reg"
[[ "$("$script" --user)" == "Created $hive with the empty key $key." ]] || fail "create through a link"
[[ "$(readlink "$hive")" == ../dotfiles/system.reg ]] || fail "create replaced the link"
[[ "$("$probe" | head -n 1)" == 0 ]] || fail "the key created through the link does not open"
[[ "$(ls -A "$dotfiles")" == system.reg ]] || fail "files left beside the linked hive: $(ls -A "$dotfiles")"

# The machine hive of an install prefix: made, shown and reset, the account's hive left alone.
# A program of that install reads it where the account's hive lacks the key, and stores what it
# read in the account's hive, never in the machine's.
prefix=$XDG_CONFIG_HOME/prefix
machine=$prefix/etc/dudevar/system.reg
account=$(cat -A "$hive")
[[ "$("$script" --machine "$prefix")" == "Created $machine with the empty key $key." ]] ||
    fail "machine create"
printf '"PICTURE"=dword:00000000\r\n' >>"$machine"
[[ "$("$script" --machine "$prefix" show | grep -c '=')" == 1 ]] || fail "machine show"
mkdir -p "$prefix/bin"
cp "$probe" "$prefix/bin/settings_probe"
machine_bytes=$(cat -A "$machine")
[[ "$(XDG_CONFIG_HOME=$XDG_CONFIG_HOME/fresh "$prefix/bin/settings_probe" | head -n 1)" == 0 ]] ||
    fail "the machine hive's key does not open"
grep -q '"PICTURE"=dword:00000000' "$XDG_CONFIG_HOME/fresh/dudevar/system.reg" ||
    fail "the account's first start did not store the machine's values"
[[ "$(cat -A "$machine")" == "$machine_bytes" ]] || fail "the program wrote the machine hive"
"$script" --machine "$prefix" reset >/dev/null
[[ "$("$script" --machine "$prefix" show | grep -c '=')" == 0 ]] || fail "machine reset"
[[ "$(cat -A "$hive")" == "$account" ]] || fail "the machine commands changed the account's hive"
status=0
"$script" show >/dev/null 2>&1 || status=$?
[[ "$status" == 2 ]] || fail "a command without --user or --machine ended with status $status"

# As root, with a second account (made here, removed at the end): root's hive in a folder the
# account may write is replaced by a new file of root's, whatever the account put at its name; the
# account's hive keeps its owner, group and permissions when root resets it (as with sudo -E);
# the account cannot replace root's hive, not even one it may write; and --user never writes the machine hive, through XDG_CONFIG_HOME or a link.
if [[ "$(id -u)" == 0 ]]; then
    account=dvtest$$s
    useradd --no-create-home --shell /usr/sbin/nologin "$account"
    trap 'rm -rf "$XDG_CONFIG_HOME"; userdel --force "$account"' EXIT
    chmod 755 "$XDG_CONFIG_HOME"
    tree=$XDG_CONFIG_HOME/tree  # a copy of the script that the account may run
    mkdir -p "$tree/tools" "$tree/cmake"
    cp "$script" "$tree/tools/"
    cp "$(dirname "$script")/../cmake/machine_hive.cmake" "$tree/cmake/"
    as_account() {
        local config=$1
        shift
        setpriv --reuid="$account" --regid="$account" --clear-groups \
            env XDG_CONFIG_HOME="$config" bash "$tree/tools/create-settings-key.sh" "$@"
    }

    shared=$XDG_CONFIG_HOME/shared
    mkdir -p "$shared/dudevar"
    chown -R "$account:" "$shared"
    XDG_CONFIG_HOME=$shared "$script" --user >/dev/null
    roots_file=$XDG_CONFIG_HOME/roots-file
    echo "root's own" >"$roots_file"
    chmod 600 "$roots_file"
    setpriv --reuid="$account" --regid="$account" --clear-groups \
        ln -s "$roots_file" "$shared/dudevar/system.reg.new"
    XDG_CONFIG_HOME=$shared "$script" --user reset >/dev/null
    [[ "$(cat "$roots_file")" == "root's own" && "$(stat -c %a "$roots_file")" == 600 ]] ||
        fail "reset wrote through a link at the new file's name"
    [[ -f "$shared/dudevar/system.reg" && ! -L "$shared/dudevar/system.reg" &&
        "$(stat -c %U "$shared/dudevar/system.reg")" == root ]] ||
        fail "reset did not replace root's hive by a file of root's"
    chmod 666 "$shared/dudevar/system.reg"
    printf '"PICTURE"=dword:00000000\r\n' >>"$shared/dudevar/system.reg"
    roots_hive=$(cat -A "$shared/dudevar/system.reg")
    status=0
    as_account "$shared" --user reset >/dev/null 2>&1 || status=$?
    [[ "$status" == 1 && "$(cat -A "$shared/dudevar/system.reg")" == "$roots_hive" &&
        "$(stat -c %U "$shared/dudevar/system.reg")" == root ]] ||
        fail "the account replaced root's hive (status $status)"

    own=$XDG_CONFIG_HOME/own
    mkdir "$own"
    chown "$account:" "$own"
    as_account "$own" --user >/dev/null
    chmod 640 "$own/dudevar/system.reg"
    printf '"PICTURE"=dword:00000000\r\n' >>"$own/dudevar/system.reg"
    XDG_CONFIG_HOME=$own "$script" --user reset >/dev/null
    [[ "$(stat -c %U:%G:%a "$own/dudevar/system.reg")" == "$account:$(id -gn "$account"):640" ]] ||
        fail "root's reset took over the account's hive: $(stat -c %U:%G:%a "$own/dudevar/system.reg")"

    # The machine hive of the prefix above, with a value that a reset would remove.
    printf '"PICTURE"=dword:00000000\r\n' >>"$machine"
    machine_bytes=$(cat -A "$machine")
    linked=$XDG_CONFIG_HOME/linked
    mkdir -p "$linked/dudevar"
    chown -R "$account:" "$linked"
    setpriv --reuid="$account" --regid="$account" --clear-groups \
        ln -s "$machine" "$linked/dudevar/system.reg"
    for config in "$prefix/etc" "$linked"; do
        status=0
        DUDEVAR_PREFIX=$prefix XDG_CONFIG_HOME=$config "$script" --user reset >/dev/null 2>&1 ||
            status=$?
        [[ "$status" == 1 && "$(cat -A "$machine")" == "$machine_bytes" ]] ||
            fail "--user reset with XDG_CONFIG_HOME=$config changed the machine hive (status $status)"
    done
fi

# A FIFO with no writer as the hive: every command ends at once, refusing it, and leaves it be.
rm "$hive"
mkfifo "$hive"
for command in create show reset; do
    status=0
    timeout 10 "$script" --user "$command" >/dev/null 2>&1 || status=$?
    [[ "$status" == 1 ]] || fail "$command on a FIFO ended with status $status"
    [[ -p "$hive" ]] || fail "$command replaced the FIFO"
done
echo "create-settings-key.sh: all checks passed"
