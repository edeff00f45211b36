// The per-character table as a model: one row per character asked, the columns of
// progress_columns.h, and a sort key per cell under Qt::UserRole.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "progress.h"
#include "progress_columns.h"

// The column's title in the user's language.
QString ColumnTitleText(Column column);

class ProgressTableModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    // progress must outlive the model.
    explicit ProgressTableModel(const Progress& progress, QObject* parent = nullptr);

    // The table position of a row's character, and the row of a position (-1: not listed).
    int PositionAt(int row) const { return positions_.at(static_cast<std::size_t>(row)); }
    int RowOf(int position) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    const Progress& progress_;
    std::vector<int> positions_;
};
