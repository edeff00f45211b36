// Executable path lookup through /proc/self/exe, and last-component removal.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "module_path.h"

#include <unistd.h>

#include <cstring>

// With size 0 there is no room even for the terminator, so buffer is left untouched.
DWORD GetModuleFileNameA(HMODULE, char* buffer, DWORD size) {
    if (size == 0) {
        return 0;
    }
    char path[4096];
    // readlink does not terminate its result, and a result that fills the whole array may have
    // been cut, so that case is treated as unreadable.
    ssize_t length = readlink("/proc/self/exe", path, sizeof path);
    if (length <= 0 || length >= static_cast<ssize_t>(sizeof path)) {
        buffer[0] = '\0';
        return 0;
    }
    // With size 10 and a 14-byte path, 9 bytes are copied, buffer[9] ends the string, and 10 is
    // returned to report the cut.
    DWORD copied = static_cast<DWORD>(length) < size ? static_cast<DWORD>(length) : size - 1;
    std::memcpy(buffer, path, copied);
    buffer[copied] = '\0';
    return static_cast<DWORD>(length) < size ? copied : size;
}

void PathRemoveFileSpecA(char* path) {
    char* separator = std::strrchr(path, '/');
    if (separator == nullptr) {
        path[0] = '\0';
        return;
    }
    // The root keeps its separator: "/run" -> "/".
    separator[separator == path ? 1 : 0] = '\0';
}

std::string ExecutableFolder() {
    char path[4096];
    DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
    // A length equal to the buffer's size means the path was cut, so no folder is given rather
    // than a wrong one.
    if (length == 0 || length == sizeof path) {
        return "";
    }
    PathRemoveFileSpecA(path);
    return path;
}
