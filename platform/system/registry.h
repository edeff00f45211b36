// The registry calls the settings store uses, over two hive files: the machine's, which an install
// creates and the program only reads, and the account's own, which takes every write. The files'
// text form is reg_hive.h's; creating the key in the machine hive is left to the install and the
// administrator's tools.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "win_types.h"

struct RegistryKey;
using HKEY = RegistryKey*;

extern const HKEY HKEY_LOCAL_MACHINE;

constexpr DWORD KEY_ALL_ACCESS = 0xF003F;

constexpr DWORD REG_SZ = 1;
constexpr DWORD REG_BINARY = 3;
constexpr DWORD REG_DWORD = 4;

constexpr LONG ERROR_SUCCESS = 0;
constexpr LONG ERROR_FILE_NOT_FOUND = 2;
constexpr LONG ERROR_ACCESS_DENIED = 5;
constexpr LONG ERROR_INVALID_HANDLE = 6;
constexpr LONG ERROR_INVALID_PARAMETER = 87;
constexpr LONG ERROR_MORE_DATA = 234;
constexpr LONG ERROR_BADDB = 1009;  // the hive file cannot be parsed

// The account's hive: $XDG_CONFIG_HOME/dudevar/system.reg, or ~/.config/dudevar/system.reg when
// XDG_CONFIG_HOME is unset or not an absolute path. Looked up again at every open.
std::string UserHivePath();

// The machine hive of an install prefix, where GNUInstallDirs puts the install's configuration:
// /etc/opt/<path>/system.reg for a prefix /opt/<path>, /etc/dudevar/system.reg for /usr, and
// <prefix>/etc/dudevar/system.reg for any other prefix (taken without trailing slashes).
std::string MachineHivePathFor(std::string_view prefix);

// The machine hive the calls read: that of the running program's install, whose prefix is the
// folder above the program's own folder, unless UseMachineHive has named another file.
std::string MachineHivePath();
void UseMachineHive(std::string path);

// Opens an existing key below parent for reading and writing; access must be KEY_ALL_ACCESS.
// The key exists when the machine hive or the account's holds it; a hive that is missing, cannot
// be read, is not a regular file (a FIFO or a device: the open never waits on one) or cannot be
// parsed holds nothing, and the other one still serves. When neither holds the key the open
// fails: with the account's hive's ERROR_ACCESS_DENIED or ERROR_BADDB when it has one of those,
// else with ERROR_FILE_NOT_FOUND (or the machine hive's error). Nothing is ever created. When the
// key's section appears more than once in a hive, the first one is the key: later ones are kept
// in the file but never read or written.
LONG RegOpenKeyExA(HKEY parent, const char* subKey, DWORD options, DWORD access, HKEY* result);

// Copies the value's bytes into data (when given) and stores their number in *size; *type gets
// the value's type. The value is the account's hive's where it holds one of that name, else the
// machine hive's, as both were at open, with this handle's own writes. Fails with
// ERROR_FILE_NOT_FOUND when there is no such value, and with ERROR_MORE_DATA (and the needed size
// in *size) when the bytes do not fit in *size.
LONG RegQueryValueExA(HKEY key, const char* name, DWORD* reserved, DWORD* type, BYTE* data,
                      DWORD* size);

// Opens the key as RegOpenKeyExA does, taking the lock of the account's hive folder (made as
// needed) before the hives are read and holding it until RegCloseKey has merged the handle's
// writes, so that no other writer's change can land between what the handle reads and what it
// writes. Where neither hive holds the key it fails as RegOpenKeyExA does, and makes nothing;
// where the folder cannot be made or locked, the handle holds no lock and its close fails as any
// close into that folder does. While a thread holds such a handle, its other opens under the lock
// would wait forever: one at a time.
LONG OpenKeyUnderLock(HKEY parent, const char* subKey, HKEY* result);

// Opens the key in the hive file at hivePath alone, for a hive that several users write in turn
// (a class's settings, which its teachers write): no other hive is read, and the lock of the
// hive's folder is taken before the file is read and held until RegCloseKey, as OpenKeyUnderLock
// holds the account's. Fails as RegOpenKeyExA does where the file cannot be read or holds no such
// key, and with ERROR_ACCESS_DENIED where the folder cannot be locked or the hive is a symbolic
// link, which is never followed. The close replaces the file as it replaces the account's hive,
// but the new file is the writer's own: it keeps the replaced file's group, permissions and
// access control list, not its owner, so that every user its permissions let write may replace it.
LONG OpenSharedHiveKey(const std::string& hivePath, const char* subKey, HKEY* result);

// Creates or replaces the value with the given type and bytes. The hive file changes only when
// the key is closed.
LONG RegSetValueExA(HKEY key, const char* name, DWORD reserved, DWORD type, const BYTE* data,
                    DWORD size);

// Frees the handle. Values set through it are merged, under the lock of the account's hive folder,
// into the key's section of the account's hive as it is on disk now; the folder, the file and the
// section are made as needed. The file is replaced in one atomic, durable step (when the hive is a
// symbolic link, the file it leads to is replaced and the link kept) by a file made anew that keeps
// the old one's permissions, access control list, owner and group; that section is written anew,
// every other one goes back byte for byte as it was read; when that leaves the file's bytes as they
// are, the file is not written at all. The machine hive is never written, not even when the
// account's hive is, or leads to, the machine hive's file. The account's hive is left alone when it
// is unparseable (ERROR_BADDB), cannot be read or is no longer a regular file, its folder cannot be
// made or written, it is the machine hive's file, it is another user's (for all but root) or it
// cannot be written (ERROR_ACCESS_DENIED), or it is a link that leads nowhere or there is no
// account folder (ERROR_FILE_NOT_FOUND).
[[nodiscard]] LONG RegCloseKey(HKEY key);

// What stopped the registry call that failed last in this thread over a hive (not over a bad
// handle or parameter), beyond its result: the hive file and what went wrong there. Calls that
// work leave it as it was.
struct HiveFailure {
    enum Cause {
        kNoKey,            // neither hive holds the key (hive: the account's)
        kNoAccountFolder,  // neither XDG_CONFIG_HOME nor HOME gives the account's hive a folder
        kUnparseable,
        kNotRegularFile,  // a FIFO, a device, a folder
        kUnreadable,      // error says why
        kUnwritable,      // the hive or its folder cannot be made or replaced; error says why
        kBrokenLink,      // a link that leads to no file
        kMachineHive,     // the account's hive is the machine hive's file
        kOtherOwner,      // another user's hive, which only root may replace
        kSymbolicLink,    // a shared hive that is a symbolic link
    };
    Cause cause = kNoKey;
    std::string hive;  // as named: the account's hive path, or the machine hive's
    int error = 0;     // the errno of the call that failed, for kUnreadable and kUnwritable
};
const HiveFailure& LastHiveFailure();
