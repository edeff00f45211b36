# Modes of everything `cmake --install` makes, whatever the umask of the account that installs.
# SPDX-FileCopyrightText: 2026 dudevar team
# SPDX-License-Identifier: GPL-3.0-or-later
"""Each test installs this build tree ($DUDEVAR_BUILD_DIR) under its own umask."""

import os
import shutil
import stat
import subprocess
import tempfile
import unittest
from pathlib import Path

BUILD_DIR = Path(os.environ["DUDEVAR_BUILD_DIR"])
CMAKE = os.environ.get("DUDEVAR_CMAKE", "cmake")
PROGRAMS = {"dudevar", "dudevar-progress"}


def install_under_umask(mask, prefix, destdir=None):
    env = dict(os.environ)
    env.pop("DESTDIR", None)
    if destdir is not None:
        env["DESTDIR"] = str(destdir)
    subprocess.run([CMAKE, "--install", str(BUILD_DIR), "--prefix", str(prefix)], env=env,
                   check=True, capture_output=True, preexec_fn=lambda: os.umask(mask))


def wrong_modes(top):
    """Each folder and file under top whose mode is not 0755 (folders, programs) or 0644."""
    wrong = []
    for path in [top, *top.rglob("*")]:
        if path.is_symlink():
            continue
        mode = stat.S_IMODE(path.lstat().st_mode)
        wanted = 0o755 if path.is_dir() or path.name in PROGRAMS else 0o644
        if mode != wanted:
            wrong.append(f"{path.relative_to(top.parent)} {mode:04o}")
    return wrong


class InstallModesTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(tempfile.mkdtemp(prefix="dudevar-modes-"))
        self.addCleanup(shutil.rmtree, self.root)

    def test_folders_are_0755_and_files_0644_or_0755_under_any_umask(self):
        for mask in (0o000, 0o022, 0o077):
            for prefix, destdir in (("/opt/dudevar", "staged"), (None, None)):
                with self.subTest(umask=f"{mask:03o}", destdir=destdir):
                    case = self.root / f"{mask:03o}-{destdir}"
                    case.mkdir(mode=0o755)
                    case.chmod(0o755)
                    if destdir is None:
                        install_under_umask(mask, case / "app")
                        top = case / "app"
                    else:
                        install_under_umask(mask, prefix, case / destdir)
                        top = case / destdir
                    self.assertEqual(wrong_modes(top), [])

    def test_a_folder_shared_with_other_files_keeps_its_mode(self):
        prefix = self.root / "local"
        (prefix / "bin").mkdir(parents=True)
        (prefix / "bin").chmod(0o2775)  # as Debian makes /usr/local's folders
        (prefix / "bin/other-program").write_bytes(b"")
        install_under_umask(0o022, prefix)
        self.assertEqual(stat.S_IMODE((prefix / "bin").stat().st_mode), 0o2775)
        self.assertEqual(stat.S_IMODE((prefix / "bin/letters").stat().st_mode), 0o755)


if __name__ == "__main__":
    unittest.main(verbosity=2)
