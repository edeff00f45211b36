// LoadImageA for BMP files: the toolkit's BMP reader, with the checks that keep a damaged or
// oversized file from showing as a partial picture or filling the memory, and the pictures drawn
// at twice the size for dense screens.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <string>

#include "file_bytes.h"
#include "window_objects.h"

namespace {

// The largest picture: twice the largest picture control, the main window's 556 x 440 pixel
// button, each way, which fills that button on a screen of twice the density. A file that
// declares more is refused before decoding, so no picture file takes more than 3.9 MB
// (1112 x 880 pixels of 32 bits) however small it is.
constexpr int kMaxPictureWidth = 2 * 556;
constexpr int kMaxPictureHeight = 2 * 440;

// A file as the picture reader reads it, which notes whether the reader asked for bytes past its
// end. The reader leaves what it could not read unset and says nothing, so a file cut short, in
// its rows or in a run-length stream before that stream's end, would show as a partial picture.
class CutShortWatch : public QIODevice {
  public:
    // A regular file only: a FIFO would keep the reader waiting.
    explicit CutShortWatch(const char* path) {
        if (file_.open(OpenRegularFile(path), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
            size_ = file_.size();  // the reader asks at every read; the file would look again
            open(QIODevice::ReadOnly | QIODevice::Unbuffered);  // every read reaches readData
        }
    }
    bool ReadPastEnd() const { return readPastEnd_; }

    bool isSequential() const override { return false; }
    qint64 size() const override { return size_; }
    bool seek(qint64 position) override {
        return QIODevice::seek(position) && file_.seek(position);
    }

  protected:
    qint64 readData(char* data, qint64 count) override {
        qint64 got = file_.read(data, count);
        readPastEnd_ = readPastEnd_ || got < count;
        return got;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

  private:
    QFile file_;
    qint64 size_ = 0;
    bool readPastEnd_ = false;
};

// The BMP file's picture, or a null image when it gives none.
QImage ReadPicture(const std::string& path) {
    CutShortWatch file(path.c_str());
    if (!file.isOpen()) {
        return {};
    }
    QImageReader reader(&file, "bmp");
    reader.setAutoDetectImageFormat(false);  // the BMP reader alone: no plugin looks at the file
    // A negative height stores the rows top-down.
    const QSize size(reader.size().width(), qAbs(reader.size().height()));
    if (size.isEmpty() || size.width() > kMaxPictureWidth || size.height() > kMaxPictureHeight) {
        return {};
    }
    // Pixels the file does not set (skipped runs) are palette entry 0, not whatever the memory
    // held: the reader fills in an image of the right size and format as it is.
    QImage image(size, reader.imageFormat());
    image.fill(0);
    if (!reader.read(&image) || file.ReadPastEnd()) {
        return {};
    }
    return image;
}

// The name of the same picture drawn at twice the size: "@2x" before the file name's extension,
// as in letters/A@2x.bmp for letters/A.bmp.
std::string DoubleSizeName(const std::string& name) {
    const std::size_t slash = name.rfind('/');
    const std::size_t dot = name.rfind('.');
    const bool extension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return extension ? name.substr(0, dot) + "@2x" + name.substr(dot) : name + "@2x";
}

}  // namespace

HANDLE LoadImageA(HINSTANCE, const char* name, UINT type, int, int, UINT flags) {
    if (name == nullptr || type != IMAGE_BITMAP || !(flags & LR_LOADFROMFILE)) {
        return nullptr;
    }
    // A picture of twice the size, with two of its pixels to one of the window's each way, takes
    // the place of the file's own where a screen has more device pixels than pixels.
    if (qGuiApp->devicePixelRatio() > 1) {
        QImage image = ReadPicture(DoubleSizeName(name));
        if (!image.isNull()) {
            image.setDevicePixelRatio(2);
            return new BitmapObject{std::move(image)};
        }
    }
    QImage image = ReadPicture(name);
    return image.isNull() ? nullptr : new BitmapObject{std::move(image)};
}
