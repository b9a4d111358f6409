#pragma once
// Sound effects as 16-bit mono PCM, and the RIFF/WAVE file that carries them.
#include <cstdint>
#include <vector>

namespace soundgen {

constexpr int kSampleRate = 22050;

// RIFF header, a 16-byte PCM "fmt " chunk and the "data" chunk.
std::vector<std::uint8_t> EncodeWave(const std::vector<std::int16_t>& samples, int sampleRate = kSampleRate);

struct EffectEntry {
    const char* file;
    std::vector<std::int16_t> (*make)();
};

// The fifteen effects in the game's effect-index order.
const std::vector<EffectEntry>& SoundEffects();

} // namespace soundgen
