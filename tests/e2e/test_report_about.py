# The Report window at time-up (its table, OK, Enter and Escape) and the two About windows, end
# to end; the report file's bytes are checked against the window's table.
# SPDX-FileCopyrightText: 2026 dudevar team
# SPDX-License-Identifier: GPL-3.0-or-later
import unittest

from installed_program import ProgramTestCase, characters_only, report_blocks
from templates import ABOUT_BOX, MAIN, MY_ABOUT, REPORT
from x_server import wait_for

HELP_MENU_X = 15  # "Help" is the menu bar's only title, at its left end


class ReportWindowTest(ProgramTestCase):
    def test_report_shows_the_table_and_enter_ends_the_program(self):
        program = self.start(dict(characters_only("X"), SOUND=0, MAX_TIMER=5))
        main = program.window(MAIN)
        program.wait_first_tick(main)
        main.type("x")

        report = program.window(REPORT)
        report.click("IDC_TEXT")
        report.key("ctrl+a", "ctrl+c")
        table = ["Letter\t\tCorrect\t\tWrong\t\tPercent Correct", "", "X\t\t1\t\t0\t\t100"]
        wait_for(lambda: (self.x_server.clipboard() or "").splitlines() == table,
                 "the report table on the clipboard")
        report.key("Return")  # in the text box too, Enter presses OK
        self.assertEqual(program.wait_exit(), 0)
        self.assertEqual(report_blocks(program.report_bytes()), [b"X\t\t1\t\t0\t\t100\r\r\n"])

    def test_clock_runs_out_and_ok_ends_the_program(self):
        program = self.start(dict(characters_only("X"), SOUND=0, MAX_TIMER=5))
        main = program.window(MAIN)
        readings = program.clock_readings(main,
                                          until=lambda readings: readings[-1] == "00:00:00")
        self.assertEqual([text for text in readings if text],
                         ["00:00:04", "00:00:03", "00:00:02", "00:00:01", "00:00:00"])

        program.window(REPORT).click("IDOK")
        self.assertEqual(program.wait_exit(), 0)
        self.assertEqual(report_blocks(program.report_bytes()), [b""])

    def test_escape_hides_the_report_and_the_program_runs_on(self):
        program = self.start(dict(characters_only("X"), SOUND=0, MAX_TIMER=5))
        program.window(REPORT).key("Escape")
        program.wait_hidden(REPORT)
        program.alive_or_fail()
        self.assertTrue(program.windows("dudevar"))
        self.assertEqual(report_blocks(program.report_bytes()), [b""])


class AboutWindowsTest(ProgramTestCase):
    def test_help_about_twice_gives_one_window(self):
        program = self.start(dict(characters_only("X"), SOUND=0, MAX_TIMER=600))
        main = program.window(MAIN)
        for _ in range(2):
            main.click_menu_bar(HELP_MENU_X)
            x, y, width, height = program.popup_menu()  # its one item: "About"
            self.x_server.xdotool("mousemove", "--sync", x + width // 2, y + height // 2,
                                  "click", 1)
            about = program.window(MY_ABOUT)
        self.assertEqual(len(program.windows("About DudEvar", visible_only=False)), 1)

        about.click("IDOK")
        program.wait_hidden(MY_ABOUT)
        main.key("Escape")
        self.assertEqual(program.wait_exit(), 0)

    def test_system_menu_opens_the_about_box(self):
        program = self.start(dict(characters_only("X"), SOUND=0, MAX_TIMER=600))
        main = program.window(MAIN)
        main.click_at(300, 200, button=3)  # the context menu stands in for the system menu
        program.popup_menu()
        self.x_server.xdotool("key", "Up", "Return")  # its last item: "About dudevar..."
        about_box = program.window(ABOUT_BOX)

        about_box.key("Escape")
        program.wait_hidden(ABOUT_BOX)
        main.key("Escape")  # the main window takes keys again
        self.assertEqual(program.wait_exit(), 0)


if __name__ == "__main__":
    unittest.main(verbosity=2)
