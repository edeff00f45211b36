// Rows of the class's children: their cell texts, tile colours, tooltips and sort keys. A child
// with a suspect file shows a warning sign before its login; the tooltip names each such file
// and why.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "class_table_model.h"

#include <QApplication>
#include <QStyle>

#include "calendar.h"
#include "tile_grid.h"

// Both the login cell's tooltip and the class window's status line build their notes here, so a
// suspect file reads the same in each; the file's own wording comes from SuspectFileText.
QString ClassTableModel::SuspectNote(const SuspectFile& file) {
    return tr("Suspect, not counted: %1.").arg(QString::fromStdString(SuspectFileText(file)));
}

// The model keeps only a reference and reads through it; nothing here changes the reading or
// resets the model, so the rows and columns stay as they were when it was given.
ClassTableModel::ClassTableModel(const ClassReading& reading, QObject* parent)
    : QAbstractTableModel(parent), reading_(reading) {}

// A flat table: only the invisible root has rows, one per child in the reading's order. Sorting is
// left to a proxy, so a row here is always an index into reading_.children.
int ClassTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(reading_.children.size());
}

// Three fixed columns come first, then one per character: column kFirstCharacter + i belongs to
// the i-th character of kLetterOrder, as headerData names it.
int ClassTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kFirstCharacter + kLetterCount;
}

// Answers only for the child's own columns. A child with no sessions gets a blank last-seen cell,
// and the shown time is cut to the first 16 characters of FormatLocalTime's text.
QVariant ClassTableModel::ChildData(const ChildFigures& child, int column, int role) const {
    const QString login = QString::fromStdString(child.login);
    switch (role) {
        case Qt::DisplayRole:
            if (column == kChild) {
                return login;
            }
            if (column == kSessions) {
                return QVariant::fromValue<qulonglong>(child.sessions);
            }
            return child.sessions > 0
                       ? QString::fromStdString(FormatLocalTime(child.lastSeen).substr(0, 16))
                       : QString();
        // The proxy sorts on this role, so sessions and last seen sort as numbers, not as their
        // display text; last seen sorts on the raw lastSeen even where its cell is blank.
        case Qt::UserRole:
            if (column == kChild) {
                return login;
            }
            return column == kSessions ? QVariant::fromValue<qulonglong>(child.sessions)
                                       : QVariant::fromValue<qlonglong>(child.lastSeen);
        case Qt::DecorationRole:
            return column == kChild && !child.suspect.empty()
                       ? QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning)
                       : QVariant();
        // One note per suspect file, each on its own line, and only on the login cell, which is
        // also the only cell showing the warning icon.
        case Qt::ToolTipRole: {
            if (column != kChild || child.suspect.empty()) {
                return {};
            }
            QStringList notes;
            for (const SuspectFile& file : child.suspect) {
                notes.append(SuspectNote(file));
            }
            return notes.join("\n");
        }
        case Qt::TextAlignmentRole:
            // Only the sessions count is right-aligned, as a number; every other cell keeps the
            // view's default alignment.
            return column == kSessions ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
        default:
            return {};
    }
}

QVariant ClassTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    // at() checks the row, so an index past the children throws rather than reading beyond them.
    const ChildFigures& child = reading_.children.at(static_cast<std::size_t>(index.row()));
    if (index.column() < kFirstCharacter) {
        return ChildData(child, index.column(), role);
    }
    // A character column maps to the same offset in the child's figures, e.g. column
    // kFirstCharacter + 2 reads characters[2].
    const CharacterFigures& figures = child.characters[index.column() - kFirstCharacter];
    switch (role) {
        case Qt::BackgroundRole:
            return TileGrid::TileColour(figures);
        case Qt::ToolTipRole:
            return QString::fromStdString(child.login) + ", " + TileGrid::TileTip(figures);
        // Three right out of four gives 0.75. A share is never above 1.0, so 2.0 puts a
        // never-asked character after all asked ones when sorting ascending.
        case Qt::UserRole:  // the share right over its latest sessions; never asked sorts last
            return figures.recent.Total() > 0 ? static_cast<double>(figures.recent.right) /
                                                    static_cast<double>(figures.recent.Total())
                                              : 2.0;
        default:
            return {};
    }
}

// Only horizontal display text is made here; vertical headers, other roles and the three fixed
// names aside, a character column is titled with its character from kLetterOrder.
QVariant ClassTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    switch (section) {
        case kChild:
            return tr("Child");
        case kSessions:
            return tr("Sessions");
        case kLastSeen:
            return tr("Last seen");
        default:
            return QString(QChar(kLetterOrder[section - kFirstCharacter]));
    }
}
