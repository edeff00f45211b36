// Tests of the dialog framework on Qt's offscreen platform: notifications during data exchange,
// timers, window sizes, pictures, keys, disabled and modal windows. The templates are in res/;
// the program's own windows are tested in tests/ui.
#include "framework.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bmp_file.h"
#include "window_test_support.h"

namespace {

namespace fs = std::filesystem;

// Dialog template ids, matched by the templates in res/.
constexpr UINT kProbeTemplate = 500;
constexpr UINT kPictureTemplate = 501;
constexpr UINT kMenuTemplate = 502;

// Controls of the probe dialog.
constexpr int kGo = 1000;  // the default push button
// The single-line edit, whose text is exchanged with the member line.
constexpr int kLine = 1001;
constexpr int kNotes = 1002;  // multi-line edit
constexpr int kOther = 1003;
// The check box, whose state is exchanged with the member box.
constexpr int kBox = 1004;

// The picture dialog's button.
constexpr int kPicture = 1000;

using Texts = std::vector<std::string>;
using Ids = std::vector<int>;

// Records what the framework delivers to the message table.
class ProbeDialog : public CDialog {
  public:
    explicit ProbeDialog(CWnd* parent = nullptr) : CDialog(kProbeTemplate, parent) {}

    // UpdateData(TRUE) reads the controls into line and box, and UpdateData(FALSE) writes them
    // back through DoDataExchange.
    std::string line;
    int box = 0;
    Texts changes;  // the line's text as read at each EN_CHANGE
    Ids clicks;     // BN_CLICKED control ids
    // The id of each WM_TIMER in the order delivered, so tests can count ticks for each timer.
    std::vector<UINT_PTR> ticks;

    // The number of ticks recorded so far for one timer id.
    int TickCount(UINT_PTR id) const { return int(std::count(ticks.begin(), ticks.end(), id)); }

  protected:
    void DoDataExchange(CDataExchange* exchange) override {
        DDX_Text(exchange, kLine, line);
        DDX_Check(exchange, kBox, box);
    }

    const MessageMap& GetMessageMap() const override {
        // A static local is built once and outlives every call, so the returned reference stays
        // valid.
        static const MessageMap map = {
            Command(EN_CHANGE, kLine, &ProbeDialog::OnLineChanged),
            Command(BN_CLICKED, kGo, &ProbeDialog::OnGo),
            Command(BN_CLICKED, kOther, &ProbeDialog::OnOther),
            Command(BN_CLICKED, kBox, &ProbeDialog::OnBox),
            WindowMessage(WM_TIMER, &ProbeDialog::OnTimer),
        };
        return map;
    }

  private:
    // Reads the text and clears the box, as the main window does with its answer box.
    void OnLineChanged() {
        // The read copies the text into line, and the write after clear() empties the box. The
        // tests expect that write to raise no EN_CHANGE of its own, so each user edit leaves
        // exactly one entry in changes.
        UpdateData(TRUE);
        changes.push_back(line);
        line.clear();
        UpdateData(FALSE);
    }
    void OnGo() { clicks.push_back(kGo); }
    void OnOther() { clicks.push_back(kOther); }
    void OnBox() { clicks.push_back(kBox); }
    void OnTimer(UINT_PTR id) { ticks.push_back(id); }
};

// A probe whose message table has its own row for IDCANCEL.
class CancelRowDialog : public ProbeDialog {
  public:
    int cancels = 0;

  protected:
    // This table has only the IDCANCEL row; the rows of ProbeDialog's table are not listed in it.
    const MessageMap& GetMessageMap() const override {
        static const MessageMap map = {
            Command(BN_CLICKED, IDCANCEL, &CancelRowDialog::OnCancelRow)};
        return map;
    }

  private:
    void OnCancelRow() { ++cancels; }
};

// Text written by UpdateData(FALSE) raises no EN_CHANGE. Typing and pasting each raise one, read
// before the handler clears the box.
TEST(Notifications, DataExchangeSendsNoneAndEachUserEditSendsOne) {
    ProbeDialog probe;
    ASSERT_TRUE(probe.Create(kProbeTemplate));
    auto* line = ControlWidget<QLineEdit>(kProbeTemplate, kLine);
    ASSERT_NE(line, nullptr);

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

    // Pasting three characters is one edit, so it adds the single entry "xyz" rather than three.
    QApplication::clipboard()->setText("xyz");
    QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(probe.changes, (Texts{"x", "xyz"}));
    EXPECT_EQ(line->text(), "");
}

TEST(Notifications, CheckBoxSetByExchangeOrMessageSendsNoneAndAUserClickSendsOne) {
    ProbeDialog probe;
    ASSERT_TRUE(probe.Create(kProbeTemplate));
    auto* box = ControlWidget<QCheckBox>(kProbeTemplate, kBox);
    ASSERT_NE(box, nullptr);
    CWnd* boxWindow = probe.GetDlgItem(kBox);

    probe.box = 1;
    probe.UpdateData(FALSE);
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(boxWindow->SendMessage(BM_GETCHECK), LRESULT(BST_CHECKED));
    // Setting the check by message changes the widget but sends no BN_CLICKED.
    boxWindow->SendMessage(BM_SETCHECK, BST_UNCHECKED);
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(probe.clicks, Ids{});

    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_EQ(probe.clicks, Ids{kBox});
    EXPECT_EQ(boxWindow->SendMessage(BM_GETCHECK), LRESULT(BST_CHECKED));
    // Setting 0 first shows that UpdateData(TRUE) read the user's check back into box.
    probe.box = 0;
    probe.UpdateData(TRUE);
    EXPECT_EQ(probe.box, 1);
}

// Waits are generous: the assertions are on which timer ticked and how often, never on speed.
constexpr int kPatienceMs = 20000;

// Timer 1 is set again to 600000 ms after its first 20 ms tick. Timer 2's ten 20 ms ticks take
// about 200 ms, and timer 1 must not tick in that time, so the new period has replaced the old one
// instead of running beside it.
TEST(Timers, SettingARunningTimerAgainReplacesItsPeriod) {
    ProbeDialog probe;
    ASSERT_TRUE(probe.Create(kProbeTemplate));
    probe.SetTimer(1, 20, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return probe.TickCount(1) >= 1; }, kPatienceMs));

    // Taken after the change, so a tick already queued under the old period would still be counted
    // here.
    probe.SetTimer(1, 600000, nullptr);
    int ticksBefore = probe.TickCount(1);
    probe.SetTimer(2, 20, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return probe.TickCount(2) >= 10; }, kPatienceMs));
    EXPECT_EQ(probe.TickCount(1), ticksBefore);
}

// Timer 2 ticks every 10 ms and restarts timer 1's 5000 ms period on each tick. Thirty ticks take
// about 300 ms, and a reset countdown can never reach 5000 ms, so timer 1 must never tick.
TEST(Timers, SettingATimerAgainRestartsItsPeriod) {
    // Timer 2 re-arms timer 1 on each of its ticks, as each answer re-arms the drill's tick.
    class Rearming : public ProbeDialog {
      public:
        // The table below names Rearming::OnTimer directly, so this handler, not ProbeDialog's,
        // takes each WM_TIMER.
        void OnTimer(UINT_PTR id) {
            ticks.push_back(id);
            if (id == 2) {
                SetTimer(1, 5000, nullptr);
            }
        }

      protected:
        const MessageMap& GetMessageMap() const override {
            static const MessageMap map = {WindowMessage(WM_TIMER, &Rearming::OnTimer)};
            return map;
        }
    } probe;
    ASSERT_TRUE(probe.Create(kProbeTemplate));
    probe.SetTimer(1, 5000, nullptr);
    probe.SetTimer(2, 10, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return probe.TickCount(2) >= 30; }, kPatienceMs));
    EXPECT_EQ(probe.TickCount(1), 0);
}

// Both templates have the same size. The client area is 726 x 499 pixels for each, and only the
// menu dialog's window grows, by its menu bar's height.
TEST(DialogSize, ClientAreaIsTheTemplateInPixelsAndAMenuBarAddsToTheWindow) {
    CDialog plain(kPictureTemplate);
    CDialog withMenu(kMenuTemplate);
    ASSERT_TRUE(plain.Create(kPictureTemplate));
    ASSERT_TRUE(withMenu.Create(kMenuTemplate));
    plain.ShowWindow(SW_SHOW);
    withMenu.ShowWindow(SW_SHOW);

    for (CDialog* dialog : {&plain, &withMenu}) {
        RECT client;
        dialog->GetClientRect(&client);
        EXPECT_EQ(client.left, 0);
        EXPECT_EQ(client.top, 0);
        // With left and top at 0, right and bottom are the client width and height.
        EXPECT_EQ(client.right, 726);
        EXPECT_EQ(client.bottom, 499);
    }
    QWidget* plainWindow = DialogWidget(kPictureTemplate);
    QWidget* menuWindow = DialogWidget(kMenuTemplate);
    ASSERT_TRUE(plainWindow && menuWindow);
    EXPECT_EQ(plainWindow->size(), QSize(726, 499));
    auto* menuBar = menuWindow->findChild<QMenuBar*>();
    ASSERT_NE(menuBar, nullptr);
    EXPECT_GT(menuBar->height(), 0);
    EXPECT_EQ(menuWindow->size(), QSize(726, 499 + menuBar->height()));

    // Control places scale the same way: 19, 17, 371 x 271 units.
    auto* button = ControlWidget<QPushButton>(kPictureTemplate, kPicture);
    ASSERT_NE(button, nullptr);
    // The pixel place expected for the template's 19, 17, 371 x 271 units.
    EXPECT_EQ(button->geometry(), QRect(29, 28, 556, 440));
}

// ---- Pictures.

class TempFolder {
  public:
    TempFolder() {
        char pattern[] = "/tmp/dudevar-framework-XXXXXX";
        // mkdtemp fills in the XXXXXX in the array, and path copies the resulting name.
        path = mkdtemp(pattern);
    }
    ~TempFolder() { fs::remove_all(path); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // Returns the full path so that a file can be written inside an array initializer, as the
    // broken-file list does.
    std::string Write(const std::string& name, const std::string& bytes) const {
        // The temporary stream is flushed and closed at the end of this statement, before anyone
        // reads the file.
        std::ofstream(path / name, std::ios::binary) << bytes;
        return (path / name).string();
    }

    fs::path path;
};

// A picture's pixels, top row first.
using Pixels = std::vector<std::vector<QRgb>>;

// bytes is the whole file, and pixels holds the colours the button is expected to show.
struct Bmp {
    std::string bytes;
    Pixels pixels;
};

// Colours come from the index alone, so every test builds the same palette. Since 53 is odd, the
// red values (i * 53 + 17) & 0xFF differ for every index below 256, so no two entries share a
// colour.
std::vector<QRgb> Palette(int size) {
    std::vector<QRgb> palette;
    for (int i = 0; i < size; ++i) {
        palette.push_back(qRgb((i * 53 + 17) & 0xFF, (i * 97 + 5) & 0xFF, (i * 29 + 200) & 0xFF));
    }
    return palette;
}

// Uncompressed: rows bottom-up (top-down when topDown), each padded to 4 bytes.
Bmp UncompressedBmp(int width, int height, int bits, int paletteSize, bool topDown = false) {
    std::vector<QRgb> palette = Palette(paletteSize);
    Pixels pixels(static_cast<size_t>(height), std::vector<QRgb>(static_cast<size_t>(width)));
    std::string data;
    for (int row = 0; row < height; ++row) {
        // y is the picture row that this file row stores. A bottom-up file stores the bottom row
        // first: for height 4, file row 0 is picture row 3.
        int y = topDown ? row : height - 1 - row;
        std::string bytes;
        std::uint32_t bitBuffer = 0;
        int bitCount = 0;
        for (int x = 0; x < width; ++x) {
            if (bits <= 8) {
                // The index stays in range through the modulo. For x = 2, y = 1 with 16 colours:
                // (10 + 3 + 2) % 16 = 15.
                int index = (x * 5 + y * 3 + x * y) % paletteSize;
                pixels[size_t(y)][size_t(x)] = palette[size_t(index)];
                // Indexes are packed from the high bit down, and a byte is pushed each time 8 bits
                // are gathered: eight pixels per byte at 1 bit, two at 4 bits, one at 8 bits.
                bitBuffer = (bitBuffer << bits) | std::uint32_t(index);
                bitCount += bits;
                if (bitCount == 8) {
                    bytes.push_back(char(bitBuffer));
                    bitBuffer = 0;
                    bitCount = 0;
                }
            } else {
                // For 6 x 4, red runs from 10 to 210, green from 20 to 200, and blue from 255 down
                // to 105, so every part fits a byte without wrapping.
                QRgb colour = qRgb(40 * x + 10, 60 * y + 20, 255 - 30 * x);
                pixels[size_t(y)][size_t(x)] = colour;
                // Pixel bytes are stored blue, green, red.
                bytes += {char(qBlue(colour)), char(qGreen(colour)), char(qRed(colour))};
                if (bits == 32) {
                    bytes.push_back(0);  // unused, not alpha
                }
            }
        }
        // A part-filled byte is shifted to its high bits: a 6-pixel row at 1 bit leaves 6 bits,
        // shifted left by 2.
        if (bitCount > 0) {
            bytes.push_back(char(bitBuffer << (8 - bitCount)));
        }
        // Rounds each row up to a multiple of 4 bytes: a 6-pixel row at 24 bits grows from 18 to
        // 20 bytes.
        bytes.resize((bytes.size() + 3) / 4 * 4, '\0');
        data += bytes;
    }
    // A negative height marks a top-down file.
    return {BmpFile(width, topDown ? -height : height, bits, kBmpRgb, palette, data), pixels};
}

// RLE8, 8 x 4: each row a run of 3, an absolute stretch of 3 (padded to a word), a run of 2.
Bmp Rle8Bmp() {
    const int width = 8, height = 4;
    std::vector<QRgb> palette = Palette(256);
    Pixels pixels(height);
    std::string data;
    // Rows are coded bottom row first, as the file stores them.
    for (int y = height - 1; y >= 0; --y) {
        char a = char(10 + y), b = char(200 + y), c = char(30 + y), d = char(40 + y),
             e = char(250 - y);
        // {3, a} is a run of three a's. {0, 3, b, c, d, 0} is an absolute stretch of three indexes
        // with a pad byte that keeps it word-aligned. {2, e} is a run of two e's, and {0, 0} ends
        // the line, for 8 pixels.
        data += {3, a, 0, 3, b, c, d, 0, 2, e, 0, 0};
        for (char index : {a, a, a, b, c, d, e, e}) {
            pixels[size_t(y)].push_back(palette[std::uint8_t(index)]);
        }
    }
    // {0, 1} ends the picture.
    data += {0, 1};
    return {BmpFile(width, height, 8, kBmpRle8, palette, data), pixels};
}

// RLE4, 10 x 2: each row a run of 4 alternating two colours, an absolute stretch of 5 (3 bytes
// and a pad byte), a run of 1.
Bmp Rle4Bmp() {
    const int width = 10, height = 2;
    std::vector<QRgb> palette = Palette(16);
    Pixels pixels(height);
    std::string data;
    for (int y = height - 1; y >= 0; --y) {
        int first = 3 + y;
        // {4, 0x12} is a run of four pixels alternating 1 and 2. {0, 5, ...} is an absolute
        // stretch of five nibbles (first, 4, 5, 6, 7) in three bytes plus a pad byte. {1, (15 - y)
        // << 4} is a run of one pixel from the high nibble, and {0, 0} ends the line.
        data += {4, 0x12, 0, 5, char(first << 4 | 4), 0x56, 0x70, 0, 1, char((15 - y) << 4), 0, 0};
        for (int index : {1, 2, 1, 2, first, 4, 5, 6, 7, 15 - y}) {
            pixels[size_t(y)].push_back(palette[size_t(index)]);
        }
    }
    data += {0, 1};
    return {BmpFile(width, height, 4, kBmpRle4, palette, data), pixels};
}

HANDLE LoadPicture(const std::string& path) {
    // LR_LOADFROMFILE reads the path as a file name; the tests expect null for any file that
    // cannot be read.
    return LoadImageA(AfxGetInstanceHandle(), path.c_str(), IMAGE_BITMAP, 0, 0,
                      LR_LOADFROMFILE | LR_CREATEDIBSECTION);
}

// The picture dialog, shown, with its button.
struct PictureDialog {
    PictureDialog() {
        EXPECT_TRUE(dialog.Create(kPictureTemplate));
        dialog.ShowWindow(SW_SHOW);
        button = ControlWidget<QPushButton>(kPictureTemplate, kPicture);
    }

    void SetPicture(HANDLE picture) {
        // The handle goes through BM_SETIMAGE as the lParam, and the tests expect a null handle to
        // clear the button.
        SendMessageA(dialog.GetDlgItem(kPicture), BM_SETIMAGE, IMAGE_BITMAP,
                     reinterpret_cast<LPARAM>(picture));
    }

    // Whether the button shows exactly these pixels, centred. The button's sides are even, and so
    // are the pictures', so the picture sits at a whole-pixel offset.
    bool Shows(const Pixels& pixels) const {
        // Renders the button as it now appears, picture included.
        QImage shot = button->grab().toImage();
        int height = int(pixels.size()), width = int(pixels[0].size());
        // With even sides the halving is exact: a 6 x 4 picture on a 556 x 440 button sits at
        // (275, 218).
        int left = (shot.width() - width) / 2, top = (shot.height() - height) / 2;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (shot.pixel(left + x, top + y) != pixels[size_t(y)][size_t(x)]) {
                    return false;
                }
            }
        }
        return true;
    }

    // Used to show that a cleared button no longer shows any of the old picture's colours.
    bool ShowsColourAnywhere(QRgb colour) const {
        QImage shot = button->grab().toImage();
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                if (shot.pixel(x, y) == colour) {
                    return true;
                }
            }
        }
        return false;
    }

    // Built before the constructor body runs, which then creates and shows it.
    CDialog dialog{kPictureTemplate};
    QPushButton* button = nullptr;
};

TEST(Pictures, BmpFilesOfEveryDepthAndBothRunLengthCodingsLoadWithTheirPixels) {
    struct Case {
        const char* name;
        Bmp bmp;
    };
    // The 8-bit case uses only 64 of its 256 palette slots.
    const Case cases[] = {
        {"1 bit, 6 x 4", UncompressedBmp(6, 4, 1, 2)},
        {"4 bits, 6 x 4", UncompressedBmp(6, 4, 4, 16)},
        {"8 bits, 64 colours used, 6 x 4", UncompressedBmp(6, 4, 8, 64)},
        {"24 bits, 6 x 4", UncompressedBmp(6, 4, 24, 0)},
        {"24 bits, top-down, 6 x 4", UncompressedBmp(6, 4, 24, 0, true)},
        {"32 bits, 6 x 4", UncompressedBmp(6, 4, 32, 0)},
        {"RLE8, 8 x 4", Rle8Bmp()},
        {"RLE4, 10 x 2", Rle4Bmp()},
    };
    TempFolder folder;
    // The letters folder matches the path shape the program uses for pictures.
    fs::create_directory(folder.path / "letters");
    PictureDialog shown;
    ASSERT_NE(shown.button, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case overwrites the same file, so the loaded picture always comes from this case's
        // bytes.
        folder.Write("letters/picture.bmp", c.bmp.bytes);
        // The program's paths use backslashes.
        HANDLE picture = LoadPicture(folder.path.string() + "\\letters\\picture.bmp");
        ASSERT_NE(picture, nullptr);
        shown.SetPicture(picture);
        EXPECT_TRUE(shown.Shows(c.bmp.pixels));
    }
}

TEST(Pictures, MissingOrCorruptFileGivesNoPictureAndANullPictureClearsTheButton) {
    TempFolder folder;
    Bmp good = UncompressedBmp(6, 4, 24, 0);
    // The five paths are a missing file, an empty file, text, a file holding only the first 20
    // bytes of a good one, and a folder.
    const std::string broken[] = {
        (folder.path / "missing.bmp").string(),
        folder.Write("empty.bmp", ""),
        folder.Write("text.bmp", "not a picture at all"),
        folder.Write("header-only.bmp", good.bytes.substr(0, 20)),
        folder.path.string(),  // a folder
    };
    for (const std::string& path : broken) {
        EXPECT_EQ(LoadPicture(path), nullptr) << path;
    }

    PictureDialog shown;
    ASSERT_NE(shown.button, nullptr);
    shown.SetPicture(LoadPicture(folder.Write("good.bmp", good.bytes)));
    ASSERT_TRUE(shown.Shows(good.pixels));
    // Loading the missing file gives null, and setting it must clear the good picture shown
    // before.
    shown.SetPicture(LoadPicture(broken[0]));
    EXPECT_FALSE(shown.ShowsColourAnywhere(good.pixels[0][0]));
    shown.SetPicture(nullptr);
    EXPECT_FALSE(shown.ShowsColourAnywhere(good.pixels[0][0]));
    // The good picture shows again, so a button cleared by a null picture still takes new ones.
    shown.SetPicture(LoadPicture((folder.path / "good.bmp").string()));
    EXPECT_TRUE(shown.Shows(good.pixels));
}

// A file cut short inside its pixel rows now loads, and the rows it lacks hold whatever the
// memory held; it should count as unreadable like the other corrupt files.
TEST(Pictures, FileCutShortInItsPixelRowsGivesNoPicture) {
    TempFolder folder;
    std::string whole = UncompressedBmp(6, 4, 24, 0).bytes;
    // The 24-bit 6 x 4 file has 20-byte rows, so cutting 40 bytes removes two of its four rows.
    EXPECT_EQ(LoadPicture(folder.Write("cut.bmp", whole.substr(0, whole.size() - 40))), nullptr);
}

// ---- Keys.

TEST(DialogKeys, EnterPressesTheDefaultButtonFromSingleAndMultiLineEdits) {
    struct Case {
        int control;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    // Return and keypad Enter from the single-line edit and from the multi-line one.
    const Case cases[] = {{kLine, Qt::Key_Return, Qt::NoModifier},
                          {kLine, Qt::Key_Enter, Qt::KeypadModifier},
                          {kNotes, Qt::Key_Return, Qt::NoModifier},
                          {kNotes, Qt::Key_Enter, Qt::KeypadModifier}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        // A new probe for each case, so clicks and changes hold only this case's key.
        ProbeDialog probe;
        ASSERT_TRUE(probe.Create(kProbeTemplate));
        QWidget* edit = ControlWidget<QWidget>(kProbeTemplate, c.control);
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        QTest::keyClick(edit, c.key, c.modifiers);
        EXPECT_EQ(probe.clicks, Ids{kGo});
        EXPECT_EQ(probe.changes, Texts{});
        // The multi-line edit does not take the Enter as a new line; the key goes only to the
        // default button.
        EXPECT_EQ(ControlWidget<QPlainTextEdit>(kProbeTemplate, kNotes)->toPlainText(), "");
        EXPECT_TRUE(probe.IsWindowVisible());
    }
}

TEST(DialogKeys, EscapeGoesToTheCancelRowOrElseHidesTheDialog) {
    {
        CancelRowDialog withRow;
        ASSERT_TRUE(withRow.Create(kProbeTemplate));
        QTest::keyClick(ControlWidget<QLineEdit>(kProbeTemplate, kLine), Qt::Key_Escape);
        EXPECT_EQ(withRow.cancels, 1);
        EXPECT_TRUE(withRow.IsWindowVisible());
    }
    ProbeDialog plain;
    ASSERT_TRUE(plain.Create(kProbeTemplate));
    QTest::keyClick(ControlWidget<QLineEdit>(kProbeTemplate, kLine), Qt::Key_Escape);
    EXPECT_FALSE(plain.IsWindowVisible());
    // The window still exists, so it has only been hidden.
    EXPECT_TRUE(plain.GetSafeHwnd() != nullptr);  // hidden, not destroyed
}

TEST(DisabledDialog, TakesNoKeysOrClicksUntilEnabledAgain) {
    ProbeDialog probe;
    ASSERT_TRUE(probe.Create(kProbeTemplate));
    auto* line = ControlWidget<QLineEdit>(kProbeTemplate, kLine);
    auto* other = ControlWidget<QPushButton>(kProbeTemplate, kOther);
    ASSERT_TRUE(line && other);

    // While disabled, typing, Enter, Escape and clicks must change nothing. The dialog stays
    // visible even after Escape.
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

    // Once enabled again, a typed key and a click each arrive once.
    probe.EnableWindow(TRUE);
    QTest::keyClicks(line, "c");
    QTest::mouseClick(other, Qt::LeftButton);
    EXPECT_EQ(probe.changes, Texts{"c"});
    EXPECT_EQ(probe.clicks, Ids{kOther});
}

TEST(ModalRun, DisablesTheOwnerAndGivesItsStateBackOnReturn) {
    // Runs with the owner both enabled and disabled, to show that the run restores whichever state
    // it found rather than always enabling.
    for (BOOL ownerEnabled : {TRUE, FALSE}) {
        SCOPED_TRACE(ownerEnabled);
        ProbeDialog owner;
        ASSERT_TRUE(owner.Create(kProbeTemplate));
        owner.EnableWindow(ownerEnabled);
        CDialog modal(kPictureTemplate, &owner);

        BOOL enabledDuringRun = TRUE;
        // The zero-delay shot runs inside DoModal's event loop. It records the owner's state
        // during the run, types into the owner, whose keys must be ignored, and ends the run with
        // 42.
        QTimer::singleShot(0, [&] {
            enabledDuringRun = owner.IsWindowEnabled();
            QTest::keyClicks(ControlWidget<QLineEdit>(kProbeTemplate, kLine), "x");
            modal.EndDialog(42);
        });
        EXPECT_EQ(modal.DoModal(), 42);
        EXPECT_FALSE(enabledDuringRun);
        EXPECT_EQ(owner.changes, Texts{});
        EXPECT_EQ(owner.IsWindowEnabled(), ownerEnabled);
        // After DoModal returns, no widget of the modal template remains.
        EXPECT_TRUE(DialogWidgets(kPictureTemplate).isEmpty());  // the run's window is gone
    }
}

}  // namespace
