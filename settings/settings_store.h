// Loading and saving the drill settings in their registry key; the records themselves are
// settings_record.h's, letter_table.h's and drill_engine.h's.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "letter_table.h"

// The settings key, under HKEY_LOCAL_MACHINE.
inline constexpr char kSettingsKeyPath[] = "SOFTWARE\\QUORVEX\\DUDEVAR";

// Fills the settings, the 62 enabled flags and the countdown from the key, taking defaults for
// missing values, and the settings' paths from FindProgramPaths, then saves them all back. Returns
// 0, or -1 (changing nothing) when the key cannot be opened. Needs the letter table built.
int LoadSettings();

// Writes the 67 values to the key. Returns 0, or -1 when the key cannot be opened or the hive
// cannot be written (nothing is stored then).
int SaveSettings();

// The 62 characters' enabled flags in table order, each stored as it is held.
using EnabledFlags = std::array<std::int32_t, kLetterCount>;

// Writes only the 62 enabled flags to the key; its other values stay as they are. Returns an
// empty text once the hive file holds them. Otherwise nothing is stored, and the text says why, as
// one sentence for the user ending in "so nothing was stored.": no hive file or key, an
// unparseable hive, no access, or a failed write.
std::string SaveEnabledFlags(const EnabledFlags& flags);
