// Tests of the dialog framework on Qt's offscreen platform: notifications during data exchange,
// timers, window sizes, keys, disabled and modal windows. The templates are in res/; the
// program's own windows are tested in tests/ui.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <string>
#include <vector>

#include "application.h"
#include "res/resource.h"
#include "window_test_support.h"

namespace {

using Texts = std::vector<std::string>;
using Ids = std::vector<int>;

// Records what the framework delivers to the message table.
class ProbeDialog : public CDialog {
  public:
    // Passes IDD_PROBE as the template, so each test's Create(IDD_PROBE) builds the same probe
    // window; the parent defaults to none.
    explicit ProbeDialog(CWnd* parent = nullptr) : CDialog(IDD_PROBE, parent) {}

    // Exchanged with IDC_LINE by DoDataExchange: tests set it and call UpdateData(FALSE) to push
    // it into the edit, or call UpdateData(TRUE) to read the edit back into it.
    std::string line;
    // Check state of IDC_BOX as DDX_Check exchanges it: 1 is checked and 0 is unchecked, so box =
    // 1 followed by UpdateData(FALSE) leaves the widget checked.
    int box = 0;
    Texts changes;  // the line's text as read at each EN_CHANGE
    Ids clicks;     // BN_CLICKED control ids
    // Timer ids in arrival order, one entry per WM_TIMER delivered, so tests count each timer
    // separately through TickCount.
    std::vector<UINT_PTR> ticks;

    // Counts the entries equal to id, so ticks {1, 2, 2} gives TickCount(2) == 2; the int result
    // compares directly with the thresholds in the qWaitFor lambdas.
    int TickCount(UINT_PTR id) const { return int(std::count(ticks.begin(), ticks.end(), id)); }

  protected:
    // The direction comes from the exchange. UpdateData(TRUE) copies both controls into line and
    // box, and UpdateData(FALSE) copies both fields out to the controls.
    void DoDataExchange(CDataExchange* exchange) override {
        DDX_Text(exchange, IDC_LINE, line);
        DDX_Check(exchange, IDC_BOX, box);
    }

    // Built once as a function-local static and returned by reference, so every call sees the same
    // table; each row ties a notification code and control id, or a window message, to a member
    // handler.
    const MessageMap& GetMessageMap() const override {
        static const MessageMap map = {
            Command(EN_CHANGE, IDC_LINE, &ProbeDialog::OnLineChanged),
            Command(BN_CLICKED, IDC_GO, &ProbeDialog::OnGo),
            Command(BN_CLICKED, IDC_OTHER, &ProbeDialog::OnOther),
            Command(BN_CLICKED, IDC_BOX, &ProbeDialog::OnBox),
            WindowMessage(WM_TIMER, &ProbeDialog::OnTimer),
        };
        return map;
    }

  private:
    // Reads the text and clears the box, as the main window does with its answer box.
    void OnLineChanged() {
        // Pulls the edit's current text into line before it is recorded.
        UpdateData(TRUE);
        changes.push_back(line);
        line.clear();
        // Writes the emptied line back to the edit. The first test expects this program write to
        // raise no EN_CHANGE; if it did, changes would gain an extra empty entry after each real
        // edit.
        UpdateData(FALSE);
    }
    void OnGo() { clicks.push_back(IDC_GO); }
    void OnOther() { clicks.push_back(IDC_OTHER); }
    void OnBox() { clicks.push_back(IDC_BOX); }
    // Receives the timer id from the WM_TIMER row and records every id, so the tests can tell
    // timers apart by their counts.
    void OnTimer(UINT_PTR id) { ticks.push_back(id); }
};

// A probe whose message table has its own row for IDCANCEL.
class CancelRowDialog : public ProbeDialog {
  public:
    // Counts IDCANCEL clicks that reach this class's own row.
    int cancels = 0;

  protected:
    // Replaces ProbeDialog's whole table with a single IDCANCEL row, so this dialog has none of
    // the probe's edit, button or timer handlers.
    const MessageMap& GetMessageMap() const override {
        static const MessageMap map = {
            Command(BN_CLICKED, IDCANCEL, &CancelRowDialog::OnCancelRow)};
        return map;
    }

  private:
    void OnCancelRow() { ++cancels; }
};

// Program writes through UpdateData(FALSE) must raise no EN_CHANGE, while typing and pasting must
// each raise exactly one. The handler empties the edit each time, so its text reads "" afterwards.
TEST(Notifications, DataExchangeSendsNoneAndEachUserEditSendsOne) {
    ProbeDialog probe;
    ASSERT_TRUE(probe.Create(IDD_PROBE));
    auto* line = ControlWidget<QLineEdit>("IDD_PROBE", "IDC_LINE");
    ASSERT_NE(line, nullptr);

    // Two program writes, one that sets text and one that clears it; neither may reach
    // OnLineChanged, so changes stays empty.
    probe.line = "set by the program";
    probe.UpdateData(FALSE);
    EXPECT_EQ(line->text(), "set by the program");
    probe.line.clear();
    probe.UpdateData(FALSE);
    EXPECT_EQ(line->text(), "");
    EXPECT_EQ(probe.changes, Texts{});

    // The handler's own clearing of the box is not a change.
    QTest::keyClicks(line, "x");
    EXPECT_EQ(probe.changes, Texts{"x"});
    EXPECT_EQ(line->text(), "");

    // Pasting three characters is a single edit, so it adds the one entry "xyz" rather than one
    // entry per character.
    QApplication::clipboard()->setText("xyz");
    QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(probe.changes, (Texts{"x", "xyz"}));
    EXPECT_EQ(line->text(), "");
}

TEST(Notifications, CheckBoxSetByExchangeOrMessageSendsNoneAndAUserClickSendsOne) {
    ProbeDialog probe;
    ASSERT_TRUE(probe.Create(IDD_PROBE));
    auto* box = ControlWidget<QCheckBox>("IDD_PROBE", "IDC_BOX");
    ASSERT_NE(box, nullptr);
    // The control's window object, used to send BM_GETCHECK and BM_SETCHECK as messages rather
    // than going through the Qt widget.
    CWnd* boxWindow = probe.GetDlgItem(IDC_BOX);

    probe.box = 1;
    probe.UpdateData(FALSE);
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(boxWindow->SendMessage(BM_GETCHECK), LRESULT(BST_CHECKED));
    // Unchecking by message, like setting the box by exchange before it, must add nothing to
    // clicks.
    boxWindow->SendMessage(BM_SETCHECK, BST_UNCHECKED);
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(probe.clicks, Ids{});

    // A real click turns the unchecked box to checked and sends BN_CLICKED exactly once.
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_EQ(probe.clicks, Ids{IDC_BOX});
    EXPECT_EQ(boxWindow->SendMessage(BM_GETCHECK), LRESULT(BST_CHECKED));
    // Zeroed first, so reading back 1 proves that UpdateData(TRUE) took the value from the control
    // and did not just leave the field as it was.
    probe.box = 0;
    probe.UpdateData(TRUE);
    EXPECT_EQ(probe.box, 1);
}

// Waits are generous: the assertions are on which timer ticked and how often, never on speed.
constexpr int kPatienceMs = 20000;

// Setting id 1 again with a long period must replace its 20 ms period, not start a second timer
// beside it. Ten ticks of timer 2 at 20 ms give the old period many chances to show.
TEST(Timers, SettingARunningTimerAgainReplacesItsPeriod) {
    ProbeDialog probe;
    ASSERT_TRUE(probe.Create(IDD_PROBE));
    probe.SetTimer(1, 20, nullptr);
    // Waits for a first tick, which proves that timer 1 is running before it is set again.
    ASSERT_TRUE(QTest::qWaitFor([&] { return probe.TickCount(1) >= 1; }, kPatienceMs));

    probe.SetTimer(1, 600000, nullptr);
    // Baseline taken after the period is replaced; from here on, timer 1 must gain no ticks.
    int ticksBefore = probe.TickCount(1);
    probe.SetTimer(2, 20, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return probe.TickCount(2) >= 10; }, kPatienceMs));
    EXPECT_EQ(probe.TickCount(1), ticksBefore);
}

// Setting an id again must restart its countdown. Timer 2 re-sets timer 1 to 5000 ms on every
// tick, so timer 1 should never reach its period and must not tick at all.
TEST(Timers, SettingATimerAgainRestartsItsPeriod) {
    // Timer 2 re-arms timer 1 on each of its ticks, as each answer re-arms the drill's tick.
    class Rearming : public ProbeDialog {
      public:
        // Declared in Rearming, and the map below names Rearming::OnTimer, so this handler runs
        // instead of the probe's recorder; it records the tick as that one does.
        void OnTimer(UINT_PTR id) {
            ticks.push_back(id);
            if (id == 2) {
                SetTimer(1, 5000, nullptr);
            }
        }

      protected:
        // Only a WM_TIMER row, so none of the probe's command rows apply in this dialog.
        const MessageMap& GetMessageMap() const override {
            static const MessageMap map = {WindowMessage(WM_TIMER, &Rearming::OnTimer)};
            return map;
        }
    } probe;
    ASSERT_TRUE(probe.Create(IDD_PROBE));
    probe.SetTimer(1, 5000, nullptr);
    probe.SetTimer(2, 10, nullptr);
    // Each of the thirty ticks of timer 2 restarts timer 1's 5000 ms period.
    ASSERT_TRUE(QTest::qWaitFor([&] { return probe.TickCount(2) >= 30; }, kPatienceMs));
    EXPECT_EQ(probe.TickCount(1), 0);
}

// Both dialogs' client areas are 726 x 499 pixels, which is DialogRect(0, 0, 484, 307) from the
// units conversion. The menu bar adds its height to the window outside the client area.
TEST(DialogSize, ClientAreaIsTheTemplateInPixelsAndAMenuBarAddsToTheWindow) {
    CDialog plain(IDD_PICTURE);
    CDialog withMenu(IDD_WITH_MENU);
    ASSERT_TRUE(plain.Create(IDD_PICTURE));
    ASSERT_TRUE(withMenu.Create(IDD_WITH_MENU));
    plain.ShowWindow(SW_SHOW);
    withMenu.ShowWindow(SW_SHOW);

    for (CDialog* dialog : {&plain, &withMenu}) {
        RECT client;
        dialog->GetClientRect(&client);
        EXPECT_EQ(client.left, 0);
        EXPECT_EQ(client.top, 0);
        EXPECT_EQ(client.right, 726);
        EXPECT_EQ(client.bottom, 499);
    }
    QWidget* plainWindow = DialogWidget("IDD_PICTURE");
    QWidget* menuWindow = DialogWidget("IDD_WITH_MENU");
    ASSERT_TRUE(plainWindow && menuWindow);
    EXPECT_EQ(plainWindow->size(), QSize(726, 499));
    auto* menuBar = menuWindow->findChild<QMenuBar*>();
    ASSERT_NE(menuBar, nullptr);
    EXPECT_GT(menuBar->height(), 0);
    // The window with the menu is taller by exactly the bar's height, so the bar lies outside the
    // client rectangle checked above.
    EXPECT_EQ(menuWindow->size(), QSize(726, 499 + menuBar->height()));

    // Control places scale the same way: 19, 17, 371 x 271 units.
    auto* button = ControlWidget<QPushButton>("IDD_PICTURE", "IDC_PICTURE");
    ASSERT_NE(button, nullptr);
    // The edges convert one by one as DialogRect does: 19 and 17 units become 29 and 28 pixels,
    // and 371 x 271 units become 556 x 440.
    EXPECT_EQ(button->geometry(), QRect(29, 28, 556, 440));
}

// A dialog built again has one window, and its controls are those of the new window.
TEST(DialogWindow, BuildingAgainReplacesTheWindowWithItsControls) {
    ProbeDialog probe;
    ASSERT_TRUE(probe.Create(IDD_PROBE));
    // A second Create on the same object must replace the first window, not add a second one
    // beside it.
    ASSERT_TRUE(probe.Create(IDD_PROBE));
    EXPECT_EQ(DialogWidgets("IDD_PROBE").size(), 1);
    auto* box = ControlWidget<QCheckBox>("IDD_PROBE", "IDC_BOX");
    ASSERT_NE(box, nullptr);
    // Sent through GetDlgItem, the check must land on the widget ControlWidget finds, which shows
    // that the wrapper now refers to the new window's control.
    probe.GetDlgItem(IDC_BOX)->SendMessage(BM_SETCHECK, BST_CHECKED);
    EXPECT_TRUE(box->isChecked());
}

// ---- Keys.

TEST(DialogKeys, EnterPressesTheDefaultButtonFromSingleAndMultiLineEdits) {
    struct Case {
        const char* control;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    // Return and keypad Enter, each tried in both the single-line edit and the multi-line notes
    // edit. Every case builds a new probe, so clicks and changes start empty.
    const Case cases[] = {{"IDC_LINE", Qt::Key_Return, Qt::NoModifier},
                          {"IDC_LINE", Qt::Key_Enter, Qt::KeypadModifier},
                          {"IDC_NOTES", Qt::Key_Return, Qt::NoModifier},
                          {"IDC_NOTES", Qt::Key_Enter, Qt::KeypadModifier}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        ProbeDialog probe;
        ASSERT_TRUE(probe.Create(IDD_PROBE));
        QWidget* edit = ControlWidget<QWidget>("IDD_PROBE", c.control);
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        QTest::keyClick(edit, c.key, c.modifiers);
        // Enter presses IDC_GO, the default button, once. It types nothing into the line, adds no
        // line break to the notes, and leaves the dialog shown.
        EXPECT_EQ(probe.clicks, Ids{IDC_GO});
        EXPECT_EQ(probe.changes, Texts{});
        EXPECT_EQ(ControlWidget<QPlainTextEdit>("IDD_PROBE", "IDC_NOTES")->toPlainText(), "");
        EXPECT_TRUE(probe.IsWindowVisible());
    }
}

TEST(DialogKeys, EscapeGoesToTheCancelRowOrElseHidesTheDialog) {
    {
        // Its own IDCANCEL row takes Escape: the handler counts one cancel and the dialog stays
        // visible. The block ends withRow's life, so only plain's IDD_PROBE window exists when its
        // edit is looked up by name below.
        CancelRowDialog withRow;
        ASSERT_TRUE(withRow.Create(IDD_PROBE));
        QTest::keyClick(ControlWidget<QLineEdit>("IDD_PROBE", "IDC_LINE"), Qt::Key_Escape);
        EXPECT_EQ(withRow.cancels, 1);
        EXPECT_TRUE(withRow.IsWindowVisible());
    }
    // With no IDCANCEL row, Escape hides the dialog but keeps its window.
    ProbeDialog plain;
    ASSERT_TRUE(plain.Create(IDD_PROBE));
    QTest::keyClick(ControlWidget<QLineEdit>("IDD_PROBE", "IDC_LINE"), Qt::Key_Escape);
    EXPECT_FALSE(plain.IsWindowVisible());
    EXPECT_TRUE(plain.GetSafeHwnd() != nullptr);  // hidden, not destroyed
}

TEST(DisabledDialog, TakesNoKeysOrClicksUntilEnabledAgain) {
    ProbeDialog probe;
    ASSERT_TRUE(probe.Create(IDD_PROBE));
    auto* line = ControlWidget<QLineEdit>("IDD_PROBE", "IDC_LINE");
    auto* other = ControlWidget<QPushButton>("IDD_PROBE", "IDC_OTHER");
    ASSERT_TRUE(line && other);

    // While disabled, the dialog must ignore typing, Enter, Escape and a click on IDC_OTHER: the
    // text stays empty, no EN_CHANGE or BN_CLICKED arrives, and Escape does not hide it.
    probe.EnableWindow(FALSE);
    EXPECT_FALSE(probe.IsWindowEnabled());
    QTest::keyClicks(line, "ab");
    QTest::keyClick(line, Qt::Key_Return);
    QTest::keyClick(line, Qt::Key_Escape);
    QTest::mouseClick(other, Qt::LeftButton);
    EXPECT_EQ(line->text(), "");
    EXPECT_EQ(probe.changes, Texts{});
    EXPECT_EQ(probe.clicks, Ids{});
    EXPECT_TRUE(probe.IsWindowVisible());

    // Once enabled again, the same inputs work: typing gives one change and the click gives one
    // BN_CLICKED.
    probe.EnableWindow(TRUE);
    QTest::keyClicks(line, "c");
    QTest::mouseClick(other, Qt::LeftButton);
    EXPECT_EQ(probe.changes, Texts{"c"});
    EXPECT_EQ(probe.clicks, Ids{IDC_OTHER});
}

// Text dropped on the widget: the drag enters it, then drops there.
void DropText(QWidget* target, const QString& text) {
    QMimeData data;
    data.setText(text);
    const QPoint centre = target->rect().center();
    // The drag-enter event is sent before the drop, so the target has seen the drag arrive before
    // the text is dropped, as happens in a real drag.
    QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
}

// Text an input method commits, as after a dead key or a compose sequence.
void CommitText(QWidget* target, const QString& text) {
    // A commit string with no preedit text inserts the text as if it had been typed.
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(target, &commit);
}

TEST(DisabledDialog, TakesNoDroppedOrInputMethodTextAndNoShortcutsUntilEnabledAgain) {
    ProbeDialog probe;
    ASSERT_TRUE(probe.Create(IDD_PROBE));
    auto* line = ControlWidget<QLineEdit>("IDD_PROBE", "IDC_LINE");
    ASSERT_NE(line, nullptr);
    QWidget* window = DialogWidget("IDD_PROBE");
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));  // shortcuts work in the active window
    int shortcuts = 0;
    // F5 is bound to the dialog window; the count shows whether shortcuts are blocked while the
    // dialog is disabled.
    QShortcut shortcut(QKeySequence(Qt::Key_F5), window);
    QObject::connect(&shortcut, &QShortcut::activated, [&shortcuts] { ++shortcuts; });

    probe.EnableWindow(FALSE);
    DropText(line, "a");
    // A non-ASCII commit, written as a UTF-8 escape.
    CommitText(line, QString::fromUtf8("\u00e9"));
    QTest::keyClick(line, Qt::Key_F5);
    EXPECT_EQ(line->text(), "");
    EXPECT_EQ(probe.changes, Texts{});
    EXPECT_EQ(shortcuts, 0);

    probe.EnableWindow(TRUE);
    DropText(line, "b");
    CommitText(line, "c");
    QTest::keyClick(line, Qt::Key_F5);
    // The drop and the commit each raise one EN_CHANGE, and the handler clears the line between
    // them, so the two entries are separate: "b" and "c".
    EXPECT_EQ(probe.changes, (Texts{"b", "c"}));
    EXPECT_EQ(shortcuts, 1);
}

// The native window of the dialog built from that template, made if need be.
QWindow* NativeWindow(const char* templateName) {
    QWidget* dialog = DialogWidget(templateName);
    // winId() makes the widget create its native window, so windowHandle() returns one even for a
    // dialog that was never shown.
    dialog->winId();
    return dialog->windowHandle();
}

// The desktop keeps a dialog above the window it belongs to, which it knows as the dialog's
// transient parent: the parent given, else the application's main window.
TEST(DialogOwner, IsTheParentElseTheMainWindowAndTheMainWindowHasNone) {
    // Makes itself the application's main window for its lifetime and clears the pointer when
    // destroyed, so later tests do not see a main window that no longer exists.
    struct MainWindow : ProbeDialog {
        MainWindow() { AfxGetApp()->m_pMainWnd = this; }
        ~MainWindow() override { AfxGetApp()->m_pMainWnd = nullptr; }
    } main;
    ASSERT_TRUE(main.Create(IDD_PROBE));
    CDialog parent(IDD_WITH_MENU);
    ASSERT_TRUE(parent.Create(IDD_WITH_MENU));
    CDialog withParent(IDD_PICTURE, &parent);
    ASSERT_TRUE(withParent.Create(IDD_PICTURE, &parent));
    QWindow* mainWindow = NativeWindow("IDD_PROBE");
    EXPECT_EQ(mainWindow->transientParent(), nullptr);
    // parent was created with no parent of its own, so the main window becomes its owner.
    EXPECT_EQ(NativeWindow("IDD_WITH_MENU")->transientParent(), mainWindow);
    EXPECT_EQ(NativeWindow("IDD_PICTURE")->transientParent(), NativeWindow("IDD_WITH_MENU"));
    // Destroyed so that the modal dialog below, built from the same IDD_PICTURE template, is the
    // only picture window NativeWindow can find.
    withParent.DestroyWindow();

    CDialog modal(IDD_PICTURE);
    const QWindow* modalOwner = nullptr;
    // A zero-delay timer runs inside DoModal's loop, after the modal window exists; it reads the
    // owner, then EndDialog lets DoModal return.
    QTimer::singleShot(0, [&] {
        modalOwner = NativeWindow("IDD_PICTURE")->transientParent();
        modal.EndDialog(IDOK);
    });
    modal.DoModal();
    EXPECT_EQ(modalOwner, mainWindow);
}

// The owner starts enabled in one pass and disabled in the other. The run must disable it and then
// give back the state it started with, rather than simply enabling it.
TEST(ModalRun, DisablesTheOwnerAndGivesItsStateBackOnReturn) {
    for (BOOL ownerEnabled : {TRUE, FALSE}) {
        SCOPED_TRACE(ownerEnabled);
        ProbeDialog owner;
        ASSERT_TRUE(owner.Create(IDD_PROBE));
        owner.EnableWindow(ownerEnabled);
        CDialog modal(IDD_PICTURE, &owner);

        // Starts TRUE, so the check below fails unless the callback saw the owner disabled.
        BOOL enabledDuringRun = TRUE;
        QTimer::singleShot(0, [&] {
            enabledDuringRun = owner.IsWindowEnabled();
            // Typing into the disabled owner during the run must give it no EN_CHANGE.
            QTest::keyClicks(ControlWidget<QLineEdit>("IDD_PROBE", "IDC_LINE"), "x");
            modal.EndDialog(42);
        });
        // DoModal returns the code that was passed to EndDialog.
        EXPECT_EQ(modal.DoModal(), 42);
        EXPECT_FALSE(enabledDuringRun);
        EXPECT_EQ(owner.changes, Texts{});
        EXPECT_EQ(owner.IsWindowEnabled(), ownerEnabled);
        EXPECT_TRUE(DialogWidgets("IDD_PICTURE").isEmpty());  // the run's window is gone
    }
}

}  // namespace
