# Every account on the machine: a program installed by root into a folder no account can write,
# run by fresh ordinary accounts made for the test (and removed after), and by root.
# SPDX-FileCopyrightText: 2026 dudevar team
# SPDX-License-Identifier: GPL-3.0-or-later
import datetime
import os
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

from accounts import make_account
from installed_program import (ProgramTestCase, characters_only, hive_numbers, report_blocks,
                               wav_samples)
from report_samples import report_block
from templates import MAIN, REPORT, SETUP
from x_server import WAIT_SECONDS, image_pixels, wait_for

SPOKEN = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"


class AccountsTest(ProgramTestCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        # The stage, installed as root: owned by root, readable by all, writable by none else.
        cls.folder = Path(tempfile.mkdtemp(prefix="dudevar-accounts-"))
        cls.addClassCleanup(shutil.rmtree, cls.folder, ignore_errors=True)
        os.chmod(cls.folder, 0o755)
        cls.install = cls.folder / "prefix"
        shutil.copytree(cls.stage, cls.install, symlinks=True)
        cls.machine_hive = cls.install / "etc" / "dudevar" / "system.reg"

    def make_account(self, suffix):
        return make_account(f"dvtest{os.getpid()}{suffix}", self.addCleanup)

    def start_as(self, account, **options):
        return self.start(None, installed=self.install, account=account, **options)

    def progress_as(self, account, *arguments):
        """Runs the installed dudevar-progress as account, in its own home; returns the finished
        process with its text output."""
        env = {name: value for name, value in os.environ.items()
               if name not in ("XDG_CONFIG_HOME", "XDG_DATA_HOME")}
        env.update(HOME=account.pw_dir, USER=account.pw_name, LOGNAME=account.pw_name)
        return subprocess.run([str(self.install / "bin" / "dudevar-progress"), *arguments],
                              env=env, cwd="/", capture_output=True, text=True,
                              timeout=WAIT_SECONDS, user=account.pw_uid, group=account.pw_gid,
                              extra_groups=[])

    def test_an_account_starts_with_the_machine_values_and_keeps_its_own(self):
        self.assertTrue(self.machine_hive.exists())
        machine = self.machine_hive.read_bytes()
        child = self.make_account("a")
        bin_folder = self.install / "bin"

        # First start: a character picture, its sound, and the clock counting down.
        program = self.start_as(child, disk_audio=True)
        main = program.window(MAIN)
        sounds = {c: wav_samples(bin_folder / f"{c}.wav") for c in SPOKEN}
        heard = wait_for(lambda: next((c for c, sound in sounds.items()
                                       if sound in program.audio_bytes()), None),
                         "a character's sound")
        pictures = [bin_folder / "letters" / name for name in (f"{heard}.bmp", f"{heard.lower()}s.bmp")
                    if (bin_folder / "letters" / name).exists()]
        self.assertTrue(any(main.shows_image("IDC_PICTURE", image_pixels(picture))
                            for picture in pictures))
        # A loaded machine can show the window after the first tick, or run two ticks between
        # readings: the clock is read until its third, and must have counted down from 00:05:00.
        readings = program.clock_readings(main, until=lambda readings: readings[-1] == "00:04:57")
        shown = [text for text in readings if text]
        self.assertGreaterEqual(len(shown), 2)
        self.assertLessEqual(set(shown), {"00:04:59", "00:04:58", "00:04:57"})
        self.assertEqual(shown, sorted(shown, reverse=True))

        # Setup OK with one character and a short clock: stored in the account's hive only.
        main.click("IDC_SETUP")
        setup = program.window(SETUP)
        setup.click("IDC_CLEAR_ALL")
        setup.click(text="X")
        setup.click("IDC_MAX_TIME")
        setup.key("ctrl+a")
        setup.type("0:00:06")
        setup.click("IDOK")
        program.wait_hidden(SETUP)
        stored = hive_numbers(program.hive_bytes())
        self.assertEqual({name: stored.get(name) for name in characters_only("X")},
                         characters_only("X"))
        self.assertEqual(stored["MAX_TIMER"], 6)
        self.assertEqual(self.machine_hive.read_bytes(), machine)
        main.key("Escape")
        self.assertEqual(program.wait_exit(), 0)

        # The next start drills that character only; time-up appends to the account's report.
        program = self.start_as(child)
        main = program.window(MAIN)
        self.assertTrue(main.shows_image("IDC_PICTURE", image_pixels(bin_folder / "letters/X.bmp")))
        program.wait_first_tick(main)
        main.type("x")
        program.window(REPORT).key("Return")
        self.assertEqual(program.wait_exit(), 0)
        self.assertEqual(report_blocks(program.report_bytes()), [b"X\t\t1\t\t0\t\t100\r\r\n"])
        self.assertFalse((self.install / "report.txt").exists())
        self.assertEqual(self.machine_hive.read_bytes(), machine)

        # Another account still gets the machine's values, whatever the first one chose.
        other = self.make_account("b")
        program = self.start_as(other)
        program.wait_first_tick(program.window(MAIN))
        stored = hive_numbers(program.hive_bytes())
        self.assertEqual({name: stored.get(name) for name in characters_only()},
                         {name: 1 for name in characters_only()})
        self.assertEqual((stored["PICTURE"], stored["SOUND"], stored["MAX_TIMER"]), (1, 1, 300))

    def test_root_uses_its_own_hive_and_the_report_beside_the_install(self):
        machine = self.machine_hive.read_bytes()
        program = self.start(dict(characters_only("X"), SOUND=0, MAX_TIMER=5),
                             installed=self.install)
        main = program.window(MAIN)
        program.wait_first_tick(main)
        main.type("x")
        program.window(REPORT).key("Return")
        self.assertEqual(program.wait_exit(), 0)
        report = self.install / "report.txt"
        self.addCleanup(report.unlink, missing_ok=True)
        self.assertEqual(report_blocks(report.read_bytes()), [b"X\t\t1\t\t0\t\t100\r\r\n"])
        self.assertEqual(self.machine_hive.read_bytes(), machine)

    def test_an_install_report_the_account_cannot_read_leaves_its_own_counted(self):
        # Root's drill under umask 077 leaves the install's report to root alone.
        install_report = self.install / "report.txt"
        install_report.write_bytes(report_block(datetime.datetime(2013, 3, 5, 9, 7, 2),
                                                [("A", 3, 1)]))
        os.chmod(install_report, 0o600)
        self.addCleanup(install_report.unlink, missing_ok=True)
        child = self.make_account("c")
        own_report = Path(child.pw_dir) / ".local" / "share" / "dudevar" / "report.txt"
        own_report.parent.mkdir(parents=True)
        own_report.write_bytes(report_block(datetime.datetime(2013, 3, 6, 10, 7, 2),
                                            [("g", 1, 2)]))
        for folder, _, names in os.walk(Path(child.pw_dir) / ".local"):
            for path in [folder] + [os.path.join(folder, name) for name in names]:
                os.chown(path, child.pw_uid, child.pw_gid)
        left_out = (f"dudevar-progress: {install_report} could not be read and was left out:"
                    " Permission denied\n")

        summary = self.progress_as(child, "--summary")
        self.assertEqual((summary.returncode, summary.stderr), (0, left_out))
        self.assertEqual(summary.stdout,
                         "Character\tSessions\tRight\tWrong\tPercent\tLast asked\tChange\n"
                         "g\t1\t1\t2\t33\t2013-03-06 10:07\t\n")

        practise = self.progress_as(child, "--practise")
        self.assertEqual((practise.returncode, practise.stdout, practise.stderr),
                         (0, "g\n", left_out))
        hive = Path(child.pw_dir) / ".config" / "dudevar" / "system.reg"
        self.assertEqual({name for name, value in hive_numbers(hive.read_bytes()).items()
                          if name in characters_only() and value}, {"gs"})


if __name__ == "__main__":
    unittest.main(verbosity=2)
