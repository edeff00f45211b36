// Puts the drill's process-wide records back as they are when the program starts.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drill_engine.h"
#include "letter_table.h"
#include "settings_record.h"

// The character table, the active list, the settings and the engine's counters, all zero or
// empty, as at process start: each test begins where the program begins, whatever the test
// before it left.
inline void ResetDrillRecords() {
    letterTable = LetterTable{};
    activeList = ActiveList{};
    settings = Settings{};
    drillEngine = DrillEngine{};
}
