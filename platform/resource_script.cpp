// Line-oriented parser of the resource scripts: words and quoted texts, '#' starts a comment line.
#include "resource_script.h"

#include <charconv>
#include <map>

namespace {

// One piece of a line. quoted separates a text written in double quotes from a bare word, so a
// quoted "12" is never read as a number and a line may not start with one.
struct Token {
    std::string text;
    bool quoted = false;
};

// Splits one line into words and quoted texts ("a \"b\" c\\d"); nothing on a malformed line.
std::optional<std::vector<Token>> Tokenize(std::string_view line) {
    std::vector<Token> tokens;
    size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '"') {
            Token token{"", true};
            ++i;
            while (i < line.size() && line[i] != '"') {
                // A backslash makes the next character literal, so a\"b inside quotes yields a"b.
                // A backslash just before the line end is kept, and the line then fails the
                // closing-quote check below.
                if (line[i] == '\\' && i + 1 < line.size()) {
                    ++i;
                }
                token.text += line[i++];
            }
            // Reaching the line end with no closing quote makes the line, and so the whole script,
            // malformed.
            if (i == line.size()) {
                return std::nullopt;
            }
            ++i;
            tokens.push_back(std::move(token));
        } else {
            // A bare word runs to the next blank, so a quote inside it, as in ab"c, stays part of
            // the word. The word is never empty, because the loop only gets here on a non-blank
            // character.
            size_t end = line.find_first_of(" \t\r", i);
            end = end == std::string_view::npos ? line.size() : end;
            tokens.push_back({std::string(line.substr(i, end - i)), false});
            i = end;
        }
    }
    return tokens;
}

// Splits on '\n' only; a trailing '\r' is dropped by Tokenize as a blank. Blank lines and lines
// whose first word starts with '#' are left out, so every returned line has at least one token,
// and its first token is a bare word.
std::optional<std::vector<std::vector<Token>>> TokenizeScript(std::string_view script) {
    std::vector<std::vector<Token>> lines;
    while (!script.empty()) {
        size_t end = script.find('\n');
        std::string_view line = script.substr(0, end);
        // With no further '\n' the rest is the last line, so a script ending in '\n' yields no
        // extra empty line.
        script = end == std::string_view::npos ? std::string_view() : script.substr(end + 1);
        auto tokens = Tokenize(line);
        if (!tokens || (!tokens->empty() && (*tokens)[0].quoted)) {
            return std::nullopt;  // malformed, or a line that starts with a text, not a word
        }
        if (!tokens->empty() && (*tokens)[0].text[0] != '#') {
            lines.push_back(std::move(*tokens));
        }
    }
    return lines;
}

// Reads a whole bare token as a decimal int: "-7" gives -7, while "+7", "7px", a quoted "7" and
// values beyond int's range give nothing.
std::optional<int> Number(const Token& token) {
    int value = 0;
    const char* begin = token.text.data();
    const char* end = begin + token.text.size();
    auto [next, error] = std::from_chars(begin, end, value);
    if (token.quoted || error != std::errc() || next != end) {
        return std::nullopt;
    }
    return value;
}

// Reads count numbers starting at tokens[first] into the given fields.
bool Numbers(const std::vector<Token>& tokens, size_t first, std::initializer_list<int*> fields) {
    // Too few tokens fails before any field is touched. A later bad token fails after the earlier
    // fields were already written, so callers discard the result on false.
    if (tokens.size() < first + fields.size()) {
        return false;
    }
    for (int* field : fields) {
        auto value = Number(tokens[first++]);
        if (!value) {
            return false;
        }
        *field = *value;
    }
    return true;
}

// Lookup is case-sensitive, so scripts must use these lower-case keywords.
const std::map<std::string_view, ControlKind> kControlKinds = {
    {"pushbutton", ControlKind::PushButton},
    {"defpushbutton", ControlKind::DefPushButton},
    {"autocheckbox", ControlKind::AutoCheckBox},
    {"edit", ControlKind::Edit},
    {"ltext", ControlKind::LeftText},
    {"icon", ControlKind::StaticIcon},
    {"picture", ControlKind::StaticBitmap}};

// Each style word sets its flag to true; repeating a word changes nothing, and no word clears a
// flag.
const std::map<std::string_view, bool ControlStyle::*> kControlStyles = {
    {"visible", &ControlStyle::visible},
    {"tabstop", &ControlStyle::tabStop},
    {"group", &ControlStyle::group},
    {"border", &ControlStyle::border},
    {"autohscroll", &ControlStyle::autoHScroll},
    {"multiline", &ControlStyle::multiLine},
    {"readonly", &ControlStyle::readOnly},
    {"vscroll", &ControlStyle::vScroll},
    {"hscroll", &ControlStyle::hScroll},
    {"bitmap", &ControlStyle::bitmap},
    {"noprefix", &ControlStyle::noPrefix}};

const std::map<std::string_view, bool DialogTemplate::*> kDialogStyles = {
    {"visible", &DialogTemplate::visible},
    {"sysmenu", &DialogTemplate::sysMenu},
    {"center", &DialogTemplate::center},
    {"appwindow", &DialogTemplate::appWindow}};

// Styles the framework always applies to dialogs; accepted so templates can name them.
bool IsImpliedDialogStyle(std::string_view word) {
    return word == "popup" || word == "caption" || word == "modalframe";
}

// Expects control id kind "text" x y width height, then any number of style words, e.g. control 1
// pushbutton "OK" 10 20 50 14 tabstop. An unknown kind or style rejects the line.
std::optional<ControlTemplate> ParseControl(const std::vector<Token>& tokens) {
    ControlTemplate control;
    if (tokens.size() < 8 || !tokens[3].quoted || !Numbers(tokens, 1, {&control.id}) ||
        !Numbers(tokens, 4, {&control.x, &control.y, &control.width, &control.height})) {
        return std::nullopt;
    }
    auto kind = kControlKinds.find(tokens[2].text);
    if (kind == kControlKinds.end()) {
        return std::nullopt;
    }
    control.kind = kind->second;
    control.text = tokens[3].text;
    for (size_t i = 8; i < tokens.size(); ++i) {
        auto style = kControlStyles.find(tokens[i].text);
        if (style == kControlStyles.end()) {
            return std::nullopt;
        }
        control.style.*(style->second) = true;
    }
    return control;
}

}  // namespace

// The first line must be exactly dialog id x y width height. Each later line is caption, font,
// menu, style or control; any other line, or a malformed one, rejects the whole template, and an
// empty script gives nothing.
std::optional<DialogTemplate> ParseDialogTemplate(std::string_view script) {
    auto lines = TokenizeScript(script);
    if (!lines || lines->empty()) {
        return std::nullopt;
    }
    DialogTemplate dialog;
    const auto& header = lines->front();
    // header[0] is safe because TokenizeScript keeps no empty lines.
    if (header[0].text != "dialog" || header.size() != 6 ||
        !Numbers(header, 1, {&dialog.id, &dialog.x, &dialog.y, &dialog.width, &dialog.height})) {
        return std::nullopt;
    }
    for (size_t n = 1; n < lines->size(); ++n) {
        const auto& tokens = (*lines)[n];
        const std::string& keyword = tokens[0].text;
        // A repeated caption or font line overwrites the earlier one, while controls keep their
        // script order.
        if (keyword == "caption" && tokens.size() == 2 && tokens[1].quoted) {
            dialog.caption = tokens[1].text;
        } else if (keyword == "font" && tokens.size() == 3 && tokens[2].quoted &&
                   Numbers(tokens, 1, {&dialog.fontPoints})) {
            // The font line is font points "name", e.g. font 8 "Sans".
            dialog.fontName = tokens[2].text;
        } else if (keyword == "menu" && tokens.size() == 2) {
            if (!Numbers(tokens, 1, {&dialog.menu})) {
                return std::nullopt;
            }
        } else if (keyword == "style") {
            // Words the framework applies anyway are accepted and ignored; any other unknown word
            // fails.
            for (size_t i = 1; i < tokens.size(); ++i) {
                auto style = kDialogStyles.find(tokens[i].text);
                if (style != kDialogStyles.end()) {
                    dialog.*(style->second) = true;
                } else if (!IsImpliedDialogStyle(tokens[i].text)) {
                    return std::nullopt;
                }
            }
        } else if (keyword == "control") {
            auto control = ParseControl(tokens);
            if (!control) {
                return std::nullopt;
            }
            dialog.controls.push_back(std::move(*control));
        } else {
            return std::nullopt;
        }
    }
    return dialog;
}

// Unlike a dialog template, an empty script gives an empty table. A menu is a block: menu id, then
// popup "text" lines, each followed by item "text" id [checked] lines, closed by end.
std::optional<ResourceTable> ParseResourceTable(std::string_view script) {
    auto lines = TokenizeScript(script);
    if (!lines) {
        return std::nullopt;
    }
    ResourceTable table;
    // Set only while a block is open. Menus are appended only when no block is open, so this
    // pointer is never held across an append to table.menus.
    MenuTemplate* openMenu = nullptr;
    for (const auto& tokens : *lines) {
        const std::string& keyword = tokens[0].text;
        int id = 0;
        // Inside a block only end, popup and item lines are allowed, so a nested menu, or a
        // resource line before end, fails.
        if (openMenu != nullptr) {
            if (keyword == "end" && tokens.size() == 1) {
                openMenu = nullptr;
            } else if (keyword == "popup" && tokens.size() == 2 && tokens[1].quoted) {
                openMenu->popups.push_back({tokens[1].text, {}});
            } else if (keyword == "item" && !openMenu->popups.empty() && tokens.size() >= 3 &&
                       tokens.size() <= 4 && tokens[1].quoted && Numbers(tokens, 2, {&id}) &&
                       (tokens.size() == 3 || tokens[3].text == "checked")) {
                // An item before any popup fails. The optional fourth token must be checked, and
                // the item's third field is true only when it is given.
                openMenu->popups.back().items.push_back({tokens[1].text, id, tokens.size() == 4});
            } else {
                return std::nullopt;
            }
        } else if (keyword == "menu" && tokens.size() == 2 && Numbers(tokens, 1, {&id})) {
            table.menus.push_back({id, {}});
            openMenu = &table.menus.back();
        } else if ((keyword == "icon" || keyword == "bitmap" || keyword == "string") &&
                   tokens.size() == 3 && tokens[2].quoted && Numbers(tokens, 1, {&id})) {
            // icon, bitmap and string lines take the form id "text" and each goes to its own list
            // in script order. A repeated id is kept, not merged.
            auto& entries = keyword == "icon"     ? table.icons
                            : keyword == "bitmap" ? table.bitmaps
                                                  : table.strings;
            entries.push_back({id, tokens[2].text});
        } else {
            return std::nullopt;
        }
    }
    // A menu block still open at the script's end rejects the table.
    if (openMenu != nullptr) {
        return std::nullopt;
    }
    return table;
}

// Scales by 6/4, rounding to nearest with halves away from zero: 3 units give (18+2)/4 = 5 pixels,
// and -3 give -5.
int DialogUnitsToPixelsX(int units) {
    return (units * 6 + (units >= 0 ? 2 : -2)) / 4;
}

// Scales by 13/8 with the same rounding: 10 units give 134/8 = 16 pixels, and 1 unit gives 17/8 =
// 2.
int DialogUnitsToPixelsY(int units) {
    return (units * 13 + (units >= 0 ? 4 : -4)) / 8;
}
