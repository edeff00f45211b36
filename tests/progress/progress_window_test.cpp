// Tests of the progress window on Qt's offscreen platform: the sentence shown before any report,
// the status line, the table's rows, one picked character across grid, table and chart, the
// keyboard, the CSV export through the real save dialog, and its size.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QCompleter>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>

#include "file_bytes.h"
#include "practise_dialog.h"
#include "program_paths.h"
#include "progress_columns.h"
#include "progress_window.h"
#include "report_builders.h"
#include "report_sources.h"
#include "tile_grid.h"
#include "tmpfs_mount.h"

namespace {

// A folder of its own for one test, removed with it.
class TempFolder {
  public:
    TempFolder() {
        char pattern[] = "/tmp/dudevar-progress-window-XXXXXX";
        path = mkdtemp(pattern);
    }
    ~TempFolder() { std::filesystem::remove_all(path); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::filesystem::path path;
};

// Answers the dialogs that "Export CSV" opens as a user would: types name into the save dialog
// and presses Return, agrees to replace a file of that name, and keeps the text of any other
// message box, which it closes. Each step runs from the event loop of the dialog it answers; a
// save dialog still open 5 s after the name was typed is cancelled, so the test fails instead of
// stalling. The toolkit's dialog keeps its own settings in a folder of the helper's.
class ExportDialogs : public QObject {
  public:
    explicit ExportDialogs(QString name) : name_(std::move(name)) {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QString::fromStdString(settings_.path.string()));
        connect(&timer_, &QTimer::timeout, this, &ExportDialogs::Answer);
        timer_.start(10);
    }

    const std::vector<std::string>& Messages() const { return messages_; }

  private:
    void Answer() {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<QFileDialog*>(modal); dialog != nullptr && typed_) {
            if (++ticksSinceTyped_ > 500) {
                dialog->reject();
            }
        } else if (dialog != nullptr) {
            typed_ = true;
            dialog->activateWindow();  // keys go to the focused name line, as on a desktop
            auto* nameEdit = dialog->findChild<QLineEdit*>("fileNameEdit");
            if (!QTest::qWaitFor([nameEdit] { return nameEdit->hasFocus(); })) {
                dialog->reject();
                return;
            }
            nameEdit->clear();
            QTest::keyClicks(nameEdit, name_);
            nameEdit->completer()->popup()->hide();
            // Later, as the dialog's answer opens a message box of its own.
            QTimer::singleShot(0, nameEdit,
                               [nameEdit] { QTest::keyClick(nameEdit, Qt::Key_Return); });
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            if (box->text().contains("already exists")) {
                box->button(QMessageBox::Yes)->click();
            } else {
                messages_.push_back(box->text().toStdString());
                box->accept();
            }
        }
    }

    TempFolder settings_;
    QString name_;
    QTimer timer_;
    bool typed_ = false;
    int ticksSinceTyped_ = 0;
    std::vector<std::string> messages_;
};

// The names in folder, sorted.
std::vector<std::string> Names(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

class ProgressWindowTest : public ::testing::Test {
  protected:
    // A 3/1 and g 1/2 in the first session, g 2/0 in the second.
    static ReportReading TwoSessions() {
        ReportReading reading;
        reading.sessions = {{100, {{'A', 3, 1}, {'g', 1, 2}}}, {200, {{'g', 2, 0}}}};
        reading.unreadableBlocks = 2;
        return reading;
    }

    static std::unique_ptr<ProgressWindow> Shown(ReportReading reading) {
        return ShownFiles(ReportFiles{std::move(reading), {"/r.txt"}, {}});
    }

    static std::unique_ptr<ProgressWindow> ShownFiles(ReportFiles files) {
        auto window = std::make_unique<ProgressWindow>(std::move(files));
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return window;
    }

    static void ExportCsv(const ProgressWindow& window) {
        for (QPushButton* button : window.findChildren<QPushButton*>()) {
            if (button->text() == "&Export CSV...") {
                button->click();
            }
        }
    }

    static QStringList Column(const QTableView* table, int column) {
        QStringList texts;
        for (int row = 0; row < table->model()->rowCount(); ++row) {
            texts.append(table->model()->index(row, column).data().toString());
        }
        return texts;
    }

    static QString Text(const QWidget* window, const QString& start) {
        for (const QLabel* label : window->findChildren<QLabel*>()) {
            if (label->text().startsWith(start)) {
                return label->text();
            }
        }
        return {};
    }
};

TEST_F(ProgressWindowTest, PractiseDialogSaysWhichCharactersItWouldStore) {
    const struct {
        std::vector<Session> sessions;
        QString text;
    } cases[] = {
        {{{100, {{'A', 3, 1}, {'g', 1, 2}}}},
         "The next drill will ask only these 2 characters: A g."},
        {{{100, {{'A', 3, 1}, {'g', 4, 0}}}}, "The next drill will ask only A."},
        {{{100, {{'A', 4, 0}}}},
         "No character asked is below 80 % over its last 3 sessions, so "
         "there is nothing to store."},
    };
    for (const auto& test : cases) {
        const Progress progress(test.sessions);
        const PractiseDialog dialog(progress);
        EXPECT_EQ(Text(&dialog, test.text.left(12)), test.text);
    }
}

TEST_F(ProgressWindowTest, WithoutReportsSaysWhereTheyComeFrom) {
    const auto window = Shown({});
    EXPECT_EQ(Text(window.get(), "There is"),
              QString("There is no report yet: the drill adds one to %1 each time its clock runs "
                      "out.")
                  .arg(QString::fromStdString(AccountReportPath(FindProgramPaths()))));
    EXPECT_EQ(window->findChild<QTableView*>(), nullptr);
}

TEST_F(ProgressWindowTest, WithOnlyUnreadableBlocksSaysHowManyNotThatThereIsNone) {
    ReportReading reading;
    reading.unreadableBlocks = 3;
    const auto window = Shown(std::move(reading));
    EXPECT_EQ(Text(window.get(), "There is"), "");
    EXPECT_EQ(Text(window.get(), "3 report"),
              "3 report blocks could not be read and were left out.");
    EXPECT_EQ(window->findChild<QTableView*>(), nullptr);
}

TEST_F(ProgressWindowTest, AReadErrorIsShownInsteadOfTheFigures) {
    const ProgressWindow window(ReportFiles{{}, {}, {{"/r.txt", "Permission denied"}}});
    EXPECT_EQ(Text(&window, "The report"),
              "The report could not be read: cannot read /r.txt: Permission denied.");
}

// A report file that cannot be read (here a folder in its place) is named in the status line;
// the sessions of the others show.
TEST_F(ProgressWindowTest, AReportFileThatCannotBeReadIsNamedAndTheOthersShow) {
    TempFolder folder;
    const std::string readable = (folder.path / "report.txt").string();
    std::ofstream(readable, std::ios::binary)
        << ReportBlock("Tue Mar 05 09:07:02 2013", "A\t\t3\t\t1\t\t75\r\r\n");
    const std::string unreadable = folder.path.string();

    const auto window = ShownFiles(ReadReportFiles({unreadable, readable}));
    auto* table = window->findChild<QTableView*>();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(Column(table, 0), QStringList{"A"});
    EXPECT_EQ(Text(window.get(), "1 sessions").toStdString(),
              "1 sessions from " + readable + ". " + unreadable +
                  " could not be read and was left out: Is a directory.");
}

TEST_F(ProgressWindowTest, TableListsTheCharactersAskedAndTheStatusCountsUnreadBlocks) {
    const auto window = Shown(TwoSessions());
    auto* table = window->findChild<QTableView*>();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(Column(table, 0), (QStringList{"A", "g"}));
    EXPECT_EQ(Column(table, 1), (QStringList{"1", "2"}));
    EXPECT_EQ(Column(table, 4), (QStringList{"75", "60"}));
    EXPECT_EQ(Text(window.get(), "2 sessions"),
              "2 sessions from /r.txt. 2 report blocks could not be read and were left out.");

    table->horizontalHeader()->setSortIndicator(4, Qt::AscendingOrder);  // percent, worst first
    EXPECT_EQ(Column(table, 0), (QStringList{"g", "A"}));
    window->activateWindow();
    table->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              "Character\tSessions\tRight\tWrong\tPercent\tLast asked\tChange\n"
              "g\t2\t3\t2\t60\t1970-01-01 00:03\t\n"
              "A\t1\t3\t1\t75\t1970-01-01 00:01\t\n");
}

TEST_F(ProgressWindowTest, KeysPickACharacterInTheGridTheTableAndTheChart) {
    const auto window = Shown(TwoSessions());
    auto* grid = window->findChild<TileGrid*>();
    auto* table = window->findChild<QTableView*>();
    const auto series = window->findChild<QChartView*>()->chart()->series();
    const auto* characterLine = qobject_cast<QLineSeries*>(series.at(1));
    ASSERT_TRUE(grid->hasFocus());

    QTest::keyClick(grid, Qt::Key_G);
    EXPECT_EQ(table->currentIndex().data().toString(), "g");
    EXPECT_TRUE(characterLine->isVisible());
    EXPECT_EQ(characterLine->count(), 2);

    QTest::keyClick(grid, Qt::Key_Home);  // A
    EXPECT_EQ(table->currentIndex().data().toString(), "A");
    EXPECT_EQ(characterLine->count(), 1);
    QTest::keyClick(grid, Qt::Key_Right);  // B, never asked: no row, no line
    EXPECT_FALSE(table->selectionModel()->hasSelection());
    EXPECT_EQ(characterLine->count(), 0);

    QTest::keyClick(grid, Qt::Key_Tab);
    ASSERT_TRUE(table->hasFocus());
    QTest::keyClick(table, Qt::Key_Down);
    QTest::keyClick(table, Qt::Key_Down);
    EXPECT_EQ(table->currentIndex().data().toString(), "g");
    EXPECT_EQ(characterLine->count(), 2);
}

// The name typed in the save dialog is the name of the file written, quotes and all: the
// toolkit's dialog would read `report "final".csv` as the one name "final".
TEST_F(ProgressWindowTest, ExportWritesTheFileNamedAsTyped) {
    TempFolder folder;
    const auto window = Shown(TwoSessions());
    const std::string csv = SessionsCsv(Progress(TwoSessions().sessions));
    const std::vector<std::string> names = {"\"a\" \"b\".csv", "plain.csv", "report \"final\".csv"};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const std::string path = (folder.path / name).string();
        ExportDialogs dialogs(QString::fromStdString(path));
        ExportCsv(*window);
        EXPECT_EQ(dialogs.Messages(), std::vector<std::string>());
        EXPECT_EQ(ReadFileBytes(path), csv);
        EXPECT_EQ(Text(window.get(), "Exported").toStdString(), "Exported to " + path + ".");
    }
    EXPECT_EQ(Names(folder.path), names);
}

// A disk that fills up, or a place that is no regular file (/dev/full takes nothing and says
// nothing), leaves the file there as it was and says why; nothing is left beside it.
TEST_F(ProgressWindowTest, ExportThatCannotBeWrittenKeepsTheOldFileAndSaysWhy) {
    const auto window = Shown(TwoSessions());
    const std::string status = Text(window.get(), "2 sessions").toStdString();
    TmpfsMount disk("64k");
    if (disk.Mounted()) {
        const std::filesystem::path target = disk.path / "export.csv";
        std::ofstream(target, std::ios::binary) << "old,export\n";
        {
            std::ofstream fill(disk.path / "filler", std::ios::binary);
            const std::string page(4096, 'f');
            while (fill.write(page.data(), page.size()) && fill.flush()) {
            }
        }
        ExportDialogs dialogs(QString::fromStdString(target.string()));
        ExportCsv(*window);
        EXPECT_EQ(dialogs.Messages(),
                  std::vector<std::string>{target.string() +
                                           " could not be written: No space left on device"});
        EXPECT_EQ(ReadFileBytes(target), "old,export\n");
        EXPECT_EQ(Names(disk.path), (std::vector<std::string>{"export.csv", "filler"}));
    }
    ExportDialogs dialogs("/dev/full");
    ExportCsv(*window);
    EXPECT_EQ(dialogs.Messages(),
              std::vector<std::string>{"/dev/full could not be written: not a regular file"});
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"));
    EXPECT_EQ(Text(window.get(), "2 sessions").toStdString(), status);
}

TEST_F(ProgressWindowTest, FitsA1024By600Screen) {
    const auto window = Shown(TwoSessions());
    EXPECT_LE(window->width(), 1024);
    EXPECT_LE(window->height(), 600 - 40);  // room for a title bar and a panel
    EXPECT_LE(window->minimumSizeHint().width(), 1024);
    EXPECT_LE(window->minimumSizeHint().height(), 560);
}

}  // namespace
