# The Setup window end to end: OK stores the choices and the drill follows them at once; Cancel
# stores and changes nothing. The main window's own behaviour is tested in test_main_window.py.
# SPDX-FileCopyrightText: 2026 dudevar team
# SPDX-License-Identifier: GPL-3.0-or-later
import unittest

from installed_program import ProgramTestCase, characters_only, hive_numbers, report_blocks
from templates import MAIN, REPORT, SETUP
from x_server import wait_for


class SetupWindowTest(ProgramTestCase):
    def open_setup(self, program, main):
        main.click("IDC_SETUP")
        return program.window(SETUP)

    def choose_only_g_and_max_time(self, setup, max_time):
        setup.click("IDC_CLEAR_ALL")
        setup.click(text="g")
        setup.click("IDC_MAX_TIME")
        setup.key("ctrl+a")
        # Slow enough to span a tick: the focus must stay in the Setup window meanwhile.
        setup.type(max_time, delay_ms=250)

    def test_ok_stores_the_choices_and_the_drill_follows_them(self):
        program = self.start({"SOUND": 0, "MAX_TIMER": 600})  # every character enabled
        main = program.window(MAIN)
        setup = self.open_setup(program, main)
        self.choose_only_g_and_max_time(setup, "0:00:09")
        setup.click("IDOK")
        program.wait_hidden(SETUP)

        stored = hive_numbers(program.hive_bytes())
        expected = dict(characters_only("gs"), PICTURE=1, SOUND=0, USE_TIMER=1, MAX_TIMER=9)
        self.assertEqual({name: stored.get(name) for name in expected}, expected)

        # The countdown starts again from the new Max Time; that tick also brings the focus back.
        program.clock_readings(main, until=lambda readings: readings[-1] == "00:00:08")
        main.type("gg")  # right twice only if g is the one character asked
        program.window(REPORT).key("Return")
        self.assertEqual(program.wait_exit(), 0)
        self.assertEqual(report_blocks(program.report_bytes()), [b"g\t\t2\t\t0\t\t100\r\r\n"])

    def test_cancel_stores_and_changes_nothing(self):
        program = self.start(dict(characters_only("X"), SOUND=0, MAX_TIMER=12))
        main = program.window(MAIN)
        program.wait_first_tick(main)  # start-up has written the hive back by now
        stored = program.hive_bytes()

        setup = self.open_setup(program, main)
        self.choose_only_g_and_max_time(setup, "0:00:02")
        setup.click("IDC_PICTURE_BOX")
        setup.click("IDCANCEL")
        program.wait_hidden(SETUP)
        self.assertEqual(program.hive_bytes(), stored)

        program.wait_next_tick(main)
        main.type("x")  # still the one character asked, and still time for it
        program.window(REPORT).key("Return")
        self.assertEqual(program.wait_exit(), 0)
        self.assertEqual(report_blocks(program.report_bytes()), [b"X\t\t1\t\t0\t\t100\r\r\n"])

    def test_a_max_time_under_five_seconds_never_locks_the_drill(self):
        # Stored, it is not run: the clock counts down from the default, and Setup shows it.
        program = self.start(dict(characters_only("X"), SOUND=0, MAX_TIMER=0))
        main = program.window(MAIN)
        # A loaded machine can show the window after the first tick, or run two ticks between
        # readings: the clock is read until its third, and must have counted down from 00:05:00.
        readings = program.clock_readings(main, until=lambda readings: readings[-1] == "00:04:57")
        shown = [text for text in readings if text]
        self.assertGreaterEqual(len(shown), 2)
        self.assertLessEqual(set(shown), {"00:04:59", "00:04:58", "00:04:57"})
        self.assertEqual(shown, sorted(shown, reverse=True))
        self.assertFalse(program.windows("Report"))
        setup = self.open_setup(program, main)
        setup.click("IDC_MAX_TIME")
        setup.key("ctrl+a", "ctrl+c")
        wait_for(lambda: self.x_server.clipboard() == "00:00:00", "Max Time 00:00:00")

        # Typed, OK refuses it with a message and the window stays open, the text selected.
        for clear in ([], ["Delete"]):
            setup.key("ctrl+a", *clear)
            setup.click("IDOK")
            box = program.message_box("Max Time")
            self.x_server.xdotool("windowfocus", "--sync", box)
            self.x_server.xdotool("key", "Return")
            wait_for(lambda: not program.windows("Max Time"), "the message box to close")
            self.assertTrue(program.windows("Setup"))
        self.assertEqual(hive_numbers(program.hive_bytes())["MAX_TIMER"], 0)

        setup.type("0:00:09")  # replaces the selected text
        setup.click("IDOK")
        program.wait_hidden(SETUP)
        self.assertEqual(hive_numbers(program.hive_bytes())["MAX_TIMER"], 9)
        program.clock_readings(main, until=lambda readings: readings[-1] == "00:00:08")


if __name__ == "__main__":
    unittest.main(verbosity=2)
