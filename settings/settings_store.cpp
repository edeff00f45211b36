// The settings' registry key: LoadSettings and SaveSettings step by step, over the platform's
// registry calls.
#include "settings_store.h"

#include <bit>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>

#include "drill_engine.h"
#include "letter_table.h"
#include "program_paths.h"
#include "registry.h"
#include "settings_record.h"

// REG_DWORD data is little-endian, and the integers are read and written in place as held.
static_assert(std::endian::native == std::endian::little);

namespace {

constexpr std::size_t kStoredFolderLimit = 199;  // characters of APP_FOLDER, which is never read

LONG OpenSettingsKey(HKEY* key) {
    return RegOpenKeyExA(HKEY_LOCAL_MACHINE, kSettingsKeyPath, 0, KEY_ALL_ACCESS, key);
}

// "A" to "Z" and "0" to "9" for the first 36 table entries, "as" to "zs" for the small letters.
void ValueName(int position, char (&name)[3]) {
    const char* format = position < kFirstSmallLetter ? "%c" : "%cs";
    std::snprintf(name, sizeof name, format, kLetterOrder[position]);
}

// Reads a value into place; a missing value, or one longer than 4 bytes, gives the default.
void ReadNumber(HKEY key, const char* name, std::int32_t& field, std::int32_t fallback) {
    DWORD size = sizeof field;
    if (RegQueryValueExA(key, name, nullptr, nullptr, reinterpret_cast<BYTE*>(&field), &size) !=
        ERROR_SUCCESS) {
        field = fallback;
    }
}

void WriteNumber(HKEY key, const char* name, const std::int32_t& field) {
    RegSetValueExA(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&field), sizeof field);
}

// Writes the 62 character values in table order, each holding flagAt(position).
template <typename FlagAt>
void WriteEnabledFlags(HKEY key, FlagAt flagAt) {
    for (int position = 0; position < kLetterCount; ++position) {
        char name[3];
        ValueName(position, name);
        WriteNumber(key, name, flagAt(position));
    }
}

// The registry's error for a save that stored nothing, as the sentence the user reads.
std::string NothingStoredText(LONG error) {
    const std::string hive = UserHivePath();
    switch (error) {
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
                   std::to_string(error) + "), so nothing was stored.";
    }
}

}  // namespace

int LoadSettings() {
    HKEY key;
    if (OpenSettingsKey(&key) != ERROR_SUCCESS) {
        return -1;
    }
    ProgramPaths paths = FindProgramPaths();
    settings.appFolder = std::move(paths.appFolder);
    settings.reportPath = std::move(paths.reportPath);
    settings.userReportPath = std::move(paths.userReportPath);
    ReadNumber(key, "PICTURE", settings.pictureOn, 1);
    ReadNumber(key, "SOUND", settings.soundOn, 1);
    ReadNumber(key, "USE_TIMER", settings.useTimer, 1);
    ReadNumber(key, "MAX_TIMER", settings.maxTimer, kDefaultMaxTime);
    // A stored countdown too short to reach Setup is not run (it stays stored, for Setup to show).
    drillEngine.remaining = IsCountdownTooShort(settings.useTimer, settings.maxTimer)
                                ? kDefaultMaxTime
                                : settings.maxTimer;
    for (int position = 0; position < kLetterCount; ++position) {
        char name[3];
        ValueName(position, name);
        ReadNumber(key, name, letterTable.entries[position].enabled, 1);
    }
    // Nothing was written through this handle, so closing it cannot fail to save anything.
    static_cast<void>(RegCloseKey(key));
    SaveSettings();  // makes the defaults just taken stored values
    return 0;
}

int SaveSettings() {
    HKEY key;
    if (OpenSettingsKey(&key) != ERROR_SUCCESS) {
        return -1;
    }
    const std::string folder = settings.appFolder.substr(0, kStoredFolderLimit);
    RegSetValueExA(key, "APP_FOLDER", 0, REG_SZ, reinterpret_cast<const BYTE*>(folder.c_str()),
                   static_cast<DWORD>(folder.size() + 1));
    WriteNumber(key, "PICTURE", settings.pictureOn);
    WriteNumber(key, "SOUND", settings.soundOn);
    WriteNumber(key, "USE_TIMER", settings.useTimer);
    WriteNumber(key, "MAX_TIMER", settings.maxTimer);
    WriteEnabledFlags(key, [](int position) { return letterTable.entries[position].enabled; });
    // The close is what writes the hive: a close that could not write it is a failed save.
    return RegCloseKey(key) == ERROR_SUCCESS ? 0 : -1;
}

std::string SaveEnabledFlags(const EnabledFlags& flags) {
    HKEY key;
    const LONG opened = OpenSettingsKey(&key);
    if (opened != ERROR_SUCCESS) {
        return NothingStoredText(opened);
    }
    WriteEnabledFlags(key, [&flags](int position) { return flags[position]; });
    const LONG closed = RegCloseKey(key);
    return closed == ERROR_SUCCESS ? "" : NothingStoredText(closed);
}
