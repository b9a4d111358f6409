#include "assets/sound/Music.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <string>

namespace soundgen {

namespace {

constexpr int kBar = 4 * kTicksPerQuarter; // everything is in 4/4

struct Event {
    int tick;
    int order; // at one tick: note-offs first, so a repeated note restarts cleanly
    std::vector<std::uint8_t> bytes;
};

class TrackWriter {
public:
    void Meta(int tick, std::uint8_t type, const std::vector<std::uint8_t>& data) {
        std::vector<std::uint8_t> bytes{0xFF, type};
        AppendLength(bytes, static_cast<std::uint32_t>(data.size()));
        bytes.insert(bytes.end(), data.begin(), data.end());
        m_events.push_back({tick, 0, bytes});
    }
    void Name(const std::string& name) { Meta(0, 0x03, std::vector<std::uint8_t>(name.begin(), name.end())); }
    void Tempo(int tick, int bpm) {
        const std::uint32_t micro = 60000000u / static_cast<std::uint32_t>(bpm);
        Meta(tick, 0x51,
             {static_cast<std::uint8_t>(micro >> 16), static_cast<std::uint8_t>(micro >> 8),
              static_cast<std::uint8_t>(micro)});
    }
    void Channel(int tick, std::uint8_t status, std::uint8_t a, int b = -1) {
        std::vector<std::uint8_t> bytes{status, a};
        if (b >= 0) bytes.push_back(static_cast<std::uint8_t>(b));
        m_events.push_back({tick, 1, bytes});
    }
    void Note(int channel, int tick, int length, int key, int velocity) {
        m_events.push_back({tick,
                            2,
                            {static_cast<std::uint8_t>(0x90 | channel), static_cast<std::uint8_t>(key),
                             static_cast<std::uint8_t>(velocity)}});
        m_events.push_back(
            {tick + length, 0, {static_cast<std::uint8_t>(0x80 | channel), static_cast<std::uint8_t>(key), 0}});
    }

    // Every track ends on the same tick, the end of the last bar, so the music loops on the beat.
    std::vector<std::uint8_t> Chunk(int endTick) {
        std::stable_sort(m_events.begin(), m_events.end(), [](const Event& a, const Event& b) {
            return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
        });
        std::vector<std::uint8_t> body;
        int last = 0;
        for (const Event& e : m_events) {
            AppendLength(body, static_cast<std::uint32_t>(e.tick - last));
            body.insert(body.end(), e.bytes.begin(), e.bytes.end());
            last = e.tick;
        }
        AppendLength(body, static_cast<std::uint32_t>(endTick - last));
        body.insert(body.end(), {0xFF, 0x2F, 0x00});
        std::vector<std::uint8_t> chunk{'M', 'T', 'r', 'k'};
        Append32(chunk, static_cast<std::uint32_t>(body.size()));
        chunk.insert(chunk.end(), body.begin(), body.end());
        return chunk;
    }

    static void Append32(std::vector<std::uint8_t>& out, std::uint32_t value) {
        for (int shift = 24; shift >= 0; shift -= 8)
            out.push_back(static_cast<std::uint8_t>(value >> shift));
    }

private:
    static void AppendLength(std::vector<std::uint8_t>& out, std::uint32_t value) {
        std::uint8_t groups[5];
        int n = 0;
        do {
            groups[n++] = value & 0x7F;
            value >>= 7;
        } while (value != 0);
        while (n-- > 0)
            out.push_back(static_cast<std::uint8_t>(groups[n] | (n > 0 ? 0x80 : 0)));
    }

    std::vector<Event> m_events;
};

// "Bb4q." is B flat in octave 4 (middle C is C4), a dotted quarter; "rh" a half rest.
// Durations: w whole, h half, q quarter, e eighth, s sixteenth.
struct ScoreNote {
    int key; // -1 for a rest
    int length;
};

int Duration(char letter) {
    switch (letter) {
    case 'w':
        return kBar;
    case 'h':
        return kBar / 2;
    case 'q':
        return kTicksPerQuarter;
    case 'e':
        return kTicksPerQuarter / 2;
    case 's':
        return kTicksPerQuarter / 4;
    default:
        throw std::invalid_argument("bad duration");
    }
}

std::vector<ScoreNote> ParseLine(const std::string& line) {
    static constexpr int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    std::vector<ScoreNote> notes;
    std::istringstream in(line);
    std::string token;
    while (in >> token) {
        if (token == "|") continue;
        size_t pos = 0;
        int key = -1;
        if (token[0] != 'r') {
            key = kSemitone[token[0] - 'A'];
            pos = 1;
            if (token[pos] == 'b')
                --key, ++pos;
            else if (token[pos] == '#')
                ++key, ++pos;
            key += 12 * (token[pos] - '0' + 1);
            ++pos;
        } else {
            pos = 1;
        }
        int length = Duration(token[pos++]);
        if (pos < token.size() && token[pos] == '.') length += length / 2;
        notes.push_back({key, length});
    }
    return notes;
}

// Chords by name: root and quality.
std::vector<int> ChordKeys(const std::string& name, int octave) {
    static constexpr int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};
    int root = kSemitone[name[0] - 'A'];
    size_t pos = 1;
    if (pos < name.size() && name[pos] == 'b') --root, ++pos;
    const std::string quality = name.substr(pos);
    const int base = root + 12 * (octave + 1);
    std::vector<int> keys{base, base + (quality.starts_with("m") ? 3 : 4), base + 7};
    if (quality.ends_with("7")) keys.push_back(base + 10);
    return keys;
}

std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    std::string word;
    while (in >> word)
        if (word != "|") words.push_back(word);
    return words;
}

enum Channel { kMelody = 0, kHarmony = 1, kBass = 2, kCounter = 3, kDrums = 9 };
enum Drum { kBassDrum = 36, kSnare = 38, kCrash = 49, kSnareRoll = 40 };

struct Section {
    int bars;
    int bpm;
    bool march; // oom-pah accompaniment and drums, or sustained chords
    const char* melody;
    const char* chords; // two chords a bar
    int melodyProgram;
    int harmonyProgram;
    int bassProgram;
    int transpose; // melody octave shift in semitones
};

// A march in B flat with a second strain in E flat, the calm theme in E flat twice (flute, then
// strings), the march again and a bridge that ends on the dominant, so that the loop back to the
// first bar resolves.
const char* const kMarchA =
    "F4q. F4e Bb4q D5q | F5h D5q Bb4q | C5q. C5e Eb5q C5q | A4h F4h | G4q. A4e Bb4q G4q | F4q Bb4q D5q F5q | "
    "Eb5q D5q C5q A4q | C5h rq F4q | Bb4q. Bb4e D5q F5q | Bb5h G5q Eb5q | D5q. D5e F5q D5q | C5h A4h | "
    "Bb4q D5q G5q Bb5q | A5q G5q F5q Eb5q | D5q F5q C5q A4q | Bb4h Bb4q rq";
const char* const kMarchAChords =
    "Bb Bb | Bb Bb | F7 F7 | F F | Gm Gm | Bb Bb | Eb F | F F7 | Bb Bb | Gm Eb | Bb Bb | F F | Bb Gm | F Cm | "
    "Bb F | Bb Bb";
const char* const kMarchB =
    "G4q Bb4q Eb5q G5q | F5q. Eb5e D5q C5q | Ab4q C5q F5q Ab5q | G5h Eb5h | C5q Eb5q Ab5q C6q | "
    "Bb5q. Ab5e G5q F5q | Eb5q G5q F5q D5q | Eb5h. rq | G4q Bb4q Eb5q G5q | F5q. Eb5e D5q C5q | "
    "Ab4q C5q F5q Ab5q | G5h Eb5h | C5q Eb5q Ab5q C6q | Bb5q. Ab5e G5q F5q | Eb5q C5q A4q C5q | F5h. rq";
const char* const kMarchBChords =
    "Eb Eb | Bb Bb | Ab Ab | Eb Eb | Ab Ab | Eb Bb | Eb Bb | Eb Eb | Eb Eb | Bb Bb | Ab Ab | Eb Eb | Ab Ab | "
    "Eb Bb | Cm F | F7 F7";
const char* const kCalm =
    "G5h. F5q | Eb5h Bb4h | C5q Eb5q Ab5q G5q | F5w | G5h. Ab5q | Bb5h Eb5h | D5q Eb5q F5q D5q | Eb5w | "
    "C6h. Bb5q | Ab5h G5h | F5q G5q Ab5q F5q | G5w | Ab5h. G5q | F5h Eb5h | D5h. Eb5q | Eb5w";
const char* const kCalmChords =
    "Eb Eb | Eb Eb | Ab Ab | Bb Bb | Eb Eb | Eb Cm | Bb Bb | Eb Eb | Ab Ab | Fm Eb | Bb Bb | Eb Eb | Fm Fm | "
    "Bb Cm | Bb Bb | Eb Eb";
const char* const kBridge = "Bb4q C5q D5q Eb5q | F5h F5h | Eb5q D5q C5q Bb4q | A4h. rq";
const char* const kBridgeChords = "Eb Eb | Bb Bb | Cm Cm | F7 F7";

constexpr int kTrumpet = 56, kHorns = 60, kTuba = 58, kFlute = 73, kStrings = 48, kViolins = 40, kContrabass = 43;

const Section kSections[] = {
    {16, 116, true, kMarchA, kMarchAChords, kTrumpet, kHorns, kTuba, 0},
    {16, 116, true, kMarchB, kMarchBChords, kTrumpet, kHorns, kTuba, 0},
    {16, 116, true, kMarchA, kMarchAChords, kTrumpet, kHorns, kTuba, 0},
    {16, 72, false, kCalm, kCalmChords, kFlute, kStrings, kContrabass, 0},
    {16, 72, false, kCalm, kCalmChords, kViolins, kStrings, kContrabass, -12},
    {4, 100, true, kBridge, kBridgeChords, kTrumpet, kHorns, kTuba, 0},
};

} // namespace

std::vector<std::uint8_t> ComposeMusic() {
    TrackWriter conductor, melody, harmony, bass, drums;
    conductor.Name("Ostrevo2");
    conductor.Meta(0, 0x58, {4, 2, 24, 8}); // 4/4
    melody.Name("Melody");
    harmony.Name("Harmony");
    bass.Name("Bass");
    drums.Name("Drums");
    for (auto [track, channel] : {std::pair{&melody, kMelody}, {&harmony, kHarmony}, {&bass, kBass}})
        track->Channel(0, static_cast<std::uint8_t>(0xB0 | channel), 7, 100);
    drums.Channel(0, 0xB0 | kDrums, 7, 90);

    int start = 0;
    for (const Section& section : kSections) {
        conductor.Tempo(start, section.bpm);
        melody.Channel(start, 0xC0 | kMelody, static_cast<std::uint8_t>(section.melodyProgram));
        harmony.Channel(start, 0xC0 | kHarmony, static_cast<std::uint8_t>(section.harmonyProgram));
        bass.Channel(start, 0xC0 | kBass, static_cast<std::uint8_t>(section.bassProgram));

        int tick = start;
        const int velocity = section.march ? 100 : 82;
        for (const ScoreNote& note : ParseLine(section.melody)) {
            // Detached in the march, legato in the calm theme.
            if (note.key >= 0)
                melody.Note(kMelody, tick, note.length * (section.march ? 85 : 98) / 100, note.key + section.transpose,
                            velocity);
            tick += note.length;
        }
        if (tick != start + section.bars * kBar) throw std::logic_error("melody does not fill its bars");

        const std::vector<std::string> chords = Split(section.chords);
        if (static_cast<int>(chords.size()) != 2 * section.bars) throw std::logic_error("two chords a bar");
        for (size_t i = 0; i < chords.size(); ++i) {
            const int half = start + static_cast<int>(i) * kBar / 2;
            const std::vector<int> upper = ChordKeys(chords[i], 4);
            const int root = ChordKeys(chords[i], 2)[0];
            if (section.march) {
                // Oom-pah: the bass on the beat, the chord after it.
                bass.Note(kBass, half, kTicksPerQuarter * 8 / 10, i % 2 == 0 ? root : root + 7 - 12 * (root + 7 > 50),
                          92);
                for (int key : upper)
                    harmony.Note(kHarmony, half + kTicksPerQuarter, kTicksPerQuarter / 2, key, 68);
            } else {
                bass.Note(kBass, half, kBar / 2 - 20, root, 70);
                for (int key : upper)
                    harmony.Note(kHarmony, half, kBar / 2 - 10, key, 52);
            }
        }

        if (section.march) {
            for (int bar = 0; bar < section.bars; ++bar) {
                const int b = start + bar * kBar;
                const bool lastBar = bar == section.bars - 1;
                if (bar % 8 == 0) drums.Note(kDrums, b, kTicksPerQuarter, kCrash, 96);
                drums.Note(kDrums, b, kTicksPerQuarter / 2, kBassDrum, 100);
                drums.Note(kDrums, b + 2 * kTicksPerQuarter, kTicksPerQuarter / 2, kBassDrum, 90);
                if (lastBar && section.bars == 4) {
                    // A roll leading back into the first bar.
                    for (int s = 0; s < 16; ++s)
                        drums.Note(kDrums, b + s * kTicksPerQuarter / 4, kTicksPerQuarter / 8, kSnareRoll, 60 + 3 * s);
                } else {
                    drums.Note(kDrums, b + kTicksPerQuarter, kTicksPerQuarter / 4, kSnare, 80);
                    drums.Note(kDrums, b + 3 * kTicksPerQuarter, kTicksPerQuarter / 4, kSnare, 84);
                    drums.Note(kDrums, b + 3 * kTicksPerQuarter + kTicksPerQuarter / 2, kTicksPerQuarter / 4, kSnare,
                               70);
                }
            }
        }
        start += section.bars * kBar;
    }

    std::vector<std::uint8_t> file{'M', 'T', 'h', 'd'};
    TrackWriter::Append32(file, 6);
    file.insert(file.end(), {0, 1, 0, 5, kTicksPerQuarter >> 8, kTicksPerQuarter & 0xFF});
    for (TrackWriter* track : {&conductor, &melody, &harmony, &bass, &drums}) {
        const std::vector<std::uint8_t> chunk = track->Chunk(start);
        file.insert(file.end(), chunk.begin(), chunk.end());
    }
    return file;
}

} // namespace soundgen
