// Tests of the user's languages as the locale's environment variables give them.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "languages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "locale_environment.h"

namespace {

TEST(WantedLanguages, FollowTheLocaleVariablesInTheirOrder) {
    using Languages = std::vector<std::string>;
    struct Case {
        const char* language;
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        Languages wanted;
    };
    const Case cases[] = {
        // No locale, C and POSIX: English, whatever LANGUAGE says.
        {nullptr, nullptr, nullptr, nullptr, {}},
        {"de", nullptr, nullptr, nullptr, {}},
        {nullptr, nullptr, nullptr, "C", {}},
        {nullptr, nullptr, nullptr, "POSIX", {}},
        {"de:fr", nullptr, nullptr, "C.UTF-8", {}},
        {"de", "C", nullptr, "fr_FR.UTF-8", {}},
        {"de", nullptr, "POSIX", "fr_FR.UTF-8", {}},
        // An English locale, unless LANGUAGE asks for another language.
        {nullptr, nullptr, nullptr, "en_US.UTF-8", {}},
        {nullptr, nullptr, "en_GB.UTF-8", "de_DE.UTF-8", {}},
        {"de", nullptr, nullptr, "en_GB.UTF-8", {"de"}},
        // The messages locale: LC_ALL, else LC_MESSAGES, else LANG; an empty one counts as unset.
        {nullptr, nullptr, nullptr, "de_DE.UTF-8", {"de_DE"}},
        {nullptr, nullptr, nullptr, "pt_BR.UTF-8", {"pt_BR"}},
        {nullptr, nullptr, "fr_FR.UTF-8", "de_DE.UTF-8", {"fr_FR"}},
        {nullptr, "it_IT.UTF-8", "fr_FR.UTF-8", "de_DE.UTF-8", {"it_IT"}},
        {"", "", "", "cs_CZ.UTF-8", {"cs_CZ"}},
        {nullptr, nullptr, nullptr, "nl", {"nl"}},
        {nullptr, nullptr, nullptr, "de_DE@euro", {"de_DE"}},
        {nullptr, nullptr, nullptr, "es_419.UTF-8", {"es_419"}},
        {nullptr, nullptr, nullptr, "DE-at", {"de_AT"}},
        // LANGUAGE's list in its order, once each, up to its first English entry.
        {"fr:de", nullptr, nullptr, "de_DE.UTF-8", {"fr", "de"}},
        {"pt_BR:pt:en", nullptr, nullptr, "pt_BR.UTF-8", {"pt_BR", "pt"}},
        {":pl::de:pl", nullptr, nullptr, "de_DE.UTF-8", {"pl", "de"}},
        {"de:en_US:fr", nullptr, nullptr, "de_DE.UTF-8", {"de"}},
        {"en:de", nullptr, nullptr, "de_DE.UTF-8", {}},
        {"C:de", nullptr, nullptr, "de_DE.UTF-8", {}},
        // Names that are no language are passed over.
        {"x:german:de_DEU:../fr:d1:it_I1:cs", nullptr, nullptr, "de_DE.UTF-8", {"cs"}},
        {nullptr, nullptr, nullptr, "../../etc", {}},
    };
    for (const Case& c : cases) {
        LocaleEnvironment environment({c.language, c.lcAll, c.lcMessages, c.lang});
        EXPECT_EQ(WantedLanguages(), c.wanted)
            << "LANGUAGE=" << (c.language ? c.language : "(unset)")
            << " LC_ALL=" << (c.lcAll ? c.lcAll : "(unset)")
            << " LC_MESSAGES=" << (c.lcMessages ? c.lcMessages : "(unset)")
            << " LANG=" << (c.lang ? c.lang : "(unset)");
    }
}

}  // namespace
