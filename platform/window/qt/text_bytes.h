// The program's 8-bit texts to and from the toolkit's strings, and the template texts in the
// user's language. The 8-bit texts are UTF-8, as the translations are; an English text is ASCII,
// which reads the same in every 8-bit encoding.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <string>

inline QString ToolkitText(const std::string& text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

inline std::string ProgramText(const QString& text) {
    QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), size_t(bytes.size()));
}

// The context of the resource table's strings and menus in the translations; a template's texts
// have the template's name (e.g. "IDD_SETUP").
inline constexpr char kResourceTableContext[] = "resources";

// A text of a template or of the resource table as the user reads it: its translation in that
// context, else the text itself.
inline QString TranslatedText(const std::string& context, const std::string& text) {
    return QCoreApplication::translate(context.c_str(), text.c_str());
}
