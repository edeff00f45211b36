// Rows of the characters asked, their cell texts and their sort keys.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress_table_model.h"

#include <QCoreApplication>
#include <algorithm>

#include "progress_columns.h"

// The row list is built only here: the array positions of the characters asked, in ascending
// order. Nothing in the model rebuilds it, so the rows keep the order of progress.Characters().
ProgressTableModel::ProgressTableModel(const Progress& progress, QObject* parent)
    : QAbstractTableModel(parent), progress_(progress) {
    for (int position = 0; position < kLetterCount; ++position) {
        if (progress_.Characters()[position].sessionsAsked > 0) {
            positions_.push_back(position);
        }
    }
}

// This is a linear search over at most kLetterCount entries. It returns -1 for a character never
// asked and for a negative position such as -1.
int ProgressTableModel::RowOf(int position) const {
    const auto found = std::find(positions_.begin(), positions_.end(), position);
    return found == positions_.end() ? -1 : static_cast<int>(found - positions_.begin());
}

// The model is a flat table, so a valid parent has no children.
int ProgressTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(positions_.size());
}

int ProgressTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

QVariant ProgressTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    // PositionAt uses at(), so an out-of-range row throws instead of reading past the list.
    const int position = PositionAt(index.row());
    const CharacterFigures& figures = progress_.Characters()[position];
    const auto column = static_cast<Column>(index.column());
    switch (role) {
        case Qt::DisplayRole:
            return QString::fromStdString(CellText(figures, column));
        case Qt::TextAlignmentRole:
            return column == Column::kCharacter || column == Column::kLastAsked
                       ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                       : QVariant(Qt::AlignRight | Qt::AlignVCenter);
        // The proxy sorts by this role, so each cell gives a number instead of its text; otherwise
        // "10" would sort before "9".
        case Qt::UserRole:
            switch (column) {
                case Column::kCharacter:
                    return position;
                case Column::kSessions:
                    return figures.sessionsAsked;
                case Column::kRight:
                    return QVariant::fromValue<qulonglong>(figures.all.right);
                case Column::kWrong:
                    return QVariant::fromValue<qulonglong>(figures.all.wrong);
                case Column::kPercent:
                    // The percent is sorted as a fraction of right answers out of all answers, not
                    // as the rounded text shown in the cell.
                    return static_cast<double>(figures.all.right) /
                           static_cast<double>(figures.all.Total());
                case Column::kLastAsked:
                    return QVariant::fromValue<qlonglong>(figures.lastAsked);
                case Column::kChange:  // no change sorts below every drop
                    return Progress::Change(figures).value_or(-1000);
            }
            return {};
        default:
            return {};
    }
}

// The "Column" context matches the one ColumnTitle marks its titles with.
QString ColumnTitleText(Column column) {
    return QCoreApplication::translate("Column", ColumnTitle(column));
}

QVariant ProgressTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Only the horizontal display titles are the model's own; every other orientation and role is
    // left to the base class.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    return ColumnTitleText(static_cast<Column>(section));
}
