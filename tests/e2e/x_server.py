# The tests' private X server: starting it, finding a process's windows, input from xdotool and
# xclip, a drag source, and screenshots compared pixel for pixel.
# SPDX-FileCopyrightText: 2026 dudevar team
# SPDX-License-Identifier: GPL-3.0-or-later
"""The X server side of the end-to-end tests: a private Xvfb without a window manager, the
windows on it, the input sent to them and the pixels read back from it."""

import os
import select
import subprocess
import time

SCREEN_SIZE = "1920x1200x24"
WAIT_SECONDS = 30  # generous: the sanitizer build under a loaded machine starts slowly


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


# ---- Pictures as the files hold them, and as the screen shows them.


def image_size(path):
    """(width, height) of an image file."""
    output = subprocess.run(["identify", "-format", "%w %h", str(path)], check=True,
                            capture_output=True, text=True, timeout=WAIT_SECONDS).stdout
    return tuple(map(int, output.split()))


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
