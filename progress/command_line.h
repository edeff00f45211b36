// The terminal side of the progress view: a per-character summary of report files, and storing
// the practice set, for scripts.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

// Runs "--summary [FILE...]" or "--practise [--below PERCENT] [--sessions N]" (arguments without
// the program's name) and returns the exit status: 0 done, 1 a file or the settings could not be
// read or written, 2 wrong arguments. Returns nothing when there are no arguments: the window is
// wanted.
std::optional<int> RunCommandLine(const std::vector<std::string>& arguments, std::ostream& out,
                                  std::ostream& err);
