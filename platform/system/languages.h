// The languages the user wants the program in, read from the locale's environment variables, and
// which of a set of translations speak them.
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

// Of the names in `available` (each "ll" or "ll_TT"), those that speak `languages` as
// WantedLanguages() gives them: in the languages' order and each once, for "ll_TT" the name ll_TT
// and then ll, for "ll" the name ll, else the first ll_TT by byte order (so "pt" finds pt_BR).
std::vector<std::string> MatchingLanguages(const std::vector<std::string>& languages,
                                           const std::vector<std::string>& available);
