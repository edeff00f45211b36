// The process-wide options record, all zero until the settings load.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings_record.h"

Settings settings;
