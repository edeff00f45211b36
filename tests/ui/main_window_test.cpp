// Tests of the main window with the real templates: the ending and the long tick that repeats
// it, the system commands that open the About box, and Help > About's one MyAbout window.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <string>

#include "drill_window_fixture.h"

namespace {

// Counts overlapping matches, since each search restarts one byte after the last match: "aa" in
// "aaa" counts 2.
int Occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

// Sums correct and wrong over the first count entries of the active list. The tests read this sum
// as the number of answers taken so far.
int AnswerCount() {
    int count = 0;
    for (int i = 0; i < activeList.count; ++i) {
        count += activeList.entries[i].correct + activeList.entries[i].wrong;
    }
    return count;
}

using MainWindowTest = DrillWindowTest;

// With no time left the tick runs the ending: the main window is disabled, the clock shows zero
// and the report shows the table. 3 correct of 4 answers gives 3 * 100 / 4 = 75 percent.
TEST_F(MainWindowTest, LongTickRunsTheEndingAgainWithOneTableOnScreenAndABlockMoreInTheFile) {
    activeList.entries[0].correct = 3;  // A
    activeList.entries[0].wrong = 1;
    const QString table = "Letter\t\tCorrect\t\tWrong\t\tPercent Correct\n\nA\t\t3\t\t1\t\t75\n";

    drillEngine.remaining = 0;
    window->SendMessage(WM_TIMER, ID_TICK);
    EXPECT_FALSE(window->IsWindowEnabled());
    EXPECT_EQ(ControlWidget<QLabel>("IDD_MAIN", "IDC_CLOCK")->text(), "00:00:00");
    QWidget* report = DialogWidget("IDD_REPORT");
    auto* reportText = ControlWidget<QPlainTextEdit>("IDD_REPORT", "IDC_TEXT");
    ASSERT_TRUE(report && reportText);
    EXPECT_TRUE(report->isVisible());
    EXPECT_EQ(reportText->toPlainText(), table);

    // The disabled main window takes no answers.
    auto* answer = ControlWidget<QLineEdit>("IDD_MAIN", "IDC_ANSWER");
    QTest::keyClicks(answer, "a7");
    EXPECT_EQ(answer->text(), "");
    // The counts stay at the 3 + 1 set above: keys typed into the disabled window add no answer.
    EXPECT_EQ(AnswerCount(), 4);

    // Escape hides the report; what was typed into it is dropped at the next ending.
    QTest::keyClicks(reportText, "typed");
    QTest::keyClick(reportText, Qt::Key_Escape);
    EXPECT_FALSE(report->isVisible());

    // The second tick still finds remaining at zero and runs the ending again. It reuses the one
    // report widget (the count stays 1), shows it again and replaces the typed text with the
    // table.
    window->SendMessage(WM_TIMER, ID_TICK);
    EXPECT_EQ(DialogWidgets("IDD_REPORT").size(), 1);
    EXPECT_TRUE(report->isVisible());
    EXPECT_EQ(reportText->toPlainText(), table);
    EXPECT_FALSE(window->IsWindowEnabled());

    // Each ending appends one block to the report file, so two endings give two headers and two
    // lines for A.
    std::string file = ReadFileBytes(ReportPath()).value_or("");
    EXPECT_EQ(Occurrences(file, "Dudevar Report "), 2);
    EXPECT_EQ(Occurrences(file, "A\t\t3\t\t1\t\t75\r"), 2);
}

TEST_F(MainWindowTest, EachUserChangeOfTheAnswerBoxIsOneAnswerAndEnterIsNone) {
    // A reference into the active list, so its counts are read after each answer.
    const LetterEntry& shown = activeList.entries[drillEngine.current];
    // A wrong character: right answers would wait for their sound.
    const char wrong = shown.letter == 'z' || shown.letter == 'Z' ? 'y' : 'z';
    auto* answer = ControlWidget<QLineEdit>("IDD_MAIN", "IDC_ANSWER");
    ASSERT_NE(answer, nullptr);

    // Enter alone does not change the box's text, so no answer is counted and the clock keeps the
    // fixture's 300.
    QTest::keyClick(answer, Qt::Key_Return);
    EXPECT_EQ(AnswerCount(), 0);
    EXPECT_EQ(drillEngine.remaining, 300);

    QTest::keyClicks(answer, QString(QChar(wrong)));
    EXPECT_EQ(shown.wrong, 1);
    EXPECT_EQ(AnswerCount(), 1);
    // The one answer moves remaining from 300 to 299, and the box is cleared for the next answer.
    EXPECT_EQ(drillEngine.remaining, 299);
    EXPECT_EQ(answer->text(), "");

    // A paste of several characters is one answer.
    QApplication::clipboard()->setText(QString(3, QChar(wrong)));
    QTest::keyClick(answer, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(shown.wrong, 2);
    EXPECT_EQ(AnswerCount(), 2);
    EXPECT_EQ(answer->text(), "");
    EXPECT_TRUE(window->IsWindowVisible());
}

// Sends a system command; an About box that opens is closed with its OK button. Returns how many
// opened, with the main window's enabled state while the box was up.
struct AboutBoxRun {
    // Counts the visible About boxes the timer closed. mainEnabledMeanwhile defaults to TRUE, so a
    // command that opens nothing leaves it unchanged.
    int opened = 0;
    BOOL mainEnabledMeanwhile = TRUE;
};

// A modal box holds SendMessage until the box closes. The timer, polling every 10 ms from the
// box's own event loop, clicks OK so the call can return. The timer stops when closer leaves
// scope.
AboutBoxRun SendSystemCommand(CWnd& window, WPARAM command) {
    AboutBoxRun run;
    QTimer closer;
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        for (QWidget* box : DialogWidgets("IDD_ABOUTBOX")) {
            if (box->isVisible()) {
                run.mainEnabledMeanwhile = window.IsWindowEnabled();
                ++run.opened;
                box->findChild<QPushButton*>("IDOK")->click();
            }
        }
    });
    closer.start();
    window.SendMessage(WM_SYSCOMMAND, command, 0);
    return run;
}

TEST_F(MainWindowTest, SystemCommandsSixteenToThirtyOneOpenTheAboutBoxModally) {
    struct Case {
        WPARAM command;
        bool opens;
    };
    // 0x10010 opens the box as 16 does, its low 16 bits being 16. The values 15, 32, 0xF010 and
    // 0xF120 lie outside 16 to 31 in their low 16 bits and open nothing.
    const Case cases[] = {{16, true}, {17, true},  {24, true},  {31, true},      {0x10010, true},
                          {0, false}, {15, false}, {32, false}, {0xF010, false}, {0xF120, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        AboutBoxRun run = SendSystemCommand(*window, c.command);
        EXPECT_EQ(run.opened, c.opens ? 1 : 0);
        if (c.opens) {
            EXPECT_FALSE(run.mainEnabledMeanwhile);
        }
        // After each case no About widget is left, so closing the box destroys it.
        EXPECT_TRUE(DialogWidgets("IDD_ABOUTBOX").isEmpty());
        EXPECT_TRUE(window->IsWindowEnabled());
        EXPECT_TRUE(window->IsWindowVisible());
    }
}

// Sending a context-menu event to the main widget pops up the system menu. The timer records its
// items, chooses the last item with Return, then closes the About box this opens.
TEST_F(MainWindowTest, SystemMenuOffersAboutBelowASeparatorAndChoosingItOpensTheAboutBox) {
    QStringList items;
    int aboutBoxes = 0;
    QTimer chooser;
    chooser.setInterval(10);
    QObject::connect(&chooser, &QTimer::timeout, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* action : menu->actions()) {
                items.append(action->isSeparator() ? "-" : action->text());
            }
            // The last action is About, as the expected list at the end shows.
            menu->setActiveAction(menu->actions().back());
            QTest::keyClick(menu, Qt::Key_Return);
        }
        for (QWidget* box : DialogWidgets("IDD_ABOUTBOX")) {
            ++aboutBoxes;
            box->findChild<QPushButton*>("IDOK")->click();
        }
    });
    chooser.start();
    QWidget* main = DialogWidget("IDD_MAIN");
    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(5, 5),
                              main->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(main, &request);
    // Stopped only after sendEvent returns, since the menu and the box ran inside that call.
    chooser.stop();
    EXPECT_EQ(items, (QStringList{"&Close", "-", "&About dudevar..."}));
    EXPECT_EQ(aboutBoxes, 1);
    EXPECT_TRUE(window->IsWindowVisible());
}

// Triggering About twice leaves a single IDD_MYABOUT widget, and the action stays checked while
// that widget is shown.
TEST_F(MainWindowTest, HelpAboutTwiceShowsOneMyAboutWindowWithTheNotice) {
    QMenuBar* bar = DialogWidget("IDD_MAIN")->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->actions().size(), 1);
    EXPECT_EQ(bar->actions()[0]->text(), "Help");
    QMenu* help = bar->actions()[0]->menu();
    ASSERT_TRUE(help && help->actions().size() == 1);
    QAction* about = help->actions()[0];
    EXPECT_EQ(about->text(), "About");

    about->trigger();
    about->trigger();
    ASSERT_EQ(DialogWidgets("IDD_MYABOUT").size(), 1);
    QWidget* myAbout = DialogWidget("IDD_MYABOUT");
    EXPECT_TRUE(myAbout->isVisible());
    EXPECT_TRUE(about->isChecked());
    QStringList notice =
        ControlWidget<QPlainTextEdit>("IDD_MYABOUT", "IDC_TEXT")->toPlainText().split('\n');
    // Each of the five lines ends with '\n', so split yields an empty sixth part.
    ASSERT_EQ(notice.size(), 6);  // five lines, each ended
    EXPECT_TRUE(notice[0].startsWith(' ') && notice[0].size() > 1);
    EXPECT_EQ(notice[1], " ");
    EXPECT_TRUE(notice[2].startsWith(' ') && notice[2].size() > 1);
    EXPECT_EQ(notice[3], "");
    EXPECT_TRUE(notice[4].startsWith(' ') && notice[4].size() > 1);
    EXPECT_EQ(notice[5], "");

    // OK hides the window without destroying it: the next trigger shows the same widget again, and
    // the count stays 1.
    Click("IDD_MYABOUT", "IDOK");
    EXPECT_FALSE(myAbout->isVisible());
    about->trigger();
    EXPECT_EQ(DialogWidgets("IDD_MYABOUT").size(), 1);
    EXPECT_TRUE(myAbout->isVisible());
}

}  // namespace
