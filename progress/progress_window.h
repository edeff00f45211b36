// The progress view's window, of the account's own reports or of one child's in a class: the tile
// grid, the chart and the sortable per-character table, with "Practise these" and the CSV export;
// without sessions to show, one sentence on why: where reports come from, the files that could
// not be read, or the blocks that could not be read.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "practise_dialog.h"
#include "progress.h"
#include "report_sources.h"

class QComboBox;
class QLabel;
class QSortFilterProxyModel;
class QTableView;
class ProgressChart;
class ProgressTableModel;
class TileGrid;

class ProgressWindow : public QWidget {
    Q_OBJECT

  public:
    // The account's own reports: what reading the report files gave; the status line names the
    // files read and those left out, beside an "Open class..." button.
    explicit ProgressWindow(ReportFiles files, QWidget* parent = nullptr);
    // One child's reports in the class folder classFolder: "Practise these" stores the set in the
    // class's file for that child.
    ProgressWindow(ReportFiles files, const std::string& classFolder, const std::string& login,
                   QWidget* parent = nullptr);

    // "Export CSV": asks for the file's name in a dialog that suggests name, makes the text with
    // csv and writes it there, replacing a file of that name whole or not at all. Returns
    // "Exported to PATH.", or nothing when the dialog was cancelled or the text could not be made
    // or written, which a message box then said.
    static QString ExportCsvFile(QWidget* parent, const QString& name,
                                 const std::function<Outcome(std::string& csv)>& csv);

  Q_SIGNALS:
    // "Open class..." chose this class folder.
    void classChosen(const QString& folder);

  private:
    ProgressWindow(ReportFiles files, PractiseDialog::StoreSet store, bool offersClasses,
                   QWidget* parent);
    QWidget* MakeEmptyPage(const QString& text);
    QWidget* MakeProgressPage();
    QString StatusText(const ReportFiles& files) const;
    void PickCharacter(int position);
    // The table as the view sorts it, with its titles, as tab-separated lines on the clipboard.
    void CopyTable();
    void SortBy(int column);
    void Practise();
    void ExportCsv();
    void OpenClass();

    Progress progress_;
    PractiseDialog::StoreSet store_;
    TileGrid* grid_ = nullptr;
    ProgressChart* chart_ = nullptr;
    ProgressTableModel* model_ = nullptr;
    QSortFilterProxyModel* sorted_ = nullptr;
    QTableView* table_ = nullptr;
    QComboBox* sortBy_ = nullptr;
    QLabel* status_ = nullptr;
};
