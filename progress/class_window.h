// The teacher's view of a class: a grid of its children by characters, coloured as the progress
// view's tiles, with each child's sessions and when last seen; picking a child opens the progress
// window of that child's reports. "Practise these" stores the class's set, "Export CSV" writes
// every child's sessions.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <optional>
#include <string>

#include "class_reading.h"

class QLabel;
class QSortFilterProxyModel;
class QTableView;
class ClassTableModel;

class ClassWindow : public QWidget {
    Q_OBJECT

  public:
    // What reading the class folder gave.
    explicit ClassWindow(ClassReading reading, QWidget* parent = nullptr);

  private:
    QString StatusText() const;
    // Opens the progress window of the child in the table's row (as sorted).
    void OpenChild(int row);
    void Practise();
    void ExportCsv();
    // The class's practice set as the dialog asks for it: from the figures shown, or for another
    // number of latest sessions from the folder read again.
    std::vector<char> ChooseForClass(int belowPercent, int sessions, int sharePercent);

    ClassReading reading_;
    std::optional<ClassReading> otherSessions_;
    ClassTableModel* model_;
    QSortFilterProxyModel* sorted_;
    QTableView* table_;
    QLabel* status_;
};

// Reads the class folder and shows its window; where it cannot be read, a message box parented
// to parent says why, nothing is shown and the result is false.
bool ShowClassWindow(const QString& folder, QWidget* parent);
