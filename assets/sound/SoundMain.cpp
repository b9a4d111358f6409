// Writes the sound effects and the music into the program folder given as the only argument.
#include <cstdio>
#include <fstream>
#include <string>

#include "assets/sound/Music.h"
#include "assets/sound/Wave.h"

namespace {

bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PROGRAM_FOLDER\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    for (const soundgen::EffectEntry& effect : soundgen::SoundEffects())
        if (!WriteFile(folder + "/" + effect.file, soundgen::EncodeWave(effect.make()))) return 1;
    return WriteFile(folder + "/kvrmsc1.MID", soundgen::ComposeMusic()) ? 0 : 1;
}
