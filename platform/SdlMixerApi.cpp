/*
 * Opens the mixer library by name and fills a table of function pointers, one symbol lookup per
 * entry. The first call to either accessor builds a function-local static, which C++ initialises
 * once even when threads race; later calls read that same result. The table is handed out complete
 * or not at all: a single missing symbol makes the accessor return null, and the stored text names
 * it.
 */
#include "platform/SdlMixerApi.h"

#include <dlfcn.h>

#include <string>

namespace {

// The library's name as the linker records it for SDL2_mixer 2.x.
constexpr const char* kMixerLibrary = "libSDL2_mixer-2.0.so.0";

struct LoadedMixer {
    SdlMixerApi api{};
    bool complete = false;
    std::string error;

    LoadedMixer() {
        // Local: its symbols stay out of the lookups of libraries loaded after it.
        void* library = ::dlopen(kMixerLibrary, RTLD_NOW | RTLD_LOCAL);
        if (!library) {
            const char* why = ::dlerror();
            error = why ? why : kMixerLibrary;
            return;
        }
        // Set before the lookups because Find only ever clears it; a failed dlopen has already
        // returned with it still false.
        complete = true;
        Find(library, api.Init, "Mix_Init");
        Find(library, api.Quit, "Mix_Quit");
        Find(library, api.OpenAudio, "Mix_OpenAudio");
        Find(library, api.CloseAudio, "Mix_CloseAudio");
        Find(library, api.AllocateChannels, "Mix_AllocateChannels");
        Find(library, api.SetSoundFonts, "Mix_SetSoundFonts");
        Find(library, api.HookMusicFinished, "Mix_HookMusicFinished");
        Find(library, api.ChannelFinished, "Mix_ChannelFinished");
        Find(library, api.LoadWAV_RW, "Mix_LoadWAV_RW");
        Find(library, api.FreeChunk, "Mix_FreeChunk");
        Find(library, api.PlayChannel, "Mix_PlayChannel");
        Find(library, api.HaltChannel, "Mix_HaltChannel");
        Find(library, api.LoadMUSType_RW, "Mix_LoadMUSType_RW");
        Find(library, api.GetMusicType, "Mix_GetMusicType");
        Find(library, api.FreeMusic, "Mix_FreeMusic");
        Find(library, api.PlayMusic, "Mix_PlayMusic");
        Find(library, api.HaltMusic, "Mix_HaltMusic");
        // Never unloaded: its audio thread and hooks may run until the process ends.
    }

    template <typename Function> void Find(void* library, Function& function, const char* name) {
        function = reinterpret_cast<Function>(::dlsym(library, name));
        // Only the first missing symbol is reported: once complete is false, later misses return
        // here and leave the message alone.
        if (function || !complete) return;
        complete = false;
        error = std::string(kMixerLibrary) + " has no " + name;
    }
};

const LoadedMixer& Mixer() {
    static const LoadedMixer mixer;
    return mixer;
}

} // namespace

const SdlMixerApi* SdlMixerApi::Get() { return Mixer().complete ? &Mixer().api : nullptr; }

// An empty string, not null, after a full load.
const char* SdlMixerApi::LoadError() { return Mixer().error.c_str(); }
