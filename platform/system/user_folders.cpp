// XDG base directories from the environment.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "user_folders.h"

#include <cstdlib>

namespace {

// variable's folder when it is absolute, else fallback below HOME; then /dudevar.
std::string ProgramFolder(const char* variable, const char* fallback) {
    const char* base = std::getenv(variable);
    const char* home = std::getenv("HOME");
    if (base != nullptr && base[0] == '/') {
        return std::string(base) + "/dudevar";
    }
    if (home != nullptr && home[0] == '/') {
        return std::string(home) + "/" + fallback + "/dudevar";
    }
    return "";
}

}  // namespace

std::string UserConfigFolder() {
    return ProgramFolder("XDG_CONFIG_HOME", ".config");
}

std::string UserDataFolder() {
    return ProgramFolder("XDG_DATA_HOME", ".local/share");
}

std::string UserCacheFolder() {
    return ProgramFolder("XDG_CACHE_HOME", ".cache");
}
