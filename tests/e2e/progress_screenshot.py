# Screenshot of the progress view with four weeks of made-up sessions, under Xvfb.
# SPDX-FileCopyrightText: 2026 dudevar team
# SPDX-License-Identifier: GPL-3.0-or-later
"""Usage: python3 -B tests/e2e/progress_screenshot.py INSTALL_DIR OUT_DIR [LOCALE]

Writes OUT_DIR/progress-window.png: the installed dudevar-progress with a report of about one
session a day over four weeks, the character b picked, under the desktop locale LOCALE (LANG,
C.UTF-8 unless given).
"""

import shutil
import sys
import tempfile
import time
from pathlib import Path

from x_server import XServer
from progress_view import ProgressView, environment
from report_samples import weeks_of_sessions


def main(install_dir, out_dir, language):
    out_dir.mkdir(parents=True, exist_ok=True)
    root = Path(tempfile.mkdtemp(prefix="dudevar-progress-shot-"))
    x_server = XServer()
    try:
        (root / "data" / "dudevar").mkdir(parents=True)
        (root / "data" / "dudevar" / "report.txt").write_bytes(weeks_of_sessions())
        view = ProgressView(x_server, install_dir, environment(x_server, root, language))
        try:
            view.key("b")  # picks b's tile: the chart shows its own line
            time.sleep(1)
            view.screenshot(out_dir / "progress-window.png")
        finally:
            view.close()
    finally:
        x_server.stop()
        shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    main(Path(sys.argv[1]), Path(sys.argv[2]), sys.argv[3] if len(sys.argv) == 4 else "C.UTF-8")
