// Tests of the resource-script parser on the program's own templates and on malformed scripts,
// and of the dialog-unit conversion; building windows from the templates is framework_test's.
#include "resource_script.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Opens PROGRAM_RESOURCE_DIR/name in binary mode so CR LF endings reach the parser as written, and
// reads the whole file through istreambuf_iterator. If the file cannot be opened it records a
// non-fatal failure naming the file and returns an empty string, which the parser then receives.
std::string ReadProgramResource(const std::string& name) {
    std::ifstream in(std::string(PROGRAM_RESOURCE_DIR) + "/" + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// When parsing fails it records a failure naming the file and returns a default-constructed
// DialogTemplate. The caller's field checks then report mismatches instead of reading from an
// empty optional.
DialogTemplate ParseProgramDialog(const std::string& name) {
    std::optional<DialogTemplate> dialog = ParseDialogTemplate(ReadProgramResource(name));
    EXPECT_TRUE(dialog.has_value()) << name;
    return dialog.value_or(DialogTemplate{});
}

// The style flags as the words a template names them by, in a fixed order.
std::string StyleWords(const ControlStyle& style) {
    // The order of this table fixes the order of the words in the result. Expected style strings
    // must therefore list flags in this same order, e.g. "visible tabstop border autohscroll",
    // never "border visible ...".
    const std::pair<bool, const char*> words[] = {{style.visible, "visible"},
                                                  {style.tabStop, "tabstop"},
                                                  {style.group, "group"},
                                                  {style.border, "border"},
                                                  {style.autoHScroll, "autohscroll"},
                                                  {style.multiLine, "multiline"},
                                                  {style.readOnly, "readonly"},
                                                  {style.vScroll, "vscroll"},
                                                  {style.hScroll, "hscroll"},
                                                  {style.bitmap, "bitmap"},
                                                  {style.noPrefix, "noprefix"}};
    std::string text;
    for (const auto& [set, word] : words) {
        if (set) {
            // Words are joined by single spaces with no leading space: with visible and group set,
            // the text grows from "visible" to "visible group". With no flag set the result stays
            // empty, which the CR LF test expects.
            text += text.empty() ? word : std::string(" ") + word;
        }
    }
    return text;
}

// One expected control row: its id, kind, text, position, size in dialog units, and the style
// words as StyleWords would write them.
struct ControlFacts {
    int id;
    ControlKind kind;
    const char* text;  // nullptr: the wording is free
    int x, y, width, height;
    const char* styles;
};

// Each field is compared with a non-fatal EXPECT, so one mismatch still lets the remaining fields
// be reported. With a null expected text only a non-empty text is required, as for the about box's
// second label.
void ExpectControl(const ControlTemplate& control, const ControlFacts& expected) {
    EXPECT_EQ(control.id, expected.id);
    EXPECT_EQ(control.kind, expected.kind);
    if (expected.text != nullptr) {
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

// The expected header fields of one template file, plus its controls in the order the parser
// yields them.
struct DialogFacts {
    const char* file;
    struct {
        int id;
        const char* caption;
        int width, height;
        int menu;
        bool visible, sysMenu, appWindow;
    } header;
    std::vector<ControlFacts> controls;
};

// The row order inside each entry is compared index by index against dialog.controls, so the rows
// must follow the creation order in the template file.
const DialogFacts kProgramDialogs[] = {
    {"main_window.dlg",
     {102, "dudevar", 484, 307, 136, true, true, true},
     {{1000, ControlKind::DefPushButton, "Button1", 19, 17, 371, 271, "visible tabstop bitmap"},
      {1001, ControlKind::Edit, "", 414, 242, 40, 14, "visible tabstop border autohscroll"},
      {1002, ControlKind::PushButton, "Setup", 412, 19, 50, 14, "visible"},
      {1069, ControlKind::LeftText, "Static", 409, 71, 58, 13, "visible group"}}},
    {"report.dlg",
     {130, "Report", 522, 319, 0, true, false, false},
     {{1, ControlKind::DefPushButton, "OK", 231, 288, 50, 14, "visible tabstop"},
      {1001, ControlKind::Edit, "", 24, 35, 459, 235,
       "visible tabstop border autohscroll multiline vscroll hscroll"}}},
    {"my_about.dlg",
     {131, "About DudEvar", 340, 213, 0, false, true, false},
     {{1, ControlKind::DefPushButton, "OK", 148, 180, 50, 14, "visible tabstop"},
      {1001, ControlKind::Edit, "", 50, 81, 239, 88,
       "visible tabstop border autohscroll multiline readonly"},
      {-1, ControlKind::StaticBitmap, "135", 19, 17, 253, 49, "visible"}}},
    {"about_box.dlg",
     {100, "About dudevar", 235, 55, 0, false, true, false},
     {{-1, ControlKind::StaticIcon, "128", 11, 17, 20, 20, "visible"},
      {-1, ControlKind::LeftText, "dudevar Version 1.0", 40, 10, 119, 8, "visible group noprefix"},
      {-1, ControlKind::LeftText, nullptr, 40, 25, 119, 8, "visible group"},
      {1, ControlKind::DefPushButton, "OK", 178, 7, 50, 16, "visible tabstop group"}}},
};

TEST(ProgramTemplates, ParseWithTheirCaptionsSizesAndControlsInCreationOrder) {
    for (const DialogFacts& facts : kProgramDialogs) {
        SCOPED_TRACE(facts.file);
        DialogTemplate dialog = ParseProgramDialog(facts.file);
        EXPECT_EQ(dialog.id, facts.header.id);
        EXPECT_EQ(dialog.caption, facts.header.caption);
        // Every program template is expected at origin 0,0 with the same 8-point "MS Shell Dlg"
        // font, so these fields are checked against constants rather than the facts table.
        EXPECT_EQ(dialog.x, 0);
        EXPECT_EQ(dialog.y, 0);
        EXPECT_EQ(dialog.width, facts.header.width);
        EXPECT_EQ(dialog.height, facts.header.height);
        EXPECT_EQ(dialog.fontPoints, 8);
        EXPECT_EQ(dialog.fontName, "MS Shell Dlg");
        EXPECT_EQ(dialog.menu, facts.header.menu);
        EXPECT_EQ(dialog.visible, facts.header.visible);
        EXPECT_EQ(dialog.sysMenu, facts.header.sysMenu);
        EXPECT_EQ(dialog.appWindow, facts.header.appWindow);
        // ASSERT returns from the whole test, not just this iteration. If one file's control count
        // differs, the files after it go unchecked, but the indexing below stays in range.
        ASSERT_EQ(dialog.controls.size(), facts.controls.size());
        for (size_t i = 0; i < facts.controls.size(); ++i) {
            SCOPED_TRACE("control " + std::to_string(i));
            ExpectControl(dialog.controls[i], facts.controls[i]);
        }
    }
}

// The character boxes' labels and ids, in the order the Setup window creates its controls.
struct BoxRun {
    // Control firstId + i must carry the one-character text firstLetter + i; for run {1029, '0',
    // 10}, id 1035 must read "6".
    int firstId;
    char firstLetter;
    int count;
};

TEST(ProgramTemplates, SetupCreatesItsControlsInTabOrderWithTheirLayout) {
    DialogTemplate setup = ParseProgramDialog("setup.dlg");
    EXPECT_EQ(setup.id, 129);
    EXPECT_EQ(setup.caption, "Setup");
    EXPECT_EQ(setup.width, 298);
    EXPECT_EQ(setup.height, 217);
    EXPECT_FALSE(setup.visible);
    EXPECT_TRUE(setup.sysMenu);
    EXPECT_EQ(setup.menu, 0);

    // 70 controls with ids, then the "Max Time:" label.
    std::vector<int> expectedIds = {1, 2};
    // Ids 1003 to 1038 are the 26 upper-case letter boxes followed by the 10 digit boxes. The four
    // buttons and checkboxes follow them, and only then the lower-case run 1041 to 1066, matching
    // the creation order.
    for (int id = 1003; id <= 1038; ++id) {
        expectedIds.push_back(id);
    }
    expectedIds.insert(expectedIds.end(), {1000, 1002, 1039, 1040});
    for (int id = 1041; id <= 1066; ++id) {
        expectedIds.push_back(id);
    }
    expectedIds.insert(expectedIds.end(), {1067, 1068, -1});
    std::vector<int> ids;
    for (const ControlTemplate& control : setup.controls) {
        ids.push_back(control.id);
    }
    ASSERT_EQ(ids, expectedIds);

    // Searches linearly and returns the first control with the id, so the label's id -1 resolves
    // to the only -1 in this dialog. A missing id adds a failure and returns the first control, so
    // the checks go on against wrong values instead of a dangling reference.
    auto control = [&](int id) -> const ControlTemplate& {
        for (const ControlTemplate& candidate : setup.controls) {
            if (candidate.id == id) {
                return candidate;
            }
        }
        ADD_FAILURE() << "no control " << id;
        return setup.controls.front();
    };

    for (const BoxRun& run :
         {BoxRun{1003, 'A', 26}, BoxRun{1029, '0', 10}, BoxRun{1041, 'a', 26}}) {
        for (int i = 0; i < run.count; ++i) {
            const ControlTemplate& box = control(run.firstId + i);
            EXPECT_EQ(box.kind, ControlKind::AutoCheckBox);
            // Builds a one-character string; for run {1041, 'a', 26} at i = 25 this is id 1066
            // with text "z".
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
    // For example, column {1033, 1038, 118, 23, 65} holds six boxes whose y goes from 23 to 65.
    // That is 42 units over five steps, 8.4 on average, inside the 8-to-10 band checked below.
    const Column columns[] = {{1003, 1012, 32, 23, 105},  {1013, 1022, 64, 23, 105},
                              {1023, 1032, 94, 22, 103},  {1033, 1038, 118, 23, 65},
                              {1041, 1050, 161, 23, 101}, {1051, 1060, 195, 22, 100},
                              {1061, 1066, 227, 23, 66}};
    for (const Column& column : columns) {
        SCOPED_TRACE("column from " + std::to_string(column.firstId));
        EXPECT_EQ(control(column.firstId).y, column.firstY);
        EXPECT_EQ(control(column.lastId).y, column.lastY);
        for (int id = column.firstId; id <= column.lastId; ++id) {
            EXPECT_EQ(control(id).x, column.x);
            if (id > column.firstId) {
                // The step is measured between consecutive ids, so each column's ids must run from
                // top to bottom. A step outside 8 to 10 is reported with its id and size.
                int step = control(id).y - control(id - 1).y;
                EXPECT_TRUE(step >= 8 && step <= 10) << id << ": " << step;
            }
        }
    }

    // The remaining controls are the two dialog buttons, the two bulk buttons, three named
    // checkboxes, the timer's edit box and its label. Each is checked field by field through the
    // same lookup.
    const ControlFacts others[] = {
        {1, ControlKind::DefPushButton, "OK", 66, 186, 50, 14, "visible tabstop"},
        {2, ControlKind::PushButton, "Cancel", 130, 186, 50, 14, "visible tabstop"},
        {1000, ControlKind::PushButton, "Select All", 27, 162, 50, 14, "visible tabstop"},
        {1002, ControlKind::PushButton, "Clear All", 86, 162, 50, 14, "visible tabstop"},
        {1039, ControlKind::AutoCheckBox, "Picture", 33, 124, 38, 10, "visible tabstop"},
        {1040, ControlKind::AutoCheckBox, "Sound", 89, 123, 36, 10, "visible tabstop"},
        {1067, ControlKind::AutoCheckBox, "Use Timer", 33, 143, 47, 10, "visible tabstop"},
        {1068, ControlKind::Edit, "", 164, 140, 40, 14, "visible tabstop border autohscroll"},
        {-1, ControlKind::LeftText, "Max Time:", 121, 143, 34, 8, "visible"},
    };
    for (const ControlFacts& expected : others) {
        SCOPED_TRACE(expected.id);
        ExpectControl(control(expected.id), expected);
    }
}

TEST(ProgramTemplates, ResourceTableHoldsIconBannerAboutStringAndHelpMenu) {
    // The count ASSERTs below stop the test before any [0] index could read past an empty list.
    std::optional<ResourceTable> table = ParseResourceTable(ReadProgramResource("resources.txt"));
    ASSERT_TRUE(table.has_value());
    ASSERT_EQ(table->icons.size(), 1u);
    EXPECT_EQ(table->icons[0].id, 128);
    ASSERT_EQ(table->bitmaps.size(), 1u);
    EXPECT_EQ(table->bitmaps[0].id, 135);
    ASSERT_EQ(table->strings.size(), 1u);
    EXPECT_EQ(table->strings[0].id, 101);
    EXPECT_EQ(table->strings[0].value, "&About dudevar...");
    ASSERT_EQ(table->menus.size(), 1u);
    const MenuTemplate& menu = table->menus[0];
    EXPECT_EQ(menu.id, 136);
    ASSERT_EQ(menu.popups.size(), 1u);
    EXPECT_EQ(menu.popups[0].text, "Help");
    ASSERT_EQ(menu.popups[0].items.size(), 1u);
    EXPECT_EQ(menu.popups[0].items[0].text, "About");
    EXPECT_EQ(menu.popups[0].items[0].command, 32771);
    EXPECT_TRUE(menu.popups[0].items[0].checked);
}

TEST(DialogScript, TakesCommentsBlankLinesCrLfTabsAndEscapedQuotes) {
    // This single script exercises a # comment, CR LF endings, a blank line, a leading tab and the
    // escapes \" and \\. The escapes decode to a quote and a backslash. The style line has no
    // visible word, so the dialog is expected hidden; the control has empty quoted text and no
    // style words, so it has no flags.
    std::optional<DialogTemplate> dialog = ParseDialogTemplate(
        "# a comment\r\n"
        "dialog 7 3 4 100 50\r\n"
        "\r\n"
        "caption \"Say \\\"hi\\\" \\\\ bye\"\r\n"
        "\tstyle popup caption modalframe\r\n"
        "control -1 ltext \"\" 1 2 3 4\r\n");
    ASSERT_TRUE(dialog.has_value());
    EXPECT_EQ(dialog->id, 7);
    EXPECT_EQ(dialog->x, 3);
    EXPECT_EQ(dialog->y, 4);
    EXPECT_EQ(dialog->caption, "Say \"hi\" \\ bye");
    EXPECT_FALSE(dialog->visible);
    ASSERT_EQ(dialog->controls.size(), 1u);
    EXPECT_EQ(dialog->controls[0].text, "");
    EXPECT_EQ(StyleWords(dialog->controls[0].style), "");
}

// A well-formed header, so each malformed dialog case that follows it fails only because of the
// line after it.
constexpr char kDialogHeader[] = "dialog 7 0 0 100 50\n";

TEST(DialogScript, RefusesMalformedScripts) {
    // Each entry breaks one rule: empty input, a comment alone, an unknown keyword, four numbers,
    // a word as id, a letter O for a digit, an unterminated or unquoted caption, an unknown style,
    // a word as menu id, an unknown line, an unknown control kind, unquoted text, a missing
    // number, a word as control id, or a trailing word.
    const std::string malformed[] = {
        "",
        "# nothing but a comment\n",
        "window 7 0 0 100 50\n",
        "dialog 7 0 0 100\n",
        "dialog seven 0 0 100 50\n",
        "dialog 7 0 0 100 5O\n",
        std::string(kDialogHeader) + "caption \"unterminated\n",
        std::string(kDialogHeader) + "caption Title\n",
        std::string(kDialogHeader) + "style popup resizable\n",
        std::string(kDialogHeader) + "menu x\n",
        std::string(kDialogHeader) + "colour red\n",
        std::string(kDialogHeader) + "control 1 button \"OK\" 1 2 3 4\n",
        std::string(kDialogHeader) + "control 1 pushbutton OK 1 2 3 4\n",
        std::string(kDialogHeader) + "control 1 pushbutton \"OK\" 1 2 3\n",
        std::string(kDialogHeader) + "control one pushbutton \"OK\" 1 2 3 4\n",
        std::string(kDialogHeader) + "control 1 pushbutton \"OK\" 1 2 3 4 blinking\n",
    };
    for (const std::string& script : malformed) {
        EXPECT_FALSE(ParseDialogTemplate(script).has_value()) << script;
    }
}

TEST(ResourceTableScript, RefusesMalformedScripts) {
    // Each entry breaks one rule: an unquoted file name, a word as id, an unknown resource kind, a
    // trailing word, popup or end outside a menu, a menu without end, an item outside a popup, an
    // unknown item flag, an item without a command, or an icon inside a menu.
    const char* malformed[] = {
        "icon 128 dudevar.ico\n",
        "icon x \"dudevar.ico\"\n",
        "cursor 1 \"arrow.cur\"\n",
        "string 101 \"text\" more\n",
        "popup \"Help\"\n",
        "end\n",
        "menu 136\npopup \"Help\"\nitem \"About\" 32771\n",
        "menu 136\nitem \"About\" 32771\nend\n",
        "menu 136\npopup \"Help\"\nitem \"About\" 32771 grayed\nend\n",
        "menu 136\npopup \"Help\"\nitem \"About\"\nend\n",
        "menu 136\nicon 128 \"dudevar.ico\"\nend\n",
    };
    for (const char* script : malformed) {
        EXPECT_FALSE(ParseResourceTable(script).has_value()) << script;
    }
}

// Lines the parser now drops or reads only in part instead of refusing: a line that starts with
// a quoted text is skipped as if it were a comment, and words after the dialog header's five
// numbers are ignored (a "menu 136" written there would be lost without a word).
TEST(ResourceScripts, RefuseQuotedKeywordsAndWordsAfterTheHeader) {
    // EXPECT_FALSE takes the optional through its bool conversion, so each line passes only when
    // the parse yields no value.
    EXPECT_FALSE(ParseDialogTemplate(std::string(kDialogHeader) + "\"caption\" \"Title\"\n"));
    EXPECT_FALSE(ParseDialogTemplate(std::string(kDialogHeader) + "\"stray text\"\n"));
    EXPECT_FALSE(ParseDialogTemplate("dialog 7 0 0 100 50 menu 136\n"));
    EXPECT_FALSE(ParseResourceTable("\"icon\" 128 \"dudevar.ico\"\n"));
}

TEST(DialogUnits, ConvertWithTheFixedBaseUnitsRoundingHalvesAway) {
    // Units and the expected pixels along x and along y.
    struct Case {
        int units, x, y;
    };
    // The cases fit x = units × 3/2 and y = units × 13/8 with halves rounded away from zero. For
    // example, 4 gives 6 and 6.5 → 7; -3 gives -4.5 → -5; and 484 gives 726 and 786.5 → 787.
    const Case cases[] = {{0, 0, 0},    {1, 2, 2},       {2, 3, 3},       {3, 5, 5},
                          {4, 6, 7},    {5, 8, 8},       {-1, -2, -2},    {-3, -5, -5},
                          {19, 29, 31}, {484, 726, 787}, {298, 447, 484}, {307, 461, 499}};
    for (const Case& c : cases) {
        // Streaming c.units names the failing case, since the loop gives no trace of its own.
        EXPECT_EQ(DialogUnitsToPixelsX(c.units), c.x) << c.units;
        EXPECT_EQ(DialogUnitsToPixelsY(c.units), c.y) << c.units;
    }
}

}  // namespace
