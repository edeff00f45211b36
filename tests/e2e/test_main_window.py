# The main window end to end: answers typed, pasted, dropped and composed, keys that are no
# answers, the clock, Escape, the pictures and sounds, the names spoken in the desktop's language,
# no input once time is up, and an install in a long folder with a backslash; the Setup, Report and
# About windows have their own tests.
# SPDX-FileCopyrightText: 2026 dudevar team
# SPDX-License-Identifier: GPL-3.0-or-later
import math
import re
import subprocess
import time
import unittest
from pathlib import Path

from installed_program import ProgramTestCase, characters_only, in_order, report_blocks, wav_samples
from templates import MAIN, REPORT, Template, control_pixels
from x_server import WAIT_SECONDS, image_pixels, image_size, wait_for


class MainWindowTest(ProgramTestCase):
    def test_each_answer_counts_once_and_other_keys_count_nothing(self):
        program = self.start(dict(characters_only("X"), SOUND=0, MAX_TIMER=10))
        main = program.window(MAIN)
        program.wait_first_tick(main)

        main.type("x")  # right
        main.type("b")  # wrong
        # Enter presses the picture button, which leaves the focus in the answer box, so the
        # X right after it is an answer.
        main.key("Return", "X")  # right
        main.key("BackSpace", "ctrl+a", "Delete")  # the box is empty: no change, no answer
        main.paste("Xb")  # one answer, right by its first character

        program.window(REPORT).key("Return")
        self.assertEqual(program.wait_exit(), 0)
        self.assertEqual(report_blocks(program.report_bytes()), [b"X\t\t3\t\t1\t\t75\r\r\n"])

    def test_after_time_up_dropped_and_composed_text_counts_no_more(self):
        program = self.start(dict(characters_only("X"), SOUND=0, MAX_TIMER=10))
        source = self.start_drag_source("b")
        main = program.window(MAIN)
        program.wait_first_tick(main)

        # While the drill runs, both reach the answer box as wrong answers: a drop of "b", and a
        # dead key with e, which the toolkit's compose support commits as input-method text.
        source.drop_at(*main.control_centre("IDC_ANSWER"))
        main.key("dead_acute", "e")
        program.window(REPORT)
        written = program.report_bytes()
        self.assertEqual(report_blocks(written), [b"X\t\t0\t\t2\t\t0\r\r\n"])

        # The main window is disabled now. A counted answer would restart the tick, and the
        # ending would write another block a second later.
        source.drop_at(*main.control_centre("IDC_ANSWER"))
        main.key("dead_acute", "e")
        time.sleep(4)
        program.alive_or_fail()
        self.assertEqual(program.report_bytes(), written)

    def test_clock_shows_hours_minutes_and_seconds_and_escape_ends_without_report(self):
        program = self.start(dict(characters_only("X"), SOUND=0, MAX_TIMER=3601))
        main = program.window(MAIN)

        readings = program.clock_readings(main, until=lambda readings: len(readings) == 3 or
                                          readings[-1] == "00:59:59")
        self.assertIn(readings, (["", "01:00:00", "00:59:59"], ["01:00:00", "00:59:59"]))

        main.type("x")
        main.key("Escape")
        self.assertEqual(program.wait_exit(), 0)
        self.assertFalse(program.report.exists())

    def test_pictures_and_sounds_are_found_from_another_current_folder(self):
        program = self.start(dict(characters_only("X"), MAX_TIMER=8), cwd=Path("/"),
                             disk_audio=True)
        folder = program.app / "bin"
        character, right, applause = (wav_samples(folder / f"{name}.wav")
                                      for name in ("X", "correct", "applause"))
        main = program.window(MAIN)
        wait_for(lambda: character in program.audio_bytes(), "the character's sound")
        self.assertTrue(main.shows_image("IDC_PICTURE", image_pixels(folder / "letters/X.bmp")))

        program.wait_first_tick(main)
        main.type("x")
        report = program.window(REPORT)
        wait_for(lambda: in_order(program.audio_bytes(), [character, right, applause]),
                 "the character's sound, the right-answer sound and the applause, in order")
        report.key("Return")
        self.assertEqual(program.wait_exit(), 0)

    def check_spoken_name(self, language, spoken, instead_of):
        """Under the desktop locale language, J's sound is the file spoken (below the program's
        folder), not the file instead_of."""
        program = self.start(dict(characters_only("J"), MAX_TIMER=60), disk_audio=True,
                             language=language)
        folder = program.app / "bin"
        name, other_name = wav_samples(folder / spoken), wav_samples(folder / instead_of)
        self.assertNotEqual(name, other_name)
        main = program.window(MAIN)
        wait_for(lambda: name in program.audio_bytes(), f"{spoken} to be played")
        self.assertNotIn(other_name, program.audio_bytes())

        program.wait_first_tick(main)
        main.key("Escape")
        self.assertEqual(program.wait_exit(), 0)

    def test_names_are_spoken_in_the_desktops_language(self):
        self.check_spoken_name("de_DE.UTF-8", "voices/de/J.wav", instead_of="J.wav")

    def test_names_are_spoken_in_english_under_the_c_locale(self):
        self.check_spoken_name("C", "J.wav", instead_of="voices/de/J.wav")

    def test_an_install_in_a_long_folder_with_a_backslash_works_fully(self):
        # 260 bytes and more before bin/, a backslash in a folder's name.
        long_path = "/".join(["d" * 60] * 4) + "/my\\drill"
        program = self.start(dict(characters_only("X"), MAX_TIMER=6), disk_audio=True,
                             app_path=long_path)
        folder = program.app / "bin"
        self.assertGreater(len(str(folder)), 260)
        character = wav_samples(folder / "X.wav")
        main = program.window(MAIN)
        wait_for(lambda: character in program.audio_bytes(), "the character's sound")
        self.assertTrue(main.shows_image("IDC_PICTURE", image_pixels(folder / "letters/X.bmp")))
        program.wait_first_tick(main)
        stored = re.search(rb'"APP_FOLDER"="([^"]*)"', program.hive_bytes()).group(1)
        self.assertEqual(stored.decode().replace("\\\\", "\\"), str(folder)[:199])

        main.type("x")
        program.window(REPORT).key("Return")
        self.assertEqual(program.wait_exit(), 0)
        self.assertEqual(report_blocks(program.report_bytes()), [b"X\t\t1\t\t0\t\t100\r\r\n"])

    def picture_differences(self, program, main, scale, name, tolerance):
        """How many device pixels inside the picture's place in the main window, with the
        program at that scale, differ by more than tolerance from a bilinear scaling of the
        picture file of that name to the place."""
        letters = program.app / "bin" / "letters"
        template = Template.load(MAIN)
        left, top, width, height = control_pixels(template.control("IDC_PICTURE"))
        size = image_size(letters / "X.bmp")  # the picture's size in the window's pixels
        _, _, _, window_height = main.geometry()
        menu = round(window_height / scale) - template.client_size()[1]
        # The picture's place in device pixels, and the device pixels wholly inside it.
        x = (left + (width - size[0]) / 2) * scale
        y = (menu + top + (height - size[1]) / 2) * scale
        shown = (size[0] * scale, size[1] * scale)
        box = (math.ceil(x), math.ceil(y), math.floor(x + shown[0]), math.floor(y + shown[1]))
        box_size = f"{box[2] - box[0]}x{box[3] - box[1]}"
        main.save_screenshot(program.root / "window.png")
        subprocess.run(["convert", program.root / "window.png", "-crop", f"{box_size}+{box[0]}+"
                        f"{box[1]}", "+repage", program.root / "shown.png"], check=True)
        file_size = image_size(letters / name)
        mapping = (f"0,0 {x - box[0]},{y - box[1]} {file_size[0]},{file_size[1]} "
                   f"{x + shown[0] - box[0]},{y + shown[1] - box[1]}")
        subprocess.run(["convert", letters / name, "-virtual-pixel", "edge", "-filter", "point",
                        "-interpolate", "bilinear", "-define", f"distort:viewport={box_size}+0+0",
                        "-distort", "Affine", mapping, "+repage", program.root / "expected.png"],
                       check=True)
        return int(subprocess.run(["compare", "-metric", "AE", "-fuzz", tolerance,
                                   program.root / "shown.png", program.root / "expected.png",
                                   "null:"], capture_output=True, text=True).stderr)

    def test_the_picture_fills_its_frame_at_the_screens_density(self):
        # At 1 the picture is the file's pixels; at 2 those of the file drawn at twice the size,
        # pixel for pixel; at 1.5 that file scaled smoothly (bilinear), not blockily, to 1.5
        # device pixels a pixel, on half device pixels.
        for scale, name, tolerance in ((1, "X.bmp", "0"), (2, "X@2x.bmp", "0"),
                                       (1.5, "X@2x.bmp", "1%")):
            with self.subTest(scale=scale):
                program = self.start(dict(characters_only("X"), SOUND=0, MAX_TIMER=600),
                                     scale=scale)
                main = program.window(MAIN)
                deadline = time.monotonic() + WAIT_SECONDS  # the first paint may come later
                while (differing := self.picture_differences(program, main, scale, name,
                                                             tolerance)) and \
                        time.monotonic() < deadline:
                    time.sleep(0.2)
                self.assertEqual(differing, 0)
                main.key("Escape")
                self.assertEqual(program.wait_exit(), 0)

if __name__ == "__main__":
    unittest.main(verbosity=2)
