# The Debian packages made from this source tree: the package's files against a plain install,
# its control data, its debug symbols, the hardening of its programs, its menu and software-centre
# data, the program started from the unpacked package, and, on a copy of this machine, the
# package's own test once installed and its maintainer scripts' question for the folder of classes.
# SPDX-FileCopyrightText: 2026 dudevar team
# SPDX-License-Identifier: GPL-3.0-or-later
"""The packages are made once by tools/package.sh into a temporary folder, which also fails
when lintian reports anything; the package is unpacked there. The plain install is the
end-to-end tests' stage folder ($DUDEVAR_STAGE)."""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

SOURCE_DIR = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(SOURCE_DIR / "tests" / "e2e"))
from installed_program import Program, characters_only  # noqa: E402
from templates import MAIN  # noqa: E402
from x_server import XServer, image_pixels, wait_for  # noqa: E402

STAGE = Path(os.environ["DUDEVAR_STAGE"])
VERSION = os.environ["DUDEVAR_VERSION"]
EMPTY_KEY = b"REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\QUORVEX\\DUDEVAR]\r\n\r\n"
PROGRAMS = ("dudevar", "dudevar-progress")
# Run by dpkg's tools on a copy of the machine, with the package and the results in /out: a hive an
# earlier install left, with a value set by hand, then an answer preseeded, the install, the hive
# changed by hand, an answer typed to dpkg-reconfigure, and the purge.
MAINTAINER_STEPS = r"""
hive=/etc/opt/dudevar/system.reg
mkdir -p /etc/opt/dudevar
printf 'REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\QUORVEX\\DUDEVAR]\r\n%s\r\n\r\n' \
    '"PICTURE"=dword:00000000' > $hive
echo 'dudevar dudevar/class_root string /srv/classes' | debconf-set-selections
export DEBIAN_FRONTEND=noninteractive
dpkg -i /out/package.deb > /dev/null
cp $hive /out/installed.reg
dpkg-query -W -f '${Conffiles}' dudevar > /out/conffiles
# The question starts from the hive: a change there by hand stays.
sed -i 's|"CLASS_ROOT"="/srv/classes"|"class_root"="/srv/a \\"b\\" \\\\c"|' $hive
dpkg-reconfigure dudevar
cp $hive /out/kept.reg
debconf-show dudevar > /out/kept.answer
printf '~/classes\n' | DEBIAN_FRONTEND=teletype dpkg-reconfigure dudevar > /dev/null
cp $hive /out/answered.reg
dpkg --purge dudevar > /dev/null
ls -A /etc/opt > /out/after-purge
debconf-show dudevar > /out/answer-after-purge 2>&1 || true
"""

# Where the package puts what a plain install puts under its prefix, by the plain install's
# first folders.
PACKAGE_PLACES = {
    "bin": "opt/dudevar/bin",
    "share": "usr/share",
    "etc/dudevar": "usr/share/dudevar",  # the empty hive the maintainer scripts start from
}
# Files of the package alone.
PACKAGE_ONLY = {
    "usr/share/doc/dudevar/copyright",
    "usr/share/doc/dudevar/changelog.gz",
    "usr/share/lintian/overrides/dudevar",
}
LINKS = {f"usr/bin/{program}": f"/opt/dudevar/bin/{program}" for program in PROGRAMS}
# What menus, software centres, man and the shell look for, where they look.
SYSTEM_PLACES = {
    "usr/bin/dudevar",
    "usr/bin/dudevar-progress",
    "usr/share/applications/dudevar.desktop",
    "usr/share/applications/dudevar-progress.desktop",
    "usr/share/metainfo/org.example.dudevar.metainfo.xml",
    "usr/share/metainfo/org.example.dudevar.progress.metainfo.xml",
    "usr/share/icons/hicolor/scalable/apps/dudevar.svg",
    "usr/share/man/man6/dudevar.6.gz",
    "usr/share/man/man1/dudevar-progress.1.gz",
    "usr/share/dudevar/system.reg",
} | {f"usr/share/icons/hicolor/{size}x{size}/apps/dudevar.png"
     for size in (16, 32, 48, 64, 128, 256)}


def run(*command):
    return subprocess.run(command, check=True, capture_output=True, text=True).stdout


def package_place(path):
    for folder, place in PACKAGE_PLACES.items():
        if path.startswith(folder + "/"):
            return place + path[len(folder):]
    raise AssertionError(f"the plain install's {path} has no place in the package")


def build_id(program):
    return re.search(r"Build ID: ([0-9a-f]+)", run("readelf", "-n", str(program))).group(1)


class PackageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = Path(tempfile.mkdtemp(prefix="dudevar-package-"))
        cls.addClassCleanup(shutil.rmtree, cls.work)
        # Made under the loosest umask: the package's modes must not follow the packager's.
        made = subprocess.run(["bash", str(SOURCE_DIR / "tools/package.sh"), str(cls.work)],
                              capture_output=True, text=True, preexec_fn=lambda: os.umask(0))
        if made.returncode != 0:
            raise AssertionError(f"tools/package.sh failed:\n{made.stdout[-5000:]}"
                                 f"{made.stderr[-5000:]}")
        cls.package, = cls.work.glob("dudevar_*.deb")
        cls.debug_package, = cls.work.glob("dudevar-dbgsym_*.deb")
        cls.root = cls.work / "root"
        run("dpkg-deb", "-x", str(cls.package), str(cls.root))

    def entries(self, folders=False):
        """The package's files and links (or its folders), by path: (permissions, owner, link
        target or None)."""
        entries = {}
        for line in run("dpkg-deb", "-c", str(self.package)).splitlines():
            permissions, owner, _size, _date, _time, path, *link = line.split()
            if permissions.startswith("d") == folders:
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
        self.assertEqual({path: permissions for path, (permissions, _, _)
                          in self.entries(folders=True).items()
                          if permissions != "drwxr-xr-x"}, {})

    def test_control_data_names_version_dependencies_and_the_debconf_question(self):
        version = run("dpkg-parsechangelog", "-l", str(SOURCE_DIR / "debian/changelog"),
                      "-S", "Version").strip()
        self.assertEqual(version, VERSION)  # the changelog's and the build's
        architecture = run("dpkg", "--print-architecture").strip()
        self.assertEqual(self.package.name, f"dudevar_{version}_{architecture}.deb")
        # No conffile: the machine hive is made and edited by the maintainer scripts.
        run("dpkg-deb", "--control", str(self.package), str(self.work / "control"))
        control = {path.name for path in (self.work / "control").iterdir()}
        self.assertNotIn("conffiles", control)
        self.assertLessEqual({"config", "templates", "postinst", "postrm"}, control)
        depends = {relation.split()[0]
                   for relation in run("dpkg-deb", "-f", str(self.package), "Depends").split(",")}
        self.assertLessEqual({"libc6", "libqt6widgets6", "libqt6charts6", "libsdl2-2.0-0",
                              "fonts-liberation2"}, depends)
        self.assertEqual((self.root / "usr/share/dudevar/system.reg").read_bytes(), EMPTY_KEY)
        self.assertIn("debconf", depends)
        for program in PROGRAMS:
            self.assertIn(f"\nExec=/opt/dudevar/bin/{program}\n",
                          (self.root / f"usr/share/applications/{program}.desktop").read_text())

    def test_debug_symbols_package_holds_both_programs_symbols(self):
        debug_files = {line.split()[5].removeprefix("./")
                       for line in run("dpkg-deb", "-c", str(self.debug_package)).splitlines()}
        for program in PROGRAMS:
            with self.subTest(program=program):
                identifier = build_id(self.root / "opt/dudevar/bin" / program)
                self.assertIn(f"usr/lib/debug/.build-id/{identifier[:2]}/{identifier[2:]}.debug",
                              debug_files)

    def test_programs_are_built_hardened(self):
        # Control-flow protection needs start files that Debian 12's C library does not mark.
        checked = subprocess.run(
            ["hardening-check", "--nocfprotection",
             *(str(self.root / "opt/dudevar/bin" / program) for program in PROGRAMS)],
            capture_output=True, text=True)
        self.assertEqual(checked.returncode, 0, checked.stdout + checked.stderr)
        for feature in ("Position Independent Executable", "Stack protected",
                        "Fortify Source functions", "Read-only relocations", "Immediate binding"):
            self.assertEqual(checked.stdout.count(f" {feature}: yes"), len(PROGRAMS), feature)

    def test_menu_entries_and_software_centre_data_validate(self):
        for program in PROGRAMS:
            entry = self.root / f"usr/share/applications/{program}.desktop"
            checked = subprocess.run(["desktop-file-validate", str(entry)], capture_output=True,
                                     text=True)
            self.assertEqual((checked.returncode, checked.stdout + checked.stderr), (0, ""))
        checked = subprocess.run(["appstreamcli", "validate-tree", "--pedantic", "--no-net",
                                  str(self.root)], capture_output=True, text=True)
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

    def run_on_copy_of_machine(self, name, steps):
        """Runs the shell steps as root on a copy of this machine: an overlay of its root in a
        mount namespace of the test's own, which ends with the test, with the package and the
        steps' results in /out and this source tree where it is here. Returns the folder that is
        /out there."""
        if os.geteuid() != 0:
            self.skipTest("needs root to install a package")
        out = self.work / name / "out"
        out.mkdir(parents=True)
        shutil.copy(self.package, out / "package.deb")
        (out / "steps.sh").write_text(steps)
        overlay = self.work / name / "overlay"
        overlay.mkdir()
        ran = subprocess.run(["unshare", "--mount", "--propagation", "private", "sh", "-ec", f"""
            mount -t tmpfs tmpfs {overlay}
            mkdir {overlay}/upper {overlay}/work {overlay}/root
            mount -t overlay overlay \
                -o lowerdir=/,upperdir={overlay}/upper,workdir={overlay}/work {overlay}/root
            cd {overlay}/root
            mount --rbind /proc proc
            mount --rbind /dev dev
            mount -t tmpfs tmpfs tmp
            mkdir -p out .{SOURCE_DIR}
            mount --bind {out} out
            mount --bind {SOURCE_DIR} .{SOURCE_DIR}
            chroot . sh -e /out/steps.sh
            """], capture_output=True, text=True)
        self.assertEqual(ran.returncode, 0, ran.stdout + ran.stderr)
        return out

    def test_the_packages_own_test_passes_on_the_installed_package(self):
        """debian/tests, as autopkgtest would run them once the package is installed."""
        self.run_on_copy_of_machine("installed-drill", f"""
            export DEBIAN_FRONTEND=noninteractive
            dpkg -i /out/package.deb > /dev/null
            cd {SOURCE_DIR}
            python3 -B debian/tests/installed-drill
            """)

    def test_debconf_question_writes_the_folder_of_classes_into_the_machine_hive(self):
        """dpkg installs, reconfigures and purges the package on a copy of this machine."""
        out = self.run_on_copy_of_machine("debconf", MAINTAINER_STEPS)

        def hive(first_value):
            return (b"REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\QUORVEX\\DUDEVAR]\r\n"
                    + first_value + b"\r\n" + b'"PICTURE"=dword:00000000\r\n\r\n')

        self.assertEqual((out / "installed.reg").read_bytes(),
                         hive(b'"CLASS_ROOT"="/srv/classes"'))
        self.assertEqual((out / "conffiles").read_text(), "")
        self.assertEqual((out / "kept.reg").read_bytes(),
                         hive(b'"CLASS_ROOT"="/srv/a \\"b\\" \\\\c"'))
        self.assertIn('dudevar/class_root: /srv/a "b" \\c', (out / "kept.answer").read_text())
        self.assertEqual((out / "answered.reg").read_bytes(), hive(b'"CLASS_ROOT"="~/classes"'))
        self.assertEqual((out / "after-purge").read_text(), "")
        self.assertNotIn("class_root", (out / "answer-after-purge").read_text())


if __name__ == "__main__":
    unittest.main(verbosity=2)
