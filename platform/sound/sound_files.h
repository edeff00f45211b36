// Where a sound's file is found: a path as it is given, a bare name in the voices of the user's
// languages and then in the program's folder, in each folder ignoring ASCII letter case.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// The folders of programFolder/voices that speak `languages` (as WantedLanguages() gives them),
// in the languages' order, each once, as MatchingLanguages() picks them from the folders there:
// for "ll_TT" voices/ll_TT and then voices/ll; for "ll" voices/ll, else the first voices/ll_TT by
// byte order (so "pt" finds voices/pt_BR). None when programFolder is empty.
std::vector<std::string> VoiceFolders(const std::string& programFolder,
                                      const std::vector<std::string>& languages);

// The file that sound name `name` stands for, or empty when there is none. A name with a '/' is
// a path. A bare name is looked for in each of voiceFolders in turn, then in programFolder (in
// the current folder when that is empty). In a folder the exact name is taken, else the first
// entry (by byte order) whose name differs from it only in ASCII letter case.
std::string FindSoundFile(const std::string& name, const std::vector<std::string>& voiceFolders,
                          const std::string& programFolder);
