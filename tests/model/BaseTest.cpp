/*
 * Checks a base by itself: how its record is written and read, how saved indexes become pointers,
 * and how stocks, unit counts and display texts behave at their limits. Record tests send bytes
 * through the same Serialize method in both directions; Save and Load are the short way, and
 * WriteOldRecord builds older layouts by hand. Serialize restores only indexes of other bases, and
 * SerializeLinks turns them into pointers afterwards, once the list of points exists. The tests
 * share no base between them, and the larger ones walk a table of cases.
 */
#include "model/Base.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <vector>

#include "core/CheckFlags.h"
#include "model/Air.h"
#include "model/AirArray.h"
#include "model/BaseTables.h"
#include "model/CarryList.h"
#include "model/Corps.h"
#include "model/CorpsArray.h"
#include "model/PointIndex.h"
#include "platform/Document.h"
#include "platform/Exceptions.h"
#include "tests/model/RecordBytes.h"
#include "tests/support/PointList.h"
#include "tests/support/Printers.h"
#include "tests/support/ScopedCheckFlag.h"

namespace {

class BaseTest : public ::testing::Test {};

// One slot of a garrison or an air list, its type by number.
struct HeldSlot {
    int type; // 0-2; -1 a slot left empty between others
    int notMoved, moved;
    bool operator==(const HeldSlot&) const = default;
};

// Lets a failed comparison of slot lists show type and counts instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const HeldSlot& s) {
    return os << "{" << s.type << ": " << s.notMoved << ", " << s.moved << "}";
}

// Takes the base by non-const reference because Serialize both saves and loads, depending on the
// archive.
RecordBytes Save(CBase& base) {
    return WriteRecord([&](CArchive& ar) { base.Serialize(ar); });
}

void Load(CBase& base, const RecordBytes& bytes) {
    ReadRecord(bytes, [&](CArchive& ar) { base.Serialize(ar); });
}

// A record of an older version, field by field, with a value per field that tells them apart.
// Returns the bytes; the values read back are checked by the caller.
RecordBytes WriteOldRecord(int version, int presenceFlag = 0) {
    // The order of the writes is the record layout. Each version check adds fields behind those of
    // earlier versions, so a version 7 record holds everything from 1 to 7 and nothing later.
    return WriteRecord([&](CArchive& ar) {
        CBasePoint point;
        // The map-object part carries a different name and position from the base's own fields
        // below. The reader must end up with the later values, 呉 and (300, 200).
        point.m_strName = "旧名";
        point.m_ptPosition = CPoint(1, 2);
        point.Serialize(ar);
        ar << std::int32_t{version} << CString("呉");
        for (int v : {3, 2, 4, 1, 50, 6, 2}) // region ... port size
            ar << std::int32_t{v};
        // Position first, then the offshore point, each as x and y.
        ar << std::int32_t{300} << std::int32_t{200} << std::int32_t{301} << std::int32_t{201};
        CRuteArray surface, submarine;
        surface.Serialize(ar);
        submarine.Serialize(ar);
        // Pairs of neighbour index and road grade. The last pair is 13 and 4, which the caller
        // looks for at entry 3.
        for (int i = 0; i < 4; ++i)
            ar << std::int32_t{10 + i} << std::int32_t{i + 1};
        ar << std::int32_t{77};
        // The not-moved half comes before the moved one. Material 3 gets 300 and -3, so swapped
        // halves or shifted materials would show.
        for (int m = 0; m < kMaterialCount; ++m)
            ar << std::int32_t{100 * m} << std::int32_t{-m};
        for (int v : {40, 30, 60, 2, kSideAllied})
            ar << std::int32_t{v};
        CAirList air;
        air.Serialize(ar);
        CCorpsList corps;
        corps.Serialize(ar);
        // The seventh value, 42, is read back as the base's number.
        for (int v : {12, 3, 1, 2, 1, 0, 42, 1, 0}) // patrol radius ... off map
            ar << std::int32_t{v};
        if (version >= 2) ar << std::int32_t{1} << std::int32_t{1};
        if (version >= 3) ar << std::int32_t{190};
        // Air and land advance indexes alternate, so air entry 0 is 20 and land entry 2 is 32.
        if (version >= 4)
            for (int i = 0; i < 3; ++i)
                ar << std::int32_t{20 + i} << std::int32_t{30 + i};
        if (version >= 5) ar << std::int32_t{9};
        if (version >= 6) ar << std::int32_t{5} << std::int32_t{6};
        if (version >= 7) {
            CRuteArray registered;
            registered.m_bOwnsElements = 1;
            auto* rute = new CRute;
            rute->AddPoint(CPoint(7, 8));
            registered.Add(rute);
            registered.Serialize(ar);
        }
        if (version >= 8) {
            // The attacker's own data follows only when the flag is 1. The 4 after it is the
            // morale and is present either way, so a reader that misjudges the flag gets the
            // morale wrong.
            ar << std::int32_t{presenceFlag};
            if (presenceFlag == 1) {
                CCorpsListPlus attacker;
                attacker.SetAmmo(33);
                attacker.Serialize(ar);
            }
            ar << std::int32_t{4};
        }
        if (version >= 9) ar << std::int32_t{2};
        if (version >= 10)
            for (int v : {1, 2, 3, 4})
                ar << std::int32_t{v};
        if (version >= 11) ar << std::int32_t{15};
        // The second value, 7, becomes the battle area number.
        if (version >= 12)
            for (int v : {1, 7, 2, 3, 1, 25, 100, 101})
                ar << std::int32_t{v};
        // Eleven member indexes, starting at 40.
        if (version >= 13)
            for (int i = 0; i < 11; ++i)
                ar << std::int32_t{40 + i};
        if (version >= 14) ar << std::int32_t{1};
        // Marks the end of the base's data. The caller reads it back to prove that loading
        // consumed exactly this record, neither more nor less.
        ar << kRecordSentinel;
    });
}

TEST_F(BaseTest, NewBaseDefaults) {
    CBase base;
    EXPECT_EQ(base.GetPosition(), CPoint(0, 0));
    // Index 0 is a valid entry, so -1 is what stands for none in the index fields.
    EXPECT_EQ(base.m_nResource, -1);
    EXPECT_EQ(base.m_nFactory, -1);
    EXPECT_EQ(base.m_nMorale, 1);
    EXPECT_EQ(base.m_nNumber, -1);
    EXPECT_EQ(base.m_nBattleAreaNumber, -1);
    EXPECT_EQ(base.m_nWestBaseIndex, -1);
    EXPECT_EQ(base.m_nRetreatIndex, -1);
    for (int index : base.m_nMemberIndex)
        EXPECT_EQ(index, -1);
    EXPECT_TRUE(IsBase(&base));
    EXPECT_FALSE(base.IsLandBattleContinuing());
}

TEST_F(BaseTest, OldVersionsFillWhatTheyHoldAndDefaultTheRest) {
    struct Case {
        int version, presence;
        int pbyRelay, westIndex, airAdvance0, registered, morale, bombing, retreat, areaNumber, member0, confusion;
        bool attacker;
    };
    // Version 1 shows the defaults, 7 is the last without the presence flag, 8 is tried with and
    // without an attacker, and 14 carries every field written above. A base loaded from version 7
    // keeps morale 1, while version 8 brings the stored 4.
    const Case cases[] = {
        {1, 0, 0, -1, -1, 0, 1, 0, -1, -1, -1, 0, false},  {7, 0, 1, 190, 20, 1, 1, 0, -1, -1, -1, 0, false},
        {8, 0, 1, 190, 20, 1, 4, 0, -1, -1, -1, 0, false}, {8, 1, 1, 190, 20, 1, 4, 0, -1, -1, -1, 0, true},
        {14, 0, 1, 190, 20, 1, 4, 2, 15, 7, 40, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "version " << c.version << " presence " << c.presence);
        CBase base;
        base.EnsureBattleAttacker(); // loading drops whatever battle the base held
        const RecordBytes bytes = WriteOldRecord(c.version, c.presence);
        ReadRecord(bytes, [&](CArchive& ar) {
            base.Serialize(ar);
            // Read in the same archive session, directly behind the base, so a field too many or
            // too few is caught here.
            EXPECT_EQ(ReadInt(ar), kRecordSentinel);
        });
        EXPECT_EQ(base.GetName(), CString("呉"));
        EXPECT_EQ(base.GetPosition(), CPoint(300, 200));
        EXPECT_EQ(base.GetOffshorePoint(), CPoint(301, 201));
        EXPECT_EQ(base.GetStock(3, CBase::kNotMoved), 300);
        EXPECT_EQ(base.GetStock(3, CBase::kMoved), -3);
        EXPECT_EQ(base.GetSide(), kSideAllied);
        EXPECT_EQ(base.m_nNumber, 42);
        EXPECT_EQ(base.m_nNeighbourIndex[3], 13);
        EXPECT_EQ(base.m_nRoadGrade[3], 4);
        EXPECT_EQ(base.m_bPbyRelay, c.pbyRelay);
        EXPECT_EQ(base.m_bPbyResident, c.pbyRelay);
        EXPECT_EQ(base.m_nWestBaseIndex, c.westIndex);
        EXPECT_EQ(base.m_nAirAdvanceIndex[0], c.airAdvance0);
        // Both advance lists arrive with version 4, so a missing air index implies a missing land
        // index. Otherwise entry 2 is 30 + 2 = 32.
        EXPECT_EQ(base.m_nLandAdvanceIndex[2], c.airAdvance0 < 0 ? -1 : 32);
        EXPECT_EQ(base.m_RegisteredRutes.GetSize(), c.registered);
        EXPECT_EQ(base.m_nMorale, c.morale);
        EXPECT_EQ(base.m_nBombingLevel, c.bombing);
        EXPECT_EQ(base.m_nRetreatIndex, c.retreat);
        EXPECT_EQ(base.m_nBattleAreaNumber, c.areaNumber);
        EXPECT_EQ(base.m_nMemberIndex[0], c.member0);
        EXPECT_EQ(base.m_bConfusion, c.confusion);
        ASSERT_EQ(base.GetBattleAttacker() != nullptr, c.attacker);
        if (c.attacker) { EXPECT_EQ(base.GetBattleAttacker()->GetAmmo(), 33); }
    }
}

// Saving the loaded base again and comparing bytes covers every field the record holds. It cannot
// notice a field that is never written, which is why several values are also checked by name.
TEST_F(BaseTest, RecordRoundTripsAndLeavesReferencesForTheLinkPass) {
    CBase other;
    CBase base;
    base.SetName("舞鶴");
    base.m_nRegion = 5;
    base.m_nPortSize = 3;
    base.m_ptOffshore = CPoint(9, 10);
    base.AddStock(kMaterialFuel, CBase::kMoved, 1234);
    // Pointer and index are set together. Only the index travels in the record, so the loaded base
    // has a null pointer until the link pass runs.
    base.m_pNeighbour[0] = &other;
    base.m_nNeighbourIndex[0] = 3;
    base.m_nFleetInterceptRange = 8;
    base.m_ptFleetInterceptCentre = CPoint(11, 12);
    base.m_nMemberIndex[10] = 6;
    base.m_bConfusion = 1;
    base.EnsureBattleAttacker();
    // A value of -1 must survive as it is; the attacker is saved because it exists, whatever its
    // ammunition.
    base.GetBattleAttacker()->SetAmmo(-1);
    base.m_RegisteredRutes.Add(new CRute);
    const RecordBytes bytes = Save(base);

    CBase loaded;
    Load(loaded, bytes);
    EXPECT_EQ(Save(loaded), bytes);
    EXPECT_EQ(loaded.GetStock(kMaterialFuel, CBase::kBoth), 1234);
    EXPECT_EQ(loaded.m_ptFleetInterceptCentre, CPoint(11, 12));
    EXPECT_EQ(loaded.m_pNeighbour[0], nullptr);
    ASSERT_NE(loaded.GetBattleAttacker(), nullptr);
    EXPECT_EQ(loaded.GetBattleAttacker()->GetAmmo(), -1);
}

TEST_F(BaseTest, LaterVersionReadsAsTheCurrentOne) {
    CBase base;
    base.m_bConfusion = 1;
    RecordBytes bytes = Save(base);
    // The version follows the map-object part: int 1, name (1 length byte), x, y, side, scouted, link.
    const size_t versionAt = 4 + 1 + 5 * 4;
    // Guards the hand-computed offset: if the part in front of the version changes size, the test
    // stops here instead of overwriting some other field.
    ASSERT_EQ(bytes[versionAt], CBase::kRecordVersion);
    bytes[versionAt] = 15;
    CBase loaded;
    // The sentinel sits right behind the current layout, so a reader that expects extra fields
    // from a higher version number would swallow it.
    ReadRecord(WithSentinel(bytes), [&](CArchive& ar) {
        loaded.Serialize(ar);
        EXPECT_EQ(ReadInt(ar), kRecordSentinel);
    });
    EXPECT_EQ(loaded.m_bConfusion, 1);
}

// Loading is all or nothing: the target may change only if the whole record could be read. The
// source holds a route and an attacker, so nested objects are part of what gets cut short.
TEST_F(BaseTest, TruncatedRecordThrowsAndLeavesTheBaseAlone) {
    CBase source;
    source.SetName("大阪");
    source.AddStock(0, 0, 5);
    source.m_RegisteredRutes.Add(new CRute);
    source.EnsureBattleAttacker();
    const RecordBytes bytes = Save(source);

    CBase target;
    target.SetName("名古屋");
    target.m_nMorale = 3;
    target.m_SurfaceRutes.Add(new CRute);
    // The target's own record serves as its fingerprint, comparing name, morale, routes and
    // everything else saved in one go.
    const RecordBytes before = Save(target);
    // The cuts range from within the first few fields to a single byte short. The last is the
    // hardest case, because nearly everything has been read by the time the failure shows.
    for (size_t cut : {size_t{10}, bytes.size() / 3, bytes.size() / 2, bytes.size() - 1}) {
        SCOPED_TRACE(cut);
        const RecordBytes shortRecord(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut));
        EXPECT_THROW(Load(target, shortRecord), CArchiveException);
        EXPECT_EQ(Save(target), before);
    }
}

TEST_F(BaseTest, LinkPassKeepsMainBasesOnlyExceptForTheWestBase) {
    // Index 0 a main base, index 185 a US-mainland base.
    std::vector<std::unique_ptr<CBase>> bases;
    // The world list works with plain pointers; the vector above keeps the bases alive.
    std::vector<CBasePoint*> points;
    // 186 entries, so that index 185 exists.
    for (int i = 0; i < 186; ++i) {
        bases.push_back(std::make_unique<CBase>());
        points.push_back(bases.back().get());
    }
    CPointList world(points);
    CAirArray airTypes;
    CCorpsArray corpsTypes;
    CBase& mainland = *bases[185];
    CBase& neighbour = *bases[0];

    CBase base;
    base.m_pNeighbour[0] = &neighbour;
    base.m_pNeighbour[1] = &mainland;
    base.m_pWestBase = &mainland;
    base.m_pMember[4] = &mainland;
    base.m_pRetreat = &neighbour;
    // When writing, pointers are turned into indexes. A neighbour or battle area member on the
    // mainland becomes -1, while the west base keeps 185.
    WriteRecord([&](CArchive& ar) { base.SerializeLinks(ar, world, airTypes, corpsTypes); });
    EXPECT_EQ(base.m_nNeighbourIndex[0], 0);
    EXPECT_EQ(base.m_nNeighbourIndex[1], -1);
    EXPECT_EQ(base.m_nWestBaseIndex, 185);
    EXPECT_EQ(base.m_nMemberIndex[4], -1);
    EXPECT_EQ(base.m_nRetreatIndex, 0);

    CBase loaded;
    loaded.m_nNeighbourIndex[0] = 0;
    loaded.m_nNeighbourIndex[1] = 185;
    loaded.m_nWestBaseIndex = 185;
    loaded.m_nRetreatIndex = 0;
    // The record is empty, so the pointers have to come from the index fields set above. The same
    // rule applies as when writing: neighbour 185 is dropped to null and the west base is found.
    ReadRecord(RecordBytes{}, [&](CArchive& ar) { loaded.SerializeLinks(ar, world, airTypes, corpsTypes); });
    EXPECT_EQ(loaded.m_pNeighbour[0], &neighbour);
    EXPECT_EQ(loaded.m_pNeighbour[1], nullptr);
    EXPECT_EQ(loaded.m_pWestBase, &mainland);
    EXPECT_EQ(loaded.m_pRetreat, &neighbour);
    EXPECT_TRUE(loaded.HasNeighboursButNoneJapanese() == false);
}

// The partial record moves settlement and port size only. The source's region of 9 must not
// arrive, and the target's stays 0.
TEST_F(BaseTest, DataFileRecordCarriesSettlementAndPortOnly) {
    CBase source;
    source.m_nSettlement = 4;
    source.m_nPortSize = 2;
    source.m_nRegion = 9;
    const RecordBytes bytes = WriteRecord([&](CArchive& ar) { source.SerializePartial(ar); });

    CBase target;
    target.SetName("呉");
    ReadRecord(bytes, [&](CArchive& ar) { target.SerializePartial(ar); });
    EXPECT_EQ(target.m_nSettlement, 4);
    EXPECT_EQ(target.m_nPortSize, 2);
    EXPECT_EQ(target.m_nRegion, 0);

    RecordBytes otherTag = bytes;
    // The first byte is the record's tag. With a different one the call neither throws nor changes
    // the base, which the comparison of saved bytes confirms.
    otherTag[0] = 12;
    CBase untouched;
    const RecordBytes untouchedBefore = Save(untouched);
    ReadRecord(otherTag, [&](CArchive& ar) { untouched.SerializePartial(ar); });
    EXPECT_EQ(Save(untouched), untouchedBefore);
}

TEST_F(BaseTest, StockArithmetic) {
    CBase base;
    // Filled to 5 below the cap, then 10 more: the surplus of 5 is lost, not carried over to the
    // moved half.
    base.AddStock(2, CBase::kNotMoved, CBase::kMaxStock - 5);
    base.AddStock(2, CBase::kNotMoved, 10);
    EXPECT_EQ(base.GetStock(2, CBase::kNotMoved), CBase::kMaxStock);
    EXPECT_EQ(base.GetStockRoom(2, CBase::kNotMoved), 0);
    base.AddStock(2, CBase::kMoved, 2000000000); // no overflow on the way to the cap
    EXPECT_EQ(base.GetStock(2, CBase::kMoved), CBase::kMaxStock);

    base.AddStock(5, CBase::kNotMoved, 20);
    base.AddStock(5, CBase::kMoved, 50);
    // Use starts with the named half and takes the rest from the other: 20 of the 30 come from not
    // moved, the remaining 10 from moved, 50 - 10 = 40.
    base.UseStock(5, CBase::kNotMoved, 30);
    EXPECT_EQ(base.GetStock(5, CBase::kNotMoved), 0);
    EXPECT_EQ(base.GetStock(5, CBase::kMoved), 40);
    // The moved half gives its 40 and the other 60 are charged to not moved, 0 - 60 = -60. Use is
    // never refused, so callers must expect negative stocks.
    base.UseStock(5, CBase::kMoved, 100); // the not-moved half has nothing left and goes negative
    EXPECT_EQ(base.GetStock(5, CBase::kMoved), 0);
    EXPECT_EQ(base.GetStock(5, CBase::kNotMoved), -60);

    // Spending is charged to the not-moved half even below zero: fuel, which is material 5, goes
    // from -60 to -65 and ammunition from 0 to -7.
    base.SpendFuelAndAmmo(5, 7);
    EXPECT_EQ(base.GetStock(kMaterialFuel, CBase::kNotMoved), -65);
    EXPECT_EQ(base.GetStock(kMaterialAmmunition, CBase::kNotMoved), -7);
    // Unlike UseStock, this subtracts from one half without turning to the other.
    base.SubStock(0, CBase::kMoved, 3);
    EXPECT_EQ(base.GetStock(0, CBase::kBoth), -3);
    // Negative halves become 0 while full ones stay. The cap applies to each half, so both
    // together may reach twice the maximum.
    base.ClampStocks();
    EXPECT_EQ(base.GetStock(kMaterialFuel, CBase::kBoth), 0);
    EXPECT_EQ(base.GetStock(0, CBase::kBoth), 0);
    EXPECT_EQ(base.GetStock(2, CBase::kBoth), 2 * CBase::kMaxStock);

    // Seven materials with two halves each, not moved before moved. Material m therefore sits at
    // 2m and 2m + 1: entry 1 holds 2 for material 0 moved, and entry 12 holds 13 for material 6
    // not moved.
    int halves[14] = {};
    for (int i = 0; i < 14; ++i)
        halves[i] = i + 1;
    base.CopyStocksFrom(halves);
    EXPECT_EQ(base.GetStock(0, CBase::kMoved), 2);
    EXPECT_EQ(base.GetStock(6, CBase::kNotMoved), 13);
    int out[14] = {};
    base.CopyStocksTo(out);
    EXPECT_TRUE(std::equal(out, out + 14, halves));
    base.ClearStocks();
    EXPECT_EQ(base.GetStock(6, CBase::kBoth), 0);
}

// The load repairs of the garrison and the air units follow one rule: a negative count of a slot
// with a type becomes 0, then the list is compacted.
TEST_F(BaseTest, LoadRepairsClampNegativeCountsThenCompact) {
    using Slot = HeldSlot;
    struct Case {
        const char* what;
        std::vector<Slot> before, after;
    };
    // One table serves both lists, which keeps their repair rules from drifting apart.
    const Case cases[] = {
        {"a negative count becomes 0", {{0, -3, 5}}, {{0, 0, 5}}},
        {"clamped before compacting: 4 and -4 do not cancel out", {{0, 4, -4}}, {{0, 4, 0}}},
        {"a slot with nothing left goes and the next moves up", {{0, -2, -1}, {1, 1, 0}}, {{1, 1, 0}}},
        {"the most negative count there is", {{0, INT_MIN, 7}, {1, 2, INT_MIN}}, {{0, 0, 7}, {1, 2, 0}}},
        {"an empty slot between closes up", {{0, 2, 0}, {-1, 0, 0}, {2, 0, 3}}, {{0, 2, 0}, {2, 0, 3}}},
        {"a type without units goes", {{0, 0, 0}, {1, 5, 0}}, {{1, 5, 0}}},
        {"counts at the limit stay", {{0, 999, 999}, {1, 0, 1}}, {{0, 999, 999}, {1, 0, 1}}},
        {"nothing held", {}, {}},
    };
    // A type's number is its place in these arrays, so the number can be recovered later by
    // subtracting pointers.
    CCorps corps[3];
    CAir air[3];
    // Placeholders for the empty slots of a case. They take a slot while the list is being filled
    // and are removed before the repair, which leaves a true gap in the middle.
    CCorps spareCorps;
    CAir spareAir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CBase base;
        for (const Slot& s : c.before) {
            const int unitSlot = base.m_CorpsList.FindOrAdd(s.type < 0 ? &spareCorps : &corps[s.type]);
            base.m_CorpsList.AddCount(unitSlot, CBase::kNotMoved, s.notMoved);
            base.m_CorpsList.AddCount(unitSlot, CBase::kMoved, s.moved);
            const int airSlot = base.m_AirList.FindOrAddSlot(s.type < 0 ? &spareAir : &air[s.type]);
            base.m_AirList.AddCount(airSlot, CBase::kNotMoved, s.notMoved);
            base.m_AirList.AddCount(airSlot, CBase::kMoved, s.moved);
        }
        base.m_CorpsList.RemoveType(&spareCorps);
        base.m_AirList.RemoveType(&spareAir);

        // Example: counts -2 and -1 both become 0, the slot then holds nothing and is dropped, and
        // type 1 moves up into its place.
        base.ClampUnitCounts();
        base.ClampAircraftCounts();
        std::vector<Slot> units, aircraft;
        for (int slot = 0; slot < CCorpsList::kMaxSlots; ++slot) {
            // Empty slots are skipped here, so the collected list shows the order but not a gap
            // that was left open.
            if (const CCorps* t = base.m_CorpsList.GetCorps(slot))
                units.push_back({static_cast<int>(t - corps), base.m_CorpsList.GetCount(slot, CBase::kNotMoved),
                                 base.m_CorpsList.GetCount(slot, CBase::kMoved)});
        }
        for (int slot = 0; slot < CAirList::kMaxSlots; ++slot) {
            if (const CAir* t = base.m_AirList.GetAir(slot))
                aircraft.push_back({static_cast<int>(t - air), base.m_AirList.GetCount(slot, CBase::kNotMoved),
                                    base.m_AirList.GetCount(slot, CBase::kMoved)});
        }
        EXPECT_EQ(units, c.after) << "garrison";
        EXPECT_EQ(aircraft, c.after) << "air units";
        // Catches what the comparison above cannot: the leading used slots match the expected
        // number only if no gap remains before the last type.
        EXPECT_EQ(base.m_CorpsList.CountLeadingSlots(), static_cast<int>(c.after.size())) << "used slots first";
        EXPECT_EQ(base.m_AirList.GetTypeCount(), static_cast<int>(c.after.size())) << "used slots first";
    }
}

TEST_F(BaseTest, CargoMaterialsFitOnlyWithinTheCap) {
    CCorps troops; // a unit slot, however large, is no material
    CBase base;
    // Leaves room for exactly 100 iron in the not-moved half, the one that cargo is checked
    // against.
    base.AddStock(kMaterialIron, CBase::kNotMoved, CBase::kMaxStock - 100);
    base.AddStock(kMaterialIron, CBase::kMoved, 500); // the moved half is not counted
    struct Case {
        int iron;
        bool fits;
    };
    // An amount that reaches the cap exactly fits and one more does not. The fuel has plenty of
    // room and the 5000000 units are ignored, so iron alone decides.
    for (const Case& c : {Case{100, true}, Case{101, false}}) {
        CCarryList cargo;
        cargo.AddAmount(cargo.FindOrAddCorps(&troops), CCarryList::kNotMoved, 5000000);
        cargo.AddAmount(cargo.FindOrAddMaterial(kMaterialIron), CCarryList::kNotMoved, c.iron);
        cargo.AddAmount(cargo.FindOrAddMaterial(kMaterialFuel), CCarryList::kNotMoved, 1000);
        EXPECT_EQ(base.CanAddCargoMaterials(cargo), c.fits) << c.iron;
    }
}

TEST_F(BaseTest, OtherAccessorsKeepTheirLimits) {
    CBase base;
    // The scale stops at 999 instead of taking the full 1500.
    base.AddFactoryScale(1500);
    EXPECT_EQ(base.m_nFactoryScale, 999);
    base.m_nPublicOrder = 5;
    // 5 - 8 would be negative; public order stops at 0.
    base.LowerPublicOrder(8);
    EXPECT_EQ(base.m_nPublicOrder, 0);
    base.m_nMorale = 2;
    // The new morale is returned, and 1 is the floor: the second call changes nothing.
    EXPECT_EQ(base.LowerMorale(), 1);
    EXPECT_EQ(base.LowerMorale(), 1);

    CBase near, far;
    // Neighbours and road grades are parallel arrays, so the grade of a neighbour is found at the
    // same index.
    base.m_pNeighbour[2] = &near;
    base.m_nRoadGrade[2] = 3;
    EXPECT_EQ(base.GetRoadGrade(&near), 3);
    EXPECT_EQ(base.GetRoadGrade(&far), 0);
    // Gives 1 where the plain lookup gives 0 for a base that is not a neighbour.
    EXPECT_EQ(base.GetRoadGradeOrOne(&far), 1);
    // Unused neighbour entries are null as well, but asking for null must not count as finding
    // one.
    EXPECT_EQ(base.GetRoadGrade(nullptr), 0);
    // The last of the eleven entries, which a search that stops too early would miss.
    base.m_pMember[10] = &far;
    EXPECT_TRUE(base.IsBattleAreaMember(&far));
    EXPECT_FALSE(base.IsBattleAreaMember(&near));
    EXPECT_FALSE(base.IsBattleAreaMember(nullptr));

    EXPECT_FALSE(base.HasNeighboursButNoneJapanese()); // the first entry is empty
    // The first entry decides whether the base counts as having neighbours at all, so it has to be
    // set even though entry 2 already was.
    base.m_pNeighbour[0] = &far;
    far.SetOwner(kSideAllied);
    // A demilitarised neighbour does not count as Japanese, so the answer stays true until one
    // really changes to that side.
    near.SetOwner(kSideDemilitarised);
    EXPECT_TRUE(base.HasNeighboursButNoneJapanese());
    near.SetOwner(kSideJapan);
    EXPECT_FALSE(base.HasNeighboursButNoneJapanese());

    base.EnsureBattleAttacker();
    base.GetBattleAttacker()->SetAmmo(5);
    CCorpsListPlus* attacker = base.GetBattleAttacker();
    // A second call must keep the existing attacker; replacing it would throw away a battle in
    // progress.
    base.EnsureBattleAttacker();
    EXPECT_EQ(base.GetBattleAttacker(), attacker);
    EXPECT_TRUE(base.IsLandBattleContinuing());
    base.ClearBattleAttacker();
    EXPECT_FALSE(base.IsLandBattleContinuing());
}

TEST_F(BaseTest, NamesOfCodesAndTheWestCoast) {
    CBase base;
    CString text;
    base.m_nRegion = 16;
    base.GetRegionName(text);
    EXPECT_EQ(text, CString("濠州"));
    // The west coast flag takes precedence over the region code, which is still 16 here.
    base.m_bWestCoast = 1;
    base.GetRegionName(text);
    EXPECT_EQ(text, CString("米本土"));

    struct Case {
        int factory, westCoast;
        const char* name;
        const char* orNone;
        const char* withScale;
    };
    // Having no factory gives a dash or なし depending on the method, and the scale is then left
    // out. On the west coast, codes 9 and 11 share one name.
    const Case cases[] = {
        {-1, 0, "-", "なし", "-"},
        {8, 0, "戦車工場", "戦車工場", "戦車工場:12"},
        {9, 1, "海軍工廠", "海軍工廠", "海軍工廠:12"},
        {11, 1, "海軍工廠", "海軍工廠", "海軍工廠:12"},
        {14, 1, "航空機工場", "航空機工場", "航空機工場:12"},
    };
    for (const Case& c : cases) {
        base.m_nFactory = c.factory;
        base.m_bWestCoast = c.westCoast;
        // Set for each case, including the one without a factory, to show that the scale is
        // appended only to a real name.
        base.m_nFactoryScale = 12;
        base.GetFactoryName(text);
        EXPECT_EQ(text, CString(c.name)) << c.factory;
        base.GetFactoryNameOrNone(text);
        EXPECT_EQ(text, CString(c.orNone)) << c.factory;
        base.FormatFactory(text);
        EXPECT_EQ(text, CString(c.withScale)) << c.factory;
    }

    base.m_nResource = -1;
    base.FormatResource(text);
    EXPECT_EQ(text, CString("-"));
    base.GetResourceNameOrNone(text);
    EXPECT_EQ(text, CString("なし"));
    base.m_nResource = kMaterialBauxite;
    base.m_nMiningScale = 40;
    base.FormatResource(text);
    EXPECT_EQ(text, CString("ボーキサイト:40"));
    base.GetResourceShortName(text);
    EXPECT_EQ(text, CString("ﾎﾞｰｷｻｲﾄ"));

    // A step of the radius is 16 km: 25 * 16 = 400.
    base.m_nPatrolRadius = 25; // 400 km exactly
    base.GetPatrolRadiusText(text);
    EXPECT_EQ(text, CString("400"));
    // 26 * 16 = 416, which is rounded up to the next full hundred, 500.
    base.m_nPatrolRadius = 26;
    base.GetPatrolRadiusText(text);
    EXPECT_EQ(text, CString("500"));
}

TEST_F(BaseTest, WhatThePlayerMaySeeOfABase) {
    struct Case {
        int side, scouted, dataFree, portSize;
        const char* steps;
        const char* airfield;
        const char* fortification;
        const char* order;
    };
    // Scouting reveals airfield and fortification but not steps or public order. The data-free
    // flag reveals all four, and a demilitarised base hides only its order. The port limit is
    // shown in every case, and a Japanese base without a port shows 0 steps although 12 are
    // stored. The unknown airfield text is split into two literals because two question marks and
    // a slash form a trigraph in older C++ standards.
    const Case cases[] = {
        {kSideAllied, 0, 0, 2, "    ?:最大2000",
         "??"
         "?/ 90",
         "???", "--"},
        {kSideAllied, 1, 0, 3, "    ?:無制限", " 40/ 90", "7", "--"},
        {kSideAllied, 0, 0, 0, "    ?:なし",
         "??"
         "?/ 90",
         "???", "--"},
        {kSideAllied, 0, 1, 1, "   12:最大200", " 40/ 90", "7", "55"},
        {kSideDemilitarised, 0, 0, 3, "   12:無制限", " 40/ 90", "7", "--"},
        {kSideJapan, 0, 0, 0, "    0:なし", " 40/ 90", "7", "55"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "side " << c.side << " scouted " << c.scouted << " port " << c.portSize);
        // Created inside the loop, so the flag's setting belongs to this case only.
        const ScopedCheckFlag dataFree(CFDATAFREE, c.dataFree);
        CBase base;
        base.SetOwner(c.side);
        base.SetScouted(c.scouted);
        base.m_nPortSize = c.portSize;
        base.m_nShipSteps = 12;
        base.m_nAirfield = 40;
        base.m_nFortification = 7;
        base.m_nPublicOrder = 55;
        CString text;
        base.GetShipStepsText(text);
        EXPECT_EQ(text, CString(c.steps));
        // The maximum is supplied by the caller and stays readable even when the airfield itself
        // is hidden.
        base.FormatAirfieldAndMax(text, 90);
        EXPECT_EQ(text, CString(c.airfield));
        base.FormatFortification(text);
        EXPECT_EQ(text, CString(c.fortification));
        base.FormatPublicOrder(text);
        EXPECT_EQ(text, CString(c.order));
    }
}

TEST_F(BaseTest, OrderFirepowerTexts) {
    CCorps police;
    police.m_nKind = 6;
    police.m_nSecurityFire = 4;
    struct Case {
        int side, region;
        const char* required;
        const char* current;
        const char* both;
    };
    // The current value counts only units that have not moved, 2 * 4 = 8, while the combined text
    // counts both halves, 3 * 4 = 12. Region 0 and Allied bases have no requirement; for the
    // latter the combined text is empty instead of dashed.
    const Case cases[] = {
        {kSideJapan, 3, "要:60", "現在:8", "火力(12/ 60)"},
        {kSideJapan, 0, "-------", "-------", "火力(---/---)"},
        {kSideAllied, 3, "-------", "-------", ""},
    };
    for (const Case& c : cases) {
        CBase base;
        base.SetOwner(c.side);
        base.m_nRegion = c.region;
        base.m_nSettlement = 3;
        const int slot = base.m_CorpsList.FindOrAdd(&police);
        base.m_CorpsList.AddCount(slot, CCorpsList::kNotMoved, 2);
        base.m_CorpsList.AddCount(slot, CCorpsList::kMoved, 1);
        CString text;
        base.FormatRequiredOrderPower(text);
        EXPECT_EQ(text, CString(c.required));
        base.FormatCurrentOrderPower(text, false);
        EXPECT_EQ(text, CString(c.current));
        base.FormatOrderFirepower(text);
        EXPECT_EQ(text, CString(c.both));
    }
}

// Fills a raw record byte by byte at the offsets the importer reads, then checks the fields it
// produces. Numbers wider than one byte are stored low byte first.
TEST_F(BaseTest, PredecessorRecordImport) {
    CCorpsArray types;
    types.m_bOwnsElements = 1;
    // The kinds are out of order on purpose, so a kind and its index in the list differ: kind 3 is
    // at index 0 and kind 2 at index 2.
    for (int kind : {3, 0, 2, 1}) { // no militia type
        auto* type = new CCorps;
        type->m_nKind = kind;
        types.Add(type);
    }
    unsigned char record[CBase::kPredecessorRecordSize] = {};
    std::memcpy(record, "ﾀﾞﾊﾞｵ", std::strlen("ﾀﾞﾊﾞｵ"));
    record[13] = 14;
    // 255 in this single byte means none and comes back as -1.
    record[16] = 255;
    record[18] = 0x34, record[19] = 0x12;
    record[20] = 2;
    // Stocks start at 24 with 8 bytes per material, the not-moved half first and the moved half 4
    // bytes later. 0x2710 is 10000.
    record[24 + 8 * 5] = 0x10, record[24 + 8 * 5 + 1] = 0x27; // fuel not moved 10000
    record[28 + 8 * 6] = 0xFF, record[29 + 8 * 6] = 0xFF, record[30 + 8 * 6] = 0xFF, record[31 + 8 * 6] = 0xFF; // -1
    record[86] = 1;
    record[87] = 1;
    record[88] = 5;
    // The first air slot is spread over three places: its type index at 88, the not-moved count
    // here and the moved count at 112.
    record[96] = 12;
    record[112] = 3;
    // Units start at 128 with 4 bytes per kind: two for the not-moved count, then two for the
    // moved one.
    record[128 + 4 * 2 + 2] = 6; // engineers moved
    record[128 + 4 * 3] = 4;     // maintenance not moved
    record[128 + 4 * 4] = 9;     // militia: no type to hold them
    record[148] = 2;
    record[150] = 0x2C, record[151] = 0x01; // x 300
    record[152] = 50;
    // The offshore point is expected at (26, 50), that is 5 and 10 more than the stored 21 and 40,
    // while the position is taken as stored.
    record[154] = 21, record[156] = 40;
    // The neighbour index is not treated like the resource byte: 255 stays 255 here.
    record[158] = 7, record[159] = 255;
    record[162] = 2;

    CBase base;
    base.m_nBattleAreaNumber = 4; // kept through the import
    base.m_nMorale = 3;
    // Morale and attacker are set to show that the import resets them, to 1 and to none, unlike
    // the battle area number.
    base.EnsureBattleAttacker();
    base.ImportPredecessorRecord(record, types);
    EXPECT_EQ(base.GetName(), CString("ﾀﾞﾊﾞｵ"));
    EXPECT_EQ(base.m_nRegion, 14);
    EXPECT_EQ(base.m_nResource, -1);
    EXPECT_EQ(base.m_nMiningScale, 0x1234);
    EXPECT_EQ(base.m_nFactory, 2);
    EXPECT_EQ(base.GetStock(kMaterialFuel, CBase::kNotMoved), 10000);
    EXPECT_EQ(base.GetStock(kMaterialAmmunition, CBase::kMoved), -1);
    EXPECT_EQ(base.GetSide(), kSideAllied);
    EXPECT_TRUE(base.IsScouted());
    EXPECT_EQ(base.m_AirList.GetSavedIndex(0), 5);
    EXPECT_EQ(base.m_AirList.GetCount(0, CAirList::kNotMoved), 12);
    EXPECT_EQ(base.m_AirList.GetCount(0, CAirList::kMoved), 3);
    // Maintenance comes before the engineers; the militia find no type.
    EXPECT_EQ(base.m_CorpsList.GetSavedIndex(0), 0);
    EXPECT_EQ(base.m_CorpsList.GetCount(0, CCorpsList::kNotMoved), 4);
    EXPECT_EQ(base.m_CorpsList.GetSavedIndex(1), 2);
    EXPECT_EQ(base.m_CorpsList.GetCount(1, CCorpsList::kMoved), 6);
    EXPECT_EQ(base.m_CorpsList.GetCorps(2), nullptr);
    EXPECT_EQ(base.m_nPortSize, 2);
    EXPECT_EQ(base.GetPosition(), CPoint(300, 50));
    EXPECT_EQ(base.GetOffshorePoint(), CPoint(26, 50));
    EXPECT_EQ(base.m_nNeighbourIndex[0], 7);
    EXPECT_EQ(base.m_nNeighbourIndex[1], 255); // past the main bases: the link pass leaves it empty
    EXPECT_EQ(base.m_nRoadGrade[0], 2);
    EXPECT_EQ(base.m_nMorale, 1);
    EXPECT_EQ(base.m_nBattleAreaNumber, 4);
    EXPECT_EQ(base.GetBattleAttacker(), nullptr);

    // Both points now come from row 7 of the tables, replacing the imported ones.
    base.SetPositionFromTable(7);
    base.SetOffshorePointFromTable(7);
    EXPECT_EQ(base.GetPosition(), CPoint(394, 127));
    EXPECT_EQ(base.GetOffshorePoint(), CPoint(393, 126));
    base.SetPositionFromTable(2); // a row the table does not know
    EXPECT_EQ(base.GetPosition(), CPoint(394, 127));
}

TEST(BaseWeatherTest, AWestCoastBaseReadsItsCoastalZoneAndAnInlandOneItsOwn) {
    CWeather weather;
    // Every zone starts fair, so a reading of 2 can come only from zone 7.
    for (int zone = 0; zone < 64; ++zone)
        weather.m_anCode[zone] = 0; // 晴
    weather.m_anCode[7] = 2;        // 雨 over the northern coast
    CBase seattle;
    seattle.SetName("ｼｱﾄﾙ");
    // By its position the base would read zone 0. With the flag set it must read zone 7 instead,
    // and clearing the flag alone brings zone 0 back.
    seattle.SetPosition(CPoint(10, 10)); // zone 0, fair
    seattle.m_bWestCoast = 1;
    EXPECT_EQ(seattle.GetWeather(weather), 2);
    CString text;
    seattle.GetWeatherText(weather, text);
    EXPECT_EQ(text, CString("雨"));
    // A higher code is worse weather, and the limit itself still passes: 2 fails against 0, while
    // 0 against 0 is accepted below.
    EXPECT_FALSE(seattle.IsWeatherNoWorseThan(weather, 0));
    seattle.m_bWestCoast = 0;
    EXPECT_EQ(seattle.GetWeather(weather), 0);
    EXPECT_TRUE(seattle.IsWeatherNoWorseThan(weather, 0));
}

} // namespace
