#pragma once
// SDL2_mixer's functions, found in the library when the sound first opens instead of when the
// program starts: the library brings its synthesiser and about twenty libraries of that one's,
// which linked with the program cost every start before its first frame, whether any sound was
// played or not, and made every later symbol lookup of the display driver's walk them too. Loaded
// once, its symbols kept to itself, and never unloaded.
#include <SDL_mixer.h>

struct SdlMixerApi {
    decltype(&Mix_Init) Init;
    decltype(&Mix_Quit) Quit;
    decltype(&Mix_OpenAudio) OpenAudio;
    decltype(&Mix_CloseAudio) CloseAudio;
    decltype(&Mix_AllocateChannels) AllocateChannels;
    decltype(&Mix_SetSoundFonts) SetSoundFonts;
    decltype(&Mix_HookMusicFinished) HookMusicFinished;
    decltype(&Mix_ChannelFinished) ChannelFinished;
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW;
    decltype(&Mix_FreeChunk) FreeChunk;
    decltype(&Mix_PlayChannel) PlayChannel;
    decltype(&Mix_HaltChannel) HaltChannel;
    decltype(&Mix_LoadMUSType_RW) LoadMUSType_RW;
    decltype(&Mix_GetMusicType) GetMusicType;
    decltype(&Mix_FreeMusic) FreeMusic;
    decltype(&Mix_PlayMusic) PlayMusic;
    decltype(&Mix_HaltMusic) HaltMusic;

    // The functions, loaded on the first call from any thread; null when the library or one of
    // them is missing, and then `LoadError` says why.
    static const SdlMixerApi* Get();
    static const char* LoadError();
};
