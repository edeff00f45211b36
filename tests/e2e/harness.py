# Runs the installed program under a private Xvfb with real X input; what each test checks is
# left to the test modules.
"""Helpers for the end-to-end tests and the screenshot script.

Each Program runs from its own copy of the installed stage folder, with its own settings hive,
report file and audio output, so tests never share files. Windows are found through xdotool,
controls are clicked at the places their dialog templates give (ui/res/*.dlg, in dialog units;
templates and controls are named as ui/res/resource.h names them), and screenshots are taken with
ImageMagick's import.
"""

import functools
import os
import re
import select
import shlex
import shutil
import signal
import subprocess
import tempfile
import time
import unittest
import wave
from pathlib import Path

SOURCE_DIR = Path(__file__).resolve().parents[2]
TEMPLATE_DIR = SOURCE_DIR / "ui" / "res"

SCREEN_SIZE = "1920x1200x24"
WAIT_SECONDS = 30  # generous: the sanitizer build under a loaded machine starts slowly

# Dialog templates and the captions of their windows.
MAIN, SETUP, REPORT, MY_ABOUT, ABOUT_BOX = (
    "IDD_MAIN", "IDD_SETUP", "IDD_REPORT", "IDD_MYABOUT", "IDD_ABOUTBOX")
CAPTIONS = {
    MAIN: "dudevar",
    SETUP: "Setup",
    REPORT: "Report",
    MY_ABOUT: "About DudEvar",
    ABOUT_BOX: "About dudevar",
}

# The clock field is bold, at the pixel size the style sheet gives it, in the dialog font or the
# toolkit's default font: the reader tries both.
CLOCK_FONTS = [
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
]

CHARACTER_VALUE_NAMES = (
    [chr(c) for c in range(ord("A"), ord("Z") + 1)]
    + [chr(c) for c in range(ord("0"), ord("9") + 1)]
    + [chr(c) + "s" for c in range(ord("a"), ord("z") + 1)]
)


def wait_for(condition, what, timeout=WAIT_SECONDS, interval=0.05):
    """Polls condition until it gives a true value, which is returned."""
    deadline = time.monotonic() + timeout
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out after {timeout} s waiting for {what}")
        time.sleep(interval)


# ---- Dialog units and templates.


def units_to_pixels_x(units):
    return (units * 6 + (2 if units >= 0 else -2)) // 4


def units_to_pixels_y(units):
    return (units * 13 + (4 if units >= 0 else -4)) // 8


class Template:
    """A dialog template from ui/res: its size and its controls' places, in dialog units."""

    def __init__(self, path):
        self.controls = []  # (name, text, x, y, width, height)
        for line in Path(path).read_text().splitlines():
            words = shlex.split(line, comments=True)
            if not words:
                continue
            if words[0] == "dialog":
                self.name = words[1]
                self.width, self.height = map(int, words[4:6])
            elif words[0] == "control":
                self.controls.append((words[1], words[3], *map(int, words[4:8])))

    @staticmethod
    @functools.cache
    def load(name):
        for path in sorted(TEMPLATE_DIR.glob("*.dlg")):
            template = Template(path)
            if template.name == name:
                return template
        raise LookupError(f"no dialog template {name} in {TEMPLATE_DIR}")

    def control(self, name=None, text=None):
        """The place of the control of that name (or, for boxes without one, that label)."""
        for found_name, found_text, x, y, width, height in self.controls:
            if (name is None or found_name == name) and (text is None or found_text == text):
                return x, y, width, height
        raise LookupError(f"template {self.name} has no control {name} {text!r}")

    def client_size(self):
        return units_to_pixels_x(self.width), units_to_pixels_y(self.height)


def control_pixels(place):
    """A control's rectangle in client pixels: left, top, width, height."""
    x, y, width, height = place
    left, top = units_to_pixels_x(x), units_to_pixels_y(y)
    return left, top, units_to_pixels_x(x + width) - left, units_to_pixels_y(y + height) - top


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


# ---- The X server.


class XServer:
    """A private Xvfb on a free display, without a window manager."""

    def __init__(self):
        self.clipboard_owners = []
        read_end, write_end = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", SCREEN_SIZE,
             "-noreset", "-nolisten", "tcp"],
            pass_fds=(write_end,), stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL)
        os.close(write_end)
        number = b""
        try:
            while not number.endswith(b"\n"):
                ready, _, _ = select.select([read_end], [], [], WAIT_SECONDS)
                chunk = os.read(read_end, 16) if ready else b""
                if not chunk:
                    raise RuntimeError("Xvfb did not report its display number")
                number += chunk
        except BaseException:
            self.stop()
            raise
        finally:
            os.close(read_end)
        self.display = ":" + number.decode().strip()

    def environment(self):
        env = dict(os.environ, DISPLAY=self.display)
        env.pop("WAYLAND_DISPLAY", None)
        return env

    def run(self, *command):
        """Runs an X client; returns its standard output as text."""
        return subprocess.run(command, env=self.environment(), check=True, capture_output=True,
                              timeout=WAIT_SECONDS).stdout.decode()

    def xdotool(self, *arguments):
        return self.run("xdotool", *map(str, arguments))

    def set_clipboard(self, text):
        """Makes text the clipboard's content; xclip serves it until the server stops."""
        owner = subprocess.Popen(["xclip", "-quiet", "-selection", "clipboard"],
                                 env=self.environment(), stdin=subprocess.PIPE,
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.clipboard_owners.append(owner)
        owner.stdin.write(text.encode())
        owner.stdin.close()
        wait_for(lambda: self.clipboard() == text, "xclip to own the clipboard")

    def clipboard(self):
        try:
            return self.run("xclip", "-o", "-selection", "clipboard")
        except subprocess.CalledProcessError:  # nothing on the clipboard yet
            return None

    def stop(self):
        for owner in self.clipboard_owners:
            owner.terminate()
            owner.wait(timeout=WAIT_SECONDS)
        if self.process.poll() is None:
            self.process.terminate()
            self.process.wait(timeout=WAIT_SECONDS)


# ---- Windows and screenshots.


def window_geometry(x_server, window_id):
    """x, y, width and height of a top-level window on the screen."""
    shell = x_server.xdotool("getwindowgeometry", "--shell", window_id)
    values = dict(line.split("=", 1) for line in shell.split())
    return tuple(int(values[key]) for key in ("X", "Y", "WIDTH", "HEIGHT"))


def process_windows(x_server, pid, visible_only=True):
    """Ids of a process's top-level windows, the visible ones unless told otherwise."""
    try:
        return [int(window) for window in x_server.xdotool(
            "search", *(["--onlyvisible"] if visible_only else []), "--pid", pid, "--name",
            "").split()]
    except subprocess.CalledProcessError:  # xdotool search fails when nothing matches
        return []


def window_name(x_server, window_id):
    return x_server.xdotool("getwindowname", window_id).rstrip("\n")


def save_window_screenshot(x_server, window_id, path):
    subprocess.run(["import", "-window", str(window_id), str(path)],
                   env=x_server.environment(), check=True, capture_output=True,
                   timeout=WAIT_SECONDS)


class Window:
    """A top-level window of the program; places are given in client pixels."""

    def __init__(self, x_server, window_id, template_name):
        self.x_server = x_server
        self.id = window_id
        self.template = Template.load(template_name)

    def geometry(self):
        return window_geometry(self.x_server, self.id)

    def client_origin(self):
        """The client area's top-left corner on the screen; a menu bar lies above it."""
        x, y, _, height = self.geometry()
        return x, y + height - self.template.client_size()[1]

    def control_rect(self, name=None, text=None):
        return control_pixels(self.template.control(name, text))

    def click_at(self, x, y, button=1):
        origin_x, origin_y = self.client_origin()
        self.x_server.xdotool("mousemove", "--sync", origin_x + x, origin_y + y, "click", button)

    def click(self, name=None, text=None):
        left, top, width, height = self.control_rect(name, text)
        self.click_at(left + width // 2, top + height // 2)

    def control_centre(self, name):
        """The control's centre on the screen."""
        origin_x, origin_y = self.client_origin()
        left, top, width, height = self.control_rect(name)
        return origin_x + left + width // 2, origin_y + top + height // 2

    def click_menu_bar(self, x):
        """Clicks the menu bar above the client area, x pixels from its left."""
        _, _, _, height = self.geometry()
        self.click_at(x, -(height - self.template.client_size()[1]) // 2)

    def focus(self):
        self.x_server.xdotool("windowfocus", "--sync", self.id)

    def type(self, text, delay_ms=40):
        self.focus()
        self.x_server.xdotool("type", "--delay", delay_ms, text)

    def key(self, *keys):
        self.focus()
        self.x_server.xdotool("key", "--delay", 40, *keys)

    def paste(self, text):
        self.x_server.set_clipboard(text)
        self.key("ctrl+v")

    def capture(self, left, top, width, height, image_format="rgb"):
        """Raw 8-bit pixels of a client-area rectangle, as seen on the screen."""
        origin_x, origin_y = self.client_origin()
        return subprocess.run(
            ["import", "-window", "root", "-crop",
             f"{width}x{height}+{origin_x + left}+{origin_y + top}", "+repage", "-depth", "8",
             f"{image_format}:-"],
            env=self.x_server.environment(), check=True, capture_output=True,
            timeout=WAIT_SECONDS).stdout

    def save_screenshot(self, path):
        save_window_screenshot(self.x_server, self.id, path)

    def shows_image(self, name, image):
        """Whether the control's area shows the image (width, RGB bytes) pixel for pixel."""
        left, top, width, height = self.control_rect(name)
        return contains_image((width, self.capture(left, top, width, height)), image)

    def capture_clock(self):
        """The clock field's grey pixels, rows of its width; read_clock reads them."""
        left, top, width, height = self.control_rect("IDC_CLOCK")
        return to_rows(self.capture(left, top, width, height, "gray"), width)


class DragSource:
    """The tests' drag source ($DUDEVAR_DRAG_SOURCE): a small window at the screen's bottom
    right, clear of the program's windows, that drags a text from a press on it to wherever the
    pointer is released."""

    PLACE = (1700, 1000)
    SIZE = 100

    def __init__(self, x_server, text):
        self.x_server = x_server
        self.process = subprocess.Popen(
            [os.environ["DUDEVAR_DRAG_SOURCE"], text, *map(str, self.PLACE)],
            env=x_server.environment(), stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL)
        x_server.xdotool("search", "--sync", "--onlyvisible", "--name", "^drag source$")

    def drop_at(self, x, y, steps=10):
        """Presses the window, moves the pointer to x, y on the screen in steps, and releases
        it there."""
        start_x, start_y = (corner + self.SIZE // 2 for corner in self.PLACE)
        self.x_server.xdotool("mousemove", "--sync", start_x, start_y, "mousedown", 1)
        for step in range(1, steps + 1):
            time.sleep(0.05)
            self.x_server.xdotool("mousemove", "--sync", start_x + (x - start_x) * step // steps,
                                  start_y + (y - start_y) * step // steps)
        time.sleep(0.3)  # the target's answer to the last move comes before the release
        self.x_server.xdotool("mouseup", 1)

    def close(self):
        self.process.kill()
        self.process.wait(timeout=WAIT_SECONDS)


# ---- Pictures and sounds as the files hold them.


def image_pixels(path):
    """(width, RGB bytes) of an image file."""
    output = subprocess.run(
        ["convert", str(path), "-depth", "8", "-format", "%w\n", "-write", "info:-", "rgb:-"],
        check=True, capture_output=True, timeout=WAIT_SECONDS).stdout
    width, pixels = output.split(b"\n", 1)
    return int(width), pixels


def contains_image(big, small):
    """Whether the small image appears in the big one, row for row at one place."""
    big_width, big_pixels = big
    small_width, small_pixels = small
    big_row, small_row = big_width * 3, small_width * 3
    big_rows = [big_pixels[y:y + big_row] for y in range(0, len(big_pixels), big_row)]
    small_rows = [small_pixels[y:y + small_row] for y in range(0, len(small_pixels), small_row)]
    for top in range(len(big_rows) - len(small_rows) + 1):
        start = big_rows[top].find(small_rows[0])
        while start >= 0:
            if start % 3 == 0 and all(row[start:start + small_row] == wanted
                                      for row, wanted in zip(big_rows[top:], small_rows)):
                return True
            start = big_rows[top].find(small_rows[0], start + 1)
    return False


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


# ---- Reading the clock: its glyphs against the same font rendered by ImageMagick.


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
    style = (TEMPLATE_DIR / "look.qss").read_text()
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


# ---- The program.


class Program:
    """One run of the installed program from a private copy of the stage folder.

    The copy lives in <root>/<app_path> ("app" unless given), so the program is
    <root>/<app_path>/bin/dudevar, its report file <root>/<app_path>/report.txt and its hive
    <root>/config/dudevar/system.reg, made from the values in hive (none when hive is None: the
    machine hive of the copy, <root>/<app_path>/etc/dudevar/system.reg, then serves).

    installed names an install folder to run from instead of a copy. account (a pwd entry) runs
    the program as that account, with its own home: its hive and report file are then the ones
    in its home, ~/.config/dudevar/system.reg and ~/.local/share/dudevar/report.txt. language is
    the desktop's locale, given as LANG with no other locale variable set.
    """

    def __init__(self, x_server, stage, hive, cwd=None, disk_audio=False, app_path="app",
                 installed=None, account=None, language="C.UTF-8"):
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
            run_as = dict(user=account.pw_uid, group=account.pw_gid, extra_groups=[])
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
        caption = CAPTIONS[template_name]
        found = wait_for(lambda: self.alive_or_fail() and self.windows(caption),
                         f'window "{caption}"')
        return Window(self.x_server, found[0], template_name)

    def message_box(self, caption):
        """The id of the program's visible message box with that caption, once it shows."""
        return wait_for(lambda: self.alive_or_fail() and self.windows(caption),
                        f'message box "{caption}"')[0]

    def wait_hidden(self, template_name):
        caption = CAPTIONS[template_name]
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
