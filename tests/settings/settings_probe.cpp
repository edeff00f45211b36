// Loads the settings as start-up does and prints the result, appFolder and reportPath, one a
// line; the settings tests run copies of it from folders of chosen length.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdio>

#include "letter_table.h"
#include "settings_record.h"
#include "settings_store.h"

int main() {
    BuildLetterTable();
    int result = LoadSettings();
    std::printf("%d\n%s\n%s\n", result, settings.appFolder.c_str(), settings.reportPath.c_str());
    return 0;
}
