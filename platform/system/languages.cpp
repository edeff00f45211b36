// The user's languages from LANGUAGE, LC_ALL, LC_MESSAGES and LANG, and the translations that
// speak them.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "languages.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string_view>

#include "ascii_case.h"

namespace {

// The variable's value, or empty when it is unset.
std::string_view Variable(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string_view() : std::string_view(value);
}

bool IsAsciiLetter(char c) {
    return AsciiCapital(c) >= 'A' && AsciiCapital(c) <= 'Z';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The locale's name without its codeset and modifier: "pt_BR.UTF-8" -> "pt_BR".
std::string_view WithoutCodeset(std::string_view locale) {
    // When neither '.' nor '@' occurs, find_first_of gives npos and substr keeps the whole name:
    // "de_DE@euro" -> "de_DE", "C.UTF-8" -> "C", "sr" -> "sr".
    return locale.substr(0, locale.find_first_of(".@"));
}

// The C library's own locale, whose messages are English.
bool IsPortable(std::string_view locale) {
    const std::string_view name = WithoutCodeset(locale);
    return name == "C" || name == "POSIX";
}

bool IsEnglish(std::string_view locale) {
    const std::string_view name = WithoutCodeset(locale);
    // The language part ends at the first '_' or '-', so "en_GB.UTF-8" and "EN-us" both give a
    // first part that matches "en" without regard to case.
    return IsPortable(locale) ||
           SameIgnoringAsciiCase(name.substr(0, name.find_first_of("_-")), "en");
}

// "ll" or "ll_TT" for a locale ll[_TT][.codeset][@modifier]; empty when it is not of that form.
std::string LanguageOf(std::string_view locale) {
    const std::string_view name = WithoutCodeset(locale);
    // Without '_' or '-', npos is clamped to the name's size, so the language is the whole name
    // and the territory comes out empty.
    const std::size_t separator = std::min(name.find_first_of("_-"), name.size());
    const std::string_view language = name.substr(0, separator);
    // separator + 1 is clamped too, since substr throws when its start lies past the size, which
    // happens when there is no separator.
    const std::string_view territory = name.substr(std::min(separator + 1, name.size()));
    const bool languageFits = (language.size() == 2 || language.size() == 3) &&
                              std::ranges::all_of(language, IsAsciiLetter);
    // A territory is two letters or three digits: "pt_br" gives "pt_BR" and "es_419" gives
    // "es_419", but "de_DEU" and "de_" fit neither and give nothing.
    const bool territoryFits =
        separator == name.size() ||
        (territory.size() == 2 && std::ranges::all_of(territory, IsAsciiLetter)) ||
        (territory.size() == 3 && std::ranges::all_of(territory, IsDigit));
    if (!languageFits || !territoryFits) {
        return {};
    }
    std::string result;
    for (char c : language) {
        // The language is known to be letters here, so capitalising and then shifting by 'a' - 'A'
        // gives its small letter.
        result += static_cast<char>(AsciiCapital(c) - 'A' + 'a');
    }
    if (separator < name.size()) {
        result += '_';
        std::ranges::transform(territory, std::back_inserter(result), AsciiCapital);
    }
    return result;
}

}  // namespace

std::vector<std::string> WantedLanguages() {
    // Each later variable is read only while messages is still empty, so the first one that is set
    // and not empty wins.
    std::string_view messages = Variable("LC_ALL");
    for (const char* next : {"LC_MESSAGES", "LANG"}) {
        if (messages.empty()) {
            messages = Variable(next);
        }
    }
    std::vector<std::string> wanted;
    // Returning before LANGUAGE is read is what lets C or POSIX override it.
    if (messages.empty() || IsPortable(messages)) {
        return wanted;
    }
    std::string_view entries = Variable("LANGUAGE");
    if (entries.empty()) {
        entries = messages;
    }
    while (!entries.empty()) {
        // Empty entries fall out on their own: "de::fr:" yields "de", "" and "fr". The empty one
        // fails LanguageOf, and the last colon leaves nothing, which ends the loop.
        const std::size_t colon = std::min(entries.find(':'), entries.size());
        const std::string_view entry = entries.substr(0, colon);
        entries.remove_prefix(std::min(colon + 1, entries.size()));
        // Stopping here rather than skipping drops every later entry: "fr:en:de" gives only fr.
        if (IsEnglish(entry)) {
            break;
        }
        std::string language = LanguageOf(entry);
        // The search keeps the first place of a repeat, so "de:fr:de_AT.UTF-8:de" gives de, fr,
        // de_AT.
        if (!language.empty() && std::ranges::find(wanted, language) == wanted.end()) {
            wanted.push_back(std::move(language));
        }
    }
    return wanted;
}

std::vector<std::string> MatchingLanguages(const std::vector<std::string>& languages,
                                           const std::vector<std::string>& available) {
    const auto has = [](const std::vector<std::string>& names, const std::string& name) {
        return std::ranges::find(names, name) != names.end();
    };
    std::vector<std::string> matching;
    const auto add = [&](const std::string& name) {
        if (has(available, name) && !has(matching, name)) {
            matching.push_back(name);
        }
    };
    for (const std::string& language : languages) {
        // For "pt_BR", pt_BR and then pt are each added only where available, so with only pt
        // available, "pt_BR" still finds pt.
        const std::size_t separator = language.find('_');
        if (separator != std::string::npos) {
            add(language);
            add(language.substr(0, separator));
            continue;
        }
        // An exact "ll" in available is taken before any of its territories.
        if (has(available, language)) {
            add(language);
            continue;
        }
        const std::string* first = nullptr;
        for (const std::string& name : available) {
            // The '_' in the prefix keeps "pt" from taking a name such as "ptx_YY". With pt_PT and
            // pt_BR available, the byte-order comparison picks pt_BR.
            if (name.starts_with(language + '_') && (first == nullptr || name < *first)) {
                first = &name;
            }
        }
        if (first != nullptr) {
            // add also skips a name already matched, so two entries that lead to the same
            // translation list it once.
            add(*first);
        }
    }
    return matching;
}
