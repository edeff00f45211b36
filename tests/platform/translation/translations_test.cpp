// Tests of the translations the locale's environment variables install: the program's own and
// the toolkit's, of the same language, and none under C, POSIX or English.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "translations.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <string>

#include "locale_environment.h"

namespace {

// A text of the program's and one of the toolkit's, as they read once the translations for
// these locale variables are installed.
struct Shown {
    std::string program;
    std::string toolkit;
};

Shown ShownUnder(const std::vector<const char*>& variables) {
    LocaleEnvironment environment(variables);
    InstallTranslations();
    return {QCoreApplication::translate("IDD_SETUP", "Cancel").toStdString(),
            QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString()};
}

TEST(InstallTranslations, FollowTheUsersLanguage) {
    const struct {
        std::vector<const char*> variables;  // LANGUAGE, LC_ALL, LC_MESSAGES, LANG
        const char* program;
        const char* toolkit;
    } cases[] = {
        {{nullptr, nullptr, nullptr, "de_DE.UTF-8"}, "Abbrechen", "Abbrechen"},
        {{nullptr, nullptr, nullptr, "de_AT.UTF-8"}, "Abbrechen", "Abbrechen"},
        {{nullptr, "fr_FR.UTF-8", nullptr, "de_DE.UTF-8"}, "Annuler", "Annuler"},
        {{"pt", nullptr, nullptr, "de_DE.UTF-8"}, "Cancelar", "Cancelar"},  // pt finds pt_BR
        {{"sv:nl:de", nullptr, nullptr, "sv_SE.UTF-8"}, "Annuleren", "Annuleren"},
        {{"de", nullptr, nullptr, "en_GB.UTF-8"}, "Abbrechen", "Abbrechen"},
        // English, C and POSIX, whatever LANGUAGE says.
        {{nullptr, nullptr, nullptr, "en_US.UTF-8"}, "Cancel", "Cancel"},
        {{"de", nullptr, nullptr, "C"}, "Cancel", "Cancel"},
        {{"de", nullptr, nullptr, "C.UTF-8"}, "Cancel", "Cancel"},
        {{"de", nullptr, "POSIX", "de_DE.UTF-8"}, "Cancel", "Cancel"},
        {{nullptr, nullptr, nullptr, nullptr}, "Cancel", "Cancel"},
        // A language the program has no catalogue for: the toolkit stays English with it, though
        // it has one.
        {{nullptr, nullptr, nullptr, "ru_RU.UTF-8"}, "Cancel", "Cancel"},
        {{nullptr, nullptr, nullptr, "pt_PT.UTF-8"}, "Cancel", "Cancel"},
    };
    for (const auto& c : cases) {
        // Each case after a German one: what an earlier call installed goes.
        ShownUnder({nullptr, nullptr, nullptr, "de_DE.UTF-8"});
        const Shown shown = ShownUnder(c.variables);
        const std::string where = ::testing::PrintToString(c.variables);
        EXPECT_EQ(shown.program, c.program) << where;
        EXPECT_EQ(shown.toolkit, c.toolkit) << where;
    }
    ShownUnder({nullptr, nullptr, nullptr, "C"});
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    QCoreApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
