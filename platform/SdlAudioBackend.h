#pragma once
// The audio engine on SDL2_mixer: effects on one mixer channel, MIDI music through SDL_mixer's
// FluidSynth back end with a General MIDI soundfont. The output opens on the first question,
// once; without an audio device neither part is usable, without a soundfont the music is not.
// Tunes are built on a loader thread of the engine's own, so opening the music never waits for the
// synthesiser to load its soundfont; destroying the engine waits for a tune being built.
//
// One at a time: SDL_mixer has a single output and a single music-finished hook.
#include <memory>

#include "platform/AudioBackend.h"
#include "platform/String.h"

class CSdlAudioBackend : public IAudioBackend {
public:
    CSdlAudioBackend();
    ~CSdlAudioBackend() override;
    CSdlAudioBackend(const CSdlAudioBackend&) = delete;
    CSdlAudioBackend& operator=(const CSdlAudioBackend&) = delete;

    bool IsWaveUsable() override;
    bool IsMidiUsable() override;
    DWORD LoadWave(UINT id, const char* path) override;
    DWORD PlayWave(UINT id) override;
    void FreeWave(UINT id) override;
    DWORD LoadMidi(UINT id, const char* path) override;
    DWORD PlayMidi(UINT id) override;
    void FreeMidi(UINT id) override;
    UINT TakeEndedMidi() override;
    void SetEndSignal(std::function<void()> signal) override;

private:
    bool EnsureOpen();

    struct Impl;
    std::unique_ptr<Impl> m;
};

// The soundfont the music plays with: SDL_SOUNDFONTS when the user set it, else the first General
// MIDI soundfont installed at Debian's places; empty when there is none.
CString FindSoundFont();
