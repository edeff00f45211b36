# Runs the installed dudevar-progress under the tests' X server: its window, its command line.
# SPDX-FileCopyrightText: 2026 dudevar team
# SPDX-License-Identifier: GPL-3.0-or-later
"""The progress view of an installed copy, with its own data and settings folders."""

import subprocess
import time
from pathlib import Path

from templates import translated
from x_server import (WAIT_SECONDS, process_windows, save_window_screenshot, wait_for,
                      window_geometry, window_name)

CAPTION = "dudevar progress"  # the window's caption in English


def environment(x_server, root, language="C.UTF-8"):
    """The display, and the data and settings folders under root: the user's report file is
    root/data/dudevar/report.txt and the hive root/config/dudevar/system.reg. language is the
    desktop's locale, LANG, with no other locale variable set."""
    env = x_server.environment()
    env.pop("QT_QPA_PLATFORM", None)
    for name in ("LANGUAGE", "LC_ALL", "LC_MESSAGES"):
        env.pop(name, None)
    env.update(XDG_DATA_HOME=str(root / "data"), XDG_CONFIG_HOME=str(root / "config"),
               LANG=language)
    return env


def run_command(app, env, *arguments):
    """Runs the program with arguments; returns the finished process with its text output."""
    return subprocess.run([str(Path(app) / "bin" / "dudevar-progress"), *arguments], env=env,
                          capture_output=True, text=True, timeout=WAIT_SECONDS)


class ProgressView:
    """The program's window, from start to close, found by its caption in the language of env's
    LANG; with arguments (such as --class DIR), the window they open, found by caption."""

    def __init__(self, x_server, app, env, arguments=(), caption=None):
        self.x_server = x_server
        self.caption = caption or translated(env["LANG"], "ProgressWindow", CAPTION)
        self.process = subprocess.Popen([str(Path(app) / "bin" / "dudevar-progress"),
                                         *arguments], env=env,
                                        stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                        stderr=subprocess.STDOUT)
        self.id = wait_for(self.find_window, f'window "{self.caption}"')

    def find_window(self):
        if self.process.poll() is not None:
            raise AssertionError(f"dudevar-progress ended with status {self.process.returncode}:"
                                 f" {self.process.stdout.read().decode(errors='replace')}")
        found = self.windows(self.caption)
        return found[0] if found else None

    def key(self, *keys):
        self.x_server.xdotool("windowfocus", "--sync", self.id)
        self.x_server.xdotool("key", "--delay", 60, *keys)

    def windows(self, caption):
        """Ids of the program's visible windows with exactly that caption."""
        return [window for window in process_windows(self.x_server, self.process.pid)
                if window_name(self.x_server, window) == caption]

    def dialog(self, caption):
        """The id of the program's visible window with that caption, once it shows."""
        return wait_for(lambda: self.windows(caption), f'window "{caption}"')[0]

    def screenshot(self, path):
        save_window_screenshot(self.x_server, self.id, path)

    def steady_pixels(self):
        """The window's pixels, as pixels() gives them, once two looks half a second apart
        agree."""
        looks = [None]

        def steady():
            time.sleep(0.5)
            looks.append(self.pixels())
            return looks[-2] == looks[-1] and looks[-1]

        return wait_for(steady, "the progress window to settle")

    def pixels(self):
        """(width, height, RGB bytes) of the window as the screen shows it."""
        _, _, width, height = window_geometry(self.x_server, self.id)
        data = subprocess.run(["import", "-window", str(self.id), "-depth", "8", "rgb:-"],
                              env=self.x_server.environment(), check=True, capture_output=True,
                              timeout=WAIT_SECONDS).stdout
        return width, height, data

    def close(self):
        if self.process.poll() is None:
            self.process.kill()
        self.process.wait(timeout=WAIT_SECONDS)
        self.process.stdout.close()
