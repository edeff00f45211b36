// Loading and saving the drill settings in their registry key; the records themselves are
// settings_record.h's, letter_table.h's and drill_engine.h's.
#pragma once

#include "win_types.h"

// The settings key, under HKEY_LOCAL_MACHINE.
inline constexpr char kSettingsKeyPath[] = "SOFTWARE\\QUORVEX\\DUDEVAR";

// Fills the settings, the 62 enabled flags and the countdown from the key, taking defaults for
// missing values, and the settings' paths from FindProgramPaths, then saves them all back. Returns
// 0, or -1 (changing nothing) when the key cannot be opened. Needs the letter table built.
int LoadSettings();

// Writes the 67 values to the key. Returns 0, or -1 when the key cannot be opened or the hive
// cannot be written (nothing is stored then).
int SaveSettings();

// Writes only the 62 enabled flags of the letter table to the key; its other values stay as they
// are. Returns ERROR_SUCCESS once the hive file holds them, otherwise the error of opening the key
// (no hive file or key, an unparseable hive, no access) or of writing the hive (registry.h).
LONG SaveEnabledFlags();
