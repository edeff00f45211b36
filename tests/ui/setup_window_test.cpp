// Tests of the Setup window opened from the main window's Setup button: filling from the
// settings, OK (applied, saved, active list rebuilt, picture redrawn), Cancel and Select All.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCheckBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <string>
#include <vector>

#include "bmp_file.h"
#include "drill_window_fixture.h"
#include "settings_store.h"

namespace {

// Positions count A-Z from 0 and then 0-9, so Q is at 16 and the digit 7 at 26 + 7 = 33.
constexpr int kQ = 16;      // letter-table positions
constexpr int kSeven = 33;  // of Q and 7

// The name of the check box of the character at a letter-table position: IDC_BOX_A to IDC_BOX_9
// for A-Z and 0-9, then IDC_BOX_SMALL_A to IDC_BOX_SMALL_Z for a-z.
QString CharacterBoxName(int position) {
    // For example, position 16 gives "IDC_BOX_Q". A lower-case letter such as 'g' has its box name
    // built from its upper-case form, "IDC_BOX_SMALL_G".
    char letter = letterTable.entries[position].letter;
    return position < kFirstSmallLetter ? QString("IDC_BOX_%1").arg(letter)
                                        : QString("IDC_BOX_SMALL_%1").arg(QChar(letter).toUpper());
}

QCheckBox* SetupBox(const QString& name) {
    return ControlWidget<QCheckBox>("IDD_SETUP", name);
}

QLineEdit* MaxTimeBox() {
    return ControlWidget<QLineEdit>("IDD_SETUP", "IDC_MAX_TIME");
}

// Checks every field, including the picture and sound strings by content. Each failure is tagged
// with the index of the entry that differs.
void ExpectSameEntries(const LetterEntry (&entries)[kLetterCount],
                       const LetterEntry (&before)[kLetterCount]) {
    for (int i = 0; i < kLetterCount; ++i) {
        EXPECT_EQ(entries[i].letter, before[i].letter) << i;
        EXPECT_STREQ(entries[i].picture, before[i].picture) << i;
        EXPECT_STREQ(entries[i].sound, before[i].sound) << i;
        EXPECT_EQ(entries[i].enabled, before[i].enabled) << i;
        EXPECT_EQ(entries[i].wrong, before[i].wrong) << i;
        EXPECT_EQ(entries[i].correct, before[i].correct) << i;
    }
}

class SetupWindowTest : public DrillWindowTest {
  protected:
    static void PressSetupButton() { Click("IDD_MAIN", "IDC_SETUP"); }
    static void ClickSetup(const QString& name) { Click("IDD_SETUP", name); }
    // Selecting all first makes the typed text replace the whole field instead of being inserted
    // into the old time.
    static void TypeMaxTime(const char* text) {
        MaxTimeBox()->selectAll();
        QTest::keyClicks(MaxTimeBox(), text);
    }
};

TEST_F(SetupWindowTest, SetupButtonFillsTheBoxesFromTheSettingsEachTime) {
    // An enabled value of 2 must show an unchecked box, because a box is expected to be checked
    // only for exactly 1.
    letterTable.entries[2].enabled = 2;  // C
    letterTable.entries[30].enabled = 0;
    letterTable.entries[40].enabled = 0;
    settings.pictureOn = 0;
    settings.soundOn = 1;
    settings.useTimer = 0;
    // 90 seconds is expected to show as "00:01:30".
    settings.maxTimer = 90;

    PressSetupButton();
    EXPECT_EQ(setupShowing, 1);
    ASSERT_NE(DialogWidget("IDD_SETUP"), nullptr);
    EXPECT_TRUE(DialogWidget("IDD_SETUP")->isVisible());
    for (int position = 0; position < kLetterCount; ++position) {
        EXPECT_EQ(SetupBox(CharacterBoxName(position))->isChecked(),
                  letterTable.entries[position].enabled == 1)
            << position;
    }
    EXPECT_FALSE(SetupBox("IDC_PICTURE_BOX")->isChecked());
    EXPECT_TRUE(SetupBox("IDC_SOUND_BOX")->isChecked());
    EXPECT_FALSE(SetupBox("IDC_USE_TIMER")->isChecked());
    EXPECT_EQ(MaxTimeBox()->text(), "00:01:30");

    // Pressed again while the window shows: the choices not yet applied are replaced.
    ClickSetup(CharacterBoxName(0));
    ClickSetup("IDC_PICTURE_BOX");
    TypeMaxTime("7");
    PressSetupButton();
    EXPECT_TRUE(SetupBox(CharacterBoxName(0))->isChecked());
    EXPECT_FALSE(SetupBox("IDC_PICTURE_BOX")->isChecked());
    EXPECT_EQ(MaxTimeBox()->text(), "00:01:30");
    EXPECT_EQ(setupShowing, 1);
}

// The parameter says whether the settings file exists before OK. Without it, OK must apply the
// choices but must not create the file.
class SetupOkTest : public SetupWindowTest, public testing::WithParamInterface<bool> {};

TEST_P(SetupOkTest, OkAppliesSavesRebuildsTheActiveListAndShowsACharacterOfIt) {
    const bool hive = GetParam();
    if (!hive) {
        std::filesystem::remove(HivePath());
    }
    // Each picture file is a single colour, so the centre pixel of the picture button shows which
    // character was drawn.
    const QRgb qColour = qRgb(200, 0, 0), sevenColour = qRgb(0, 0, 200);
    std::ofstream(root / "app" / "letters" / "Q.bmp", std::ios::binary) << SolidBmp(8, 8, qColour);
    std::ofstream(root / "app" / "letters" / "7.bmp", std::ios::binary)
        << SolidBmp(8, 8, sevenColour);
    // A nonzero tally that the rebuilt list must not carry over: every new entry must start with
    // correct + wrong equal to 0.
    activeList.entries[0].correct = 5;

    PressSetupButton();
    // Clearing all and then ticking Q and 7 leaves exactly those two enabled.
    ClickSetup("IDC_CLEAR_ALL");
    ClickSetup(CharacterBoxName(kQ));
    ClickSetup(CharacterBoxName(kSeven));
    ClickSetup("IDC_USE_TIMER");
    // "1:30" must be read as 90 seconds. The countdown takes the new length even though the clock
    // is switched off.
    TypeMaxTime("1:30");
    // Only a redraw can put a picture on the button now.
    SendMessageA(window->GetDlgItem(IDC_PICTURE), BM_SETIMAGE, IMAGE_BITMAP, 0);
    ClickSetup("IDOK");

    EXPECT_EQ(setupShowing, 0);
    EXPECT_FALSE(DialogWidget("IDD_SETUP")->isVisible());
    EXPECT_EQ(settings.maxTimer, 90);
    EXPECT_EQ(drillEngine.remaining, 90);
    EXPECT_EQ(settings.useTimer, 0);
    EXPECT_EQ(settings.pictureOn, 1);
    EXPECT_EQ(settings.soundOn, 0);
    for (int position = 0; position < kLetterCount; ++position) {
        EXPECT_EQ(letterTable.entries[position].enabled,
                  position == kQ || position == kSeven ? 1 : 0)
            << position;
    }
    ASSERT_EQ(activeList.count, 2);
    EXPECT_EQ(activeList.entries[0].letter, 'Q');
    EXPECT_EQ(activeList.entries[1].letter, '7');
    for (int i = 0; i < activeList.count; ++i) {
        EXPECT_EQ(activeList.entries[i].correct + activeList.entries[i].wrong, 0);
    }

    // The current index selects the entry in the active list: 0 is Q and 1 is 7.
    ASSERT_TRUE(drillEngine.current == 0 || drillEngine.current == 1);
    QImage shown = ControlWidget<QPushButton>("IDD_MAIN", "IDC_PICTURE")->grab().toImage();
    // The centre is sampled so that the button's frame never decides the result.
    EXPECT_EQ(shown.pixel(shown.width() / 2, shown.height() / 2),
              drillEngine.current == 0 ? qColour : sevenColour);

    if (hive) {
        EXPECT_EQ(StoredNumber("MAX_TIMER"), 90);
        EXPECT_EQ(StoredNumber("USE_TIMER"), 0);
        EXPECT_EQ(StoredNumber("PICTURE"), 1);
        EXPECT_EQ(StoredNumber("Q"), 1);
        EXPECT_EQ(StoredNumber("7"), 1);
        EXPECT_EQ(StoredNumber("A"), 0);
        // Every unticked character, upper or lower case, is stored as 0, not left out.
        EXPECT_EQ(StoredNumber("qs"), 0);
    } else {
        EXPECT_FALSE(std::filesystem::exists(HivePath()));
    }
}

// Names the two instances WithHive and WithoutHive instead of 0 and 1.
INSTANTIATE_TEST_SUITE_P(Settings, SetupOkTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "WithHive" : "WithoutHive";
                         });

// OK stores what was changed in the window and leaves alone what another program stored since the
// drill started (a practice set, a clock length); the drill goes on with what is stored.
TEST_F(SetupWindowTest, OkKeepsWhatAnotherProgramStoredSinceTheStartAndDrillsIt) {
    // The drill starts from the stored settings, and then the store is changed behind its back.
    ASSERT_EQ(LoadSettings(), 0);
    BuildActiveList();
    // Zero-initialised, so only Q and 7 are switched on in the practice set saved next.
    EnabledFlags practice{};
    practice[kQ] = practice[kSeven] = 1;
    // An empty string means the flags were saved.
    ASSERT_EQ(SaveEnabledFlags(practice), "");
    HKEY key = nullptr;
    ASSERT_EQ(OpenSettingsKey(&key), ERROR_SUCCESS);
    // A clock length written straight into the store, standing for another program's change.
    SetNumber(key, "MAX_TIMER", 60);
    ASSERT_EQ(RegCloseKey(key), ERROR_SUCCESS);

    PressSetupButton();
    // Only the picture box is changed. Everything else in the store must survive OK as the other
    // program left it.
    ClickSetup("IDC_PICTURE_BOX");
    ClickSetup("IDOK");

    EXPECT_EQ(StoredNumber("PICTURE"), 0);
    EXPECT_EQ(StoredNumber("Q"), 1);
    EXPECT_EQ(StoredNumber("7"), 1);
    EXPECT_EQ(StoredNumber("A"), 0);
    EXPECT_EQ(StoredNumber("MAX_TIMER"), 60);
    ASSERT_EQ(activeList.count, 2);
    EXPECT_EQ(activeList.entries[0].letter, 'Q');
    EXPECT_EQ(activeList.entries[1].letter, '7');
    EXPECT_EQ(settings.pictureOn, 0);
    EXPECT_EQ(settings.maxTimer, 60);
    // The countdown restarts from the stored 60 seconds, not from the length the drill began with.
    EXPECT_EQ(drillEngine.remaining, 60);
}

// Closes every message box that opens while it lives, keeping the boxes' texts.
class MessageBoxCloser {
  public:
    // The message box runs its own modal loop inside the click. A timer firing every 10 ms in that
    // loop is the only way to close the box so that the click returns.
    MessageBoxCloser() {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            // Only modal message boxes are recorded and accepted. Other modal windows are left
            // alone.
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texts.push_back(box->text().toStdString());
                box->accept();
            }
        });
        timer_.start();
    }

    std::vector<std::string> texts;

  private:
    // Declared after texts, so the timer is destroyed first and its lambda never writes to a
    // destroyed vector.
    QTimer timer_;
};

// A Max Time under five seconds would end every later run before Setup could be reached: with the
// clock on, OK refuses it, says why, and leaves the window open with the text selected and nothing
// changed.
TEST_F(SetupWindowTest, OkRefusesAMaxTimeUnderFiveSecondsAndStaysOpenWithTheTextSelected) {
    // The file's bytes before the loop. A refused OK must leave them unchanged.
    const std::optional<std::string> hiveBefore = ReadFileBytes(HivePath());
    // A number far too long for any integer, to test overflowing input.
    const std::string nines(5000, '9');
    // Empty, zero, four seconds, negative, non-numeric and overflowing: each must be refused with
    // the same message.
    for (const std::string& text : {std::string(), std::string("0"), std::string("0:00:04"),
                                    std::string("-5"), std::string("abc"), nines}) {
        // Only the first 10 characters label a failure, so the 5000-character case stays readable.
        SCOPED_TRACE(text.substr(0, 10));
        PressSetupButton();
        // A character change that must not be applied while the Max Time is refused.
        ClickSetup(CharacterBoxName(kQ));
        MaxTimeBox()->setText(QString::fromStdString(text));
        // Made just before OK and destroyed at the end of each pass, so texts holds only this OK's
        // boxes.
        MessageBoxCloser closer;
        ClickSetup("IDOK");

        EXPECT_EQ(closer.texts, std::vector<std::string>{"Max Time must be at least 00:00:05."});
        EXPECT_TRUE(DialogWidget("IDD_SETUP")->isVisible());
        EXPECT_EQ(setupShowing, 1);
        EXPECT_EQ(DialogWidget("IDD_SETUP")->focusWidget(), MaxTimeBox());
        // The whole rejected text is selected, ready to be typed over.
        EXPECT_EQ(MaxTimeBox()->selectedText().toStdString(), text);
        // The running length stays at 300 seconds (00:05:00), and the countdown with it.
        EXPECT_EQ(settings.maxTimer, 300);
        EXPECT_EQ(drillEngine.remaining, 300);
        EXPECT_EQ(letterTable.entries[kQ].enabled, 1);
        EXPECT_EQ(ReadFileBytes(HivePath()), hiveBefore);
    }

    // The window is still open from the last refusal. Exactly five seconds is the lowest length
    // accepted.
    MaxTimeBox()->setText("0:00:05");
    {
        MessageBoxCloser closer;
        ClickSetup("IDOK");
        EXPECT_TRUE(closer.texts.empty());
    }
    EXPECT_FALSE(DialogWidget("IDD_SETUP")->isVisible());
    EXPECT_EQ(settings.maxTimer, 5);
    EXPECT_EQ(StoredNumber("MAX_TIMER"), 5);

    // With the clock off the Max Time counts nothing down, so a short one is taken.
    PressSetupButton();
    // Switches the clock off, after which any Max Time, even zero, is taken and stored.
    ClickSetup("IDC_USE_TIMER");
    MaxTimeBox()->setText("0");
    {
        MessageBoxCloser closer;
        ClickSetup("IDOK");
        EXPECT_TRUE(closer.texts.empty());
    }
    EXPECT_FALSE(DialogWidget("IDD_SETUP")->isVisible());
    EXPECT_EQ(StoredNumber("USE_TIMER"), 0);
    EXPECT_EQ(StoredNumber("MAX_TIMER"), 0);
}

// OK draws a new character only when the one shown left the list or its place holds another one
// now; otherwise the picture (and the sound) stay as they were.
TEST_F(SetupWindowTest, OkDrawsAnewOnlyWhenTheCharacterShownIsNoLongerAtItsPlace) {
    // before lists the characters enabled when the list is built, current is the position shown,
    // after lists those enabled when Setup opens, and redraws says whether OK must draw anew.
    struct Case {
        const char* before;  // letters taking part, and the position shown
        int current;
        const char* after;
        bool redraws;
    };
    // Adding z after ABC leaves B at position 1, because small letters follow A-Z and 0-9.
    // Removing A moves C into position 1. Removing C empties position 2. An empty list gains its
    // first character.
    const Case cases[] = {
        {"ABC", 1, "ABC", false}, {"ABC", 1, "ABCz", false}, {"ABC", 1, "BC", true},
        {"ABC", 2, "AB", true},   {"", 0, "A", true},
    };
    const QRgb colour = qRgb(0, 150, 0);
    // Every character's picture gets the same colour, so a redraw shows it whichever character is
    // drawn.
    for (const LetterEntry& entry : letterTable.entries) {
        std::ofstream(root / "app" / std::filesystem::path(entry.picture), std::ios::binary)
            << SolidBmp(8, 8, colour);
    }
    auto enableOnly = [](const std::string& letters) {
        for (LetterEntry& entry : letterTable.entries) {
            // Enables exactly the letters in the string and disables all others.
            entry.enabled = letters.find(entry.letter) == std::string::npos ? 0 : 1;
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " -> " + c.after);
        enableOnly(c.before);
        // The list is built from before. after is then written only to the table, so Setup fills
        // its boxes from it and OK applies it.
        BuildActiveList();
        drillEngine.current = c.current;
        enableOnly(c.after);
        PressSetupButton();
        // Only a redraw can put a picture on the button now.
        SendMessageA(window->GetDlgItem(IDC_PICTURE), BM_SETIMAGE, IMAGE_BITMAP, 0);
        ClickSetup("IDOK");

        QImage shown = ControlWidget<QPushButton>("IDD_MAIN", "IDC_PICTURE")->grab().toImage();
        EXPECT_EQ(shown.pixel(shown.width() / 2, shown.height() / 2) == colour, c.redraws);
    }
}

TEST_F(SetupWindowTest, CancelEscapeAndTheCloseBoxChangeNothing) {
    settings.useTimer = 0;  // ticks leave the countdown alone
    // A tally a rebuild would zero, which would show if the list were rebuilt.
    activeList.entries[3].wrong = 2;
    const LetterTable tableBefore = letterTable;
    const Settings settingsBefore = settings;
    const ActiveList listBefore = activeList;
    const std::int32_t remainingBefore = drillEngine.remaining;
    const std::optional<std::string> hiveBefore = ReadFileBytes(HivePath());

    enum Way { kCancelButton, kEscape, kCloseBox };
    for (Way way : {kCancelButton, kEscape, kCloseBox}) {
        // The way is printed as its number: 0 for Cancel, 1 for Escape and 2 for the close box.
        SCOPED_TRACE(way);
        PressSetupButton();
        ClickSetup(CharacterBoxName(0));
        ClickSetup("IDC_CLEAR_ALL");
        ClickSetup("IDC_PICTURE_BOX");
        ClickSetup("IDC_USE_TIMER");
        // An invalid time, which must not matter, because nothing is applied.
        TypeMaxTime("9:99");
        switch (way) {
            case kCancelButton:
                ClickSetup("IDCANCEL");
                break;
            case kEscape:
                // Escape is sent to the Max Time box, where focus would be while typing.
                QTest::keyClick(MaxTimeBox(), Qt::Key_Escape);
                break;
            case kCloseBox:
                DialogWidget("IDD_SETUP")->close();
                break;
        }
        EXPECT_EQ(setupShowing, 0);
        EXPECT_FALSE(DialogWidget("IDD_SETUP")->isVisible());
        ExpectSameEntries(letterTable.entries, tableBefore.entries);
        ExpectSameEntries(activeList.entries, listBefore.entries);
        EXPECT_EQ(activeList.count, listBefore.count);
        EXPECT_EQ(settings.pictureOn, settingsBefore.pictureOn);
        EXPECT_EQ(settings.soundOn, settingsBefore.soundOn);
        EXPECT_EQ(settings.useTimer, settingsBefore.useTimer);
        EXPECT_EQ(settings.maxTimer, settingsBefore.maxTimer);
        EXPECT_EQ(drillEngine.remaining, remainingBefore);
        EXPECT_EQ(ReadFileBytes(HivePath()), hiveBefore);
    }
}

TEST_F(SetupWindowTest, SelectAllAndClearAllPutMaxTimeAndUseTimerBackAndLeavePictureAndSound) {
    PressSetupButton();
    // The fifth position's box is toggled so that Select All and Clear All have a mixed state to
    // override.
    ClickSetup(CharacterBoxName(5));
    ClickSetup("IDC_USE_TIMER");
    ClickSetup("IDC_PICTURE_BOX");
    ClickSetup("IDC_SOUND_BOX");
    TypeMaxTime("1:30");

    for (const char* command : {"IDC_SELECT_ALL", "IDC_CLEAR_ALL"}) {
        SCOPED_TRACE(command);
        ClickSetup(command);
        for (int position = 0; position < kLetterCount; ++position) {
            EXPECT_EQ(SetupBox(CharacterBoxName(position))->isChecked(),
                      QString(command) == "IDC_SELECT_ALL")
                << position;
        }
        // Both commands reset the Max Time to 00:05:00 and switch the clock on. The picture and
        // sound boxes keep the states toggled before the loop.
        EXPECT_EQ(MaxTimeBox()->text(), "00:05:00");
        EXPECT_TRUE(SetupBox("IDC_USE_TIMER")->isChecked());
        EXPECT_FALSE(SetupBox("IDC_PICTURE_BOX")->isChecked());
        EXPECT_TRUE(SetupBox("IDC_SOUND_BOX")->isChecked());
        // The Max Time and clock are disturbed again, so the next command's reset is seen.
        TypeMaxTime("2:00");
        ClickSetup("IDC_USE_TIMER");
    }
    // Neither command applies anything: the setting stays at 300 and the window stays open.
    EXPECT_EQ(settings.maxTimer, 300);
    EXPECT_EQ(setupShowing, 1);
}

}  // namespace
