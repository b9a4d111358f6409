#pragma once
// The background music "kvrmsc1.MID": a march, a calmer theme and a bridge back into the march,
// written as a standard MIDI file (format 1, a tempo track and one track per instrument).
#include <cstdint>
#include <vector>

namespace soundgen {

constexpr int kTicksPerQuarter = 480;

std::vector<std::uint8_t> ComposeMusic();

} // namespace soundgen
