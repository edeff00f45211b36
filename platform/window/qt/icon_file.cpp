// Reading the icon directory and turning each bitmap with its mask into a picture.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "icon_file.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <map>

namespace {

quint32 Number(const QByteArray& bytes, qsizetype at, int size) {
    quint32 value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = value << 8 | quint8(bytes[at + i]);
    }
    return value;
}

void PutNumber(QByteArray& bytes, quint32 value, int size) {
    for (int i = 0; i < size; ++i) {
        bytes.append(char(value >> (8 * i)));
    }
}

// One entry's bitmap: a 40-byte header whose height counts the picture and its mask, the colour
// table, the picture's rows, then the mask's 1-bit rows; all rows bottom-up.
QImage ReadEntry(const QByteArray& bitmap) {
    if (bitmap.size() < 40 || Number(bitmap, 0, 4) != 40) {
        return {};
    }
    const int width = int(Number(bitmap, 4, 4));
    const int height = int(Number(bitmap, 8, 4)) / 2;
    const int bits = int(Number(bitmap, 14, 2));
    const quint32 colours = Number(bitmap, 32, 4);
    const qsizetype palette = bits <= 8 ? 4 * (colours != 0 ? colours : 1u << bits) : 0;
    const qsizetype pixels = qsizetype((width * bits + 31) / 32 * 4) * height;
    const qsizetype maskStride = (width + 31) / 32 * 4;
    if (width <= 0 || height <= 0 || 40 + palette + pixels + maskStride * height > bitmap.size()) {
        return {};
    }
    // As a BMP file: a file header, the header with the picture's own height, colours, rows.
    QByteArray file("BM");
    PutNumber(file, quint32(14 + 40 + palette + pixels), 4);
    PutNumber(file, 0, 4);
    PutNumber(file, quint32(14 + 40 + palette), 4);
    QByteArray header = bitmap.left(40);
    header.replace(8, 4, QByteArray(reinterpret_cast<const char*>(&height), 4));
    file += header + bitmap.mid(40, palette + pixels);
    QBuffer bytes(&file);
    QImageReader reader(&bytes, "bmp");
    reader.setAutoDetectImageFormat(false);  // the BMP reader alone: no plugin looks at it
    QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
    if (image.isNull()) {
        return {};
    }
    const char* mask = bitmap.constData() + 40 + palette + pixels;
    for (int y = 0; y < height; ++y) {
        const char* row = mask + maskStride * (height - 1 - y);
        for (int x = 0; x < width; ++x) {
            if (row[x / 8] & (0x80 >> (x % 8))) {
                image.setPixel(x, y, 0);
            }
        }
    }
    return image;
}

}  // namespace

QIcon IconFromFile(const QByteArray& file) {
    if (file.size() < 6 || Number(file, 0, 2) != 0 || Number(file, 2, 2) != 1) {
        return {};
    }
    const int count = int(Number(file, 4, 2));
    std::map<int, std::pair<int, QByteArray>> deepest;  // width -> bits, bitmap
    for (int i = 0; i < count && 6 + 16 * (i + 1) <= file.size(); ++i) {
        const qsizetype entry = 6 + 16 * i;
        const int width = quint8(file[entry]) == 0 ? 256 : quint8(file[entry]);
        const int bits = int(Number(file, entry + 6, 2));
        const quint32 size = Number(file, entry + 8, 4);
        const quint32 offset = Number(file, entry + 12, 4);
        if (qsizetype(offset) + qsizetype(size) > file.size()) {
            continue;
        }
        auto found = deepest.find(width);
        if (found == deepest.end() || found->second.first < bits) {
            deepest[width] = {bits, file.mid(offset, size)};
        }
    }
    QIcon icon;
    for (const auto& [width, entry] : deepest) {
        QImage image = ReadEntry(entry.second);
        if (!image.isNull()) {
            icon.addPixmap(QPixmap::fromImage(image));
        }
    }
    return icon;
}
