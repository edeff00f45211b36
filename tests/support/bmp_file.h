// Writing small BMP files for the picture tests; reading them is the platform layer's job.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <cstdint>
#include <string>
#include <vector>

#include "little_endian.h"

enum BmpCompression { kBmpRgb = 0, kBmpRle8 = 1, kBmpRle4 = 2 };

// A BMP file: file header, 40-byte info header, palette (the colours used; none = all or no
// palette), then the pixel bytes as given. A negative height stores the rows top-down.
inline std::string BmpFile(int width, int height, int bits, BmpCompression compression,
                           const std::vector<QRgb>& palette, const std::string& pixelBytes) {
    std::uint32_t dataOffset = 14 + 40 + 4 * std::uint32_t(palette.size());
    std::string file = "BM";
    PutLittleEndian(file, dataOffset + std::uint32_t(pixelBytes.size()), 4);
    PutLittleEndian(file, 0, 4);
    PutLittleEndian(file, dataOffset, 4);
    PutLittleEndian(file, 40, 4);
    PutLittleEndian(file, std::uint32_t(width), 4);
    PutLittleEndian(file, std::uint32_t(height), 4);
    PutLittleEndian(file, 1, 2);
    PutLittleEndian(file, std::uint32_t(bits), 2);
    PutLittleEndian(file, compression, 4);
    PutLittleEndian(file, std::uint32_t(pixelBytes.size()), 4);
    PutLittleEndian(file, 2835, 4);
    PutLittleEndian(file, 2835, 4);
    PutLittleEndian(file, std::uint32_t(palette.size()), 4);
    PutLittleEndian(file, 0, 4);
    for (QRgb colour : palette) {
        file += {char(qBlue(colour)), char(qGreen(colour)), char(qRed(colour)), 0};
    }
    return file + pixelBytes;
}

// A 24-bit picture of one colour.
inline std::string SolidBmp(int width, int height, QRgb colour) {
    std::string row;
    for (int x = 0; x < width; ++x) {
        row += {char(qBlue(colour)), char(qGreen(colour)), char(qRed(colour))};
    }
    row.resize((row.size() + 3) / 4 * 4, '\0');
    std::string rows;
    for (int y = 0; y < height; ++y) {
        rows += row;
    }
    return BmpFile(width, height, 24, kBmpRgb, {}, rows);
}
