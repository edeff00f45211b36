// The settings' registry key: LoadSettings and SaveSettings step by step, over the platform's
// registry calls.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings_store.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <utility>

#include "ascii_case.h"
#include "class_link.h"
#include "drill_engine.h"
#include "letter_table.h"
#include "program_paths.h"
#include "registry.h"
#include "settings_record.h"

// REG_DWORD data is little-endian, and the integers are read and written in place as held.
static_assert(std::endian::native == std::endian::little);

namespace {

constexpr std::size_t kStoredFolderLimit = 199;  // characters of APP_FOLDER, which is never read

// The key's numbers: PICTURE, SOUND, USE_TIMER and MAX_TIMER, then the 62 character values.
constexpr int kNumberCount = 4 + kLetterCount;

// Each number as this process last read it from the key or stored it there; nothing before the
// first load or save.
std::array<std::optional<std::int32_t>, kNumberCount> asStored;

// The numbers the account's classes set, from the last load.
std::array<bool, kNumberCount> setByClass{};
ClassSet classSet;

LONG OpenSettingsKey(HKEY* key) {
    return RegOpenKeyExA(HKEY_LOCAL_MACHINE, kSettingsKeyPath, 0, KEY_ALL_ACCESS, key);
}

// "A" to "Z" and "0" to "9" for the first 36 table entries, "as" to "zs" for the small letters.
void ValueName(int position, char (&name)[3]) {
    const char* format = position < kFirstSmallLetter ? "%c" : "%cs";
    std::snprintf(name, sizeof name, format, kLetterOrder[position]);
}

// Calls visit(name, field, default, index) for each number in the order written, index counting
// from 0.
template <typename Visit>
void ForEachNumber(Visit visit) {
    visit("PICTURE", settings.pictureOn, 1, 0);
    visit("SOUND", settings.soundOn, 1, 1);
    visit("USE_TIMER", settings.useTimer, 1, 2);
    visit("MAX_TIMER", settings.maxTimer, kDefaultMaxTime, 3);
    for (int position = 0; position < kLetterCount; ++position) {
        char name[3];
        ValueName(position, name);
        visit(name, letterTable.entries[position].enabled, 1, 4 + position);
    }
}

// Puts the values the classes set in place of the settings' own, as a read from the key would,
// and notes which they are.
void TakeClassValuesIntoSettings() {
    const ClassValues values = TakeClassValues();
    ForEachNumber([&values](const char* name, std::int32_t& field, std::int32_t, int index) {
        std::string capitals = name;
        std::transform(capitals.begin(), capitals.end(), capitals.begin(), AsciiCapital);
        const auto found = values.find(capitals);
        setByClass[index] = found != values.end();
        if (setByClass[index]) {
            std::memcpy(&field, found->second.data(), found->second.size());
        }
    });
    classSet = {setByClass[0], setByClass[1], setByClass[2], setByClass[3], {}};
    std::copy(setByClass.begin() + 4, setByClass.end(), classSet.characters.begin());
}

// Reads a value into place; false when it is missing or longer than 4 bytes.
bool ReadNumber(HKEY key, const char* name, std::int32_t& number) {
    DWORD size = sizeof number;
    return RegQueryValueExA(key, name, nullptr, nullptr, reinterpret_cast<BYTE*>(&number), &size) ==
           ERROR_SUCCESS;
}

void WriteNumber(HKEY key, const char* name, const std::int32_t& field) {
    RegSetValueExA(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&field), sizeof field);
}

void WriteAppFolder(HKEY key) {
    const std::string folder = settings.appFolder.substr(0, kStoredFolderLimit);
    RegSetValueExA(key, "APP_FOLDER", 0, REG_SZ, reinterpret_cast<const BYTE*>(folder.c_str()),
                   static_cast<DWORD>(folder.size() + 1));
}

// The registry's account of a save that stored nothing, as the sentence the user reads; machineHive
// names the other hive the key was looked for in (none for a shared hive).
std::string NothingStoredText(const std::string& machineHive) {
    const HiveFailure& failure = LastHiveFailure();
    const std::string file = "The settings file " + failure.hive;
    const std::string nothingStored = ", so nothing was stored.";
    switch (failure.cause) {
        case HiveFailure::kNoKey:
            return "There is no settings key HKEY_LOCAL_MACHINE\\" + std::string(kSettingsKeyPath) +
                   " in " + (machineHive.empty() ? "" : machineHive + " or ") + failure.hive +
                   (machineHive.empty() ? "" : " (tools/create-settings-key.sh makes it)") +
                   nothingStored;
        case HiveFailure::kNoAccountFolder:
            return "No folder is known for this account's settings file (neither XDG_CONFIG_HOME "
                   "nor HOME is an absolute path)" +
                   nothingStored;
        case HiveFailure::kUnparseable:
            return file + " cannot be read as a registry file" + nothingStored;
        case HiveFailure::kNotRegularFile:
            return file + " is not a regular file" + nothingStored;
        case HiveFailure::kUnreadable:
            return file + " cannot be read (" + std::strerror(failure.error) + ")" + nothingStored;
        case HiveFailure::kUnwritable:
            return failure.error == EACCES
                       ? file + " may not be changed by this user" + nothingStored
                       : file + " could not be written (" + std::strerror(failure.error) + ")" +
                             nothingStored;
        case HiveFailure::kBrokenLink:
            return file + " is a link to a file that does not exist" + nothingStored;
        case HiveFailure::kMachineHive:
            return file + " is the install's machine hive " + MachineHivePath() +
                   ", which the program never changes" + nothingStored;
        case HiveFailure::kOtherOwner:
            return file + " belongs to another user" + nothingStored;
        case HiveFailure::kSymbolicLink:
            return file + " is a symbolic link, which is never followed" + nothingStored;
    }
    return file + " could not be written" + nothingStored;
}

}  // namespace

int LoadSettings() {
    HKEY key;
    if (OpenKeyUnderLock(HKEY_LOCAL_MACHINE, kSettingsKeyPath, &key) != ERROR_SUCCESS) {
        return -1;
    }
    ProgramPaths paths = FindProgramPaths();
    settings.appFolder = std::move(paths.appFolder);
    settings.reportPath = std::move(paths.reportPath);
    settings.userReportPath = std::move(paths.userReportPath);
    ForEachNumber([key](const char* name, std::int32_t& field, std::int32_t fallback, int index) {
        if (!ReadNumber(key, name, field)) {
            field = fallback;
        }
        asStored[index] = field;
    });
    // Every value goes back, making the defaults just taken stored values, under the lock taken
    // before the reads: no other writer's value is undone in between.
    WriteAppFolder(key);
    ForEachNumber([key](const char* name, std::int32_t& field, std::int32_t, int) {
        WriteNumber(key, name, field);
    });
    static_cast<void>(RegCloseKey(key));
    TakeClassValuesIntoSettings();
    drillEngine.remaining = CountdownStart(settings.useTimer, settings.maxTimer);
    return 0;
}

bool ClassSet::Any() const {
    return picture || sound || useTimer || maxTimer ||
           std::find(characters.begin(), characters.end(), true) != characters.end();
}

const ClassSet& SetByClass() {
    return classSet;
}

int SaveSettings() {
    HKEY key;
    if (OpenKeyUnderLock(HKEY_LOCAL_MACHINE, kSettingsKeyPath, &key) != ERROR_SUCCESS) {
        return -1;
    }
    WriteAppFolder(key);
    // A value that this process's user left as it was last read or stored, but that another
    // writer has changed in the key since, is taken from the key instead of written over. Every
    // other value is written: those changed here, and those that went missing.
    std::array<bool, kNumberCount> written{};
    ForEachNumber([key, &written](const char* name, std::int32_t& field, std::int32_t, int index) {
        std::int32_t inKey = field;  // read in place, as the load reads
        if (setByClass[index]) {
            return;
        }
        if (ReadNumber(key, name, inKey) && asStored[index] == field && inKey != field) {
            field = inKey;
            asStored[index] = inKey;
        } else {
            WriteNumber(key, name, field);
            written[index] = true;
        }
    });
    // The close is what writes the hive: a close that could not write it is a failed save.
    if (RegCloseKey(key) != ERROR_SUCCESS) {
        return -1;
    }
    ForEachNumber([&written](const char*, std::int32_t& field, std::int32_t, int index) {
        if (written[index]) {
            asStored[index] = field;
        }
    });
    return 0;
}

namespace {

// Writes the 62 flags through the key that opened gave (unless it failed), as SaveEnabledFlags
// says; machineHive is NothingStoredText's.
std::string WriteEnabledFlags(LONG opened, HKEY key, const EnabledFlags& flags,
                              const std::string& machineHive) {
    if (opened != ERROR_SUCCESS) {
        return NothingStoredText(machineHive);
    }
    for (int position = 0; position < kLetterCount; ++position) {
        char name[3];
        ValueName(position, name);
        WriteNumber(key, name, flags[position]);
    }
    return RegCloseKey(key) == ERROR_SUCCESS ? "" : NothingStoredText(machineHive);
}

}  // namespace

std::string SaveEnabledFlags(const EnabledFlags& flags) {
    HKEY key = nullptr;
    const LONG opened = OpenSettingsKey(&key);
    return WriteEnabledFlags(opened, key, flags, MachineHivePath());
}

std::string SaveSharedEnabledFlags(const EnabledFlags& flags, const std::string& hivePath) {
    HKEY key = nullptr;
    const LONG opened = OpenSharedHiveKey(hivePath, kSettingsKeyPath, &key);
    return WriteEnabledFlags(opened, key, flags, "");
}
