// Writes the seed files of fuzz_master_data: each master-data record of a small test world, behind
// the byte that picks its reader in the fuzz target. Not part of the build; after a change of a
// record's layout, build the game library in build/ and run, from the top of the checkout:
//   g++ -std=c++20 -finput-charset=UTF-8 -fexec-charset=CP932 -I. tests/fuzz/MakeMasterDataSeeds.cpp
//     build/libtamrel_game.a build/libtamrel_platform.a
//     $(pkg-config --libs sdl2 SDL2_mixer freetype2 libpng) -lpthread -o /tmp/seeds &&
//   /tmp/seeds tests/fuzz/corpus/master_data
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/Archive.h"
#include "platform/File.h"
#include "tests/document/GameFileWorld.h"

namespace {

constexpr GameWorldSize kSmall{.bases = 4,
                               .usMainlandBases = 1,
                               .airTypes = 2,
                               .corpsTypes = 2,
                               .classes = 3,
                               .ships = 8,
                               .fleets = 2,
                               .subForces = 2,
                               .history = 3,
                               .poolNames = 4};

bool WriteSeed(const std::string& folder, const char* name, unsigned char reader,
               const std::function<void(CArchive&)>& write) {
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        write(ar);
        ar.Close();
    }
    std::ofstream out(folder + "/" + name, std::ios::binary);
    out.put(static_cast<char>(reader));
    out.write(reinterpret_cast<const char*>(file.GetData().data()),
              static_cast<std::streamsize>(file.GetData().size()));
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    CTamrelDoc doc;
    CShipNameArray pool;
    pool.m_bOwnsElements = 1;
    BuildGameWorld(doc, pool, kSmall);
    bool ok = true;
    // The reader numbers of fuzz_master_data.cpp.
    ok &= WriteSeed(folder, "classes", 0, [&](CArchive& ar) { doc.m_ClassArray.Serialize(ar); });
    ok &= WriteSeed(folder, "classes-and-class-file", 1, [&](CArchive& ar) {
        doc.m_ClassArray.Serialize(ar);
        doc.m_ClassArray.SerializePartial(ar);
    });
    ok &= WriteSeed(folder, "aircraft", 2, [&](CArchive& ar) { doc.m_AirArray.Serialize(ar); });
    ok &= WriteSeed(folder, "aircraft-and-mission-tables", 3, [&](CArchive& ar) {
        doc.m_AirArray.Serialize(ar);
        doc.m_AirArray.SerializeMissionTables(ar);
    });
    ok &= WriteSeed(folder, "land-weapons", 4, [&](CArchive& ar) { doc.m_CorpsArray.Serialize(ar); });
    ok &= WriteSeed(folder, "land-weapons-and-development", 5, [&](CArchive& ar) {
        doc.m_CorpsArray.Serialize(ar);
        doc.m_CorpsArray.SerializeDevelopment(ar);
    });
    ok &= WriteSeed(folder, "ship-name-pool", 6, [&](CArchive& ar) { pool.Serialize(ar); });
    ok &= WriteSeed(folder, "scenario-header", 7, [&](CArchive& ar) {
        ar.m_pDocument = &doc;
        doc.m_SinarioHeader.FixupPointers(ar, doc);
        doc.m_SinarioHeader.Serialize(ar);
    });
    return ok ? 0 : 1;
}
