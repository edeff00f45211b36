# The machine-wide settings hive that `cmake --install` creates: its place for each kind of
# prefix, with and without DESTDIR, its bytes, and an existing hive kept by the next install.
# SPDX-FileCopyrightText: 2026 dudevar team
# SPDX-License-Identifier: GPL-3.0-or-later
"""Each test installs this build tree ($DUDEVAR_BUILD_DIR) into its own temporary folder."""

import os
import shutil
import stat
import subprocess
import tempfile
import unittest
from pathlib import Path

BUILD_DIR = Path(os.environ["DUDEVAR_BUILD_DIR"])
CMAKE = os.environ.get("DUDEVAR_CMAKE", "cmake")
EMPTY_KEY = b"REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\QUORVEX\\DUDEVAR]\r\n\r\n"

# An install prefix and the machine hive's place for it.
HIVE_PLACES = [
    ("/opt/dudevar", "/etc/opt/dudevar/system.reg"),
    ("/opt/dudevar/", "/etc/opt/dudevar/system.reg"),
    ("/opt/kids/dudevar", "/etc/opt/kids/dudevar/system.reg"),
    ("/usr", "/etc/dudevar/system.reg"),
    ("/usr/local", "/usr/local/etc/dudevar/system.reg"),
    ("/srv/drill", "/srv/drill/etc/dudevar/system.reg"),
]


def install(prefix, destdir=None):
    env = dict(os.environ)
    env.pop("DESTDIR", None)
    if destdir is not None:
        env["DESTDIR"] = str(destdir)
    subprocess.run([CMAKE, "--install", str(BUILD_DIR), "--prefix", str(prefix)], env=env,
                   check=True, capture_output=True)


def hives_under(folder):
    """The paths of every file named like a hive under folder, relative to it, from "/"."""
    return sorted("/" + str(path.relative_to(folder)) for path in folder.rglob("system.reg*"))


class MachineHiveTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(tempfile.mkdtemp(prefix="dudevar-install-"))
        self.addCleanup(shutil.rmtree, self.root)

    def assert_empty_key(self, hive):
        self.assertEqual(hive.read_bytes(), EMPTY_KEY)
        self.assertEqual(stat.S_IMODE(hive.stat().st_mode), 0o644)

    def test_the_hive_goes_where_the_prefix_keeps_its_configuration(self):
        for number, (prefix, hive) in enumerate(HIVE_PLACES):
            with self.subTest(prefix=prefix):
                destdir = self.root / str(number)
                install(prefix, destdir)
                self.assertTrue((destdir / prefix.lstrip("/") / "bin/dudevar").is_file())
                self.assertEqual(hives_under(destdir), [hive])
                self.assert_empty_key(destdir / hive.lstrip("/"))

    def test_without_destdir_the_hive_goes_under_the_prefix_itself(self):
        install(self.root / "app")
        self.assertEqual(hives_under(self.root), ["/app/etc/dudevar/system.reg"])
        self.assert_empty_key(self.root / "app/etc/dudevar/system.reg")

    def test_an_existing_hive_is_kept_byte_for_byte(self):
        hive = self.root / "etc/opt/dudevar/system.reg"
        install("/opt/dudevar", self.root)
        edited = EMPTY_KEY + b'"SOUND"=dword:00000000\r\n'
        hive.write_bytes(edited)
        install("/opt/dudevar", self.root)  # as an upgrade does
        self.assertEqual(hive.read_bytes(), edited)
        self.assertEqual(hives_under(self.root), ["/etc/opt/dudevar/system.reg"])


if __name__ == "__main__":
    unittest.main(verbosity=2)
