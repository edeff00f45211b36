# The installed program run from a private copy, with its own hive, report and audio output; the
# hive's and report's texts as the tests write and read them; the tests' base class.
# SPDX-FileCopyrightText: 2026 dudevar team
# SPDX-License-Identifier: GPL-3.0-or-later
"""Each Program runs from its own copy of the installed stage folder, with its own settings hive,
report file and audio output, so tests never share files."""

import os
import re
import shutil
import signal
import subprocess
import tempfile
import time
import unittest
import wave
from pathlib import Path

from accounts import login_identity
from clock_reader import read_clock
from templates import Window, captions
from x_server import (WAIT_SECONDS, DragSource, XServer, process_windows, wait_for,
                      window_geometry, window_name)

CHARACTER_VALUE_NAMES = (
    [chr(c) for c in range(ord("A"), ord("Z") + 1)]
    + [chr(c) for c in range(ord("0"), ord("9") + 1)]
    + [chr(c) + "s" for c in range(ord("a"), ord("z") + 1)]
)


# ---- Settings hive and report file.


def characters_only(*characters):
    """Character values enabling exactly the given characters ("X", "7", "gs" for g)."""
    return {name: int(name in characters) for name in CHARACTER_VALUE_NAMES}


def hive_text(values):
    lines = ["REGEDIT4", "", r"[HKEY_LOCAL_MACHINE\SOFTWARE\QUORVEX\DUDEVAR]"]
    lines += [f'"{name}"=dword:{value & 0xFFFFFFFF:08x}' for name, value in values.items()]
    return ("\r\n".join(lines) + "\r\n").encode("ascii")


def hive_numbers(data):
    """The dword values of a hive's text, by name."""
    values = re.findall(rb'^"([^"]+)"=dword:([0-9a-fA-F]{8})\r$', data, re.M)
    return {name.decode(): int(value, 16) for name, value in values}


REPORT_HEADING = re.compile(
    rb"\r\n\rDudevar Report "
    rb"(?:Sun|Mon|Tue|Wed|Thu|Fri|Sat) (?:Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) "
    rb"[0-3]\d [0-2]\d:[0-5]\d:[0-6]\d \d{4}"
    rb"\r\n \r\n\r\r\n\rLetter\t\tCorrect\t\tWrong\t\tPercent Correct\r\r\n\r\r\n"
)
REPORT_LINE = re.compile(rb"[A-Za-z0-9]\t\t-?\d+\t\t-?\d+\t\t-?\d+\r\r\n")


def report_blocks(data):
    """Splits a report file into its blocks' table lines; fails on any byte out of place."""
    blocks = []
    position = 0
    while position < len(data):
        heading = REPORT_HEADING.match(data, position)
        if heading is None:
            raise AssertionError(f"no report heading at byte {position}: {data[position:]!r}")
        if heading.end() - heading.start() != 96:
            raise AssertionError(f"report heading of {heading.end() - heading.start()} bytes")
        position = heading.end()
        lines = b""
        while line := REPORT_LINE.match(data, position):
            lines += line.group()
            position = line.end()
        blocks.append(lines)
    return blocks


# ---- Sounds as the files hold them.


def wav_samples(path):
    with wave.open(str(path)) as sound:
        return sound.readframes(sound.getnframes())


def in_order(data, parts):
    """Whether the parts appear in data one after the other, without overlapping."""
    position = 0
    for part in parts:
        found = data.find(part, position)
        if found < 0:
            return False
        position = found + len(part)
    return True


# ---- The program.


class Program:
    """One run of the installed program from a private copy of the stage folder, shown on
    x_server (a WaylandSession serves too, though the window methods below need an X server).

    The copy lives in <root>/<app_path> ("app" unless given), so the program is
    <root>/<app_path>/bin/dudevar, its report file <root>/<app_path>/report.txt and its hive
    <root>/config/dudevar/system.reg, made from the values in hive (none when hive is None: the
    machine hive of the copy, <root>/<app_path>/etc/dudevar/system.reg, then serves).

    installed names an install folder to run from instead of a copy. account (a pwd entry) runs
    the program as that account, in the groups a login gives it, with its own home: its hive and
    report file are then the ones in its home, ~/.config/dudevar/system.reg and
    ~/.local/share/dudevar/report.txt. language is
    the desktop's locale, given as LANG with LC_ALL and LC_MESSAGES unset; languages, when given,
    is LANGUAGE, the desktop's list of languages (unset otherwise). Windows are found by their
    captions in that locale. scale is the screen's device pixels per pixel, given as
    QT_SCALE_FACTOR (none: the screen's own, 1 under Xvfb).
    """

    def __init__(self, x_server, stage, hive, cwd=None, disk_audio=False, app_path="app",
                 installed=None, account=None, language="C.UTF-8", languages=None, scale=None):
        self.x_server = x_server
        self.root = Path(tempfile.mkdtemp(prefix="dudevar-e2e-"))
        if installed is None:
            self.app = self.root / app_path
            shutil.copytree(stage, self.app, symlinks=True)
        else:
            self.app = Path(installed)
        self.program = self.app / "bin" / "dudevar"
        runtime = self.root / "runtime"
        runtime.mkdir(mode=0o700)
        self.audio = runtime / "audio.raw" if disk_audio else None

        env = x_server.environment()
        env.pop("QT_QPA_PLATFORM", None)
        env.update(XDG_RUNTIME_DIR=str(runtime), SDL_AUDIODRIVER="disk" if disk_audio else "dummy")
        for name in ("LANGUAGE", "LC_ALL", "LC_MESSAGES"):
            env.pop(name, None)
        env["LANG"] = language
        if scale is not None:
            env["QT_SCALE_FACTOR"] = str(scale)
        if languages is not None:
            env["LANGUAGE"] = languages
        self.captions = captions(language)
        if disk_audio:
            env["SDL_DISKAUDIOFILE"] = str(self.audio)
        if account is None:
            self.report = self.app / "report.txt"
            self.hive = self.root / "config" / "dudevar" / "system.reg"
            self.hive.parent.mkdir(parents=True)
            if hive is not None:
                self.hive.write_bytes(hive_text(hive))
            env["XDG_CONFIG_HOME"] = str(self.root / "config")
            run_as = {}
        else:
            home = Path(account.pw_dir)
            self.report = home / ".local" / "share" / "dudevar" / "report.txt"
            self.hive = home / ".config" / "dudevar" / "system.reg"
            os.chmod(self.root, 0o755)
            os.chown(runtime, account.pw_uid, account.pw_gid)
            for name in ("XDG_CONFIG_HOME", "XDG_DATA_HOME"):
                env.pop(name, None)
            env.update(HOME=str(home), USER=account.pw_name, LOGNAME=account.pw_name)
            run_as = login_identity(account)
        self.stderr_path = self.root / "stderr.txt"
        with open(self.stderr_path, "wb") as stderr:
            self.process = subprocess.Popen(
                [str(self.program)], cwd=cwd or self.app / "bin", env=env,
                stdin=subprocess.DEVNULL, stdout=stderr, stderr=stderr, **run_as)

    # Windows.

    def windows(self, caption, visible_only=True):
        """Ids of the program's windows with exactly that caption; popup menus left out."""
        return [window for window in self.top_windows(visible_only)
                if window_name(self.x_server, window) == caption
                and not self.is_popup_menu(window)]

    def top_windows(self, visible_only=True):
        return process_windows(self.x_server, self.process.pid, visible_only)

    def is_popup_menu(self, window):
        # Popup menus bypass the window manager: they are the override-redirect windows.
        return "Override Redirect State: yes" in self.x_server.run("xwininfo", "-id", str(window))

    def window(self, template_name):
        """The visible window of that template, once it shows."""
        caption = self.captions[template_name]
        found = wait_for(lambda: self.alive_or_fail() and self.windows(caption),
                         f'window "{caption}"')
        return Window(self.x_server, found[0], template_name)

    def message_box(self, caption):
        """The id of the program's visible message box with that caption, once it shows."""
        return wait_for(lambda: self.alive_or_fail() and self.windows(caption),
                        f'message box "{caption}"')[0]

    def wait_hidden(self, template_name):
        caption = self.captions[template_name]
        wait_for(lambda: self.alive_or_fail() and not self.windows(caption),
                 f'window "{caption}" to hide')

    def popup_menu(self):
        """The geometry (x, y, width, height) of the program's open popup menu, once it shows."""
        def open_popup():
            self.alive_or_fail()
            return [window for window in self.top_windows() if self.is_popup_menu(window)]
        (popup,) = wait_for(open_popup, "a popup menu")
        return window_geometry(self.x_server, popup)

    # Observing.

    def clock_readings(self, window, until):
        """Reads the clock until until(readings) holds, and returns the readings: each text
        the clock showed, in order, once.

        The program runs in slices of 0.2 s and is stopped while the clock is read; ticks come
        1 s apart, so a slice holds at most one tick and no reading is missed.
        """
        readings = []
        last_capture = None
        deadline = time.monotonic() + WAIT_SECONDS
        while True:
            self.alive_or_fail()
            os.kill(self.process.pid, signal.SIGSTOP)
            try:
                wait_for(self.stopped, "the program to stop")
                capture = window.capture_clock()
            finally:
                os.kill(self.process.pid, signal.SIGCONT)
            if capture != last_capture:
                last_capture = capture
                text = read_clock(capture)
                if not readings or readings[-1] != text:
                    readings.append(text)
                    if until(readings):
                        return readings
            if time.monotonic() > deadline:
                raise AssertionError(f"clock readings {readings}: not the awaited ones")
            time.sleep(0.2)

    def wait_first_tick(self, window):
        """Waits until the clock shows something: the first tick has put the focus in the
        answer box (the dialog's own first focus is the picture button)."""
        self.clock_readings(window, until=lambda readings: readings[-1] != "")

    def wait_next_tick(self, window):
        """Waits until the clock has changed: a tick has put the focus in the answer box."""
        self.clock_readings(window, until=lambda readings: len(readings) > 1)

    def stopped(self):
        stat = Path(f"/proc/{self.process.pid}/stat").read_text()
        return stat.rsplit(")", 1)[1].split()[0] in ("T", "t")

    def audio_bytes(self):
        return self.audio.read_bytes() if self.audio.exists() else b""

    def hive_bytes(self):
        return self.hive.read_bytes()

    def report_bytes(self):
        return self.report.read_bytes()

    def stderr(self):
        return self.stderr_path.read_text(errors="replace")

    # Lifetime.

    def alive_or_fail(self):
        status = self.process.poll()
        if status is not None:
            raise AssertionError(f"the program ended with status {status}:\n{self.stderr()}")
        return True

    def wait_exit(self):
        """Waits for the program to end by itself; returns its status after checking that
        its error output holds no sanitizer report."""
        try:
            status = self.process.wait(timeout=WAIT_SECONDS)
        except subprocess.TimeoutExpired:
            raise AssertionError("the program did not end") from None
        self.check_no_sanitizer_report()
        return status

    def check_no_sanitizer_report(self):
        text = self.stderr()
        if "Sanitizer" in text or "runtime error:" in text:
            raise AssertionError(f"sanitizer report from the program:\n{text}")

    def close(self):
        """Ends the program if it still runs, and removes its folder."""
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait(timeout=WAIT_SECONDS)
        shutil.rmtree(self.root, ignore_errors=True)


class ProgramTestCase(unittest.TestCase):
    """Tests that run the program from the stage folder named by $DUDEVAR_STAGE, on one X server
    per test class."""

    @classmethod
    def setUpClass(cls):
        cls.stage = Path(os.environ["DUDEVAR_STAGE"])
        cls.x_server = XServer()
        # Class clean-ups run even when a subclass's set-up fails after this point.
        cls.addClassCleanup(cls.x_server.stop)

    def start(self, hive, **options):
        program = Program(self.x_server, self.stage, hive, **options)
        self.addCleanup(program.close)
        return program

    def start_drag_source(self, text):
        source = DragSource(self.x_server, text)
        self.addCleanup(source.close)
        return source
