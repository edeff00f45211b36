// Loading and saving the drill settings in their registry key; the records themselves are
// settings_record.h's, letter_table.h's and drill_engine.h's.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "letter_table.h"

// The settings key, under HKEY_LOCAL_MACHINE.
inline constexpr char kSettingsKeyPath[] = "SOFTWARE\\QUORVEX\\DUDEVAR";

// Fills the settings, the 62 enabled flags and the countdown from the key, taking defaults for
// missing values, and the settings' paths from FindProgramPaths, then writes them all back; the
// lock of the account's hive is held from the reads to that write. Then the values the account's
// classes set (TakeClassValues) take the place of the key's, in the settings only: the key keeps
// the account's own. Returns 0, or -1 (changing nothing) when the key cannot be opened. Needs the
// letter table built.
int LoadSettings();

// Writes the 67 values to the key, but for a value that this process's user left as the last load
// or save found it and that another program has changed in the key since: that one is taken from
// the key into the settings instead (so the drill goes on with what is stored). A value a class
// sets is neither written nor taken: it stays the class's. The lock of the account's hive is held
// from the look at the key to the write. Returns 0, or -1 when the key cannot be opened or the
// hive cannot be written (nothing is stored then).
int SaveSettings();

// Which values the last load took from the account's classes: Setup greys their boxes out.
struct ClassSet {
    bool picture = false;
    bool sound = false;
    bool useTimer = false;
    bool maxTimer = false;
    std::array<bool, kLetterCount> characters{};  // in table order

    bool Any() const;
};
const ClassSet& SetByClass();

// The 62 characters' enabled flags in table order, each stored as it is held.
using EnabledFlags = std::array<std::int32_t, kLetterCount>;

// Writes only the 62 enabled flags to the key; its other values stay as they are. Returns an
// empty text once the hive file holds them. Otherwise nothing is stored, and the text says why, as
// one sentence for the user ending in "so nothing was stored.", naming the file and what stopped
// it there: no key in either hive, no folder for the account's hive, a hive that cannot be parsed
// or read (with the system's reason), one that cannot be written (with the reason: a full disk,
// no access), a link that leads nowhere, a hive that is the machine hive or another user's.
std::string SaveEnabledFlags(const EnabledFlags& flags);

// Writes the 62 enabled flags to the settings key of the shared hive at hivePath (a class's
// settings file, registry.h's OpenSharedHiveKey), as SaveEnabledFlags writes them to the
// account's: only that file is read and written, and the text says why nothing was stored.
std::string SaveSharedEnabledFlags(const EnabledFlags& flags, const std::string& hivePath);
