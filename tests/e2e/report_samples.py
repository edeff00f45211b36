# Report files with the exact bytes the drill writes, for the progress view's tests and its
# screenshot.
# SPDX-FileCopyrightText: 2026 dudevar team
# SPDX-License-Identifier: GPL-3.0-or-later
"""Report blocks as the drill appends them, and a few weeks of made-up sessions."""

import datetime
import random

CHARACTERS = (
    [chr(c) for c in range(ord("A"), ord("Z") + 1)]
    + [chr(c) for c in range(ord("0"), ord("9") + 1)]
    + [chr(c) for c in range(ord("a"), ord("z") + 1)]
)


def report_block(when, counts):
    """One block: when is a datetime, counts (character, right, wrong) in table order."""
    heading = (b"\r\n\rDudevar Report " + when.strftime("%a %b %d %H:%M:%S %Y").encode()
               + b"\r\n \r\n\r\r\n\rLetter\t\tCorrect\t\tWrong\t\tPercent Correct\r\r\n\r\r\n")
    lines = b"".join(
        f"{character}\t\t{right}\t\t{wrong}\t\t{right * 100 // (right + wrong)}\r\r\n".encode()
        for character, right, wrong in counts if right + wrong > 0)
    return heading + lines


def weeks_of_sessions(weeks=4, seed=7):
    """A report of about one session a day: capital letters first, then digits, small letters
    from the third week; most characters get better, a few stay hard."""
    generator = random.Random(seed)
    start = datetime.datetime(2026, 3, 2, 17, 30)
    hard = set("bdpq69")
    data = b""
    for day in range(weeks * 7):
        if generator.random() < 0.15:
            continue
        when = start + datetime.timedelta(days=day, minutes=generator.randrange(-90, 90))
        enabled = CHARACTERS[:26] + (CHARACTERS[26:36] if day >= 7 else []) + (
            CHARACTERS[36:] if day >= 14 else [])
        asked = generator.sample(enabled, min(len(enabled), generator.randrange(12, 24)))
        counts = []
        for character in CHARACTERS:
            if character not in asked:
                continue
            skill = min(0.95, 0.45 + day * 0.03) * (0.6 if character in hard else 1.0)
            right = sum(generator.random() < skill for _ in range(generator.randrange(1, 5)))
            counts.append((character, right, generator.randrange(0, 3) if right < 2 else
                           int(generator.random() > skill)))
        data += report_block(when, counts)
    return data
