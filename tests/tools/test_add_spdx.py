# tools/add_spdx.py on a small project of its own: where the two lines go in each kind of file,
# the files it must leave alone, and a second run that changes nothing.
# SPDX-FileCopyrightText: 2026 dudevar team
# SPDX-License-Identifier: GPL-3.0-or-later
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

TOOL = Path(__file__).resolve().parents[2] / "tools" / "add_spdx.py"
# Written in two pieces so that this file's own text is not taken for its licence lines.
TAG = "SPDX-"
YEAR = time.localtime().tm_year
HASH_LINES = (f"# {TAG}FileCopyrightText: {YEAR} dudevar team\n"
              f"# {TAG}License-Identifier: GPL-3.0-or-later\n")

# A file's path, its text before and after the tool.
CASES = [
    ("tools/run.sh",
     "#!/usr/bin/env bash\n# Runs it.\n# Twice.\nset -e\n",
     "#!/usr/bin/env bash\n# Runs it.\n# Twice.\n" + HASH_LINES + "set -e\n"),
    ("core/clock.h",
     "// The clock's text,\n// both ways.\n#pragma once\n",
     f"// The clock's text,\n// both ways.\n// {TAG}FileCopyrightText: {YEAR} dudevar team\n"
     f"// {TAG}License-Identifier: GPL-3.0-or-later\n#pragma once\n"),
    ("ui/res/look.qss",
     "/* The look. */\n#IDD_MAIN {\n}\n",
     f"/* The look. */\n/* {TAG}FileCopyrightText: {YEAR} dudevar team */\n"
     f"/* {TAG}License-Identifier: GPL-3.0-or-later */\n#IDD_MAIN {{\n}}\n"),
    ("packaging/icon.svg",
     '<?xml version="1.0"?>\n<!-- The icon. -->\n<svg/>\n',
     f'<?xml version="1.0"?>\n<!-- The icon. -->\n<!-- {TAG}FileCopyrightText: {YEAR} dudevar '
     f'team -->\n<!-- {TAG}License-Identifier: GPL-3.0-or-later -->\n<svg/>\n'),
    ("packaging/dudevar.6",
     '.\\" The manual page.\n.TH DUDEVAR 6\n',
     f'.\\" The manual page.\n.\\" {TAG}FileCopyrightText: {YEAR} dudevar team\n'
     f'.\\" {TAG}License-Identifier: GPL-3.0-or-later\n.TH DUDEVAR 6\n'),
    # Without a heading comment the lines go on top.
    ("ui/res/dudevar.desktop.in",
     "[Desktop Entry]\nType=Application",
     HASH_LINES + "[Desktop Entry]\nType=Application"),
    # A heading that is the whole file, its line end missing: the lines go on their own lines.
    ("cmake/empty.cmake", "# Nothing yet.", "# Nothing yet.\n" + HASH_LINES),
    ("README.md",
     "# dudevar\n",
     f"<!-- {TAG}FileCopyrightText: {YEAR} dudevar team -->\n"
     f"<!-- {TAG}License-Identifier: GPL-3.0-or-later -->\n# dudevar\n"),
    # A file with its licence line keeps it, whatever the holder or licence.
    ("packaging/data.xml",
     f"<!-- {TAG}License-Identifier: CC0-1.0 -->\n<data/>\n",
     f"<!-- {TAG}License-Identifier: CC0-1.0 -->\n<data/>\n"),
    # Files without a known comment form, and the licence texts, are left alone.
    ("tests/fuzz/corpus/seed01", "00:00:05\n", "00:00:05\n"),
    ("LICENSES/GPL-3.0-or-later.txt", "GNU GENERAL PUBLIC LICENSE\n",
     "GNU GENERAL PUBLIC LICENSE\n"),
]


class AddSpdxTest(unittest.TestCase):
    def setUp(self):
        self.project = Path(tempfile.mkdtemp(prefix="dudevar-spdx-"))
        self.addCleanup(shutil.rmtree, self.project)
        subprocess.run(["git", "init", "-q", str(self.project)], check=True)
        for path, before, _ in CASES:
            (self.project / path).parent.mkdir(parents=True, exist_ok=True)
            (self.project / path).write_text(before)
        (self.project / "assets").mkdir()
        (self.project / "assets/blank.bmp").write_bytes(b"BM\xff\xfe\x00")
        (self.project / ".gitignore").write_text("# Build folders.\n/build/\n")
        (self.project / "build").mkdir()
        (self.project / "build/made.sh").write_text("#!/bin/sh\n")

    def add(self, *paths):
        return subprocess.run([sys.executable, "-B", str(TOOL), *paths], cwd=self.project,
                              check=True, capture_output=True, text=True).stdout

    def test_each_file_gets_the_lines_after_its_heading_once(self):
        output = self.add()
        for path, _, after in CASES:
            with self.subTest(path=path):
                self.assertEqual((self.project / path).read_text(), after)
        self.assertEqual((self.project / "assets/blank.bmp").read_bytes(), b"BM\xff\xfe\x00")
        self.assertEqual((self.project / "build/made.sh").read_text(), "#!/bin/sh\n")
        self.assertIn("left alone (no comment form known): assets/blank.bmp", output)
        self.assertIn("left alone (no comment form known): tests/fuzz/corpus/seed01", output)
        self.assertNotIn("LICENSES", output)

        left_alone = [line for line in output.splitlines() if line.startswith("left alone")]
        self.assertEqual(self.add().splitlines(), left_alone)
        for path, _, after in CASES:
            self.assertEqual((self.project / path).read_text(), after)

    def test_only_the_paths_given_are_changed(self):
        self.add("tools", "README.md")
        for path, before, after in CASES:
            with self.subTest(path=path):
                expected = after if path.startswith(("tools/", "README.md")) else before
                self.assertEqual((self.project / path).read_text(), expected)


if __name__ == "__main__":
    unittest.main(verbosity=2)
