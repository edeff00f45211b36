# The tests' private Wayland compositor: sway on a headless output, its windows as sway lists
# them, keys typed with wtype and pointer clicks from a virtual pointer of the tests' own.
# SPDX-FileCopyrightText: 2026 dudevar team
# SPDX-License-Identifier: GPL-3.0-or-later
"""A private sway without a screen or input devices, for end-to-end runs under Wayland.

sway refuses to run as root, so under root it runs as the unprivileged account "nobody"; its
clients, the program among them, may still run as root and reach it through the absolute path
of its socket. Keys come from wtype, which makes a virtual keyboard for each call; clicks come
from one virtual pointer that this module makes itself, speaking the Wayland wire protocol, as
no Debian package offers a pointer tool for sway."""

import json
import os
import shutil
import socket
import struct
import subprocess
import tempfile
import time
from pathlib import Path

from x_server import WAIT_SECONDS, wait_for

OUTPUT_SIZE = (1920, 1200)
NOBODY = 65534
HOUR_MS = 3600 * 1000

# A screen without decorations, so a window's place on it is its surface's, where every window
# floats at the size it asks for, as on the tests' X server. A request for activation marks its
# window urgent, as a desktop that keeps the focus from being taken does.
CONFIG = f"""xwayland disable
output HEADLESS-1 resolution {OUTPUT_SIZE[0]}x{OUTPUT_SIZE[1]} position 0 0
default_border none
default_floating_border none
for_window [title=".*"] floating enable
focus_on_window_activation urgent
"""


class WaylandSession:
    """sway on a headless output, with a pointer and a keyboard for the tests."""

    def __init__(self):
        self.folder = Path(tempfile.mkdtemp(prefix="dudevar-wayland-"))
        self.runtime = self.folder / "runtime"
        self.runtime.mkdir(mode=0o700)
        config = self.folder / "sway.config"
        config.write_text(CONFIG)
        run_as = {}
        if os.geteuid() == 0:
            os.chmod(self.folder, 0o755)
            os.chown(self.runtime, NOBODY, NOBODY)
            run_as = dict(user=NOBODY, group=NOBODY, extra_groups=[])
        env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"),
               "XDG_RUNTIME_DIR": str(self.runtime), "WLR_BACKENDS": "headless",
               "WLR_LIBINPUT_NO_DEVICES": "1", "WLR_RENDERER": "pixman"}
        self.log = open(self.folder / "sway.log", "wb")
        self.process = subprocess.Popen(["sway", "--config", str(config)], env=env,
                                        stdin=subprocess.DEVNULL, stdout=self.log,
                                        stderr=subprocess.STDOUT, **run_as)
        self.pointer = self.keyboard = None
        try:
            self.display = wait_for(lambda: self.alive_or_fail() and self.socket("wayland-*"),
                                    "sway's socket")
            self.ipc = wait_for(lambda: self.socket("sway-ipc.*"), "sway's IPC socket")
            self.pointer = VirtualPointer(self.display)
            # A keyboard for the whole session, so that a program has its own from its start: one
            # that comes with a key press would reach the program only after that press.
            self.keyboard = subprocess.Popen(["wtype", "-s", str(HOUR_MS)], env=self.environment(),
                                             stdin=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            wait_for(lambda: json.loads(self.run("swaymsg", "--raw", "--type", "get_seats"))[0][
                "capabilities"] == 3, "the session's pointer and keyboard")
        except BaseException:
            self.stop()
            raise

    def socket(self, pattern):
        found = [path for path in self.runtime.glob(pattern) if path.is_socket()]
        return found[0] if found else None

    def alive_or_fail(self):
        if self.process.poll() is not None:
            raise AssertionError(f"sway ended with status {self.process.returncode}:\n"
                                 + (self.folder / "sway.log").read_text(errors="replace"))
        return True

    def environment(self):
        """A Wayland session's environment, with no X display to fall back to. Its clients write
        the protocol trace on their error output."""
        env = dict(os.environ, WAYLAND_DISPLAY=str(self.display), XDG_SESSION_TYPE="wayland",
                   WAYLAND_DEBUG="1")
        env.pop("DISPLAY", None)
        return env

    def run(self, *command):
        """Runs a client of the session; returns its standard output as text."""
        return subprocess.run(command, env=dict(self.environment(), SWAYSOCK=str(self.ipc)),
                              check=True, capture_output=True, timeout=WAIT_SECONDS).stdout.decode()

    def windows(self, pid):
        """The process's mapped windows: {title: sway's record of it}, each with "rect" (its place
        on the screen) and "urgent"."""
        found = {}

        def walk(node):
            if node.get("pid") == pid:
                found[node["name"]] = node
            for child in node.get("nodes", []) + node.get("floating_nodes", []):
                walk(child)

        walk(json.loads(self.run("swaymsg", "--raw", "--type", "get_tree")))
        return found

    def key(self, *keys):
        """Presses and releases each key in turn in the focused window: an XKB name, after any
        modifiers held down with it ("ctrl+a")."""
        arguments = []
        for key in keys:
            *modifiers, name = key.split("+")
            for modifier in modifiers:
                arguments += ["-M", modifier]
            arguments += ["-k", name]
            for modifier in modifiers:
                arguments += ["-m", modifier]
            arguments += ["-s", "40"]
        self.run("wtype", *arguments)

    def type(self, text):
        self.run("wtype", "-d", "40", text)

    def click(self, x, y, button=1):
        """Moves the pointer to x, y on the screen and clicks there."""
        self.pointer.click(x, y, button)

    def save_screenshot(self, place, path):
        """Saves the screen's rectangle place (sway's "rect") as a PNG file."""
        self.run("grim", "-g", f"{place['x']},{place['y']} {place['width']}x{place['height']}",
                 str(path))

    def stop(self):
        if self.keyboard is not None:
            self.keyboard.kill()
            self.keyboard.wait(timeout=WAIT_SECONDS)
        if self.pointer is not None:
            self.pointer.close()
        if self.process.poll() is None:
            self.process.terminate()
            self.process.wait(timeout=WAIT_SECONDS)
        self.log.close()
        shutil.rmtree(self.folder, ignore_errors=True)


class VirtualPointer:
    """A pointer made through the compositor's virtual pointer protocol, spoken on the wire: each
    message is the object's id, its length and request number in one word, then its arguments
    in 32-bit words (a string as its length, its bytes with a NUL, padded to a word)."""

    DISPLAY = 1
    BUTTONS = {1: 0x110, 3: 0x111}  # left and right, as Linux numbers them

    def __init__(self, path):
        self.connection = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.connection.connect(str(path))
        self.next_id = 2
        self.received = b""
        registry = self.new_id()
        self.send(self.DISPLAY, 1, self.uint(registry))  # wl_display.get_registry
        globals_ = {}
        for sender, event, body in self.round_trip():
            if sender == registry and event == 0:  # wl_registry.global
                name, length = struct.unpack_from("<II", body)
                interface = body[8:8 + length - 1].decode()
                globals_[interface] = name
        manager = self.bind(registry, globals_, "zwlr_virtual_pointer_manager_v1", 1)
        self.pointer = self.new_id()
        # create_virtual_pointer on the default seat.
        self.send(manager, 0, self.uint(0) + self.uint(self.pointer))
        self.round_trip()

    def new_id(self):
        self.next_id += 1
        return self.next_id - 1

    @staticmethod
    def uint(value):
        return struct.pack("<I", value)

    @staticmethod
    def string(text):
        data = text.encode() + b"\0"
        return struct.pack("<I", len(data)) + data + b"\0" * (-len(data) % 4)

    def bind(self, registry, globals_, interface, version):
        bound = self.new_id()
        self.send(registry, 0, self.uint(globals_[interface]) + self.string(interface)
                  + self.uint(version) + self.uint(bound))
        return bound

    def send(self, target, request, arguments=b""):
        self.connection.sendall(struct.pack("<II", target, (8 + len(arguments)) << 16 | request)
                                + arguments)

    def round_trip(self):
        """Waits until the compositor has handled every request sent; returns the events that
        came meanwhile, as (object id, event number, arguments)."""
        callback = self.new_id()
        self.send(self.DISPLAY, 0, self.uint(callback))  # wl_display.sync
        events = []
        self.connection.settimeout(WAIT_SECONDS)
        while True:
            while len(self.received) < 8 or len(self.received) < self.message_size():
                chunk = self.connection.recv(65536)
                if not chunk:
                    raise AssertionError("the compositor closed the pointer's connection")
                self.received += chunk
            size = self.message_size()
            sender, word = struct.unpack_from("<II", self.received)
            body = self.received[8:size]
            self.received = self.received[size:]
            if sender == callback:
                return events
            if sender == self.DISPLAY and word & 0xFFFF == 0:  # wl_display.error
                raise AssertionError(f"protocol error from the compositor: {body!r}")
            events.append((sender, word & 0xFFFF, body))

    def message_size(self):
        return struct.unpack_from("<I", self.received, 4)[0] >> 16

    def click(self, x, y, button):
        now = int(time.monotonic() * 1000) & 0xFFFFFFFF
        # motion_absolute, then frame; the compositor has moved the pointer before the button is
        # pressed (it could tell the window of the press before the move otherwise); then button
        # pressed, frame, released, frame.
        self.send(self.pointer, 1, b"".join(map(self.uint, (now, x, y, *OUTPUT_SIZE))))
        self.send(self.pointer, 4)
        self.round_trip()
        for state in (1, 0):
            self.send(self.pointer, 2, b"".join(map(self.uint, (now, self.BUTTONS[button], state))))
            self.send(self.pointer, 4)
        self.round_trip()

    def close(self):
        self.connection.close()
