// Writes the seed files of fuzz_master_files (each master-data file of a small test world, behind
// the byte that picks its kind) and of fuzz_predecessor_import (a predecessor file with types,
// bases, ships and forces, and one cut short). Not part of the build; after a change of a layout,
// build the game library in build/ and run, from the top of the checkout:
//   g++ -std=c++20 -finput-charset=UTF-8 -fexec-charset=CP932 -I. tests/fuzz/MakeMasterFileSeeds.cpp
//     build/libtamrel_game.a build/libtamrel_platform.a
//     $(pkg-config --libs sdl2 SDL2_mixer freetype2 libpng) -lpthread -o /tmp/seeds &&
//   /tmp/seeds tests/fuzz/corpus/master_files tests/fuzz/corpus/predecessor_import
#include <cstdio>
#include <fstream>
#include <string>

#include "document/MasterDataFiles.h"
#include "platform/Archive.h"
#include "platform/File.h"
#include "tests/document/GameFileWorld.h"
#include "tests/document/PredecessorFile.h"

namespace {

// The world of fuzz_master_files.cpp.
constexpr GameWorldSize kSmall{.bases = 4,
                               .usMainlandBases = 2,
                               .airTypes = 2,
                               .corpsTypes = 2,
                               .classes = 3,
                               .ships = 6,
                               .fleets = 1,
                               .subForces = 1,
                               .history = 1,
                               .poolNames = 4};

bool WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s MASTER_FILES_FOLDER PREDECESSOR_FOLDER\n", argv[0]);
        return 2;
    }
    const std::string masterFolder = argv[1];
    const std::string predecessorFolder = argv[2];
    CTamrelDoc doc;
    CShipNameArray pool;
    pool.m_bOwnsElements = 1;
    BuildGameWorld(doc, pool, kSmall);
    const char* names[kMasterDataKindCount] = {"class", "air-fix", "corps", "ship", "base", "requirement", "ship-name"};
    bool ok = true;
    for (int k = 0; k < kMasterDataKindCount; ++k) {
        CMemFile file;
        {
            CArchive ar(&file, CArchive::store);
            WriteMasterData(doc, pool, static_cast<MasterDataKind>(k), ar);
            ar.Close();
        }
        std::string bytes(1, static_cast<char>(k));
        bytes.append(file.GetData().begin(), file.GetData().end());
        ok &= WriteFile(masterFolder + "/" + names[k], bytes);
    }

    PredecessorFile old;
    for (int j = 0; j < predecessor::kAirRecords; j += 3)
        old.NameAir(j, "機" + std::to_string(j));
    for (int c = 0; c < predecessor::kClassRecords; c += 2)
        old.NameClass(c, "艦" + std::to_string(c), c % 20);
    old.Text(PredecessorFile::BaseRecord(10), "横須賀");
    old.Text(PredecessorFile::BaseRecord(31), "ﾄﾗｯｸ");
    old.PlaceShip(0, 201, 2, 130);
    old.PlaceShip(1, 262, 4, 131);
    old.PlaceShip(2, 12, 6, 132);
    old.Byte(PredecessorFile::ShipRecord(2) + 18, 254);
    old.Byte(PredecessorFile::ShipRecord(2) + 21, 3);
    old.Word(PredecessorFile::kFleets, 10); // fleet 0 lies at base 10
    old.Word(PredecessorFile::kRailways, 8);
    old.Word(PredecessorFile::kRailways + 2, 10);
    ok &= WriteFile(predecessorFolder + "/sinario", old.String());
    ok &= WriteFile(predecessorFolder + "/short", old.String().substr(0, 1000));
    return ok ? 0 : 1;
}
