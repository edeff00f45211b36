// Tests of the resource-script parser on the program's own templates and on malformed scripts;
// building windows from templates is dialog_test's.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "resource_script.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "file_bytes.h"
#include "resource.h"
#include "window_api.h"

namespace {

// Reads the file from PROGRAM_RESOURCE_DIR. A missing file fails the current test and yields an
// empty string, so the parse still runs and reports its own error rather than stopping the test.
std::string ReadProgramResource(const std::string& name) {
    std::optional<std::string> bytes =
        ReadFileBytes(std::string(PROGRAM_RESOURCE_DIR) + "/" + name);
    EXPECT_TRUE(bytes) << name;
    return bytes.value_or("");
}

const ResourceNames& ProgramNames() {
    // Parsed once and kept in a function-local static; every parse of a program template resolves
    // its names against this table.
    static const ResourceNames names = ParseResourceNames(ReadProgramResource("resource.h"));
    return names;
}

// On a refused script this records the parser's error and returns a default DialogTemplate, whose
// fields then fail the detailed checks rather than the test reading an empty optional.
DialogTemplate ParseProgramDialog(const std::string& name) {
    ScriptResult<DialogTemplate> dialog =
        ParseDialogTemplate(ReadProgramResource(name), name, ProgramNames());
    EXPECT_TRUE(dialog.content.has_value()) << dialog.error;
    return dialog.content.value_or(DialogTemplate{});
}

// The style flags as the words a template names them by, in a fixed order.
std::string StyleWords(const ControlStyle& style) {
    // The order comes from this table, not from the template, so expectations compare as fixed
    // strings; for example, visible and tabStop set gives "visible tabstop".
    const std::pair<bool, const char*> words[] = {
        {style.visible, "visible"},     {style.tabStop, "tabstop"},
        {style.border, "border"},       {style.autoHScroll, "autohscroll"},
        {style.multiLine, "multiline"}, {style.readOnly, "readonly"},
        {style.vScroll, "vscroll"},     {style.hScroll, "hscroll"},
        {style.bitmap, "bitmap"}};
    std::string text;
    for (const auto& [set, word] : words) {
        if (set) {
            // A space goes before every word except the first, so a style with no flags set gives
            // an empty string.
            text += text.empty() ? word : std::string(" ") + word;
        }
    }
    return text;
}

struct ControlFacts {
    int id;
    const char* name;
    ControlKind kind;
    const char* text;  // nullptr: the wording is free
    int x, y, width, height;
    const char* styles;
    // Checked instead of text for static icons and bitmaps; it stays 0 for every other kind.
    int image = 0;  // a static icon's or bitmap's resource
};

// Static icons and bitmaps are checked by image id instead of text. Other kinds are checked by
// exact text, or, when the expected text is null, only for having some text.
void ExpectControl(const ControlTemplate& control, const ControlFacts& expected) {
    EXPECT_EQ(control.id, expected.id);
    EXPECT_EQ(control.name, expected.name);
    EXPECT_EQ(control.kind, expected.kind);
    if (control.kind == ControlKind::StaticIcon || control.kind == ControlKind::StaticBitmap) {
        EXPECT_EQ(control.image, expected.image);
    } else if (expected.text != nullptr) {
        EXPECT_EQ(control.text, expected.text);
    } else {
        EXPECT_FALSE(control.text.empty());
    }
    EXPECT_EQ(control.x, expected.x);
    EXPECT_EQ(control.y, expected.y);
    EXPECT_EQ(control.width, expected.width);
    EXPECT_EQ(control.height, expected.height);
    EXPECT_EQ(StyleWords(control.style), expected.styles);
}

struct DialogFacts {
    const char* file;
    struct {
        int id;
        const char* name;
        const char* caption;
        int width, height;
        // Menu resource id; dialogs without a menu expect 0.
        int menu;
        bool visible, sysMenu;
    } header;
    std::vector<ControlFacts> controls;
};

// The program's own templates, each with its header and every control in creation order; positions
// and sizes are dialog units as the scripts write them.
const DialogFacts kProgramDialogs[] = {
    {"main_window.dlg",
     {IDD_MAIN, "IDD_MAIN", "dudevar", 484, 307, IDR_MAINMENU, true, true},
     {{IDC_PICTURE, "IDC_PICTURE", ControlKind::DefPushButton, "Button1", 19, 17, 371, 271,
       "visible tabstop bitmap"},
      {IDC_ANSWER, "IDC_ANSWER", ControlKind::Edit, "", 414, 242, 40, 14,
       "visible tabstop border autohscroll"},
      {IDC_SETUP, "IDC_SETUP", ControlKind::PushButton, "Setup", 412, 19, 50, 14, "visible"},
      {IDC_CLOCK, "IDC_CLOCK", ControlKind::LeftText, "Static", 409, 71, 58, 13, "visible"}}},
    {"report.dlg",
     {IDD_REPORT, "IDD_REPORT", "Report", 522, 319, 0, true, false},
     {{IDOK, "IDOK", ControlKind::DefPushButton, "OK", 231, 288, 50, 14, "visible tabstop"},
      {IDC_TEXT, "IDC_TEXT", ControlKind::Edit, "", 24, 35, 459, 235,
       "visible tabstop border autohscroll multiline vscroll hscroll"}}},
    {"my_about.dlg",
     {IDD_MYABOUT, "IDD_MYABOUT", "About DudEvar", 340, 213, 0, false, true},
     {{IDOK, "IDOK", ControlKind::DefPushButton, "OK", 148, 180, 50, 14, "visible tabstop"},
      {IDC_TEXT, "IDC_TEXT", ControlKind::Edit, "", 50, 81, 239, 88,
       "visible tabstop border autohscroll multiline readonly"},
      {IDC_STATIC, "IDC_STATIC", ControlKind::StaticBitmap, "", 19, 17, 253, 49, "visible",
       IDB_BANNER}}},
    {"about_box.dlg",
     {IDD_ABOUTBOX, "IDD_ABOUTBOX", "About dudevar", 235, 55, 0, false, true},
     {{IDC_STATIC, "IDC_STATIC", ControlKind::StaticIcon, "", 11, 17, 20, 20, "visible",
       IDR_MAINFRAME},
      {IDC_STATIC, "IDC_STATIC", ControlKind::LeftText, "dudevar Version 1.0", 40, 10, 119, 8,
       "visible"},
      {IDC_STATIC, "IDC_STATIC", ControlKind::LeftText, nullptr, 40, 25, 119, 8, "visible"},
      {IDOK, "IDOK", ControlKind::DefPushButton, "OK", 178, 7, 50, 16, "visible tabstop"}}},
};

TEST(ProgramTemplates, ParseWithTheirCaptionsSizesAndControlsInCreationOrder) {
    for (const DialogFacts& facts : kProgramDialogs) {
        SCOPED_TRACE(facts.file);
        DialogTemplate dialog = ParseProgramDialog(facts.file);
        EXPECT_EQ(dialog.id, facts.header.id);
        EXPECT_EQ(dialog.name, facts.header.name);
        EXPECT_EQ(dialog.caption, facts.header.caption);
        // Every program template is expected to sit at 0, 0 and to use an 8 point font.
        EXPECT_EQ(dialog.x, 0);
        EXPECT_EQ(dialog.y, 0);
        EXPECT_EQ(dialog.width, facts.header.width);
        EXPECT_EQ(dialog.height, facts.header.height);
        EXPECT_EQ(dialog.fontPoints, 8);
        EXPECT_EQ(dialog.menu, facts.header.menu);
        EXPECT_EQ(dialog.visible, facts.header.visible);
        EXPECT_EQ(dialog.sysMenu, facts.header.sysMenu);
        // Asserted before indexing, so a short control list stops the test instead of being read
        // past its end.
        ASSERT_EQ(dialog.controls.size(), facts.controls.size());
        for (size_t i = 0; i < facts.controls.size(); ++i) {
            SCOPED_TRACE("control " + std::to_string(i));
            ExpectControl(dialog.controls[i], facts.controls[i]);
        }
    }
}

// The character boxes' labels and ids, in the order the Setup window creates its controls.
struct BoxRun {
    // Ids run consecutively from firstId, labelled with firstLetter, the next character, and so
    // on; {IDC_BOX_0, '0', 10} covers the labels 0 to 9.
    int firstId;
    char firstLetter;
    int count;
};

TEST(ProgramTemplates, SetupCreatesItsControlsInTabOrderWithTheirLayout) {
    DialogTemplate setup = ParseProgramDialog("setup.dlg");
    EXPECT_EQ(setup.id, IDD_SETUP);
    EXPECT_EQ(setup.caption, "Setup");
    EXPECT_EQ(setup.width, 298);
    EXPECT_EQ(setup.height, 217);
    EXPECT_FALSE(setup.visible);
    EXPECT_TRUE(setup.sysMenu);
    EXPECT_EQ(setup.menu, 0);

    // 70 controls with ids, the "Max Time:" label, then the class's line, hidden until a class
    // sets values.
    std::vector<int> expectedIds = {IDOK, IDCANCEL};
    // Assumes IDC_BOX_A to IDC_BOX_9 are consecutive ids, the capitals followed by the digits.
    for (int id = IDC_BOX_A; id <= IDC_BOX_9; ++id) {
        expectedIds.push_back(id);
    }
    expectedIds.insert(expectedIds.end(),
                       {IDC_SELECT_ALL, IDC_CLEAR_ALL, IDC_PICTURE_BOX, IDC_SOUND_BOX});
    for (int id = IDC_BOX_SMALL_A; id <= IDC_BOX_SMALL_Z; ++id) {
        expectedIds.push_back(id);
    }
    expectedIds.insert(expectedIds.end(),
                       {IDC_USE_TIMER, IDC_MAX_TIME, IDC_STATIC, IDC_CLASS_NOTE});
    std::vector<int> ids;
    for (const ControlTemplate& control : setup.controls) {
        ids.push_back(control.id);
    }
    // Compares the whole sequence, so both a missing control and a control out of order fail here.
    ASSERT_EQ(ids, expectedIds);

    // Returns the first control with that id. A missing id is reported and the first control is
    // returned, so the caller still gets a valid reference; setup has only one IDC_STATIC control,
    // the "Max Time:" label.
    auto control = [&](int id) -> const ControlTemplate& {
        for (const ControlTemplate& candidate : setup.controls) {
            if (candidate.id == id) {
                return candidate;
            }
        }
        ADD_FAILURE() << "no control " << id;
        return setup.controls.front();
    };

    // Twenty-six capitals, ten digits and twenty-six small letters: sixty-two boxes, each labelled
    // with its one character.
    for (const BoxRun& run : {BoxRun{IDC_BOX_A, 'A', 26}, BoxRun{IDC_BOX_0, '0', 10},
                              BoxRun{IDC_BOX_SMALL_A, 'a', 26}}) {
        for (int i = 0; i < run.count; ++i) {
            const ControlTemplate& box = control(run.firstId + i);
            EXPECT_EQ(box.kind, ControlKind::AutoCheckBox);
            // The label is firstLetter plus the offset, so IDC_BOX_A + 2 is labelled "C".
            EXPECT_EQ(box.text, std::string(1, char(run.firstLetter + i)));
            EXPECT_EQ(StyleWords(box.style), "visible tabstop");
            EXPECT_EQ(box.width, 20);
            EXPECT_EQ(box.height, 10);
        }
    }

    // Columns of character boxes: x, first and last y; rows 8 to 10 units apart going down.
    struct Column {
        int firstId, lastId, x, firstY, lastY;
    };
    // Column A to J runs from y 23 to y 105, so its nine steps average just over 9 units each,
    // within the 8 to 10 unit range checked below.
    const Column columns[] = {{IDC_BOX_A, IDC_BOX_J, 32, 23, 105},
                              {IDC_BOX_K, IDC_BOX_T, 64, 23, 105},
                              {IDC_BOX_U, IDC_BOX_3, 94, 22, 103},
                              {IDC_BOX_4, IDC_BOX_9, 118, 23, 65},
                              {IDC_BOX_SMALL_A, IDC_BOX_SMALL_J, 161, 23, 101},
                              {IDC_BOX_SMALL_K, IDC_BOX_SMALL_T, 195, 22, 100},
                              {IDC_BOX_SMALL_U, IDC_BOX_SMALL_Z, 227, 23, 66}};
    for (const Column& column : columns) {
        SCOPED_TRACE("column from " + std::to_string(column.firstId));
        EXPECT_EQ(control(column.firstId).y, column.firstY);
        EXPECT_EQ(control(column.lastId).y, column.lastY);
        for (int id = column.firstId; id <= column.lastId; ++id) {
            EXPECT_EQ(control(id).x, column.x);
            if (id > column.firstId) {
                // The gap to the previous id in the same column; steps between columns are never
                // measured, because each loop starts at column.firstId.
                int step = control(id).y - control(id - 1).y;
                EXPECT_TRUE(step >= 8 && step <= 10) << id << ": " << step;
            }
        }
    }

    // The controls that are not character boxes, each checked in full through ExpectControl.
    const ControlFacts others[] = {
        {IDOK, "IDOK", ControlKind::DefPushButton, "OK", 66, 186, 50, 14, "visible tabstop"},
        {IDCANCEL, "IDCANCEL", ControlKind::PushButton, "Cancel", 130, 186, 50, 14,
         "visible tabstop"},
        {IDC_SELECT_ALL, "IDC_SELECT_ALL", ControlKind::PushButton, "Select All", 27, 162, 50, 14,
         "visible tabstop"},
        {IDC_CLEAR_ALL, "IDC_CLEAR_ALL", ControlKind::PushButton, "Clear All", 86, 162, 50, 14,
         "visible tabstop"},
        {IDC_PICTURE_BOX, "IDC_PICTURE_BOX", ControlKind::AutoCheckBox, "Picture", 33, 124, 38, 10,
         "visible tabstop"},
        {IDC_SOUND_BOX, "IDC_SOUND_BOX", ControlKind::AutoCheckBox, "Sound", 89, 123, 36, 10,
         "visible tabstop"},
        {IDC_USE_TIMER, "IDC_USE_TIMER", ControlKind::AutoCheckBox, "Use Timer", 33, 143, 47, 10,
         "visible tabstop"},
        {IDC_MAX_TIME, "IDC_MAX_TIME", ControlKind::Edit, "", 164, 140, 40, 14,
         "visible tabstop border autohscroll"},
        {IDC_STATIC, "IDC_STATIC", ControlKind::LeftText, "Max Time:", 121, 143, 34, 8, "visible"},
    };
    for (const ControlFacts& expected : others) {
        SCOPED_TRACE(expected.name);
        ExpectControl(control(expected.id), expected);
    }
}

TEST(ProgramTemplates, ResourceTableHoldsIconBannerStringsAndHelpMenu) {
    ScriptResult<ResourceTable> parsed =
        ParseResourceTable(ReadProgramResource("resources.txt"), "resources.txt", ProgramNames());
    ASSERT_TRUE(parsed.content.has_value()) << parsed.error;
    const ResourceTable& table = *parsed.content;
    ASSERT_EQ(table.icons.size(), 1u);
    EXPECT_EQ(table.icons[0].id, IDR_MAINFRAME);
    ASSERT_EQ(table.bitmaps.size(), 1u);
    EXPECT_EQ(table.bitmaps[0].id, IDB_BANNER);
    // Expected in the order the file lists them; a tab inside a string is kept as a tab character.
    const std::vector<std::pair<unsigned, std::string>> strings = {
        {IDS_ABOUTBOX, "&About dudevar..."},
        {IDS_MAX_TIME, "Max Time"},
        {IDS_MAX_TIME_TOO_SHORT, "Max Time must be at least %1."},
        {IDS_REPORT_HEADING, "Letter\t\tCorrect\t\tWrong\t\tPercent Correct"},
        {IDS_COPYRIGHT, "Copyright (C) 2026 dudevar team"},
        {IDS_RIGHTS_RESERVED, "All rights reserved."},
        {IDS_CLASS_NOTE, "Your class sets the greyed-out choices."},
    };
    ASSERT_EQ(table.strings.size(), strings.size());
    for (size_t i = 0; i < strings.size(); ++i) {
        // The table stores ids as int, so the unsigned constants are cast before they are
        // compared.
        EXPECT_EQ(table.strings[i].id, int(strings[i].first));
        EXPECT_EQ(table.strings[i].value, strings[i].second);
    }
    ASSERT_EQ(table.menus.size(), 1u);
    const MenuTemplate& menu = table.menus[0];
    EXPECT_EQ(menu.id, IDR_MAINMENU);
    ASSERT_EQ(menu.popups.size(), 1u);
    EXPECT_EQ(menu.popups[0].text, "Help");
    ASSERT_EQ(menu.popups[0].items.size(), 1u);
    EXPECT_EQ(menu.popups[0].items[0].text, "About");
    EXPECT_EQ(menu.popups[0].items[0].command, ID_HELP_ABOUT);
    EXPECT_TRUE(menu.popups[0].items[0].checked);
}

// Only constexpr lines with an integer literal are read, with any spacing, trailing comments and
// negative values. The IDC_TWO + 1 expression and the plain int line are left out, and IDOK,
// IDCANCEL and IDC_STATIC (-1) are expected alongside the names that were read.
TEST(ResourceNames, ReadsTheHeadersConstantsBesideTheFrameworksOwn) {
    ResourceNames names = ParseResourceNames(
        "// ids\n"
        "#pragma once\n"
        "constexpr unsigned IDD_ONE = 7;\n"
        "constexpr int IDC_TWO   =  1001;  // a control\n"
        "constexpr int IDC_BELOW = -3;\n"
        "constexpr int IDC_LATER = IDC_TWO + 1;\n"
        "int IDC_PLAIN = 5;\n");
    const ResourceNames expected = {{"IDD_ONE", 7}, {"IDC_TWO", 1001},      {"IDC_BELOW", -3},
                                    {"IDOK", IDOK}, {"IDCANCEL", IDCANCEL}, {"IDC_STATIC", -1}};
    EXPECT_EQ(names, expected);
}

// Names the scripts below may use.
const ResourceNames kNames = ParseResourceNames(
    "constexpr unsigned IDD_T = 7;\n"
    "constexpr int IDC_ONE = 1;\n"
    "constexpr unsigned IDR_MENU = 136;\n"
    "constexpr unsigned IDR_ICON = 128;\n"
    "constexpr unsigned ID_ABOUT = 32771;\n");

// The fixed file name "t.dlg" is the prefix of every error message the dialog cases expect.
ScriptResult<DialogTemplate> ParseDialog(const std::string& script) {
    return ParseDialogTemplate(script, "t.dlg", kNames);
}

// The fixed file name "t.txt" is the prefix of every error message the table cases expect.
ScriptResult<ResourceTable> ParseTable(const std::string& script) {
    return ParseResourceTable(script, "t.txt", kNames);
}

// A script and the error it is refused with.
struct Refused {
    std::string script;
    const char* error;
};

// parse is any callable that takes a script and returns a ScriptResult. Every case must fail with
// no content and with exactly the expected error text.
template <class Parser>
void ExpectEachRefused(const std::vector<Refused>& cases, Parser parse) {
    for (const Refused& c : cases) {
        auto parsed = parse(c.script);
        EXPECT_FALSE(parsed.content.has_value()) << c.script;
        EXPECT_EQ(parsed.error, c.error) << c.script;
    }
}

// One script with a comment, CRLF line ends, a blank line, a tab-indented style line and escaped
// characters inside a quoted caption, all of which must parse.
TEST(DialogScript, TakesCommentsBlankLinesCrLfTabsAndEscapedQuotes) {
    ScriptResult<DialogTemplate> parsed = ParseDialog(
        "# a comment\r\n"
        "dialog IDD_T 3 4 100 50\r\n"
        "\r\n"
        "caption \"Say \\\"hi\\\" \\\\ bye\\tnow\"\r\n"
        "\tstyle popup caption modalframe appwindow\r\n"
        "font 9 \"Any Face\"\r\n"
        "control IDC_STATIC ltext \"\" 1 2 3 4 group noprefix\r\n"
        "control IDC_ONE icon IDR_ICON 1 2 3 4\r\n");
    ASSERT_TRUE(parsed.content.has_value()) << parsed.error;
    const DialogTemplate& dialog = *parsed.content;
    EXPECT_EQ(dialog.id, 7);
    EXPECT_EQ(dialog.name, "IDD_T");
    EXPECT_EQ(dialog.x, 3);
    EXPECT_EQ(dialog.y, 4);
    EXPECT_EQ(dialog.caption, "Say \"hi\" \\ bye\tnow");
    EXPECT_EQ(dialog.fontPoints, 9);
    // The style line has no visible word, so the dialog is not visible.
    EXPECT_FALSE(dialog.visible);
    ASSERT_EQ(dialog.controls.size(), 2u);
    EXPECT_EQ(dialog.controls[0].id, IDC_STATIC);
    EXPECT_EQ(dialog.controls[0].text, "");
    // group and noprefix set none of the flags StyleWords reports, so its result is empty.
    EXPECT_EQ(StyleWords(dialog.controls[0].style), "");
    EXPECT_EQ(dialog.controls[1].name, "IDC_ONE");
    // An icon control names IDR_ICON in its text position, and it is resolved to its value 128 as
    // the image.
    EXPECT_EQ(dialog.controls[1].image, 128);
}

constexpr char kDialogHeader[] = "dialog IDD_T 0 0 100 50\n";

// Each script is refused with the reason for its first bad line, named by file and line.
TEST(DialogScript, RefusesMalformedScriptsNamingTheLine) {
    const std::string header = kDialogHeader;
    ExpectEachRefused(
        {
            {"", "t.dlg: no dialog line"},
            {"# nothing but a comment\n", "t.dlg: no dialog line"},
            {"window IDD_T 0 0 100 50\n",
             "t.dlg:1: the first line is: dialog NAME x y width height"},
            {"dialog IDD_T 0 0 100\n", "t.dlg:1: the first line is: dialog NAME x y width height"},
            {"dialog IDD_T 0 0 100 50 menu IDR_MENU\n",
             "t.dlg:1: the first line is: dialog NAME x y width height"},
            {"dialog 7 0 0 100 50\n", "t.dlg:1: 7 is not defined in resource.h"},
            {"dialog IDD_T 0 0 100 5O\n", "t.dlg:1: not a number: 5O"},
            {header + "caption \"unterminated\n", "t.dlg:2: a quoted text is not closed"},
            {header + "caption Title\n", "t.dlg:2: not a dialog line: caption"},
            {header + "style popup resizable\n", "t.dlg:2: no dialog style resizable"},
            {header + "menu IDR_NONE\n", "t.dlg:2: IDR_NONE is not defined in resource.h"},
            {header + "colour red\n", "t.dlg:2: not a dialog line: colour"},
            {header + "\"caption\" \"Title\"\n", "t.dlg:2: a line starts with a text, not a word"},
            {header + "\n# fine\ncontrol IDC_ONE button \"OK\" 1 2 3 4\n",
             "t.dlg:4: no control kind button"},
            {header + "control IDC_ONE pushbutton OK 1 2 3 4\n",
             "t.dlg:2: a control's text is quoted: OK"},
            {header + "control IDC_ONE pushbutton \"OK\" 1 2 3\n",
             "t.dlg:2: a control needs an id, a kind, a text and four numbers"},
            {header + "control IDC_TWO pushbutton \"OK\" 1 2 3 4\n",
             "t.dlg:2: IDC_TWO is not defined in resource.h"},
            {header + "control 1 pushbutton \"OK\" 1 2 3 4\n",
             "t.dlg:2: 1 is not defined in resource.h"},
            {header + "control \"IDC_ONE\" pushbutton \"OK\" 1 2 3 4\n",
             "t.dlg:2: an id is a name, not a text: \"IDC_ONE\""},
            {header + "control IDC_ONE icon \"128\" 1 2 3 4\n",
             "t.dlg:2: an id is a name, not a text: \"128\""},
            {header + "control IDC_ONE pushbutton \"OK\" 1 2 3 4 blinking\n",
             "t.dlg:2: no control style blinking"},
        },
        ParseDialog);
}

// Unquoted file names, unknown or bare words, a popup or end outside a menu, an unclosed menu, an
// item outside a popup or with missing or extra words, and undefined ids are each refused, with
// the line named.
TEST(ResourceTableScript, RefusesMalformedScriptsNamingTheLine) {
    ExpectEachRefused(
        {
            {"icon IDR_ICON dudevar.ico\n", "t.txt:1: not a resource line: icon"},
            {"icon IDR_NONE \"dudevar.ico\"\n", "t.txt:1: IDR_NONE is not defined in resource.h"},
            {"icon 128 \"dudevar.ico\"\n", "t.txt:1: 128 is not defined in resource.h"},
            {"cursor IDR_ICON \"arrow.cur\"\n", "t.txt:1: not a resource line: cursor"},
            {"string IDC_ONE \"text\" more\n", "t.txt:1: not a resource line: string"},
            {"\"icon\" IDR_ICON \"dudevar.ico\"\n",
             "t.txt:1: a line starts with a text, not a word"},
            {"popup \"Help\"\n", "t.txt:1: not a resource line: popup"},
            {"end\n", "t.txt:1: not a resource line: end"},
            {"menu IDR_MENU\npopup \"Help\"\nitem \"About\" ID_ABOUT\n",
             "t.txt:3: a menu is not closed with end"},
            {"menu IDR_MENU\nitem \"About\" ID_ABOUT\nend\n", "t.txt:2: not a menu line: item"},
            {"menu IDR_MENU\npopup \"Help\"\nitem \"About\" ID_ABOUT grayed\nend\n",
             "t.txt:3: not a menu line: item"},
            {"menu IDR_MENU\npopup \"Help\"\nitem \"About\" ID_NONE\nend\n",
             "t.txt:3: ID_NONE is not defined in resource.h"},
            {"menu IDR_MENU\npopup \"Help\"\nitem \"About\"\nend\n",
             "t.txt:3: not a menu line: item"},
            {"menu IDR_MENU\npopup \"Help\"\nitem\nend\n", "t.txt:3: not a menu line: item"},
            {"menu IDR_MENU\nicon IDR_ICON \"dudevar.ico\"\nend\n",
             "t.txt:2: not a menu line: icon"},
        },
        ParseTable);
}

}  // namespace
