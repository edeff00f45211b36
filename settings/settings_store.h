// Loading and saving the drill settings in their registry key; the records themselves are
// settings_record.h's, letter_table.h's and drill_engine.h's.
#pragma once

// Fills the settings, the 62 enabled flags and the countdown from the key, taking defaults for
// missing values, then saves them all back. Returns 0, or -1 (changing nothing) when the key
// cannot be opened. Needs the letter table built.
int LoadSettings();

// Writes the 67 values to the key. Returns 0, or -1 when the key cannot be opened or the hive
// cannot be written (nothing is stored then).
int SaveSettings();

// Sets reportPath to "report.txt" in the folder above appFolder: /opt/dudevar/bin gives
// /opt/dudevar/report.txt, and a folder text without a slash is cut at its last backslash.
void FormReportPath();
