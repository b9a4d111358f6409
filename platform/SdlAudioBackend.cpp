#include "platform/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>

#include "platform/FileSystem.h"
#include "platform/MciError.h"

namespace {

constexpr int kEffectChannel = 0;
constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
// About 23 ms at 44.1 kHz: an effect starts within a frame or two of the click that caused it.
constexpr int kChunkFrames = 1024;

constexpr const char* kSoundFonts[] = {
    "/usr/share/sounds/sf2/default-GM.sf2",
    "/usr/share/sounds/sf3/default-GM.sf3",
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
};

// SDL_mixer calls its music-finished hook on the audio thread when a tune runs out, and on the
// caller's thread inside Mix_HaltMusic, both under the mixer's audio lock. So the hook only
// counts and wakes; the GUI thread works out what the count means. Constant-initialised, so it
// outlives a backend that the program's static devices destroy at exit.
struct MusicHook {
    std::atomic<std::uint64_t> stops{0};
    std::mutex mutex;
    const std::function<void()>* signal = nullptr; // the live backend's, under the mutex
};

constinit MusicHook g_hook;

void SDLCALL OnMusicStopped() {
    g_hook.stops.fetch_add(1);
    std::lock_guard<std::mutex> lock(g_hook.mutex);
    if (g_hook.signal && *g_hook.signal) (*g_hook.signal)();
}

struct ChunkFree {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};
struct MusicFree {
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};

bool IsStandardMidiFile(const char* path) {
    std::FILE* file = std::fopen(path, "rb");
    if (!file) return false;
    char header[4] = {};
    bool midi = std::fread(header, 1, sizeof header, file) == sizeof header && std::memcmp(header, "MThd", 4) == 0;
    std::fclose(file);
    return midi;
}

} // namespace

CString FindSoundFont() {
    const char* fromUser = std::getenv("SDL_SOUNDFONTS");
    if (fromUser && *fromUser) return fromUser;
    for (const char* path : kSoundFonts) {
        if (FileExists(path)) return path;
    }
    return CString();
}

struct CSdlAudioBackend::Impl {
    enum class Output { Unopened, Open, Failed };
    Output output = Output::Unopened;
    bool subsystem = false;
    bool mixer = false;
    bool midi = false;
    std::map<UINT, std::unique_ptr<Mix_Chunk, ChunkFree>> waves;
    std::map<UINT, std::unique_ptr<Mix_Music, MusicFree>> tunes;
    UINT playingWave = 0;
    UINT playingMidi = 0;
    // The hook's count when playingMidi started; any stop after it is that tune's end, since
    // nothing else plays on the stream and our own halts clear playingMidi first.
    std::uint64_t stopsAtStart = 0;
    std::function<void()> signal;
};

CSdlAudioBackend::CSdlAudioBackend() : m(std::make_unique<Impl>()) {}

CSdlAudioBackend::~CSdlAudioBackend() {
    {
        std::lock_guard<std::mutex> lock(g_hook.mutex);
        if (g_hook.signal == &m->signal) g_hook.signal = nullptr;
    }
    if (m->mixer) {
        Mix_HookMusicFinished(nullptr);
        Mix_HaltMusic();
        Mix_HaltChannel(-1);
    }
    m->tunes.clear();
    m->waves.clear();
    if (m->mixer) {
        Mix_CloseAudio();
        Mix_Quit();
    }
    if (m->subsystem) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
    }
}

bool CSdlAudioBackend::EnsureOpen() {
    if (m->output != Impl::Output::Unopened) return m->output == Impl::Output::Open;
    m->output = Impl::Output::Failed;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "tamrel: no sound output: %s\n", SDL_GetError());
        return false;
    }
    m->subsystem = true;
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kChunkFrames) != 0) {
        std::fprintf(stderr, "tamrel: no sound output: %s\n", Mix_GetError());
        return false;
    }
    m->mixer = true;
    m->output = Impl::Output::Open;
    Mix_AllocateChannels(1);
    Mix_HookMusicFinished(OnMusicStopped);

    CString soundFont = FindSoundFont();
    if (soundFont.IsEmpty()) {
        std::fprintf(stderr, "tamrel: no music: no General MIDI soundfont installed\n");
        return true;
    }
    Mix_SetSoundFonts(soundFont);
    m->midi = (Mix_Init(MIX_INIT_MID) & MIX_INIT_MID) != 0;
    if (!m->midi) std::fprintf(stderr, "tamrel: no music: %s\n", Mix_GetError());
    return true;
}

bool CSdlAudioBackend::IsWaveUsable() { return EnsureOpen(); }

bool CSdlAudioBackend::IsMidiUsable() { return EnsureOpen() && m->midi; }

DWORD CSdlAudioBackend::LoadWave(UINT id, const char* path) {
    if (!IsWaveUsable()) return MCIERR_WAVE_OUTPUTSUNSUITABLE;
    Mix_Chunk* chunk = Mix_LoadWAV(path);
    if (!chunk) return MCIERR_INVALID_FILE;
    m->waves[id].reset(chunk);
    return 0;
}

DWORD CSdlAudioBackend::PlayWave(UINT id) {
    auto it = m->waves.find(id);
    if (it == m->waves.end()) return MCIERR_INVALID_DEVICE_ID;
    // Naming the channel makes SDL_mixer stop what sounds there and start this one at 0.
    if (Mix_PlayChannel(kEffectChannel, it->second.get(), 0) < 0) return MCIERR_HARDWARE;
    m->playingWave = id;
    return 0;
}

void CSdlAudioBackend::FreeWave(UINT id) {
    auto it = m->waves.find(id);
    if (it == m->waves.end()) return;
    if (m->playingWave == id) {
        Mix_HaltChannel(kEffectChannel);
        m->playingWave = 0;
    }
    m->waves.erase(it);
}

DWORD CSdlAudioBackend::LoadMidi(UINT id, const char* path) {
    if (!IsMidiUsable()) return MMSYSERR_BADDEVICEID;
    // SDL_mixer takes anything named .mid for MIDI and FluidSynth parses it only once it plays,
    // where a bad file would "end" at once and loop for ever; refuse it here, as a sequencer does.
    if (!IsStandardMidiFile(path)) return MCIERR_INVALID_FILE;
    std::unique_ptr<Mix_Music, MusicFree> music(Mix_LoadMUS(path));
    if (!music || Mix_GetMusicType(music.get()) != MUS_MID) return MCIERR_INVALID_FILE;
    m->tunes[id] = std::move(music);
    return 0;
}

DWORD CSdlAudioBackend::PlayMidi(UINT id) {
    auto it = m->tunes.find(id);
    if (it == m->tunes.end()) return MCIERR_INVALID_DEVICE_ID;
    // Halt first: this halt raises the hook for the old tune, so the count taken afterwards
    // belongs to the new one alone.
    m->playingMidi = 0;
    Mix_HaltMusic();
    m->stopsAtStart = g_hook.stops.load();
    if (Mix_PlayMusic(it->second.get(), 0) != 0) return MCIERR_HARDWARE;
    m->playingMidi = id;
    return 0;
}

void CSdlAudioBackend::FreeMidi(UINT id) {
    auto it = m->tunes.find(id);
    if (it == m->tunes.end()) return;
    if (m->playingMidi == id) {
        m->playingMidi = 0;
        Mix_HaltMusic();
    }
    m->tunes.erase(it);
}

UINT CSdlAudioBackend::TakeEndedMidi() {
    if (!m->playingMidi || g_hook.stops.load() == m->stopsAtStart) return 0;
    UINT id = m->playingMidi;
    m->playingMidi = 0;
    return id;
}

void CSdlAudioBackend::SetEndSignal(std::function<void()> signal) {
    std::lock_guard<std::mutex> lock(g_hook.mutex);
    m->signal = std::move(signal);
    g_hook.signal = &m->signal;
}
