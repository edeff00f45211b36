// Whether the account may append to a file, asked without opening or making anything.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// True when the process may open the file at path (links followed) for appending: a regular file
// it may write, or, when nothing is there, one it may make in the folder, which is there and
// which it may write and enter. Anything else there (a folder, a FIFO, a device) gives false.
bool MayAppendToFile(const std::string& path);
