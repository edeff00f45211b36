#!/usr/bin/env python3
# Adds the copyright and licence lines to every text file of the project that lacks them.
# SPDX-FileCopyrightText: 2026 dudevar team
# SPDX-License-Identifier: GPL-3.0-or-later
"""Usage: python3 tools/add_spdx.py [PATH...]

Goes through the files that git lists under each PATH (the whole project when none is given),
tracked or new, and gives each file that has no licence line yet two comment lines: the copyright
of the dudevar team with this year, and GPL-3.0-or-later. They go after the file's heading: a
"#!" or "<?xml" first line and the comment lines that follow it; in a file without a heading
comment, at the top. A file that has the lines is left as it is, so running it again changes
nothing. Files whose comments it does not know (pictures, sounds, fuzzing seeds) are listed and
left alone: .reuse/dep5 gives their copyright and licence.
"""

import subprocess
import sys
import time
from pathlib import Path

# Written in two pieces so that this file's own text is not taken for its licence lines.
COPYRIGHT_TAG = "SPDX-" + "FileCopyrightText:"
LICENCE_TAG = "SPDX-" + "License-Identifier:"
HOLDER = "dudevar team"
LICENCE = "GPL-3.0-or-later"

HASH, SLASHES, BLOCK, XML, ROFF = ("# ", ""), ("// ", ""), ("/* ", " */"), ("<!-- ", " -->"), (
    '.\\" ', "")
# Comment forms by file name ending, the first that matches.
STYLES = [
    (".cpp", SLASHES), (".h", SLASHES),
    (".py", HASH), (".sh", HASH), (".cmake", HASH), ("CMakeLists.txt", HASH),
    (".txt", HASH), (".dlg", HASH), (".desktop.in", HASH), (".supp", HASH),
    (".gitignore", HASH), (".clang-format", HASH), (".lintian-overrides", HASH),
    ("debian/control", HASH), ("debian/rules", HASH), ("debian/tests/control", HASH),
    (".qss", BLOCK), (".xml", XML), (".svg", XML), (".md", XML),
    (".1", ROFF), (".6", ROFF),
]
# What the licence checker itself passes over: the licence texts and the file that covers the
# files without comments.
NOT_CHECKED = ("LICENSE", "LICENSES/", ".reuse/")


def comment_style(path, first_line):
    name = path.as_posix()
    for ending, style in STYLES:
        if name.endswith(ending):
            return style
    if first_line.startswith("#!"):
        return HASH
    return None


def with_licence_lines(text, style):
    """The text with the two lines after its heading, or None when it has them already."""
    if LICENCE_TAG in text:
        return None
    start, end = style
    lines = text.splitlines(keepends=True)
    place = 1 if lines and lines[0].startswith(("#!", "<?xml")) else 0
    marker = start.rstrip()
    while place < len(lines) and lines[place].startswith(marker):
        place += 1
    added = [f"{start}{COPYRIGHT_TAG} {time.localtime().tm_year} {HOLDER}{end}\n",
             f"{start}{LICENCE_TAG} {LICENCE}{end}\n"]
    if place == len(lines) and lines and not lines[-1].endswith("\n"):
        lines[-1] += "\n"
    return "".join(lines[:place] + added + lines[place:])


def listed_files(paths):
    listing = subprocess.run(["git", "ls-files", "-z", "--cached", "--others",
                              "--exclude-standard", "--", *paths],
                             check=True, capture_output=True, text=True).stdout
    return sorted({Path(name) for name in listing.split("\0") if name})


def main(paths):
    left_alone = []
    for path in listed_files(paths):
        if not path.is_file() or path.is_symlink() or path.as_posix().startswith(NOT_CHECKED):
            continue
        try:
            text = path.read_text(encoding="utf-8")
        except UnicodeDecodeError:
            left_alone.append(path)
            continue
        style = comment_style(path, text.partition("\n")[0])
        if style is None:
            if LICENCE_TAG not in text:
                left_alone.append(path)
            continue
        changed = with_licence_lines(text, style)
        if changed is not None:
            path.write_text(changed, encoding="utf-8")
            print(f"added: {path}")
    for path in left_alone:
        print(f"left alone (no comment form known): {path}")


if __name__ == "__main__":
    main(sys.argv[1:])
