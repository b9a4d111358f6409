#include "platform/SdlAudioBackend.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "platform/FileSystem.h"
#include "platform/LeakCheck.h"
#include "platform/MciError.h"
#include "platform/RegularFile.h"
#include "platform/SdlMixerApi.h"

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

// Only what the library made is freed, so it is loaded by then.
struct ChunkFree {
    void operator()(Mix_Chunk* chunk) const { SdlMixerApi::Get()->FreeChunk(chunk); }
};
struct MusicFree {
    void operator()(Mix_Music* music) const { SdlMixerApi::Get()->FreeMusic(music); }
};

void RaiseEndSignal() {
    std::lock_guard<std::mutex> lock(g_hook.mutex);
    if (g_hook.signal && *g_hook.signal) (*g_hook.signal)();
}

// The effect channel's finished hook: the same wake, so that whoever waits for an effect to have
// played (the tests do) is told instead of watching the clock. The GUI finds no ended tune then.
void SDLCALL OnEffectStopped(int) { RaiseEndSignal(); }

// The whole file; false when it cannot be read.
bool ReadWholeFile(const char* path, std::string& bytes) {
    // Only a regular file: a FIFO or a device under a sound's name would hang the loader or never end.
    int fd = OpenRegularFile(path, O_RDONLY);
    if (fd < 0) return false;
    std::FILE* file = ::fdopen(fd, "rb");
    if (!file) {
        ::close(fd);
        return false;
    }
    char buffer[16384];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        bytes.append(buffer, got);
    const bool read = !std::ferror(file);
    std::fclose(file);
    return read;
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

// A synthesiser loads the whole soundfont when SDL_mixer builds a tune: tens of milliseconds when
// everything is warm, a third of a second in a fresh process on a busy machine. Far too long for
// the GUI thread, which would paint the title screen only after it. So a
// loader thread builds the tunes, a tune played before it is built starts once it is, and a built
// tune is shared by every device opened on the same bytes and kept after its last close, for the
// game reopens the same file whenever it restarts the music.
struct CSdlAudioBackend::Impl {
    struct Tune {
        std::string bytes; // the file as read at the open; never changed afterwards
        std::unique_ptr<Mix_Music, MusicFree> music;
        bool built = false; // the loader is done with it: music, or error
        DWORD error = 0;
    };
    using TunePtr = std::shared_ptr<Tune>;

    enum class Output { Unopened, Open, Failed };
    Output output = Output::Unopened;
    bool subsystem = false;
    const SdlMixerApi* mix = nullptr; // once the library is loaded
    bool mixer = false;
    bool midi = false;
    std::map<UINT, std::unique_ptr<Mix_Chunk, ChunkFree>> waves;
    UINT playingWave = 0;
    std::function<void()> signal;

    // The loader shares everything below; it takes the mutex before the mixer's audio lock, as the
    // GUI thread does.
    std::mutex mutex;
    std::map<UINT, TunePtr> tunes;
    TunePtr spare; // the tune closed last, until another takes its place
    // The device that plays, or waits for its tune to be built to start.
    UINT playingMidi = 0;
    bool started = false;
    // Its tune could not be built or started after PlayMidi said yes: it counts as ended at once,
    // and the replay that follows answers the error.
    bool cutShort = false;
    // The hook's count when playingMidi started; any stop after it is that tune's end, since
    // nothing else plays on the stream and our own halts clear playingMidi first.
    std::uint64_t stopsAtStart = 0;
    std::deque<TunePtr> queue;
    bool stopping = false;
    std::condition_variable queued;
    std::thread loader;

    bool Start(Tune& tune) {
        stopsAtStart = g_hook.stops.load();
        started = mix->PlayMusic(tune.music.get(), 0) == 0;
        return started;
    }
    void StopPlaying() {
        playingMidi = 0;
        started = false;
        cutShort = false;
        mix->HaltMusic();
    }
    bool UsedByDevice(const TunePtr& tune) const {
        for (const auto& [id, used] : tunes) {
            if (used == tune) return true;
        }
        return false;
    }
    void Load();
};

void CSdlAudioBackend::Impl::Load() {
    for (;;) {
        TunePtr tune;
        {
            std::unique_lock<std::mutex> lock(mutex);
            queued.wait(lock, [this] { return stopping || !queue.empty(); });
            if (stopping) return;
            tune = std::move(queue.front());
            queue.pop_front();
            // Closed before its turn came.
            if (!UsedByDevice(tune) && tune != spare) continue;
        }
        std::unique_ptr<Mix_Music, MusicFree> music;
        if (SDL_RWops* source = SDL_RWFromConstMem(tune->bytes.data(), static_cast<int>(tune->bytes.size())))
            music.reset(mix->LoadMUSType_RW(source, MUS_MID, 1));
        if (music && mix->GetMusicType(music.get()) != MUS_MID) music.reset();

        std::lock_guard<std::mutex> lock(mutex);
        tune->built = true;
        tune->music = std::move(music);
        if (!tune->music) tune->error = MCIERR_INVALID_FILE;
        auto waiting = tunes.find(playingMidi);
        if (waiting == tunes.end() || waiting->second != tune || started || cutShort) continue;
        if (!tune->music || !Start(*tune)) {
            cutShort = true;
            RaiseEndSignal();
        }
    }
}

CSdlAudioBackend::CSdlAudioBackend() : m(std::make_unique<Impl>()) {}

CSdlAudioBackend::~CSdlAudioBackend() {
    {
        std::lock_guard<std::mutex> lock(m->mutex);
        m->stopping = true;
        m->queue.clear();
    }
    m->queued.notify_all();
    // A tune being built is waited for: SDL_mixer must stay open under it.
    if (m->loader.joinable()) m->loader.join();
    {
        std::lock_guard<std::mutex> lock(g_hook.mutex);
        if (g_hook.signal == &m->signal) g_hook.signal = nullptr;
    }
    if (m->mixer) {
        m->mix->HookMusicFinished(nullptr);
        m->mix->ChannelFinished(nullptr);
        m->mix->HaltMusic();
        m->mix->HaltChannel(-1);
    }
    m->tunes.clear();
    m->spare.reset();
    m->waves.clear();
    if (m->mixer) {
        m->mix->CloseAudio();
        m->mix->Quit();
    }
    if (m->subsystem) {
        PinLoadedLibraries();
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
    m->mix = SdlMixerApi::Get();
    if (!m->mix) {
        std::fprintf(stderr, "tamrel: no sound output: %s\n", SdlMixerApi::LoadError());
        return false;
    }
    if (m->mix->OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kChunkFrames) != 0) {
        std::fprintf(stderr, "tamrel: no sound output: %s\n", Mix_GetError());
        return false;
    }
    m->mixer = true;
    m->output = Impl::Output::Open;
    m->mix->AllocateChannels(1);
    m->mix->HookMusicFinished(OnMusicStopped);
    m->mix->ChannelFinished(OnEffectStopped);

    CString soundFont = FindSoundFont();
    if (soundFont.IsEmpty()) {
        std::fprintf(stderr, "tamrel: no music: no General MIDI soundfont installed\n");
        return true;
    }
    m->mix->SetSoundFonts(soundFont);
    m->midi = (m->mix->Init(MIX_INIT_MID) & MIX_INIT_MID) != 0;
    if (!m->midi) std::fprintf(stderr, "tamrel: no music: %s\n", Mix_GetError());
    return true;
}

bool CSdlAudioBackend::IsWaveUsable() { return EnsureOpen(); }

bool CSdlAudioBackend::IsMidiUsable() { return EnsureOpen() && m->midi; }

DWORD CSdlAudioBackend::LoadWave(UINT id, const char* path) {
    if (!IsWaveUsable()) return MCIERR_WAVE_OUTPUTSUNSUITABLE;
    std::string bytes;
    if (!ReadWholeFile(path, bytes)) return MCIERR_INVALID_FILE;
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Mix_Chunk* chunk = source ? m->mix->LoadWAV_RW(source, 1) : nullptr;
    if (!chunk) return MCIERR_INVALID_FILE;
    m->waves[id].reset(chunk);
    return 0;
}

DWORD CSdlAudioBackend::PlayWave(UINT id) {
    auto it = m->waves.find(id);
    if (it == m->waves.end()) return MCIERR_INVALID_DEVICE_ID;
    // Naming the channel makes SDL_mixer stop what sounds there and start this one at 0.
    if (m->mix->PlayChannel(kEffectChannel, it->second.get(), 0) < 0) return MCIERR_HARDWARE;
    m->playingWave = id;
    return 0;
}

void CSdlAudioBackend::FreeWave(UINT id) {
    auto it = m->waves.find(id);
    if (it == m->waves.end()) return;
    if (m->playingWave == id) {
        m->mix->HaltChannel(kEffectChannel);
        m->playingWave = 0;
    }
    m->waves.erase(it);
}

DWORD CSdlAudioBackend::LoadMidi(UINT id, const char* path) {
    if (!IsMidiUsable()) return MMSYSERR_BADDEVICEID;
    // SDL_mixer takes anything named .mid for MIDI and FluidSynth parses it only once it plays,
    // where a bad file would "end" at once and loop for ever; refuse it here, as a sequencer does.
    std::string bytes;
    if (!ReadWholeFile(path, bytes) || bytes.compare(0, 4, "MThd") != 0) return MCIERR_INVALID_FILE;

    std::lock_guard<std::mutex> lock(m->mutex);
    Impl::TunePtr tune;
    if (m->spare && m->spare->bytes == bytes) tune = m->spare;
    for (const auto& [other, used] : m->tunes) {
        if (!tune && used->bytes == bytes) tune = used;
    }
    if (tune && tune->built && !tune->music) return tune->error;
    if (!tune) {
        tune = std::make_shared<Impl::Tune>();
        tune->bytes = std::move(bytes);
        m->queue.push_back(tune);
        if (!m->loader.joinable())
            m->loader = std::thread([impl = m.get()] {
                impl->Load();
                // SDL keeps per-thread error state for threads it did not start; free it here.
                SDL_TLSCleanup();
            });
        m->queued.notify_one();
    }
    m->tunes[id] = std::move(tune);
    return 0;
}

DWORD CSdlAudioBackend::PlayMidi(UINT id) {
    std::lock_guard<std::mutex> lock(m->mutex);
    auto it = m->tunes.find(id);
    if (it == m->tunes.end()) return MCIERR_INVALID_DEVICE_ID;
    Impl::Tune& tune = *it->second;
    if (tune.built && !tune.music) return tune.error;
    // Halt first: this halt raises the hook for the old tune, so the count taken at the start
    // belongs to the new one alone.
    m->StopPlaying();
    m->playingMidi = id;
    if (!tune.built) return 0; // the loader starts it
    if (!m->Start(tune)) {
        m->playingMidi = 0;
        return MCIERR_HARDWARE;
    }
    return 0;
}

void CSdlAudioBackend::FreeMidi(UINT id) {
    std::lock_guard<std::mutex> lock(m->mutex);
    auto it = m->tunes.find(id);
    if (it == m->tunes.end()) return;
    if (m->playingMidi == id) m->StopPlaying();
    Impl::TunePtr tune = std::move(it->second);
    m->tunes.erase(it);
    if (!m->UsedByDevice(tune) && !(tune->built && !tune->music)) m->spare = std::move(tune);
}

UINT CSdlAudioBackend::TakeEndedMidi() {
    std::lock_guard<std::mutex> lock(m->mutex);
    if (!m->playingMidi) return 0;
    if (!m->cutShort && !(m->started && g_hook.stops.load() != m->stopsAtStart)) return 0;
    UINT id = m->playingMidi;
    m->playingMidi = 0;
    m->started = false;
    m->cutShort = false;
    return id;
}

void CSdlAudioBackend::SetEndSignal(std::function<void()> signal) {
    std::lock_guard<std::mutex> lock(g_hook.mutex);
    m->signal = std::move(signal);
    g_hook.signal = &m->signal;
}
