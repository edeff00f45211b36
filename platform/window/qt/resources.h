// The program's resources, embedded under ":/res": the names of its resource header, its dialog
// templates, its table of icons, bitmaps, strings and menus, and the windows' style sheet. Read
// once, at first use.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <map>

#include "resource_script.h"

struct Resources {
    ResourceTable table;
    std::map<int, DialogTemplate> dialogs;
    QString styleSheet;
};

const Resources& LoadedResources();

// The template of that id, or null.
const DialogTemplate* FindDialogTemplate(int id);

// The menu of that id, or null.
const MenuTemplate* FindMenu(int id);

// The embedded file that a bitmap resource names.
QString BitmapResourceFile(int id);
