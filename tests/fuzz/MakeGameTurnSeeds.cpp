// Writes the seed files of fuzz_game_turn: small games on which the turn rules have work to do,
// and scenario 1 as the build makes it with its type lists cut short, so that mutations start
// from files the reader accepts and reach the rules behind it.
// Not part of the build; after a change of a record's layout, build the game in build/ and run,
// from the top of the checkout (one command):
//   g++ -std=c++20 -finput-charset=UTF-8 -fexec-charset=CP932 -I. tests/fuzz/MakeGameTurnSeeds.cpp
//     build/libtamrel_game.a build/libtamrel_platform.a
//     $(pkg-config --libs sdl2 SDL2_mixer freetype2 libpng) -lpthread -o /tmp/seeds &&
//   /tmp/seeds build/game/kvrsnr1.snr tests/fuzz/corpus/game_turn
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "document/GameFile.h"
#include "model/ClassTables.h"
#include "model/TurnDate.h"
#include "tests/document/GameFileWorld.h"

namespace {

constexpr GameWorldSize kSmall{.bases = 6,
                               .usMainlandBases = 2,
                               .airTypes = 3,
                               .corpsTypes = 3,
                               .classes = 4,
                               .ships = 16,
                               .fleets = 3,
                               .subForces = 2,
                               .history = 2,
                               .poolNames = 6};

bool WriteSeed(const std::string& folder, const char* name, const char* magic, CTamrelDoc& doc, CShipNameArray& pool) {
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        WriteGameArchive(doc, pool, ar);
        ar.Close();
    }
    const std::vector<unsigned char>& record = file.GetData();
    std::ofstream out(folder + "/" + name, std::ios::binary);
    out.write(magic, static_cast<std::streamsize>(std::strlen(magic) + 1));
    out.write(reinterpret_cast<const char*>(record.data()), static_cast<std::streamsize>(record.size()));
    return static_cast<bool>(out);
}

template <class TArray> void KeepFirst(TArray& array, int count) {
    while (array.GetSize() > count)
        array.RemoveOwnedElementAt(array.GetSize() - 1);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s SCENARIO_FILE FOLDER\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[2];
    bool ok = true;
    {
        // The first dated Allied transfer of scenario type 1, on the first turn of a month, with
        // railway work, a transport and Japanese cargo under way.
        CTamrelDoc doc;
        CShipNameArray pool;
        pool.m_bOwnsElements = 1;
        BuildGameWorld(doc, pool, kSmall);
        CSinarioHeader& header = doc.m_SinarioHeader;
        header.m_nSinarioType = 1;
        header.m_nFirstTurn = 0;
        header.m_nTurn = DateToTurn(1942, 2, 8);
        header.m_nLastTurn = header.m_nTurn + 1;
        header.m_nLandFactorTurn = 30;
        header.m_nAttuFallTurn = header.m_nTurn - 10;
        doc.m_BaseArray.GetAtOrNull(0)->m_strName = "東京";
        for (int i = 0; i < doc.m_BaseArray.GetSize(); ++i)
            doc.m_BaseArray.GetAtOrNull(i)->m_nPublicOrder = 90;
        ok &= WriteSeed(folder, "transfer.save", kSaveFileMagic, doc, pool);
        // The same world late in the war, on its last turn, with the Soviet Union in it.
        header.m_nTurn = DateToTurn(1945, 8, 1);
        header.m_nLastTurn = header.m_nTurn;
        header.m_nSinarioType = 3;
        header.m_anCountryState[kCountrySoviet] = kStateAllied;
        ok &= WriteSeed(folder, "late.save", kSaveFileMagic, doc, pool);
    }
    {
        // Scenario 1's header and the first of its types: the game's own data, kept small.
        CTamrelDoc doc;
        CShipNameArray pool;
        pool.m_bOwnsElements = 1;
        CString damage;
        if (!doc.LoadScenarioFile(argv[1], &damage)) {
            std::fprintf(stderr, "cannot load %s\n", argv[1]);
            return 1;
        }
        pool.Copy(GetShipNamePool());
        GetShipNamePool().RemoveAll();
        KeepFirst(doc.m_ClassArray, 12);
        KeepFirst(doc.m_AirArray, 8);
        KeepFirst(doc.m_CorpsArray, 8);
        KeepFirst(pool, 24);
        ok &= WriteSeed(folder, "scenario1.snr", kScenarioFileMagic, doc, pool);
    }
    return ok ? 0 : 1;
}
