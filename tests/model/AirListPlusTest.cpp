#include "model/AirListPlus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CheckFlags.h"
#include "model/Air.h"
#include "model/AppHelpers.h"
#include "model/RandomSource.h"
#include "model/SinarioHeader.h"
#include "model/StringArrayPlus.h"
#include "tests/support/Printers.h"
#include "tests/support/ScopedCheckFlag.h"
#include "tests/support/TraceCapture.h"

namespace {

class AirListPlusTest : public ::testing::Test {
protected:
    AirListPlusTest() {
        m_zero = Make(m_zeroType, "零戦", kAirNationNavy, kAirRoleFighter, 7);
        m_hayabusa = Make(m_hayabusaType, "隼", kAirNationArmy, kAirRoleFighter, 6);
        m_f4f = Make(m_f4fType, "F4F", kAirNationUsa, kAirRoleFighter, 7);
        m_val = Make(m_valType, "九九艦爆", kAirNationNavy, kAirRoleBomber, 4);
        m_val->m_missions[kMissionBomb1].m_nBombType = kBombMedium;
        m_val->m_missions[kMissionBomb2].m_nBombType = kBombNone;
        for (int& skill : m_header.m_anAircrewSkill)
            skill = 0;
        m_header.m_bInitiativePenalty = 0;
    }

    static CAir* Make(CAir& type, const char* name, int nation, int role, int mobility) {
        type.m_strShortName = name;
        type.m_nNationality = nation;
        type.m_nRole = role;
        type.m_nTakeoffClass = 0;
        for (AirMissionRow& row : type.m_missions)
            row.m_nMobility = mobility;
        type.m_missions[kMissionBomb2].m_nMobility = mobility - 2;
        return &type;
    }

    void SetSkill(const CAir* type, int skill) {
        // Each side and role has one skill; find it by asking the header.
        for (int& value : m_header.m_anAircrewSkill) {
            const int before = value;
            value = skill;
            if (m_header.GetAircrewSkill(*type) == skill) return;
            value = before;
        }
        FAIL() << "no skill entry";
    }

    // Fills (type, loadout, ready) slots through the list's own operations.
    static void Load(CAirListPlus& list, std::initializer_list<std::tuple<CAir*, int, int>> slots) {
        for (const auto& [type, loadout, ready] : slots) {
            const int slot = list.FindOrAddLoadoutSlot(type, loadout);
            ASSERT_NE(slot, -1);
            list.AddCount(slot, CAirList::kNotMoved, ready);
        }
    }

    CAir m_zeroType, m_hayabusaType, m_f4fType, m_valType;
    CAir *m_zero, *m_hayabusa, *m_f4f, *m_val;
    CSinarioHeader m_header;
    // The game's generator, seeded by the tests.
    CGameRandom m_gameRandom;
};

TEST_F(AirListPlusTest, OneTypeFliesInSeveralSlotsByLoadout) {
    CAirListPlus group(4);
    EXPECT_EQ(group.FindOrAddLoadoutSlot(m_val, kMissionBomb1), 0);
    EXPECT_EQ(group.FindOrAddLoadoutSlot(m_val, kMissionBomb2), 1);
    EXPECT_EQ(group.FindOrAddLoadoutSlot(m_val, kMissionBomb1), 0);
    EXPECT_EQ(group.FindLoadoutSlot(m_val, kMissionRecon), -1);
    EXPECT_EQ(group.FindOrAddLoadoutSlot(m_zero, kMissionIntercept), 2);
    EXPECT_EQ(group.FindOrAddLoadoutSlot(m_f4f, kMissionIntercept), 3);
    EXPECT_EQ(group.FindOrAddLoadoutSlot(m_hayabusa, kMissionIntercept), -1) << "capacity 4";
    EXPECT_EQ(group.GetLoadout(1), kMissionBomb2);

    CAirList base;
    for (CAir* t : {m_zero, m_val, m_f4f})
        base.FindOrAddSlot(t);
    const int counts[CAirList::kMaxSlots] = {6, 0, 3};
    const int loadouts[CAirList::kMaxSlots] = {kMissionIntercept, kMissionBomb1, kMissionMove};
    CAirListPlus flight;
    flight.AddFromList(base, counts, loadouts);
    flight.AddFromList(base, counts, loadouts);
    EXPECT_EQ(flight.GetTypeCount(), 2) << "a zero count claims no slot";
    EXPECT_EQ(flight.GetCount(0, CAirList::kNotMoved), 12);
    EXPECT_EQ(flight.GetAir(1), m_f4f);
    EXPECT_EQ(flight.GetLoadout(1), kMissionMove);

    CAirListPlus merged(3);
    Load(merged, {{m_f4f, kMissionMove, 1}});
    merged.MergeLoadoutSlots(flight);
    EXPECT_EQ(merged.GetCount(0, CAirList::kNotMoved), 7);
    EXPECT_EQ(merged.GetAir(1), m_zero);
    merged.SubtractLoadoutCount(m_zero, kMissionIntercept, 5);
    merged.SubtractLoadoutCount(m_zero, kMissionMove, 5);
    EXPECT_EQ(merged.GetCount(1, CAirList::kNotMoved), 7);
}

TEST_F(AirListPlusTest, TalliesAndResults) {
    CAirListPlus group;
    Load(group, {{m_zero, kMissionIntercept, 10}, {m_val, kMissionBomb1, 5}, {m_f4f, kMissionIntercept, 2}});
    group.ShootDown(0);
    group.ShootDown(0);
    group.Repel(0);
    group.RepelAircraft(1, 2);
    group.RepelAircraft(1, -1);
    EXPECT_EQ(group.GetCount(0, CAirList::kNotMoved), 7);
    EXPECT_EQ(group.GetCount(1, CAirList::kNotMoved), 0);
    EXPECT_EQ(group.GetShotDown(0), 2);
    EXPECT_EQ(group.GetRepelled(0), 1);
    EXPECT_EQ(group.GetRepelled(1), 5);
    EXPECT_EQ(group.GetMaxCasualties(), 5);

    CStringArrayPlus lines;
    EXPECT_TRUE(group.WriteCombatResults(lines));
    ASSERT_EQ(lines.GetSize(), 2);
    EXPECT_EQ(*lines.GetAt(0), "  零戦        撃墜:  2機 撃退:  1機");
    EXPECT_EQ(*lines.GetAt(1), "  九九艦爆    撃墜:  0機 撃退:  5機");

    CAirListPlus home;
    Load(home, {{m_zero, kMissionMove, 10}, {m_val, kMissionBomb2, 5}});
    home.TakeCombatResult(group);
    home.TakeCombatResult(group);
    EXPECT_EQ(home.GetShotDown(0), 4);
    EXPECT_EQ(home.GetCount(0, CAirList::kNotMoved), 7);
    EXPECT_EQ(home.GetLoadout(1), kMissionBomb2) << "loads stay ours";

    group.ClearCombatTallies();
    EXPECT_EQ(group.GetMaxCasualties(), 0);
    CStringArrayPlus none;
    EXPECT_FALSE(group.WriteCombatResults(none));
    EXPECT_EQ(none.GetSize(), 0);
}

TEST_F(AirListPlusTest, NthAircraftArmedAndSkill) {
    CAirListPlus group;
    Load(group, {{m_zero, kMissionIntercept, 3}, {m_val, kMissionBomb2, 2}, {m_val, kMissionBomb1, 0}});
    struct Case {
        int n;
        int slot;
    };
    for (const Case& c : {Case{-1, -1}, Case{0, 0}, Case{2, 0}, Case{3, 1}, Case{4, 1}, Case{5, -1}})
        EXPECT_EQ(group.FindSlotOfNth(c.n), c.slot) << c.n;
    EXPECT_FALSE(group.HasArmedAircraft()) << "the bombed-up slot has nobody ready";
    group.AddCount(2, CAirList::kNotMoved, 1);
    EXPECT_TRUE(group.HasArmedAircraft());

    SetSkill(m_zero, 70);
    SetSkill(m_val, 40);
    EXPECT_EQ(group.GetAverageAircrewSkill(m_header), (3 * 70 + 3 * 40) / 6);
    CAirListPlus empty;
    Load(empty, {{m_zero, kMissionIntercept, 0}});
    EXPECT_EQ(empty.GetAverageAircrewSkill(m_header), 0);
    EXPECT_EQ(group.GetMobility(1, false), 2);
    EXPECT_EQ(group.GetMobility(1, true), 1);
    EXPECT_EQ(group.GetMobility(8, false), 0);
}

TEST_F(AirListPlusTest, InitiativeByMobilitySkillAndSide) {
    SetSkill(m_zero, 60);
    SetSkill(m_f4f, 60);
    SetSkill(m_hayabusa, 55);
    CAirListPlus fight;
    Load(fight, {{m_zero, kMissionIntercept, 1},
                 {m_f4f, kMissionIntercept, 1},
                 {m_val, kMissionBomb1, 1},
                 {m_hayabusa, kMissionBomb2, 1}});
    fight.DecideInitiative(false, m_header, m_gameRandom);
    EXPECT_EQ(fight.GetInitiative(0), 7601);
    EXPECT_EQ(fight.GetInitiative(1), 7600);
    EXPECT_EQ(fight.GetInitiative(2), -1) << "bombers never shoot first";
    EXPECT_EQ(fight.GetInitiative(3), 4551);
    EXPECT_EQ(fight.GetInitiative(4), -1);
    fight.DecideInitiative(true, m_header, m_gameRandom);
    EXPECT_EQ(fight.GetInitiative(0), 4601) << "(7 + 1) / 2 without the high-altitude flag";

    // With the penalty each fighter draws once: below 25 loses a step, below 50 gains one.
    m_header.m_bInitiativePenalty = 1;
    SeedRandom(99);
    int expected[3];
    const int base[3] = {7601, 7600, 4551};
    const int fighterSlots[3] = {0, 1, 3};
    for (int i = 0; i < 3; ++i) {
        const int d = RandomBelow(100);
        expected[i] = base[i] + (d < 25 ? -1000 : d < 50 ? 1000 : 0);
    }
    SeedRandom(99);
    fight.DecideInitiative(false, m_header, m_gameRandom);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(fight.GetInitiative(fighterSlots[i]), expected[i]) << i;
}

TEST_F(AirListPlusTest, TakeNextShooterGoesDownTheOrderAndDrawsAmongTies) {
    SetSkill(m_zero, 60);
    SetSkill(m_f4f, 60);
    CAirListPlus fight;
    Load(fight, {{m_f4f, kMissionIntercept, 1},
                 {m_val, kMissionBomb1, 1},
                 {m_zero, kMissionIntercept, 1},
                 {m_zero, kMissionMove, 1}});
    fight.DecideInitiative(false, m_header, m_gameRandom);
    // Two zero slots tie at 7601; one draw below 20 picks between them.
    SeedRandom(5);
    const int pick = RandomBelow(20) / 10;
    SeedRandom(5);
    EXPECT_EQ(fight.TakeNextShooter(m_gameRandom), m_zero);
    EXPECT_EQ(fight.GetInitiative(2 + pick), -1);
    EXPECT_EQ(fight.GetInitiative(3 - pick), 7601);
    EXPECT_EQ(fight.TakeNextShooter(m_gameRandom), m_zero);
    EXPECT_EQ(fight.TakeNextShooter(m_gameRandom), m_f4f);
    EXPECT_EQ(fight.TakeNextShooter(m_gameRandom), nullptr);

    CAirListPlus bombers;
    Load(bombers, {{m_val, kMissionBomb1, 3}});
    bombers.DecideInitiative(false, m_header, m_gameRandom);
    EXPECT_EQ(bombers.TakeNextShooter(m_gameRandom), nullptr);
}

TEST_F(AirListPlusTest, DogfightTraces) {
    SetSkill(m_zero, 60);
    CAirListPlus fight;
    Load(fight, {{m_zero, kMissionIntercept, 3}, {m_val, kMissionBomb1, 2}});
    fight.ShootDown(1);
    const ScopedCheckFlag dogfight(CFDOGFIGHT);
    TraceCapture trace;
    fight.DecideInitiative(false, m_header, m_gameRandom);
    fight.TraceCombat(9, 1);
    EXPECT_EQ(trace.Lines(), (std::vector<std::string>{
                                 "☆イニシアティブ決定",
                                 "          零戦 7601",
                                 "      九九艦爆 -1",
                                 "         零戦 未  3 済  0 墜  0 退  0 INI7601 operation 迎撃",
                                 "     九九艦爆 未  1 済  0 墜  1 退  0 INI -1 operation 爆撃１",
                             }));
}

TEST_F(AirListPlusTest, CopyAndCompactCarryTheSlotExtras) {
    CAirListPlus fight(4);
    Load(fight, {{m_zero, kMissionIntercept, 0}, {m_val, kMissionBomb1, 2}, {m_f4f, kMissionMove, 3}});
    fight.DecideInitiative(false, m_header, m_gameRandom);
    fight.ShootDown(1);
    fight.Compact();
    EXPECT_EQ(fight.GetAir(0), m_val);
    EXPECT_EQ(fight.GetLoadout(0), kMissionBomb1);
    EXPECT_EQ(fight.GetShotDown(0), 1);
    EXPECT_EQ(fight.GetAir(1), m_f4f);
    EXPECT_EQ(fight.GetLoadout(1), kMissionMove);
    EXPECT_EQ(fight.GetInitiative(1), 7000);
    EXPECT_EQ(fight.GetAir(2), nullptr);
    EXPECT_EQ(fight.GetInitiative(2), -1);

    const CAirListPlus copy(fight);
    EXPECT_EQ(copy.m_nCapacity, 4);
    EXPECT_EQ(copy.GetShotDown(0), 1);
    EXPECT_EQ(copy.GetLoadout(1), kMissionMove);
    EXPECT_EQ(copy.GetInitiative(1), -1) << "the firing order is not copied";
    CAirListPlus assigned;
    Load(assigned, {{m_zero, kMissionIntercept, 1}});
    assigned.DecideInitiative(false, m_header, m_gameRandom);
    assigned = fight;
    EXPECT_EQ(assigned.GetInitiative(0), 7001) << "the firing order stays the target's";
    assigned.Clear();
    EXPECT_EQ(assigned.GetTypeCount(), 0);
    EXPECT_EQ(assigned.GetShotDown(0), 0);
    EXPECT_EQ(assigned.GetInitiative(0), -1);
    EXPECT_EQ(assigned.m_nCapacity, 4);
}

// The plain list's repairs compact through the virtual Compact, so an air group's loads, tallies
// and firing order stay with their aircraft even when the repair is asked through the base class.
TEST_F(AirListPlusTest, RepairsAskedThroughThePlainListMoveTheSlotExtras) {
    m_zero->m_nPriorityDeletion = 5;
    m_hayabusa->m_nPriorityDeletion = 3;
    m_f4f->m_nPriorityDeletion = 99;
    struct Case {
        const char* what;
        void (*repair)(CAirList& list, CAir* dropped);
    };
    const Case cases[] = {
        {"ClampAndCompact",
         [](CAirList& list, CAir*) {
             list.RemoveAircraft(0, CAirList::kNotMoved, 4); // nothing left: compacted away
             list.DecrementCount(1, CAirList::kMoved);       // 4 ready, -1 moved: clamped to 4, 0
             list.ClampAndCompact();
         }},
        {"DropLowestPriorityType", [](CAirList& list, CAir* dropped) { list.DropLowestPriorityType(dropped); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetSkill(m_zero, 60);
        SetSkill(m_f4f, 60);
        CAirListPlus fight;
        // Slot 0 goes either way: emptied by the clamp case, the lowest priority of its role in the other.
        Load(fight, {{m_hayabusa, kMissionIntercept, 4},
                     {m_zero, kMissionMove, 5},
                     {m_val, kMissionBomb1, 6},
                     {m_f4f, kMissionIntercept, 7}});
        fight.DecideInitiative(false, m_header, m_gameRandom);
        fight.ShootDown(1);
        fight.Repel(2);
        CAirList& plain = fight;
        c.repair(plain, m_zero);
        ASSERT_EQ(fight.GetTypeCount(), 3);
        EXPECT_EQ(fight.GetAir(0), m_zero);
        EXPECT_EQ(fight.GetCount(0, CAirList::kBoth), 4);
        EXPECT_EQ(fight.GetLoadout(0), kMissionMove);
        EXPECT_EQ(fight.GetShotDown(0), 1);
        EXPECT_EQ(fight.GetInitiative(0), 7601);
        EXPECT_EQ(fight.GetAir(1), m_val);
        EXPECT_EQ(fight.GetLoadout(1), kMissionBomb1);
        EXPECT_EQ(fight.GetRepelled(1), 1);
        EXPECT_EQ(fight.GetInitiative(1), -1);
        EXPECT_EQ(fight.GetAir(2), m_f4f);
        EXPECT_EQ(fight.GetInitiative(2), 7600);
        EXPECT_EQ(fight.GetLoadout(3), 0);
        EXPECT_EQ(fight.GetShotDown(3), 0);
        EXPECT_EQ(fight.GetInitiative(3), -1);
    }
}

TEST_F(AirListPlusTest, ClearAskedThroughThePlainListEmptiesTheSlotExtras) {
    CAirListPlus fight;
    Load(fight, {{m_zero, kMissionIntercept, 3}});
    fight.DecideInitiative(false, m_header, m_gameRandom);
    fight.ShootDown(0);
    CAirList& plain = fight;
    plain.Clear();
    EXPECT_EQ(fight.GetAir(0), nullptr);
    EXPECT_EQ(fight.GetLoadout(0), 0);
    EXPECT_EQ(fight.GetShotDown(0), 0);
    EXPECT_EQ(fight.GetInitiative(0), -1);
}

} // namespace
