// sndPlaySoundA: the file found for a name (sound_files.h), WAV loading and conversion, and the
// default tone, played on the audio device (audio_device.h). Which sounds play, and when, is left
// to the callers.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "audio_device.h"
#include "file_bytes.h"
#include "languages.h"
#include "module_path.h"
#include "sdl_audio.h"
#include "sound_files.h"

namespace {

// The default tone that stands in for a missing sound: a short beep with soft edges.
constexpr int kToneSamples = kDeviceRate / 5;  // 200 ms
constexpr int kToneFadeSamples = kDeviceRate / 100;
constexpr double kToneHz = 880.0;
constexpr double kToneAmplitude = 8000.0;

// The file a sound name stands for. The user's languages are read once, at the first sound.
std::string SoundFile(const char* name) {
    const std::string programFolder = ExecutableFolder();
    static const std::vector<std::string> voiceFolders =
        VoiceFolders(programFolder, WantedLanguages());
    return FindSoundFile(name, voiceFolders, programFolder);
}

struct WavFree {
    void operator()(Uint8* pcm) const { Sdl()->FreeWAV(pcm); }
};

// The WAV file's samples in the device format, or nothing when it cannot be read.
// Only a regular file is read: a FIFO would keep the program waiting.
std::optional<std::vector<Uint8>> LoadInDeviceFormat(const std::string& path) {
    std::optional<std::string> file = ReadFileBytes(path);
    if (!file || Sdl() == nullptr) {
        return std::nullopt;
    }
    SDL_AudioSpec fileFormat;
    Uint8* raw = nullptr;
    Uint32 length = 0;
    SDL_RWops* bytes = Sdl()->RWFromConstMem(file->data(), static_cast<int>(file->size()));
    if (Sdl()->LoadWAV_RW(bytes, 1, &fileFormat, &raw, &length) == nullptr) {
        return std::nullopt;
    }
    std::unique_ptr<Uint8, WavFree> owned(raw);
    SDL_AudioCVT cvt;
    int conversion =
        Sdl()->BuildAudioCVT(&cvt, fileFormat.format, fileFormat.channels, fileFormat.freq,
                             kDeviceFormat, kDeviceChannels, kDeviceRate);
    if (conversion < 0) {
        return std::nullopt;
    }
    std::vector<Uint8> pcm(raw, raw + length);
    if (conversion == 0) {
        return pcm;
    }
    pcm.resize(static_cast<std::size_t>(length) * cvt.len_mult);
    cvt.buf = pcm.data();
    cvt.len = static_cast<int>(length);
    if (Sdl()->ConvertAudio(&cvt) != 0) {
        return std::nullopt;
    }
    pcm.resize(static_cast<std::size_t>(cvt.len_cvt));
    return pcm;
}

std::vector<Uint8> DefaultTone() {
    std::vector<Uint8> pcm(kToneSamples * sizeof(Sint16));
    for (int i = 0; i < kToneSamples; ++i) {
        int edge = std::min(i, kToneSamples - 1 - i);
        double envelope = std::min(1.0, static_cast<double>(edge) / kToneFadeSamples);
        double phase = 2.0 * std::numbers::pi * kToneHz * i / kDeviceRate;
        auto sample = static_cast<Sint16>(std::lround(kToneAmplitude * envelope * std::sin(phase)));
        std::memcpy(pcm.data() + i * sizeof sample, &sample, sizeof sample);
    }
    return pcm;
}

}  // namespace

BOOL sndPlaySoundA(const char* name, UINT flags) {
    if (name == nullptr) {
        StopSound();
        return TRUE;
    }
    std::optional<std::vector<Uint8>> pcm;
    std::string path = SoundFile(name);
    if (!path.empty()) {
        pcm = LoadInDeviceFormat(path);
    }
    if (!pcm && (flags & SND_NODEFAULT) == 0) {
        pcm = DefaultTone();
    }
    if (!pcm) {
        StopSound();
        return FALSE;
    }
    if (!StartSound(std::move(*pcm))) {
        return FALSE;
    }
    if ((flags & SND_ASYNC) == 0) {
        WaitForSoundEnd();
    }
    return TRUE;
}

void ShutDownSound() {
    CloseSoundDevice();
}
