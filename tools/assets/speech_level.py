#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 dudevar team
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints the speech level and the peak of 16-bit PCM WAV files, both in dB of full scale.

The speech level is the mean power of the 50 ms blocks no more than 20 dB below the file's
loudest block: the pauses before and after a word, and between its syllables, do not count, so
a short word and a long one with the same voice strength get the same figure. make_assets.sh
gives every spoken name the same speech level with it.

Usage: speech_level.py FILE.wav [FILE.wav ...]   (prints "FILE LEVEL PEAK" per file)
"""

import array
import math
import sys
import wave

BLOCK_SECONDS = 0.05
GATE_DB = 20.0
FULL_SCALE = 32768.0


def samples_of(path):
    """The samples of a 16-bit PCM WAV file, all channels interleaved."""
    with wave.open(path) as sound:
        if sound.getsampwidth() != 2:
            sys.exit(f"{path}: not 16-bit PCM")
        samples = array.array("h", sound.readframes(sound.getnframes()))
        if sys.byteorder == "big":
            samples.byteswap()
        return samples, round(sound.getframerate() * BLOCK_SECONDS) * sound.getnchannels()


def decibels(power):
    return 10 * math.log10(power) if power > 0 else -math.inf


def speech_level(samples, block):
    powers = []
    for start in range(0, len(samples), block):
        part = samples[start:start + block]
        powers.append(sum(value * value for value in part) / len(part) / FULL_SCALE**2)
    gate = max(powers) * 10 ** (-GATE_DB / 10)
    loud = [power for power in powers if power >= gate]
    return decibels(sum(loud) / len(loud))


def main(paths):
    for path in paths:
        samples, block = samples_of(path)
        peak = max(abs(value) for value in samples)
        print(f"{path} {speech_level(samples, block):.2f} {decibels((peak / FULL_SCALE)**2):.2f}")


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    main(sys.argv[1:])
