// The sound service: plays WAV files by name on the audio device; what to play and when is the
// caller's.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "win_types.h"

// sndPlaySoundA flags.
constexpr UINT SND_ASYNC = 0x0001;      // return at once; the sound plays on
constexpr UINT SND_NODEFAULT = 0x0002;  // play nothing in place of a missing file
constexpr UINT SND_FILENAME = 0x20000;  // the name is a file name (it always is here)

// Starts the WAV file `name`, stopping the sound that plays. A bare name (no '/') is looked
// up first in the voice folders of the user's languages, in their order (voices/<language> in
// the executable's folder, as VoiceFolders() lists them for the languages WantedLanguages() gave
// at the first call with a name), then in the executable's folder; a name with a folder is taken
// as a path. When the exact file is missing from a folder, a file in the same folder whose name
// differs only in ASCII letter case is used. A missing or unreadable file plays a short default
// tone unless SND_NODEFAULT is given. Without SND_ASYNC the call returns when the sound has
// finished. A null name stops the sound. Returns TRUE when something played (or was stopped),
// FALSE otherwise.
BOOL sndPlaySoundA(const char* name, UINT flags);

// Stops the sound and closes the audio device; the next sndPlaySoundA opens it again. Runs by
// itself at process exit once the device has been opened.
void ShutDownSound();
