# The drill in the desktop's language, end to end: under German the windows, the message and the
# report window's heading are German while the report file's bytes are the English run's; under C
# every text is today's, even when LANGUAGE asks for German.
# SPDX-FileCopyrightText: 2026 dudevar team
# SPDX-License-Identifier: GPL-3.0-or-later
import unittest

from installed_program import ProgramTestCase, characters_only, report_blocks
from templates import MAIN, REPORT, SETUP, translated
from x_server import wait_for

GERMAN = "de_DE.UTF-8"
HEADING = "Letter\t\tCorrect\t\tWrong\t\tPercent Correct"
DATE = slice(18, 42)  # a block's date, after its CR LF CR and "Dudevar Report "


class DesktopLanguageTest(ProgramTestCase):
    def drill_until_time_up(self, language, languages=None):
        """Runs the drill of A alone under the desktop locale, answers right, wrong and right,
        and returns, at time-up, the report window's text and the report file's bytes."""
        program = self.start(dict(characters_only("A"), SOUND=0, MAX_TIMER=8),
                             language=language, languages=languages)
        main = program.window(MAIN)
        program.wait_first_tick(main)
        main.type("aqa")
        report = program.window(REPORT)
        self.x_server.set_clipboard("")
        report.click("IDC_TEXT")
        report.key("ctrl+a", "ctrl+c")
        shown = wait_for(self.x_server.clipboard, "the report window's text on the clipboard")
        report.click("IDOK")
        self.assertEqual(program.wait_exit(), 0)
        return shown.splitlines(), program.report_bytes()

    def test_report_window_speaks_the_desktops_language_and_the_file_stays_english(self):
        row = "A\t\t2\t\t1\t\t66"
        english_shown, english_file = self.drill_until_time_up("C.UTF-8", languages="de")
        german_shown, german_file = self.drill_until_time_up(GERMAN)

        self.assertEqual(english_shown, [HEADING, "", row])
        german_heading = translated(GERMAN, "resources", HEADING)
        self.assertNotEqual(german_heading, HEADING)
        self.assertEqual(german_shown, [german_heading, "", row])

        self.assertEqual(report_blocks(german_file), [row.encode() + b"\r\r\n"])
        self.assertEqual(german_file[:DATE.start] + german_file[DATE.stop:],
                         english_file[:DATE.start] + english_file[DATE.stop:])

    def open_setup(self, language, **options):
        """The program under the desktop locale with its Setup window open, and the pixels of
        the Select All button and the A box there."""
        program = self.start(dict(characters_only("A"), SOUND=0, MAX_TIMER=600),
                             language=language, **options)
        main = program.window(MAIN)
        program.wait_first_tick(main)
        main.click("IDC_SETUP")
        setup = program.window(SETUP)
        pixels = [setup.capture(*setup.control_rect(name))
                  for name in ("IDC_SELECT_ALL", "IDC_BOX_A")]
        return program, setup, pixels

    def test_setup_and_its_message_speak_the_desktops_language(self):
        english_program, _, (english_button, english_box) = self.open_setup("C", languages="de")
        english_program.close()  # its windows would cover the next program's
        program, german, (german_button, german_box) = self.open_setup(GERMAN)
        self.assertEqual(program.captions[SETUP], translated(GERMAN, SETUP, "Setup"))
        self.assertNotEqual(program.captions[SETUP], "Setup")
        # The button's text is German; the boxes carry the characters themselves.
        self.assertTrue(german_button != english_button, "Select All looks the same")
        self.assertTrue(german_box == english_box, "the A box looks different")

        german.click("IDC_MAX_TIME")
        german.key("ctrl+a")
        german.type("1")
        german.click("IDOK")
        caption = translated(GERMAN, "resources", "Max Time")
        self.assertNotEqual(caption, "Max Time")
        box = program.message_box(caption)
        self.x_server.xdotool("windowfocus", "--sync", box)
        self.x_server.xdotool("key", "Return")
        wait_for(lambda: not program.windows(caption), "the message box to close")


if __name__ == "__main__":
    unittest.main(verbosity=2)
