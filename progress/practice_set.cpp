// The practice set: chosen from the latest sessions, stored through the settings store.
#include "practice_set.h"

#include <algorithm>

#include "letter_table.h"
#include "settings_store.h"

std::vector<char> ChoosePracticeSet(const Progress& progress, int belowPercent, int sessions) {
    const std::array<Answers, kLetterCount> latest = progress.LatestAnswers(0, sessions);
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

LONG StorePracticeSet(const std::vector<char>& characters) {
    for (LetterEntry& entry : letterTable.entries) {
        entry.enabled =
            std::find(characters.begin(), characters.end(), entry.letter) != characters.end();
    }
    return SaveEnabledFlags();
}

std::string StoreFailureText(LONG result) {
    const std::string hive = UserHivePath();
    switch (result) {
        case ERROR_FILE_NOT_FOUND:
            return "There is no settings key HKEY_LOCAL_MACHINE\\" + std::string(kSettingsKeyPath) +
                   " in " + MachineHivePath() + " or " + hive +
                   " (tools/create-settings-key.sh makes it), so nothing was stored.";
        case ERROR_BADDB:
            return "The settings file " + hive +
                   " cannot be read as a registry file, so nothing was stored.";
        case ERROR_ACCESS_DENIED:
            return "The settings file " + hive +
                   " may not be changed by this user, so nothing was stored.";
        default:
            return "The settings file " + hive + " could not be written (error " +
                   std::to_string(result) + "), so nothing was stored.";
    }
}

std::string CharacterList(const std::vector<char>& characters) {
    std::string list;
    for (const char c : characters) {
        list += list.empty() ? "" : " ";
        list += c;
    }
    return list;
}
