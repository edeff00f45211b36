// The languages the user wants the program in, read from the locale's environment variables.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// The user's languages, most wanted first, each as "ll" or "ll_TT" (language in small letters,
// territory in capitals, codeset and modifier left off). The messages locale is the first of
// LC_ALL, LC_MESSAGES and LANG that is set and not empty; when it is missing, C or POSIX the
// list is empty whatever LANGUAGE says. Otherwise the list is LANGUAGE's colon-separated
// entries when it is set and not empty, else the messages locale. The list ends before its
// first English, C or POSIX entry: English is the program's own language, so nothing after it
// is wanted. Entries that are not of the form ll[_TT][.codeset][@modifier] (a '-' may stand for
// the '_') are left out, and so is a repeat. An empty list means English.
std::vector<std::string> WantedLanguages();
