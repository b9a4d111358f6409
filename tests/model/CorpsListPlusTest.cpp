/*
 * Checks a land-unit stack that also carries ammunition and two continue flags, by building a
 * force from a slot table and comparing what it reports. Fire is summed in tenths and cut to whole
 * points; then the ammunition held multiplies it by 1, 2 or 4, or a fire mode divides the fourfold
 * value by a step that shrinks as the supply grows. The record tests store types as array indexes,
 * which a separate link pass turns back into pointers.
 */
#include "model/CorpsListPlus.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "model/CarryList.h"
#include "model/Materials.h"
#include "platform/Archive.h"
#include "platform/Exceptions.h"
#include "tests/model/CorpsListFixture.h"
#include "tests/model/RecordBytes.h"
#include "tests/support/Printers.h"
#include "tests/support/ScopedCheckFlag.h"
#include "tests/support/TraceCapture.h"

namespace {

constexpr int N = CCorpsList::kNotMoved;
constexpr int M = CCorpsList::kMoved;
constexpr int B = CCorpsList::kBoth;

class CorpsListPlusTest : public ::testing::Test, public CorpsListFixture {
protected:
    // Fire is given in tenths, so 30 is 3.0 per unit. gtest builds a new fixture for each test, so
    // a test may change these values further.
    CorpsListPlusTest() {
        attack->m_nAntiPersonnelFire = 30;
        attack->m_nAntiTankFire = 5;
        attack->m_nExtraAntiTankFire = 10;
        tankA->m_nAntiPersonnelFire = 15;
        tankA->m_nAntiTankFire = 40;
        tankA->m_nExtraAntiTankFire = 20;
    }

    // An ammo of -1 stands for an unlimited supply; an empty table gives ammunition without units.
    CCorpsListPlus Force(const std::vector<CorpsSlot>& slots, int ammo) {
        CCorpsListPlus force;
        Load(force, slots);
        force.SetAmmo(ammo);
        return force;
    }

    TraceCapture m_trace;
};

TEST_F(CorpsListPlusTest, FirepowerInWholePoints) {
    // Infantry fires 3.0 at men and 0.5 at tanks, 1.0 more for each of bonuses a and b; the tank
    // 1.5 and 4.0, 2.0 more for bonus c. The guards carry no fire.
    const CCorpsListPlus force = Force({{attack, 3, 1}, {tankA, 1, 2}, {guard, 50, 50}}, 0);
    // 3 x 30 + 15 = 105 tenths; the half point is cut off, not rounded.
    EXPECT_EQ(force.GetAntiPersonnelPower(N), 10); // 9.0 + 1.5
    EXPECT_EQ(force.GetAntiPersonnelPower(B), 16); // 12.0 + 4.5
    struct Case {
        int k, a, b, c, want;
    };
    const Case cases[] = {
        {N, 0, 0, 0, 5},  // 3 x 0.5 + 4.0 = 5.5
        {N, 1, 1, 0, 11}, // 3 x 2.5 + 4.0 = 11.5
        {M, 0, 0, 1, 12}, // 0.5 + 2 x 6.0 = 12.5
        {B, 1, 0, 1, 24}, // 4 x 1.5 + 3 x 6.0 = 24.0
    };
    for (const Case& c : cases)
        EXPECT_EQ(force.GetAntiTankPower(c.k, c.a, c.b, c.c), c.want) << c.k << c.a << c.b << c.c;

    // The tenths of all slots add up before the whole points are taken.
    attack2->m_nAntiPersonnelFire = 25;
    attack2->m_nAntiTankFire = 7;
    const CCorpsListPlus mixed = Force({{attack, 1, 0}, {tankA, 1, 0}, {attack2, 1, 0}}, 0);
    // Cut slot by slot, this would be 3 + 1 + 2 = 6 and lose a point.
    EXPECT_EQ(mixed.GetAntiPersonnelPower(N), 7);     // 3.0 + 1.5 + 2.5
    EXPECT_EQ(mixed.GetAntiTankPower(N, 0, 0, 0), 5); // 0.5 + 4.0 + 0.7 = 5.2
}

// Whole points are taken before the factor: five units have 25 tenths against tanks, so 2 points,
// and doubled 4 instead of 5.
TEST_F(CorpsListPlusTest, AmmunitionFactor) {
    // Ten infantry units: power 30 against men and 5 against tanks; five: 15 and 2 (2.5).
    struct Case {
        int units, ammo, antiPersonnel, antiTank;
    };
    const Case cases[] = {
        {10, 10, 120, 20}, // enough for every unit: x4
        {10, -1, 120, 20}, // unlimited: x4
        {10, 11, 120, 20}, //
        {10, 5, 60, 10},   // half: x2
        {10, 4, 30, 5},    // below half: as it is
        {10, 0, 30, 5},    //
        {5, 2, 30, 4},     // half of 5 counts as 2: x2
        {0, 0, 0, 0},      // nothing to fire
    };
    for (const Case& c : cases) {
        const CCorpsListPlus force = Force({{attack, c.units, 0}}, c.ammo);
        EXPECT_EQ(force.GetAntiPersonnelPowerWithAmmo(N), c.antiPersonnel) << c.units << " " << c.ammo;
        EXPECT_EQ(force.GetAntiTankPowerWithAmmo(N, 0, 0, 0), c.antiTank) << c.units << " " << c.ammo;
    }
}

// A quarter, half and the whole of the unit number are the thresholds of the supply level. Modes 1
// to 5 divide P by 6 less the mode below a quarter, 5 less the mode from a quarter and 4 less the
// mode from half, but by no less than 1. With 9 rounds for 20 units, mode 2 gives 240 / 3 = 80.
// Mode 0 and a full supply leave P whole.
TEST_F(CorpsListPlusTest, SupplyLevelAndFireMode) {
    // 20 units of 30 tenths: power 60, P = 240.
    struct Case {
        int units, ammo;
        int want[6]; // modes 0-5
    };
    // The thresholds are cut down too: a quarter of 7 units is 1, so one round reaches it and mode
    // 1 gives 84 / 4 = 21.
    const Case cases[] = {
        {20, 4, {240, 48, 60, 80, 120, 240}},     {20, 5, {240, 60, 80, 120, 240, 240}},
        {20, 9, {240, 60, 80, 120, 240, 240}},    {20, 10, {240, 80, 120, 240, 240, 240}},
        {20, 19, {240, 80, 120, 240, 240, 240}},  {20, 20, {240, 240, 240, 240, 240, 240}},
        {20, -1, {240, 240, 240, 240, 240, 240}}, {7, 1, {84, 21, 28, 42, 84, 84}},
    };
    for (const Case& c : cases) {
        const CCorpsListPlus force = Force({{attack, c.units, 0}}, c.ammo);
        for (int mode = 0; mode < 6; ++mode) {
            EXPECT_EQ(force.GetAntiPersonnelPowerForMode(N, mode), c.want[mode]) << c.ammo << " mode " << mode;
        }
    }
}

TEST_F(CorpsListPlusTest, AntiTankFollowsTheSameModeTable) {
    // 20 units of 5 tenths: power 10, P = 40.
    const int want[] = {40, 8, 10, 13, 20, 40};
    for (int mode = 0; mode < 6; ++mode) {
        EXPECT_EQ(Force({{attack, 20, 0}}, 4).GetAntiTankPowerForMode(N, 0, 0, 0, mode), want[mode]) << mode;
        EXPECT_EQ(Force({{attack, 20, 0}}, -1).GetAntiTankPowerForMode(N, 0, 0, 0, mode), 40) << mode;
    }
}

// Two of the calls under the flag write two lines each, the ammunition with the unit number and
// then the level. The unlimited supply and the anti-tank call write none. 6 of 20 is past a
// quarter and gives level 2, 2 of 20 gives level 1, whose digit is full width in the text.
TEST_F(CorpsListPlusTest, SupplyLevelTraceUnderItsFlag) {
    const CCorpsListPlus force = Force({{attack, 20, 0}}, 6);
    force.GetAntiPersonnelPowerForMode(N, 1);
    EXPECT_TRUE(m_trace.Lines().empty());
    ScopedCheckFlag landBattleTrace(CFUSALANDBATTLE);
    force.GetAntiPersonnelPowerForMode(N, 1);
    Force({{attack, 20, 0}}, 2).GetAntiPersonnelPowerForMode(N, 1);
    Force({{attack, 20, 0}}, -1).GetAntiPersonnelPowerForMode(N, 1);
    force.GetAntiTankPowerForMode(N, 0, 0, 0, 1);
    EXPECT_EQ(m_trace.Lines(), (std::vector<std::string>{"     弾6 総数20", "レベル2", "     弾2 総数20", "レベル１"}));
}

TEST_F(CorpsListPlusTest, CopyMergeAndAmmunition) {
    CCorpsListPlus source = Force({{attack, 2, 1}}, 30);
    source.m_bJapanContinued = 1;
    source.m_bAlliedContinued = 1;
    CCorpsListPlus copy;
    // Stack and ammunition are taken over, the two flags are not.
    copy.Copy(source);
    EXPECT_EQ(Contents(copy), Contents(source));
    EXPECT_EQ(copy.GetAmmo(), 30);
    EXPECT_EQ(copy.m_bJapanContinued + copy.m_bAlliedContinued, 0);

    copy.Merge(Force({{attack, 1, 1}, {tankA, 2, 0}}, 12));
    EXPECT_EQ(Contents(copy), (std::vector<CorpsSlot>{{attack, 3, 2}, {tankA, 2, 0}}));
    EXPECT_EQ(copy.GetAmmo(), 42);
    // A plain list brings no ammunition, so 42 - 50 leaves -8: a limited supply has no floor at
    // zero.
    copy.MergeList(Stack({{guard, 1, 0}}));
    copy.UseAmmo(50);
    EXPECT_EQ(copy.GetAmmo(), -8);
    EXPECT_EQ(copy.FindType(guard), 2);

    // Copying a plain list also resets the ammunition, here from -8 to 0.
    copy.CopyFromList(Stack({{tankB, 4, 0}}));
    EXPECT_EQ(Contents(copy), (std::vector<CorpsSlot>{{tankB, 4, 0}}));
    EXPECT_EQ(copy.GetAmmo(), 0);

    // An unlimited supply stays unlimited, whichever side of a merge it comes from.
    struct Case {
        int mine, theirs, want;
    };
    // -1 is a mark and not an amount, so adding 5 or using 100 must not move it.
    for (const Case& c : {Case{-1, 10, -1}, Case{10, -1, -1}, Case{-1, -1, -1}}) {
        CCorpsListPlus force = Force({}, c.mine);
        force.Merge(Force({}, c.theirs));
        force.AddAmmo(5);
        force.UseAmmo(100);
        EXPECT_EQ(force.GetAmmo(), c.want) << c.mine << " " << c.theirs;
    }

    source.ClearContinueFlags();
    EXPECT_EQ(source.m_bJapanContinued + source.m_bAlliedContinued, 0);
    source.Clear();
    EXPECT_EQ(Contents(source), std::vector<CorpsSlot>{});
    EXPECT_EQ(source.GetAmmo(), 0);
}

TEST_F(CorpsListPlusTest, AmmoTexts) {
    CString text;
    // Other negative amounts, such as -2, print as numbers; the trace below writes -1 as it is.
    for (auto [ammo, want] :
         {std::pair{-1, "-------"}, std::pair{0, "0"}, std::pair{-2, "-2"}, std::pair{1234, "1234"}}) {
        Force({}, ammo).FormatAmmo(text);
        EXPECT_EQ(text, want);
    }
    Force({{attack, 3, 1}}, -1).TraceContents(4, 1);
    EXPECT_EQ(m_trace.Lines(), (std::vector<std::string>{" 歩兵            3   1", " 弾薬 -1"}));
}

TEST_F(CorpsListPlusTest, AddCargoTakesUnitsAndAmmunitionOnly) {
    CCarryList cargo;
    cargo.AddAmount(cargo.FindOrAddMaterial(kMaterialIron), N, 9);
    cargo.AddAmount(cargo.FindOrAddCorps(tankA), N, 4);
    const int ammo = cargo.FindOrAddMaterial(kMaterialAmmunition);
    cargo.AddAmount(ammo, N, 50);
    cargo.AddAmount(ammo, M, 70);
    CCorpsListPlus force = Force({{attack, 1, 0}}, 5);
    // The cargo's not-moved amounts count: 5 + 50 = 55, and the 70 in the moved count stay out.
    force.AddCargo(cargo);
    EXPECT_EQ(Contents(force), (std::vector<CorpsSlot>{{attack, 1, 0}, {tankA, 4, 0}}));
    EXPECT_EQ(force.GetAmmo(), 55);
}

TEST_F(CorpsListPlusTest, RecordRoundTrip) {
    CCorpsListPlus force = Force({{tankA, 3, 1}, {guard, 2, 0}}, 777);
    force.m_bAlliedContinued = 1;
    const RecordBytes bytes = WriteRecord([&](CArchive& ar) {
        // Links go first when writing, as that pass gives the slots the indexes Serialize stores;
        // reading needs the reverse order.
        force.SerializeLinks(ar, m_types);
        force.Serialize(ar);
    });
    // The stack takes 4 + 96 bytes; the last 16 are a second version, the ammunition and the two
    // flags. The link pass writes nothing.
    ASSERT_EQ(bytes.size(), 4u + 8 * 12 + 16);
    CCorpsListPlus loaded;
    loaded.m_bJapanContinued = 1;
    ReadRecord(WithSentinel(bytes), [&](CArchive& ar) {
        loaded.Serialize(ar);
        // Reaching the sentinel shows that Serialize read exactly its own record.
        EXPECT_EQ(ReadInt(ar), kRecordSentinel);
        loaded.SerializeLinks(ar, m_types);
    });
    EXPECT_EQ(Contents(loaded), Contents(force));
    EXPECT_EQ(loaded.GetAmmo(), 777);
    EXPECT_EQ(loaded.m_bJapanContinued, 0);
    EXPECT_EQ(loaded.m_bAlliedContinued, 1);
}

TEST_F(CorpsListPlusTest, OldRecordAndTruncations) {
    // Version 1: the stack, then the version and the ammunition, no flags.
    const RecordBytes bytes = WriteRecord([&](CArchive& ar) {
        ar << std::int32_t{1};
        for (int slot = 0; slot < 8; ++slot)
            ar << std::int32_t{slot == 0 ? guard->m_nPicture : -1} << std::int32_t{slot == 0 ? 6 : 0}
               << std::int32_t{0};
        ar << std::int32_t{1} << std::int32_t{-1};
    });
    CCorpsListPlus loaded;
    // Set before loading, since a record without flags must still leave both at 0.
    loaded.m_bJapanContinued = 1;
    loaded.m_bAlliedContinued = 1;
    ReadRecord(WithSentinel(bytes), [&](CArchive& ar) {
        loaded.Serialize(ar);
        EXPECT_EQ(ReadInt(ar), kRecordSentinel);
        loaded.SerializeLinks(ar, m_types);
    });
    EXPECT_EQ(Contents(loaded), (std::vector<CorpsSlot>{{guard, 6, 0}}));
    EXPECT_EQ(loaded.GetAmmo(), -1);
    EXPECT_EQ(loaded.m_bJapanContinued + loaded.m_bAlliedContinued, 0);

    CCorpsListPlus current = Force({{tankA, 3, 1}}, 9);
    current.m_bJapanContinued = 1;
    const RecordBytes full = WriteRecord([&](CArchive& ar) {
        current.SerializeLinks(ar, m_types);
        current.Serialize(ar);
    });
    for (const RecordBytes* record : {&bytes, &full}) {
        // The cuts include the end of the stack part at 100 and of the second version at 104,
        // where one part is whole and the rest is missing.
        for (size_t cut : {size_t{0}, size_t{60}, size_t{100}, size_t{104}, record->size() - 4, record->size() - 1}) {
            // A failed load must leave stack, ammunition and flags as they were, so nothing may be
            // stored before the entire record is read.
            CCorpsListPlus keep = Force({{attack, 1, 2}}, 3);
            keep.m_bAlliedContinued = 1;
            const RecordBytes shortBytes(record->begin(), record->begin() + static_cast<long>(cut));
            EXPECT_THROW(ReadRecord(shortBytes, [&](CArchive& ar) { keep.Serialize(ar); }), CArchiveException) << cut;
            EXPECT_EQ(Contents(keep), (std::vector<CorpsSlot>{{attack, 1, 2}})) << cut;
            EXPECT_EQ(keep.GetAmmo(), 3) << cut;
            EXPECT_EQ(keep.m_bAlliedContinued, 1) << cut;
        }
    }
}

} // namespace
