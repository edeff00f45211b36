// The host's path separator, which joins the folders and file names of every path the program
// forms: a folder's name may hold any other byte, a backslash included.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

constexpr char kPathSeparator = static_cast<char>(std::filesystem::path::preferred_separator);
