# The progress view end to end: a report made by two timed drills with typed answers shows in its
# tiles and table, "Practise these" stores the enabled set, and the next drill asks only those;
# the command line on the same install; the view's looks on a desktop with only Liberation fonts.
# SPDX-FileCopyrightText: 2026 dudevar team
# SPDX-License-Identifier: GPL-3.0-or-later
import re
import tempfile
import unittest
from pathlib import Path

from installed_program import (CHARACTER_VALUE_NAMES, Program, ProgramTestCase, characters_only,
                               hive_numbers, hive_text, report_blocks)
from templates import MAIN, REPORT
from x_server import image_pixels, wait_for
from progress_view import ProgressView, environment, run_command
from report_samples import weeks_of_sessions

GREY = (205, 205, 205)  # a tile never asked
YELLOW = (245, 245, 101)  # 80 % right
ORANGE = (245, 161, 101)  # 33 % right


def near(colour, wanted, tolerance=3):
    return all(abs(a - b) <= tolerance for a, b in zip(colour, wanted))


def tile_colours(width, height, pixels):
    """The fill of the 62 tiles by character, read inside each tile's top-left corner. The grid
    is found from its grey tiles: A and B, at its top left, are never asked here; the first two
    long grey runs are their top edges, and the tiles are squares at equal steps."""
    def pixel(x, y):
        start = (y * width + x) * 3
        return tuple(pixels[start:start + 3])

    runs = []  # (y, first x, last x) of grey runs as long as a tile's straight edge
    for y in range(height):
        start = None
        for x in range(width + 1):
            if x < width and pixel(x, y) == GREY:
                start = x if start is None else start
            elif start is not None:
                if x - start >= 20:
                    runs.append((y, start, x - 1))
                start = None
    if not runs:
        return None
    (top, left, _), (_, next_left, _) = runs[0], runs[1]
    pitch = next_left - left
    rows = ["ABCDEFGHIJKLM", "NOPQRSTUVWXYZ", "0123456789", "abcdefghijklm", "nopqrstuvwxyz"]
    return {character: pixel(left + column * pitch + 2, top + row * pitch + 4)
            for row, characters in enumerate(rows) for column, character in enumerate(characters)}


class ProgressTest(ProgramTestCase):
    def drill(self, stage, hive, answers):
        """Runs the drill from a copy of stage to its time-up, typing the answers one by one;
        returns the program once it ended through the report's OK."""
        program = Program(self.x_server, stage, hive)
        self.addCleanup(program.close)
        main = program.window(MAIN)
        program.wait_first_tick(main)
        for answer in answers:
            main.type(answer)
        program.window(REPORT).key("Return")
        self.assertEqual(program.wait_exit(), 0)
        return program

    def test_two_drills_show_in_tiles_and_table_and_practise_these_sets_the_next_drill(self):
        # X: 4 right and 1 wrong (80 %, not below 80); 7: 1 right and 2 wrong (33 %).
        first = self.drill(self.stage, dict(characters_only("X"), SOUND=0, MAX_TIMER=15),
                           ["x", "x", "q", "x", "x"])
        second = self.drill(first.app, dict(characters_only("7"), SOUND=0, MAX_TIMER=12),
                            ["w", "7", "e"])
        self.assertEqual(report_blocks(second.report_bytes()),
                         [b"X\t\t4\t\t1\t\t80\r\r\n", b"7\t\t1\t\t2\t\t33\r\r\n"])
        # Every character on again, as Setup would leave it, so the store shows.
        every = {name: 1 for name in CHARACTER_VALUE_NAMES}
        second.hive.write_bytes(hive_text(dict(hive_numbers(second.hive_bytes()), **every)))
        hive_before = second.hive_bytes()

        view = ProgressView(self.x_server, second.app, environment(self.x_server, second.root))
        self.addCleanup(view.close)
        colours = wait_for(lambda: tile_colours(*view.pixels()), "the tile grid")
        self.assertTrue(near(colours["X"], YELLOW), colours["X"])
        self.assertTrue(near(colours["7"], ORANGE), colours["7"])
        self.assertEqual({character for character, colour in colours.items()
                          if colour != GREY}, {"X", "7"})

        view.key("Tab", "ctrl+c")  # the table, then its copy
        table = wait_for(self.x_server.clipboard, "the table on the clipboard").splitlines()
        date = r"\d{4}-\d\d-\d\d \d\d:\d\d"
        self.assertEqual(table[0], "Character\tSessions\tRight\tWrong\tPercent\tLast asked\tChange")
        self.assertEqual(len(table), 3, table)
        self.assertRegex(table[1], rf"^X\t1\t4\t1\t80\t{date}\t$")
        self.assertRegex(table[2], rf"^7\t1\t1\t2\t33\t{date}\t$")

        view.key("alt+p")
        dialog = view.dialog("Practise these")
        self.x_server.xdotool("windowfocus", "--sync", dialog)
        self.x_server.xdotool("key", "Return")  # "Store for the next drill"
        stored = wait_for(lambda: second.hive_bytes() != hive_before and second.hive_bytes(),
                          "the hive to change")
        values = hive_numbers(stored)
        self.assertEqual(values, dict(hive_numbers(hive_before), **characters_only("7")))

        third = self.start(values)
        main = third.window(MAIN)
        self.assertTrue(main.shows_image("IDC_PICTURE",
                                         image_pixels(third.app / "bin/letters/7.bmp")))
        third.wait_first_tick(main)
        main.type("7")
        main.type("7")
        main.key("Escape")
        self.assertEqual(third.wait_exit(), 0)

    def test_command_line_summary_and_practise(self):
        with tempfile.TemporaryDirectory() as folder:
            root = Path(folder)
            program = self.drill(self.stage, dict(characters_only("gs"), SOUND=0, MAX_TIMER=8),
                                 ["g", "q"])
            env = environment(self.x_server, program.root)
            summary = run_command(program.app, env, "--summary")
            self.assertEqual(summary.returncode, 0, summary.stderr)
            self.assertRegex(summary.stdout, r"^Character\tSessions\tRight\tWrong\tPercent\t"
                             r"Last asked\tChange\ng\t1\t1\t1\t50\t[-0-9: ]{16}\t\n$")

            missing = run_command(program.app, env, "--summary", str(root / "none.txt"))
            self.assertEqual(missing.returncode, 1)
            self.assertEqual(missing.stdout, "")
            self.assertEqual(missing.stderr, f"dudevar-progress: cannot read {root / 'none.txt'}:"
                             " No such file or directory\n")

            practise = run_command(program.app, env, "--practise", "--below", "60")
            self.assertEqual((practise.returncode, practise.stdout), (0, "g\n"), practise.stderr)
            self.assertEqual(hive_numbers(program.hive_bytes())["gs"], 1)
            self.assertEqual(
                {name for name, value in hive_numbers(program.hive_bytes()).items()
                 if re.fullmatch(r"[A-Z0-9]|[a-z]s", name) and value}, {"gs"})

    def test_the_view_looks_the_same_when_the_desktops_only_fonts_are_liberations(self):
        # Where fonts-liberation2 is the only font package, as on a minimal install, the
        # desktop's default family resolves to Liberation Mono.
        with tempfile.TemporaryDirectory() as folder:
            root = Path(folder)
            (root / "data" / "dudevar").mkdir(parents=True)
            (root / "data" / "dudevar" / "report.txt").write_bytes(weeks_of_sessions())
            only_liberation = root / "fonts.conf"
            only_liberation.write_text(
                "<fontconfig><dir>/usr/share/fonts/truetype/liberation2</dir>"
                f"<cachedir>{root / 'font-cache'}</cachedir>"
                '<include ignore_missing="yes">/etc/fonts/conf.d</include></fontconfig>')
            looks = []
            for fonts in ({}, {"FONTCONFIG_FILE": str(only_liberation)}):
                view = ProgressView(self.x_server, self.stage,
                                    dict(environment(self.x_server, root), **fonts))
                self.addCleanup(view.close)
                looks.append(view.steady_pixels())
                view.close()
            self.assertTrue(looks[0] == looks[1], "the views differ")


if __name__ == "__main__":
    unittest.main(verbosity=2)
