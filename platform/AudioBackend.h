#pragma once
// What the sound devices need from an audio engine: one effect channel, one music stream, and
// word when a tune stopped by itself. Two engines: SDL2_mixer (CSdlAudioBackend) and a
// silent one for tests and machines without sound (CNullAudioBackend).
//
// Everything here runs on the GUI thread except the end signal, which an engine may raise on
// its own audio thread.
#include <functional>

#include "platform/Types.h"

class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;

    // Whether effects / music can sound. The first question opens the output; an engine that
    // could not open keeps saying no for the rest of the run.
    virtual bool IsWaveUsable() = 0;
    virtual bool IsMidiUsable() = 0;

    // Loads are given the system's path (UTF-8, see platform/OsPath.h) of a file that exists; they
    // answer 0 or an MCI error code. The id is the device's, chosen by the caller and not in use.
    virtual DWORD LoadWave(UINT id, const char* path) = 0;
    // From the start on the one effect channel, cutting off whatever sounds there.
    virtual DWORD PlayWave(UINT id) = 0;
    // Stops the sound if it is the one on the channel.
    virtual void FreeWave(UINT id) = 0;

    // An engine may build the tune after answering and start a play only once it is built; a tune
    // that then proves unplayable ends at once, and the next PlayMidi answers why.
    virtual DWORD LoadMidi(UINT id, const char* path) = 0;
    // From the start, once, in place of any tune that plays.
    virtual DWORD PlayMidi(UINT id) = 0;
    // Stops the tune if it plays; a tune stopped this way never counts as ended.
    virtual void FreeMidi(UINT id) = 0;

    // The tune that has played to its end since it was started, 0 when none (asked once: the
    // answer is given only once per play).
    virtual UINT TakeEndedMidi() = 0;
    // Raised, possibly from another thread, whenever a tune or an effect may have stopped; it must
    // only wake the GUI thread, which then asks TakeEndedMidi.
    virtual void SetEndSignal(std::function<void()> signal) = 0;
};
