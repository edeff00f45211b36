// Builds the class's grid, its buttons and status line, and opens a child's own view.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "class_window.h"

#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>

#include "class_setup.h"
#include "class_table_model.h"
#include "practise_dialog.h"
#include "progress_window.h"

namespace {

// Paints a character's cell as a tile of its colour, framed when its row is picked, so that the
// colours stay in sight in the picked row too.
class TileDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The three leading columns keep the ordinary painting. For a character cell the base paint is
    // never called, so the view's selection fill is never drawn over its colour; the one-pixel
    // inset leaves a gap between neighbouring tiles.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        if (index.column() < ClassTableModel::kFirstCharacter) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        const QRect tile = option.rect.adjusted(1, 1, -1, -1);
        painter->fillRect(tile, index.data(Qt::BackgroundRole).value<QColor>());
        if (option.state & QStyle::State_Selected) {
            painter->setPen(QPen(option.palette.highlight().color(), 2));
            painter->drawRect(tile);
        }
    }
};

// The window title and the default CSV name use the path's last part after lexically_normal has
// dropped "." steps, e.g. "/srv/classes/./4b" gives "4b".
QString FolderName(const std::string& folder) {
    return QString::fromStdString(std::filesystem::path(folder).lexically_normal().filename());
}

}  // namespace

// Members are set up in declaration order, so reading_ holds the moved reading before model_ takes
// a reference to it. The model and proxy are owned by this window; the table and status label
// become its children when the layout takes them.
ClassWindow::ClassWindow(ClassReading reading, QWidget* parent)
    : QWidget(parent),
      reading_(std::move(reading)),
      model_(new ClassTableModel(reading_, this)),
      sorted_(new QSortFilterProxyModel(this)),
      table_(new QTableView),
      status_(new QLabel) {
    setWindowTitle(tr("dudevar progress: class %1").arg(FolderName(reading_.folder)));
    sorted_->setSourceModel(model_);
    // Sorting on Qt::UserRole makes the proxy use the model's numeric keys instead of the display
    // text.
    sorted_->setSortRole(Qt::UserRole);
    table_->setModel(sorted_);
    // Parenting the delegate to the table deletes it along with the table.
    table_->setItemDelegate(new TileDelegate(table_));
    table_->setSortingEnabled(true);
    table_->sortByColumn(ClassTableModel::kChild, Qt::AscendingOrder);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setAccessibleName(tr("Children"));
    table_->verticalHeader()->hide();
    // Rows and character columns share one side, a little above the text's height, so each tile
    // comes out square.
    const int side = fontMetrics().height() + 4;
    table_->verticalHeader()->setDefaultSectionSize(side);
    QHeaderView* header = table_->horizontalHeader();
    header->setMinimumSectionSize(side);
    header->setDefaultSectionSize(side);
    // The three leading columns fit their contents; character columns keep the square side.
    for (int column = 0; column < ClassTableModel::kFirstCharacter; ++column) {
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }

    auto* gridLabel = new QLabel(
        tr("C&hildren, each character coloured by its last %1 sessions; Enter or a double click "
           "opens a child's own view:")
            .arg(kRecentSessions));
    // The "&h" in the label's text gives a shortcut that moves focus to the table.
    gridLabel->setBuddy(table_);
    auto* openChild = new QPushButton(tr("&Open child"));
    auto* practise = new QPushButton(tr("&Practise these for the class..."));
    // Translated in ProgressWindow's context, so it shares its translation with the progress
    // window's button of the same text.
    auto* exportCsv = new QPushButton(ProgressWindow::tr("&Export CSV..."));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(openChild);
    buttons->addWidget(practise);
    buttons->addWidget(exportCsv);
    buttons->addStretch();
    status_->setWordWrap(true);
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    status_->setText(StatusText());

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(gridLabel);
    layout->addWidget(table_, 1);
    layout->addLayout(buttons);
    layout->addWidget(status_);

    // The row comes from the proxy, as shown; OpenChild maps it back to the model's row.
    connect(table_, &QAbstractItemView::activated, this,
            [this](const QModelIndex& index) { OpenChild(index.row()); });
    // With no current cell the button does nothing.
    connect(openChild, &QPushButton::clicked, this, [this] {
        if (table_->currentIndex().isValid()) {
            OpenChild(table_->currentIndex().row());
        }
    });
    connect(practise, &QPushButton::clicked, this, &ClassWindow::Practise);
    connect(exportCsv, &QPushButton::clicked, this, &ClassWindow::ExportCsv);
    // Starting on the first row lets Enter or the button open a child at once; an empty class gets
    // no current cell.
    if (sorted_->rowCount() > 0) {
        table_->setCurrentIndex(sorted_->index(0, ClassTableModel::kChild));
    }
    table_->setFocus();
    // As wide as every column, when the screen has room for that.
    const QMargins margins = layout->contentsMargins();
    // Every column's width plus both frame edges, room for a vertical scroll bar and the layout's
    // side margins; the width is capped at the screen's available width and the height starts at
    // 560.
    const int wanted = header->length() + 2 * table_->frameWidth() +
                       table_->verticalScrollBar()->sizeHint().width() + margins.left() +
                       margins.right();
    resize(std::min(wanted, screen()->availableGeometry().width()), 560);
}

// Totals the sessions of all children and collects, child by child, a note for each suspect file
// and each left-out file, then one for unreadable blocks; %n picks the singular or plural from the
// child count.
QString ClassWindow::StatusText() const {
    std::size_t sessions = 0;
    QStringList notes;
    for (const ChildFigures& child : reading_.children) {
        sessions += child.sessions;
        for (const SuspectFile& file : child.suspect) {
            notes.append(ClassTableModel::SuspectNote(file));
        }
        for (const UnreadFile& file : child.unread) {
            notes.append(QString::fromStdString(LeftOutFileText(file)) + ".");
        }
    }
    if (reading_.unreadableBlocks > 0) {
        notes.append(QString::fromStdString(UnreadableBlocksText(reading_.unreadableBlocks)) + ".");
    }
    const QString reports = QString::fromStdString(reading_.folder) + "/reports";
    return tr("%n children, %1 sessions, from %2.", nullptr,
              static_cast<int>(reading_.children.size()))
               .arg(sessions)
               .arg(reports) +
           (notes.isEmpty() ? QString() : " " + notes.join(" "));
}

// The row is a proxy row, mapped to the model so the right child is found whatever the sort. The
// child's reports are read afresh from the class folder; on failure a warning is shown and no
// window opens.
void ClassWindow::OpenChild(int row) {
    const std::string& login =
        reading_.children
            .at(static_cast<std::size_t>(sorted_->mapToSource(sorted_->index(row, 0)).row()))
            .login;
    ReportFiles files;
    const Outcome read = ReadChildReports(reading_.folder, login, files);
    if (!read.Worked()) {
        QMessageBox::warning(this, windowTitle(), QString::fromStdString(read.Message()));
        return;
    }
    auto* window = new ProgressWindow(std::move(files), reading_.folder, login, this);
    // A child widget shown as its own top-level window, so it is deleted with the class window if
    // still open, and on close by WA_DeleteOnClose.
    window->setWindowFlag(Qt::Window);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
}

// The shown figures serve when the dialog asks for their session count. Another count is read from
// the folder once and cached in otherSessions_, keyed by its latestSessions: asking 5, then 5
// again, reads once; then 8 reads anew. A failed read drops the cache and gives an empty set.
std::vector<char> ClassWindow::ChooseForClass(int belowPercent, int sessions, int sharePercent) {
    if (sessions == reading_.latestSessions) {
        return ChooseClassPracticeSet(reading_, belowPercent, sharePercent);
    }
    if (!otherSessions_ || otherSessions_->latestSessions != sessions) {
        // A fresh reading, so nothing from an earlier count is left in what ReadClass fills.
        otherSessions_.emplace();
        if (!ReadClass(reading_.folder, sessions, *otherSessions_).Worked()) {
            otherSessions_.reset();
            return {};
        }
    }
    return ChooseClassPracticeSet(*otherSessions_, belowPercent, sharePercent);
}

// The dialog gets one callback to choose a set and one to store it in the class's settings; the
// status line changes only when the dialog is accepted.
void ClassWindow::Practise() {
    PractiseDialog dialog(
        [this](int belowPercent, int sessions, int sharePercent) {
            return ChooseForClass(belowPercent, sessions, sharePercent);
        },
        [this](const std::vector<char>& characters) {
            return StoreClassPracticeSet(reading_.folder, characters);
        },
        this);
    if (dialog.exec() == QDialog::Accepted) {
        status_->setText(tr("Stored for the class's next drills: %1.")
                             .arg(QString::fromStdString(CharacterList(dialog.Chosen()))));
    }
}

// ClassSessionsCsv fills the text that ProgressWindow::ExportCsvFile writes; an empty result
// leaves the status line as it was.
void ClassWindow::ExportCsv() {
    const QString exported = ProgressWindow::ExportCsvFile(
        this, QString("class-%1.csv").arg(FolderName(reading_.folder)),
        [this](std::string& csv) { return ClassSessionsCsv(reading_.folder, csv); });
    if (!exported.isEmpty()) {
        status_->setText(exported);
    }
}

// The window has no parent and frees itself on close; parent only owns the warning.
// QFile::encodeName gives the folder's name in the local file-name encoding.
bool ShowClassWindow(const QString& folder, QWidget* parent) {
    ClassReading reading;
    const Outcome read =
        ReadClass(QFile::encodeName(folder).toStdString(), kRecentSessions, reading);
    if (!read.Worked()) {
        QMessageBox::warning(parent, ProgressWindow::tr("Open class"),
                             QString::fromStdString(read.Message()));
        return false;
    }
    auto* window = new ClassWindow(std::move(reading));
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    return true;
}
