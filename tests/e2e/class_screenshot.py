# Screenshot of the teacher's view of a class of ten children with a few weeks of made-up
# sessions each and one squatted file, under Xvfb; run as root, which makes the children's
# accounts and removes them after.
# SPDX-FileCopyrightText: 2026 dudevar team
# SPDX-License-Identifier: GPL-3.0-or-later
"""Usage: python3 -B tests/e2e/class_screenshot.py INSTALL_DIR OUT_DIR

Writes OUT_DIR/class-window.png: the installed dudevar-progress --class with ten children's
report files, each owned by the child it names, and one file in a child's name that another
child made, marked as suspect.
"""

import os
import pwd
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from progress_view import ProgressView, environment
from report_samples import weeks_of_sessions
from x_server import XServer

CHILDREN = ["anna", "ben", "chloe", "david", "emma", "finn", "greta", "hugo", "ida", "jonas"]


def main(install_dir, out_dir):
    if os.geteuid() != 0:
        sys.exit("run as root: the children are accounts of their own")
    out_dir.mkdir(parents=True, exist_ok=True)
    root = Path(tempfile.mkdtemp(prefix="dudevar-class-shot-"))
    made = []
    x_server = XServer()
    try:
        reports = root / "classes" / "3a" / "reports"
        reports.mkdir(parents=True)
        for number, name in enumerate(CHILDREN):
            try:
                pwd.getpwnam(name)
            except KeyError:
                subprocess.run(["useradd", "--no-create-home", "--shell", "/usr/sbin/nologin",
                                name], check=True, capture_output=True)
                made.append(name)
            path = reports / f"{name}@pc{number % 3 + 1}.txt"
            path.write_bytes(weeks_of_sessions(weeks=3 + number % 3, seed=number))
            os.chown(path, pwd.getpwnam(name).pw_uid, -1)
        squatted = reports / "finn@pc9.txt"
        squatted.write_bytes(weeks_of_sessions(weeks=1, seed=99))
        os.chown(squatted, pwd.getpwnam("hugo").pw_uid, -1)
        view = ProgressView(x_server, install_dir, environment(x_server, root),
                            ["--class", str(root / "classes" / "3a")],
                            "dudevar progress: class 3a")
        try:
            time.sleep(1)
            view.screenshot(out_dir / "class-window.png")
        finally:
            view.close()
    finally:
        x_server.stop()
        for name in made:
            subprocess.run(["userdel", name], capture_output=True)
        shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(Path(sys.argv[1]), Path(sys.argv[2]))
