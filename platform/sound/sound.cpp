// sndPlaySoundA on SDL2's audio queue: name lookup, WAV loading and conversion, the default tone
// and the wait for a sound's end. Which sounds play, and when, is left to the callers.
#include "sound.h"

#include <SDL.h>
#include <dirent.h>
#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ascii_case.h"
#include "file_bytes.h"
#include "module_path.h"

namespace {

// The device plays the shipped WAVs' own format, so they reach it unconverted.
constexpr int kRate = 22050;
constexpr SDL_AudioFormat kFormat = AUDIO_S16SYS;
constexpr Uint8 kChannels = 1;
constexpr Uint16 kBufferSamples = 512;  // about 23 ms: a wait overshoots by about this much

// The default tone that stands in for a missing sound: a short beep with soft edges.
constexpr int kToneSamples = kRate / 5;  // 200 ms
constexpr int kToneFadeSamples = kRate / 100;
constexpr double kToneHz = 880.0;
constexpr double kToneAmplitude = 8000.0;

constexpr Uint32 kQueuePollMs = 5;

SDL_AudioDeviceID device = 0;
Uint32 deviceBufferMs = 0;
bool shutDownAtExit = false;

SDL_AudioDeviceID OpenDevice() {
    SDL_AudioSpec wanted{};
    wanted.freq = kRate;
    wanted.format = kFormat;
    wanted.channels = kChannels;
    wanted.samples = kBufferSamples;
    SDL_AudioSpec obtained{};
    SDL_AudioDeviceID opened = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (opened != 0) {
        deviceBufferMs = (obtained.samples * 1000u + kRate - 1) / kRate;
        SDL_PauseAudioDevice(opened, 0);
    }
    return opened;
}

void DropAlsaError(const char*, int, const char*, int, const char*, ...) {}

// Without a sound card ALSA writes its complaints to stderr; the service shows no messages, so
// they go to a handler that drops them. SDL has loaded libasound by now when ALSA is its driver.
void SilenceAlsaErrors() {
    using SetErrorHandler = int (*)(decltype(&DropAlsaError));
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (alsa == nullptr) {
        return;
    }
    if (auto setHandler =
            reinterpret_cast<SetErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) {
        setHandler(DropAlsaError);
    }
    dlclose(alsa);
}

// Opens the device on first use. Without a usable sound card, SDL's dummy driver takes its place:
// it consumes samples in real time, so waits keep their length.
bool EnsureDeviceOpen() {
    if (device != 0) {
        return true;
    }
    // Otherwise SDL's SIGINT/SIGTERM handlers would keep the process from ending on those signals.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        SilenceAlsaErrors();
        device = OpenDevice();
    }
    if (device == 0) {
        SDL_AudioQuit();
        if (SDL_AudioInit("dummy") == 0) {
            device = OpenDevice();
        }
    }
    if (device == 0) {
        ShutDownSound();
        return false;
    }
    if (!shutDownAtExit) {
        std::atexit(ShutDownSound);
        shutDownAtExit = true;
    }
    return true;
}

// The file a sound name stands for: bare names live in the executable's folder.
std::string SoundPath(const char* name) {
    std::string path = name;
    if (path.find('/') != std::string::npos) {
        return path;
    }
    char module[4096];
    DWORD length = GetModuleFileNameA(nullptr, module, sizeof module);
    if (length == 0 || length >= sizeof module) {
        return path;
    }
    PathRemoveFileSpecA(module);
    return std::string(module) + "/" + path;
}

// `path` when it exists, else the first (by byte order) entry of its folder whose name matches
// ignoring ASCII letter case, else empty.
std::string ExistingFile(const std::string& path) {
    if (access(path.c_str(), F_OK) == 0) {
        return path;
    }
    std::size_t slash = path.rfind('/');
    std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    std::string_view wanted = std::string_view(path).substr(slash + 1);
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr) {
        return {};
    }
    std::string match;
    while (const dirent* entry = readdir(dir)) {
        std::string_view candidate = entry->d_name;
        if (SameIgnoringAsciiCase(candidate, wanted) && (match.empty() || candidate < match)) {
            match = candidate;
        }
    }
    closedir(dir);
    return match.empty() ? match : path.substr(0, slash + 1) + match;
}

struct WavFree {
    void operator()(Uint8* pcm) const { SDL_FreeWAV(pcm); }
};

// The WAV file's samples in the device format, or nothing when it cannot be read.
// Only a regular file is read: a FIFO would keep the program waiting.
std::optional<std::vector<Uint8>> LoadInDeviceFormat(const std::string& path) {
    std::optional<std::string> file = ReadFileBytes(path);
    if (!file) {
        return std::nullopt;
    }
    SDL_AudioSpec fileFormat;
    Uint8* raw = nullptr;
    Uint32 length = 0;
    SDL_RWops* bytes = SDL_RWFromConstMem(file->data(), static_cast<int>(file->size()));
    if (SDL_LoadWAV_RW(bytes, 1, &fileFormat, &raw, &length) == nullptr) {
        return std::nullopt;
    }
    std::unique_ptr<Uint8, WavFree> owned(raw);
    SDL_AudioCVT cvt;
    int conversion = SDL_BuildAudioCVT(&cvt, fileFormat.format, fileFormat.channels,
                                       fileFormat.freq, kFormat, kChannels, kRate);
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
    if (SDL_ConvertAudio(&cvt) != 0) {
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
        double phase = 2.0 * std::numbers::pi * kToneHz * i / kRate;
        auto sample = static_cast<Sint16>(std::lround(kToneAmplitude * envelope * std::sin(phase)));
        std::memcpy(pcm.data() + i * sizeof sample, &sample, sizeof sample);
    }
    return pcm;
}

// Replaces whatever is queued; the lock keeps the device from playing silence in between.
void Play(const std::vector<Uint8>& pcm) {
    SDL_LockAudioDevice(device);
    SDL_ClearQueuedAudio(device);
    SDL_QueueAudio(device, pcm.data(), static_cast<Uint32>(pcm.size()));
    SDL_UnlockAudioDevice(device);
}

void WaitUntilPlayed() {
    while (SDL_GetQueuedAudioSize(device) > 0) {
        SDL_Delay(kQueuePollMs);
    }
    // The queue empties when the device takes its last buffer, which then still has to play.
    SDL_Delay(deviceBufferMs);
}

}  // namespace

BOOL sndPlaySoundA(const char* name, UINT flags) {
    if (name == nullptr) {
        if (device != 0) {
            SDL_ClearQueuedAudio(device);
        }
        return TRUE;
    }
    if (!EnsureDeviceOpen()) {
        return FALSE;
    }
    std::optional<std::vector<Uint8>> pcm;
    std::string path = ExistingFile(SoundPath(name));
    if (!path.empty()) {
        pcm = LoadInDeviceFormat(path);
    }
    if (!pcm && (flags & SND_NODEFAULT) == 0) {
        pcm = DefaultTone();
    }
    if (!pcm) {
        SDL_ClearQueuedAudio(device);
        return FALSE;
    }
    Play(*pcm);
    if ((flags & SND_ASYNC) == 0) {
        WaitUntilPlayed();
    }
    return TRUE;
}

void ShutDownSound() {
    if (device != 0) {
        SDL_CloseAudioDevice(device);
        device = 0;
    }
    // SDL_AudioQuit also ends the dummy driver when it was started outside SDL_InitSubSystem.
    SDL_AudioQuit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}
