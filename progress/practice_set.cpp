// The practice set: chosen from the latest sessions, stored through the settings store.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice_set.h"

#include <algorithm>
#include <utility>

#include "letter_table.h"
#include "settings_store.h"

// Works from LatestAnswers over the requested number of sessions and walks the table positions in
// order, so the result follows the table's order and not the order of the sessions. A character is
// picked when Below holds for its answers, which is never the case for a character with no answers
// in those sessions. For example, 2 right and 1 wrong at 80 % gives 200 < 240, so it is picked,
// while at 66 % it gives 200 < 198, so it is not.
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

namespace {

// Both texts share one sentence: among is put between the session count and ", so", and is empty
// for one learner.
std::string NoneBelow(int belowPercent, int sessions, std::string_view among,
                      std::string_view outcome) {
    return "No character asked is below " + std::to_string(belowPercent) + " % over its last " +
           std::to_string(sessions) + " sessions" + std::string(among) + ", so " +
           std::string(outcome) + ".";
}

}  // namespace

std::string NoneBelowText(int belowPercent, int sessions, std::string_view outcome) {
    return NoneBelow(belowPercent, sessions, "", outcome);
}

std::string ClassNoneBelowText(int belowPercent, int sessions, int sharePercent,
                               std::string_view outcome) {
    return NoneBelow(
        belowPercent, sessions,
        " for at least " + std::to_string(sharePercent) + " % of the children who were asked it",
        outcome);
}

namespace {

// The enabled flags that make exactly these characters the drill's set.
EnabledFlags FlagsOf(const std::vector<char>& characters) {
    EnabledFlags flags;
    // A position is enabled exactly when its kLetterOrder letter appears in characters. Letters
    // that are not in the table are ignored, and duplicates have no effect.
    for (int position = 0; position < kLetterCount; ++position) {
        flags[position] = std::find(characters.begin(), characters.end(), kLetterOrder[position]) !=
                          characters.end();
    }
    return flags;
}

// The save functions' text is turned into an Outcome: an empty string means it worked, and any
// other text becomes the failure message.
Outcome Stored(std::string nothingStored) {
    return nothingStored.empty() ? Outcome() : Outcome::Failure(std::move(nothingStored));
}

}  // namespace

Outcome StorePracticeSet(const std::vector<char>& characters) {
    return Stored(SaveEnabledFlags(FlagsOf(characters)));
}

Outcome StoreSharedPracticeSet(const std::vector<char>& characters, const std::string& hivePath) {
    return Stored(SaveSharedEnabledFlags(FlagsOf(characters), hivePath));
}

std::string CharacterList(const std::vector<char>& characters) {
    std::string list;
    for (const char c : characters) {
        // A space goes only between letters, so {'A','K','g'} gives "A K g" and an empty vector
        // gives "".
        list += list.empty() ? "" : " ";
        list += c;
    }
    return list;
}
