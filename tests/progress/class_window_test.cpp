// Tests of the teacher's view on Qt's offscreen platform: the grid's rows and tile colours, a
// suspect file marked on its child's row and in the status line, a child's own view opened from
// its row, the class's "Practise these" with its share, stored in settings.reg, and "Open
// class..." in the account's own window.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <memory>

#include "class_table_model.h"
#include "class_window.h"
#include "practise_dialog.h"
#include "progress_window.h"
#include "report_builders.h"
#include "temp_class.h"
#include "tile_grid.h"

namespace {

// A class of two: the test's own account with two sessions on two machines (A 3/1 then 1/1, g
// 0/2), and daemon, whose only file the test's account made (squatted).
class ClassWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        login = OwnLogin();
        other = login == "daemon" ? "root" : "daemon";
        ASSERT_TRUE(temp.WriteReport(login + "@pc1.txt",
                                     ReportBlock("Tue Mar 05 09:00:00 2013",
                                                 "A\t\t3\t\t1\t\t75\r\r\ng\t\t0\t\t2\t\t0\r\r\n"),
                                     login));
        ASSERT_TRUE(temp.WriteReport(
            login + "@pc2.txt", ReportBlock("Wed Mar 06 10:30:00 2013", "A\t\t1\t\t1\t\t50\r\r\n"),
            login));
        ASSERT_TRUE(temp.WriteReport(
            other + "@pc1.txt", ReportBlock("Wed Mar 06 11:00:00 2013", "A\t\t0\t\t9\t\t0\r\r\n"),
            login));
    }

    std::unique_ptr<ClassWindow> Shown() {
        ClassReading reading;
        EXPECT_TRUE(ReadClass(temp.folder, kRecentSessions, reading).Worked());
        auto window = std::make_unique<ClassWindow>(std::move(reading));
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return window;
    }

    // The row of the child with that login, as the table shows it.
    static int RowOf(const QTableView* table, const QString& login) {
        for (int row = 0; row < table->model()->rowCount(); ++row) {
            if (table->model()->index(row, ClassTableModel::kChild).data() == login) {
                return row;
            }
        }
        return -1;
    }

    // Clicks the button with that text in window, and in the practise dialog it opens, the
    // button with the text store; returns what the dialog said it would store.
    static QString PractiseThrough(QWidget* window, const QString& button, const QString& store) {
        QString said;
        QTimer::singleShot(0, [&said, &store] {
            auto* dialog = qobject_cast<PractiseDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr) {
                return;
            }
            for (const QLabel* label : dialog->findChildren<QLabel*>()) {
                if (label->text().contains(" will ask only ")) {
                    said = label->text();
                }
            }
            for (QPushButton* pushed : dialog->findChildren<QPushButton*>()) {
                if (pushed->text() == store) {
                    pushed->click();
                }
            }
        });
        for (QPushButton* pushed : window->findChildren<QPushButton*>()) {
            if (pushed->text() == button) {
                pushed->click();
            }
        }
        return said;
    }

    TempClass temp;
    std::string login;
    std::string other;
};

TEST_F(ClassWindowTest, RowsShowEachChildsTilesAndMarkTheSuspectFile) {
    const auto window = Shown();
    auto* table = window->findChild<QTableView*>();
    ASSERT_NE(table, nullptr);
    const QAbstractItemModel* model = table->model();
    ASSERT_EQ(model->rowCount(), 2);
    const int own = RowOf(table, QString::fromStdString(login));
    const int squatted = RowOf(table, QString::fromStdString(other));
    ASSERT_GE(own, 0);
    ASSERT_GE(squatted, 0);
    const auto cell = [model](int row, int column, int role = Qt::DisplayRole) {
        return model->index(row, column).data(role);
    };
    EXPECT_EQ(cell(own, ClassTableModel::kSessions).toInt(), 2);
    EXPECT_EQ(cell(own, ClassTableModel::kLastSeen).toString(), "2013-03-06 10:30");
    EXPECT_EQ(cell(squatted, ClassTableModel::kSessions).toInt(), 0);
    EXPECT_EQ(cell(squatted, ClassTableModel::kLastSeen).toString(), "");

    // Each character's cell has the colour its tile would have: A 4 right of 6, g 0 of 2, and
    // the squatted file's 9 wrong answers nowhere.
    const int columnA = ClassTableModel::kFirstCharacter;
    const int columnG = ClassTableModel::kFirstCharacter + kFirstSmallLetter + 6;
    EXPECT_EQ(model->headerData(columnG, Qt::Horizontal).toString(), "g");
    CharacterFigures a;
    a.letter = 'A';
    a.sessionsAsked = 2;
    a.recent.Add(4, 2);
    CharacterFigures g;
    g.letter = 'g';
    g.sessionsAsked = 1;
    g.recent.Add(0, 2);
    EXPECT_EQ(cell(own, columnA, Qt::BackgroundRole).value<QColor>(), TileGrid::TileColour(a));
    EXPECT_EQ(cell(own, columnG, Qt::BackgroundRole).value<QColor>(), TileGrid::TileColour(g));
    EXPECT_NE(TileGrid::TileColour(a), TileGrid::TileColour(g));
    EXPECT_EQ(cell(squatted, columnA, Qt::BackgroundRole).value<QColor>(),
              TileGrid::TileColour(CharacterFigures()));

    // The squatted file: a warning sign before the child's login, the file named in its tooltip
    // and in the status line; the own row has neither.
    const QString suspect = QString::fromStdString(temp.Report(other + "@pc1.txt").string() +
                                                   " belongs to " + login + ", not to " + other);
    EXPECT_FALSE(cell(squatted, ClassTableModel::kChild, Qt::DecorationRole).isNull());
    EXPECT_TRUE(cell(own, ClassTableModel::kChild, Qt::DecorationRole).isNull());
    EXPECT_EQ(cell(squatted, ClassTableModel::kChild, Qt::ToolTipRole).toString(),
              "Suspect, not counted: " + suspect + ".");
    bool statusNamesIt = false;
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        statusNamesIt |= label->text().startsWith("2 children, 2 sessions, from ") &&
                         label->text().endsWith(" Suspect, not counted: " + suspect + ".");
    }
    EXPECT_TRUE(statusNamesIt);
}

// Enter on a child's row opens that child's own view of its files merged, whose "Practise these"
// stores the child's set.
TEST_F(ClassWindowTest, AChildsRowOpensItsOwnView) {
    const auto window = Shown();
    auto* table = window->findChild<QTableView*>();
    ASSERT_NE(table, nullptr);
    table->setCurrentIndex(table->model()->index(RowOf(table, QString::fromStdString(login)), 0));
    QTest::keyClick(table, Qt::Key_Return);
    const QList<ProgressWindow*> opened = window->findChildren<ProgressWindow*>();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened.front()->isWindow());
    EXPECT_EQ(opened.front()->windowTitle(), "dudevar progress: " + QString::fromStdString(login));
    bool namesBothFiles = false;
    for (const QLabel* label : opened.front()->findChildren<QLabel*>()) {
        namesBothFiles |=
            label->text() ==
            QString::fromStdString("2 sessions from " + temp.Report(login + "@pc1.txt").string() +
                                   " and " + temp.Report(login + "@pc2.txt").string() + ".");
    }
    EXPECT_TRUE(namesBothFiles);

    // Its "Practise these" stores the child's own set in the class, not the class's or the
    // account's; it offers no class of its own to open.
    for (const QPushButton* button : opened.front()->findChildren<QPushButton*>()) {
        EXPECT_NE(button->text(), "Open c&lass...");
    }
    EXPECT_EQ(PractiseThrough(opened.front(), "&Practise these...", "S&tore for the next drill"),
              "The next drill will ask only these 2 characters: A g.");
    const std::filesystem::path own = temp.folder / "children" / (login + ".reg");
    EXPECT_EQ(StoredNumber(own, "A"), 1);
    EXPECT_EQ(StoredNumber(own, "gs"), 1);
    EXPECT_EQ(StoredNumber(own, "B"), 0);
    EXPECT_EQ(StoredNumber(temp.folder / "settings.reg", "A"), std::nullopt);
}

// The class's dialog asks for the share too: A is below 80 % for the one child counted, so at any
// share; its Store writes the set into the class's settings.reg.
TEST_F(ClassWindowTest, PractiseForTheClassStoresTheSetInItsSettings) {
    const auto window = Shown();
    const QString said =
        PractiseThrough(window.get(), "&Practise these for the class...", "S&tore for the class");
    EXPECT_EQ(said, "The class's next drills will ask only these 2 characters: A g.");
    const std::filesystem::path settings = temp.folder / "settings.reg";
    EXPECT_EQ(StoredNumber(settings, "A"), 1);
    EXPECT_EQ(StoredNumber(settings, "gs"), 1);
    EXPECT_EQ(StoredNumber(settings, "B"), 0);
}

// "Open class..." in the account's own window asks for a folder and hands it on.
TEST_F(ClassWindowTest, OpenClassInTheOwnWindowHandsOnTheFolderChosen) {
    ProgressWindow window(ReportFiles{});
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QString chosen;
    QObject::connect(&window, &ProgressWindow::classChosen,
                     [&chosen](const QString& folder) { chosen = folder; });
    const QString folder = QString::fromStdString(temp.folder.string());
    QTimer::singleShot(0, [&folder] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            dialog->selectFile(folder);
            static_cast<QDialog*>(dialog)->accept();  // as its Open button does
        }
    });
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        if (button->text() == "Open c&lass...") {
            button->click();
        }
    }
    EXPECT_EQ(chosen, folder);
}

}  // namespace
