// LoadImageA for BMP files: the toolkit's BMP reader, with the checks that keep a damaged file
// from showing as a partial picture.
#include <QFile>
#include <QImageReader>

#include "host_path.h"
#include "window_objects.h"

namespace {

// Whether an uncompressed BMP's rows all lie inside the file; the toolkit's reader would take a
// file cut short and leave the missing rows unset.
bool RowsInsideFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    QByteArray head = file.read(34);
    if (head.size() < 34) {
        return true;  // no full header: the reader refuses the file itself
    }
    auto number = [&head](int at, int bytes) {
        quint32 value = 0;
        for (int i = bytes - 1; i >= 0; --i) {
            value = value << 8 | quint8(head[at + i]);
        }
        return value;
    };
    const quint32 compression = number(30, 4);
    if (number(14, 4) < 40 || (compression != 0 && compression != 3)) {
        return true;  // old core header or run lengths: left to the reader
    }
    const qint64 width = qint32(number(18, 4));
    const qint64 height = qint32(number(22, 4));
    const qint64 stride = (width * number(28, 2) + 31) / 32 * 4;
    return qint64(number(10, 4)) + stride * qAbs(height) <= file.size();
}

// The largest picture: twice the largest picture control, the main window's 556 x 440 pixel
// button, each way, which fills that button on a screen of twice the density. A file that
// declares more is refused before decoding, so no picture file takes more than 3.9 MB
// (1112 x 880 pixels of 32 bits) however small it is.
constexpr int kMaxPictureWidth = 2 * 556;
constexpr int kMaxPictureHeight = 2 * 440;

}  // namespace

HANDLE LoadImageA(HINSTANCE, const char* name, UINT type, int, int, UINT flags) {
    if (name == nullptr || type != IMAGE_BITMAP || !(flags & LR_LOADFROMFILE)) {
        return nullptr;
    }
    QString path = QString::fromLocal8Bit(HostPath(name));
    if (!RowsInsideFile(path)) {
        return nullptr;
    }
    QImageReader reader(path, "bmp");
    // A negative height stores the rows top-down.
    const QSize size(reader.size().width(), qAbs(reader.size().height()));
    if (size.isEmpty() || size.width() > kMaxPictureWidth || size.height() > kMaxPictureHeight) {
        return nullptr;
    }
    // Pixels the file does not set (skipped runs) are palette entry 0, not whatever the memory
    // held: the reader fills in an image of the right size and format as it is.
    QImage image(size, reader.imageFormat());
    image.fill(0);
    if (!reader.read(&image)) {
        return nullptr;
    }
    return new BitmapObject{std::move(image)};
}
