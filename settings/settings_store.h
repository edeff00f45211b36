// Loading and saving the drill settings in their registry key; the records themselves are
// settings_record.h's, letter_table.h's and drill_engine.h's.
#pragma once

#include "win_types.h"

// The settings key, under HKEY_LOCAL_MACHINE.
inline constexpr char kSettingsKeyPath[] = "SOFTWARE\\QUORVEX\\DUDEVAR";

// Fills the settings, the 62 enabled flags and the countdown from the key, taking defaults for
// missing values, then saves them all back. Returns 0, or -1 (changing nothing) when the key
// cannot be opened. Needs the letter table built.
int LoadSettings();

// Writes the 67 values to the key. Returns 0, or -1 when the key cannot be opened or the hive
// cannot be written (nothing is stored then).
int SaveSettings();

// Writes only the 62 enabled flags of the letter table to the key; its other values stay as they
// are. Returns ERROR_SUCCESS once the hive file holds them, otherwise the error of opening the key
// (no hive file or key, an unparseable hive, no access) or of writing the hive (registry.h).
LONG SaveEnabledFlags();

// Sets appFolder from the running executable's path and reportPath from appFolder (both empty
// when the path cannot be read), and userReportPath to the account's own report file,
// $XDG_DATA_HOME/dudevar/report.txt (~/.local/share/dudevar/report.txt). The paths are taken
// whole: a path cut short would name the wrong folder.
void FindProgramPaths();

// Sets reportPath to "report.txt" in the folder above appFolder: /opt/dudevar/bin gives
// /opt/dudevar/report.txt, and a folder text without a slash is cut at its last backslash.
void FormReportPath();
