# The programs under Wayland, end to end on a private sway: the drill once through both About
# windows, Setup, a right answer, time-up and Report OK, whose protocol trace shows each secondary
# window made the main window's and no window asking for an activation the compositor has not
# given it; and the progress view, which shows what it shows under X11.
# SPDX-FileCopyrightText: 2026 dudevar team
# SPDX-License-Identifier: GPL-3.0-or-later
import os
import re
import shutil
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

from installed_program import Program, characters_only, report_blocks
from progress_view import CAPTION as PROGRESS_CAPTION
from progress_view import ProgressView, environment
from report_samples import weeks_of_sessions
from templates import ABOUT_BOX, CAPTIONS, MAIN, MY_ABOUT, REPORT, SETUP, Template, control_pixels
from wayland_session import WaylandSession
from x_server import WAIT_SECONDS, XServer, image_pixels, wait_for

HELP_MENU_X = 15  # "Help" is the menu bar's only title, at its left end


def toplevels(trace):
    """Each window title the program gave an xdg_toplevel, with that toplevel's id and its
    parent's then (None without one); an id that a destroyed toplevel leaves may serve again."""
    parent = {}
    found = {}
    for line in trace.splitlines():
        if request := re.search(r"-> xdg_toplevel@(\d+)\.(destroy|set_parent|set_title)\((.*)\)",
                                line):
            toplevel, name, arguments = request.groups()
            if name == "set_title":
                found[arguments.strip('"')] = (toplevel, parent.get(toplevel))
            elif given := re.fullmatch(r"xdg_toplevel@(\d+)", arguments):
                parent[toplevel] = given.group(1)
            else:
                parent.pop(toplevel, None)
    return found


def activations_without_focus(trace):
    """The program's activation requests for a surface that did not hold the keyboard focus
    then, as (surface, the surface that held it)."""
    focus = None
    refused = []
    for line in trace.splitlines():
        if entered := re.search(r"wl_keyboard@\d+\.enter\(\d+, wl_surface@(\d+)", line):
            focus = entered.group(1)
        elif re.search(r"wl_keyboard@\d+\.leave\(", line):
            focus = None
        elif activated := re.search(r"-> xdg_activation_v1@\d+\.activate\(.*wl_surface@(\d+)\)",
                                    line):
            if activated.group(1) != focus:
                refused.append((activated.group(1), focus))
    return refused


class WaylandTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.stage = Path(os.environ["DUDEVAR_STAGE"])
        cls.session = WaylandSession()
        cls.addClassCleanup(cls.session.stop)

    def window(self, program, template_name):
        """sway's record of the program's window of that template, once it shows."""
        caption = CAPTIONS[template_name]
        return wait_for(lambda: program.alive_or_fail() and
                        self.session.windows(program.process.pid).get(caption),
                        f'window "{caption}"')

    def wait_hidden(self, program, template_name):
        caption = CAPTIONS[template_name]
        wait_for(lambda: program.alive_or_fail() and
                 caption not in self.session.windows(program.process.pid),
                 f'window "{caption}" to hide')

    @staticmethod
    def open_popup_menu(program, click):
        """Clicks with click() and waits until the program has made its popup menu, which then
        takes the keys. On a loaded machine the first click can come before the window takes
        input (its first frame still on its way): without a menu after a while, it clicks again."""
        def popups():
            return len(re.findall(r"-> xdg_surface@\d+\.get_popup\(", program.stderr()))

        before = popups()
        for attempt in range(3):
            click()
            try:
                wait_for(lambda: program.alive_or_fail() and popups() > before, "a popup menu",
                         timeout=WAIT_SECONDS / 3)
                return
            except AssertionError:
                if attempt == 2:
                    raise

    def urgent_windows(self, program):
        return [title for title, window in self.session.windows(program.process.pid).items()
                if window["urgent"]]

    def click(self, place, template_name, name=None, point=None, button=1):
        """Clicks the centre of a control of the window of that template, at place on the
        screen, or a point of its client area, which lies below any menu bar."""
        template = Template.load(template_name)
        if name is not None:
            left, top, width, height = control_pixels(template.control(name))
            point = (left + width // 2, top + height // 2)
        top = place["y"] + place["height"] - template.client_size()[1]
        self.session.click(place["x"] + point[0], top + point[1], button)

    def test_secondary_windows_are_the_main_windows_and_none_asks_for_attention(self):
        program = Program(self.session, self.stage,
                          dict(characters_only("X"), SOUND=0, MAX_TIMER=600))
        self.addCleanup(program.close)
        main = self.window(program, MAIN)["rect"]
        menu_height = main["height"] - Template.load(MAIN).client_size()[1]

        urgent = []  # windows that sway marked as asking for attention, at each step
        self.open_popup_menu(program,
                             lambda: self.click(main, MAIN, point=(HELP_MENU_X, -menu_height // 2)))
        self.session.key("Down", "Return")
        self.window(program, MY_ABOUT)
        urgent += self.urgent_windows(program)
        self.session.key("Escape")
        self.wait_hidden(program, MY_ABOUT)

        # The context menu stands in for the system menu; its last item is "About dudevar...".
        self.open_popup_menu(program, lambda: self.click(main, MAIN, point=(300, 200), button=3))
        self.session.key("Up", "Return")
        self.window(program, ABOUT_BOX)
        urgent += self.urgent_windows(program)
        self.session.key("Escape")
        self.wait_hidden(program, ABOUT_BOX)
        urgent += self.urgent_windows(program)

        self.click(main, MAIN, "IDC_SETUP")
        self.click(self.window(program, SETUP)["rect"], SETUP, "IDC_MAX_TIME")
        self.session.key("ctrl+a")
        self.session.type("0:00:06")
        self.session.key("Return")  # OK: the clock counts down from 6 seconds
        self.wait_hidden(program, SETUP)
        urgent += self.urgent_windows(program)

        time.sleep(1.5)  # a tick has put the focus in the answer box
        self.session.type("x")
        self.window(program, REPORT)
        urgent += self.urgent_windows(program)
        self.session.key("Return")
        self.assertEqual(program.wait_exit(), 0)
        self.assertEqual(report_blocks(program.report_bytes()), [b"X\t\t1\t\t0\t\t100\r\r\n"])

        trace = program.stderr()
        windows = toplevels(trace)
        main_toplevel, main_parent = windows[CAPTIONS[MAIN]]
        self.assertIsNone(main_parent)
        for template_name in (SETUP, REPORT, MY_ABOUT, ABOUT_BOX):
            with self.subTest(template_name):
                self.assertEqual(windows[CAPTIONS[template_name]][1], main_toplevel)
        self.assertEqual(activations_without_focus(trace), [])
        self.assertEqual(urgent, [])


    def test_progress_view_shows_what_it_shows_under_x11(self):
        root = Path(tempfile.mkdtemp(prefix="dudevar-wayland-"))
        self.addCleanup(shutil.rmtree, root, ignore_errors=True)
        (root / "data" / "dudevar").mkdir(parents=True)
        (root / "data" / "dudevar" / "report.txt").write_bytes(weeks_of_sessions())

        x_server = XServer()
        self.addCleanup(x_server.stop)
        x11_view = ProgressView(x_server, self.stage, environment(x_server, root))
        self.addCleanup(x11_view.close)
        width, height, x11_pixels = x11_view.steady_pixels()

        process = subprocess.Popen([str(self.stage / "bin" / "dudevar-progress")],
                                   env=environment(self.session, root), stdin=subprocess.DEVNULL,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(process.wait, timeout=30)
        self.addCleanup(process.kill)
        place = wait_for(lambda: self.session.windows(process.pid).get(PROGRESS_CAPTION),
                         "the progress window under Wayland")["rect"]
        self.assertEqual((place["width"], place["height"]), (width, height))
        screenshot = root / "wayland.png"

        def same_as_x11():
            self.session.save_screenshot(place, screenshot)
            return image_pixels(screenshot) == (width, x11_pixels)

        wait_for(same_as_x11, "the progress window under Wayland to show the X11 pixels")


if __name__ == "__main__":
    unittest.main(verbosity=2)
