// Executable path lookup through /proc/self/exe, and last-component removal for both separators.
#include "module_path.h"

#include <unistd.h>

#include <cstring>

DWORD GetModuleFileNameA(HMODULE, char* buffer, DWORD size) {
    if (size == 0) {
        return 0;
    }
    char path[4096];
    ssize_t length = readlink("/proc/self/exe", path, sizeof path);
    if (length <= 0 || length >= static_cast<ssize_t>(sizeof path)) {
        buffer[0] = '\0';
        return 0;
    }
    DWORD copied = static_cast<DWORD>(length) < size ? static_cast<DWORD>(length) : size - 1;
    std::memcpy(buffer, path, copied);
    buffer[copied] = '\0';
    return static_cast<DWORD>(length) < size ? copied : size;
}

BOOL PathRemoveFileSpecA(char* path) {
    char* separator = std::strrchr(path, '/');
    char* backslash = std::strrchr(path, '\\');
    if (backslash > separator) {
        separator = backslash;
    }
    if (separator == nullptr) {
        if (path[0] == '\0') {
            return FALSE;
        }
        path[0] = '\0';
        return TRUE;
    }
    // Keep the separator of a root: "/x" -> "/", "C:\x" -> "C:\".
    bool atRoot = separator == path || (separator == path + 2 && path[1] == ':');
    char* end = atRoot ? separator + 1 : separator;
    if (*end == '\0') {
        return FALSE;
    }
    *end = '\0';
    return TRUE;
}
