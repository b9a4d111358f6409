// What the Allies leave at a base: the first units that stay, vehicles by completion turn, combat
// units up to the establishment, a fifth more at a time, and the service units, militia and
// paratroops.
#include <gtest/gtest.h>

#include <vector>

#include "model/Base.h"
#include "model/CorpsListBattle.h"
#include "tests/model/CorpsListFixture.h"
#include "tests/support/Printers.h"

namespace {

// The cases share one path: KeepList puts the garrison into m_base and returns a list with the
// same slots and nothing kept, SetEstablishment states how many units of each role the base wants,
// and a Leave or AddLeave call then raises the counts of the list. What the list holds afterwards
// is what stays behind. Expectations address units by slot index, so reordering a garrison means
// renumbering its Kept entries and wanted counts. Both helpers write to m_base, so they must run
// before the call under test.
class LeaveBehindTest : public ::testing::Test, public CorpsListFixture {
protected:
    // The garrison at the base and a list of its types with every count 0, then counts of the
    // list set by slot: {slot, count 0, count 1}.
    struct Kept {
        int slot, notMoved, moved;
    };
    // The types come over with their counts and the counts are cleared afterwards, which leaves
    // each garrison type in its own slot at 0. The full garrison stays in m_base as the upper
    // limit: with 3 security units there, a case can ask for 30 combat units and still keep no
    // more than those 3.
    CCorpsListBattle KeepList(const std::vector<CorpsSlot>& garrison, const std::vector<Kept>& kept = {}) {
        m_base.m_CorpsList = Stack(garrison);
        CCorpsListBattle list;
        list.SetFromList(m_base.m_CorpsList);
        list.ClearCounts(CCorpsList::kNotMoved);
        list.ClearCounts(CCorpsList::kMoved);
        list.SetAmmo(CCorpsListPlus::kUnlimitedAmmo);
        // The counts were just cleared, so adding amounts to setting: {2, 4, 0} leaves slot 2 with
        // 4 not-moved units and 0 moved ones. Two entries for one slot would add up.
        for (const Kept& k : kept) {
            list.AddCount(k.slot, CCorpsList::kNotMoved, k.notMoved);
            list.AddCount(k.slot, CCorpsList::kMoved, k.moved);
        }
        return list;
    }
    // All four values are written at once, so nothing from an earlier case lingers in m_base. A
    // role that a test does not look at is passed as 0.
    void SetEstablishment(int combat, int tanks, int maintenance, int engineers) {
        m_base.m_nLandEstablishment[CBase::kEstablishCombat] = combat;
        m_base.m_nLandEstablishment[CBase::kEstablishTanks] = tanks;
        m_base.m_nLandEstablishment[CBase::kEstablishMaintenance] = maintenance;
        m_base.m_nLandEstablishment[CBase::kEstablishEngineers] = engineers;
    }

    CBase m_base;
};

TEST_F(LeaveBehindTest, FirstUnitsThatStay) {
    const std::vector<CorpsSlot> garrison = {{attack, 5, 2},   {guard, 4, 3},   {engineer, 2, 2}, {tankA, 6, 1},
                                             {security, 3, 1}, {militia, 2, 2}, {airborne, 1, 1}, {maintenance, 3, 3}};
    // With a passable road the guard units stay in full, 4 and 3. Attack, security and vehicle
    // slots keep just their moved units, while engineers, militia, airborne and maintenance keep
    // nothing here, not even the moved ones; they have calls of their own.
    CCorpsListBattle attackList = KeepList(garrison);
    attackList.LeaveInitial(m_base, false);
    EXPECT_EQ(Contents(attackList), (std::vector<CorpsSlot>{{attack, 0, 2},
                                                            {guard, 4, 3},
                                                            {engineer, 0, 0},
                                                            {tankA, 0, 1},
                                                            {security, 0, 1},
                                                            {militia, 0, 0},
                                                            {airborne, 0, 0},
                                                            {maintenance, 0, 0}}));
    // The second argument changes the fate of the vehicles: all 6 not-moved tankA stay as well as
    // the moved one, where the first list kept 0 and 1.
    CCorpsListBattle badRoad = KeepList(garrison);
    badRoad.LeaveInitial(m_base, true);
    EXPECT_EQ(badRoad.GetCount(3, CCorpsList::kNotMoved), 6);
    EXPECT_EQ(badRoad.GetCount(3, CCorpsList::kMoved), 1);

    // The result of the formula is held between 0 and the 4 not-moved guards. For 9 at 5 tenths,
    // (45 + 5) / 10 is 5, less the 3 moved ones gives 2. For 3 at 10 tenths it is 3 less 3, so
    // none, and for 40 it would be 37 but the garrison has 4.
    struct Case {
        int combat, tenths;
        int guardKept;
    };
    // The guard slot has 3 moved and 4 not-moved units: (tenths x establishment + 5) / 10 less 3.
    const Case cases[] = {
        {10, 10, 4}, {10, 5, 2}, {9, 5, 2}, {7, 5, 1}, {5, 7, 1}, {3, 10, 0}, {0, 10, 0}, {40, 10, 4},
    };
    for (const Case& c : cases) {
        SetEstablishment(c.combat, 0, 0, 0);
        // A fresh list is needed for each case, because the call raises counts in place and
        // leftovers would be taken as units already kept.
        CCorpsListBattle moveList = KeepList(garrison);
        moveList.LeaveInitialForMove(m_base, c.tenths);
        EXPECT_EQ(Contents(moveList), (std::vector<CorpsSlot>{{attack, 0, 2},
                                                              {guard, c.guardKept, 3},
                                                              {engineer, 0, 0},
                                                              {tankA, 0, 1},
                                                              {security, 0, 1},
                                                              {militia, 0, 0},
                                                              {airborne, 0, 0},
                                                              {maintenance, 0, 0}}))
            << c.combat << " x " << c.tenths;
    }
}

TEST_F(LeaveBehindTest, VehiclesStayByCompletionTurnAndEqualTurnsVisitOnlyTheFirst) {
    // Completion turns: tankB 20, tankD 10, tankA 10, tankC 30. tankD comes first in the slots,
    // so tankA, of the same turn, is passed over in either order.
    const std::vector<CorpsSlot> garrison = {
        {tankB, 4, 0}, {tankD, 3, 0}, {tankA, 5, 0}, {tankC, 6, 0}, {attack, 5, 0}};
    // The want column follows the slots, not the turns. Ten oldest first are 3 tankD, then 4
    // tankB, then 3 of the 6 tankC, written {4, 3, 0, 3}. Asking for 20 stops at 3 + 4 + 6 = 13,
    // since the 5 tankA are not visited.
    struct Case {
        const char* what;
        int tanks;
        bool newestFirst;
        std::vector<Kept> kept;
        std::vector<int> want; // count 0 of the four vehicle slots
    };
    // Kept vehicles are taken off the establishment first, whatever their type: one moved tankA
    // against 3 wanted leaves 2 to find, both from tankD. With one tankD kept and 2 wanted, one is
    // lacking and the slot is set to that 1.
    const Case cases[] = {
        {"the oldest first", 2, false, {}, {0, 2, 0, 0}},
        {"oldest, then the next turn", 10, false, {}, {4, 3, 0, 3}},
        {"the second type of turn 10 is never kept", 20, false, {}, {4, 3, 0, 6}},
        {"the newest first", 8, true, {}, {2, 0, 0, 6}},
        {"newest first reaches turn 10 once", 20, true, {}, {4, 3, 0, 6}},
        {"vehicles kept already count", 3, false, {{2, 0, 1}}, {0, 2, 0, 0}},
        {"the count is set, not added", 2, false, {{1, 1, 0}}, {0, 1, 0, 0}},
        {"enough kept already", 2, false, {{0, 2, 0}}, {2, 0, 0, 0}},
        {"no establishment", 0, false, {}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SetEstablishment(0, c.tanks, 0, 0);
        CCorpsListBattle list = KeepList(garrison, c.kept);
        list.LeaveTanks(m_base, c.newestFirst);
        std::vector<int> counts;
        for (int slot = 0; slot < 4; ++slot)
            counts.push_back(list.GetCount(slot, CCorpsList::kNotMoved));
        EXPECT_EQ(counts, c.want) << c.what;
        // Slot 4 holds attack units, which a call for vehicles must leave at 0 however many
        // vehicles are lacking.
        EXPECT_EQ(list.GetCount(4, CCorpsList::kNotMoved), 0) << c.what;
    }
}

TEST_F(LeaveBehindTest, CombatUnitsUpToTheEstablishment) {
    const std::vector<CorpsSlot> garrison = {{attack, 8, 0}, {security, 3, 0}, {guard, 4, 0}, {militia, 2, 0}};
    // The garrison is part of the case so that the last one can do without a security slot; its
    // Kept entry then names guard as slot 1 instead of 2.
    struct Case {
        const char* what;
        std::vector<CorpsSlot> garrison;
        int combat, tenths;
        std::vector<Kept> kept;
        std::vector<CorpsSlot> want;
    };
    // The lack is the scaled establishment less everything kept, moved units and militia included.
    // In the first case 10 less 4 guards is 6, met by 3 security and 3 attack units. With 2
    // militia and 2 moved attack units also kept, 10 less 8 leaves 2, and security covers both.
    // Militia are counted but not added, as the case of 30 shows: their slot stays at 0.
    const Case cases[] = {
        {"security, then attack units",
         garrison,
         10,
         10,
         {{2, 4, 0}},
         {{attack, 3, 0}, {security, 3, 0}, {guard, 4, 0}, {militia, 0, 0}}},
        {"security units suffice",
         garrison,
         6,
         10,
         {{2, 4, 0}},
         {{attack, 0, 0}, {security, 2, 0}, {guard, 4, 0}, {militia, 0, 0}}},
        {"half the establishment, rounded up: 5 less 4",
         garrison,
         9,
         5,
         {{2, 4, 0}},
         {{attack, 0, 0}, {security, 1, 0}, {guard, 4, 0}, {militia, 0, 0}}},
        {"no more than the garrison holds",
         garrison,
         30,
         10,
         {{2, 4, 0}},
         {{attack, 8, 0}, {security, 3, 0}, {guard, 4, 0}, {militia, 0, 0}}},
        {"militia and moved units kept count",
         garrison,
         10,
         10,
         {{2, 4, 0}, {3, 2, 0}, {0, 0, 2}},
         {{attack, 0, 2}, {security, 2, 0}, {guard, 4, 0}, {militia, 2, 0}}},
        {"enough kept already",
         garrison,
         4,
         10,
         {{2, 4, 0}},
         {{attack, 0, 0}, {security, 0, 0}, {guard, 4, 0}, {militia, 0, 0}}},
        {"no security units: attack units",
         {{attack, 8, 0}, {guard, 4, 0}},
         10,
         10,
         {{1, 4, 0}},
         {{attack, 6, 0}, {guard, 4, 0}}},
    };
    for (const Case& c : cases) {
        SetEstablishment(c.combat, 0, 0, 0);
        CCorpsListBattle list = KeepList(c.garrison, c.kept);
        list.LeaveCombatUnits(m_base, c.tenths);
        EXPECT_EQ(Contents(list), c.want) << c.what;
    }
}

TEST_F(LeaveBehindTest, AFifthMoreOfTheKeptUnits) {
    // Slots: security 3, attack 8, guard 12.
    const std::vector<CorpsSlot> garrison = {{security, 3, 0}, {attack, 8, 0}, {guard, 12, 0}};
    // One pass is due a fifth of the kept units, rounded down, so 10 kept give 2 more and 4 give
    // none. The result added tells the caller whether another pass is worthwhile.
    struct Case {
        const char* what;
        bool defenceUnits; // AddLeaveDefenceUnits, else AddLeaveCombatUnits
        std::vector<Kept> kept;
        bool added;
        std::vector<int> want; // count 0 of security, attack, guard
    };
    // With 2 security and 10 guards kept, 12 / 5 is 2: one fills the security slot and one goes to
    // attack. The combat call leaves guards alone, staying at 10 of 12, while the defence call
    // goes security, guard, attack. With 3 + 6 + 12 = 21 kept it is due 4, finds the first two
    // full and adds the last 2 attack units.
    const Case cases[] = {
        {"combat: 10 kept, two security units", false, {{2, 10, 0}}, true, {2, 0, 10}},
        {"combat: the last security unit, then one attack unit", false, {{0, 2, 0}, {2, 10, 0}}, true, {3, 1, 10}},
        {"combat: one attack unit spare", false, {{0, 3, 0}, {1, 7, 0}, {2, 10, 0}}, true, {3, 8, 10}},
        {"combat: nothing spare", false, {{0, 3, 0}, {1, 8, 0}, {2, 10, 0}}, false, {3, 8, 10}},
        {"combat: fewer than five kept", false, {{2, 4, 0}}, false, {0, 0, 4}},
        {"combat: moved units kept count", false, {{2, 4, 0}, {1, 0, 6}}, true, {2, 0, 4}},
        {"defence: security, then defence units", true, {{0, 3, 0}, {2, 10, 0}}, true, {3, 0, 12}},
        {"defence: one defence unit, the attack units have none",
         true,
         {{0, 3, 0}, {1, 8, 0}, {2, 11, 0}},
         true,
         {3, 8, 12}},
        {"defence: nothing spare still answers yes", true, {{0, 3, 0}, {1, 8, 0}, {2, 12, 0}}, true, {3, 8, 12}},
        {"defence: attack units last", true, {{0, 3, 0}, {1, 6, 0}, {2, 12, 0}}, true, {3, 8, 12}},
        {"defence: fewer than five kept", true, {{2, 4, 0}}, false, {0, 0, 4}},
    };
    for (const Case& c : cases) {
        CCorpsListBattle list = KeepList(garrison, c.kept);
        const bool added = c.defenceUnits ? list.AddLeaveDefenceUnits(m_base) : list.AddLeaveCombatUnits(m_base);
        EXPECT_EQ(added, c.added) << c.what;
        EXPECT_EQ((std::vector<int>{list.GetCount(0, 0), list.GetCount(1, 0), list.GetCount(2, 0)}), c.want) << c.what;
    }

    // Without an attack slot an empty last step is no success.
    CCorpsListBattle noAttack = KeepList({{security, 3, 0}, {guard, 12, 0}}, {{0, 3, 0}, {1, 12, 0}});
    EXPECT_FALSE(noAttack.AddLeaveDefenceUnits(m_base));
    EXPECT_FALSE(noAttack.AddLeaveCombatUnits(m_base));
    EXPECT_EQ(Contents(noAttack), (std::vector<CorpsSlot>{{security, 3, 0}, {guard, 12, 0}}));
}

TEST_F(LeaveBehindTest, AFifthMoreOfTheKeptVehiclesOldestFirst) {
    // Completion turns as the slots go: 20, 10, 10, 30; the second type of turn 10 is never visited.
    const std::vector<CorpsSlot> garrison = {{tankB, 4, 0}, {tankD, 3, 0}, {tankA, 5, 0}, {tankC, 6, 0}};
    struct Case {
        const char* what;
        std::vector<Kept> kept;
        bool added;
        std::vector<int> want;
    };
    // With 6 tankC, 2 tankD and 4 tankB kept, 12 / 5 makes 2 due, but tankD has room for one and
    // the others visited are full; a partly met share still answers true. When spare vehicles
    // remain just in tankA the answer is false.
    const Case cases[] = {
        {"one more of the oldest", {{3, 6, 0}}, true, {0, 1, 0, 6}},
        {"the oldest has none spare", {{3, 6, 0}, {1, 3, 0}, {0, 1, 0}}, true, {3, 3, 0, 6}},
        {"spread over two types", {{3, 6, 0}, {1, 2, 0}, {0, 4, 0}}, true, {4, 3, 0, 6}},
        {"the type passed over keeps its spare", {{3, 6, 0}, {1, 3, 0}, {0, 4, 0}}, false, {4, 3, 0, 6}},
        {"fewer than five kept", {{3, 4, 0}}, false, {0, 0, 0, 4}},
        {"moved vehicles kept count", {{3, 0, 5}}, true, {0, 1, 0, 0}},
    };
    for (const Case& c : cases) {
        CCorpsListBattle list = KeepList(garrison, c.kept);
        EXPECT_EQ(list.AddLeaveTanks(m_base), c.added) << c.what;
        std::vector<int> counts;
        for (int slot = 0; slot < 4; ++slot)
            counts.push_back(list.GetCount(slot, CCorpsList::kNotMoved));
        EXPECT_EQ(counts, c.want) << c.what;
    }
}

TEST_F(LeaveBehindTest, ServiceUnitsMilitiaAndParatroops) {
    const std::vector<CorpsSlot> garrison = {
        {maintenance, 5, 2}, {engineer, 4, 1}, {attack, 3, 3}, {militia, 3, 1}, {airborne, 2, 5}};
    // One table serves both calls: engineers picks the method, the establishment that receives
    // requirement and the slot compared. The other establishment is 0.
    struct Case {
        const char* what;
        bool engineers;
        int requirement;
        std::vector<Kept> kept;
        CorpsSlot want;
    };
    // Moved units are taken before not-moved ones. Of 4 wanted maintenance units, the 2 moved ones
    // stay and 2 more are added. If 3 not-moved units are kept already and 3 are wanted, the moved
    // ones are not drawn on.
    const Case cases[] = {
        {"maintenance: the moved ones, then not-moved ones", false, 4, {}, {maintenance, 2, 2}},
        {"maintenance: the moved ones suffice", false, 2, {}, {maintenance, 0, 2}},
        {"maintenance: all there are", false, 20, {}, {maintenance, 5, 2}},
        {"maintenance: none wanted", false, 0, {}, {maintenance, 0, 0}},
        {"maintenance: kept already", false, 3, {{0, 3, 0}}, {maintenance, 3, 0}},
        {"engineers", true, 3, {}, {engineer, 2, 1}},
        {"engineers: all there are", true, 9, {}, {engineer, 4, 1}},
    };
    for (const Case& c : cases) {
        SetEstablishment(0, 0, c.engineers ? 0 : c.requirement, c.engineers ? c.requirement : 0);
        CCorpsListBattle list = KeepList(garrison, c.kept);
        c.engineers ? list.LeaveEngineers(m_base) : list.LeaveMaintenance(m_base);
        const int slot = c.engineers ? 1 : 0;
        EXPECT_EQ((CorpsSlot{list.GetCorps(slot), list.GetCount(slot, 0), list.GetCount(slot, 1)}), c.want) << c.what;
        // The total over the list equals the one slot's counts, which proves that the call touched
        // no other slot.
        EXPECT_EQ(list.GetTotal(CCorpsList::kBoth), c.want.notMoved + c.want.moved) << c.what;
    }

    // Without a slot of the wanted type the requirement of 5 goes unmet; attack units do not stand
    // in for it.
    SetEstablishment(0, 0, 5, 5);
    CCorpsListBattle noService = KeepList({{attack, 3, 3}});
    noService.LeaveMaintenance(m_base);
    noService.LeaveEngineers(m_base);
    EXPECT_EQ(noService.GetTotal(CCorpsList::kBoth), 0);

    // Neither establishment nor tenths play a part here: both slots get back their full garrison
    // counts, moved and not moved.
    CCorpsListBattle list = KeepList(garrison);
    list.LeaveMilitiaAndAirborne(m_base);
    EXPECT_EQ(Contents(list),
              (std::vector<CorpsSlot>{
                  {maintenance, 0, 0}, {engineer, 0, 0}, {attack, 0, 0}, {militia, 3, 1}, {airborne, 2, 5}}));
}

TEST_F(LeaveBehindTest, KeepingMoreEndsWhenTheGarrisonIsAllKept) {
    // The attack planner's way: the first units, vehicles and combat units up to the
    // establishment, then a fifth more until nothing more can be kept.
    const std::vector<CorpsSlot> garrison = {{guard, 5, 0}, {security, 2, 1}, {attack, 9, 0},
                                             {tankA, 4, 0}, {tankB, 3, 0},    {engineer, 6, 0}};
    SetEstablishment(8, 5, 0, 0);
    // The first units are 5 guards and the moved security unit. Vehicles reach 5 with 4 tankA and
    // 1 tankB, and 8 combat units less the 6 kept bring in both not-moved security units.
    CCorpsListBattle list = KeepList(garrison);
    list.LeaveInitial(m_base, false);
    list.LeaveTanks(m_base, false);
    list.LeaveCombatUnits(m_base, 10);
    EXPECT_EQ(Contents(list),
              (std::vector<CorpsSlot>{
                  {guard, 5, 0}, {security, 2, 1}, {attack, 0, 0}, {tankA, 4, 0}, {tankB, 1, 0}, {engineer, 0, 0}}));
    // The bound on passes turns an endless loop into a failure. The loop relies on a false answer
    // once nothing is added, which AddLeaveDefenceUnits does not always give. Since || stops at
    // the first true, vehicles get a pass only after the combat units are exhausted.
    int passes = 0;
    while (list.AddLeaveCombatUnits(m_base) || list.AddLeaveTanks(m_base))
        ASSERT_LT(++passes, 50);
    EXPECT_EQ(Contents(list),
              (std::vector<CorpsSlot>{
                  {guard, 5, 0}, {security, 2, 1}, {attack, 9, 0}, {tankA, 4, 0}, {tankB, 3, 0}, {engineer, 0, 0}}));
    // Six passes of combat units (1, 1, 2, 2, 2, 1), then two of vehicles (1, 1).
    EXPECT_EQ(passes, 8);
}

} // namespace
