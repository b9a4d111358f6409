// The sound effects and the music as the sound devices will meet them: RIFF/WAVE PCM files under
// the names of the game's effect table, and a standard MIDI file that loops on a bar line.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "assets/sound/Wave.h"
#include "platform/SdlAudioBackend.h"
#include "tests/assets/AssetFiles.h"
#include "tests/support/TempFolder.h"

namespace {

using Bytes = std::vector<unsigned char>;

// The game's effects by index.
constexpr const char* kEffectFiles[15] = {
    "se4d.wav", "se4b.wav", "se4c.wav", "se3a.wav", "se3b.wav", "se3c.wav", "se3d.wav", "se4a.wav",
    "se2d.wav", "se2c.wav", "se1a.wav", "se1b.wav", "se1c.wav", "se1d.wav", "se1e.wav",
};
constexpr const char* kMusicFile = "kvrmsc1.MID";

std::uint32_t Le(const Bytes& b, size_t at, int n) {
    std::uint32_t v = 0;
    for (int i = n - 1; i >= 0; --i)
        v = (v << 8) | b.at(at + i);
    return v;
}
std::uint32_t Be(const Bytes& b, size_t at, int n) {
    std::uint32_t v = 0;
    for (int i = 0; i < n; ++i)
        v = (v << 8) | b.at(at + i);
    return v;
}
bool TagAt(const Bytes& b, size_t at, const char* tag) {
    return b.size() >= at + 4 && std::memcmp(&b[at], tag, 4) == 0;
}

struct Wave {
    int format = 0, channels = 0, rate = 0, bits = 0;
    std::vector<std::int16_t> samples;
};

// Walks the chunks as a RIFF reader does; a failure names what is wrong.
testing::AssertionResult ParseWave(const Bytes& file, Wave& wave) {
    if (!TagAt(file, 0, "RIFF") || !TagAt(file, 8, "WAVE")) return testing::AssertionFailure() << "no RIFF/WAVE";
    if (Le(file, 4, 4) != file.size() - 8) return testing::AssertionFailure() << "RIFF size " << Le(file, 4, 4);
    bool haveFormat = false, haveData = false;
    for (size_t at = 12; at + 8 <= file.size();) {
        const std::uint32_t size = Le(file, at + 4, 4);
        if (at + 8 + size > file.size()) return testing::AssertionFailure() << "chunk runs past the end";
        if (TagAt(file, at, "fmt ")) {
            wave.format = static_cast<int>(Le(file, at + 8, 2));
            wave.channels = static_cast<int>(Le(file, at + 10, 2));
            wave.rate = static_cast<int>(Le(file, at + 12, 4));
            wave.bits = static_cast<int>(Le(file, at + 22, 2));
            if (Le(file, at + 16, 4) != static_cast<std::uint32_t>(wave.rate * wave.channels * wave.bits / 8))
                return testing::AssertionFailure() << "byte rate";
            haveFormat = true;
        } else if (TagAt(file, at, "data")) {
            if (!haveFormat) return testing::AssertionFailure() << "data before fmt";
            for (size_t i = 0; i + 1 < size; i += 2)
                wave.samples.push_back(static_cast<std::int16_t>(Le(file, at + 8 + i, 2)));
            haveData = true;
        }
        at += 8 + size + (size & 1);
    }
    if (!haveData) return testing::AssertionFailure() << "no data chunk";
    return testing::AssertionSuccess();
}

TEST(SoundFilesTest, EveryEffectIsAudiblePcm) {
    std::set<Bytes> distinct;
    for (const char* name : kEffectFiles) {
        SCOPED_TRACE(name);
        const Bytes file = ReadGameFile(name);
        ASSERT_FALSE(file.empty());
        Wave wave;
        ASSERT_TRUE(ParseWave(file, wave));
        EXPECT_EQ(wave.format, 1);
        EXPECT_EQ(wave.channels, 1);
        EXPECT_EQ(wave.bits, 16);
        EXPECT_EQ(wave.rate, 22050);
        const double seconds = double(wave.samples.size()) / wave.rate;
        EXPECT_GE(seconds, 0.5);
        EXPECT_LE(seconds, 4.0);
        int peak = 0;
        for (std::int16_t s : wave.samples)
            peak = std::max(peak, std::abs(int(s)));
        EXPECT_GT(peak, 16000);
        // Faded out: no click when the device stops at the end.
        ASSERT_FALSE(wave.samples.empty());
        EXPECT_LT(std::abs(int(wave.samples.back())), 200);
        distinct.insert(file);
    }
    EXPECT_EQ(distinct.size(), std::size(kEffectFiles));
}

TEST(SoundFilesTest, TheSynthesiserFollowsTheGamesEffectOrder) {
    const auto& effects = soundgen::SoundEffects();
    ASSERT_EQ(effects.size(), std::size(kEffectFiles));
    for (size_t i = 0; i < effects.size(); ++i)
        EXPECT_STREQ(effects[i].file, kEffectFiles[i]) << "index " << i;
}

struct MidiTrack {
    std::uint32_t endTick = 0;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> tempos; // tick, microseconds a quarter
    std::map<int, std::uint32_t> firstNote;                      // channel -> tick
    std::map<int, std::uint32_t> firstProgram;                   // channel -> tick
    int notes = 0;
};

// Reads one MTrk body with running status; notes must be switched off before the track ends.
testing::AssertionResult ParseTrack(const Bytes& file, size_t at, size_t end, MidiTrack& track) {
    std::uint32_t tick = 0;
    int status = 0;
    std::map<std::pair<int, int>, int> sounding;
    bool ended = false;
    while (at < end) {
        if (ended) return testing::AssertionFailure() << "events after the end of the track";
        std::uint32_t delta = 0;
        for (int i = 0;; ++i) {
            if (i == 4 || at >= end) return testing::AssertionFailure() << "bad delta time";
            const unsigned char byte = file[at++];
            delta = (delta << 7) | (byte & 0x7F);
            if (!(byte & 0x80)) break;
        }
        tick += delta;
        if (file.at(at) & 0x80) status = file[at++];
        if (status == 0xFF) {
            const int type = file.at(at++);
            const std::uint32_t length = file.at(at++); // our meta events are all shorter than 128
            if (type == 0x2F) ended = true;
            if (type == 0x51) track.tempos.emplace_back(tick, Be(file, at, 3));
            at += length;
            status = 0;
            continue;
        }
        if (status < 0x80 || status >= 0xF0) return testing::AssertionFailure() << "bad status at " << at;
        const int kind = status & 0xF0, channel = status & 0x0F;
        const int a = file.at(at++);
        const int b = (kind == 0xC0 || kind == 0xD0) ? 0 : file.at(at++);
        if (kind == 0xC0 && !track.firstProgram.count(channel)) track.firstProgram[channel] = tick;
        if (kind == 0x90 && b > 0) {
            if (!track.firstNote.count(channel)) track.firstNote[channel] = tick;
            ++sounding[{channel, a}];
            ++track.notes;
        } else if (kind == 0x80 || (kind == 0x90 && b == 0)) {
            if (--sounding[{channel, a}] < 0) return testing::AssertionFailure() << "note off without note on";
        }
    }
    if (!ended) return testing::AssertionFailure() << "no end-of-track event";
    for (const auto& [key, count] : sounding)
        if (count != 0) return testing::AssertionFailure() << "note " << key.second << " still sounds at the end";
    track.endTick = tick;
    return testing::AssertionSuccess();
}

TEST(SoundFilesTest, TheMusicIsAStandardMidiFileThatLoopsOnABarLine) {
    const Bytes file = ReadGameFile(kMusicFile);
    ASSERT_TRUE(TagAt(file, 0, "MThd"));
    ASSERT_EQ(Be(file, 4, 4), 6u);
    EXPECT_EQ(Be(file, 8, 2), 1u); // several tracks played together
    const std::uint32_t trackCount = Be(file, 10, 2);
    const std::uint32_t division = Be(file, 12, 2);
    ASSERT_GT(division, 0u);
    ASSERT_LT(division, 0x8000u); // ticks a quarter, not SMPTE

    std::vector<MidiTrack> tracks;
    for (size_t at = 14; at < file.size();) {
        ASSERT_TRUE(TagAt(file, at, "MTrk")) << "at " << at;
        const size_t length = Be(file, at + 4, 4);
        ASSERT_LE(at + 8 + length, file.size());
        tracks.emplace_back();
        ASSERT_TRUE(ParseTrack(file, at + 8, at + 8 + length, tracks.back())) << "track " << tracks.size() - 1;
        at += 8 + length;
    }
    ASSERT_EQ(tracks.size(), trackCount);

    // All tracks end together on a bar line (4/4), so the restart from the top falls on the beat.
    const std::uint32_t end = tracks[0].endTick;
    for (const MidiTrack& track : tracks)
        EXPECT_EQ(track.endTick, end);
    EXPECT_EQ(end % (4 * division), 0u);

    // A tempo at the very start, so a restart does not keep the tempo of the last section; every
    // instrument set before its first note, for the same reason.
    ASSERT_FALSE(tracks[0].tempos.empty());
    EXPECT_EQ(tracks[0].tempos.front().first, 0u);
    int notes = 0;
    for (const MidiTrack& track : tracks) {
        notes += track.notes;
        for (const auto& [channel, tick] : track.firstNote) {
            if (channel == 9) continue; // percussion has no instrument to choose
            ASSERT_TRUE(track.firstProgram.count(channel)) << "channel " << channel;
            EXPECT_LE(track.firstProgram.at(channel), tick);
        }
    }
    EXPECT_GT(notes, 500);

    // A few minutes long, through the tempo map.
    double seconds = 0;
    auto tempos = tracks[0].tempos;
    tempos.emplace_back(end, 0);
    for (size_t i = 0; i + 1 < tempos.size(); ++i)
        seconds += double(tempos[i + 1].first - tempos[i].first) / division * tempos[i].second / 1e6;
    EXPECT_GE(seconds, 120.0);
    EXPECT_LE(seconds, 360.0);
}

// The real engine takes every file: SDL2_mixer for the effects, its MIDI player for the music.
// SDL's disk driver stands in for a sound card; the environment is read when the engine opens.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : m_name(name) {
        if (const char* old = std::getenv(name)) m_old = old, m_hadOld = true;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (m_hadOld)
            ::setenv(m_name, m_old.c_str(), 1);
        else
            ::unsetenv(m_name);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* m_name;
    std::string m_old;
    bool m_hadOld = false;
};

TEST(SoundFilesTest, TheSoundEngineLoadsEveryFile) {
    TempFolder folder;
    ScopedEnv driver("SDL_AUDIODRIVER", "disk"), output("SDL_DISKAUDIOFILE", folder / "out.raw"),
        delay("SDL_DISKAUDIODELAY", "1");
    CSdlAudioBackend engine;
    if (!engine.IsWaveUsable()) GTEST_SKIP() << "no audio output";
    UINT id = 1;
    for (const char* name : kEffectFiles) {
        EXPECT_EQ(engine.LoadWave(id, GameFilePath(name).c_str()), 0u) << name;
        engine.FreeWave(id++);
    }
    if (!engine.IsMidiUsable()) GTEST_SKIP() << "no MIDI player";
    EXPECT_EQ(engine.LoadMidi(id, GameFilePath(kMusicFile).c_str()), 0u);
    engine.FreeMidi(id);
}

} // namespace
