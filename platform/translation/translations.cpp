// Picking and installing the catalogues of the user's language: the program's embedded ones and
// the toolkit's installed ones.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "translations.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>
#include <string>
#include <vector>

#include "languages.h"

namespace {

constexpr char kProgramFolder[] = ":/translations";
constexpr char kProgramPrefix[] = "dudevar_";
constexpr char kToolkitPrefix[] = "qtbase_";

// The translators the last call installed; the application object owns them.
std::vector<QPointer<QTranslator>> installed;

// The first of languages that folder's catalogues <prefix><language>.qm speak; empty when none
// does. Every file is looked at: a name filter would bring in the regular expression engine.
std::string FirstSpoken(const std::vector<std::string>& languages, const QString& folder,
                        const QString& prefix) {
    std::vector<std::string> catalogues;
    QDirIterator files(folder, QDir::Files);
    while (files.hasNext()) {
        const QString name = QFileInfo(files.next()).fileName();
        if (name.startsWith(prefix) && name.endsWith(".qm")) {
            catalogues.push_back(
                name.mid(prefix.size(), name.size() - prefix.size() - 3).toStdString());
        }
    }
    const std::vector<std::string> matching = MatchingLanguages(languages, catalogues);
    return matching.empty() ? std::string() : matching.front();
}

// Installs folder/<prefix><language>.qm; false when it cannot be loaded.
bool Install(const QString& folder, const QString& prefix, const std::string& language) {
    if (language.empty()) {
        return false;
    }
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(prefix + QString::fromStdString(language), folder)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    installed.emplace_back(translator);
    return true;
}

}  // namespace

void InstallTranslations() {
    for (const QPointer<QTranslator>& translator : installed) {
        if (translator != nullptr) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
    installed.clear();
    const std::vector<std::string> wanted = WantedLanguages();
    if (wanted.empty()) {
        return;
    }
    const std::string language = FirstSpoken(wanted, kProgramFolder, kProgramPrefix);
    if (!Install(kProgramFolder, kProgramPrefix, language)) {
        return;
    }
    const QString toolkitFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    Install(toolkitFolder, kToolkitPrefix, FirstSpoken({language}, toolkitFolder, kToolkitPrefix));
}
