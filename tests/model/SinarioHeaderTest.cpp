#include "model/SinarioHeader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "model/BasePoint.h"
#include "model/PointIndex.h"
#include "platform/Document.h"
#include "tests/model/FakeKind.h"
#include "tests/model/RecordBytes.h"
#include "tests/support/Printers.h"

namespace {

using fakes::FakeKind;
constexpr char kBaseName[] = "CBase";
constexpr char kCountryName[] = "CCountry";
constexpr char kFleetName[] = "CTF";
using FakeBase = FakeKind<kBaseName>;
using FakeCountry = FakeKind<kCountryName>;
using FakeFleet = FakeKind<kFleetName>;

// The document's index space in small: the 185 main-map bases, two US-mainland bases, two
// countries and one fleet, numbered in the order they are listed.
class FakeWorld : public CDocument, public IPointIndex {
public:
    FakeWorld() {
        for (int i = 0; i < 187; ++i)
            Keep(std::make_unique<FakeBase>());
        for (int i = 0; i < 2; ++i)
            Keep(std::make_unique<FakeCountry>());
        Keep(std::make_unique<FakeFleet>());
    }
    int GetPointIndex(const CBasePoint* point) const override {
        for (size_t i = 0; i < m_points.size(); ++i)
            if (point && m_points[i].get() == point) return static_cast<int>(i);
        return -1;
    }
    CBasePoint* GetPointByIndex(int index) const override {
        return index >= 0 && index < static_cast<int>(m_points.size()) ? m_points[static_cast<size_t>(index)].get()
                                                                       : nullptr;
    }
    CBasePoint* At(int index) const { return GetPointByIndex(index); }
    static constexpr int kFirstCountry = 187;
    static constexpr int kFleet = 189;

private:
    void Keep(std::unique_ptr<CBasePoint> point) { m_points.push_back(std::move(point)); }
    std::vector<std::unique_ptr<CBasePoint>> m_points;
};

// A header record of any version, written field by field in the order the versions added them.
// Plain fields carry a running number, so a field read from the wrong place shows; the fields
// whose value a gate looks at are set by the test.
struct OldRecord {
    int version = CSinarioHeader::kRecordVersion;
    int commandsPerTurn = 25;
    std::vector<int> version2Values{7};
    int reconDone = 1;
    int reconPair[2] = {11, 12};
    int reconFive[5] = {21, 22, 23, 24, 25};
    int subsSunk = 6;
    int subForceShips = 5;
    int oldSunkFlag = 1;
    int sunkRecording = 1;
    int battleArea = -1;
    int lostRaidCount = 3;
    int lostConvoyCount = 3;

    RecordBytes Build() const {
        int next = 1000;
        return WithSentinel(WriteRecord([&](CArchive& ar) {
            auto put = [&](int value) { ar << std::int32_t{value}; };
            auto plain = [&](int count) {
                for (int i = 0; i < count; ++i)
                    put(next++);
            };
            put(version);
            plain(7);
            ar << CString("ハワイ作戦");
            put(3);
            put(commandsPerTurn);
            plain(2 + 2 + 12 + 1);
            put(battleArea);
            plain(3 + 4);
            if (version >= 2) {
                put(static_cast<int>(version2Values.size()));
                for (int v : version2Values)
                    put(v);
            }
            if (version >= 3)
                for (int i = 0; i < 32; ++i)
                    put(i % 3);
            if (version >= 4) plain(1);
            if (version >= 5) plain(1);
            if (version >= 6) plain(11);
            if (version >= 7) plain(1);
            if (version >= 8) plain(2);
            if (version >= 9) plain(3);
            if (version >= 10) plain(3);
            for (int v = 11; v <= 13; ++v)
                if (version >= v) plain(1);
            if (version >= 14) {
                put(1); // the route's own record
                put(2);
                for (int xy : {100, 200, 101, 201})
                    put(xy);
                put(3);
                put(FakeWorld::kFirstCountry);
            }
            if (version >= 15) plain(1);
            if (version >= 16) ar << CString("セーブ");
            for (int v = 17; v <= 18; ++v)
                if (version >= v) plain(1);
            if (version >= 19) plain(2);
            if (version >= 20) {
                plain(1);
                put(2);
                plain(2);
            }
            for (int v = 21; v <= 23; ++v)
                if (version >= v) plain(1);
            if (version >= 24) {
                put(reconDone);
                put(reconPair[0]);
                put(reconPair[1]);
            }
            if (version >= 25) put(subsSunk);
            if (version >= 26) put(subForceShips);
            if (version >= 27) {
                for (int i = 0; i < 10; ++i) {
                    put(i % 6);
                    put(60 + i);
                }
                plain(12);
            }
            if (version >= 28) plain(5);
            if (version >= 29) plain(2);
            if (version >= 30) plain(1);
            if (version >= 31) plain(14);
            if (version >= 32) plain(1);
            if (version >= 33) plain(8);
            for (int v = 34; v <= 36; ++v)
                if (version >= v) plain(1);
            if (version >= 37) {
                plain(4);
                put(oldSunkFlag);
                plain(1);
            }
            if (version >= 38) {
                plain(5);
                put(5);
            }
            if (version >= 39) put(sunkRecording);
            if (version >= 40)
                for (int index : reconFive)
                    put(index);
            if (version >= 41) {
                put(lostRaidCount);
                for (int i = 0; i < lostRaidCount; ++i) {
                    put(FakeWorld::kFleet);
                    put(i);
                    put(50 + i);
                }
                put(lostConvoyCount);
                for (int i = 0; i < lostConvoyCount; ++i) {
                    put(FakeWorld::kFirstCountry + 1);
                    put(60 + i);
                }
            }
            if (version >= 42) plain(1);
            if (version >= 43) plain(3);
            if (version >= 44) plain(1);
            if (version >= 45) plain(1);
            if (version >= 46) plain(2);
        }));
    }
};

// Reads the record and proves the reader stopped exactly at its end.
void Load(CSinarioHeader& header, const RecordBytes& bytes) {
    ReadRecord(bytes, [&](CArchive& ar) {
        header.Serialize(ar);
        EXPECT_EQ(ReadInt(ar), kRecordSentinel);
    });
}

RecordBytes Save(CSinarioHeader& header) {
    return WriteRecord([&](CArchive& ar) { header.Serialize(ar); });
}

TEST(SinarioHeaderTest, EveryVersionReadsToTheEndOfItsRecord) {
    for (int version = 1; version <= CSinarioHeader::kRecordVersion; ++version) {
        SCOPED_TRACE(version);
        OldRecord record;
        record.version = version;
        CSinarioHeader header;
        Load(header, record.Build());
        EXPECT_EQ(header.m_strSinarioName, "ハワイ作戦");
        EXPECT_EQ(header.m_nCommandsPerTurn, 25);
        ASSERT_EQ(header.m_aVersion2Values.GetSize(), 1);
        EXPECT_EQ(header.m_aVersion2Values[0], version >= 2 ? 7u : 0u);
    }
}

TEST(SinarioHeaderTest, FirstVersionLoadsLaterFieldsAtTheirOldScenarioValues) {
    // Start from a header far from every default, so a field the reader forgets shows.
    CSinarioHeader header;
    Load(header, OldRecord{.version = 46}.Build());
    header.m_nLevelBombingShip = 0;
    header.m_nCommissionRecording = 2;
    header.m_nUboatAid = 4;
    header.m_nTransient = 9;

    Load(header, OldRecord{.version = 1}.Build());
    CSinarioHeader fresh;
    EXPECT_EQ(std::vector<int>(std::begin(header.m_anHitRateLevel), std::end(header.m_anHitRateLevel)),
              std::vector<int>(std::begin(fresh.m_anHitRateLevel), std::end(fresh.m_anHitRateLevel)));
    EXPECT_EQ(header.GetBaseHitRate(12, 0), 6);
    EXPECT_EQ(header.GetBaseHitRate(14, 1), 1);
    EXPECT_EQ(header.m_nSettingA, 1);
    EXPECT_EQ(header.m_bShowEnemyNames, 1);
    EXPECT_EQ(header.m_nUboatStrength, 0);
    EXPECT_EQ(header.m_bAutoPortEntry, 0);
    EXPECT_EQ(header.m_nScrapConfirmation, 0);
    EXPECT_EQ(header.m_nLastMerchantNumber, -1);
    EXPECT_EQ(header.m_nCombatQuotaFactor, 20);
    EXPECT_EQ(header.m_DangerousRoute.GetCount(), 0);
    EXPECT_EQ(header.m_DangerousRoute.m_nEndIndex, -1);
    EXPECT_EQ(header.m_strSaveName, "");
    EXPECT_EQ(header.m_aUboatList.GetSize(), 0);
    EXPECT_EQ(header.m_nResearchPriority, -1);
    EXPECT_EQ(header.m_nSubForceShips, 4);
    EXPECT_EQ(header.m_anCountryState[3], 0);
    EXPECT_EQ(header.m_anProJapan[9], 100);
    EXPECT_EQ(header.m_nUsWarWill, 50);
    EXPECT_EQ(header.m_bInaugurationPending, 1);
    EXPECT_EQ(header.m_bHistoryRecording, 1);
    EXPECT_EQ(header.m_nHistorySeaThreshold, 2);
    EXPECT_EQ(header.m_bLandCountAll, 1);
    EXPECT_EQ(header.m_nSunkRecording, 0); // the old flag defaults to on
    for (int i = 0; i < CSinarioHeader::kReconMemory; ++i)
        EXPECT_EQ(header.m_anReconIndex[i], -1);
    for (int i = 0; i < CSinarioHeader::kLostMemory; ++i) {
        EXPECT_EQ(header.m_anLostRaidOriginIndex[i], -1);
        EXPECT_EQ(header.m_aLostRaids[i].m_nTurn, 0);
        EXPECT_EQ(header.m_anLostConvoyIndex[i], -1);
    }
    EXPECT_EQ(header.m_nLevelBombingShip, 2);
    EXPECT_EQ(header.m_nPreCampaignId, -1);
    EXPECT_EQ(header.m_bCampaignCapable, 0);
    // An old scenario records commissionings, although a new header does not.
    EXPECT_EQ(header.m_nCommissionRecording, 1);
    EXPECT_EQ(fresh.m_nCommissionRecording, 0);
    // Neither saved nor reset: a load leaves them be.
    EXPECT_EQ(header.m_nUboatAid, 4);
    EXPECT_EQ(header.m_nTransient, 9);
}

TEST(SinarioHeaderTest, VersionGatesThatChangeMeaning) {
    struct Case {
        const char* what;
        OldRecord record;
        int recon[5];
        int subsSunk, subForceShips, sunkRecording, version2;
    };
    const Case cases[] = {
        {"two recon slots are the first targets before five existed",
         {.version = 30},
         {11, 12, -1, -1, -1},
         6,
         5,
         0,
         7},
        {"the two old slots are dropped once five exist", {.version = 40}, {21, 22, 23, 24, 25}, 6, 5, 1, 7},
        {"recon slots absent", {.version = 23}, {-1, -1, -1, -1, -1}, 0, 4, 0, 7},
        {"submarine counts of old records start over", {.version = 26}, {11, 12, -1, -1, -1}, 0, 4, 0, 7},
        {"old sunk flag on: sunk ships recorded", {.version = 38, .oldSunkFlag = 3}, {11, 12, -1, -1, -1}, 6, 5, 0, 7},
        {"old sunk flag off: none recorded", {.version = 38, .oldSunkFlag = 0}, {11, 12, -1, -1, -1}, 6, 5, 2, 7},
        {"the choice itself from version 39",
         {.version = 39, .oldSunkFlag = 0, .sunkRecording = 1},
         {11, 12, -1, -1, -1},
         6,
         5,
         1,
         7},
        {"an empty one-element list reads as 0",
         {.version = 2, .version2Values = {}},
         {-1, -1, -1, -1, -1},
         0,
         4,
         0,
         0},
        {"a longer one keeps its first value",
         {.version = 2, .version2Values = {8, 9, 10}},
         {-1, -1, -1, -1, -1},
         0,
         4,
         0,
         8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CSinarioHeader header;
        Load(header, c.record.Build());
        EXPECT_EQ(std::vector<int>(std::begin(header.m_anReconIndex), std::end(header.m_anReconIndex)),
                  std::vector<int>(std::begin(c.recon), std::end(c.recon)));
        EXPECT_EQ(header.m_nSubsSunk, c.subsSunk);
        EXPECT_EQ(header.m_nSubForceShips, c.subForceShips);
        EXPECT_EQ(header.m_nSunkRecording, c.sunkRecording);
        ASSERT_EQ(header.m_aVersion2Values.GetSize(), 1);
        EXPECT_EQ(static_cast<int>(header.m_aVersion2Values[0]), c.version2);
    }
}

TEST(SinarioHeaderTest, ZeroCommandsPerTurnBecomesThirty) {
    CSinarioHeader header;
    Load(header, OldRecord{.commandsPerTurn = 0}.Build());
    EXPECT_EQ(header.m_nCommandsPerTurn, 30);
}

TEST(SinarioHeaderTest, CurrentVersionWritesBackWhatItRead) {
    CSinarioHeader header;
    const RecordBytes record = OldRecord{}.Build();
    Load(header, record);
    // The fields at the ends of the record and around its strings and lists pin the order.
    EXPECT_EQ(header.m_nTurn, 1000);
    EXPECT_EQ(header.m_nCommandsLeft, 1006);
    EXPECT_EQ(header.m_nSinkCounter, 3);
    EXPECT_EQ(header.m_nCpuReserved1, 1007);
    EXPECT_EQ(header.m_anAircrewSkill[11], 1022);
    EXPECT_EQ(header.m_nAttuFallTurn, 1023);
    EXPECT_EQ(header.m_nUsCivicLevel, 1030);
    EXPECT_EQ(header.m_anHitRateLevel[31], 1);
    ASSERT_EQ(header.m_DangerousRoute.GetCount(), 2);
    EXPECT_EQ(header.m_DangerousRoute.GetPoint(1), CPoint(101, 201));
    EXPECT_EQ(header.m_DangerousRoute.m_nStartIndex, 3);
    EXPECT_EQ(header.m_DangerousRoute.m_nEndIndex, FakeWorld::kFirstCountry);
    EXPECT_EQ(header.m_strSaveName, "セーブ");
    ASSERT_EQ(header.m_aUboatList.GetSize(), 2);
    EXPECT_EQ(header.m_anCountryState[7], 1);
    EXPECT_EQ(header.m_anProJapan[7], 67);
    EXPECT_EQ(header.m_nArchiveValue, 5);
    EXPECT_EQ(header.m_aLostRaids[2].m_nTurn, 52);
    EXPECT_EQ(header.m_anLostRaidTargetIndex[1], 1);
    EXPECT_EQ(header.m_aLostConvoys[0].m_nTurn, 60);
    EXPECT_EQ(header.m_nReturnBaseRule, header.m_bProductionRecording + 1) << "production recording comes first";

    RecordBytes again = WithSentinel(Save(header));
    // The writer keeps the two slots of the old reconnaissance memory at -1.
    const RecordBytes withoutOldSlots = [&] {
        OldRecord r;
        r.reconPair[0] = r.reconPair[1] = -1;
        return r.Build();
    }();
    EXPECT_EQ(again, withoutOldSlots);
}

TEST(SinarioHeaderTest, BrokenRecordLeavesTheHeaderWhole) {
    CSinarioHeader header;
    Load(header, OldRecord{}.Build());
    const RecordBytes before = Save(header);
    RecordBytes cut = OldRecord{.version = 46, .commandsPerTurn = 12}.Build();
    cut.resize(cut.size() - 12);
    EXPECT_THROW(ReadRecord(cut, [&](CArchive& ar) { header.Serialize(ar); }), CArchiveException);
    EXPECT_EQ(Save(header), before);
}

TEST(SinarioHeaderTest, LinkPassTurnsIndicesIntoPointersAndBack) {
    FakeWorld world;
    CSinarioHeader header;
    Load(header, OldRecord{.reconFive = {0, 184, 185, -1, 999}, .battleArea = 185}.Build());
    header.m_anLandingIndex[0] = 42;
    header.m_anLandingIndex[1] = FakeWorld::kFirstCountry;
    ReadRecord(RecordBytes{}, [&](CArchive& ar) {
        ar.m_pDocument = &world;
        header.FixupPointers(ar);
    });
    EXPECT_EQ(header.m_pBattleArea, world.At(FakeWorld::kFirstCountry));
    EXPECT_EQ(header.m_pLastLandingTarget, world.At(42));
    EXPECT_EQ(header.m_pPrevLandingTarget, nullptr) << "only main-map bases are landing targets";
    // A US-mainland base or an index past the world is no recent target.
    const CBasePoint* recon[] = {world.At(0), world.At(184), nullptr, nullptr, nullptr};
    for (int i = 0; i < CSinarioHeader::kReconMemory; ++i)
        EXPECT_EQ(header.m_apPastRecon[i], recon[i]) << i;
    EXPECT_EQ(header.m_aLostRaids[1].m_pOrigin, world.At(FakeWorld::kFleet));
    EXPECT_EQ(header.m_aLostRaids[1].m_pTarget, world.At(1));
    EXPECT_EQ(header.m_aLostConvoys[2].m_pTarget, world.At(FakeWorld::kFirstCountry + 1));
    EXPECT_EQ(header.m_DangerousRoute.m_pStart, world.At(3));
    EXPECT_EQ(header.m_DangerousRoute.m_pEnd, world.At(FakeWorld::kFirstCountry));

    // Storing: a country as battle area is saved as the first country, whichever it is.
    header.m_pBattleArea = world.At(FakeWorld::kFirstCountry + 1);
    header.m_pPrevLandingTarget = world.At(186);
    header.m_aLostRaids[0].m_pTarget = nullptr;
    WriteRecord([&](CArchive& ar) {
        ar.m_pDocument = &world;
        header.FixupPointers(ar);
    });
    EXPECT_EQ(header.m_nBattleAreaIndex, 185);
    EXPECT_EQ(header.m_anLandingIndex[0], 42);
    EXPECT_EQ(header.m_anLandingIndex[1], -1);
    EXPECT_EQ(header.m_anReconIndex[0], 0);
    EXPECT_EQ(header.m_anReconIndex[2], -1);
    EXPECT_EQ(header.m_anLostRaidOriginIndex[1], FakeWorld::kFleet);
    EXPECT_EQ(header.m_anLostRaidTargetIndex[0], -1);

    header.m_pBattleArea = world.At(7);
    WriteRecord([&](CArchive& ar) { header.FixupPointers(ar, world); });
    EXPECT_EQ(header.m_nBattleAreaIndex, 7);
    header.m_pBattleArea = nullptr;
    WriteRecord([&](CArchive& ar) { header.FixupPointers(ar, world); });
    EXPECT_EQ(header.m_nBattleAreaIndex, -1);
}

TEST(SinarioHeaderTest, LostListsLongerThanThreeKeepTheNewestThree) {
    CSinarioHeader header;
    Load(header, OldRecord{.lostRaidCount = 5, .lostConvoyCount = 1}.Build());
    EXPECT_EQ(header.m_aLostRaids[2].m_nTurn, 52);
    EXPECT_EQ(header.m_anLostConvoyIndex[0], FakeWorld::kFirstCountry + 1);
    EXPECT_EQ(header.m_anLostConvoyIndex[1], -1);
    EXPECT_EQ(header.m_aLostConvoys[1].m_nTurn, 0);
}

TEST(SinarioHeaderTest, ClockAndTurnText) {
    CSinarioHeader header;
    EXPECT_EQ(header.m_nPhase, -1);
    EXPECT_EQ(header.m_nCommandsPerTurn, 30);
    header.m_nCommandsPerTurn = 12;
    header.ResetOperationCommands();
    EXPECT_EQ(header.m_nCommandsLeft, 12);
    header.m_nTurn = 9;
    header.AdvanceTurn();
    CString text;
    header.FormatCurrentTurn(text);
    EXPECT_EQ(text, "1942年1月第1ターン");
}

} // namespace
