// The devices on the real SDL2_mixer engine. SDL's disk driver writes the mixed output to a file
// as fast as it is asked to, so these tests hear the output without a sound card and without
// playing in real time.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/SdlAudioBackend.h"
#include "platform/SoundDevices.h"
#include "tests/support/FifoFeeder.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr const char* kSdlMixerLibrary = "libSDL2_mixer-2.0.so.0";

bool IsSdlMixerLoaded() {
    void* handle = ::dlopen(kSdlMixerLibrary, RTLD_NOW | RTLD_NOLOAD);
    if (handle) ::dlclose(handle);
    return handle != nullptr;
}

// Taken before any test runs, when the libraries the program is linked with are all loaded.
const bool g_sdlMixerLoadedAtStart = IsSdlMixerLoaded();

class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : m_name(name) {
        if (const char* old = std::getenv(name)) m_old = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (m_old)
            ::setenv(m_name, m_old->c_str(), 1);
        else
            ::unsetenv(m_name);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

void PutLe(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}
void PutBe(std::string& out, std::uint32_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// 16-bit mono PCM: a 440 Hz tone.
std::string ToneWav(int milliseconds) {
    constexpr int kRate = 22050;
    const int samples = kRate * milliseconds / 1000;
    std::string data;
    for (int i = 0; i < samples; ++i) {
        auto sample = static_cast<std::int16_t>(8000 * std::sin(2 * M_PI * 440 * i / kRate));
        PutLe(data, static_cast<std::uint16_t>(sample), 2);
    }
    std::string wav = "RIFF";
    PutLe(wav, static_cast<std::uint32_t>(36 + data.size()), 4);
    wav += "WAVEfmt ";
    PutLe(wav, 16, 4);
    PutLe(wav, 1, 2); // PCM
    PutLe(wav, 1, 2); // mono
    PutLe(wav, kRate, 4);
    PutLe(wav, kRate * 2, 4);
    PutLe(wav, 2, 2);
    PutLe(wav, 16, 2);
    wav += "data";
    PutLe(wav, static_cast<std::uint32_t>(data.size()), 4);
    return wav + data;
}

// One track, a piano playing a major chord's notes from 'root' up (middle C by default), an eighth
// note each at the default tempo.
std::string ShortMidi(int root = 60) {
    std::string track = {0x00, static_cast<char>(0xC0), 0x00};
    for (int note : {root, root + 4, root + 7}) {
        track += {0x00, static_cast<char>(0x90), static_cast<char>(note), 0x64};
        track += {0x30, static_cast<char>(0x80), static_cast<char>(note), 0x40};
    }
    track += {0x00, static_cast<char>(0xFF), 0x2F, 0x00};
    std::string midi = "MThd";
    PutBe(midi, 6, 4);
    PutBe(midi, 0, 2); // one track
    PutBe(midi, 1, 2);
    PutBe(midi, 96, 2); // ticks per quarter note
    midi += "MTrk";
    PutBe(midi, static_cast<std::uint32_t>(track.size()), 4);
    return midi + track;
}

// The engine's end signal, raised on its audio thread whenever a tune or an effect may have
// stopped. The tests wait on it, as the GUI loop does, never on the clock.
class EndSignal {
public:
    std::function<void()> Handler() {
        return [this] {
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                ++m_count;
            }
            m_raised.notify_all();
        };
    }
    int Count() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_count;
    }
    // Blocks until the signal was raised more than 'seen' times in all. False only for an engine
    // that never raises it: the bound stops a broken engine from hanging the suite, and nothing
    // that works comes near it.
    bool WaitPast(int seen) {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_raised.wait_for(lock, std::chrono::seconds(60), [&] { return m_count > seen; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_raised;
    int m_count = 0;
};

// The mixed output written so far. SDL's disk driver writes each mixed buffer before mixing the
// next, so once the engine told that a sound ended, all but the last buffer of it is in the file.
class OutputFile {
public:
    explicit OutputFile(std::string path) : m_path(std::move(path)) {}
    ~OutputFile() {
        if (m_file) std::fclose(m_file);
    }
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    size_t Size() {
        ReadMore();
        return m_bytes.size();
    }
    // Whether a sample at or after byte 'from' is not silence (S16 silence is all zero).
    bool HasSoundAfter(size_t from) {
        ReadMore();
        for (size_t i = from; i < m_bytes.size(); ++i) {
            if (m_bytes[i] != 0) return true;
        }
        return false;
    }

private:
    void ReadMore() {
        if (!m_file) m_file = std::fopen(m_path.c_str(), "rb");
        if (!m_file) return;
        char buffer[65536];
        size_t got;
        while ((got = std::fread(buffer, 1, sizeof buffer, m_file)) > 0)
            m_bytes.append(buffer, got);
        std::clearerr(m_file);
    }

    std::string m_path;
    FILE* m_file = nullptr;
    std::string m_bytes;
};

struct Note {
    UINT id;
    UINT code;
    bool operator==(const Note&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Note& note) {
    return out << "{" << note.id << ", " << (note.code == MCI_NOTIFY_SUCCESSFUL ? "SUCCESSFUL" : "ABORTED") << "}";
}

// The music devices on the real engine, driven as the GUI loop drives them: a pass whenever the
// engine wakes it.
class MusicLoop {
public:
    MusicLoop() : devices(std::make_unique<CSdlAudioBackend>()) {
        devices.SetWakeHandler(m_ended.Handler());
        devices.SetNotifyHandler([this](UINT id, UINT code) { notes.push_back({id, code}); });
    }
    // Passes until 'count' notifications have come in all; false when they never do.
    bool PassUntil(size_t count) {
        while (notes.size() < count) {
            const int seen = m_ended.Count();
            devices.DeliverNotifications();
            if (notes.size() < count && !m_ended.WaitPast(seen)) return false;
        }
        return true;
    }
    UINT Open(const std::string& path) {
        UINT id = 0;
        EXPECT_EQ(devices.OpenSequencer(path.c_str(), id), 0u) << path;
        return id;
    }

private:
    EndSignal m_ended; // first, so the devices' last closes can still raise it

public:
    std::vector<Note> notes;
    CSoundDevices devices;
};

class SoundSdlTest : public ::testing::Test {
protected:
    // Before the engine opens: SDL reads the driver's settings when its audio starts.
    SoundSdlTest()
        : driver("SDL_AUDIODRIVER", "disk"), file("SDL_DISKAUDIOFILE", folder / "out.raw"),
          delay("SDL_DISKAUDIODELAY", "1"), output(folder / "out.raw") {}

    std::string Write(const char* name, const std::string& bytes) {
        folder.WriteFile(name, bytes);
        return folder / name;
    }

    TempFolder folder;
    ScopedEnv driver, file, delay;
    OutputFile output;
};

TEST_F(SoundSdlTest, AnEffectSoundsAndStopsOnClose) {
    std::string path = Write("se1a.wav", ToneWav(200));
    EndSignal ended;
    CSoundDevices devices(std::make_unique<CSdlAudioBackend>());
    devices.SetWakeHandler(ended.Handler());
    UINT id = 0;
    ASSERT_EQ(devices.OpenWave(path.c_str(), id), 0u);
    const int seen = ended.Count();
    ASSERT_EQ(devices.PlayWave(id), 0u);
    ASSERT_TRUE(ended.WaitPast(seen)) << "the tone never ended";
    EXPECT_TRUE(output.HasSoundAfter(0)) << "the tone never reached the output";
    EXPECT_EQ(devices.PlayWave(id), 0u) << "replay";
    EXPECT_EQ(devices.Close(id), 0u);
    EXPECT_EQ(devices.DeliverNotifications(), 0);
}

TEST_F(SoundSdlTest, MusicEndsByItselfIsNotifiedAndPlaysAgainFromTheStart) {
    if (FindSoundFont().IsEmpty()) GTEST_SKIP() << "no General MIDI soundfont installed";
    std::string path = Write("kvrmsc1.MID", ShortMidi());
    MusicLoop loop;
    CSoundDevices& devices = loop.devices;
    const std::vector<Note>& notes = loop.notes;

    UINT id = 0;
    ASSERT_EQ(devices.OpenSequencer(path.c_str(), id), 0u);
    ASSERT_EQ(devices.PlaySequencer(id, true), 0u);
    ASSERT_TRUE(loop.PassUntil(1)) << "the tune never ended";
    EXPECT_EQ(notes[0], (Note{id, MCI_NOTIFY_SUCCESSFUL}));
    EXPECT_TRUE(output.HasSoundAfter(0)) << "the tune made no sound";

    // The game's loop: the same device again from the start, after a played-out tune.
    // Anything the first play left in the writer's buffers lies well inside this margin.
    const size_t replayFrom = output.Size() + 64 * 1024;
    ASSERT_EQ(devices.PlaySequencer(id, true), 0u);
    ASSERT_TRUE(loop.PassUntil(2)) << "the replay never ended";
    EXPECT_EQ(notes[1], (Note{id, MCI_NOTIFY_SUCCESSFUL}));
    EXPECT_TRUE(output.HasSoundAfter(replayFrom)) << "the replay made no sound";

    ASSERT_EQ(devices.PlaySequencer(id, true), 0u);
    EXPECT_EQ(devices.Close(id), 0u);
    ASSERT_TRUE(loop.PassUntil(3));
    EXPECT_EQ(notes[2], (Note{id, MCI_NOTIFY_ABORTED}));
    EXPECT_EQ(devices.DeliverNotifications(), 0) << "a tune cut off by its close never ends by itself";
}

// Opening and playing answer before the synthesiser has its soundfont; whatever the engine is
// still building, only the tune played last may start, and only its end may be told.
TEST_F(SoundSdlTest, OnlyTheTunePlayedLastStartsOnceBuilt) {
    if (FindSoundFont().IsEmpty()) GTEST_SKIP() << "no General MIDI soundfont installed";
    std::string title = Write("kvrmsc1.MID", ShortMidi(60));
    std::string other = Write("kvrmsc2.MID", ShortMidi(72));
    MusicLoop loop;
    CSoundDevices& devices = loop.devices;

    const UINT closed = loop.Open(title);
    ASSERT_EQ(devices.PlaySequencer(closed, true), 0u);
    ASSERT_EQ(devices.Close(closed), 0u);
    const UINT replaced = loop.Open(other);
    ASSERT_EQ(devices.PlaySequencer(replaced, true), 0u);
    // The same file as the closed device's, so possibly the very tune still being built for it.
    const UINT last = loop.Open(title);
    ASSERT_EQ(devices.PlaySequencer(last, true), 0u);

    ASSERT_TRUE(loop.PassUntil(2)) << "the tune played last never ended";
    EXPECT_TRUE(output.HasSoundAfter(0)) << "nothing sounded";
    EXPECT_EQ(devices.Close(replaced), 0u);
    ASSERT_TRUE(loop.PassUntil(3));
    EXPECT_EQ(devices.DeliverNotifications(), 0);
    const std::vector<Note> expected = {
        {closed, MCI_NOTIFY_ABORTED}, {last, MCI_NOTIFY_SUCCESSFUL}, {replaced, MCI_NOTIFY_ABORTED}};
    EXPECT_EQ(loop.notes, expected);

    // Destroyed while a tune may still be in the making.
    ASSERT_EQ(devices.PlaySequencer(loop.Open(Write("kvrmsc3.MID", ShortMidi(48))), true), 0u);
}

// The game reopens its music file whenever it restarts the music, and may hold it open twice.
TEST_F(SoundSdlTest, DevicesOnTheSameFileShareItsTuneAndOutliveEachOther) {
    if (FindSoundFont().IsEmpty()) GTEST_SKIP() << "no General MIDI soundfont installed";
    std::string path = Write("kvrmsc1.MID", ShortMidi());
    MusicLoop loop;
    CSoundDevices& devices = loop.devices;

    const UINT playing = loop.Open(path);
    const UINT twin = loop.Open(path);
    ASSERT_EQ(devices.PlaySequencer(playing, true), 0u);
    EXPECT_EQ(devices.Close(twin), 0u);
    ASSERT_TRUE(loop.PassUntil(1)) << "closing the twin stopped the tune";
    EXPECT_EQ(loop.notes[0], (Note{playing, MCI_NOTIFY_SUCCESSFUL}));
    EXPECT_EQ(devices.Close(playing), 0u);

    const size_t reopenFrom = output.Size() + 64 * 1024;
    const UINT reopened = loop.Open(path);
    ASSERT_EQ(devices.PlaySequencer(reopened, true), 0u);
    ASSERT_TRUE(loop.PassUntil(2)) << "the reopened file never ended";
    EXPECT_EQ(loop.notes[1], (Note{reopened, MCI_NOTIFY_SUCCESSFUL}));
    EXPECT_TRUE(output.HasSoundAfter(reopenFrom)) << "the reopened file made no sound";
}

TEST(SoundSdlNoOutputTest, WithoutAnAudioDeviceBothPartsGoQuietWithTheirOwnCodes) {
    TempFolder folder;
    folder.WriteFile("se1a.wav", ToneWav(10));
    folder.WriteFile("kvrmsc1.MID", ShortMidi());
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    const struct {
        bool sequencer;
        const char* file;
        DWORD expected;
    } cases[] = {
        {false, "se1a.wav", MCIERR_WAVE_OUTPUTSUNSUITABLE},
        {true, "kvrmsc1.MID", MMSYSERR_BADDEVICEID},
    };
    for (const auto& c : cases) {
        CSoundDevices devices(std::make_unique<CSdlAudioBackend>());
        UINT id = 7;
        std::string path = folder / c.file;
        DWORD code = c.sequencer ? devices.OpenSequencer(path.c_str(), id) : devices.OpenWave(path.c_str(), id);
        EXPECT_EQ(code, c.expected) << c.file;
        EXPECT_EQ(id, 0u);
    }
}

// SDL2_mixer and the synthesiser's libraries it brings are loaded by the engine's first open,
// not with the program, and keep their names to themselves.
TEST(SoundSdlLibraryTest, TheProgramStartsWithoutTheMixerWhichTheFirstOpenLoadsForItselfAlone) {
    EXPECT_FALSE(g_sdlMixerLoadedAtStart) << "the program is linked with SDL2_mixer";
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    {
        CSdlAudioBackend engine;
        ASSERT_TRUE(engine.IsWaveUsable());
    }
    EXPECT_TRUE(IsSdlMixerLoaded());
    EXPECT_EQ(::dlsym(RTLD_DEFAULT, "Mix_OpenAudio"), nullptr);
    // Opened again after the first engine has gone.
    CSdlAudioBackend again;
    EXPECT_TRUE(again.IsWaveUsable());
}

// A FIFO under a sound's name is refused at once: the devices take it for no file, and the engine,
// asked directly (the name may change between the two), for a file that is no sound. The same
// bytes in a regular file load.
TEST_F(SoundSdlTest, AFifoIsNoSound) {
    FifoFeeder fifo(folder / "kvrse1.wav", ToneWav(10), '\0');
    const std::string regular = Write("kvrse2.wav", ToneWav(10));
    CSoundDevices devices(std::make_unique<CSdlAudioBackend>());
    UINT id = 7;
    EXPECT_EQ(devices.OpenWave((folder / "kvrse1.wav").c_str(), id), MCIERR_FILE_NOT_FOUND);
    EXPECT_EQ(id, 0u);

    CSdlAudioBackend backend;
    EXPECT_EQ(backend.LoadWave(1, (folder / "kvrse1.wav").c_str()), MCIERR_INVALID_FILE);
    EXPECT_EQ(backend.LoadWave(2, regular.c_str()), 0u);
    backend.FreeWave(2);
}

TEST_F(SoundSdlTest, TheSequencerRefusesFilesThatAreNotMidi) {
    if (FindSoundFont().IsEmpty()) GTEST_SKIP() << "no General MIDI soundfont installed";
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"tone.mid", ToneWav(10)},
        {"junk.mid", "not a sound at all"},
    };
    CSoundDevices devices(std::make_unique<CSdlAudioBackend>());
    for (const auto& c : cases) {
        std::string path = Write(c.name, c.bytes);
        UINT id = 7;
        EXPECT_EQ(devices.OpenSequencer(path.c_str(), id), MCIERR_INVALID_FILE) << c.name;
        EXPECT_EQ(id, 0u);
    }
}

} // namespace
