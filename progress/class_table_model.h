// The class's grid as a model: one row per child, its login, sessions and when last seen, then
// one column per character coloured as its tile; a sort key per cell under Qt::UserRole.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractTableModel>

#include "class_reading.h"

class ClassTableModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    // The columns before the 62 characters'.
    enum Column { kChild, kSessions, kLastSeen, kFirstCharacter };

    // reading must outlive the model.
    explicit ClassTableModel(const ClassReading& reading, QObject* parent = nullptr);

    // "Suspect, not counted: reports/anna@pc2.txt belongs to bob, not to anna."
    static QString SuspectNote(const SuspectFile& file);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    QVariant ChildData(const ChildFigures& child, int column, int role) const;

    const ClassReading& reading_;
};
