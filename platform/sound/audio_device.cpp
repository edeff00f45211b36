// The device on SDL2's audio callback: the sound's bytes handed over buffer by buffer, the end
// time taken from the last hand-over, and a timer that closes the device once it has been idle.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio_device.h"

#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string_view>
#include <thread>

#include "sdl_audio.h"

namespace {

using Clock = std::chrono::steady_clock;

// About 11.6 ms: a new sound starts within one buffer, and a wait ends at most that late.
constexpr Uint16 kBufferSamples = 256;
// How long the device stays open after the last sound ended, so that a sound soon after needs no
// new device.
constexpr auto kIdleBeforeClosing = std::chrono::seconds(1);

struct Playback {
    std::vector<Uint8> pcm;
    std::size_t position = 0;  // bytes handed to the device so far
    bool handedOver = true;    // every byte has been (or there is nothing to play)
    Clock::time_point end;     // when the last byte handed over has been heard
    unsigned generation = 0;   // sounds started so far
};

std::mutex deviceMutex;    // opening and closing the device
std::mutex playbackMutex;  // the playback, which the audio thread reads and advances
std::condition_variable allHandedOver;
Playback playback;
SDL_AudioDeviceID device = 0;
bool audioStarted = false;        // SDL's audio and timer subsystems run
Clock::duration outputLatency{};  // from handing a buffer to the device to hearing its start
bool closeWhenIdle = true;  // false for the disk driver, whose file would start anew at each open
bool shutDownAtExit = false;

Clock::duration Duration(std::size_t bytes) {
    const double seconds = double(bytes / sizeof(Sint16)) / kDeviceRate;
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

// The audio thread's request for the next buffer: the sound's next bytes, then silence.
void SDLCALL FillBuffer(void*, Uint8* buffer, int length) {
    std::lock_guard lock(playbackMutex);
    const std::size_t wanted = std::size_t(length);
    const std::size_t count = std::min(wanted, playback.pcm.size() - playback.position);
    if (count > 0) {  // an empty sound has no bytes to copy from, not even a pointer
        std::memcpy(buffer, playback.pcm.data() + playback.position, count);
    }
    std::memset(buffer + count, 0, wanted - count);
    playback.position += count;
    if (!playback.handedOver && playback.position == playback.pcm.size()) {
        playback.handedOver = true;
        playback.end = Clock::now() + outputLatency + Duration(count);
        allHandedOver.notify_all();
    }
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

SDL_AudioDeviceID OpenDevice() {
    SDL_AudioSpec wanted{};
    wanted.freq = kDeviceRate;
    wanted.format = kDeviceFormat;
    wanted.channels = kDeviceChannels;
    wanted.samples = kBufferSamples;
    wanted.callback = FillBuffer;
    SDL_AudioSpec obtained{};
    SDL_AudioDeviceID opened = Sdl()->OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (opened == 0) {
        return 0;
    }
    // A sound card plays a buffer after the one it holds; the dummy and disk drivers take each
    // buffer in real time from the moment it is handed over.
    const std::string_view driver = Sdl()->GetCurrentAudioDriver();
    const bool card = driver != "dummy" && driver != "disk";
    outputLatency = card ? Duration(obtained.samples * sizeof(Sint16)) : Clock::duration{};
    closeWhenIdle = driver != "disk";
    Sdl()->PauseAudioDevice(opened, 0);
    return opened;
}

void CloseDeviceHeld() {
    if (device != 0) {
        Sdl()->CloseAudioDevice(device);
        device = 0;
    }
}

// Opens the device on first use. Without a usable sound card, SDL's dummy driver takes its place:
// it consumes samples in real time, so waits keep their length.
bool EnsureDeviceOpen() {
    if (device != 0) {
        return true;
    }
    if (Sdl() == nullptr) {
        return false;
    }
    // SDL's audio starts once; a device closed while idle reopens on the driver chosen then.
    if (!audioStarted) {
        // Otherwise SDL's SIGINT/SIGTERM handlers would keep the process from ending on those
        // signals.
        Sdl()->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        audioStarted = true;
        if (Sdl()->InitSubSystem(SDL_INIT_AUDIO | SDL_INIT_TIMER) == 0) {
            SilenceAlsaErrors();
            device = OpenDevice();
        }
    } else {
        device = OpenDevice();
    }
    if (device == 0) {
        Sdl()->AudioQuit();
        if (Sdl()->AudioInit("dummy") == 0) {
            device = OpenDevice();
        }
    }
    if (device == 0) {
        return false;
    }
    if (!shutDownAtExit) {
        std::atexit(CloseSoundDevice);
        shutDownAtExit = true;
    }
    return true;
}

// SDL's timer thread: closes the device when no sound has started since the one that set the
// timer, and that one has been heard to its end.
Uint32 SDLCALL CloseWhenIdle(Uint32, void* startedAs) {
    std::lock_guard deviceLock(deviceMutex);
    {
        std::lock_guard lock(playbackMutex);
        const bool idle = playback.generation == unsigned(std::uintptr_t(startedAs)) &&
                          playback.handedOver && Clock::now() >= playback.end;
        if (!idle) {
            return 0;
        }
    }
    CloseDeviceHeld();
    return 0;
}

// Puts pcm in place of the sound that plays; the device must be open.
void ReplaceSoundHeld(std::vector<Uint8> pcm) {
    Clock::duration length;
    unsigned generation;
    {
        std::lock_guard lock(playbackMutex);
        length = Duration(pcm.size());
        playback.pcm = std::move(pcm);
        playback.position = 0;
        playback.handedOver = playback.pcm.empty();
        playback.end = Clock::now();
        generation = ++playback.generation;
    }
    if (!closeWhenIdle) {
        return;
    }
    const auto closeAfter = std::chrono::ceil<std::chrono::milliseconds>(
        length + outputLatency + Duration(kBufferSamples * sizeof(Sint16)) + kIdleBeforeClosing);
    Sdl()->AddTimer(Uint32(closeAfter.count()), CloseWhenIdle,
                    reinterpret_cast<void*>(std::uintptr_t(generation)));
}

}  // namespace

bool StartSound(std::vector<Uint8> pcm) {
    std::lock_guard deviceLock(deviceMutex);
    if (!EnsureDeviceOpen()) {
        return false;
    }
    ReplaceSoundHeld(std::move(pcm));
    return true;
}

void StopSound() {
    std::lock_guard deviceLock(deviceMutex);
    if (device != 0) {
        ReplaceSoundHeld({});
    }
}

void WaitForSoundEnd() {
    std::unique_lock lock(playbackMutex);
    allHandedOver.wait(lock, [] { return playback.handedOver; });
    const Clock::time_point end = playback.end;
    lock.unlock();
    std::this_thread::sleep_until(end);
}

void CloseSoundDevice() {
    {
        std::lock_guard deviceLock(deviceMutex);
        CloseDeviceHeld();
        if (!audioStarted) {
            return;
        }
        audioStarted = false;
    }
    // Outside the lock: leaving the timer subsystem waits for a CloseWhenIdle that may need it.
    Sdl()->AudioQuit();
    Sdl()->QuitSubSystem(SDL_INIT_AUDIO | SDL_INIT_TIMER);
    std::lock_guard lock(playbackMutex);
    playback.pcm.clear();
    playback.position = 0;
    playback.handedOver = true;
}
