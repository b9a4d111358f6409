// Writes the seed files of fuzz_scenario_head: a scenario whose head the information screen reads
// whole (185 main bases, a few of them Japanese and in the home region), the same cut inside its
// bases, the start of the same game saved with a save's magic, and a scenario with no world yet. Not part of the build;
// after a change of a record's layout, build the game library in build/ and run, from the top of the checkout:
//   g++ -std=c++20 -finput-charset=UTF-8 -fexec-charset=CP932 -I. tests/fuzz/MakeScenarioHeadSeeds.cpp
//     build/libtamrel_game.a build/libtamrel_platform.a
//     $(pkg-config --libs sdl2 SDL2_mixer freetype2 libpng) -lpthread -o /tmp/seeds &&
//   /tmp/seeds tests/fuzz/corpus/scenario_head
#include <cstdio>
#include <filesystem>
#include <string>

#include "document/GameFile.h"
#include "document/TamrelDoc.h"
#include "model/Base.h"
#include "model/BaseTables.h"

namespace {

void Fill(CTamrelDoc& doc, bool withWorld) {
    doc.m_SinarioHeader.m_strSinarioName = "種";
    doc.m_SinarioHeader.m_nFirstTurn = 3;
    doc.m_SinarioHeader.m_nLastTurn = 40;
    if (!withWorld) return;
    for (int i = 0; i < CBase::kMainBaseCount; ++i) {
        auto* base = new CBase;
        base->SetOwner(i % 3 == 0 ? kSideJapan : kSideAllied);
        base->m_nRegion = i < 20 ? kRegionJapan : 7;
        base->m_nFactoryScale = i < 20 ? 50 + i : 0;
        doc.m_BaseArray.Add(base);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CORPUS_FOLDER\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    bool ok = true;
    {
        CTamrelDoc doc;
        Fill(doc, true);
        ok = doc.SaveScenarioFile((folder + "/world.snr").c_str()) && ok;
        ok = doc.SaveGameFile((folder + "/save-magic.save").c_str()) && ok;
    }
    // Only the head matters: the save's start, and the scenario cut halfway through its bases.
    std::filesystem::resize_file(folder + "/save-magic.save", 2000);
    std::filesystem::copy_file(folder + "/world.snr", folder + "/short-head.snr",
                               std::filesystem::copy_options::overwrite_existing);
    std::filesystem::resize_file(folder + "/short-head.snr", 60000);
    {
        CTamrelDoc doc;
        Fill(doc, false);
        ok = doc.SaveScenarioFile((folder + "/no-world.snr").c_str()) && ok;
    }
    return ok ? 0 : 1;
}
