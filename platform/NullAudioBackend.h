#pragma once
// The silent audio engine: nothing sounds, but it keeps a log of what was opened, played and
// closed, and a test decides whether an output exists, which errors come back, and when the
// music ends, so no test waits for real sound.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/AudioBackend.h"
#include "platform/String.h"

class CNullAudioBackend : public IAudioBackend {
public:
    void SetWaveUsable(bool usable) { m_waveUsable = usable; }
    void SetMidiUsable(bool usable) { m_midiUsable = usable; }
    // The code every later load / play answers instead of success, until set back to 0.
    void SetLoadError(DWORD code) { m_loadError = code; }
    void SetPlayError(DWORD code) { m_playError = code; }

    // The tune that plays reaches its end now. False when no tune plays.
    bool EndMusic();
    UINT PlayingMusic() const { return m_playingMidi; }
    UINT PlayingEffect() const { return m_playingWave; }

    // One line per successful call, in order: "open wave 1 <path>", "play wave 1", "close wave 1",
    // "open midi 2 <path>", "play midi 2", "close midi 2".
    const std::vector<std::string>& Log() const { return m_log; }
    void ClearLog() { m_log.clear(); }

    bool IsWaveUsable() override { return m_waveUsable; }
    bool IsMidiUsable() override { return m_midiUsable; }
    DWORD LoadWave(UINT id, const char* path) override;
    DWORD PlayWave(UINT id) override;
    void FreeWave(UINT id) override;
    DWORD LoadMidi(UINT id, const char* path) override;
    DWORD PlayMidi(UINT id) override;
    void FreeMidi(UINT id) override;
    UINT TakeEndedMidi() override;
    void SetEndSignal(std::function<void()> signal) override { m_signal = std::move(signal); }

private:
    void Record(const char* what, const char* kind, UINT id, const char* path = nullptr);

    bool m_waveUsable = true;
    bool m_midiUsable = true;
    DWORD m_loadError = 0;
    DWORD m_playError = 0;
    std::map<UINT, CString> m_waves;
    std::map<UINT, CString> m_tunes;
    UINT m_playingWave = 0;
    UINT m_playingMidi = 0;
    UINT m_endedMidi = 0;
    std::vector<std::string> m_log;
    std::function<void()> m_signal;
};
