// The terminal side of the progress view: a per-character summary of report files, of the
// account's own or a class's, storing a practice set, and making a class folder, for scripts.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

// Runs the command line's arguments (without the program's name) and returns the exit status: 0
// done, 1 a file, a folder or the settings could not be read or written, 2 wrong arguments:
//   --summary [FILE...]
//   --practise [--below PERCENT] [--sessions N]
//   --class DIR --summary
//   --class DIR --practise [--child LOGIN] [--below PERCENT] [--sessions N] [--share PERCENT]
//   --create-class DIR --group GROUP --teachers GROUP
// Returns nothing when a window is wanted: with no arguments, or "--class DIR" (ClassToShow).
std::optional<int> RunCommandLine(const std::vector<std::string>& arguments, std::ostream& out,
                                  std::ostream& err);

// The class folder whose window the arguments ask for ("--class DIR"), or nothing.
std::optional<std::string> ClassToShow(const std::vector<std::string>& arguments);
