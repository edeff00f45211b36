# Saves PNG screenshots of the installed program's windows: main, Setup, both About windows and
# Report; the windows' behaviour is the tests' business.
# SPDX-FileCopyrightText: 2026 dudevar team
# SPDX-License-Identifier: GPL-3.0-or-later
"""Usage: python3 -B tests/e2e/screenshots.py INSTALL_DIR OUTPUT_DIR [LOCALE]

INSTALL_DIR is a `cmake --install` prefix (it holds bin/dudevar). The program runs under its own
Xvfb with a prepared settings hive (only A enabled, sound off, a 12-second clock) and the desktop
locale LOCALE (LANG, C.UTF-8 unless given); the files main-window.png, setup-window.png,
my-about-window.png, about-box.png and report-window.png are written to OUTPUT_DIR.
"""

import sys
from pathlib import Path

from installed_program import Program, characters_only
from templates import ABOUT_BOX, MAIN, MY_ABOUT, REPORT, SETUP
from x_server import XServer


def save_screenshots(install_dir, output_dir, language):
    output_dir.mkdir(parents=True, exist_ok=True)
    x_server = XServer()
    program = None
    try:
        program = Program(x_server, install_dir, dict(characters_only("A"), SOUND=0,
                                                      MAX_TIMER=12), language=language)
        main = program.window(MAIN)
        program.wait_first_tick(main)
        main.type("aqa")  # right, wrong, right: the report gets a line
        program.wait_next_tick(main)
        main.save_screenshot(output_dir / "main-window.png")

        main.click("IDC_SETUP")
        setup = program.window(SETUP)
        setup.save_screenshot(output_dir / "setup-window.png")
        setup.click("IDCANCEL")
        program.wait_hidden(SETUP)

        main.click_menu_bar(15)  # Help
        x, y, width, height = program.popup_menu()
        x_server.xdotool("mousemove", "--sync", x + width // 2, y + height // 2, "click", 1)
        my_about = program.window(MY_ABOUT)
        my_about.save_screenshot(output_dir / "my-about-window.png")
        my_about.click("IDOK")
        program.wait_hidden(MY_ABOUT)

        main.click_at(300, 200, button=3)  # the system menu's stand-in
        program.popup_menu()
        x_server.xdotool("key", "Up", "Return")  # "About dudevar..."
        about_box = program.window(ABOUT_BOX)
        about_box.save_screenshot(output_dir / "about-box.png")
        about_box.key("Escape")
        program.wait_hidden(ABOUT_BOX)

        report = program.window(REPORT)
        report.save_screenshot(output_dir / "report-window.png")
        report.click("IDOK")
        status = program.wait_exit()
        if status != 0:
            raise AssertionError(f"the program ended with status {status}")
    finally:
        if program is not None:
            program.close()
        x_server.stop()


if __name__ == "__main__":
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    save_screenshots(Path(sys.argv[1]), Path(sys.argv[2]),
                     sys.argv[3] if len(sys.argv) == 4 else "C.UTF-8")
