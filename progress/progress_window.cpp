// Builds the window's two pages and keeps the grid, the chart and the table on one picked
// character.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress_window.h"

#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>

#include "class_setup.h"
#include "file_bytes.h"
#include "practice_set.h"
#include "practise_dialog.h"
#include "program_paths.h"
#include "progress_chart.h"
#include "progress_columns.h"
#include "progress_table_model.h"
#include "report_sources.h"
#include "save_file_dialog.h"
#include "tile_grid.h"

namespace {

// The order each column sorts in when chosen from the "Sort by" list: worst and latest first.
constexpr Qt::SortOrder kFirstOrder[kColumnCount] = {
    Qt::AscendingOrder, Qt::DescendingOrder, Qt::DescendingOrder, Qt::DescendingOrder,
    Qt::AscendingOrder, Qt::DescendingOrder, Qt::AscendingOrder};

// "3 report blocks could not be read and were left out".
QString UnreadableBlocks(std::int64_t blocks) {
    // The %n form picks the plural. tr takes an int, so a block count above INT_MAX is clamped to
    // INT_MAX.
    return ProgressWindow::tr("%n report blocks could not be read and were left out", nullptr,
                              static_cast<int>(std::min<std::int64_t>(blocks, INT_MAX)));
}

// Why there are no figures: files could not be read, every block in them was unreadable, or
// there is no report at all.
QString EmptyPageText(const ReportFiles& files) {
    // Files that could not be read are reported first. Unreadable blocks are reported only when
    // every file was read. The "no report yet" text is used only when neither applies.
    if (!files.unread.empty()) {
        QStringList reasons;
        for (const UnreadFile& file : files.unread) {
            reasons.append(QString::fromStdString(CannotReadText(file)));
        }
        return ProgressWindow::tr("The report could not be read: %1.").arg(reasons.join("; "));
    }
    if (files.reading.unreadableBlocks > 0) {
        return UnreadableBlocks(files.reading.unreadableBlocks) + ".";
    }
    // The text names the path where the account's report is expected.
    return ProgressWindow::tr(
               "There is no report yet: the drill adds one to %1 each time its clock runs out.")
        .arg(QString::fromStdString(AccountReportPath(FindProgramPaths())));
}

// The paths are joined with a translated " and ", so two files read as "a and b".
QString JoinPaths(const std::vector<std::string>& paths) {
    QStringList list;
    for (const std::string& path : paths) {
        list.append(QString::fromStdString(path));
    }
    return list.join(ProgressWindow::tr(" and "));
}

}  // namespace

// The account's own window: the set is stored with StorePracticeSet, and the "Open class..."
// button is offered.
ProgressWindow::ProgressWindow(ReportFiles files, QWidget* parent)
    : ProgressWindow(std::move(files), StorePracticeSet, true, parent) {}

ProgressWindow::ProgressWindow(ReportFiles files, const std::string& classFolder,
                               const std::string& login, QWidget* parent)
    : ProgressWindow(
          std::move(files),
          [classFolder, login](const std::vector<char>& characters) {
              // classFolder and login are captured by value, so the stored function keeps its own
              // copies after the caller's strings are gone.
              return StoreChildPracticeSet(classFolder, login, characters);
          },
          false, parent) {
    // This replaces the generic title that the delegated constructor set.
    setWindowTitle(tr("dudevar progress: %1").arg(QString::fromStdString(login)));
}

ProgressWindow::ProgressWindow(ReportFiles files, PractiseDialog::StoreSet store,
                               bool offersClasses, QWidget* parent)
    : QWidget(parent), progress_(std::move(files.reading.sessions)), store_(std::move(store)) {
    setWindowTitle(tr("dudevar progress"));
    auto* layout = new QVBoxLayout(this);
    QString status;
    // With no sessions, the progress page is never built: grid_, chart_, model_, sorted_ and
    // table_ stay null, and the slots that use them are never connected.
    if (progress_.Sessions().empty()) {
        layout->addWidget(MakeEmptyPage(EmptyPageText(files)));
    } else {
        layout->addWidget(MakeProgressPage(), 1);
        status = StatusText(files);
    }
    // The status label is made in both cases; on the empty page it starts with no text.
    status_ = new QLabel(status);
    status_->setWordWrap(true);
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* statusRow = new QHBoxLayout;
    statusRow->addWidget(status_, 1);
    // Only the account's own window can open a class; a child's window has no such button.
    if (offersClasses) {
        auto* openClass = new QPushButton(tr("Open c&lass..."));
        connect(openClass, &QPushButton::clicked, this, &ProgressWindow::OpenClass);
        statusRow->addWidget(openClass, 0, Qt::AlignBottom);
    }
    layout->addLayout(statusRow);
    resize(1000, 560);
}

QWidget* ProgressWindow::MakeEmptyPage(const QString& text) {
    auto* explanation = new QLabel(text);
    explanation->setWordWrap(true);
    explanation->setAlignment(Qt::AlignCenter);
    explanation->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // StrongFocus lets keyboard users reach the explanation and select its text.
    explanation->setFocusPolicy(Qt::StrongFocus);
    QFont larger = explanation->font();
    larger.setPointSizeF(larger.pointSizeF() * 1.3);
    explanation->setFont(larger);
    return explanation;
}

QWidget* ProgressWindow::MakeProgressPage() {
    // The grid, chart and table get their parent from the layouts they join below. The two models
    // are parented to the window directly.
    grid_ = new TileGrid(progress_);
    chart_ = new ProgressChart(progress_);
    model_ = new ProgressTableModel(progress_, this);
    sorted_ = new QSortFilterProxyModel(this);
    sorted_->setSourceModel(model_);
    // The proxy sorts by the Qt::UserRole keys the model gives, not by the display text.
    sorted_->setSortRole(Qt::UserRole);
    table_ = new QTableView;
    table_->setModel(sorted_);
    table_->setSortingEnabled(true);
    // The Character column's sort key is the array position, so the first order is the table order
    // of the characters.
    table_->sortByColumn(static_cast<int>(Column::kCharacter), Qt::AscendingOrder);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->setAccessibleName(tr("Characters asked"));

    sortBy_ = new QComboBox;
    // Item i of the combo box is column i; SortBy relies on this to use the index as the column.
    for (int column = 0; column < kColumnCount; ++column) {
        sortBy_->addItem(ColumnTitleText(static_cast<Column>(column)));
    }
    auto* sortLabel = new QLabel(tr("S&ort by:"));
    sortLabel->setBuddy(sortBy_);
    auto* practise = new QPushButton(tr("&Practise these..."));
    auto* exportCsv = new QPushButton(tr("&Export CSV..."));
    auto* tableLabel = new QLabel(tr("&Characters asked:"));
    tableLabel->setBuddy(table_);
    auto* gridLabel =
        new QLabel(tr("C&haracters, coloured by their last %1 sessions:").arg(kRecentSessions));
    gridLabel->setBuddy(grid_);

    // Above: the grid and the chart side by side; below: the table across the window.
    auto* top = new QWidget;
    auto* topLayout = new QGridLayout(top);
    topLayout->setContentsMargins(0, 0, 0, 0);
    topLayout->addWidget(gridLabel, 0, 0);
    topLayout->addWidget(grid_, 1, 0, Qt::AlignTop);
    topLayout->addWidget(chart_, 0, 1, 2, 1);
    topLayout->setColumnStretch(1, 1);
    topLayout->setRowStretch(1, 1);

    auto* bottom = new QWidget;
    auto* bottomLayout = new QVBoxLayout(bottom);
    bottomLayout->setContentsMargins(0, 0, 0, 0);
    auto* sortRow = new QHBoxLayout;
    sortRow->addWidget(tableLabel);
    sortRow->addStretch();
    sortRow->addWidget(sortLabel);
    sortRow->addWidget(sortBy_);
    bottomLayout->addLayout(sortRow);
    bottomLayout->addWidget(table_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(practise);
    buttons->addWidget(exportCsv);
    buttons->addStretch();
    bottomLayout->addLayout(buttons);

    auto* splitter = new QSplitter(Qt::Vertical);
    splitter->addWidget(top);
    splitter->addWidget(bottom);
    splitter->setChildrenCollapsible(false);
    // The top pane gets exactly the height of the grid, its label and the spacing. height() is
    // passed as a large share for the table, and the splitter scales both sizes to fit.
    splitter->setSizes(
        {gridLabel->sizeHint().height() + grid_->sizeHint().height() + topLayout->spacing(),
         height()});

    connect(grid_, &TileGrid::picked, this, &ProgressWindow::PickCharacter);
    connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                // The proxy row is mapped back to the model's row before being turned into an
                // array position.
                if (current.isValid()) {
                    PickCharacter(model_->PositionAt(sorted_->mapToSource(current).row()));
                }
            });
    // With WidgetShortcut, Ctrl+C copies the table only while the table has focus.
    auto* copy = new QShortcut(QKeySequence::Copy, table_);
    copy->setContext(Qt::WidgetShortcut);
    connect(copy, &QShortcut::activated, this, &ProgressWindow::CopyTable);
    // activated fires even when the same item is chosen again, so choosing the current column
    // sorts it again in its first order.
    connect(sortBy_, &QComboBox::activated, this, &ProgressWindow::SortBy);
    connect(practise, &QPushButton::clicked, this, &ProgressWindow::Practise);
    connect(exportCsv, &QPushButton::clicked, this, &ProgressWindow::ExportCsv);
    setTabOrder(grid_, table_);
    setTabOrder(table_, sortBy_);
    setTabOrder(sortBy_, practise);
    setTabOrder(practise, exportCsv);
    // The grid gets the first focus.
    grid_->setFocus();
    return splitter;
}

QString ProgressWindow::StatusText(const ReportFiles& files) const {
    // The session count is cast to int for %n.
    QString text =
        tr("%n sessions from %1.", nullptr, static_cast<int>(progress_.Sessions().size()))
            .arg(JoinPaths(files.read));
    for (const UnreadFile& file : files.unread) {
        text += QString(" %1.").arg(QString::fromStdString(LeftOutFileText(file)));
    }
    const std::int64_t blocks = files.reading.unreadableBlocks;
    if (blocks > 0) {
        text += " " + UnreadableBlocks(blocks) + ".";
    }
    return text;
}

// A position of -1 clears the pick; the chart receives letter 0 and hides the character's line.
void ProgressWindow::PickCharacter(int position) {
    grid_->SetPicked(position);
    chart_->ShowCharacter(position >= 0 ? progress_.Characters()[position].letter : 0);
    const int row = model_->RowOf(position);
    const QModelIndex current = table_->currentIndex();
    // A character the grid shows but the table does not list (one never asked) leaves no row
    // selected.
    if (row < 0) {
        table_->clearSelection();
    } else if (!current.isValid() || sorted_->mapToSource(current).row() != row) {
        table_->setCurrentIndex(sorted_->mapFromSource(model_->index(row, 0)));
    }
}

void ProgressWindow::CopyTable() {
    QStringList lines;
    // Row -1 stands for the titles line. The rows after it follow the proxy, so the copy is in the
    // order the view shows.
    for (int row = -1; row < sorted_->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < kColumnCount; ++column) {
            cells.append(row < 0 ? sorted_->headerData(column, Qt::Horizontal).toString()
                                 : sorted_->index(row, column).data().toString());
        }
        lines.append(cells.join('\t'));
    }
    // Every line ends with LF, the last one included.
    QGuiApplication::clipboard()->setText(lines.join('\n') + '\n');
}

void ProgressWindow::SortBy(int column) {
    // column comes from the combo index and must lie in 0 to kColumnCount-1, because it indexes
    // kFirstOrder.
    table_->sortByColumn(column, kFirstOrder[column]);
}

void ProgressWindow::Practise() {
    PractiseDialog dialog(progress_, store_, this);
    // The status line changes only when the dialog is accepted.
    if (dialog.exec() == QDialog::Accepted) {
        status_->setText(tr("Stored for the next drill: %1.")
                             .arg(QString::fromStdString(CharacterList(dialog.Chosen()))));
    }
}

void ProgressWindow::ExportCsv() {
    const QString exported = ExportCsvFile(this, "dudevar-progress.csv", [this](std::string& csv) {
        csv = SessionsCsv(progress_);
        // A default-made Outcome counts as worked, since making the CSV text here cannot fail.
        return Outcome();
    });
    if (!exported.isEmpty()) {
        status_->setText(exported);
    }
}

// The file is replaced whole or not at all: a full disk leaves the old one as it was.
QString ProgressWindow::ExportCsvFile(QWidget* parent, const QString& name,
                                      const std::function<Outcome(std::string& csv)>& csv) {
    SaveFileDialog dialog(parent, tr("Export CSV"), name, tr("CSV files (*.csv)"));
    if (dialog.exec() != QDialog::Accepted) {
        return {};
    }
    const QString path = dialog.ChosenPath();
    std::string text;
    const Outcome made = csv(text);
    // The file is written only if the text was made; an error of 0 means the write succeeded.
    const int error = made.Worked() ? ReplaceFile(QFile::encodeName(path).toStdString(), text) : 0;
    if (!made.Worked() || error != 0) {
        QMessageBox::warning(
            parent, tr("Export CSV"),
            tr("%1 could not be written: %2")
                .arg(path, QString::fromStdString(made.Worked() ? FileErrorText(error)
                                                                : made.Message())));
        return {};
    }
    return tr("Exported to %1.").arg(path);
}

void ProgressWindow::OpenClass() {
    QFileDialog dialog(this, tr("Open class"));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    // selectedFiles may be empty even after acceptance, so it is checked before front().
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        Q_EMIT classChosen(dialog.selectedFiles().front());
    }
}
