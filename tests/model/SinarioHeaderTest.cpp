/*
 * Pins the saved form of CSinarioHeader across its record versions. OldRecord writes records by
 * hand for tests of single rules, while the slot table from RecordLayout describes the same record
 * as data and drives two exhaustive tests, one for the writer and one for reading each version.
 * Serialize handles plain values and indices; FixupPointers is a separate pass that turns indices
 * into pointers after loading and back before storing, tested here against the small FakeWorld. A
 * change to the record has to be made in OldRecord and in the slot table as well as in the header.
 */
#include "model/SinarioHeader.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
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
    // The order of creation is the numbering: 0 to 184 are main-map bases, 185 and 186 the
    // US-mainland bases, 187 and 188 the countries, 189 the fleet. Changing a count here means
    // changing kFirstCountry and kFleet too.
    FakeWorld() {
        for (int i = 0; i < 187; ++i)
            Keep(std::make_unique<FakeBase>());
        for (int i = 0; i < 2; ++i)
            Keep(std::make_unique<FakeCountry>());
        Keep(std::make_unique<FakeFleet>());
    }
    // Finds a point by its address, so two points of the same kind stay distinct. Null and points
    // from outside this world give -1, the same number the record uses for no point.
    int GetPointIndex(const CBasePoint* point) const override {
        for (size_t i = 0; i < m_points.size(); ++i)
            if (point && m_points[i].get() == point) return static_cast<int>(i);
        return -1;
    }
    // Any index outside the list, such as -1 or the 999 used in the link test, gives null and does
    // not read past the vector.
    CBasePoint* GetPointByIndex(int index) const override {
        return index >= 0 && index < static_cast<int>(m_points.size()) ? m_points[static_cast<size_t>(index)].get()
                                                                       : nullptr;
    }
    CBasePoint* At(int index) const { return GetPointByIndex(index); }
    static constexpr int kFirstCountry = 187;
    static constexpr int kFleet = 189;

private:
    // The world owns its points. A header linked to it holds plain pointers, so the world has to
    // outlive their use.
    void Keep(std::unique_ptr<CBasePoint> point) { m_points.push_back(std::move(point)); }
    std::vector<std::unique_ptr<CBasePoint>> m_points;
};

// A header record of any version, written field by field in the order the versions added them.
// Plain fields carry a running number, so a field read from the wrong place shows; the fields
// whose value a gate looks at are set by the test.
struct OldRecord {
    // The tests name just the fields they change, as in {.version = 38, .oldSunkFlag = 0}.
    // Designated initializers must follow the order of declaration, so moving a field here can
    // break those tests at compile time.
    int version = CSinarioHeader::kRecordVersion;
    int commandsPerTurn = 25;
    std::vector<int> version2Values{7};
    int reconDone = 1;
    int reconPair[2] = {11, 12};
    int reconFive[5] = {21, 22, 23, 24, 25};
    // This value and the next differ from the 0 and 4 that the reader falls back to, so a test can
    // tell whether the record's values were kept or dropped.
    int subsSunk = 6;
    int subForceShips = 5;
    int oldSunkFlag = 1;
    // The old flag converts to 0 or 2, so a 1 in the loaded header can have come only from this
    // field.
    int sunkRecording = 1;
    int battleArea = -1;
    int lostRaidCount = 3;
    int lostConvoyCount = 3;

    // Writes the fields in record order and lets each version gate add its part, so a record of
    // version 13 ends right after the thirteenth gate. The running number advances with each plain
    // field written, which means that a changed count moves the numbers of all later fields and
    // the values expected in CurrentVersionWritesBackWhatItRead with them.
    RecordBytes Build() const {
        int next = 1000;
        return WithSentinel(WriteRecord([&](CArchive& ar) {
            auto put = [&](int value) { ar << std::int32_t{value}; };
            auto plain = [&](int count) {
                for (int i = 0; i < count; ++i)
                    put(next++);
            };
            put(version);
            plain(1);
            put(400); // the operation phase: a phase code is one the turn steps set
            // The phase takes a fixed code, but its running number 1001 is used up all the same.
            // The next plain field is therefore 1002 and commands left ends up as 1006.
            ++next;
            plain(5);
            ar << CString("ハワイ作戦");
            put(3);
            put(commandsPerTurn);
            plain(2 + 2);
            // The twelve running numbers 1011 to 1022 become the skills 11 to 22.
            for (int i = 0; i < 12; ++i)
                put(next++ % 100); // aircrew skill runs 0-99
            plain(1);
            put(battleArea);
            plain(3 + 4);
            if (version >= 2) {
                // The list is stored as a count followed by its values, so an empty list is a
                // single 0 and not an absent field.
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
                // Two points as x and y pairs, (100, 200) and (101, 201), followed by the start
                // and end index.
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
                // State and degree alternate for each country. Country 7 gets state 7 % 6 = 1 and
                // degree 67.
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
                // The flag sits between four plain fields and one more, so its place matters as
                // much as its value.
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
                // Raid i is stored as origin, target and turn. The turns rise from 50, so a turn
                // found after loading tells which entry it came from.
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
    // The sentinel follows the record directly. A reader that takes one field too few or too many
    // finds some other value there, or runs out of bytes, even if all the fields checked by the
    // test look right.
    ReadRecord(bytes, [&](CArchive& ar) {
        header.Serialize(ar);
        EXPECT_EQ(ReadInt(ar), kRecordSentinel);
    });
}

// Serialize works in both directions, depending on the archive, so it needs a header it may change
// even for saving. The result has no sentinel; callers that compare with Build add it themselves.
RecordBytes Save(CSinarioHeader& header) {
    return WriteRecord([&](CArchive& ar) { header.Serialize(ar); });
}

// Version 1 has no one-element list, yet the reader must still leave one entry, with the value 0.
// The sentinel check inside Load is what catches a gate that is missing or set at the wrong
// version.
TEST(SinarioHeaderTest, EveryVersionReadsToTheEndOfItsRecord) {
    for (int version = 1; version <= CSinarioHeader::kRecordVersion; ++version) {
        SCOPED_TRACE(version);
        OldRecord record;
        record.version = version;
        CSinarioHeader header;
        Load(header, record.Build());
        EXPECT_EQ(header.m_strSinarioName, "ハワイ作戦");
        EXPECT_EQ(header.m_nCommandsPerTurn, 25);
        // ASSERT stops the test here, since the next line would index into a list of the wrong
        // size.
        ASSERT_EQ(header.m_aVersion2Values.GetSize(), 1);
        EXPECT_EQ(header.m_aVersion2Values[0], version >= 2 ? 7u : 0u);
    }
}

TEST(SinarioHeaderTest, FirstVersionLoadsLaterFieldsAtTheirOldScenarioValues) {
    // Start from a header far from every default, so a field the reader forgets shows.
    CSinarioHeader header;
    Load(header, OldRecord{.version = 46}.Build());
    // The first two are set away from the 2 and 1 expected after the old record is loaded. The
    // last two are not part of the record and must come through the second load with these values.
    header.m_nLevelBombingShip = 0;
    header.m_nCommissionRecording = 2;
    header.m_nUboatAid = 4;
    header.m_nTransient = 9;

    Load(header, OldRecord{.version = 1}.Build());
    CSinarioHeader fresh;
    // For a version 1 record the hit-rate levels fall back to those of a new header, so a fresh
    // one serves as the reference and the table is not repeated here.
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
    // An empty memory slot means index -1 with turn 0, and the reader has to restore both parts.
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

// Each row picks a version next to a gate where the same stored value is read differently. A
// version 26 record carries 6 submarines sunk and 5 ships, yet loads as 0 and 4, while version 30
// keeps both. The old sunk flag becomes 0 when it is nonzero and 2 when it is zero, until version
// 39 stores the choice directly and the flag no longer decides.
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

// ResetOperationCommands fills the turn's commands from this field, so a stored 0 would leave a
// turn with no commands at all.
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
    EXPECT_EQ(header.m_anAircrewSkill[11], 22);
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
    // Neighbouring plain fields differ by 1, so this holds only if the two were read in this
    // order.
    EXPECT_EQ(header.m_nReturnBaseRule, header.m_bProductionRecording + 1) << "production recording comes first";

    // Comparing whole byte strings also covers the fields not checked above, as well as lengths
    // and order.
    RecordBytes again = WithSentinel(Save(header));
    // The writer keeps the two slots of the old reconnaissance memory at -1.
    const RecordBytes withoutOldSlots = [&] {
        // The record that was read had 11 and 12 in the old slots. The expected bytes are built
        // from the same defaults with just those two replaced.
        OldRecord r;
        r.reconPair[0] = r.reconPair[1] = -1;
        return r.Build();
    }();
    EXPECT_EQ(again, withoutOldSlots);
}

// A load that fails must change nothing. The damage sits at the very end, so the reader has
// already been through nearly the whole record when it throws, and it must not have stored those
// values in the header by then.
TEST(SinarioHeaderTest, BrokenRecordLeavesTheHeaderWhole) {
    CSinarioHeader header;
    Load(header, OldRecord{}.Build());
    const RecordBytes before = Save(header);
    // Commands per turn is 12 here and 25 in the header, so a value taken over from the broken
    // record would show in the second save.
    RecordBytes cut = OldRecord{.version = 46, .commandsPerTurn = 12}.Build();
    // Twelve bytes are three ints: the sentinel and the two fields of version 46. Cutting off the
    // sentinel alone would leave a complete record that loads without an error.
    cut.resize(cut.size() - 12);
    EXPECT_THROW(ReadRecord(cut, [&](CArchive& ar) { header.Serialize(ar); }), CArchiveException);
    EXPECT_EQ(Save(header), before);
}

// Follows the indices of one header through both directions of FixupPointers. The same call
// resolves or rebuilds depending on whether the archive loads or stores, and it finds the points
// through the document set on the archive.
TEST(SinarioHeaderTest, LinkPassTurnsIndicesIntoPointersAndBack) {
    FakeWorld world;
    CSinarioHeader header;
    Load(header, OldRecord{.reconFive = {0, 184, 185, -1, 999}, .battleArea = 185}.Build());
    // Build fills the landing slots with running numbers that point to nothing in this world, so
    // the test puts in one main-map base and one country.
    header.m_anLandingIndex[0] = 42;
    header.m_anLandingIndex[1] = FakeWorld::kFirstCountry;
    // The link pass takes no bytes from the record; the empty archive just tells it that this is a
    // load.
    ReadRecord(RecordBytes{}, [&](CArchive& ar) {
        ar.m_pDocument = &world;
        header.FixupPointers(ar);
    });
    // A stored battle area of 185 stands for the first country and is not a plain world index,
    // because in this world 185 is a US-mainland base.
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
    // Point 186 is a US-mainland base, so it must be stored as -1 although it has a valid index.
    header.m_pPrevLandingTarget = world.At(186);
    header.m_aLostRaids[0].m_pTarget = nullptr;
    WriteRecord([&](CArchive& ar) {
        ar.m_pDocument = &world;
        header.FixupPointers(ar);
    });
    EXPECT_EQ(header.m_nBattleAreaIndex, 185);
    EXPECT_EQ(header.m_anLandingIndex[0], 42);
    EXPECT_EQ(header.m_anLandingIndex[1], -1);
    // The indices are rebuilt from the pointers: slot 0 returns to 0, while slot 2, loaded as 185,
    // becomes -1 because its pointer was null.
    EXPECT_EQ(header.m_anReconIndex[0], 0);
    EXPECT_EQ(header.m_anReconIndex[2], -1);
    EXPECT_EQ(header.m_anLostRaidOriginIndex[1], FakeWorld::kFleet);
    EXPECT_EQ(header.m_anLostRaidTargetIndex[0], -1);

    // The second form of the call takes the index directly, without a document on the archive. A
    // main-map base keeps its own number and null becomes -1.
    header.m_pBattleArea = world.At(7);
    WriteRecord([&](CArchive& ar) { header.FixupPointers(ar, world); });
    EXPECT_EQ(header.m_nBattleAreaIndex, 7);
    header.m_pBattleArea = nullptr;
    WriteRecord([&](CArchive& ar) { header.FixupPointers(ar, world); });
    EXPECT_EQ(header.m_nBattleAreaIndex, -1);
}

// Entries are kept by position, since the newest stands first: of five raids with turns 50 to 54
// the header takes the first three, so slot 2 has turn 52. The other two must still be read, or
// the sentinel check in Load would fail. A list of one leaves the remaining slots at -1 and turn
// 0.
TEST(SinarioHeaderTest, LostListsLongerThanThreeKeepTheNewestThree) {
    CSinarioHeader header;
    Load(header, OldRecord{.lostRaidCount = 5, .lostConvoyCount = 1}.Build());
    EXPECT_EQ(header.m_aLostRaids[2].m_nTurn, 52);
    EXPECT_EQ(header.m_anLostConvoyIndex[0], FakeWorld::kFirstCountry + 1);
    EXPECT_EQ(header.m_anLostConvoyIndex[1], -1);
    EXPECT_EQ(header.m_aLostConvoys[1].m_nTurn, 0);
}

// --- the record's layout, slot by slot

using Header = CSinarioHeader;

// One place in the header's record. The table below lists them in the order the record carries
// them, each with the field it fills and what a record too old to carry it leaves there; both
// the writer's bytes and every version's reading are held against it, so two fields that trade
// places in reader and writer alike still show.
struct Slot {
    // The kind decides which accessor is used: field for Int, text for Text, words for Words. A
    // Count has no field behind it, just the number in written, and a Route goes straight to the
    // header's single dangerous route.
    enum Kind { Int, Count, Text, Words, Route };
    int since = 1; // the first record version that carries it
    Kind kind = Int;
    std::string name{};
    // The accessor takes the header as an argument and returns a reference, so one table can fill
    // one header, check another and serve both tests.
    std::function<int&(Header&)> field{}; // Int
    int absent = 0;                       // Int: left by a record older than `since`
    // Left empty, the writer is expected to put out the field itself. An optional is used because
    // any int, including 0 and -1, could be a real fixed value.
    std::optional<int> written{};         // what the writer always puts here (Count: the count)
    // Int: the reader keeps what it read here only from keptFrom on and before keptBefore; in the
    // other versions that carry the slot the field gets `absent`, as if the slot were missing.
    int keptFrom = 1;
    int keptBefore = INT_MAX;
    std::function<CString&(Header&)> text{};      // Text
    std::function<CDWordArray&(Header&)> words{}; // Words
    bool oneElement = false;                      // Words: the reader keeps only the first value
    // Int: turns a running number into a value the field may hold, for a field that holds a code
    // or a skill rather than any int (the reader refuses a record with anything else there).
    std::function<int(int)> legal{};
};

// The explicit int& return type matters: without it the lambda would return a copy, and setting a
// field through the table could not reach the header.
std::function<int&(Header&)> Member(int Header::*member) {
    return [member](Header& h) -> int& { return h.*member; };
}
// The array length is part of the member pointer's type, so the template lets one function serve
// arrays of different sizes. The index is not checked, so callers must keep it below N.
template <size_t N> std::function<int&(Header&)> Element(int (Header::*array)[N], int i) {
    return [array, i](Header& h) -> int& { return (h.*array)[i]; };
}

std::string Indexed(const char* name, int i) { return std::string(name) + "[" + std::to_string(i) + "]"; }

// Builds the table by appending, and the position in it gives each slot its number. Inserting a
// slot changes the values of all later ones, which is harmless because both sides of a comparison
// are worked out from the same table.
std::vector<Slot> RecordLayout() {
    std::vector<Slot> slots;
    auto num = [&](int since, const char* name, int Header::*member, int absent) {
        slots.push_back({.since = since, .name = name, .field = Member(member), .absent = absent});
    };
    auto each = [&](int since, const char* name, auto array, int count, int absent) {
        for (int i = 0; i < count; ++i)
            slots.push_back({.since = since, .name = Indexed(name, i), .field = Element(array, i), .absent = absent});
    };
    auto count = [&](int since, const char* name, int written) {
        slots.push_back({.since = since, .kind = Slot::Count, .name = name, .written = written});
    };
    // The last n slots take values from a range; the moduli keep the two numberings (1000 and
    // 5000) of the layout test apart.
    auto legal = [&](int n, std::function<int(int)> fn) {
        for (size_t i = slots.size() - static_cast<size_t>(n); i < slots.size(); ++i)
            slots[i].legal = fn;
    };

    num(1, "current turn", &Header::m_nTurn, 0);
    num(1, "phase code", &Header::m_nPhase, 0);
    // Slot 1 is numbered 1001 or 5001. With 24 codes these give entries 17 and 9, phases 400 and
    // 201, so a phase left over from the starting header does not look like one that was read.
    legal(1, [](int v) {
        constexpr int kPhases[] = {-1,  0,   50,  101, 102, 103, 104, 105, 200, 201, 202, 203,
                                   204, 205, 206, 207, 300, 400, 500, 600, 700, 800, 900, 950};
        return kPhases[v % std::size(kPhases)];
    });
    num(1, "scenario id", &Header::m_nSinarioNumber, 0);
    num(1, "scenario type", &Header::m_nSinarioType, 0);
    num(1, "first turn", &Header::m_nFirstTurn, 0);
    num(1, "last turn", &Header::m_nLastTurn, 0);
    num(1, "operation commands left", &Header::m_nCommandsLeft, 0);
    slots.push_back({.kind = Slot::Text, .name = "scenario name", .text = [](Header& h) -> CString& {
                         return h.m_strSinarioName;
                     }});
    num(1, "sinking counter", &Header::m_nSinkCounter, 0);
    num(1, "operation commands per turn", &Header::m_nCommandsPerTurn, 0);
    num(1, "computer player's unread int, default -1", &Header::m_nCpuReserved1, 0);
    num(1, "computer player's unread int, default 0", &Header::m_nCpuReserved2, 0);
    each(1, "landing history index", &Header::m_anLandingIndex, 2, 0);
    each(1, "aircrew skill", &Header::m_anAircrewSkill, 12, 0);
    // A modulus of 100 would fail here: the two numberings are 4000 apart, so 1014 and 5014 would
    // both give 14. With 97 they give 44 and 67, and both remain within the skill range.
    legal(12, [](int v) { return v % 97; });
    num(1, "fall turn of Attu", &Header::m_nAttuFallTurn, 0);
    num(1, "battle area index", &Header::m_nBattleAreaIndex, 0);
    num(1, "battle-area decision turn", &Header::m_nBattleAreaTurn, 0);
    each(1, "opening-surprise threshold", &Header::m_anSurpriseThreshold, 2, 0);
    num(1, "navy aircraft development priority", &Header::m_nNavyAirPriority, 0);
    num(1, "army aircraft development priority", &Header::m_nArmyAirPriority, 0);
    num(1, "synthetic-oil level", &Header::m_nSyntheticOilAid, 0);
    num(1, "US public opinion", &Header::m_nUsCivicLevel, 0);
    slots.push_back({.since = 2,
                     .kind = Slot::Words,
                     .name = "one-element list",
                     .words = [](Header& h) -> CDWordArray& { return h.m_aVersion2Values; },
                     .oneElement = true});
    // Level 1 for both sides, except kinds 2, 6 and 12 at 2 and kinds 14 and 15 at 0.
    constexpr int kOldLevels[32] = {1, 1, 1, 1, 2, 2, 1, 1, 1, 1, 1, 1, 2, 2, 1, 1,
                                    1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 1, 1, 0, 0, 0, 0};
    // Two neighbouring entries belong to one kind, one for each side: entries 24 and 25 are kind
    // 12. The modulus 3 also separates the two numberings, since 4000 leaves a remainder of 1.
    for (int i = 0; i < 32; ++i)
        slots.push_back({.since = 3,
                         .name = Indexed("hit-rate level", i),
                         .field = Element(&Header::m_anHitRateLevel, i),
                         .absent = kOldLevels[i],
                         .legal = [](int v) { return v % 3; }});
    num(4, "attack-count limit choice", &Header::m_nAttackCountLimit, 0);
    num(5, "setting A", &Header::m_nSettingA, 1);
    num(6, "enemy-name setting", &Header::m_bShowEnemyNames, 1);
    num(6, "U-boat strength choice", &Header::m_nUboatStrength, 0);
    num(6, "setting B", &Header::m_nSettingB, 1);
    num(6, "torpedo-dud setting", &Header::m_bTorpedoDuds, 1);
    num(6, "detection setting", &Header::m_bDetection, 1);
    num(6, "year-modifier setting", &Header::m_bYearModifier, 1);
    num(6, "morale-by-date setting", &Header::m_bMoraleByDate, 1);
    num(6, "night-battle setting", &Header::m_bNightBattle, 1);
    num(6, "automatic port entry", &Header::m_bAutoPortEntry, 0);
    num(6, "initiative-penalty setting", &Header::m_bInitiativePenalty, 1);
    num(6, "scrap-confirmation setting", &Header::m_nScrapConfirmation, 0);
    num(7, "computer-player mode", &Header::m_nCpuMode, 0);
    num(8, "Allied initiative", &Header::m_bAlliedInitiative, 0);
    num(8, "intelligence contact probability", &Header::m_nIntelligenceRate, 0);
    num(9, "bazooka", &Header::m_bBazooka, 0);
    num(9, "infantry shaped charge", &Header::m_bInfantryHeat, 0);
    num(9, "tank shaped charge", &Header::m_bTankHeat, 0);
    num(10, "Allied interception skip", &Header::m_bSkipAlliedInterception, 0);
    num(10, "Allied command skip", &Header::m_bSkipAlliedCommands, 0);
    num(10, "surprise attack", &Header::m_bSurpriseAttack, 0);
    num(11, "last Allied merchant number", &Header::m_nLastMerchantNumber, -1);
    num(12, "last landing-ship number", &Header::m_nLastLandingShipNumber, -1);
    num(13, "combat-unit requirement factor", &Header::m_nCombatQuotaFactor, 20);
    slots.push_back({.since = 14, .kind = Slot::Route, .name = "dangerous route"});
    num(15, "last strategic landing", &Header::m_nLastStrategicLandingTurn, -1);
    slots.push_back({.since = 16, .kind = Slot::Text, .name = "save name", .text = [](Header& h) -> CString& {
                         return h.m_strSaveName;
                     }});
    num(17, "remaining-land factor change turn", &Header::m_nLandFactorTurn, 0);
    num(18, "unread int of version 18", &Header::m_nVersion18Value, 0);
    num(19, "Panama repair left", &Header::m_nPanamaRepairLeft, 0);
    num(19, "Panama bombed", &Header::m_bPanamaBombed, 0);
    num(20, "U-boat arrivals", &Header::m_nUboatArrivals, 0);
    slots.push_back({.since = 20, .kind = Slot::Words, .name = "U-boat list", .words = [](Header& h) -> CDWordArray& {
                         return h.m_aUboatList;
                     }});
    num(21, "tank development selection", &Header::m_nTankDevelopmentPriority, -1);
    num(22, "ship-class development selection", &Header::m_nClassDevelopmentPriority, -1);
    num(23, "technology development selection", &Header::m_nResearchPriority, -1);
    num(24, "reconnaissance executed", &Header::m_bReconDone, 0);
    // The reconnaissance memory of two targets, taken as the first two of five until version 40.
    for (int i = 0; i < 2; ++i)
        slots.push_back({.since = 24,
                         .name = Indexed("old reconnaissance target", i),
                         .field = Element(&Header::m_anReconIndex, i),
                         .absent = -1,
                         .written = -1,
                         .keptBefore = 40});
    // Before version 27 the submarine counts start over whatever the record says.
    slots.push_back(
        {.since = 25, .name = "submarines sunk", .field = Member(&Header::m_nSubsSunk), .absent = 0, .keptFrom = 27});
    slots.push_back({.since = 26,
                     .name = "submarine-force base ship count",
                     .field = Member(&Header::m_nSubForceShips),
                     .absent = 4,
                     .keptFrom = 27});
    // The record stores state and degree of one country together, so two separate calls to each
    // would describe the wrong order.
    for (int i = 0; i < 10; ++i) {
        slots.push_back({.since = 27,
                         .name = Indexed("country state", i),
                         .field = Element(&Header::m_anCountryState, i),
                         .absent = 0,
                         .legal = [](int v) { return v % 6; }});
        slots.push_back({.since = 27,
                         .name = Indexed("pro-Japanese degree", i),
                         .field = Element(&Header::m_anProJapan, i),
                         .absent = 100});
    }
    num(27, "US war will", &Header::m_nUsWarWill, 50);
    num(27, "Japan-Soviet pact", &Header::m_bJapanSovietTreaty, 0);
    each(27, "Japan-Soviet talks", &Header::m_abSovietTalks, 3, 0);
    num(27, "Soviet pact broken", &Header::m_bSovietTreatyBroken, 0);
    num(27, "Soviet relations broken off", &Header::m_bSovietRelationsBroken, 0);
    num(27, "Soviet declaration of war", &Header::m_bSovietWar, 0);
    num(27, "German-Soviet peace", &Header::m_bGermanSovietPeace, 0);
    num(27, "strategic bombing flag", &Header::m_bStrategicBombing, 0);
    num(27, "first strategic bombing event flag", &Header::m_bFirstStrategicBombingEvent, 0);
    num(27, "western US production event flag", &Header::m_bWestUsProductionEvent, 0);
    num(28, "inauguration pending", &Header::m_bInaugurationPending, 1);
    num(28, "Hawaii captured", &Header::m_bHawaiiCaptured, 0);
    num(28, "Dutch Harbor captured", &Header::m_bDutchHarborCaptured, 0);
    num(28, "Samoa captured", &Header::m_bSamoaCaptured, 0);
    num(28, "New Caledonia captured", &Header::m_bNewCaledoniaCaptured, 0);
    each(29, "int beside the Soviet talks", &Header::m_anSovietTalksValue, 2, 0);
    num(30, "Tora 2", &Header::m_bTora2, 0);
    num(31, "Japan-China pact", &Header::m_bJapanChinaTreaty, 0);
    each(31, "Japan-China pact int", &Header::m_anChinaTreatyValue, 2, 0);
    each(31, "Japan-China talks", &Header::m_abChinaTalks, 3, 0);
    num(31, "Japan-Britain pact", &Header::m_bJapanBritainTreaty, 0);
    each(31, "Japan-Britain pact int", &Header::m_anBritainTreatyValue, 2, 0);
    num(31, "Japan-Britain talks", &Header::m_bBritainTalks, 0);
    num(31, "Japan-Australia pact", &Header::m_bJapanAustraliaTreaty, 0);
    each(31, "Japan-Australia pact int", &Header::m_anAustraliaTreatyValue, 2, 0);
    num(31, "Japan-Australia talks", &Header::m_bAustraliaTalks, 0);
    num(32, "Indian leader's visit", &Header::m_bIndianLeaderVisit, 0);
    num(33, "mediation towards the Soviet Union", &Header::m_bMediationSoviet, 0);
    num(33, "mediation towards Britain", &Header::m_bMediationBritain, 0);
    num(33, "mediation towards China", &Header::m_bMediationChina, 0);
    num(33, "mediation towards Australia", &Header::m_bMediationAustralia, 0);
    num(33, "Japan-US peace concluded", &Header::m_bJapanUsPeace, 0);
    num(33, "Japan-US talks stood up", &Header::m_bJapanUsStoodUp, 0);
    num(33, "int beside the Japan-US talks", &Header::m_nJapanUsValue, 0);
    num(33, "strategic bombing flag for diplomacy", &Header::m_bStrategicBombingDiplomacy, 0);
    num(34, "ending base reference", &Header::m_nEndingBaseReference, 0);
    num(35, "editor used", &Header::m_bEditorUsed, 0);
    num(36, "mediating country", &Header::m_nMediatingCountry, 0);
    num(37, "history recording", &Header::m_bHistoryRecording, 1);
    num(37, "history land threshold", &Header::m_nHistoryLandThreshold, 2);
    num(37, "history air threshold", &Header::m_nHistoryAirThreshold, 2);
    num(37, "history sea threshold", &Header::m_nHistorySeaThreshold, 2);
    num(37, "old sunk-ship flag", &Header::m_bOldSunkFlag, 1);
    num(37, "history display mode", &Header::m_nHistoryDisplay, 0);
    num(38, "land-count setting", &Header::m_bLandCountAll, 1);
    num(38, "alliance-morale setting", &Header::m_nAllianceMorale, 0);
    num(38, "base anti-aircraft gun limit choice", &Header::m_nBaseAaLimit, 0);
    num(38, "fleet anti-aircraft gun limit choice", &Header::m_nFleetAaLimit, 0);
    num(38, "first further int", &Header::m_nNewGameValue, 0);
    // The writer puts 5 here whatever the field holds, while the reader keeps whatever number it
    // finds. The two layout tests therefore expect different values for this slot.
    slots.push_back({.since = 38,
                     .name = "second further int",
                     .field = Member(&Header::m_nArchiveValue),
                     .absent = 0,
                     .written = 5});
    // The old flag of every record here is nonzero (a record value or its default 1): choice 0.
    num(39, "sunk-ship recording choice", &Header::m_nSunkRecording, 0);
    // These five slots fill the same array as the two old targets above. They must come later in
    // the table, because both Number and the reading test let the later slot win.
    each(40, "reconnaissance target", &Header::m_anReconIndex, 5, -1);
    count(41, "lost raid count", 3);
    for (int i = 0; i < 3; ++i) {
        slots.push_back({.since = 41,
                         .name = Indexed("lost raid origin", i),
                         .field = Element(&Header::m_anLostRaidOriginIndex, i),
                         .absent = -1});
        slots.push_back({.since = 41,
                         .name = Indexed("lost raid target", i),
                         .field = Element(&Header::m_anLostRaidTargetIndex, i),
                         .absent = -1});
        // The turn is a member of the raid entry and not an element of an int array in the header,
        // so Element cannot reach it.
        slots.push_back({.since = 41,
                         .name = Indexed("lost raid turn", i),
                         .field = [i](Header& h) -> int& { return h.m_aLostRaids[i].m_nTurn; },
                         .absent = 0});
    }
    count(41, "lost reinforcement count", 3);
    for (int i = 0; i < 3; ++i) {
        slots.push_back({.since = 41,
                         .name = Indexed("lost reinforcement target", i),
                         .field = Element(&Header::m_anLostConvoyIndex, i),
                         .absent = -1});
        slots.push_back({.since = 41,
                         .name = Indexed("lost reinforcement turn", i),
                         .field = [i](Header& h) -> int& { return h.m_aLostConvoys[i].m_nTurn; },
                         .absent = 0});
    }
    num(42, "level-bombing-against-ships choice", &Header::m_nLevelBombingShip, 2);
    num(43, "pre-campaign id", &Header::m_nPreCampaignId, -1);
    num(43, "pre-campaign type", &Header::m_nPreCampaignType, -1);
    num(43, "campaign-capable", &Header::m_bCampaignCapable, 0);
    num(44, "target-lost check", &Header::m_bTargetLostCheck, 0);
    num(45, "commissioning recording choice", &Header::m_nCommissionRecording, 1);
    num(46, "production recording", &Header::m_bProductionRecording, 0);
    num(46, "return-base rule", &Header::m_nReturnBaseRule, 0);
    return slots;
}

// The value slot i holds in a header numbered from base: no two slots share one, and none is a
// default or a setting's choice.
int SlotValue(int base, size_t i) { return base + static_cast<int>(i); }
// The value a slot carries in a numbered header or record, with the legal range applied where
// there is one. Both must go through this function, or the expected value would differ from the
// one stored.
int IntValue(const Slot& s, int base, size_t i) { return s.legal ? s.legal(SlotValue(base, i)) : SlotValue(base, i); }
// Gives each text slot its own string, for example 記録1007 for the scenario name, which is slot 7.
CString SlotText(int base, size_t i) {
    CString text;
    text.Format("記録%d", SlotValue(base, i));
    return text;
}

// Every saved field of the header set to its slot's own value.
void Number(Header& h, const std::vector<Slot>& slots, int base) {
    // Slots are handled in table order, so where two of them share a field it ends with the value
    // of the later one, as with the reconnaissance targets.
    for (size_t i = 0; i < slots.size(); ++i) {
        const Slot& s = slots[i];
        const int v = SlotValue(base, i);
        switch (s.kind) {
        case Slot::Int:
            s.field(h) = IntValue(s, base, i);
            break;
        case Slot::Count:
            break;
        case Slot::Text:
            s.text(h) = SlotText(base, i);
            break;
        case Slot::Words:
            // The list may already hold values from a new header or an earlier call, so it is
            // emptied first. The second value lies 500 above the first, well away from the numbers
            // of other slots, and shows whether order and length were kept.
            s.words(h).RemoveAll();
            s.words(h).Add(static_cast<DWORD>(v));
            if (!s.oneElement) s.words(h).Add(static_cast<DWORD>(v + 500));
            break;
        case Slot::Route:
            // Clearing comes first because AddPoint appends. For slot 93 and base 1000 the points
            // are (299, 300) and (301, 302), with 1097 and 1098 as indices. The indices may be
            // this large because the layout tests do not run the link pass.
            h.m_DangerousRoute.Clear();
            // Cells of the map.
            h.m_DangerousRoute.AddPoint(CPoint(v % 397, v % 397 + 1));
            h.m_DangerousRoute.AddPoint(CPoint(v % 397 + 2, v % 397 + 3));
            h.m_DangerousRoute.m_nStartIndex = v + 4;
            h.m_DangerousRoute.m_nEndIndex = v + 5;
            break;
        }
    }
}

// Record bytes put together slot by slot, each slot remembering where it starts.
struct LayoutBytes {
    RecordBytes bytes;
    std::vector<std::pair<size_t, std::string>> starts;

    // Notes the start before adding the bytes, so the name belongs to the first byte of its slot.
    // Each slot is written through an archive of its own and then joined on, which matches a
    // single write as long as no slot's bytes depend on what came before it.
    template <class Write> void Put(const std::string& name, Write&& write) {
        starts.emplace_back(bytes.size(), name);
        const RecordBytes part = WriteRecord(write);
        bytes.insert(bytes.end(), part.begin(), part.end());
    }
    // The slot that holds byte `offset`.
    std::string SlotAt(size_t offset) const {
        std::string name = "past the end";
        for (const auto& [start, slot] : starts)
            if (start <= offset) name = slot;
        return name;
    }
};

// The fixed width keeps each int at four bytes, whatever the size of int on the platform.
void PutInt(CArchive& ar, int value) { ar << std::int32_t{value}; }

// The bytes of a record of the given version: the int slots hold what intAt gives, the others
// what the header holds.
LayoutBytes BuildLayout(const std::vector<Slot>& slots, int version, Header& h,
                        const std::function<int(size_t)>& intAt) {
    // Builds the expected bytes from the table alone, without calling Serialize, so an error made
    // in both its reading and its writing cannot hide. The int slots come from intAt because the
    // two tests need different numbers there: the writer test wants what should be written, the
    // reading test each slot's own number.
    LayoutBytes out;
    out.Put("record version", [&](CArchive& ar) { PutInt(ar, version); });
    for (size_t i = 0; i < slots.size(); ++i) {
        const Slot& s = slots[i];
        // Slots newer than the requested version are left out completely, with no filler, which is
        // how a record of that age looks.
        if (version < s.since) continue;
        out.Put(s.name, [&](CArchive& ar) {
            switch (s.kind) {
            case Slot::Int:
                PutInt(ar, intAt(i));
                break;
            case Slot::Count:
                // A count has no other source for its value, so each Count slot must have written
                // set.
                PutInt(ar, *s.written);
                break;
            case Slot::Text:
                ar << s.text(h);
                break;
            case Slot::Words:
                PutInt(ar, s.words(h).GetSize());
                for (DWORD value : s.words(h))
                    PutInt(ar, static_cast<int>(value));
                break;
            case Slot::Route: {
                const CRute& route = h.m_DangerousRoute;
                // The route starts with a number of its own, 1, before the point count, just as in
                // OldRecord.
                PutInt(ar, 1);
                PutInt(ar, route.GetCount());
                for (int p = 0; p < route.GetCount(); ++p) {
                    PutInt(ar, route.GetPoint(p).x);
                    PutInt(ar, route.GetPoint(p).y);
                }
                PutInt(ar, route.m_nStartIndex);
                PutInt(ar, route.m_nEndIndex);
                break;
            }
            }
        });
    }
    return out;
}

// Names the slot in which two records part, which says more than a failed comparison of long byte
// strings. If one is a prefix of the other, the difference is reported at the end of the shorter
// one, so equal lengths are needed for "none".
std::string FirstDifference(const RecordBytes& actual, const LayoutBytes& expected) {
    size_t i = 0;
    while (i < actual.size() && i < expected.bytes.size() && actual[i] == expected.bytes[i])
        ++i;
    if (i == actual.size() && i == expected.bytes.size()) return "none";
    return "byte " + std::to_string(i) + " of " + std::to_string(actual.size()) + ", in the slot '" +
           expected.SlotAt(i) + "'";
}

// Numbers all the fields, saves the header and compares the bytes with those built from the table.
// No sentinel is added on either side, so a writer that adds or omits a field at the end fails as
// well.
TEST(SinarioHeaderLayoutTest, WriterPutsEveryFieldInItsPlace) {
    const std::vector<Slot> slots = RecordLayout();
    CSinarioHeader header;
    Number(header, slots, 1000);
    const LayoutBytes expected = BuildLayout(slots, CSinarioHeader::kRecordVersion, header, [&](size_t i) {
        // A fixed value takes precedence over the field: the two old reconnaissance slots must be
        // written as -1 even though the fields behind them hold numbers at this point.
        return slots[i].written ? *slots[i].written : slots[i].field(header);
    });
    const RecordBytes written = Save(header);
    EXPECT_EQ(FirstDifference(written, expected), "none");
}

TEST(SinarioHeaderLayoutTest, EveryVersionReadsEachFieldFromItsPlace) {
    const std::vector<Slot> slots = RecordLayout();
    for (int version = 1; version <= CSinarioHeader::kRecordVersion; ++version) {
        SCOPED_TRACE("record version " + std::to_string(version));
        CSinarioHeader source;
        Number(source, slots, 1000);
        // Start far from every default and every value of the record, so a field the reader
        // forgets or fills from a neighbour shows.
        CSinarioHeader header;
        Number(header, slots, 5000);
        // The ints come from the slot numbers and not from the source's fields. The old and new
        // reconnaissance slots share fields, so reading the source would give both the same value
        // and a mix-up between them would not show.
        const LayoutBytes record =
            BuildLayout(slots, version, source, [&](size_t i) { return IntValue(slots[i], 1000, i); });
        Load(header, WithSentinel(record.bytes));

        // What each int field must hold: the value of the last slot that fills it, or, where no
        // slot of this version fills it, the value an older record stands for.
        std::map<int*, std::pair<int, std::string>> wanted;
        for (size_t i = 0; i < slots.size(); ++i) {
            const Slot& s = slots[i];
            if (s.kind != Slot::Int) continue;
            int* field = &s.field(header);
            // A value read from the record replaces an earlier entry, while an absent one is used
            // only if nothing is there yet. In version 30 the first reconnaissance target keeps
            // the number of its old slot, although the newer slot is absent and would say -1. In
            // version 45 the old slot first gives -1 and the newer one replaces it.
            if (version >= s.since && version >= s.keptFrom && version < s.keptBefore)
                wanted[field] = {IntValue(s, 1000, i), s.name};
            else if (!wanted.count(field))
                wanted[field] = {s.absent, s.name};
        }
        for (const auto& [field, want] : wanted)
            EXPECT_EQ(*field, want.first) << want.second;

        // Texts, lists and the route are not in the map, so they are compared here, slot by slot.
        // Counts have no field to compare; the sentinel check in Load covers them.
        for (size_t i = 0; i < slots.size(); ++i) {
            const Slot& s = slots[i];
            const bool present = version >= s.since;
            switch (s.kind) {
            case Slot::Int:
            case Slot::Count:
                break;
            case Slot::Text:
                EXPECT_EQ(s.text(header), present ? SlotText(1000, i) : CString()) << s.name;
                break;
            case Slot::Words: {
                std::vector<DWORD> want;
                // A present list must match the source completely. An absent one is empty, except
                // the one-element list, which must still hold a single 0, because other tests
                // index its first entry.
                if (present)
                    want.assign(s.words(source).begin(), s.words(source).end());
                else if (s.oneElement)
                    want = {0};
                EXPECT_EQ(std::vector<DWORD>(s.words(header).begin(), s.words(header).end()), want) << s.name;
                break;
            }
            case Slot::Route:
                if (present) {
                    EXPECT_TRUE(RoutesEqual(header.m_DangerousRoute, source.m_DangerousRoute));
                    // Checked separately, since two empty routes would also count as equal.
                    EXPECT_EQ(header.m_DangerousRoute.GetCount(), 2);
                    EXPECT_EQ(header.m_DangerousRoute.m_nStartIndex, source.m_DangerousRoute.m_nStartIndex);
                    EXPECT_EQ(header.m_DangerousRoute.m_nEndIndex, source.m_DangerousRoute.m_nEndIndex);
                } else {
                    EXPECT_EQ(header.m_DangerousRoute.GetCount(), 0);
                    EXPECT_EQ(header.m_DangerousRoute.m_nStartIndex, -1);
                    EXPECT_EQ(header.m_DangerousRoute.m_nEndIndex, -1);
                }
                break;
            }
        }
    }
}

// A new header is in phase -1 with 30 commands per turn. Resetting copies the commands per turn
// into the commands left, and advancing from turn 9 reaches the first turn of January 1942, where
// the date-dependent rules start a new year.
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
