# The dialog templates of ui/res read as the tests need them, and a program window driven by the
# places its template gives its controls.
# SPDX-FileCopyrightText: 2026 dudevar team
# SPDX-License-Identifier: GPL-3.0-or-later
"""Dialog templates and the windows built from them.

Controls are clicked at the places their dialog templates give (ui/res/*.dlg, in dialog units;
templates and controls are named as ui/res/resource.h names them)."""

import functools
import shlex
import subprocess
import sys
from pathlib import Path

from clock_reader import to_rows
from x_server import WAIT_SECONDS, contains_image, save_window_screenshot, window_geometry

SOURCE_DIR = Path(__file__).resolve().parents[2]
TEMPLATE_DIR = SOURCE_DIR / "ui" / "res"
sys.path.insert(0, str(SOURCE_DIR / "tools"))
import translations  # noqa: E402  (tools/translations.py, which reads the .ts files)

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


def translated(locale, context, text):
    """The text as the program shows it under a desktop locale (LANG, e.g. "de_DE.UTF-8"): its
    finished translation in translations/dudevar_<ll_TT or ll>.ts, else the text itself; C and
    POSIX, and a language without a file, keep it."""
    name = locale.split(".")[0].split("@")[0]
    for language in (name, name.split("_")[0]):
        path = SOURCE_DIR / "translations" / f"dudevar_{language}.ts"
        if name not in ("C", "POSIX") and path.exists():
            return translations.finished([path], context).get(language, {}).get(text, text)
    return text


def captions(locale):
    """The windows' captions by template under a desktop locale."""
    return {name: translated(locale, name, caption) for name, caption in CAPTIONS.items()}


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
