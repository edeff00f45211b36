// Parses the program's resource scripts: dialog templates (one file per window) and the table of
// icons, bitmaps, strings and menus. Plain data; building windows from it is the framework's job.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class ControlKind {
    PushButton,
    DefPushButton,
    AutoCheckBox,
    Edit,
    LeftText,
    StaticIcon,
    StaticBitmap
};

// Styles as plain flags; only those the program's templates use.
struct ControlStyle {
    bool visible = false;
    bool tabStop = false;
    bool group = false;
    bool border = false;
    bool autoHScroll = false;
    bool multiLine = false;
    bool readOnly = false;
    bool vScroll = false;
    bool hScroll = false;
    bool bitmap = false;
    bool noPrefix = false;
};

struct ControlTemplate {
    int id = -1;
    ControlKind kind = ControlKind::LeftText;
    std::string text;  // caption, or the resource id of a static icon or bitmap
    int x = 0, y = 0, width = 0, height = 0;  // dialog units
    ControlStyle style;
};

struct DialogTemplate {
    int id = 0;
    int x = 0, y = 0, width = 0, height = 0;  // dialog units
    std::string caption;
    int fontPoints = 8;
    std::string fontName;
    bool visible = false;
    bool sysMenu = false;
    bool center = false;
    bool appWindow = false;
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

// Both return nothing when the script is malformed.
std::optional<DialogTemplate> ParseDialogTemplate(std::string_view script);
std::optional<ResourceTable> ParseResourceTable(std::string_view script);

// Dialog units to pixels with the fixed base units of the 8-point dialog font: 6/4 px across,
// 13/8 px down, rounded as the classic MulDiv does.
int DialogUnitsToPixelsX(int units);
int DialogUnitsToPixelsY(int units);
