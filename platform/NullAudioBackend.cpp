#include "platform/NullAudioBackend.h"

#include "platform/MciError.h"

void CNullAudioBackend::Record(const char* what, const char* kind, UINT id, const char* path) {
    std::string line = std::string(what) + " " + kind + " " + std::to_string(id);
    if (path) line += std::string(" ") + path;
    m_log.push_back(std::move(line));
}

DWORD CNullAudioBackend::LoadWave(UINT id, const char* path) {
    if (m_loadError) return m_loadError;
    m_waves[id] = path;
    Record("open", "wave", id, path);
    return 0;
}

DWORD CNullAudioBackend::PlayWave(UINT id) {
    if (!m_waves.count(id)) return MCIERR_INVALID_DEVICE_ID;
    if (m_playError) return m_playError;
    m_playingWave = id;
    Record("play", "wave", id);
    return 0;
}

void CNullAudioBackend::FreeWave(UINT id) {
    if (!m_waves.erase(id)) return;
    if (m_playingWave == id) m_playingWave = 0;
    Record("close", "wave", id);
}

DWORD CNullAudioBackend::LoadMidi(UINT id, const char* path) {
    if (m_loadError) return m_loadError;
    m_tunes[id] = path;
    Record("open", "midi", id, path);
    return 0;
}

DWORD CNullAudioBackend::PlayMidi(UINT id) {
    if (!m_tunes.count(id)) return MCIERR_INVALID_DEVICE_ID;
    // Like the real stream: whatever played is cut off before the new start is tried.
    m_playingMidi = 0;
    m_endedMidi = 0;
    if (m_playError) return m_playError;
    m_playingMidi = id;
    Record("play", "midi", id);
    return 0;
}

void CNullAudioBackend::FreeMidi(UINT id) {
    if (!m_tunes.erase(id)) return;
    if (m_playingMidi == id) m_playingMidi = 0;
    if (m_endedMidi == id) m_endedMidi = 0;
    Record("close", "midi", id);
}

bool CNullAudioBackend::EndMusic() {
    if (!m_playingMidi) return false;
    m_endedMidi = m_playingMidi;
    m_playingMidi = 0;
    if (m_signal) m_signal();
    return true;
}

UINT CNullAudioBackend::TakeEndedMidi() {
    UINT id = m_endedMidi;
    m_endedMidi = 0;
    return id;
}
