// Tests of pictures loaded from BMP files and shown on a picture button: every depth, both run
// length codings, the files that give no picture, and the pictures for denser screens.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <QGuiApplication>
#include <QPushButton>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "application.h"
#include "bmp_file.h"
#include "dialog.h"
#include "res/resource.h"
#include "window_objects.h"
#include "window_test_support.h"

namespace {

namespace fs = std::filesystem;

class TempFolder {
  public:
    TempFolder() {
        char pattern[] = "/tmp/dudevar-framework-XXXXXX";
        path = mkdtemp(pattern);
    }
    ~TempFolder() { fs::remove_all(path); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(path / name, std::ios::binary) << bytes;
        return (path / name).string();
    }

    fs::path path;
};

// A picture's pixels, top row first.
using Pixels = std::vector<std::vector<QRgb>>;

struct Bmp {
    std::string bytes;
    Pixels pixels;
    // Bytes at the end that the picture is whole without: a run-length stream's end-of-bitmap
    // code after its last row's end-of-line.
    std::size_t optionalTail = 0;
};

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
        int y = topDown ? row : height - 1 - row;
        std::string bytes;
        std::uint32_t bitBuffer = 0;
        int bitCount = 0;
        for (int x = 0; x < width; ++x) {
            if (bits <= 8) {
                int index = (x * 5 + y * 3 + x * y) % paletteSize;
                pixels[size_t(y)][size_t(x)] = palette[size_t(index)];
                bitBuffer = (bitBuffer << bits) | std::uint32_t(index);
                bitCount += bits;
                if (bitCount == 8) {
                    bytes.push_back(char(bitBuffer));
                    bitBuffer = 0;
                    bitCount = 0;
                }
            } else {
                QRgb colour = qRgb(40 * x + 10, 60 * y + 20, 255 - 30 * x);
                pixels[size_t(y)][size_t(x)] = colour;
                bytes += {char(qBlue(colour)), char(qGreen(colour)), char(qRed(colour))};
                if (bits == 32) {
                    bytes.push_back(0);  // unused, not alpha
                }
            }
        }
        if (bitCount > 0) {
            bytes.push_back(char(bitBuffer << (8 - bitCount)));
        }
        bytes.resize((bytes.size() + 3) / 4 * 4, '\0');
        data += bytes;
    }
    return {BmpFile(width, topDown ? -height : height, bits, kBmpRgb, palette, data), pixels};
}

// RLE8, 8 x 4: each row a run of 3, an absolute stretch of 3 (padded to a word), a run of 2.
Bmp Rle8Bmp() {
    const int width = 8, height = 4;
    std::vector<QRgb> palette = Palette(256);
    Pixels pixels(height);
    std::string data;
    for (int y = height - 1; y >= 0; --y) {
        char a = char(10 + y), b = char(200 + y), c = char(30 + y), d = char(40 + y),
             e = char(250 - y);
        data += {3, a, 0, 3, b, c, d, 0, 2, e, 0, 0};
        for (char index : {a, a, a, b, c, d, e, e}) {
            pixels[size_t(y)].push_back(palette[std::uint8_t(index)]);
        }
    }
    data += {0, 1};
    return {BmpFile(width, height, 8, kBmpRle8, palette, data), pixels, 2};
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
        data += {4, 0x12, 0, 5, char(first << 4 | 4), 0x56, 0x70, 0, 1, char((15 - y) << 4), 0, 0};
        for (int index : {1, 2, 1, 2, first, 4, 5, 6, 7, 15 - y}) {
            pixels[size_t(y)].push_back(palette[size_t(index)]);
        }
    }
    data += {0, 1};
    return {BmpFile(width, height, 4, kBmpRle4, palette, data), pixels, 2};
}

// Where a BMP file's pixel data starts, as its file header says.
std::size_t PixelDataOffset(const std::string& bmp) {
    std::size_t offset = 0;
    for (int i = 3; i >= 0; --i) {
        offset = offset << 8 | std::uint8_t(bmp[size_t(10 + i)]);
    }
    return offset;
}

// An RLE8 picture of that declared size whose stream is only its end-of-bitmap code: 1,080 bytes
// whatever the size, every pixel palette entry 0.
std::string EndCodeOnlyRle8Bmp(int width, int height) {
    return BmpFile(width, height, 8, kBmpRle8, Palette(256), std::string("\0\1", 2));
}

HANDLE LoadPicture(const std::string& path) {
    return LoadImageA(AfxGetInstanceHandle(), path.c_str(), IMAGE_BITMAP, 0, 0,
                      LR_LOADFROMFILE | LR_CREATEDIBSECTION);
}

// The picture dialog, shown, with its button.
struct PictureDialog {
    PictureDialog() {
        EXPECT_TRUE(dialog.Create(IDD_PICTURE));
        dialog.ShowWindow(SW_SHOW);
        button = ControlWidget<QPushButton>("IDD_PICTURE", "IDC_PICTURE");
    }

    void SetPicture(HANDLE picture) {
        SendMessageA(dialog.GetDlgItem(IDC_PICTURE), BM_SETIMAGE, IMAGE_BITMAP,
                     reinterpret_cast<LPARAM>(picture));
    }

    // Whether the button shows exactly these pixels, centred. The button's sides are even, and so
    // are the pictures', so the picture sits at a whole-pixel offset.
    bool Shows(const Pixels& pixels) const {
        QImage shot = button->grab().toImage();
        int height = int(pixels.size()), width = int(pixels[0].size());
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

    CDialog dialog{IDD_PICTURE};
    QPushButton* button = nullptr;
};

struct DepthCase {
    const char* name;
    Bmp bmp;
};

// A picture of every depth and both run-length codings.
std::vector<DepthCase> EveryDepth() {
    return {
        {"1 bit, 6 x 4", UncompressedBmp(6, 4, 1, 2)},
        {"4 bits, 6 x 4", UncompressedBmp(6, 4, 4, 16)},
        {"8 bits, 64 colours used, 6 x 4", UncompressedBmp(6, 4, 8, 64)},
        {"24 bits, 6 x 4", UncompressedBmp(6, 4, 24, 0)},
        {"24 bits, top-down, 6 x 4", UncompressedBmp(6, 4, 24, 0, true)},
        {"32 bits, 6 x 4", UncompressedBmp(6, 4, 32, 0)},
        {"RLE8, 8 x 4", Rle8Bmp()},
        {"RLE4, 10 x 2", Rle4Bmp()},
    };
}

TEST(Pictures, BmpFilesOfEveryDepthAndBothRunLengthCodingsLoadWithTheirPixels) {
    TempFolder folder;
    fs::create_directory(folder.path / "my\\letters");  // a backslash is part of a name
    PictureDialog shown;
    ASSERT_NE(shown.button, nullptr);
    for (const DepthCase& c : EveryDepth()) {
        SCOPED_TRACE(c.name);
        folder.Write("my\\letters/picture.bmp", c.bmp.bytes);
        HANDLE picture = LoadPicture(folder.path.string() + "/my\\letters/picture.bmp");
        ASSERT_NE(picture, nullptr);
        shown.SetPicture(picture);
        EXPECT_TRUE(shown.Shows(c.bmp.pixels));
    }
}

TEST(Pictures, MissingOrCorruptFileGivesNoPictureAndANullPictureClearsTheButton) {
    TempFolder folder;
    Bmp good = UncompressedBmp(6, 4, 24, 0);
    const std::string broken[] = {
        (folder.path / "missing.bmp").string(),
        folder.Write("empty.bmp", ""),
        folder.Write("text.bmp", "not a picture at all"),
        folder.Write("header-only.bmp", good.bytes.substr(0, 20)),
        folder.path.string(),                 // a folder
        (folder.path / "fifo.bmp").string(),  // no writer: reading it would wait for ever
    };
    ASSERT_EQ(mkfifo(broken[5].c_str(), 0600), 0);
    for (const std::string& path : broken) {
        EXPECT_EQ(LoadPicture(path), nullptr) << path;
    }

    PictureDialog shown;
    ASSERT_NE(shown.button, nullptr);
    shown.SetPicture(LoadPicture(folder.Write("good.bmp", good.bytes)));
    ASSERT_TRUE(shown.Shows(good.pixels));
    shown.SetPicture(LoadPicture(broken[0]));
    EXPECT_FALSE(shown.ShowsColourAnywhere(good.pixels[0][0]));
    shown.SetPicture(nullptr);
    EXPECT_FALSE(shown.ShowsColourAnywhere(good.pixels[0][0]));
    shown.SetPicture(LoadPicture((folder.path / "good.bmp").string()));
    EXPECT_TRUE(shown.Shows(good.pixels));
}

// A file cut short is as unreadable as any other corrupt file, wherever the cut falls (header,
// palette, pixel rows, or a run-length stream before its last row has ended): it gives no
// picture, not one with its last rows missing.
TEST(Pictures, FileCutShortAnywhereGivesNoPicture) {
    TempFolder folder;
    PictureDialog shown;
    ASSERT_NE(shown.button, nullptr);
    for (const DepthCase& c : EveryDepth()) {
        SCOPED_TRACE(c.name);
        const std::size_t whole = c.bmp.bytes.size() - c.bmp.optionalTail;
        const std::size_t pixelsAt = PixelDataOffset(c.bmp.bytes);
        // In the file header, in the info header, just before the pixels, then in the pixels.
        std::vector<std::size_t> lengths = {10, 30, pixelsAt - 1};
        for (std::size_t length = pixelsAt; length < whole; ++length) {
            lengths.push_back(length);
        }
        for (std::size_t length : lengths) {
            ASSERT_EQ(LoadPicture(folder.Write("cut.bmp", c.bmp.bytes.substr(0, length))), nullptr)
                << "cut to " << length << " of " << c.bmp.bytes.size() << " bytes";
        }
        shown.SetPicture(LoadPicture(folder.Write("cut.bmp", c.bmp.bytes.substr(0, whole))));
        EXPECT_TRUE(shown.Shows(c.bmp.pixels));
    }
}

// Pictures are at most twice the picture button's 556 x 440 pixels each way (room for screens of
// twice the density); a file that declares more gives no picture, however small the file.
TEST(Pictures, PictureDeclaredLargerThanTwiceThePictureButtonGivesNoPicture) {
    struct Case {
        int width, height;  // a negative height: rows top-down
        bool loads;
    };
    const Case cases[] = {{1112, 880, true},     {1112, -880, true},  {1113, 880, false},
                          {1112, 881, false},    {1112, -881, false}, {16384, 16384, false},
                          {16384, -16384, false}};
    TempFolder folder;
    PictureDialog shown;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        HANDLE picture =
            LoadPicture(folder.Write("large.bmp", EndCodeOnlyRle8Bmp(c.width, c.height)));
        EXPECT_EQ(picture != nullptr, c.loads);
        shown.SetPicture(picture);  // the button owns it
    }
}

// On a screen of twice the density (the tests run again at a scale of 2) a picture's file named
// with "@2x" before its extension takes its place when it loads, and shows at the screen's own
// pixels; at a scale of 1, and when the @2x file gives no picture, the file itself serves.
TEST(DensePictures, TheDoubleSizeFileServesWhereTheScreenIsDenser) {
    const bool dense = qGuiApp->devicePixelRatio() > 1;
    const Bmp picture = UncompressedBmp(6, 4, 24, 0);
    const Bmp doubled = UncompressedBmp(12, 8, 8, 64);
    const struct {
        const char* name;
        const char* file;
        const char* doubleFile;
        std::string doubleBytes;  // none: no such file
        bool doubleServes;
    } cases[] = {
        {"a whole @2x file", "a.bmp", "a@2x.bmp", doubled.bytes, true},
        {"a name without extension", "a", "a@2x", doubled.bytes, true},
        {"a dot in the folder's name only", "my.folder/a", "my.folder/a@2x", doubled.bytes, true},
        {"no @2x file", "a.bmp", "a@2x.bmp", "", false},
        {"an @2x file cut short", "a.bmp", "a@2x.bmp",
         doubled.bytes.substr(0, doubled.bytes.size() - 5), false},
        {"an @2x file too large", "a.bmp", "a@2x.bmp", EndCodeOnlyRle8Bmp(1113, 880), false},
    };
    PictureDialog shown;
    ASSERT_NE(shown.button, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        fs::create_directory(folder.path / "my.folder");
        const std::string path = folder.Write(c.file, picture.bytes);
        if (!c.doubleBytes.empty()) {
            folder.Write(c.doubleFile, c.doubleBytes);
        }
        const bool doubleServes = dense && c.doubleServes;
        auto* loaded = static_cast<BitmapObject*>(LoadPicture(path));
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->image.size(), doubleServes ? QSize(12, 8) : QSize(6, 4));
        EXPECT_EQ(loaded->image.devicePixelRatio(), doubleServes ? 2 : 1);
        shown.SetPicture(loaded);
        if (c.doubleServes || !dense) {
            EXPECT_TRUE(shown.Shows(doubleServes ? doubled.pixels : picture.pixels));
        }
    }
}

}  // namespace
