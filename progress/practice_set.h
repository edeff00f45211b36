// Choosing the characters to practise from their latest sessions, and storing them as the
// drill's enabled set in its settings key.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "outcome.h"
#include "progress.h"

constexpr int kDefaultBelowPercent = 80;
constexpr int kMostBelowPercent = 100;
constexpr int kMostPracticeSessions = 1000;  // the most latest sessions a choice looks at

// In table order, the characters asked at all whose share right over their latest `sessions`
// sessions is below belowPercent.
std::vector<char> ChoosePracticeSet(const Progress& progress, int belowPercent, int sessions);

// Why the choice is empty: "No character asked is below 80 % over its last 3 sessions, so "
// followed by outcome and a full stop.
std::string NoneBelowText(int belowPercent, int sessions, std::string_view outcome);
// The same for a class: "... over its last 3 sessions for at least 50 % of the children who were
// asked it, so " and outcome.
std::string ClassNoneBelowText(int belowPercent, int sessions, int sharePercent,
                               std::string_view outcome);

// Makes exactly these characters the drill's enabled set in the settings key, leaving its other
// values alone. On failure nothing is stored, and the message is one sentence that ends with
// "nothing was stored.".
Outcome StorePracticeSet(const std::vector<char>& characters);
// The same in the shared hive at hivePath (a class's settings file) instead of the account's.
Outcome StoreSharedPracticeSet(const std::vector<char>& characters, const std::string& hivePath);

// "A K g".
std::string CharacterList(const std::vector<char>& characters);
