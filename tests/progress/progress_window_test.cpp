// Tests of the progress window on Qt's offscreen platform: the sentence shown before any report,
// the table's rows, one picked character across grid, table and chart, the keyboard, and its
// size.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QTest>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <memory>

#include "practise_dialog.h"
#include "program_paths.h"
#include "progress_window.h"
#include "tile_grid.h"

namespace {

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
        auto window = std::make_unique<ProgressWindow>(std::move(reading),
                                                       std::vector<std::string>{"/r.txt"}, "");
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return window;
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
    const ProgressWindow window({}, {}, "cannot read /r.txt: Permission denied");
    EXPECT_EQ(Text(&window, "The report"),
              "The report could not be read: cannot read /r.txt: Permission denied.");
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

TEST_F(ProgressWindowTest, FitsA1024By600Screen) {
    const auto window = Shown(TwoSessions());
    EXPECT_LE(window->width(), 1024);
    EXPECT_LE(window->height(), 600 - 40);  // room for a title bar and a panel
    EXPECT_LE(window->minimumSizeHint().width(), 1024);
    EXPECT_LE(window->minimumSizeHint().height(), 560);
}

}  // namespace
