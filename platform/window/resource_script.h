// Parses the program's resource scripts: dialog templates (one file per window) and the table of
// icons, bitmaps, strings and menus, whose ids are names that the program's resource header
// defines. Plain data; building windows from it is the dialog's job.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Ids by name, as a resource header defines them.
using ResourceNames = std::map<std::string, int, std::less<>>;

enum class ControlKind {
    PushButton,
    DefPushButton,
    AutoCheckBox,
    Edit,
    LeftText,
    StaticIcon,
    StaticBitmap
};

// Styles as plain flags: those that shape the widgets built from a template.
struct ControlStyle {
    bool visible = false;
    bool tabStop = false;
    bool border = false;
    bool autoHScroll = false;
    bool multiLine = false;
    bool readOnly = false;
    bool vScroll = false;
    bool hScroll = false;
    bool bitmap = false;
};

struct ControlTemplate {
    int id = -1;
    std::string name;  // the id's name, e.g. "IDC_CLOCK"
    ControlKind kind = ControlKind::LeftText;
    std::string text;                         // caption; empty for a static icon or bitmap
    int image = 0;                            // resource id of a static icon or bitmap
    int x = 0, y = 0, width = 0, height = 0;  // dialog units
    ControlStyle style;
};

struct DialogTemplate {
    int id = 0;
    std::string name;                         // the id's name, e.g. "IDD_MAIN"
    int x = 0, y = 0, width = 0, height = 0;  // dialog units
    std::string caption;
    int fontPoints = 8;
    bool visible = false;
    bool sysMenu = false;
    bool center = false;
    int menu = 0;  // 0: no menu bar
    std::vector<ControlTemplate> controls;
};

struct MenuItemTemplate {
    std::string text;
    int command = 0;
    bool checked = false;
};

struct PopupTemplate {
    std::string text;
    std::vector<MenuItemTemplate> items;
};

struct MenuTemplate {
    int id = 0;
    std::vector<PopupTemplate> popups;
};

struct ResourceEntry {
    int id = 0;
    std::string value;  // a file name for icons and bitmaps, the text for strings
};

struct ResourceTable {
    std::vector<ResourceEntry> icons;
    std::vector<ResourceEntry> bitmaps;
    std::vector<ResourceEntry> strings;
    std::vector<MenuTemplate> menus;
};

// A parsed script, or why it was refused: "file:line: reason".
template <class Content>
struct ScriptResult {
    std::optional<Content> content;
    std::string error;
};

// The names a resource header defines, one per line as "constexpr <type> NAME = <number>;",
// together with the framework's own IDOK, IDCANCEL and IDC_STATIC. Other lines are passed over.
ResourceNames ParseResourceNames(std::string_view header);

// fileName only goes into error texts. An id that names nothing in names is an error.
ScriptResult<DialogTemplate> ParseDialogTemplate(std::string_view script, std::string_view fileName,
                                                 const ResourceNames& names);
ScriptResult<ResourceTable> ParseResourceTable(std::string_view script, std::string_view fileName,
                                               const ResourceNames& names);
