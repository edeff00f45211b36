// The translations of the program's texts and of the toolkit's own, for the user's language.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Installs, for the first of the user's languages (WantedLanguages()) that one of the program's
// catalogues speaks, as MatchingLanguages() picks them: that catalogue, embedded as
// :/translations/dudevar_<language>.qm, and the toolkit's own catalogue of the same language
// (qtbase_<language>.qm in the toolkit's translations folder) when there is one. Under C, POSIX
// or English, and in a language the program has no catalogue for, none is installed and every
// text is shown as written. A later call first takes back what the earlier one installed.
void InstallTranslations();
