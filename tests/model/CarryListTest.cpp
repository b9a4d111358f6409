/*
 * Exercises CCarryList, a cargo list of up to eight slots, where a slot holds a land-weapon type
 * or a material together with a not-moved and a moved amount. The fixture keeps five types in an
 * array, Load fills a list through its own find-or-add calls, and SlotsOf reads it back as plain
 * values so a test can compare the whole list at once. The record stores a type as its index in
 * that array, so FixupPointers has to run before Serialize when saving and after it when loading.
 */
#include "model/CarryList.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "model/Corps.h"
#include "model/CorpsArray.h"
#include "platform/Archive.h"
#include "platform/File.h"
#include "tests/model/RecordBytes.h"
#include "tests/support/Printers.h"
#include "tests/support/TraceCapture.h"

namespace {

// One slot as the tests see it: a land-weapon type or a material, and the two amounts.
struct Slot {
    // Null both for a material slot and for an empty one. The material tells these two apart: it
    // is -1 in an empty slot and in a slot that holds a type.
    const CCorps* corps;
    int material;
    int notMoved;
    int moved;
    bool operator==(const Slot&) const = default;
};

// Lets a failed comparison show the type's short name instead of a pointer value; a slot without a
// type prints a dash.
std::ostream& operator<<(std::ostream& os, const Slot& s) {
    return os << "{" << (s.corps ? s.corps->m_strShortName.GetString() : "-") << ", " << s.material << ", "
              << s.notMoved << ", " << s.moved << "}";
}

class CarryListTest : public ::testing::Test {
protected:
    CarryListTest() {
        m_infantry = MakeCorps("歩兵", kCorpsKindAttack, 3, 15);
        m_tank = MakeCorps("戦車", kCorpsKindArmour, 10, 120);
        m_guard = MakeCorps("守備", 1, 2, 10);
        m_security = MakeCorps("治安", kCorpsKindSecurity, 2, 10);
        m_paratroops = MakeCorps("空挺", kCorpsKindAirborne, 1, 5);
        // The array takes over the types made with new, so the fixture's own pointers are only
        // borrowed and stay usable as long as m_types lives.
        m_types.m_bOwnsElements = 1;
        // The order here fixes the indices that the record tests expect: infantry 0, tank 1, guard
        // 2, security 3, paratroops 4.
        for (CCorps* type : {m_infantry, m_tank, m_guard, m_security, m_paratroops})
            m_types.Add(type);
    }

    // The weight is in whole tons but airWeight is in tenths, so infantry with 3 and 15 counts 3 t
    // a unit by sea and 1.5 t by air.
    static CCorps* MakeCorps(const char* name, int kind, int weight, int airWeight) {
        auto* type = new CCorps;
        type->m_strShortName = name;
        type->m_nKind = kind;
        type->m_nWeight = weight;
        type->m_nAirTransportWeight = airWeight;
        return type;
    }

    // Fills the list slot by slot from the front, through the list's own operations.
    static void Load(CCarryList& list, const std::vector<Slot>& slots) {
        // A type or material that occurs twice lands in the slot it already has and its amounts
        // add up, so expected positions hold only for distinct entries loaded into an empty list.
        for (const Slot& s : slots) {
            const int slot =
                s.corps ? list.FindOrAddCorps(const_cast<CCorps*>(s.corps)) : list.FindOrAddMaterial(s.material);
            // A fatal assertion leaves only this helper; the calling test carries on with the
            // slots loaded so far.
            ASSERT_NE(slot, -1);
            list.AddAmount(slot, CCarryList::kNotMoved, s.notMoved);
            list.AddAmount(slot, CCarryList::kMoved, s.moved);
        }
    }

    static std::vector<Slot> SlotsOf(const CCarryList& list) {
        std::vector<Slot> slots;
        // Reads all eight slots even when m_nSlotCount is smaller, so anything left behind past
        // the count shows up in a comparison.
        for (int i = 0; i < CCarryList::kMaxSlots; ++i)
            slots.push_back({list.GetCorps(i), list.GetMaterial(i), list.GetAmount(i, 0), list.GetAmount(i, 1)});
        return slots;
    }

    static Slot Empty() { return {nullptr, -1, 0, 0}; }
    // Expected values name only the leading slots. Filling up to kMaxSlots gives both vectors the
    // same length and makes the unused slots part of the check.
    static std::vector<Slot> Padded(std::vector<Slot> front) {
        while (front.size() < CCarryList::kMaxSlots)
            front.push_back(Empty());
        return front;
    }

    CCorpsArray m_types;
    CCorps* m_infantry;
    CCorps* m_tank;
    CCorps* m_guard;
    CCorps* m_security;
    CCorps* m_paratroops;
};

TEST_F(CarryListTest, NewListsHaveEmptySlotsAndTheirSlotCount) {
    EXPECT_EQ(CCarryList().m_nSlotCount, 8);
    EXPECT_EQ(CCarryList(3).m_nSlotCount, 3);
    // The requested count is clamped to the range 0 to 8: 12 becomes 8 and -1 becomes 0.
    EXPECT_EQ(CCarryList(12).m_nSlotCount, 8);
    EXPECT_EQ(CCarryList(-1).m_nSlotCount, 0);
    EXPECT_EQ(SlotsOf(CCarryList(3)), Padded({}));
}

TEST_F(CarryListTest, MaterialSearchesNeverTakeALandUnitSlot) {
    CCarryList list;
    Load(list, {{m_infantry, -1, 4, 0}});
    EXPECT_EQ(list.FindMaterial(0), -1);
    // Slot 0 has no material, yet it is occupied by infantry and must not pass for a free slot, so
    // material 0 is offered slot 1.
    EXPECT_EQ(list.FindSlotForMaterial(0), 1);
    EXPECT_EQ(list.FindOrAddMaterial(0), 1);
    // The second call finds the slot claimed by the first one even though its amounts are still 0;
    // otherwise the list would hold material 0 twice.
    EXPECT_EQ(list.FindOrAddMaterial(0), 1);
    EXPECT_EQ(SlotsOf(list), Padded({{m_infantry, -1, 4, 0}, {nullptr, 0, 0, 0}}));
}

TEST_F(CarryListTest, SearchesStayWithinTheSlotCount) {
    // An air transport holds one kind: a slot count of 1.
    CCarryList list(1);
    Load(list, {{nullptr, 6, 10, 0}});
    struct Case {
        const char* what;
        int slot;
    };
    // The calls run in this order while the array is being built. The two claiming calls find the
    // single slot taken, return -1 and must leave the list as it was, which the last comparison
    // checks.
    const Case cases[] = {
        {"the material aboard", list.FindSlotForMaterial(6)},      {"another material", list.FindSlotForMaterial(5)},
        {"a land-weapon type", list.FindSlotForCorps(m_infantry)}, {"a type aboard", list.FindCorps(m_infantry)},
        {"the free slot when none is free", list.FindFreeSlot()},  {"claiming a material", list.FindOrAddMaterial(5)},
        {"claiming a type", list.FindOrAddCorps(m_infantry)},
    };
    // FindFreeSlot reports a full list by returning the slot count, here 1, while the other
    // searches answer -1. Its result has to be compared with the count before it is used as an
    // index.
    const int expected[] = {0, -1, -1, -1, 1, -1, -1};
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(cases[i].slot, expected[i]) << cases[i].what;
    EXPECT_EQ(SlotsOf(list), Padded({{nullptr, 6, 10, 0}}));
}

TEST_F(CarryListTest, FindSlotForReportsAFreeSlotWithoutClaimingIt) {
    CCarryList list;
    Load(list, {{m_tank, -1, 1, 0}});
    EXPECT_EQ(list.FindSlotForCorps(m_infantry), 1);
    // Still slot 1, because the search before it reserved nothing. Only the FindOrAdd calls below
    // claim slots, which is why material 3 then ends up in slot 2.
    EXPECT_EQ(list.FindSlotForMaterial(3), 1);
    EXPECT_EQ(list.FindSlotForCorps(m_tank), 0);
    EXPECT_EQ(list.FindFreeSlot(), 1);
    EXPECT_EQ(list.FindOrAddCorps(m_infantry), 1);
    EXPECT_EQ(list.FindOrAddMaterial(3), 2);
    EXPECT_EQ(list.FindCorps(m_infantry), 1);
    EXPECT_EQ(list.FindMaterial(3), 2);
    // Empty and material slots have a null type as well, so a null argument must not be matched
    // against them.
    EXPECT_EQ(list.FindCorps(nullptr), -1);
    EXPECT_EQ(list.FindOrAddCorps(nullptr), -1);
}

TEST_F(CarryListTest, AmountsAddAndSubtractWithoutLimits) {
    CCarryList list;
    Load(list, {{nullptr, 5, 100, 20}});
    // Taking 130 from 100 leaves -30: an amount may go below zero, and keeping it in range is up
    // to the caller.
    list.SubtractAmount(0, 0, 130);
    list.AddAmount(0, 1, 5);
    list.AddAmount(0, 2, 1000); // no such amount to add to
    list.AddAmount(9, 0, 1000);
    EXPECT_EQ(list.GetAmount(0, 0), -30);
    EXPECT_EQ(list.GetAmount(0, 1), 25);
    // Amount index 2 reads the sum of the two stored amounts, -30 + 25 = -5. Any other index, or a
    // slot outside the list, reads as 0.
    EXPECT_EQ(list.GetAmount(0, 2), -5);
    EXPECT_EQ(list.GetAmount(0, 3), 0);
    EXPECT_EQ(list.GetAmount(-1, 0), 0);
    CString text;
    list.FormatAmount(0, 2, text);
    EXPECT_EQ(text, "-5");
}

TEST_F(CarryListTest, AnAmountIsSetAsGivenAndANonAmountChangesNothing) {
    CCarryList list;
    Load(list, {{nullptr, 5, 100, 20}});
    // Setting clamps no more than adding does: both the negative and the very large value are
    // stored unchanged.
    list.SetAmount(0, CCarryList::kNotMoved, -7);
    list.SetAmount(0, CCarryList::kMoved, 9999999);
    list.SetAmount(0, CCarryList::kBoth, 1); // the sum is read, never set
    list.SetAmount(8, CCarryList::kNotMoved, 1);
    list.SetAmount(-1, CCarryList::kNotMoved, 1);
    EXPECT_EQ(SlotsOf(list), Padded({{nullptr, 5, -7, 9999999}}));
}

TEST_F(CarryListTest, SettingASlotsContentsKeepsItsAmounts) {
    CCarryList list;
    Load(list, {{nullptr, 5, 100, 20}, {m_tank, -1, 3, 1}});
    // Only the contents change. The 100 and 20 entered for material 5 now count as infantry, so a
    // caller that wants other numbers has to set them separately.
    list.SetSlotContents(0, m_infantry, -1);
    list.SetSlotContents(1, nullptr, 2);
    list.SetSlotContents(8, m_tank, 1); // no such slot
    list.SetSlotContents(-1, m_tank, 1);
    EXPECT_EQ(SlotsOf(list), Padded({{m_infantry, -1, 100, 20}, {nullptr, 2, 3, 1}}));
}

TEST_F(CarryListTest, CompactDropsEmptySlotsAndSlotsThatSumToZero) {
    CCarryList list;
    Load(list,
         {{nullptr, 5, 5, -5}, {m_tank, -1, 0, 0}, {m_infantry, -1, 2, 0}, {nullptr, 6, 0, 0}, {nullptr, 1, 1, 1}});
    list.RemoveCorpsType(m_tank); // leaves a hole at slot 1
    // Slot 0 goes because 5 and -5 sum to zero, although neither amount is zero; the hole and the
    // slot of material 6 go too. The survivors move up in their old order, infantry from slot 2 to
    // 0 and material 1 from slot 4 to 1.
    list.Compact();
    EXPECT_EQ(SlotsOf(list), Padded({{m_infantry, -1, 2, 0}, {nullptr, 1, 1, 1}}));
}

TEST_F(CarryListTest, RemovingATypeEmptiesItsSlotsWhereTheyAre) {
    CCarryList list;
    Load(list, {{m_infantry, -1, 1, 0}, {nullptr, 3, 2, 0}, {m_tank, -1, 3, 1}});
    list.RemoveCorpsType(m_infantry);
    // Material slots have a null type, so removing null must not be taken as a match for them.
    list.RemoveCorpsType(nullptr);
    EXPECT_EQ(SlotsOf(list), Padded({Empty(), {nullptr, 3, 2, 0}, {m_tank, -1, 3, 1}}));
    // Like removing a single type, this leaves holes: the material stays in slot 1 and nothing
    // moves up until Compact runs.
    list.ClearCorps();
    EXPECT_EQ(SlotsOf(list), Padded({Empty(), {nullptr, 3, 2, 0}}));
}

TEST_F(CarryListTest, UnloadUnitsPutsTheNotMovedTroopsAshore) {
    CCarryList list;
    Load(list, {{m_infantry, -1, 3, 0}, {nullptr, 6, 7, 0}, {m_tank, -1, 4, 2}});
    // The not-moved amount of a type drops to 0 while materials keep theirs. Infantry is then left
    // with 0 and 0, so its slot disappears and the others move up; the tanks stay because 2 of
    // them have moved.
    list.UnloadUnits();
    EXPECT_EQ(SlotsOf(list), Padded({{nullptr, 6, 7, 0}, {m_tank, -1, 0, 2}}));
}

TEST_F(CarryListTest, ResetMovedMergesTheMovedAmounts) {
    CCarryList list;
    Load(list, {{m_infantry, -1, 3, 2}, {nullptr, 6, 0, 7}});
    // Both kinds of slot are merged: infantry 3 + 2 becomes 5 not moved, and material 6 goes from
    // 0 and 7 to 7 and 0.
    list.ResetMoved();
    EXPECT_EQ(SlotsOf(list), Padded({{m_infantry, -1, 5, 0}, {nullptr, 6, 7, 0}}));
}

TEST_F(CarryListTest, SubtractTakesMatchingSlotsAndSkipsTheRest) {
    CCarryList list;
    Load(list, {{nullptr, 5, 100, 10}, {m_infantry, -1, 3, 0}});
    CCarryList taken;
    Load(taken, {{m_infantry, -1, 5, 1}, {m_tank, -1, 2, 0}, {nullptr, 5, 40, 10}, {nullptr, 6, 9, 9}});
    // Slots are matched by contents, not by position, and each amount is reduced on its own.
    // Infantry goes from 3 and 0 to -2 and -1, while tanks and material 6 are not in the list and
    // are passed over.
    list.Subtract(taken);
    EXPECT_EQ(SlotsOf(list), Padded({{nullptr, 5, 60, 0}, {m_infantry, -1, -2, -1}}));
}

TEST_F(CarryListTest, CopyTakesTheSlotCountAndEverySlot) {
    CCarryList source(2);
    Load(source, {{m_tank, -1, 1, 2}, {nullptr, 4, 3, 4}});
    CCarryList copy;
    // Three slots in use against two in the source, so the copy also has to empty the third one.
    Load(copy, {{nullptr, 1, 1, 1}, {nullptr, 2, 1, 1}, {nullptr, 3, 1, 1}});
    copy.Copy(source);
    EXPECT_EQ(copy.m_nSlotCount, 2);
    EXPECT_EQ(SlotsOf(copy), SlotsOf(source));
    copy.Clear();
    // Clearing empties the slots but keeps the capacity taken over from the source.
    EXPECT_EQ(copy.m_nSlotCount, 2);
    EXPECT_EQ(SlotsOf(copy), Padded({}));
}

TEST_F(CarryListTest, TotalsOverTheSlots) {
    CCarryList list;
    Load(list, {{m_infantry, -1, 4, 1},
                {m_tank, -1, 2, 3},
                {nullptr, 5, 100, 50},
                {nullptr, 6, 30, 0},
                {m_paratroops, -1, 6, 0},
                {nullptr, 2, 7, 1}});
    // Starting from 1 shows that the tally adds to the caller's counters and does not reset them,
    // so a caller has to zero them first.
    int corps[2] = {1, 1};
    list.TallyCorps(corps);
    // Infantry 4 + 1 and paratroops 6 + 0 share the first counter; the tanks, 2 + 3, go to the
    // second.
    EXPECT_EQ(corps[0], 1 + 5 + 6);
    EXPECT_EQ(corps[1], 1 + 5);
    std::array<int, kMaterialCount> materials{};
    list.TallyMaterials(materials.data());
    EXPECT_EQ(materials, (std::array<int, kMaterialCount>{0, 0, 8, 0, 0, 150, 30}));
    // Unlike the tallies, this count leaves out units that have moved.
    EXPECT_EQ(list.GetCorpsCount(), 4 + 2 + 6);
    // By sea every amount counts; infantry 3 t, tanks 10 t, paratroops 1 t a unit.
    EXPECT_EQ(list.GetTotalWeight(), 3 * 5 + 10 * 5 + 150 + 30 + 6 + 8);
    // By air only what has not moved, in tenths: 1.5 t, 12 t and 0.5 t a unit, materials 1 t a ton.
    EXPECT_EQ(list.GetAirLoadTenths(), 15 * 4 + 120 * 2 + 5 * 6 + 10 * (100 + 30 + 7));
    CString text;
    list.FormatTotalWeight(text);
    EXPECT_EQ(text, "259");
    list.FormatAirLoad(text);
    // The air load is 60 + 240 + 30 + 1370 = 1700 tenths, shown with one decimal.
    EXPECT_EQ(text, "170.0");
}

TEST_F(CarryListTest, AirLoadShowsTonsAndTenths) {
    CCarryList list;
    // The 9 moved units do not count by air: 3 times 15 tenths gives 45, shown as 4.5.
    Load(list, {{m_infantry, -1, 3, 9}});
    CString text;
    list.FormatAirLoad(text);
    EXPECT_EQ(text, "4.5");
    EXPECT_EQ(CCarryList().GetAirLoadTenths(), 0);
}

TEST_F(CarryListTest, CombatTroopsAreAttackSecurityAndArmour) {
    struct Case {
        CCorps* type;
        bool combat;
    };
    for (const Case& c : {Case{m_infantry, true}, Case{m_security, true}, Case{m_tank, true}, Case{m_guard, false},
                          Case{m_paratroops, false}}) {
        CCarryList list;
        // The type sits behind a material slot, whose null type must be skipped, and has no units
        // at all: the answer depends on the kind of the type, not on its amounts.
        Load(list, {{nullptr, 6, 5, 0}, {c.type, -1, 0, 0}});
        EXPECT_EQ(list.HasCombatCorps(), c.combat) << c.type->m_strShortName.GetString();
    }
    EXPECT_FALSE(CCarryList().HasCombatCorps());
}

TEST_F(CarryListTest, AmmunitionCountsOnlyWhenNotMoved) {
    struct Case {
        int material;
        int notMoved;
        int moved;
        bool ammunition;
    };
    // Any non-zero not-moved amount of material 6 counts, even -1; 5 moved tons do not, and
    // neither does another material.
    for (const Case& c : {Case{6, 3, 0, true}, Case{6, 0, 5, false}, Case{6, -1, 0, true}, Case{5, 3, 0, false}}) {
        CCarryList list;
        Load(list, {{nullptr, c.material, c.notMoved, c.moved}});
        EXPECT_EQ(list.HasAmmunition(), c.ammunition) << c.material << ": " << c.notMoved << "/" << c.moved;
    }
}

TEST_F(CarryListTest, SlotNamesAreWideAndCargoTextsNarrow) {
    CCarryList list;
    Load(list, {{nullptr, 2, 7, 0}, {m_tank, -1, 3, 0}, {nullptr, 4, 1, 0}});
    const std::pair<int, const char*> names[] = {{0, "ボーキサイト"}, {1, "戦車"}, {2, "アルミ"}, {3, ""}, {8, ""}};
    for (const auto& [slot, name] : names) {
        // The text is filled beforehand to show that GetSlotName replaces it, and that an unused
        // slot or an index past the end yields an empty string.
        CString text = "前";
        list.GetSlotName(slot, text);
        EXPECT_EQ(text, name) << slot;
    }
    CString cargo;
    list.FormatCargo(cargo);
    // Materials use their half-width names here, unlike in GetSlotName. Starting from an empty
    // text, no separator is put in front of the first entry.
    EXPECT_EQ(cargo, "ﾎﾞｰｷｻｲﾄ × 7 戦車 × 3 ｱﾙﾐ × 1");
}

TEST_F(CarryListTest, CargoTextsStopAtTheFirstEmptySlot) {
    CCarryList holed;
    Load(holed, {{nullptr, 5, 100, 0}, {m_tank, -1, 1, 0}, {m_infantry, -1, 2, 0}});
    holed.RemoveCorpsType(m_tank);

    // FormatCargo appends to the text it is given, with a blank in between, so a caller can supply
    // a heading but must clear the text otherwise.
    CString cargo = "積荷:";
    holed.FormatCargo(cargo);
    // The hole at slot 1 ends the listing, so the infantry in slot 2 is not shown. Compact the
    // list first if every slot has to appear.
    EXPECT_EQ(cargo, "積荷: 燃料 × 100");
    CString line1, line2;
    holed.FormatCargoTwoLines(line1, line2);
    EXPECT_EQ(line1, "燃料×100");
    EXPECT_EQ(line2, "");
}

TEST_F(CarryListTest, TwoLineCargoFillsTheEmptyLinesAndDropsTheRest) {
    CCarryList list;
    Load(list, {{nullptr, 5, 100, 0}, {m_infantry, -1, 2, 0}, {nullptr, 6, 9, 0}});
    struct Case {
        const char* line1;
        const char* line2;
        const char* expected1;
        const char* expected2;
    };
    const Case cases[] = {
        {"", "", "燃料×100", "歩兵×2"},
        {"航空機", "", "航空機", "燃料×100"},
        {"", "航空機", "燃料×100", "航空機"},
        {"甲", "乙", "甲", "乙"},
    };
    for (const Case& c : cases) {
        CString line1 = c.line1, line2 = c.line2;
        list.FormatCargoTwoLines(line1, line2);
        EXPECT_EQ(line1, c.expected1);
        EXPECT_EQ(line2, c.expected2);
    }
}

TEST_F(CarryListTest, TraceCargoWritesOneLinePerUsedSlot) {
    CCarryList list;
    Load(list, {{m_infantry, -1, 3, 5}, {m_tank, -1, 1, 0}, {nullptr, 2, 40, 0}});
    // Leaves a hole in the middle. The trace passes over it and still reaches material 2, whereas
    // the cargo texts stop there.
    list.RemoveCorpsType(m_tank);
    TraceCapture trace(TraceCapture::Keep::AppendedLines);
    list.TraceCargo(14, 2);
    const std::vector<std::pair<int, std::string>> traced = trace.ChannelTexts();
    ASSERT_EQ(traced.size(), 2u);
    EXPECT_EQ(traced[0].first, 14);
    // Only the 3 not moved are shown, not the 5 moved. Names are padded to 12 half-width columns
    // so the amounts line up.
    EXPECT_EQ(CString(traced[0].second), "  歩兵        ×3");
    EXPECT_EQ(CString(traced[1].second), "  ﾎﾞｰｷｻｲﾄ     ×40");
}

// Builds an expected or input record from plain 32-bit integers, written through the same archive
// code as the real one.
RecordBytes Ints(std::initializer_list<std::int32_t> values) {
    return WriteRecord([&](CArchive& ar) {
        for (std::int32_t value : values)
            ar << value;
    });
}

TEST_F(CarryListTest, RecordSavesTheUsedSlotsWithTheTypesAsIndices) {
    CCarryList list(3);
    Load(list, {{m_guard, -1, 4, 5}, {nullptr, 6, 7, 0}});
    const auto bytes = WriteRecord([&](CArchive& ar) {
        // When storing, this turns the type pointers into indices; Serialize writes those, so it
        // has to come second.
        list.FixupPointers(ar, m_types);
        list.Serialize(ar);
    });
    // After the leading 1 comes the slot count, then four values per slot: 1 for a type or 0 for a
    // material, the type index or material number, and the two amounts. Guard is index 2. The
    // unused third slot is written as 0, -1, 0, 0, and slots past the count are not written.
    EXPECT_EQ(bytes, Ints({1, 3, 1, 2, 4, 5, 0, 6, 7, 0, 0, -1, 0, 0}));
}

TEST_F(CarryListTest, LoadingClearsEverySlotAndLinksTheTypesBack) {
    const auto bytes = Ints({1, 3, 1, 2, 4, 5, 0, 6, 7, 0, 1, 9, 1, 1});
    CCarryList list;
    // Five slots in use against three in the record, so slots 3 and 4 show whether old contents
    // are cleared.
    Load(list, {{nullptr, 1, 1, 1}, {nullptr, 2, 1, 1}, {nullptr, 3, 1, 1}, {nullptr, 4, 1, 1}, {nullptr, 5, 1, 1}});
    CMemFile file(bytes.data(), bytes.size());
    CArchive ar(&file, CArchive::load);
    list.Serialize(ar);
    EXPECT_EQ(list.m_nSlotCount, 3);
    // Between Serialize and FixupPointers a type is known only by its saved index; a material slot
    // has -1 there.
    EXPECT_EQ(list.GetSavedIndex(0), 2);
    EXPECT_EQ(list.GetSavedIndex(1), -1);
    list.FixupPointers(ar, m_types);
    // Index 9 names no type: the slot is left without one.
    EXPECT_EQ(SlotsOf(list), Padded({{m_guard, -1, 4, 5}, {nullptr, 6, 7, 0}, {nullptr, -1, 1, 1}}));
    // The slot counts as empty although its amounts are still 1 and 1, since it has neither a type
    // nor a material.
    EXPECT_TRUE(list.IsSlotEmpty(2));
}

TEST_F(CarryListTest, RecordRoundTripsThroughTheLinkPass) {
    CCarryList list;
    Load(list, {{m_tank, -1, 2, 1}, {nullptr, 0, 500, 0}, {m_infantry, -1, 9, 0}});
    const auto bytes = WriteRecord([&](CArchive& ar) {
        list.FixupPointers(ar, m_types);
        list.Serialize(ar);
    });
    // The count of 2 must give way to the saved 8, or the third slot would not fit.
    CCarryList loaded(2);
    CMemFile file(bytes.data(), bytes.size());
    CArchive ar(&file, CArchive::load);
    loaded.Serialize(ar);
    loaded.FixupPointers(ar, m_types);
    EXPECT_EQ(loaded.m_nSlotCount, 8);
    EXPECT_EQ(SlotsOf(loaded), SlotsOf(list));
}

TEST_F(CarryListTest, DamagedRecordsThrowAndLeaveTheListAlone) {
    const auto whole = Ints({1, 2, 1, 0, 4, 5, 0, 6, 7, 0});
    // A slot count past the slots; a material past the stock tables; an amount past a stock's cap.
    const int past = CCarryList::kMaxLoadedAmount + 1;
    // The first three have a bad slot count and stop there; the others are complete one-slot
    // records with a single bad value. Material -2 is refused although -1 is valid for an empty
    // slot, and amounts are bounded on the negative side too.
    std::vector<std::vector<unsigned char>> damaged = {Ints({1, 9}),
                                                       Ints({1, -1}),
                                                       Ints({1, 100000}),
                                                       Ints({1, 1, 0, kMaterialCount, 1, 1}),
                                                       Ints({1, 1, 0, -2, 0, 0}),
                                                       Ints({1, 1, 0, 3, past, 0}),
                                                       Ints({1, 1, 1, 0, 0, -past})};
    // Cuts the 40-byte record at every length from 0 to 39, so the data also ends in the middle of
    // an integer.
    for (size_t length = 0; length < whole.size(); ++length)
        damaged.emplace_back(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
    for (const auto& bytes : damaged) {
        SCOPED_TRACE(bytes.size());
        CCarryList list(5);
        Load(list, {{m_tank, -1, 1, 2}});
        CMemFile file(bytes.data(), bytes.size());
        CArchive ar(&file, CArchive::load);
        EXPECT_THROW(list.Serialize(ar), CArchiveException);
        // Serialize has to read and check the whole record before it changes the list; storing
        // slot by slot would leave a mix of old and new cargo when a later value fails.
        EXPECT_EQ(list.m_nSlotCount, 5);
        EXPECT_EQ(SlotsOf(list), Padded({{m_tank, -1, 1, 2}}));
    }
}

} // namespace
