# Reads the clock field's text from a capture of it, digit by digit against the clock's font.
# SPDX-FileCopyrightText: 2026 dudevar team
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reading the clock: its glyphs against the same font rendered by ImageMagick."""

import functools
import os
import re
import subprocess
from pathlib import Path

from x_server import WAIT_SECONDS

STYLE_SHEET = Path(__file__).resolve().parents[2] / "ui" / "res" / "look.qss"

# The clock field is bold, at the pixel size the style sheet gives it, in the dialog font or the
# toolkit's default font: the reader tries both.
CLOCK_FONTS = [
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
]


def to_rows(gray, width):
    return [list(gray[start:start + width]) for start in range(0, len(gray), width)]


def to_ink(rows):
    """Grey levels to ink from 0 (background, the lightest level) to 1 (the darkest level)."""
    lightest = max(max(row) for row in rows)
    darkest = min(min(row) for row in rows)
    span = max(lightest - darkest, 1)
    return [[(lightest - value) / span for value in row] for row in rows]


INK = 0.1  # ink above this level counts as inked


def inked_runs(ink):
    """Runs of inked columns, as (start, end) column ranges."""
    inked = [any(row[x] > INK for row in ink) for x in range(len(ink[0]))] + [False]
    runs, start = [], None
    for x, on in enumerate(inked):
        if on and start is None:
            start = x
        elif not on and start is not None:
            runs.append((start, x))
            start = None
    return runs


def is_colon_column(ink, x, top, bottom):
    """Whether the column holds a piece of a colon: two bands of ink of about one length, the
    first starting below the digits' top, the second ending on their baseline."""
    inked = [y for y, row in enumerate(ink) if row[x] > INK]
    gaps = [i for i, (y, next_y) in enumerate(zip(inked, inked[1:])) if next_y - y > 1]
    if len(gaps) != 1 or inked[0] - top < 2 or inked[-1] < bottom - 1:
        return False
    first, second = gaps[0] + 1, len(inked) - gaps[0] - 1
    return abs(first - second) <= 1


def split_off_colons(ink, runs, top, bottom, digit_width):
    """The runs, with each colon that touches a digit cut off as a run of its own; only a run
    wider than two digits can hold one."""
    pieces = []
    for start, end in runs:
        if end - start <= 2 * digit_width:
            pieces.append((start, end))
            continue
        x = piece = start
        while x < end:
            if not is_colon_column(ink, x, top, bottom):
                x += 1
                continue
            colon_end = x
            while colon_end < end and is_colon_column(ink, colon_end, top, bottom):
                colon_end += 1
            pieces += [(piece, x)] if x > piece else []
            pieces.append((x, colon_end))
            x = piece = colon_end
        pieces += [(piece, end)] if piece < end else []
    return pieces


def top_row(ink, start, end):
    return min(y for y, row in enumerate(ink) if max(row[start:end]) > INK)


def cut_glyph(ink, start, end):
    """The columns start to end, trimmed to their inked rows."""
    columns = [row[start:end] for row in ink]
    rows = [y for y, row in enumerate(columns) if max(row) > INK]
    return columns[rows[0]:rows[-1] + 1]


def glyph_distance(a, b):
    """Summed ink difference, at the best of the one-pixel shifts either way."""
    def ink_at(glyph, y, x):
        return glyph[y][x] if 0 <= y < len(glyph) and 0 <= x < len(glyph[0]) else 0.0

    height = max(len(a), len(b)) + 1
    width = max(len(a[0]), len(b[0])) + 1
    return min(
        sum(abs(ink_at(a, y, x) - ink_at(b, y + dy, x + dx))
            for y in range(-1, height) for x in range(-1, width))
        for dy in (-1, 0, 1) for dx in (-1, 0, 1))


def clock_font_pixels():
    style = STYLE_SHEET.read_text()
    found = re.search(r"#IDC_CLOCK\s*\{[^}]*font:[^;}]*?(\d+)px", style)
    if found is None:
        raise LookupError("look.qss gives the clock field no pixel size")
    return int(found.group(1))


@functools.cache
def clock_glyphs(font):
    glyphs = {}
    for digit in "0123456789":
        gray = subprocess.run(
            ["convert", "-background", "white", "-fill", "black", "-font", font,
             "-pointsize", str(clock_font_pixels()), "label:" + digit, "-depth", "8",
             "-format", "%w\n", "-write", "info:-", "gray:-"],
            check=True, capture_output=True, timeout=WAIT_SECONDS).stdout
        width, pixels = gray.split(b"\n", 1)
        ink = to_ink(to_rows(pixels, int(width)))
        (run,) = inked_runs(ink)
        glyphs[digit] = cut_glyph(ink, *run)
    return glyphs


def read_clock(rows):
    """The clock's text in a capture of its field, read as hours, minutes and seconds of two
    digits each; "" when the field is blank.

    Colons are the ink that starts well below the digits' top, cut off from a digit they touch.
    The two digits of a group may touch; they are then cut at the faintest column of the group's
    middle third. Each digit is
    the closest one in whichever clock font fits the whole text best."""
    ink = to_ink(rows)
    runs = inked_runs(ink)
    if not runs:
        return ""
    top = min(top_row(ink, *run) for run in runs)
    bottom = max(y for y, row in enumerate(ink) if max(row) > INK)
    fonts = list(filter(os.path.exists, CLOCK_FONTS))
    if not fonts:
        raise LookupError(f"none of the clock fonts {CLOCK_FONTS} is installed")
    digit_width = max(len(glyph[0]) for font in fonts for glyph in clock_glyphs(font).values())
    runs = split_off_colons(ink, runs, top, bottom, digit_width)
    groups = [[]]
    for run in runs:
        if top_row(ink, *run) - top >= max(2, (bottom - top) // 6):
            groups.append([])
        else:
            groups[-1].append(run)
    digits = []
    for group in groups:
        if len(group) == 1:
            start, end = group[0]
            third = (end - start) // 3
            cut = min(range(start + third, end - third),
                      key=lambda x: sum(row[x] for row in ink))
            group = [(start, cut), (cut, end)]
        if len(group) != 2:
            return f"<unreadable: {len(groups)} groups of {[len(g) for g in groups]} parts>"
        digits += [cut_glyph(ink, *run) for run in group]
    readings = []
    for font in fonts:
        text, cost = "", 0.0
        for position, glyph in enumerate(digits):
            distance, digit = min((glyph_distance(glyph, template), digit)
                                  for digit, template in clock_glyphs(font).items())
            text += (":" if position in (2, 4) else "") + digit
            cost += distance
        readings.append((cost, text))
    return min(readings)[1]
