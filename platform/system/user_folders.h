// The account's own folders for the program's files, after the XDG base directory rules.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// $XDG_CONFIG_HOME/dudevar, or ~/.config/dudevar when XDG_CONFIG_HOME is unset or not an
// absolute path; empty when HOME is not absolute either.
std::string UserConfigFolder();

// $XDG_DATA_HOME/dudevar, or ~/.local/share/dudevar likewise.
std::string UserDataFolder();

// $XDG_CACHE_HOME/dudevar, or ~/.cache/dudevar likewise.
std::string UserCacheFolder();
