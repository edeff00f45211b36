// Line-oriented parser of the resource scripts: words and quoted texts, '#' starts a comment line;
// ids are names from the resource header.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "resource_script.h"

#include <charconv>

#include "window_api.h"

namespace {

// A word or a quoted text; quoted lets the parser tell a text from a name or keyword of the same
// spelling, so "end" in quotes never closes a menu and a quoted name is never taken as an id.
struct Token {
    std::string text;
    bool quoted = false;
};

// Only lines that hold something are kept, so number carries the line's place in the script for
// the failure texts.
struct Line {
    int number = 0;  // from 1
    std::vector<Token> tokens;
};

// Splits one line into words and quoted texts ("a \"b\" c\\d"): in a text a backslash takes
// the next character as it is, but \t stands for a TAB. Nothing when a quote is left open.
std::optional<std::vector<Token>> Tokenize(std::string_view line) {
    std::vector<Token> tokens;
    size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        // A CR counts as space, so scripts with CRLF line ends read the same as with LF.
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '"') {
            Token token{"", true};
            ++i;
            while (i < line.size() && line[i] != '"') {
                char next = line[i];
                // A backslash that is the line's last character is kept as it is, and the text
                // then runs off the line's end and counts as not closed.
                if (next == '\\' && i + 1 < line.size()) {
                    // Only t is translated: "a\\b" gives a\b, "\"x\"" gives "x" with its quotes,
                    // and "\n" gives a plain n.
                    next = line[++i] == 't' ? '\t' : line[i];
                }
                token.text += next;
                ++i;
            }
            if (i == line.size()) {
                return std::nullopt;
            }
            ++i;
            tokens.push_back(std::move(token));
        } else {
            // A word runs to the next space, TAB or CR, so a quote inside it is part of it: ab"c
            // is one word.
            size_t end = line.find_first_of(" \t\r", i);
            end = end == std::string_view::npos ? line.size() : end;
            tokens.push_back({std::string(line.substr(i, end - i)), false});
            i = end;
        }
    }
    return tokens;
}

// Base 10, optional leading '-', no '+' or spaces; the whole text must be read, so "12x", "0x10"
// and "" give nothing, as does a number outside int.
std::optional<int> WholeNumber(std::string_view text) {
    int value = 0;
    auto [next, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || next != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// The state of one parse: where it is, for error texts, and the names its ids may use.
class Parse {
  public:
    // Only a view of the file name and a reference to the names are kept; both must outlive the
    // Parse.
    Parse(std::string_view fileName, const ResourceNames& names)
        : fileName_(fileName), names_(names) {}

    // The script's lines that hold something, comments left out; nothing when a line is
    // malformed or starts with a text rather than a word.
    std::optional<std::vector<Line>> Lines(std::string_view script) {
        std::vector<Line> lines;
        // number counts every line, blank and comment lines too, so a failure names the line as it
        // stands in the file; a final newline adds no empty line.
        for (int number = 1; !script.empty(); ++number) {
            size_t end = script.find('\n');
            std::string_view text = script.substr(0, end);
            script = end == std::string_view::npos ? std::string_view() : script.substr(end + 1);
            // Set before tokenizing, so a failure here names this line.
            at_ = number;
            auto tokens = Tokenize(text);
            if (!tokens) {
                Fail("a quoted text is not closed");
                return std::nullopt;
            }
            if (!tokens->empty() && (*tokens)[0].quoted) {
                Fail("a line starts with a text, not a word");
                return std::nullopt;
            }
            // Only a first word starting with '#' makes a comment line; a '#' later on the line is
            // an ordinary word. An unquoted token is never empty, so text[0] exists.
            if (!tokens->empty() && (*tokens)[0].text[0] != '#') {
                lines.push_back({number, std::move(*tokens)});
            }
        }
        return lines;
    }

    // A Line{} sets 0, which makes Fail leave the line number out.
    void At(const Line& line) { at_ = line.number; }

    // Records the first failure with the file and line; returns false.
    bool Fail(const std::string& reason) {
        // Only the first failure is kept; later Fail calls that report the same failure again up
        // the call chain change nothing. Example: "setup.dlg:3: too few numbers", or "setup.dlg:
        // no dialog line" when at_ is 0.
        if (error_.empty()) {
            error_ = fileName_;
            if (at_ > 0) {
                error_ += ':';
                error_ += std::to_string(at_);
            }
            error_ += ": ";
            error_ += reason;
        }
        return false;
    }

    // The id an unquoted name stands for.
    bool Id(const Token& token, int& id) {
        if (token.quoted) {
            return Fail("an id is a name, not a text: \"" + token.text + "\"");
        }
        // Names match exactly, case included.
        auto found = names_.find(token.text);
        if (found == names_.end()) {
            return Fail(token.text + " is not defined in resource.h");
        }
        id = found->second;
        return true;
    }

    // Reads numbers from tokens[first] on into the given fields.
    bool Numbers(const std::vector<Token>& tokens, size_t first,
                 std::initializer_list<int*> fields) {
        // The count is checked before any field is written; tokens after the last number are left
        // for the caller to read.
        if (tokens.size() < first + fields.size()) {
            return Fail("too few numbers");
        }
        for (int* field : fields) {
            const Token& token = tokens[first++];
            // A quoted "5" is a text, not a number.
            std::optional<int> value = token.quoted ? std::nullopt : WholeNumber(token.text);
            if (!value) {
                return Fail("not a number: " + token.text);
            }
            *field = *value;
        }
        return true;
    }

    const std::string& Error() const { return error_; }

  private:
    std::string_view fileName_;
    const ResourceNames& names_;
    int at_ = 0;
    std::string error_;
};

const std::map<std::string_view, ControlKind> kControlKinds = {
    {"pushbutton", ControlKind::PushButton},
    {"defpushbutton", ControlKind::DefPushButton},
    {"autocheckbox", ControlKind::AutoCheckBox},
    {"edit", ControlKind::Edit},
    {"ltext", ControlKind::LeftText},
    {"icon", ControlKind::StaticIcon},
    {"picture", ControlKind::StaticBitmap}};

// Style words and the flag each one sets. A word without a flag is taken so that templates can
// name it, and changes nothing in the windows built here.
template <class Target>
using StyleWords = std::map<std::string_view, bool Target::*>;

// A word mapped to null is accepted and sets nothing.
const StyleWords<ControlStyle> kControlStyles = {{"visible", &ControlStyle::visible},
                                                 {"tabstop", &ControlStyle::tabStop},
                                                 {"border", &ControlStyle::border},
                                                 {"autohscroll", &ControlStyle::autoHScroll},
                                                 {"multiline", &ControlStyle::multiLine},
                                                 {"readonly", &ControlStyle::readOnly},
                                                 {"vscroll", &ControlStyle::vScroll},
                                                 {"hscroll", &ControlStyle::hScroll},
                                                 {"bitmap", &ControlStyle::bitmap},
                                                 {"group", nullptr},
                                                 {"noprefix", nullptr}};

// Every dialog is a top-level popup window of its own with a caption and a modal frame.
const StyleWords<DialogTemplate> kDialogStyles = {{"visible", &DialogTemplate::visible},
                                                  {"sysmenu", &DialogTemplate::sysMenu},
                                                  {"center", &DialogTemplate::center},
                                                  {"popup", nullptr},
                                                  {"caption", nullptr},
                                                  {"modalframe", nullptr},
                                                  {"appwindow", nullptr}};

// Sets the flags of the style words from tokens[first] on; kind names the styles in the failure.
template <class Target>
bool ParseStyles(Parse& parse, const std::vector<Token>& tokens, size_t first,
                 const StyleWords<Target>& styles, const char* kind, Target& target) {
    // Every token from first on must be a style word; a repeated word sets its flag again, and
    // flags are only ever set, never cleared.
    for (size_t i = first; i < tokens.size(); ++i) {
        auto style = styles.find(tokens[i].text);
        if (tokens[i].quoted || style == styles.end()) {
            return parse.Fail(std::string("no ") + kind + " style " + tokens[i].text);
        }
        if (style->second != nullptr) {
            target.*(style->second) = true;
        }
    }
    return true;
}

// control NAME kind "text" x y width height styles..., where a static icon or bitmap names its
// image instead of a text.
bool ParseControl(Parse& parse, const std::vector<Token>& tokens, ControlTemplate& control) {
    // The keyword, name, kind, text and four numbers make eight tokens; style words are optional.
    if (tokens.size() < 8) {
        return parse.Fail("a control needs an id, a kind, a text and four numbers");
    }
    // The kind is checked before the id, so a line wrong in both reports the kind.
    auto kind = kControlKinds.find(tokens[2].text);
    if (tokens[2].quoted || kind == kControlKinds.end()) {
        return parse.Fail("no control kind " + tokens[2].text);
    }
    control.kind = kind->second;
    control.name = tokens[1].text;
    if (!parse.Id(tokens[1], control.id)) {
        return false;
    }
    bool image =
        control.kind == ControlKind::StaticIcon || control.kind == ControlKind::StaticBitmap;
    // An image control's fourth token is the unquoted name of its icon or bitmap, e.g. control
    // IDC_LOGO icon IDI_APP 10 10 20 20.
    if (image) {
        if (!parse.Id(tokens[3], control.image)) {
            return false;
        }
    } else if (!tokens[3].quoted) {
        return parse.Fail("a control's text is quoted: " + tokens[3].text);
    } else {
        control.text = tokens[3].text;
    }
    // Numbers come from tokens 4 to 7 and style words from 8 on.
    return parse.Numbers(tokens, 4, {&control.x, &control.y, &control.width, &control.height}) &&
           ParseStyles(parse, tokens, 8, kControlStyles, "control", control.style);
}

bool ParseDialogLine(Parse& parse, const std::vector<Token>& tokens, DialogTemplate& dialog) {
    const std::string& keyword = tokens[0].text;
    // A caption line in any other shape, such as an unquoted word, falls through to the failure at
    // the end.
    if (keyword == "caption" && tokens.size() == 2 && tokens[1].quoted) {
        dialog.caption = tokens[1].text;
        return true;
    }
    // The face named is the classic dialog font's, whose stand-in every dialog uses.
    if (keyword == "font" && tokens.size() == 3 && tokens[2].quoted) {
        // font N "face": only N is kept in fontPoints, and the face text is checked as quoted but
        // not stored.
        return parse.Numbers(tokens, 1, {&dialog.fontPoints});
    }
    if (keyword == "menu" && tokens.size() == 2) {
        return parse.Id(tokens[1], dialog.menu);
    }
    // style lines may repeat; their flags add up, and a style line with no words is allowed.
    if (keyword == "style") {
        return ParseStyles(parse, tokens, 1, kDialogStyles, "dialog", dialog);
    }
    if (keyword == "control") {
        ControlTemplate control;
        if (!ParseControl(parse, tokens, control)) {
            return false;
        }
        dialog.controls.push_back(std::move(control));
        return true;
    }
    // A known keyword in the wrong shape also ends here, named as not a dialog line.
    return parse.Fail("not a dialog line: " + keyword);
}

// One line of the resource table; openMenu is the menu whose popups and items follow.
bool ParseTableLine(Parse& parse, const std::vector<Token>& tokens, ResourceTable& table,
                    MenuTemplate*& openMenu) {
    const std::string& keyword = tokens[0].text;
    int id = 0;
    // Inside a menu block only end, popup and item are taken; an icon, bitmap, string or menu line
    // there fails as not a menu line.
    if (openMenu != nullptr) {
        if (keyword == "end" && tokens.size() == 1) {
            openMenu = nullptr;
            return true;
        }
        if (keyword == "popup" && tokens.size() == 2 && tokens[1].quoted) {
            openMenu->popups.push_back({tokens[1].text, {}});
            return true;
        }
        // item "text" NAME checked marks the item checked; any other fourth token makes the line
        // fail.
        bool checked = tokens.size() == 4 && tokens[3].text == "checked" && !tokens[3].quoted;
        // An item before the menu's first popup fails, as there is no popup to hold it.
        if (keyword == "item" && !openMenu->popups.empty() && (tokens.size() == 3 || checked) &&
            tokens[1].quoted) {
            if (!parse.Id(tokens[2], id)) {
                return false;
            }
            openMenu->popups.back().items.push_back({tokens[1].text, id, checked});
            return true;
        }
        return parse.Fail("not a menu line: " + keyword);
    }
    if (keyword == "menu" && tokens.size() == 2) {
        if (!parse.Id(tokens[1], id)) {
            return false;
        }
        // openMenu points into table.menus; a new menu is only pushed while none is open, so no
        // push_back moves the open one before its end.
        table.menus.push_back({id, {}});
        openMenu = &table.menus.back();
        return true;
    }
    // Ids may repeat: every entry is appended, and FindEntry in resources.cpp returns the first of
    // them.
    if ((keyword == "icon" || keyword == "bitmap" || keyword == "string") && tokens.size() == 3 &&
        tokens[2].quoted) {
        if (!parse.Id(tokens[1], id)) {
            return false;
        }
        auto& entries = keyword == "icon"     ? table.icons
                        : keyword == "bitmap" ? table.bitmaps
                                              : table.strings;
        entries.push_back({id, tokens[2].text});
        return true;
    }
    return parse.Fail("not a resource line: " + keyword);
}

// Reads the script's lines into content with read, which records its failure in parse.
template <class Content, class Read>
ScriptResult<Content> ParseScript(std::string_view script, std::string_view fileName,
                                  const ResourceNames& names, Read read) {
    // Content starts default-built; on failure it is dropped and only the first recorded failure
    // is returned, on success the error is empty.
    Parse parse(fileName, names);
    Content content;
    std::optional<std::vector<Line>> lines = parse.Lines(script);
    if (!lines || !read(parse, *lines, content)) {
        return {std::nullopt, parse.Error()};
    }
    return {std::move(content), {}};
}

}  // namespace

// IDOK, IDCANCEL and IDC_STATIC are known without the header; a header line with the same name
// replaces the value.
ResourceNames ParseResourceNames(std::string_view header) {
    ResourceNames names = {{"IDOK", IDOK}, {"IDCANCEL", IDCANCEL}, {"IDC_STATIC", IDC_STATIC}};
    while (!header.empty()) {
        size_t end = header.find('\n');
        std::string_view line = header.substr(0, end);
        header = end == std::string_view::npos ? std::string_view() : header.substr(end + 1);
        // constexpr <type words> NAME = <number>;
        size_t equals = line.find('=');
        size_t semicolon = line.find(';');
        // The line must begin with "constexpr " at its first column, with '=' before ';'. Example:
        // "constexpr int IDD_SETUP = 101;" gives IDD_SETUP = 101.
        if (!line.starts_with("constexpr ") || equals == std::string_view::npos ||
            semicolon == std::string_view::npos || semicolon < equals) {
            continue;
        }
        std::string_view left = line.substr(0, equals);
        // Drops the spaces before '='; the part always holds "constexpr ", so a non-space is
        // found.
        left.remove_suffix(left.size() - left.find_last_not_of(' ') - 1);
        // The name is the last word before '='; the space after constexpr makes sure there is one.
        std::string_view name = left.substr(left.find_last_of(' ') + 1);
        std::string_view value = line.substr(equals + 1, semicolon - equals - 1);
        value.remove_prefix(std::min(value.find_first_not_of(' '), value.size()));
        // Only spaces are trimmed, so a TAB around the value, an expression or "0x10" makes
        // WholeNumber fail and the line is skipped without a failure.
        value.remove_suffix(value.size() - std::min(value.find_last_not_of(' ') + 1, value.size()));
        if (std::optional<int> number = WholeNumber(value)) {
            names[std::string(name)] = *number;
        }
    }
    return names;
}

ScriptResult<DialogTemplate> ParseDialogTemplate(std::string_view script, std::string_view fileName,
                                                 const ResourceNames& names) {
    return ParseScript<DialogTemplate>(
        script, fileName, names,
        [](Parse& parse, const std::vector<Line>& lines, DialogTemplate& dialog) {
            if (lines.empty()) {
                // Lines left at_ on the script's last line; resetting it keeps a line number out
                // of a failure that belongs to the whole file.
                parse.At(Line{});
                return parse.Fail("no dialog line");
            }
            const std::vector<Token>& header = lines.front().tokens;
            parse.At(lines.front());
            // Lines keeps only lines with tokens, so header[0] exists. Example: dialog IDD_SETUP 0
            // 0 200 100.
            if (header[0].text != "dialog" || header.size() != 6) {
                return parse.Fail("the first line is: dialog NAME x y width height");
            }
            dialog.name = header[1].text;
            if (!parse.Id(header[1], dialog.id) ||
                !parse.Numbers(header, 2, {&dialog.x, &dialog.y, &dialog.width, &dialog.height})) {
                return false;
            }
            // The remaining lines are read in order, so controls keep the script's order.
            for (size_t n = 1; n < lines.size(); ++n) {
                parse.At(lines[n]);
                if (!ParseDialogLine(parse, lines[n].tokens, dialog)) {
                    return false;
                }
            }
            return true;
        });
}

ScriptResult<ResourceTable> ParseResourceTable(std::string_view script, std::string_view fileName,
                                               const ResourceNames& names) {
    return ParseScript<ResourceTable>(
        script, fileName, names,
        [](Parse& parse, const std::vector<Line>& lines, ResourceTable& table) {
            // Carried from line to line, it is the only state telling whether a menu block is
            // open.
            MenuTemplate* openMenu = nullptr;
            for (const Line& line : lines) {
                parse.At(line);
                if (!ParseTableLine(parse, line.tokens, table, openMenu)) {
                    return false;
                }
            }
            // Fail returns false, so a menu still open at the script's end makes the parse fail,
            // naming the last line read.
            return openMenu == nullptr || parse.Fail("a menu is not closed with end");
        });
}
