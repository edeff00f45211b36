// The registry calls the settings store uses, kept in one hive file per user; the file's text
// form is reg_hive.h's, and creating the hive and its keys is left to the administrator's tools.
#pragma once

#include <string>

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
constexpr LONG ERROR_WRITE_FAULT = 29;
constexpr LONG ERROR_INVALID_PARAMETER = 87;
constexpr LONG ERROR_MORE_DATA = 234;
constexpr LONG ERROR_BADDB = 1009;        // the hive file cannot be parsed
constexpr LONG ERROR_KEY_DELETED = 1018;  // the key left the hive while it was open

// The hive file: $XDG_CONFIG_HOME/dudevar/system.reg, or ~/.config/dudevar/system.reg when
// XDG_CONFIG_HOME is unset or not an absolute path. Looked up again at every open.
std::string RegistryHivePath();

// Opens an existing key below parent for reading and writing; access must be KEY_ALL_ACCESS.
// Fails when the hive file or the key is missing (ERROR_FILE_NOT_FOUND), when the user cannot
// read or replace the hive file or it is not a regular file, such as a FIFO or a device
// (ERROR_ACCESS_DENIED; the open never waits on such a file), or when the file cannot be parsed
// (ERROR_BADDB). Nothing is ever created. When the key's section appears more than once in the
// hive, the first one is the key: later ones are kept in the file but never read or written.
LONG RegOpenKeyExA(HKEY parent, const char* subKey, DWORD options, DWORD access, HKEY* result);

// Copies the value's bytes into data (when given) and stores their number in *size; *type gets
// the value's type. Fails with ERROR_FILE_NOT_FOUND when there is no such value, and with
// ERROR_MORE_DATA (and the needed size in *size) when the bytes do not fit in *size.
LONG RegQueryValueExA(HKEY key, const char* name, DWORD* reserved, DWORD* type, BYTE* data,
                      DWORD* size);

// Creates or replaces the value with the given type and bytes. The hive file changes only when
// the key is closed.
LONG RegSetValueExA(HKEY key, const char* name, DWORD reserved, DWORD type, const BYTE* data,
                    DWORD size);

// Frees the handle. Values set through it are merged, under a lock, into the key's section of
// the hive as it is on disk now, and the file is replaced in one atomic, durable step (when the
// hive is a symbolic link, the file it leads to is replaced and the link kept); that section is
// written anew, every other one goes back byte for byte as it was read. The hive is left alone
// when it has become unparseable (ERROR_BADDB), has lost the key (ERROR_KEY_DELETED), is gone
// (ERROR_FILE_NOT_FOUND), or cannot be read or is no longer a regular file (ERROR_ACCESS_DENIED).
[[nodiscard]] LONG RegCloseKey(HKEY key);
