#include "document/GameFile.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <climits>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/TurnPhases.h"
#include "document/TamrelDoc.h"
#include "model/BaseTables.h"
#include "model/ClassTables.h"
#include "model/CorpsList.h"
#include "model/LoadedRange.h"
#include "model/ObjectChangedNotice.h"
#include "model/SF.h"
#include "model/Ship.h"
#include "model/ShipNameArray.h"
#include "model/TurnDate.h"
#include "tests/document/GameFileWorld.h"
#include "tests/document/OlderGameRecord.h"
#include "tests/model/RecordBytes.h"
#include "tests/support/NoticeRecorder.h"
#include "tests/support/Printers.h"
#include "tests/support/ProgramFolderTest.h"

namespace {

// A running game: the document and the ship-name pool that its saves carry.
struct Game {
    Game() { pool.m_bOwnsElements = 1; }
    explicit Game(const GameWorldSize& size) : Game() { BuildGameWorld(doc, pool, size); }

    CTamrelDoc doc;
    CShipNameArray pool;
};

RecordBytes Save(Game& game) {
    return WriteRecord([&](CArchive& ar) { WriteGameArchive(game.doc, game.pool, ar); });
}

bool Load(Game& game, const RecordBytes& bytes, CString* error = nullptr) {
    bool loaded = false;
    ReadRecord(bytes, [&](CArchive& ar) { loaded = ReadGameArchive(game.doc, game.pool, ar, error); });
    return loaded;
}

RecordBytes WithMagic(const char* magic, const RecordBytes& record) {
    RecordBytes bytes(magic, magic + std::strlen(magic) + 1);
    bytes.insert(bytes.end(), record.begin(), record.end());
    return bytes;
}

std::string AsString(const RecordBytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

// Where the format version stands: right behind the header record.
size_t VersionOffset(Game& game) { return GameVersionOffset(game.doc); }

std::int32_t VersionOf(Game& game, const RecordBytes& record) {
    const size_t at = VersionOffset(game);
    std::int32_t version = 0;
    std::memcpy(&version, record.data() + at, sizeof version);
    return version;
}

TEST(GameFileTest, ALoadedGameSavesToTheSameBytes) {
    Game saved{GameWorldSize{}};
    const RecordBytes bytes = Save(saved);
    // Loaded over another game, which has to go completely.
    Game loaded{GameWorldSize{.bases = 5, .usMainlandBases = 1, .ships = 50, .fleets = 7, .history = 2}};
    ASSERT_TRUE(Load(loaded, bytes));
    EXPECT_EQ(Save(loaded), bytes);
    EXPECT_EQ(VersionOf(saved, bytes), kGameFileVersion);

    // The references point into the loaded game's own arrays.
    CTamrelDoc& doc = loaded.doc;
    ASSERT_EQ(doc.m_BaseArray.GetSize(), 12);
    ASSERT_EQ(doc.m_ShipArray.GetSize(), 30);
    EXPECT_EQ(doc.m_BaseArray.GetAtOrNull(3)->m_pNeighbour[0], doc.m_BaseArray.GetAtOrNull(4));
    EXPECT_EQ(doc.m_BaseArray.GetAtOrNull(3)->m_pWestBase, doc.m_UsMainlandBaseArray.GetAtOrNull(0));
    EXPECT_EQ(doc.m_ShipArray.GetAtOrNull(5)->m_pLocation, doc.m_TFArray.GetAtOrNull(1));
    EXPECT_EQ(doc.m_ShipArray.GetAtOrNull(6)->m_pLocation, doc.m_SFArray.GetAtOrNull(0));
    EXPECT_EQ(doc.m_ShipArray.GetAtOrNull(7)->m_pLocation, doc.m_CountryArray.GetAtOrNull(7));
    EXPECT_EQ(doc.m_ShipArray.GetAtOrNull(7)->m_pRepairShip, doc.m_ShipArray.GetAtOrNull(6));
    EXPECT_EQ(doc.m_TFArray.GetAtOrNull(2)->m_pPortBase, doc.m_BaseArray.GetAtOrNull(2));
    EXPECT_EQ(doc.m_SinarioHeader.m_pBattleArea, doc.m_BaseArray.GetAtOrNull(1));
    EXPECT_EQ(doc.m_SinarioHeader.m_strSaveName, "ミッドウェー前");
    EXPECT_EQ(doc.m_PatrolArray.GetAtOrNull(0)->m_pAir, doc.m_AirArray.GetAtOrNull(1));
    EXPECT_EQ(doc.m_HistoryArray.GetAtOrNull(4)->m_pSubject, doc.m_BaseArray.GetAtOrNull(4));
    EXPECT_EQ(doc.m_TrainArray.m_pBuildBase2, doc.m_BaseArray.GetAtOrNull(11));
    ASSERT_EQ(loaded.pool.GetSize(), 20);
    EXPECT_EQ(loaded.pool.GetAtOrNull(19)->m_strName, "艦名19");
}

// The members that came later, by the version that brought them: an older file lacks them, and
// loading it leaves them empty whatever the game held before.
TEST(GameFileTest, OlderVersionsLoadWithTheLaterMembersEmptied) {
    Game source{GameWorldSize{}};
    CTamrelDoc& doc = source.doc;
    const RecordBytes full = Save(source);
    const std::vector<RecordBytes> tail = LaterGameMembers(doc);
    ASSERT_EQ(tail.size(), 5u) << "versions 2 to 6 each brought one member";
    size_t tailSize = 0;
    for (const RecordBytes& member : tail)
        tailSize += member.size();
    ASSERT_LT(tailSize, full.size());
    const RecordBytes prefix(full.begin(), full.end() - static_cast<std::ptrdiff_t>(tailSize));
    const size_t versionAt = VersionOffset(source);

    for (std::int32_t version = 1; version <= kGameFileVersion; ++version) {
        SCOPED_TRACE(testing::Message() << "version " << version);
        RecordBytes file = prefix;
        std::memcpy(file.data() + versionAt, &version, sizeof version);
        for (int member = 0; member + 2 <= version; ++member)
            file.insert(file.end(), tail[static_cast<size_t>(member)].begin(), tail[static_cast<size_t>(member)].end());
        Game game{GameWorldSize{.history = 2}};
        ASSERT_TRUE(Load(game, file));
        CTamrelDoc& loaded = game.doc;
        EXPECT_EQ(loaded.m_UnitNameList.GetSize(), version >= 2 ? 1 : 0);
        EXPECT_EQ(loaded.m_MoveStockArray.GetSize(), version >= 3 ? 1 : 0);
        EXPECT_EQ(loaded.m_CorpsProductHistory.GetType(0), version >= 4 ? loaded.m_CorpsArray.GetAtOrNull(2) : nullptr);
        EXPECT_EQ(loaded.m_CorpsProductHistory.GetCount(0), version >= 4 ? 12 : 0);
        EXPECT_EQ(loaded.m_PatrolArray.GetSize(), version >= 5 ? 1 : 0);
        EXPECT_EQ(loaded.m_HistoryArray.GetSize(), version >= 6 ? 6 : 0);
        EXPECT_EQ(loaded.m_BaseArray.GetSize(), 12);
        if (version == kGameFileVersion) { EXPECT_EQ(file, full); }
        EXPECT_EQ(OlderGameRecord(doc, source.pool, version), file) << "the seeds' older records are these";
        EXPECT_EQ(VersionOf(game, Save(game)), kGameFileVersion);
    }
}

// The fuzzing seeds start from files the reader takes: each one of the corpus loads whole.
TEST(GameFileTest, EverySeedOfTheGameFileCorpusLoads) {
    const char* corpus = std::getenv("TAMREL_FUZZ_CORPUS_DIR");
    ASSERT_NE(corpus, nullptr) << "ctest sets TAMREL_FUZZ_CORPUS_DIR";
    int seeds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(corpus) / "game_archive")) {
        const std::string name = entry.path().filename().string();
        std::ifstream in(entry.path(), std::ios::binary);
        const RecordBytes bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        size_t start = 0;
        for (const char* magic : {kSaveFileMagic, kScenarioFileMagic})
            if (bytes.size() > std::strlen(magic) && std::memcmp(bytes.data(), magic, std::strlen(magic) + 1) == 0)
                start = std::strlen(magic) + 1;
        ASSERT_NE(start, 0u) << name << " starts with no magic of a game file";
        Game game;
        CString error;
        EXPECT_TRUE(Load(game, RecordBytes(bytes.begin() + static_cast<std::ptrdiff_t>(start), bytes.end()), &error))
            << name << ": " << error.str();
        ++seeds;
    }
    EXPECT_EQ(seeds, 5);
}

// Every shorter piece of a record breaks off inside some member; none may leave a trace.
TEST(GameFileTest, ATruncatedRecordIsRefusedAndTheGameStaysAsItWas) {
    Game source{GameWorldSize{.bases = 3,
                              .usMainlandBases = 1,
                              .airTypes = 2,
                              .corpsTypes = 2,
                              .classes = 2,
                              .ships = 5,
                              .fleets = 2,
                              .subForces = 1,
                              .history = 2,
                              .poolNames = 3}};
    const RecordBytes record = Save(source);
    Game game{GameWorldSize{.bases = 4, .ships = 3}};
    const RecordBytes before = Save(game);
    for (size_t length = 0; length < record.size(); ++length) {
        SCOPED_TRACE(testing::Message() << "length " << length << " of " << record.size());
        CString error;
        ASSERT_FALSE(
            Load(game, RecordBytes(record.begin(), record.begin() + static_cast<std::ptrdiff_t>(length)), &error));
        EXPECT_FALSE(error.IsEmpty());
        if (length % 97 == 0) { ASSERT_EQ(Save(game), before); }
    }
    EXPECT_EQ(Save(game), before);
    ASSERT_TRUE(Load(game, record));
    EXPECT_EQ(Save(game), record);
}

// Gives a loaded game one of the faults that older saves carry, and sees it repaired.
struct Repair {
    const char* what;
    std::function<void(Game&)> spoil;
    std::function<void(Game&)> check;
};

TEST(GameFileTest, LoadingRepairsWhatOlderSavesGotWrong) {
    const Repair repairs[] = {
        {"a negative stock becomes 0",
         [](Game& g) { g.doc.m_BaseArray.GetAtOrNull(2)->m_nStock[5][CBase::kMoved] = -40; },
         [](Game& g) { EXPECT_EQ(g.doc.m_BaseArray.GetAtOrNull(2)->m_nStock[5][CBase::kMoved], 0); }},
        {"the old patrol fleet names", [](Game& g) { g.doc.m_TFArray.GetAtOrNull(1)->m_strName = "米太平洋哨戒部隊"; },
         [](Game& g) { EXPECT_EQ(g.doc.m_TFArray.GetAtOrNull(1)->m_strName, "米太平洋哨戒隊"); }},
        {"Osaka's roads",
         [](Game& g) {
             g.doc.m_BaseArray.GetAtOrNull(0)->m_strName = "大阪";
             g.doc.m_BaseArray.GetAtOrNull(5)->m_strName = "舞鶴";
             g.doc.m_BaseArray.GetAtOrNull(6)->m_strName = "名古屋";
             g.doc.m_BaseArray.GetAtOrNull(7)->m_strName = "呉";
         },
         [](Game& g) {
             const CBase* osaka = g.doc.m_BaseArray.GetAtOrNull(0);
             EXPECT_EQ(osaka->m_pNeighbour[0], g.doc.m_BaseArray.GetAtOrNull(5));
             EXPECT_EQ(osaka->m_pNeighbour[1], g.doc.m_BaseArray.GetAtOrNull(6));
             EXPECT_EQ(osaka->m_pNeighbour[2], g.doc.m_BaseArray.GetAtOrNull(7));
             EXPECT_EQ(osaka->m_nRoadGrade[0], 2);
             EXPECT_EQ(osaka->m_nRoadGrade[2], 1);
         }},
        {"a mission of a force at sea is dropped",
         [](Game& g) {
             CSF* force = g.doc.m_SFArray.GetAtOrNull(1);
             force->m_pPortBase = nullptr;
             force->m_nMissionState = kMissionReturn;
         },
         [](Game& g) { EXPECT_EQ(g.doc.m_SFArray.GetAtOrNull(1)->m_nMissionState, kMissionNone); }},
        {"Soviet ships join the Allies once the Soviet Union does",
         [](Game& g) {
             g.doc.m_SinarioHeader.m_anCountryState[kCountrySoviet] = kStateAllied;
             g.doc.m_ClassArray.GetAtOrNull(2)->m_nNationality = kClassNationSoviet;
         },
         [](Game& g) {
             for (int i = 2; i < g.doc.m_ShipArray.GetSize(); i += 8)
                 EXPECT_EQ(g.doc.m_ShipArray.GetAtOrNull(i)->m_nAllegiance, kSideAllied) << "ship " << i;
         }},
        {"the establishment follows the region table",
         [](Game& g) { g.doc.m_BaseArray.GetAtOrNull(4)->m_nAirEstablishment[0] = 999; },
         [](Game& g) {
             const Game fresh{GameWorldSize{}};
             EXPECT_EQ(g.doc.m_BaseArray.GetAtOrNull(4)->m_nAirEstablishment[0],
                       fresh.doc.m_BaseArray.GetAtOrNull(4)->m_nAirEstablishment[0]);
         }},
    };
    for (const Repair& repair : repairs) {
        SCOPED_TRACE(repair.what);
        Game game{GameWorldSize{}};
        repair.spoil(game);
        const RecordBytes spoiled = Save(game);
        Game loaded;
        ASSERT_TRUE(Load(loaded, spoiled));
        repair.check(loaded);
        // Repaired once is repaired for good.
        const RecordBytes repaired = Save(loaded);
        EXPECT_NE(repaired, spoiled);
        ASSERT_TRUE(Load(loaded, repaired));
        EXPECT_EQ(Save(loaded), repaired);
    }
}

// A value outside its field's range: the file is refused as damaged, the running game stays
// byte for byte as it was, and the value at the edge of the range still loads.
struct Hostile {
    const char* what;
    std::function<void(Game&)> spoil;
    bool refused;
};

CBase& BaseOf(Game& g, int i) { return *g.doc.m_BaseArray.GetAtOrNull(i); }
CShip& ShipOf(Game& g, int i) { return *g.doc.m_ShipArray.GetAtOrNull(i); }

// A count as a damaged file may carry it, past what the list's own operations ever make.
struct AirCount : CAirList {
    static int& At(CAirList& list, int slot, int k) { return (list.*&AirCount::m_nCount)[slot][k]; }
};

TEST(GameFileTest, ValuesOutsideTheirFieldsRangeAreRefused) {
    constexpr int kMax = INT_MAX;
    constexpr int kMin = INT_MIN;
    const int maxCount = CAirList::kMaxLoadedCount;
    const Hostile cases[] = {
        // The season table is read by the month of the turn, and turn + 110 must not overflow.
        {"a turn before the calendar", [](Game& g) { g.doc.m_SinarioHeader.m_nTurn = kEarliestTurn - 1; }, true},
        {"the calendar's first turn", [](Game& g) { g.doc.m_SinarioHeader.m_nTurn = kEarliestTurn; }, false},
        {"the largest int as turn", [](Game& g) { g.doc.m_SinarioHeader.m_nTurn = kMax; }, true},
        {"the calendar's last turn", [](Game& g) { g.doc.m_SinarioHeader.m_nTurn = kLatestTurn; }, false},
        {"a first turn past the calendar", [](Game& g) { g.doc.m_SinarioHeader.m_nFirstTurn = kLatestTurn + 1; }, true},
        {"the smallest int as last turn", [](Game& g) { g.doc.m_SinarioHeader.m_nLastTurn = kMin; }, true},
        {"a lost raid's turn", [](Game& g) { g.doc.m_SinarioHeader.m_aLostRaids[1].m_nTurn = kMin; }, true},
        {"a negative land-factor turn count", [](Game& g) { g.doc.m_SinarioHeader.m_nLandFactorTurn = -1; }, true},
        {"a phase code no step sets", [](Game& g) { g.doc.m_SinarioHeader.m_nPhase = 401; }, true},
        {"the last phase code", [](Game& g) { g.doc.m_SinarioHeader.m_nPhase = TurnPhase::SpecialMissions; }, false},
        {"an aircrew skill of 100", [](Game& g) { g.doc.m_SinarioHeader.m_anAircrewSkill[3] = 100; }, true},
        {"an aircrew skill of 99", [](Game& g) { g.doc.m_SinarioHeader.m_anAircrewSkill[3] = 99; }, false},
        {"a hit-rate level of 3", [](Game& g) { g.doc.m_SinarioHeader.m_anHitRateLevel[31] = 3; }, true},
        {"a diplomatic state of 6", [](Game& g) { g.doc.m_SinarioHeader.m_anCountryState[9] = 6; }, true},
        // The weather symbols are cut out of their sheet by code.
        {"a weather code past the table",
         [](Game& g) {
             unsigned char codes[kWeatherZoneCount] = {};
             codes[63] = kWeatherCodeCount;
             g.doc.m_Weather.SetFromBytes(codes);
         },
         true},
        {"the largest int as weather code", [](Game& g) { g.doc.m_Weather.m_anCode[5] = kMax; }, true},
        // The repairs add a slot's two counts.
        {"the largest int as a base's aircraft",
         [](Game& g) { AirCount::At(BaseOf(g, 0).m_AirList, 0, CAirList::kNotMoved) = kMax; }, true},
        {"aircraft past the loaded bound",
         [=](Game& g) { AirCount::At(BaseOf(g, 0).m_AirList, 0, CAirList::kMoved) = maxCount + 1; }, true},
        {"aircraft at the loaded bound either way",
         [=](Game& g) {
             AirCount::At(BaseOf(g, 0).m_AirList, 0, CAirList::kNotMoved) = maxCount;
             AirCount::At(BaseOf(g, 0).m_AirList, 0, CAirList::kMoved) = -maxCount;
         },
         false},
        {"the largest int as a ship's aircraft",
         [](Game& g) { AirCount::At(*g.doc.m_ShipArray.GetAtOrNull(0)->m_pAirList, 0, CAirList::kMoved) = kMax; },
         true},
        {"the smallest int as a history entry's aircraft",
         [](Game& g) { AirCount::At(*g.doc.m_HistoryArray.GetAtOrNull(1)->GetAircraftList(), 0, 0) = kMin; }, true},
        // The distance of a route's end to the first base squares its coordinates.
        {"a route point far off the map",
         [](Game& g) { BaseOf(g, 0).m_SurfaceRutes.GetRoute(0)->AddPoint(CPoint(kMax, kMax)); }, true},
        {"a route point beside the map",
         [](Game& g) { BaseOf(g, 0).m_SurfaceRutes.GetRoute(0)->AddPoint(CPoint(kMapCellsX, 10)); }, true},
        {"a route point in the map's corner",
         [](Game& g) { BaseOf(g, 0).m_SurfaceRutes.GetRoute(0)->AddPoint(CPoint(kMapCellsX - 1, kMapCellsY - 1)); },
         false},
        {"a base below the map", [](Game& g) { BaseOf(g, 1).m_ptPosition = CPoint(3, kMapCellsY); }, true},
        {"a base that is not placed", [](Game& g) { BaseOf(g, 1).m_ptPosition = CPoint(kNotPlaced, kNotPlaced); },
         false},
        {"a base's offshore point half placed", [](Game& g) { BaseOf(g, 1).m_ptOffshore = CPoint(kNotPlaced, 4); },
         true},
        {"a fleet far off the map", [](Game& g) { g.doc.m_TFArray.GetAtOrNull(0)->m_ptPosition = CPoint(kMin, 0); },
         true},
        {"a fleet off the map", [](Game& g) { g.doc.m_TFArray.GetAtOrNull(0)->m_ptPosition = CPoint(-1, -1); }, false},
        {"a submarine force's return point",
         [](Game& g) { g.doc.m_SFArray.GetAtOrNull(0)->m_ptReturn = CPoint(0, -2); }, true},
        {"a side of 4", [](Game& g) { BaseOf(g, 2).m_nSide = 4; }, true},
        // 185 bases' stocks are summed for the turn report.
        {"a stock past the largest", [](Game& g) { BaseOf(g, 2).m_nStock[3][CBase::kNotMoved] = CBase::kMaxStock + 1; },
         true},
        {"the largest stock", [](Game& g) { BaseOf(g, 2).m_nStock[3][CBase::kNotMoved] = CBase::kMaxStock; }, false},
        {"a factory scale of 1000", [](Game& g) { BaseOf(g, 2).m_nFactoryScale = 1000; }, true},
        // The damage levels multiply a ship's steps by 100; fuel is summed into stocks and ranges.
        {"the last Panama state", [](Game& g) { ShipOf(g, 1).m_nState = kShipStatePanamaLast; }, false},
        {"a ship state past Panama", [](Game& g) { ShipOf(g, 1).m_nState = kShipStatePanamaLast + 1; }, true},
        {"a neutral ship", [](Game& g) { ShipOf(g, 1).m_nAllegiance = kSideNeutral; }, false},
        {"a ship's allegiance of 3", [](Game& g) { ShipOf(g, 1).m_nAllegiance = 3; }, true},
        {"fuel owed and steps at their bounds",
         [](Game& g) {
             ShipOf(g, 1).m_nFuel = -CShip::kMaxLoadedFuel;
             ShipOf(g, 1).m_nUpperSteps = 0;
             ShipOf(g, 1).m_nLowerSteps = CShip::kMaxLoadedSteps;
         },
         false},
        {"fuel past the bound", [](Game& g) { ShipOf(g, 1).m_nFuel = CShip::kMaxLoadedFuel + 1; }, true},
        {"negative upper steps", [](Game& g) { ShipOf(g, 1).m_nUpperSteps = -1; }, true},
        {"lower steps past the bound", [](Game& g) { ShipOf(g, 1).m_nLowerSteps = CShip::kMaxLoadedSteps + 1; }, true},
        {"a ship without a class", [](Game& g) { ShipOf(g, 1).m_pClass = nullptr; }, true},
        {"airfield, fortification, order and construction at their tops",
         [](Game& g) {
             BaseOf(g, 2).m_nAirfield = CBase::kMaxLoadedAirfield;
             BaseOf(g, 2).m_nFortification = CBase::kMaxFortification;
             BaseOf(g, 2).m_nPublicOrder = CBase::kMaxPublicOrder;
             BaseOf(g, 2).m_nConstruction = kConstructionCount - 1;
         },
         false},
        {"an airfield of 10000", [](Game& g) { BaseOf(g, 2).m_nAirfield = CBase::kMaxLoadedAirfield + 1; }, true},
        {"a negative airfield", [](Game& g) { BaseOf(g, 2).m_nAirfield = -1; }, true},
        {"a fortification of 1000", [](Game& g) { BaseOf(g, 2).m_nFortification = 1000; }, true},
        {"a public order of 101", [](Game& g) { BaseOf(g, 2).m_nPublicOrder = 101; }, true},
        {"a construction code past the duties", [](Game& g) { BaseOf(g, 2).m_nConstruction = kConstructionCount; },
         true},
        {"a fleet's last move mode", [](Game& g) { g.doc.m_TFArray.GetAtOrNull(0)->m_nMoveMode = kMoveModeCount - 1; },
         false},
        {"a fleet's move mode past the table",
         [](Game& g) { g.doc.m_TFArray.GetAtOrNull(0)->m_nMoveMode = kMoveModeCount; }, true},
        {"a submarine force's move mode below 0", [](Game& g) { g.doc.m_SFArray.GetAtOrNull(0)->m_nMoveMode = -1; },
         true},
        {"a submarine force homeward",
         [](Game& g) { g.doc.m_SFArray.GetAtOrNull(1)->m_nMissionState = kMissionReturn; }, false},
        {"a submarine mission state past homeward",
         [](Game& g) { g.doc.m_SFArray.GetAtOrNull(1)->m_nMissionState = kMissionReturn + 1; }, true},
    };
    Game target{GameWorldSize{.bases = 4, .ships = 3}};
    const RecordBytes before = Save(target);
    for (const Hostile& c : cases) {
        SCOPED_TRACE(c.what);
        Game source{GameWorldSize{}};
        c.spoil(source);
        CString error;
        EXPECT_EQ(Load(target, Save(source), &error), !c.refused);
        if (c.refused) {
            EXPECT_FALSE(error.IsEmpty());
            EXPECT_EQ(Save(target), before);
        } else {
            ASSERT_TRUE(Load(target, before));
        }
    }
}

// The versions in the record: the header's (1-46) and the game file's (1-6), and nothing behind
// the last member.
TEST(GameFileTest, UnknownVersionsAndTrailingBytesAreRefused) {
    Game source{GameWorldSize{}};
    const RecordBytes record = Save(source);
    const size_t fileVersionAt = VersionOffset(source);
    auto withInt = [&](size_t at, std::int32_t value) {
        RecordBytes bytes = record;
        std::memcpy(bytes.data() + at, &value, sizeof value);
        return bytes;
    };
    RecordBytes trailing = record;
    trailing.push_back(0);
    const struct {
        const char* what;
        RecordBytes bytes;
        bool refused;
    } cases[] = {
        {"the whole record", record, false},
        {"header version 0", withInt(0, 0), true},
        {"header version 47", withInt(0, CSinarioHeader::kRecordVersion + 1), true},
        {"file version 0", withInt(fileVersionAt, 0), true},
        {"file version 7", withInt(fileVersionAt, kGameFileVersion + 1), true},
        {"a byte behind the record", trailing, true},
    };
    Game target{GameWorldSize{.bases = 4, .ships = 3}};
    const RecordBytes before = Save(target);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CString error;
        EXPECT_EQ(Load(target, c.bytes, &error), !c.refused);
        EXPECT_EQ(error.IsEmpty(), !c.refused);
        if (c.refused) {
            EXPECT_EQ(Save(target), before);
        } else {
            ASSERT_TRUE(Load(target, before));
        }
    }
}

std::vector<int> g_notices;
void RecordNotice(int kind, CObject*, int) { g_notices.push_back(kind); }

// A submarine force at Germany, with two ships named "伊" and the numbers from firstNumber.
CSF* SendToGermany(Game& game, int missionState, int firstNumber) {
    CTamrelDoc& doc = game.doc;
    auto force = std::make_unique<CSF>();
    force->m_strName = "遣独潜水隊";
    force->m_pPortBase = doc.m_CountryArray.GetAtOrNull(7);
    force->m_nMissionState = missionState;
    force->m_nMissionTurns = 12;
    CSF* placed = force.get();
    doc.m_SFArray.Add(force.release());
    for (int i = 0; i < 2; ++i) {
        auto ship = std::make_unique<CShip>();
        ship->m_pClass = doc.m_ClassArray.GetAtOrNull(i);
        ship->m_nState = kShipStateNotMoved;
        ship->m_nNameId = -1;
        ship->m_strOwnName.Format("伊%d", firstNumber + i);
        ship->m_pLocation = placed;
        doc.m_ShipArray.Add(ship.release());
    }
    return placed;
}

TEST(GameFileTest, TheGermanyDispatchEndsWithGermanysSurrender) {
    const int surrender = DateToTurn(1945, 4, 9);
    struct Case {
        const char* what;
        int turn;
        int peace;
        bool surrendered;
    };
    const Case cases[] = {
        {"the day itself", surrender, 0, true},
        {"a year later", surrender + 120, 0, true},
        {"the day before", surrender - 1, 0, false},
        {"Germany made peace with the Soviet Union", surrender + 5, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Game game{GameWorldSize{}};
        game.doc.m_SinarioHeader.m_nTurn = c.turn;
        game.doc.m_SinarioHeader.m_bGermanSovietPeace = c.peace;
        SendToGermany(game, kMissionOutbound, 29);
        SendToGermany(game, kMissionAction, 31);
        const int forces = game.doc.m_SFArray.GetSize();
        const int ships = game.doc.m_ShipArray.GetSize();
        const RecordBytes saved = Save(game);

        Game loaded;
        g_notices.clear();
        const ObjectChangedHandler previous = SetObjectChangedHandler(RecordNotice);
        const bool ok = Load(loaded, saved);
        SetObjectChangedHandler(previous);
        ASSERT_TRUE(ok);
        const CSFArray& subForces = loaded.doc.m_SFArray;
        if (!c.surrendered) {
            EXPECT_EQ(subForces.GetSize(), forces);
            EXPECT_EQ(loaded.doc.m_ShipArray.GetSize(), ships);
            EXPECT_EQ(loaded.doc.m_SinarioHeader.m_aUboatList.GetSize(), 2);
            EXPECT_EQ(subForces.GetAtOrNull(forces - 1)->m_nMissionState, kMissionAction);
            EXPECT_TRUE(g_notices.empty());
            continue;
        }
        // The force on its way out is gone with its ships; the one there turns for home.
        ASSERT_EQ(subForces.GetSize(), forces - 1);
        EXPECT_EQ(loaded.doc.m_ShipArray.GetSize(), ships - 2);
        EXPECT_EQ(loaded.doc.m_SinarioHeader.m_aUboatList.GetSize(), 0);
        const CSF* homeward = subForces.GetAtOrNull(forces - 2);
        EXPECT_EQ(homeward->m_nMissionState, kMissionReturn);
        EXPECT_EQ(homeward->m_nMissionTurns, 1);
        EXPECT_EQ(homeward->m_pPortBase, loaded.doc.m_CountryArray.GetAtOrNull(7));
        CStringArray names;
        for (int i = ships - 4; i < loaded.doc.m_ShipArray.GetSize(); ++i)
            names.Add(loaded.doc.m_ShipArray.GetAtOrNull(i)->m_strOwnName);
        ASSERT_EQ(names.GetSize(), 2);
        EXPECT_EQ(names[0], "伊31");
        EXPECT_EQ(names[1], "伊32");
        EXPECT_EQ(loaded.doc.m_ShipArray.GetAtOrNull(ships - 3)->m_pLocation, homeward);
        // Only the running game's objects are announced, not those of the trial read.
        EXPECT_EQ(g_notices, (std::vector<int>{kObjectChangedShipRemoving, kObjectChangedShipRemoving,
                                               kObjectChangedForceRemoving}));

        const RecordBytes repaired = Save(loaded);
        g_notices.clear();
        SetObjectChangedHandler(RecordNotice);
        ASSERT_TRUE(Load(loaded, repaired));
        SetObjectChangedHandler(previous);
        EXPECT_EQ(Save(loaded), repaired);
        EXPECT_TRUE(g_notices.empty());
    }
}

TEST(GameFileTest, TheForcesWorldStaysWithTheRunningGame) {
    Game source{GameWorldSize{}};
    const RecordBytes bytes = Save(source);
    Game game;
    ASSERT_EQ(&GetForceWorld(), static_cast<IForceWorld*>(&game.doc));
    ASSERT_TRUE(Load(game, bytes));
    EXPECT_EQ(&GetForceWorld(), static_cast<IForceWorld*>(&game.doc));
    ASSERT_FALSE(Load(game, RecordBytes(bytes.begin(), bytes.begin() + 100)));
    EXPECT_EQ(&GetForceWorld(), static_cast<IForceWorld*>(&game.doc));
}

// --- files in the program folder

class GameFileFolderTest : public ProgramFolderTest {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        // The files carry the program's own pool; it belongs to the test while it runs.
        m_bPoolOwned = GetShipNamePool().m_bOwnsElements;
        GetShipNamePool().m_bOwnsElements = 1;
        BuildGameWorld(m_saved.doc, GetShipNamePool(), GameWorldSize{});
        m_record = WriteRecord([&](CArchive& ar) { WriteGameArchive(m_saved.doc, ar); });
    }
    void TearDown() override {
        GetShipNamePool().DeleteOwnedElements();
        GetShipNamePool().m_bOwnsElements = m_bPoolOwned;
        ProgramFolderTest::TearDown();
    }
    bool Exists(const char* name) const { return std::filesystem::exists(m_folder / name); }
    // How many entries of the folder, links included, have names that start so.
    int FilesStartingWith(const std::string& prefix) const {
        int count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(m_folder.Path()))
            count += entry.path().filename().string().rfind(prefix, 0) == 0;
        return count;
    }
    std::string Read(const char* name) const { return m_folder.ReadFile(name); }

    Game m_saved;
    RecordBytes m_record;
    int m_bPoolOwned = 0;
};

TEST_F(GameFileFolderTest, SaveAndScenarioFilesAreToldApartByTheirMagic) {
    Write("kvr3.save", AsString(WithMagic(kSaveFileMagic, m_record)));
    Write("kvrsnr4.snr", AsString(WithMagic(kScenarioFileMagic, m_record)));
    RecordBytes otherTerminator = WithMagic(kSaveFileMagic, m_record);
    otherTerminator[std::strlen(kSaveFileMagic)] = '!';
    Write("terminator.save", AsString(otherTerminator));
    Write("short.save", std::string(kSaveFileMagic));
    Write("lower.save", AsString(WithMagic("tamrel datafile", m_record)));
    RecordBytes truncated = WithMagic(kSaveFileMagic, m_record);
    truncated.resize(truncated.size() / 2);
    Write("truncated.save", AsString(truncated));
    // The writer puts nothing behind the record.
    RecordBytes trailing = WithMagic(kSaveFileMagic, m_record);
    trailing.push_back(0);
    Write("trailing.save", AsString(trailing));
    // A whole save padded past the largest game a file can hold: sparse, so nothing is written.
    Write("huge.save", AsString(WithMagic(kSaveFileMagic, m_record)));
    std::filesystem::resize_file(m_folder / "huge.save", kMaxGameFileSize + 1);

    struct Case {
        const char* file;
        int asSave;
        int asScenario;
        bool damaged;
    };
    const Case cases[] = {
        {"kvr3.save", 1, 0, false},
        {"kvrsnr4.snr", 0, 1, false},
        // The byte in the NUL's place is never looked at.
        {"terminator.save", 1, 0, false},
        {"short.save", 0, 0, false},
        {"lower.save", 0, 0, false},
        {"missing.save", 0, 0, false},
        {"truncated.save", 0, 0, true},
        {"trailing.save", 0, 0, true},
        {"huge.save", 0, 0, true},
    };
    const RecordBytes empty = [] {
        Game nothing;
        return Save(nothing);
    }();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const CString path = MakeAppPath(c.file);
        for (bool scenario : {false, true}) {
            Game game;
            CString damage;
            // One name only: a load that fails leaves the pool alone, one that works replaces it.
            GetShipNamePool().DeleteOwnedElements();
            GetShipNamePool().AppendEmpty();
            const int loaded =
                scenario ? LoadScenarioFile(game.doc, path, &damage) : LoadGameFile(game.doc, path, &damage);
            EXPECT_EQ(loaded, scenario ? c.asScenario : c.asSave) << (scenario ? "as scenario" : "as save");
            const RecordBytes now = WriteRecord([&](CArchive& ar) { WriteGameArchive(game.doc, game.pool, ar); });
            if (loaded) {
                EXPECT_EQ(game.doc.m_BaseArray.GetSize(), 12);
                EXPECT_EQ(GetShipNamePool().GetSize(), 20);
            } else {
                EXPECT_EQ(now, empty);
                EXPECT_EQ(GetShipNamePool().GetSize(), 1);
            }
            EXPECT_EQ(!damage.IsEmpty(), c.damaged && !scenario);
        }
        const std::unique_ptr<CSinarioHeader> header = ReadGameFileHeader(path);
        EXPECT_EQ(header != nullptr, c.asSave == 1 || c.damaged);
    }
}

// The document's own loads hand the damage text back, so a screen can tell a missing file from a
// damaged one.
TEST_F(GameFileFolderTest, TheDocumentsLoadsTellAMissingFileFromADamagedOne) {
    RecordBytes save = WithMagic(kSaveFileMagic, m_record);
    RecordBytes scenario = WithMagic(kScenarioFileMagic, m_record);
    save.resize(save.size() / 2);
    scenario.resize(scenario.size() / 2);
    Write("kvr5.save", AsString(save));
    Write("kvrsnr5.snr", AsString(scenario));
    struct Case {
        const char* what;
        std::function<int(CTamrelDoc&, CString*)> load;
        bool damaged;
    };
    const Case cases[] = {
        {"game file", [](CTamrelDoc& d, CString* t) { return d.LoadGameFile(MakeAppPath("kvr5.save"), t); }, true},
        {"save slot", [](CTamrelDoc& d, CString* t) { return d.LoadSaveSlot(5, t); }, true},
        {"scenario file", [](CTamrelDoc& d, CString* t) { return d.LoadScenarioFile(MakeScenarioPath(5), t); }, true},
        {"scenario number", [](CTamrelDoc& d, CString* t) { return d.LoadScenarioNumber(5, t); }, true},
        {"missing slot", [](CTamrelDoc& d, CString* t) { return d.LoadSaveSlot(6, t); }, false},
        {"missing scenario", [](CTamrelDoc& d, CString* t) { return d.LoadScenarioNumber(6, t); }, false},
    };
    for (const Case& c : cases) {
        Game game;
        CString damage;
        EXPECT_EQ(c.load(game.doc, &damage), 0) << c.what;
        EXPECT_EQ(!damage.IsEmpty(), c.damaged) << c.what;
        if (c.damaged) {
            // The text names the file the player chose, not the copy it was tried from.
            const std::string text = damage.str();
            const char* file = std::string(c.what).find("scenario") != std::string::npos ? "kvrsnr5.snr" : "kvr5.save";
            EXPECT_NE(text.find(MakeAppPath(file).str()), std::string::npos) << c.what << ": " << text;
            EXPECT_EQ(text.find("名前のないファイル"), std::string::npos) << c.what;
        }
        EXPECT_EQ(c.load(game.doc, nullptr), 0) << c.what;
    }
}

// Values that damaged saves and scenario files were found to carry: each file is refused with its
// name, as a damaged one, and the running game stays as it was.
TEST_F(GameFileFolderTest, ValuesNoGameWritesAreRefusedWithTheFilesName) {
    // The one land slot of base 2: its type index 2 and counts 7 and 777, found in the record and
    // given a type index past the file's four types.
    auto landSlotOfType = [](Game& g, int type) {
        BaseOf(g, 2).m_CorpsList.AddCount(0, CCorpsList::kMoved, 777);
        RecordBytes record = Save(g);
        const std::int32_t slot[] = {2, 7, 777};
        size_t found = 0, at = 0;
        for (size_t i = 0; i + sizeof slot <= record.size(); ++i) {
            if (std::memcmp(record.data() + i, slot, sizeof slot) == 0) {
                ++found;
                at = i;
            }
        }
        EXPECT_EQ(found, 1u);
        std::memcpy(record.data() + at, &type, sizeof type);
        return record;
    };
    auto spoiled = [](std::function<void(Game&)> spoil) {
        return [spoil](Game& g) {
            spoil(g);
            return Save(g);
        };
    };
    struct Case {
        const char* what;
        std::function<RecordBytes(Game&)> record;
    };
    const Case cases[] = {
        {"a ship's allegiance of 16,777,217", spoiled([](Game& g) { ShipOf(g, 1).m_nAllegiance = 16777217; })},
        {"a ship's state of 4,098", spoiled([](Game& g) { ShipOf(g, 1).m_nState = 4098; })},
        {"a ship's fuel of 1,073,742,324", spoiled([](Game& g) { ShipOf(g, 1).m_nFuel = 1073742324; })},
        {"upper steps of -1,258,291,174", spoiled([](Game& g) { ShipOf(g, 1).m_nUpperSteps = -1258291174; })},
        {"a ship without a class", spoiled([](Game& g) { ShipOf(g, 1).m_pClass = nullptr; })},
        {"a base's airfield of 33,662", spoiled([](Game& g) { BaseOf(g, 2).m_nAirfield = 33662; })},
        {"a base's public order of 255", spoiled([](Game& g) { BaseOf(g, 2).m_nPublicOrder = 255; })},
        {"a land slot of type 4,864", [&](Game& g) { return landSlotOfType(g, 4864); }},
    };
    // The patch itself leaves a loadable file when the index names a type.
    {
        Game source{GameWorldSize{}};
        Write("kvr4.save", AsString(WithMagic(kSaveFileMagic, landSlotOfType(source, 3))));
        Game game;
        ASSERT_EQ(game.doc.LoadSaveSlot(4), 1);
        EXPECT_EQ(BaseOf(game, 2).m_CorpsList.GetCorps(0), game.doc.m_CorpsArray.GetAtOrNull(3));
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Game source{GameWorldSize{}};
        const RecordBytes record = c.record(source);
        Write("kvr5.save", AsString(WithMagic(kSaveFileMagic, record)));
        Write("kvrsnr5.snr", AsString(WithMagic(kScenarioFileMagic, record)));
        Game game{GameWorldSize{.bases = 4, .ships = 3}};
        const RecordBytes before = Save(game);
        for (bool scenario : {false, true}) {
            CString damage;
            const int loaded = scenario ? game.doc.LoadScenarioNumber(5, &damage) : game.doc.LoadSaveSlot(5, &damage);
            EXPECT_EQ(loaded, 0) << (scenario ? "as scenario" : "as save");
            const std::string text = damage.str();
            EXPECT_NE(text.find(MakeAppPath(scenario ? "kvrsnr5.snr" : "kvr5.save").str()), std::string::npos) << text;
            EXPECT_EQ(Save(game), before);
        }
    }
}

TEST_F(GameFileFolderTest, SlotsAndScenariosLiveUnderTheirNumbers) {
    ASSERT_TRUE(SaveSaveSlot(m_saved.doc, 7));
    ASSERT_TRUE(SaveScenarioFile(m_saved.doc, MakeScenarioPath(3)));
    EXPECT_EQ(Read("kvr7.save"), AsString(WithMagic(kSaveFileMagic, m_record)));
    EXPECT_EQ(Read("kvrsnr3.snr"), AsString(WithMagic(kScenarioFileMagic, m_record)));
    EXPECT_EQ(FilesStartingWith("kvr7.save."), 0);

    const std::unique_ptr<CSinarioHeader> header = ReadSaveHeader(7);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->m_strSaveName, "ミッドウェー前");
    EXPECT_EQ(header->m_nTurn, 250);
    EXPECT_FALSE(ReadSaveHeader(8));

    Game game;
    EXPECT_EQ(LoadSaveSlot(game.doc, 8), 0);
    EXPECT_EQ(LoadScenarioNumber(game.doc, 7), 0);
    ASSERT_EQ(LoadSaveSlot(game.doc, 7), 1);
    EXPECT_EQ(WriteRecord([&](CArchive& ar) { WriteGameArchive(game.doc, ar); }), m_record);
    ASSERT_EQ(LoadScenarioNumber(game.doc, 3), 1);
    EXPECT_EQ(game.doc.m_ShipArray.GetSize(), 30);
}

TEST_F(GameFileFolderTest, ASaveThatCannotBeWrittenKeepsTheSlotsGame) {
    // The folder takes a name this long, but not the scratch file's, which is longer.
    const std::string longName = std::string(245, 'k') + ".save";
    const rlimit unlimited = [] {
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        return limit;
    }();
    struct Case {
        const char* what;
        std::string name;
        rlimit fileSize;
    };
    const Case cases[] = {
        {"the file the save goes to first cannot be made", longName, unlimited},
        // Writes past 64 bytes fail as on a full disk, long before the record is written.
        {"the disk fills up half-way", "kvr1.save", rlimit{64, unlimited.rlim_max}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CString path = MakeAppPath(c.name.c_str());
        const std::string before = AsString(WithMagic(kSaveFileMagic, m_record));
        m_folder.WriteFile(c.name, before);
        Game other{GameWorldSize{.bases = 2}};
        auto* const oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &c.fileSize);
        const bool saved = SaveGameFile(other.doc, path);
        setrlimit(RLIMIT_FSIZE, &unlimited);
        std::signal(SIGXFSZ, oldHandler);
        EXPECT_FALSE(saved);
        EXPECT_EQ(Read(c.name.c_str()), before);
        EXPECT_EQ(FilesStartingWith(c.name + "."), 0);
    }
    EXPECT_FALSE(SaveGameFile(m_saved.doc, MakeAppPath("no/such/folder/kvr2.save")));
    EXPECT_FALSE(Exists("no"));
}

// A link planted beside the slot under a scratch name is neither written through nor moved into
// the slot's place: the slot gets a regular file with the save.
TEST_F(GameFileFolderTest, ASaveWritesThroughNoLinkBesideTheSlot) {
    m_folder.WriteFile("outside/kept", "kept");
    for (const char* name : {"kvr1.save.tmp", "kvr1.save.tmp0", "kvr1.SAVE.tmp"})
        std::filesystem::create_symlink(m_folder / "outside/kept", m_folder / name);
    ASSERT_TRUE(SaveSaveSlot(m_saved.doc, 1));
    EXPECT_EQ(Read("outside/kept"), "kept");
    EXPECT_TRUE(std::filesystem::is_symlink(m_folder / "kvr1.save.tmp"));
    EXPECT_FALSE(std::filesystem::is_symlink(m_folder / "kvr1.save"));
    EXPECT_TRUE(std::filesystem::is_regular_file(m_folder / "kvr1.save"));
    EXPECT_EQ(Read("kvr1.save"), AsString(WithMagic(kSaveFileMagic, m_record)));
}

using DeleteSlotTest = GameFileFolderTest;

TEST_F(DeleteSlotTest, DeletingASlotWithoutAFileTellsThePlayer) {
    NoticeRecorder told;
    ASSERT_TRUE(SaveSaveSlot(m_saved.doc, 0));
    EXPECT_TRUE(DeleteSaveSlot(0));
    EXPECT_FALSE(Exists("kvr0.save"));
    EXPECT_EQ(told.Count(), 0u) << "told of a deletion that worked";

    EXPECT_FALSE(DeleteSaveSlot(0));
    ASSERT_EQ(told.Count(), 1u);
    EXPECT_EQ(told.Notices()[0].text, "ファイルの削除に失敗しました");
    EXPECT_EQ(told.Notices()[0].style, 0);
}

} // namespace
