// The practice set: chosen from the latest sessions, stored through the settings store.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice_set.h"

#include <algorithm>
#include <utility>

#include "letter_table.h"
#include "settings_store.h"

std::vector<char> ChoosePracticeSet(const Progress& progress, int belowPercent, int sessions) {
    const std::array<Answers, kLetterCount> latest = progress.LatestAnswers(sessions);
    std::vector<char> chosen;
    for (int position = 0; position < kLetterCount; ++position) {
        if (latest[position].Below(belowPercent)) {
            chosen.push_back(progress.Characters()[position].letter);
        }
    }
    return chosen;
}

std::string NoneBelowText(int belowPercent, int sessions, std::string_view outcome) {
    return "No character asked is below " + std::to_string(belowPercent) + " % over its last " +
           std::to_string(sessions) + " sessions, so " + std::string(outcome) + ".";
}

Outcome StorePracticeSet(const std::vector<char>& characters) {
    EnabledFlags flags;
    for (int position = 0; position < kLetterCount; ++position) {
        flags[position] = std::find(characters.begin(), characters.end(), kLetterOrder[position]) !=
                          characters.end();
    }
    std::string nothingStored = SaveEnabledFlags(flags);
    return nothingStored.empty() ? Outcome() : Outcome::Failure(std::move(nothingStored));
}

std::string CharacterList(const std::vector<char>& characters) {
    std::string list;
    for (const char c : characters) {
        list += list.empty() ? "" : " ";
        list += c;
    }
    return list;
}
