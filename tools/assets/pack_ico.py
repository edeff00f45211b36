#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 dudevar team
# SPDX-License-Identifier: GPL-3.0-or-later
"""Packs square PNG pictures into one Windows icon file; make_assets.sh draws the pictures.

Each picture goes in three times: as a 4-bit (16 colours), an 8-bit (256 colours) and a 24-bit
image, each a bottom-up device-independent bitmap followed by a 1-bit transparency mask.
ImageMagick does the colour reduction and pixel extraction; this script only lays out the bytes.

Usage: pack_ico.py OUT.ico PICTURE.png [PICTURE.png ...]
"""

import struct
import subprocess
import sys

DEPTHS = (4, 8, 24)


def magick(png, *operations):
    """Runs ImageMagick's convert on png with the given operations; returns what it prints."""
    return subprocess.run(["convert", png, *operations], check=True, capture_output=True).stdout


def picture_size(png):
    width, height = magick(png, "-format", "%w %h", "info:").split()
    return int(width), int(height)


def row_stride(width, bits):
    """Bytes in one bitmap row: rows are padded to a multiple of four bytes."""
    return (width * bits + 31) // 32 * 4


def transparency_mask(png, width, height):
    """The 1-bit mask: a set bit marks a transparent pixel. Rows run bottom-up."""
    alpha = magick(png, "-alpha", "extract", "-depth", "8", "gray:-")
    stride = row_stride(width, 1)
    mask = bytearray()
    for y in reversed(range(height)):
        row = bytearray(stride)
        for x in range(width):
            if alpha[y * width + x] < 128:
                row[x // 8] |= 0x80 >> (x % 8)
        mask += row
    return bytes(mask)


def pixel_rows(png, width, height, bits):
    """The colour table and the pixel rows, bottom-up, of png reduced to the given depth."""
    reduce = [] if bits == 24 else ["+dither", "-colors", str(1 << bits)]
    # Transparent pixels become black, which the mask then lets the background through.
    rgb = magick(png, "-background", "black", "-alpha", "remove", *reduce, "-depth", "8", "rgb:-")
    pixels = [rgb[i : i + 3] for i in range(0, len(rgb), 3)]
    stride = row_stride(width, bits)
    if bits == 24:
        rows = bytearray()
        for y in reversed(range(height)):
            row = bytearray()
            for red, green, blue in pixels[y * width : (y + 1) * width]:
                row += bytes((blue, green, red))
            rows += row.ljust(stride, b"\0")
        return b"", bytes(rows)

    colours = sorted(set(pixels))
    if len(colours) > 1 << bits:
        sys.exit(f"{png}: {len(colours)} colours do not fit {bits} bits")
    index = {colour: i for i, colour in enumerate(colours)}
    table = b"".join(bytes((blue, green, red, 0)) for red, green, blue in colours)
    table = table.ljust(4 << bits, b"\0")
    rows = bytearray()
    for y in reversed(range(height)):
        indices = [index[pixel] for pixel in pixels[y * width : (y + 1) * width]]
        if bits == 8:
            row = bytearray(indices)
        else:
            row = bytearray()
            for x in range(0, width, 2):
                low = indices[x + 1] if x + 1 < width else 0
                row.append(indices[x] << 4 | low)
        rows += row.ljust(stride, b"\0")
    return table, bytes(rows)


def icon_image(png, bits):
    """One icon image: header, colour table, pixels and mask, with the header's height doubled
    as the icon format asks (pixels and mask stacked)."""
    width, height = picture_size(png)
    table, rows = pixel_rows(png, width, height, bits)
    mask = transparency_mask(png, width, height)
    header = struct.pack(
        "<IiiHHIIiiII", 40, width, 2 * height, 1, bits, 0, len(rows) + len(mask), 0, 0, 0, 0
    )
    return width, height, header + table + rows + mask


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    out, pictures = sys.argv[1], sys.argv[2:]
    images = [icon_image(png, bits) for png in pictures for bits in DEPTHS]
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = len(directory) + 16 * len(images)
    entries, data = b"", b""
    for (width, height, image), bits in zip(images, DEPTHS * len(pictures)):
        colour_count = 16 if bits == 4 else 0
        entries += struct.pack(
            "<BBBBHHII", width % 256, height % 256, colour_count, 0, 1, bits, len(image), offset
        )
        offset += len(image)
        data += image
    with open(out, "wb") as icon_file:
        icon_file.write(directory + entries + data)


if __name__ == "__main__":
    main()
