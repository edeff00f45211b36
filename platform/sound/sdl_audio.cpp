// Loading the SDL2 library and its calls with dlopen, once.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sdl_audio.h"

#include <dlfcn.h>

namespace {

// Casts the symbol to the exact pointer type of the field it fills, so one template serves every
// SdlAudio member; false when the symbol is absent.
template <class Function>
bool Find(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

}  // namespace

const SdlAudio* Sdl() {
    // The lambda runs only on the first call, and C++ makes that static's initialization
    // thread-safe; its result, null included, is kept, so a failed load is never retried.
    static const SdlAudio* const loaded = []() -> const SdlAudio* {
        void* library = dlopen("libSDL2-2.0.so.0", RTLD_LAZY | RTLD_LOCAL);
        if (library == nullptr) {
            return nullptr;
        }
        // Static so that the pointer returned below stays valid after the lambda ends.
        static SdlAudio calls;
        // The && chain stops at the first missing symbol, and the whole table is then refused, so
        // callers never get some calls without the others.
        const bool found =
            Find(library, "SDL_SetHint", calls.SetHint) &&
            Find(library, "SDL_InitSubSystem", calls.InitSubSystem) &&
            Find(library, "SDL_QuitSubSystem", calls.QuitSubSystem) &&
            Find(library, "SDL_AudioInit", calls.AudioInit) &&
            Find(library, "SDL_AudioQuit", calls.AudioQuit) &&
            Find(library, "SDL_GetCurrentAudioDriver", calls.GetCurrentAudioDriver) &&
            Find(library, "SDL_OpenAudioDevice", calls.OpenAudioDevice) &&
            Find(library, "SDL_CloseAudioDevice", calls.CloseAudioDevice) &&
            Find(library, "SDL_PauseAudioDevice", calls.PauseAudioDevice) &&
            Find(library, "SDL_AddTimer", calls.AddTimer) &&
            Find(library, "SDL_RWFromConstMem", calls.RWFromConstMem) &&
            Find(library, "SDL_LoadWAV_RW", calls.LoadWAV_RW) &&
            Find(library, "SDL_FreeWAV", calls.FreeWAV) &&
            Find(library, "SDL_BuildAudioCVT", calls.BuildAudioCVT) &&
            Find(library, "SDL_ConvertAudio", calls.ConvertAudio);
        return found ? &calls : nullptr;  // the library stays loaded for the process's life
    }();
    return loaded;
}
