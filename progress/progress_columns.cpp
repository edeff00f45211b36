// Cell texts of the per-character table, the tab-separated summary and the CSV export.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress_columns.h"

#include "calendar.h"

// Marks a title for the translations, which the window looks it up in under "Column"; without
// Qt here, it is the title itself.
#define QT_TRANSLATE_NOOP(context, text) text

namespace {

// Returns an empty cell when Answers gives no percent; otherwise the bare number without a percent
// sign, so the summary and the CSV hold plain numbers.
std::string PercentText(const Answers& answers) {
    const std::optional<int> percent = answers.Percent();
    return percent ? std::to_string(*percent) : "";
}

}  // namespace

// Each case returns a string literal, which lives for the whole program, so callers may keep the
// pointer. The window looks these same texts up under the "Column" context, so changing a title
// here also changes the key its translation is found by.
const char* ColumnTitle(Column column) {
    switch (column) {
        case Column::kCharacter:
            return QT_TRANSLATE_NOOP("Column", "Character");
        case Column::kSessions:
            return QT_TRANSLATE_NOOP("Column", "Sessions");
        case Column::kRight:
            return QT_TRANSLATE_NOOP("Column", "Right");
        case Column::kWrong:
            return QT_TRANSLATE_NOOP("Column", "Wrong");
        case Column::kPercent:
            return QT_TRANSLATE_NOOP("Column", "Percent");
        case Column::kLastAsked:
            return QT_TRANSLATE_NOOP("Column", "Last asked");
        case Column::kChange:
            return QT_TRANSLATE_NOOP("Column", "Change");
    }
    // Reached only for a value outside the enumeration, such as an int cast to Column that is out
    // of range.
    return "";
}

std::string CellText(const CharacterFigures& figures, Column column) {
    switch (column) {
        case Column::kCharacter:
            return std::string(1, figures.letter);
        case Column::kSessions:
            return std::to_string(figures.sessionsAsked);
        case Column::kRight:
            return std::to_string(figures.all.right);
        case Column::kWrong:
            return std::to_string(figures.all.wrong);
        case Column::kPercent:
            return PercentText(figures.all);
        case Column::kLastAsked:
            // A character never asked gets an empty cell instead of a formatted unset time.
            // Otherwise the first 16 characters are kept, which in the "YYYY-MM-DD hh:mm" form
            // shown in the header is the time to the minute, without seconds.
            return figures.sessionsAsked > 0 ? FormatLocalTime(figures.lastAsked).substr(0, 16)
                                             : "";
        case Column::kChange: {
            const std::optional<int> change = Progress::Change(figures);
            if (!change) {
                return "";
            }
            // Only a rise gets a "+"; to_string already writes the minus of a drop, and zero stays
            // "0". For example, 12 gives "+12" and -5 gives "-5".
            std::string text = *change > 0 ? "+" : "";
            return text += std::to_string(*change);
        }
    }
    return "";
}

std::string SummaryTitles() {
    std::string text;
    // Casting the loop index to Column relies on the enumerators running 0 to 6 in declaration
    // order and on kColumnCount matching them.
    for (int column = 0; column < kColumnCount; ++column) {
        text += column > 0 ? "\t" : "";
        text += ColumnTitle(static_cast<Column>(column));
    }
    return text + '\n';
}

std::string SummaryLines(const std::array<CharacterFigures, kLetterCount>& characters,
                         std::string_view prefix) {
    std::string text;
    for (const CharacterFigures& figures : characters) {
        // Characters never asked are skipped, as the table model also does, so the summary lists
        // the same characters in array order.
        if (figures.sessionsAsked == 0) {
            continue;
        }
        // The prefix goes before every character line but not before the titles.
        text += prefix;
        for (int column = 0; column < kColumnCount; ++column) {
            text += column > 0 ? "\t" : "";
            text += CellText(figures, static_cast<Column>(column));
        }
        text += '\n';
    }
    return text;
}

std::string SummaryTable(const Progress& progress) {
    return SummaryTitles() + SummaryLines(progress.Characters(), "");
}

std::string SessionsCsvLines(const Progress& progress, std::string_view prefix) {
    std::string text;
    for (const Session& session : progress.Sessions()) {
        const std::string time = FormatLocalTime(session.localTime);
        for (const CharacterCounts& counts : session.counts) {
            // A fresh Answers is made for each count, so the percent is that one session's figure
            // rather than a running total.
            Answers answers;
            answers.Add(counts.right, counts.wrong);
            text += std::string(prefix) + time + "," + counts.letter + "," +
                    std::to_string(counts.right) + "," + std::to_string(counts.wrong) + "," +
                    PercentText(answers) + "\n";
        }
    }
    return text;
}

std::string SessionsCsv(const Progress& progress) {
    // The titles line ends with LF, and every line from SessionsCsvLines ends with LF as well.
    return std::string(kSessionsCsvTitles) + "\n" + SessionsCsvLines(progress, "");
}
