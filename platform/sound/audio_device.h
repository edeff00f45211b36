// The audio device the sound service plays on: opened for the first sound and closed again a
// second after the last one has ended, so that a program at rest has no audio thread (SDL's disk
// driver, which records what is played, stays open: its file would start anew at each open); and
// the wait for a sound's end, counted from the moment the device took the sound's last sample.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <SDL.h>

#include <vector>

// The device's format: the shipped WAVs' own, 22,050 Hz mono 16-bit.
constexpr int kDeviceRate = 22050;
constexpr SDL_AudioFormat kDeviceFormat = AUDIO_S16SYS;
constexpr Uint8 kDeviceChannels = 1;

// Starts pcm (samples in the device's format), stopping the sound that plays. False when no
// device can be opened.
bool StartSound(std::vector<Uint8> pcm);

// Stops the sound that plays, if any.
void StopSound();

// Returns once the sound last started has been heard to its end.
void WaitForSoundEnd();

// Closes the device and leaves SDL's audio; the next sound opens them again.
void CloseSoundDevice();
