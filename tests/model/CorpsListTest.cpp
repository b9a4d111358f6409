/*
 * Checks the stack of eight type slots, each with a not-moved and a moved count, by building it
 * from a slot table, applying operations and comparing the contents. Three rules run through the
 * tests: adding stops at 999 while subtracting may go below zero, a removed type leaves a hole
 * until the stack is compacted, and a ninth type finds no room. Merging, cargo, making room,
 * cutting and upgrading build on these. The last tests cover text output and the stored record,
 * whose types are linked in a second pass.
 */
#include "model/CorpsList.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/CheckFlags.h"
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

// B serves for sums and clearing; AddCount ignores it, so adding units has to name N or M.
constexpr int N = CCorpsList::kNotMoved;
constexpr int M = CCorpsList::kMoved;
constexpr int B = CCorpsList::kBoth;

class CorpsListTest : public ::testing::Test, public CorpsListFixture {
protected:
    TraceCapture m_trace;
};

TEST_F(CorpsListTest, SlotSearchesClaimOnlyThroughFindOrAdd) {
    CCorpsList list = Stack({{attack, 1, 0}, {guard, 2, 0}});
    // FindSlot tells where a type would go, its own slot or else the first empty one, without
    // claiming it.
    EXPECT_EQ(list.FindSlot(tankA), 2);
    EXPECT_EQ(list.GetCorps(2), nullptr);
    EXPECT_EQ(list.FindType(tankA), -1);
    EXPECT_EQ(list.FindOrAdd(guard), 1);
    EXPECT_EQ(list.FindOrAdd(tankA), 2);
    EXPECT_EQ(list.GetCorps(2), tankA);
    EXPECT_EQ(list.FindKind(1), 1);
    EXPECT_EQ(list.FindKind(5), -1);
    EXPECT_EQ(list.CountLeadingSlots(), 3);

    CCorpsList full = Stack({{attack, 1, 0},
                             {attack2, 1, 0},
                             {guard, 1, 0},
                             {engineer, 1, 0},
                             {maintenance, 1, 0},
                             {militia, 1, 0},
                             {airborne, 1, 0},
                             {security, 1, 0}});
    const auto before = Contents(full);
    // A ninth type gets -1 even from FindOrAdd, so the result has to be checked before it is used
    // as a slot.
    EXPECT_EQ(full.FindOrAdd(tankA), -1);
    EXPECT_EQ(full.FindSlot(tankA), -1);
    EXPECT_EQ(Contents(full), before);
}

// The sum of the two counts decides: tankA with 3 and -3 goes although neither is zero, while the
// militia with -1 stays.
TEST_F(CorpsListTest, CompactKeepsOrderAndDropsSlotsThatAddUpToNothing) {
    CCorpsList list = Stack({{attack, 2, 0}, {guard, 0, 0}, {tankA, 3, -3}, {security, 0, 4}, {militia, -1, 0}});
    list.RemoveType(attack);
    // Removing a type leaves a hole in slot 0, and the count of leading slots stops there although
    // four types follow.
    EXPECT_EQ(list.CountLeadingSlots(), 0);
    list.Compact();
    EXPECT_EQ(Contents(list), (std::vector<CorpsSlot>{{security, 0, 4}, {militia, -1, 0}}));
}

TEST_F(CorpsListTest, AddingSaturatesAtTheCapAndSubtractingHasNoFloor) {
    struct Case {
        const char* name;
        int notMoved, moved;
        void (*op)(CCorpsList&);
        int wantNotMoved, wantMoved;
    };
    // The cap limits what an addition gives: 990 + 10 becomes 999 and the rest is lost. A count
    // already past it is left alone, so 1200 + 5 stays 1200. Shifting units between the counts
    // meets the same cap: 10 marked moved on top of 995 leave 0 and 999, six units fewer.
    const Case cases[] = {
        {"add below cap", 990, 0, [](CCorpsList& l) { l.AddCount(0, N, 9); }, 999, 0},
        {"add over cap", 990, 0, [](CCorpsList& l) { l.AddCount(0, N, 10); }, 999, 0},
        {"add keeps a count above cap", 1200, 0, [](CCorpsList& l) { l.AddCount(0, N, 5); }, 1200, 0},
        {"add a negative", 5, 0, [](CCorpsList& l) { l.AddCount(0, N, -8); }, -3, 0},
        {"sub below zero", 5, 2, [](CCorpsList& l) { l.SubCount(0, M, 7); }, 5, -5},
        {"mark moved into a full count", 10, 995, [](CCorpsList& l) { l.MarkMoved(0, 10); }, 0, 999},
        {"mark all moved", 600, 600, [](CCorpsList& l) { l.MarkAllMoved(); }, 0, 999},
        {"reset moved", 600, 600, [](CCorpsList& l) { l.ResetMoved(); }, 999, 0},
        {"merge", 500, 1, [](CCorpsList& l) { l.Merge(CCorpsList(l)); }, 999, 2},
        {"selector out of range", 5, 6,
         [](CCorpsList& l) {
             // B names no single count and 8 is one past the last slot; both calls change nothing.
             l.AddCount(0, B, 1);
             l.SubCount(8, N, 1);
         },
         5, 6},
    };
    for (const Case& c : cases) {
        // Subtracting a negative sets up counts past the cap, as data may hold them.
        CCorpsList list;
        list.FindOrAdd(attack);
        list.SubCount(0, N, -c.notMoved);
        list.SubCount(0, M, -c.moved);
        c.op(list);
        EXPECT_EQ(Contents(list), (std::vector<CorpsSlot>{{attack, c.wantNotMoved, c.wantMoved}})) << c.name;
    }
}

// The selected count is used down to zero and the other one gives the rest, below zero if need be.
// Taking 7 moved from 10 and 5 uses the 5 and 2 of the others, leaving 8 and 0. Taking 20 not
// moved uses 10, and the other 10 turn 5 into -5.
TEST_F(CorpsListTest, UseCountTakesAShortfallFromTheOtherCount) {
    struct Case {
        int k, n, notMoved, moved, wantNotMoved, wantMoved;
    };
    const Case cases[] = {
        {M, 7, 10, 5, 8, 0}, {M, 3, 10, 5, 10, 2}, {N, 12, 10, 5, 0, 3}, {N, 20, 10, 5, 0, -5}, {M, 5, 0, 5, 0, 0},
    };
    for (const Case& c : cases) {
        CCorpsList list = Stack({{attack, c.notMoved, c.moved}});
        list.UseCount(0, c.k, c.n);
        EXPECT_EQ(list.GetCount(0, N), c.wantNotMoved) << c.k << " " << c.n;
        EXPECT_EQ(list.GetCount(0, M), c.wantMoved) << c.k << " " << c.n;
    }
}

TEST_F(CorpsListTest, HalveCountsRoundsUpAndCompacts) {
    CCorpsList list = Stack({{attack, 5, 1}, {tankA, 0, 0}, {guard, 2, 3}});
    // The counts are halved one by one: 5 gives 3, 3 gives 2 and 1 stays 1, so rounding up keeps a
    // last unit alive.
    list.HalveCounts();
    EXPECT_EQ(Contents(list), (std::vector<CorpsSlot>{{attack, 3, 1}, {guard, 1, 2}}));
}

TEST_F(CorpsListTest, ClearingByKindAndSelector) {
    auto make = [&] {
        return Stack({{attack, 1, 2}, {guard, 3, 4}, {militia, 5, 6}, {tankA, 7, 8}, {security, 9, 10}});
    };
    CCorpsList list = make();
    // Kinds 1 and 4 lose their moved units; kind 6 is kept here along with 0 and 7.
    list.ClearNonAttackKinds(M);
    EXPECT_EQ(Contents(list), (std::vector<CorpsSlot>{
                                  {attack, 1, 2}, {guard, 3, 0}, {militia, 5, 0}, {tankA, 7, 8}, {security, 9, 10}}));
    list = make();
    // Clearing zeroes counts but leaves the types in their slots, so the tank still shows with 0
    // and 0. ClearVehicles takes no selector and empties both counts.
    list.ClearVehicles();
    list.ClearKind(6, N);
    list.ClearCounts(N);
    EXPECT_EQ(Contents(list), (std::vector<CorpsSlot>{
                                  {attack, 0, 2}, {guard, 0, 4}, {militia, 0, 6}, {tankA, 0, 0}, {security, 0, 10}}));
    list.ClearCounts(B);
    EXPECT_EQ(list.GetTotal(B), 0);
}

TEST_F(CorpsListTest, TotalsByKindAndSelector) {
    CCorpsList list = Stack({{attack, 1, 2},
                             {guard, 3, 4},
                             {airborne, 5, 6},
                             {militia, 7, 8},
                             {tankA, 9, 10},
                             {security, 11, 12},
                             {engineer, 13, 14},
                             {tankB, 15, 16}});
    // A hole in the middle changes nothing for the totals.
    list.RemoveType(engineer);
    EXPECT_EQ(list.GetTotal(N), 1 + 3 + 5 + 7 + 9 + 11 + 15);
    EXPECT_EQ(list.GetTotal(B), 3 + 7 + 11 + 15 + 19 + 23 + 31);
    // Both slots of the kind count with both selectors: 9 + 10 + 15 + 16 = 50. GetKindCount takes
    // one selector, so 10 + 16 = 26.
    EXPECT_EQ(list.GetKindTotal(7), 19 + 31);
    EXPECT_EQ(list.GetKindCount(7, M), 26);
    EXPECT_EQ(list.GetVehicleTotal(N), 24);
    // Airborne units are part of the troop total, but the defence total below leaves out their 5
    // and 6.
    EXPECT_EQ(list.GetTroopTotal(M), 2 + 4 + 6 + 8 + 12);
    EXPECT_EQ(list.GetDefenceTroopTotal(B), 3 + 7 + 15 + 23);
    EXPECT_EQ(list.GetAirborneCount(M), 6);
    EXPECT_EQ(Stack({{attack, 1, 0}}).GetAirborneCount(N), 0);
    CString text;
    // This text goes by kind, where the guards have 3 + 4; GetCountText below goes by slot, and
    // slot 4 is tankA.
    list.GetKindTotalText(1, text);
    EXPECT_EQ(text, "7");
    list.GetCountText(4, M, text);
    EXPECT_EQ(text, "10");
}

TEST_F(CorpsListTest, SecurityAndAntiAircraftFire) {
    tankA->m_nAntiAirFire = 7;
    security->m_nAntiAirFire = 2;
    struct Case {
        std::vector<CorpsSlot> slots;
        bool includeMoved;
        int want;
    };
    // Units add their type's value, -1 for militia and 4 for security: 3 x -1 + 2 x 4 = 5. Moved
    // units join on request, which makes 12 x -1 + 3 x 4 = 0. The sum stops at 999 but has no
    // floor, so four militia alone give -4.
    const std::vector<Case> cases = {
        {{{militia, 3, 0}, {security, 2, 0}}, false, 5},
        {{{militia, 3, 9}, {security, 2, 1}}, false, 5},
        {{{militia, 3, 9}, {security, 2, 1}}, true, -12 + 12},
        {{{security, 300, 0}}, false, 999},
        {{{militia, 4, 0}}, false, -4},
        {{{tankA, 9, 0}}, true, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Stack(c.slots).GetSecurityFire(c.includeMoved), c.want) << c.slots.size() << c.includeMoved;
    // Moved units count here without being asked for, and 999 is no limit: 200 x 7 + 1 x 2 = 1402.
    EXPECT_EQ(Stack({{tankA, 100, 100}, {security, 1, 0}, {attack, 5, 5}}).GetAntiAircraftFire(), 1402);
}

TEST_F(CorpsListTest, SubtractionsBySlotAndByType) {
    CCorpsList list = Stack({{attack, 10, 5}, {guard, 4, 4}, {tankA, 2, 0}});
    // SubtractCounts pairs slots by index whatever their types: slot 0 loses the guards' 1 and 2,
    // slot 1 the infantry's 20 and 1, so 4 - 20 leaves -16.
    list.SubtractCounts(Stack({{guard, 1, 2}, {attack, 20, 1}}));
    EXPECT_EQ(Contents(list), (std::vector<CorpsSlot>{{attack, 9, 3}, {guard, -16, 3}, {tankA, 2, 0}}));

    list = Stack({{attack, 10, 5}, {guard, 4, 4}, {tankA, 2, 0}});
    // By index, not by type; an empty slot of other takes nothing, and a slot used up goes.
    CCorpsList other = Stack({{guard, 7, 99}, {militia, 5, 5}, {attack, 2, 0}});
    // Removed after the build, so that the hole stays in slot 1 and attack in slot 2, opposite
    // tankA.
    other.RemoveType(militia);
    // The not-moved counts of other are what is taken, so its 99 is ignored. Slot 0 needs 7: the 5
    // moved units go first, then 2 of the 10. Slot 2 has no moved units and gives up its last 2.
    list.SubtractFromMoved(other);
    EXPECT_EQ(Contents(list), (std::vector<CorpsSlot>{{attack, 8, 0}, {guard, 4, 4}}));

    list = Stack({{attack, 10, 5}, {guard, 4, 0}, {tankA, 2, 0}});
    // SubtractList matches by type and leaves moved counts alone: attack goes from 10 to 7 and
    // keeps its 5. The guards reach zero and are removed; tankB is not held and is passed over.
    list.SubtractList(Stack({{guard, 4, 9}, {tankB, 1, 0}, {attack, 3, 9}}));
    EXPECT_EQ(Contents(list), (std::vector<CorpsSlot>{{attack, 7, 5}, {tankA, 2, 0}}));
}

TEST_F(CorpsListTest, MergeLeavesOutTypesWithoutRoom) {
    CCorpsList list = Stack({{attack, 1, 0},
                             {attack2, 1, 0},
                             {guard, 1, 0},
                             {engineer, 1, 0},
                             {maintenance, 1, 0},
                             {militia, 1, 0},
                             {airborne, 1, 0}});
    // tankA takes the last slot. attack still adds to its own although the stack is now full, and
    // tankB is left out.
    list.Merge(Stack({{tankA, 2, 1}, {attack, 3, 4}, {tankB, 5, 5}}));
    const auto got = Contents(list);
    ASSERT_EQ(got.size(), 8u);
    EXPECT_EQ(got[0], (CorpsSlot{attack, 4, 4}));
    EXPECT_EQ(got[7], (CorpsSlot{tankA, 2, 1}));
    EXPECT_EQ(list.FindType(tankB), -1);
}

TEST_F(CorpsListTest, CargoUnitsInAndOut) {
    CCarryList cargo;
    cargo.AddAmount(cargo.FindOrAddCorps(tankA), N, 4);
    cargo.AddAmount(cargo.FindOrAddMaterial(kMaterialAmmunition), N, 50);
    const int guardSlot = cargo.FindOrAddCorps(guard);
    cargo.AddAmount(guardSlot, N, 3);
    cargo.AddAmount(guardSlot, M, 100);

    CCorpsList list = Stack({{guard, 1, 0}});
    // The selector names the count that receives the units, not the one read from the cargo: its 3
    // not-moved guards arrive as moved, and its 100 moved ones are not taken.
    EXPECT_EQ(list.AddCargoUnits(cargo, M), 1);
    EXPECT_EQ(Contents(list), (std::vector<CorpsSlot>{{guard, 1, 3}, {tankA, 0, 4}}));
    // The result says that the types were found, not that there were enough units: 1 - 3 gives -2
    // and 0 - 4 gives -4.
    EXPECT_EQ(list.SubtractCargoUnits(cargo, N), 1);
    EXPECT_EQ(Contents(list), (std::vector<CorpsSlot>{{guard, -2, 3}, {tankA, -4, 4}}));

    // The tank finds no slot: it stops the checked form at once and is skipped by the other.
    CCorpsList full = Stack({{attack, 1, 0},
                             {attack2, 1, 0},
                             {guard, 1, 0},
                             {engineer, 1, 0},
                             {maintenance, 1, 0},
                             {militia, 1, 0},
                             {airborne, 1, 0},
                             {security, 1, 0}});
    CCorpsList checked = full;
    // The tank comes before the guards in the cargo, so the stop keeps the guards at 1. The
    // skipping form below goes on to 1 + 3 = 4.
    EXPECT_EQ(checked.AddCargoUnits(cargo, N), 0);
    EXPECT_EQ(checked.GetCount(2, N), 1);
    full.AddCargoUnitsIfRoom(cargo);
    EXPECT_EQ(full.GetCount(2, N), 4);
    // tankA is not held here, so the call reports 0.
    EXPECT_EQ(Stack({{guard, 5, 0}}).SubtractCargoUnits(cargo, N), 0);
}

TEST_F(CorpsListTest, VehicleSearchesByCompletionTurn) {
    const CCorpsList list =
        Stack({{tankB, 1, 0}, {attack, 1, 0}, {tankA, 1, 0}, {tankC, 1, 0}, {tankD, 1, 0}, {tankFar, 1, 0}});
    struct Case {
        bool next;
        const CCorps* from;
        int want;
    };
    // A step goes to the nearest turn strictly past the given one, and null starts from the
    // matching end. tankA and tankD share turn 10: the earlier slot wins, and the step from tankA
    // goes on to 20. tankFar with 1000000 is not found in either direction. Walking forward from
    // null visits slots 2, 0 and 3.
    const Case cases[] = {
        {true, nullptr, 2},  {true, tankA, 0},  {true, tankB, 3},  {true, tankC, -1},
        {false, nullptr, 3}, {false, tankC, 0}, {false, tankB, 2}, {false, tankA, -1},
    };
    for (const Case& c : cases) {
        const int got = c.next ? list.FindNextVehicleByCompletion(c.from) : list.FindPrevVehicleByCompletion(c.from);
        EXPECT_EQ(got, c.want) << c.next << " " << (c.from ? c.from->m_nCompletionTurn : -1);
    }
}

TEST_F(CorpsListTest, RemovingMilitiaAndOldVehicles) {
    // Load puts both militia entries into one slot of 7, which the first drop removes as a whole.
    CCorpsList list = Stack({{tankB, 1, 0}, {militia, 2, 0}, {tankA, 3, 0}, {tankD, 4, 0}, {militia, 5, 0}});
    EXPECT_EQ(list.DropMilitiaOrOldestVehicle(), 1);
    EXPECT_EQ(Contents(list), (std::vector<CorpsSlot>{{tankB, 1, 0}, {tankA, 3, 0}, {tankD, 4, 0}}));
    // Without militia the lowest completion turn goes. tankA and tankD tie at 10, and the earlier
    // slot is dropped.
    EXPECT_EQ(list.DropMilitiaOrOldestVehicle(), 1);
    EXPECT_EQ(Contents(list), (std::vector<CorpsSlot>{{tankB, 1, 0}, {tankD, 4, 0}}));
    EXPECT_EQ(list.RemoveFirstMilitia(), 0);

    CCorpsList far = Stack({{tankFar, 1, 0}});
    // tankFar is out of reach of the completion search, so nothing is dropped and the result is 0.
    EXPECT_EQ(far.DropMilitiaOrOldestVehicle(), 0);
    EXPECT_EQ(Contents(far), (std::vector<CorpsSlot>{{tankFar, 1, 0}}));
}

TEST_F(CorpsListTest, MakeRoomForDropsInTheOrderOfPreference) {
    const std::vector<CorpsSlot> sevenTypes = {{attack, 1, 0},      {guard, 1, 0},    {engineer, 1, 0},
                                               {maintenance, 1, 0}, {airborne, 1, 0}, {security, 1, 0},
                                               {tankB, 1, 0}};
    struct Case {
        const char* name;
        std::vector<CorpsSlot> garrison, incoming;
        std::vector<CorpsSlot> wantGarrison, wantIncoming;
    };
    std::vector<CorpsSlot> withMilitia = sevenTypes;
    withMilitia.push_back({militia, 1, 0});
    std::vector<CorpsSlot> withTankA = sevenTypes;
    withTankA.push_back({tankA, 1, 0});
    // After the first case, the two stacks hold nine types for eight slots, so one drop is enough.
    // In the last case the garrison has two tanks, and tankA with turn 10 goes before tankB with
    // 20.
    const std::vector<Case> cases = {
        {"fits already", sevenTypes, {{tankC, 1, 0}}, sevenTypes, {{tankC, 1, 0}}},
        {"incoming militia first", sevenTypes, {{militia, 2, 0}, {tankC, 1, 0}}, sevenTypes, {{tankC, 1, 0}}},
        {"then the garrison's militia", withMilitia, {{tankC, 1, 0}}, sevenTypes, {{tankC, 1, 0}}},
        {"then the incoming's oldest vehicle", sevenTypes, {{tankC, 1, 0}, {tankA, 1, 0}}, sevenTypes, {{tankC, 1, 0}}},
        {"then the garrison's oldest vehicle", withTankA, {{attack2, 1, 0}}, sevenTypes, {{attack2, 1, 0}}},
    };
    for (const Case& c : cases) {
        CCorpsList garrison = Stack(c.garrison);
        CCorpsList incoming = Stack(c.incoming);
        // Both stacks are changed in place, but nothing is merged; that is left to the caller.
        EXPECT_EQ(garrison.MakeRoomFor(incoming), 1) << c.name;
        EXPECT_EQ(Contents(garrison), c.wantGarrison) << c.name;
        EXPECT_EQ(Contents(incoming), c.wantIncoming) << c.name;
    }
}

TEST_F(CorpsListTest, MakeRoomForStopsWhenNothingCanBeDropped) {
    std::vector<CorpsSlot> eight;
    // Slots go by type object and not by name, so eight types of the same name fill eight slots.
    for (int i = 0; i < 8; ++i)
        eight.push_back({Make("歩", 0), 1, 0});
    CCorpsList garrison = Stack(eight);
    CCorpsList incoming = Stack({{militia, 1, 0}, {attack, 2, 0}});
    // Dropping the incoming militia still leaves nine types, and none of the rest is militia or a
    // vehicle. The call fails, yet the militia stays dropped: nothing is undone.
    EXPECT_EQ(garrison.MakeRoomFor(incoming), 0);
    EXPECT_EQ(Contents(garrison), eight);
    EXPECT_EQ(Contents(incoming), (std::vector<CorpsSlot>{{attack, 2, 0}}));
}

TEST_F(CorpsListTest, CutToTotal) {
    struct Case {
        const char* name;
        int limit;
        std::vector<CorpsSlot> slots, want;
    };
    // Militia goes first, then vehicles from the lowest completion turn, then the kinds in the
    // order named below. In the first case 12 units are 7 too many, so 3 militia and 4 tanks go.
    // Slots cut to nothing are removed, but a stack within its limit keeps even an empty slot.
    const std::vector<Case> cases = {
        {"militia, then tanks", 5, {{militia, 3, 0}, {tankA, 5, 0}, {attack, 4, 0}}, {{tankA, 1, 0}, {attack, 4, 0}}},
        {"moved militia first", 6, {{militia, 2, 3}, {attack, 4, 0}}, {{militia, 2, 0}, {attack, 4, 0}}},
        {"every militia slot", 4, {{militia, 1, 1}, {guard, 4, 0}, {militia, 2, 2}}, {{guard, 4, 0}}},
        {"oldest vehicle first", 5, {{tankB, 3, 0}, {tankA, 2, 0}, {attack, 4, 0}}, {{tankB, 1, 0}, {attack, 4, 0}}},
        {"kinds 6, 2, 3, 1, 0",
         8,
         {{attack, 3, 0}, {engineer, 2, 0}, {security, 2, 0}, {airborne, 5, 0}},
         {{attack, 3, 0}, {airborne, 5, 0}}},
        {"moved first within a kind", 9, {{guard, 4, 3}, {airborne, 5, 0}}, {{guard, 4, 0}, {airborne, 5, 0}}},
        {"one slot per kind", 1, {{attack, 2, 0}, {attack2, 3, 0}}, {{attack2, 3, 0}}},
        {"airborne never cut", 5, {{airborne, 10, 0}}, {{airborne, 10, 0}}},
        {"within the limit", 20, {{militia, 3, 0}, {guard, 0, 0}}, {{militia, 3, 0}, {guard, 0, 0}}},
        {"a negative vehicle slot does not stall",
         5,
         {{tankA, 3, -1}, {airborne, 10, 0}},
         {{tankA, 0, -1}, {airborne, 10, 0}}},
    };
    for (const Case& c : cases) {
        CCorpsList list = Stack(c.slots);
        // The total may stay above the limit. With a limit of 1 the first infantry slot loses its
        // 2 and the second keeps 3, and airborne units stay at 10 against 5. In the last case
        // tankA gives up its 3, keeps the -1, and the call must still return.
        list.CutToTotal(c.limit);
        EXPECT_EQ(Contents(list), c.want) << c.name;
    }
}

TEST_F(CorpsListTest, UpgradeSovietTypesTakesTheNewModelOfTheLine) {
    CCorps* oldSoviet = Make("T26", 7);
    CCorps* newSoviet = Make("T34", 7);
    CCorps* lonelySoviet = Make("BT", 7);
    // An upgrade needs nationality 2, the old status and a new model in the same category.
    // lonelySoviet is alone in category 6, and tankA gets the status and category below but not
    // the nationality.
    for (CCorps* t : {oldSoviet, newSoviet, lonelySoviet}) {
        t->m_nNationality = 2;
        t->m_nDevelopmentStatus = kCorpsStatusOldModel;
        t->m_nDevelopmentCategory = 5;
    }
    newSoviet->m_nDevelopmentStatus = kCorpsStatusNewModel;
    lonelySoviet->m_nDevelopmentCategory = 6;
    tankA->m_nDevelopmentStatus = kCorpsStatusOldModel;
    tankA->m_nDevelopmentCategory = 5;
    const ScopedCheckFlag upgradeTrace(CFUSAAIRPRODUCT);
    CCorpsList list = Stack({{oldSoviet, 3, 1}, {tankA, 2, 0}, {lonelySoviet, 1, 0}});
    // The slot takes the new type, looked up in m_types, and keeps its counts of 3 and 1.
    list.UpgradeSovietTypes(m_types);
    EXPECT_EQ(Contents(list), (std::vector<CorpsSlot>{{newSoviet, 3, 1}, {tankA, 2, 0}, {lonelySoviet, 1, 0}}));
    EXPECT_EQ(m_trace.Lines(), (std::vector<std::string>{"T26をT34に変更"}));
}

TEST_F(CorpsListTest, UpgradedUnitsJoinTheNewModelAlreadyInTheStack) {
    CCorps* t26 = Make("T26", 7);
    CCorps* bt7 = Make("BT7", 7);
    CCorps* t34 = Make("T34", 7);
    for (CCorps* t : {t26, bt7, t34}) {
        t->m_nNationality = 2;
        t->m_nDevelopmentStatus = kCorpsStatusOldModel;
        t->m_nDevelopmentCategory = 5;
    }
    t34->m_nDevelopmentStatus = kCorpsStatusNewModel;
    struct Case {
        const char* what;
        std::vector<CorpsSlot> before, after;
    };
    // Joining adds the counts one by one: 3 + 4 + 1 = 8 not moved and 1 + 2 + 1 = 4 moved. In the
    // last case 998 + 3 stops at 999, so two units are lost.
    const Case cases[] = {
        {"both old models of the line join the held T34, and the stack closes up",
         {{t26, 3, 1}, {tankA, 2, 0}, {t34, 4, 2}, {bt7, 1, 1}},
         {{tankA, 2, 0}, {t34, 8, 4}}},
        {"two old models and no T34 yet: the first takes the line's new model, the second joins it",
         {{t26, 3, 1}, {bt7, 1, 1}, {tankA, 2, 0}},
         {{t34, 4, 2}, {tankA, 2, 0}}},
        {"joining stops at the count limit", {{t34, 998, 0}, {t26, 3, 1}}, {{t34, 999, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CCorpsList list = Stack(c.before);
        list.UpgradeSovietTypes(m_types);
        EXPECT_EQ(Contents(list), c.after);
    }
}

TEST_F(CorpsListTest, TraceContentsWritesOneLinePerTypedSlot) {
    CCorpsList list = Stack({{attack, 12, 3}, {guard, 1, 0}, {tankA, 5, 100}});
    list.RemoveType(guard);
    // The second argument is the number of leading spaces. The hole in slot 1 is passed over and
    // the slot after it is still written.
    list.TraceContents(5, 2);
    EXPECT_EQ(m_trace.Lines(), (std::vector<std::string>{"  歩兵           12   3", "  チハ            5 100"}));
}

TEST_F(CorpsListTest, HistoryLineStopsAtTheFirstEmptySlot) {
    CCorpsList list = Stack({{tankA, 2, 1}, {attack, 10, 0}, {guard, 9, 0}, {security, 4, 0}});
    list.RemoveType(guard);
    // Both counts are added, so tankA shows 2 + 1 = 3. Vehicles and troops take different counter
    // words, and the spaces at both ends belong to the text. The security unit is missing because
    // it stands behind the hole.
    const char* line = "　　　チハ×3両 歩兵×10部隊 ";
    CString text;
    list.FormatHistoryLine(text);
    EXPECT_EQ(text, line);

    // The width grows to the line's length in bytes where that is larger, and the height gains 32:
    // 5 + 32 = 37. The second size is wide enough and keeps its 100.
    CSize size(10, 5);
    list.MeasureHistoryLines(size);
    EXPECT_EQ(size, CSize(static_cast<int>(std::string(line).size()), 37));
    size = CSize(100, 0);
    list.MeasureHistoryLines(size);
    EXPECT_EQ(size, CSize(100, 32));

    // The text goes out as raw bytes with a line end and no length in front.
    const RecordBytes bytes = WriteRecord([&](CArchive& ar) { list.WriteHistoryText(ar); });
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), std::string(line) + "\r\n");

    TextLines lines;
    CPoint point(3, 40);
    // The point is changed by the call and comes back 16 lower.
    list.DrawHistoryLines(lines, point);
    EXPECT_EQ(lines, (TextLines{{CPoint(3, 40), line}}));
    EXPECT_EQ(point, CPoint(3, 56));
}

TEST_F(CorpsListTest, RecordRoundTripsThroughTheLinkPass) {
    CCorpsList list = Stack({{tankA, 3, -2}, {guard, 999, 7}});
    // Slot 0 is freed and claimed again, so the record has to show the new type there.
    list.RemoveType(tankA);
    list.FindOrAdd(security);
    list.AddCount(0, N, 4);
    const RecordBytes bytes = WriteRecord([&](CArchive& ar) {
        list.SerializeLinks(ar, m_types);
        list.Serialize(ar);
    });
    ASSERT_EQ(bytes.size(), 4u + 8 * 12);

    // Filled beforehand to show that loading replaces the old contents.
    CCorpsList loaded = Stack({{attack, 1, 1}});
    ReadRecord(WithSentinel(bytes), [&](CArchive& ar) {
        loaded.Serialize(ar);
        EXPECT_EQ(ReadInt(ar), kRecordSentinel);
        // Between the two passes the slots hold array indexes, with -1 for an empty slot. Make
        // sets a type's picture number to its index, so the two can be compared.
        EXPECT_EQ(loaded.GetSavedIndex(1), guard->m_nPicture);
        EXPECT_EQ(loaded.GetSavedIndex(2), -1);
        loaded.SerializeLinks(ar, m_types);
    });
    EXPECT_EQ(Contents(loaded), Contents(list));
}

TEST_F(CorpsListTest, HandMadeRecordAndItsTruncations) {
    // Any version value reads the same; an index past the array links to no type.
    const RecordBytes bytes = WriteRecord([&](CArchive& ar) {
        ar << std::int32_t{7};
        // The array holds thirteen types, so 99 finds none: the slot ends up without a type but
        // keeps its 1 and 2.
        const std::int32_t slots[8][3] = {
            {tankB->m_nPicture, 5, 6}, {99, 1, 2}, {-1, 0, 0}, {-1, 0, 0}, {-1, 0, 0}, {-1, 0, 0}, {-1, 0, 0},
            {guard->m_nPicture, 3, 0}};
        for (const auto& s : slots)
            ar << s[0] << s[1] << s[2];
    });
    CCorpsList loaded;
    ReadRecord(bytes, [&](CArchive& ar) {
        loaded.Serialize(ar);
        loaded.SerializeLinks(ar, m_types);
    });
    // Loading does not compact, so the guards stay in slot 7 behind the empty slots.
    EXPECT_EQ(Contents(loaded), (std::vector<CorpsSlot>{{tankB, 5, 6},
                                                        {nullptr, 1, 2},
                                                        {nullptr, 0, 0},
                                                        {nullptr, 0, 0},
                                                        {nullptr, 0, 0},
                                                        {nullptr, 0, 0},
                                                        {nullptr, 0, 0},
                                                        {guard, 3, 0}}));

    // The cuts fall before, inside and right after the version, inside the fourth slot and one
    // byte before the end.
    for (size_t cut : {size_t{0}, size_t{3}, size_t{4}, size_t{50}, bytes.size() - 1}) {
        CCorpsList keep = Stack({{attack, 1, 2}});
        const RecordBytes shortBytes(bytes.begin(), bytes.begin() + static_cast<long>(cut));
        EXPECT_THROW(ReadRecord(shortBytes, [&](CArchive& ar) { keep.Serialize(ar); }), CArchiveException) << cut;
        EXPECT_EQ(Contents(keep), (std::vector<CorpsSlot>{{attack, 1, 2}})) << cut;
        // Indexes read before the failure must not stay behind either, as a later link pass would
        // use them.
        EXPECT_EQ(keep.GetSavedIndex(0), -1) << cut;
    }
}

} // namespace
