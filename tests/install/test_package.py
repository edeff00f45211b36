# The Debian package made from this build tree: its files against a plain install of the same
# build, its control data, lintian's verdict, and the program started from the unpacked package.
"""The package is made once with cpack into a temporary folder and unpacked there; the plain
install is the end-to-end tests' stage folder ($DUDEVAR_STAGE)."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "e2e"))
from installed_program import Program, characters_only  # noqa: E402
from templates import MAIN  # noqa: E402
from x_server import XServer, image_pixels, wait_for  # noqa: E402

BUILD_DIR = Path(os.environ["DUDEVAR_BUILD_DIR"])
STAGE = Path(os.environ["DUDEVAR_STAGE"])
CPACK = os.environ.get("DUDEVAR_CPACK", "cpack")
VERSION = os.environ["DUDEVAR_VERSION"]
EMPTY_KEY = b"REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\QUORVEX\\DUDEVAR]\r\n\r\n"

# Where the package puts what a plain install puts under its prefix, by the plain install's
# first folders.
PACKAGE_PLACES = {
    "bin": "opt/dudevar/bin",
    "share": "usr/share",
    "etc/dudevar": "etc/opt/dudevar",
}
# Files of the package alone.
PACKAGE_ONLY = {
    "usr/share/doc/dudevar/copyright",
    "usr/share/doc/dudevar/changelog.gz",
    "usr/share/lintian/overrides/dudevar",
}
LINKS = {"usr/bin/dudevar": "/opt/dudevar/bin/dudevar",
         "usr/bin/dudevar-progress": "/opt/dudevar/bin/dudevar-progress"}
# What menus, man and the shell look for, where they look.
SYSTEM_PLACES = {
    "usr/bin/dudevar",
    "usr/bin/dudevar-progress",
    "usr/share/applications/dudevar.desktop",
    "usr/share/applications/dudevar-progress.desktop",
    "usr/share/icons/hicolor/16x16/apps/dudevar.png",
    "usr/share/icons/hicolor/32x32/apps/dudevar.png",
    "usr/share/icons/hicolor/48x48/apps/dudevar.png",
    "usr/share/man/man6/dudevar.6.gz",
    "etc/opt/dudevar/system.reg",
}


def run(*command):
    return subprocess.run(command, check=True, capture_output=True, text=True).stdout


def package_place(path):
    for folder, place in PACKAGE_PLACES.items():
        if path.startswith(folder + "/"):
            return place + path[len(folder):]
    raise AssertionError(f"the plain install's {path} has no place in the package")


class PackageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = Path(tempfile.mkdtemp(prefix="dudevar-package-"))
        try:
            made = subprocess.run([CPACK, "--config", str(BUILD_DIR / "CPackConfig.cmake"),
                                   "-B", str(cls.work)], capture_output=True, text=True)
            if made.returncode != 0:
                raise AssertionError(f"cpack failed:\n{made.stdout}{made.stderr}")
            (cls.package,) = cls.work.glob("*.deb")
            cls.root = cls.work / "root"
            run("dpkg-deb", "-x", str(cls.package), str(cls.root))
        except BaseException:
            shutil.rmtree(cls.work)
            raise

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.work)

    def entries(self):
        """The package's files and links, by path: (permissions, owner, link target or None)."""
        entries = {}
        for line in run("dpkg-deb", "-c", str(self.package)).splitlines():
            permissions, owner, _size, _date, _time, path, *link = line.split()
            if not permissions.startswith("d"):
                entries[path.removeprefix("./")] = (permissions, owner, link[1] if link else None)
        return entries

    def test_package_holds_the_plain_install_in_the_system_places(self):
        plain = {str(path.relative_to(STAGE)): os.access(path, os.X_OK)
                 for path in STAGE.rglob("*") if not path.is_dir()}
        entries = self.entries()

        self.assertEqual(set(entries), {package_place(path) for path in plain}
                         | PACKAGE_ONLY | set(LINKS))
        self.assertLessEqual(SYSTEM_PLACES, set(entries))
        self.assertEqual({path: link for path, (_, _, link) in entries.items() if link}, LINKS)
        self.assertEqual({owner for _, owner, _ in entries.values()}, {"root/root"})
        for path, executable in plain.items():
            with self.subTest(path=path):
                permissions = entries[package_place(path)][0]
                self.assertEqual(permissions, "-rwxr-xr-x" if executable else "-rw-r--r--")

    def test_control_data_names_version_dependencies_and_the_hive_as_configuration(self):
        architecture = run("dpkg", "--print-architecture").strip()
        self.assertEqual(self.package.name, f"dudevar_{VERSION}_{architecture}.deb")
        self.assertEqual(run("dpkg-deb", "-I", str(self.package), "conffiles"),
                         "/etc/opt/dudevar/system.reg\n")
        depends = {relation.split()[0]
                   for relation in run("dpkg-deb", "-f", str(self.package), "Depends").split(",")}
        self.assertLessEqual({"libc6", "libqt6widgets6", "libsdl2-2.0-0", "fonts-liberation2"},
                             depends)
        self.assertEqual((self.root / "etc/opt/dudevar/system.reg").read_bytes(), EMPTY_KEY)
        self.assertIn("\nExec=/opt/dudevar/bin/dudevar\n",
                      (self.root / "usr/share/applications/dudevar.desktop").read_text())

    def test_lintian_reports_no_errors(self):
        checked = subprocess.run(["lintian", "--fail-on", "error", str(self.package)],
                                 capture_output=True, text=True)
        self.assertEqual(checked.returncode, 0, checked.stdout + checked.stderr)

    def test_program_starts_from_the_unpacked_package_and_shows_a_picture(self):
        x_server = XServer()
        self.addCleanup(x_server.stop)
        program = Program(x_server, self.root / "opt/dudevar",
                          dict(characters_only("X"), SOUND=0), cwd=Path("/"))
        self.addCleanup(program.close)
        main = program.window(MAIN)
        picture = image_pixels(program.app / "bin/letters/X.bmp")
        wait_for(lambda: main.shows_image("IDC_PICTURE", picture), "the picture of X")


if __name__ == "__main__":
    unittest.main(verbosity=2)
