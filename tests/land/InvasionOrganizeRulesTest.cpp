// The invasion force's rules without the window: an empty source, the ammunition a new invasion
// needs, the target's capacity against a battle's stack (270 - 200 = 70), the rows that may not
// invade and why (kinds and road grades, no slot left), the unscouted garrison, the co-operative
// attack from the paratroopers' own base, and the force OK hands over.
#include "land/InvasionOrganizeRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/Base.h"
#include "model/Materials.h"
#include "model/RefusalTexts.h"
#include "tests/model/CorpsListFixture.h"

namespace {

using Rules = CInvasionOrganizeRules;

// The bases are plain members, so a test fills them in first and then builds its rules object from
// them. Units entered in a row leave the rules' copy of the source, never the base itself.
class InvasionRulesTest : public ::testing::Test, public CorpsListFixture {
protected:
    void SetUp() override {
        source.m_strName = "ﾗｴ";
        target.m_strName = "ﾌﾞﾅ";
        source.SetOwner(kSideJapan);
        target.SetOwner(kSideAllied);
        source.m_nArea = 2;
        target.m_nArea = 0; // 小: room for 270
        // Grade 1 is the default because it stops no invading kind, tanks included; a test about
        // roads calls SetRoadGrade again to overwrite it.
        SetRoadGrade(1);
    }
    // The road is written into slot 0 of both bases, so the two ends agree on neighbour and grade
    // whichever side is looked at.
    void SetRoadGrade(int grade) {
        source.m_pNeighbour[0] = &target;
        source.m_nRoadGrade[0] = grade;
        target.m_pNeighbour[0] = &source;
        target.m_nRoadGrade[0] = grade;
    }
    void Ammunition(int notMoved, int moved = 0) {
        source.AddStock(kMaterialAmmunition, CBase::kNotMoved, notMoved);
        source.AddStock(kMaterialAmmunition, CBase::kMoved, moved);
    }
    // A battle goes on at the target with this stack.
    CCorpsListPlus& Battle(const std::vector<CorpsSlot>& slots, int ammo = 0) {
        // The attacking stack has to exist before it is fetched and dereferenced. The reference
        // handed back is the target's own stack, so a caller can go on changing it.
        target.EnsureBattleAttacker();
        CCorpsListPlus& stack = *target.GetBattleAttacker();
        Load(stack, slots);
        stack.SetAmmo(ammo);
        return stack;
    }

    CBase source;
    CBase target;
};

TEST_F(InvasionRulesTest, AnEmptySourceHasNoRowsAndOkNeverLights) {
    Ammunition(500);
    Rules rules(source, target);
    for (int row = 0; row < Rules::kRows; ++row) {
        EXPECT_FALSE(rules.HasRow(row)) << row;
        EXPECT_FALSE(rules.IsRowEnabled(row)) << row;
        // Apply returns the amount it accepted, so 0 here means that the 5 asked for were cut away
        // because the row holds no type.
        EXPECT_EQ(rules.Apply(row, 5), 0) << row;
    }
    EXPECT_EQ(rules.Apply(Rules::kAmmunition, 200), 200);
    EXPECT_FALSE(rules.IsOkEnabled()) << "ammunition alone does not invade";
    // The accepted 200 has already left the displayed stock: 500 - 200 = 300.
    EXPECT_EQ(rules.GetSourceAmmo(CBase::kNotMoved), 300);
}

TEST_F(InvasionRulesTest, ANewInvasionNeedsUnitsAndAmmunitionAReinforcementEitherAlone) {
    Load(source.m_CorpsList, {{attack, 10, 0}});
    Ammunition(500);
    {
        Rules rules(source, target);
        EXPECT_FALSE(rules.JoinsBattle());
        EXPECT_EQ(rules.Apply(0, 4), 4);
        EXPECT_FALSE(rules.IsOkEnabled()) << "units without ammunition";
        EXPECT_EQ(rules.Apply(Rules::kAmmunition, 100), 100);
        EXPECT_TRUE(rules.IsOkEnabled());
        // An entry replaces the row's earlier one instead of adding to it, so 0 takes back the 4
        // units while the 100 ammunition stays entered.
        EXPECT_EQ(rules.Apply(0, 0), 0);
        EXPECT_FALSE(rules.IsOkEnabled()) << "ammunition without units";
    }
    // A stack already attacking the target turns the next rules object into a reinforcement, for
    // which one kind of entry is enough.
    Battle({{attack2, 20, 0}});
    Rules reinforce(source, target);
    EXPECT_TRUE(reinforce.JoinsBattle());
    EXPECT_FALSE(reinforce.IsOkEnabled()) << "nothing entered";
    reinforce.Apply(Rules::kAmmunition, 50);
    EXPECT_TRUE(reinforce.IsOkEnabled()) << "ammunition alone for a battle that goes on";
    // The ammunition is taken back first, so that the 3 units have to light OK by themselves.
    reinforce.Apply(Rules::kAmmunition, 0);
    reinforce.Apply(0, 3);
    EXPECT_TRUE(reinforce.IsOkEnabled()) << "units alone for a battle that goes on";
}

TEST_F(InvasionRulesTest, TheEntriesTogetherFillTheRoomLeftBesideTheBattlesStack) {
    // 270 for an area of 小, 200 already fighting there (150 fresh, 50 spent): 70 more.
    Battle({{attack2, 150, 50}});
    Load(source.m_CorpsList, {{attack, 50, 0}, {airborne, 40, 0}, {security, 30, 0}});
    Rules rules(source, target);
    // The limit is the smaller of the row's units and the room left: 50 units against 270 - 200 =
    // 70.
    EXPECT_EQ(rules.GetLimit(0), 50);
    EXPECT_EQ(rules.Apply(0, Rules::kMaximum), 50);
    // Row 0 has used 50 of the 70, so 20 remain although this row holds 40.
    EXPECT_EQ(rules.GetLimit(1), 20);
    EXPECT_EQ(rules.Apply(1, 99), 20) << "cut to the room";
    EXPECT_EQ(rules.GetLimit(2), 0);
    EXPECT_EQ(rules.Apply(2, 1), 0) << "no room left";
    // GetForce includes the stack already fighting: 200 + 50 + 20 = 270. The spent units count
    // towards the capacity as well.
    EXPECT_EQ(rules.GetForce().GetTotal(CCorpsList::kBoth), 270);
    // Less in one row makes room in another, never more than the row holds.
    EXPECT_EQ(rules.Apply(1, 5), 5);
    // With row 1 down to 5 the room is 70 - 50 - 5 = 15, which is below the 30 units of this row.
    EXPECT_EQ(rules.GetLimit(2), 15);
    // A row's own entry does not count against its limit. Entering the maximum again finds 70 - 5
    // = 65 places and gives the full 50, not the 15 still free.
    EXPECT_EQ(rules.Apply(0, Rules::kMaximum), 50);
    EXPECT_EQ(rules.GetSourceCopy().GetCount(0, CCorpsList::kNotMoved), 0);
    EXPECT_EQ(rules.GetSourceCopy().GetCount(1, CCorpsList::kNotMoved), 35);
}

TEST_F(InvasionRulesTest, OnlyNotMovedUnitsAndAmmunitionGoAndAmmunitionStopsAtTheForcesMost) {
    Load(source.m_CorpsList, {{attack, 10, 5}});
    Ammunition(500, 40);
    {
        Rules rules(source, target);
        // The 5 moved units stay behind, so a request for 12 is cut to the 10 that have not moved.
        EXPECT_EQ(rules.Apply(0, 12), 10);
        EXPECT_EQ(rules.Apply(Rules::kAmmunition, 9999), 500);
        EXPECT_EQ(rules.GetSourceAmmo(CBase::kNotMoved), 0);
        EXPECT_EQ(rules.GetSourceAmmo(CBase::kMoved), 40);
        EXPECT_EQ(rules.Apply(Rules::kAmmunition, -7), 0) << "below zero gives none";
    }
    // The source still has its 500, so the cap decides here and not the stock: 9,999,999 -
    // 9,999,900 = 99.
    Battle({{attack2, 1, 0}}, 9999900);
    Rules rules(source, target);
    EXPECT_EQ(rules.Apply(Rules::kAmmunition, Rules::kMaximum), 99) << "9,999,999 at most with the force";
}

// The name also becomes the suffix of the generated test, so it must be unique and made of letters
// and digits. A reason of 0 means that the row may invade.
struct InvasionRowCase {
    const char* name;
    int kind;
    int grade;
    int reason;
};

// The fixture already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class InvasionRowReasonTest : public InvasionRulesTest, public ::testing::WithParamInterface<InvasionRowCase> {};

TEST_P(InvasionRowReasonTest, TheRowsReasonFollowsItsKindAndTheRoad) {
    const InvasionRowCase& c = GetParam();
    SetRoadGrade(c.grade);
    CCorps* type = Make(c.name, c.kind);
    Load(source.m_CorpsList, {{type, 10, 0}});
    Ammunition(100);
    Rules rules(source, target);
    EXPECT_EQ(rules.GetRowReason(0), c.reason);
    EXPECT_EQ(rules.IsRowEnabled(0), c.reason == 0);
    // A refused row gives 0 even though it has 10 units and the target has room for them.
    EXPECT_EQ(rules.Apply(0, 6), c.reason == 0 ? 6 : 0);
}

// The barred kinds mostly stand on grade 1, which lets even tanks through, so their kind alone
// refuses them. Infantry and airborne units on grade 4 show that the bad road stops armour and not
// everyone.
INSTANTIATE_TEST_SUITE_P(
    KindsAndRoads, InvasionRowReasonTest,
    ::testing::Values(InvasionRowCase{"infantry", kCorpsKindAttack, 4, 0},
                      InvasionRowCase{"defence", kCorpsKindDefence, 1, Rules::kReasonNoInvasion},
                      InvasionRowCase{"engineer", kCorpsKindEngineer, 1, Rules::kReasonNoInvasion},
                      InvasionRowCase{"maintenance", kCorpsKindMaintenance, 1, Rules::kReasonNoInvasion},
                      InvasionRowCase{"militia", kCorpsKindMilitia, 3, Rules::kReasonNoInvasion},
                      InvasionRowCase{"airborne", kCorpsKindAirborne, 4, 0},
                      InvasionRowCase{"security", kCorpsKindSecurity, 3, 0},
                      InvasionRowCase{"tankOnGrade1", kCorpsKindArmour, 1, 0},
                      InvasionRowCase{"tankOnGrade2", kCorpsKindArmour, 2, 0},
                      InvasionRowCase{"tankOnGrade3", kCorpsKindArmour, 3, Rules::kReasonThirdGrade},
                      InvasionRowCase{"tankOnGrade4", kCorpsKindArmour, 4, Rules::kReasonFourthGrade}),
    [](const ::testing::TestParamInfo<InvasionRowCase>& info) { return std::string(info.param.name); });

// A row's reason is itself the code that GetRefusalText looks up, so a changed constant would show
// the player another message.
TEST_F(InvasionRulesTest, TheReasonsReadAsTheGameSaysThem) {
    EXPECT_STREQ(GetRefusalText(Rules::kReasonTooManyTypes), "種類数オーバー");
    EXPECT_STREQ(GetRefusalText(Rules::kReasonNoInvasion), "侵攻には参加不可");
    EXPECT_STREQ(GetRefusalText(Rules::kReasonThirdGrade), "３級道路のため戦車は侵攻不可");
    EXPECT_STREQ(GetRefusalText(Rules::kReasonFourthGrade), "４級道路のため戦車は侵攻不可");
}

TEST_F(InvasionRulesTest, ATypeTheFullStackLacksHasNoSlotButOneItHoldsJoinsIt) {
    // Eight types fill the stack. The source's attack type would be a ninth and is refused for
    // that, not for lack of room: only 8 units stand there.
    Battle({{attack2, 1, 0},
            {guard, 1, 0},
            {engineer, 1, 0},
            {maintenance, 1, 0},
            {militia, 1, 0},
            {airborne, 1, 0},
            {security, 1, 0},
            {tankB, 1, 0}});
    Load(source.m_CorpsList, {{attack, 10, 0}, {airborne, 10, 0}});
    Rules rules(source, target);
    EXPECT_EQ(rules.GetRowReason(0), Rules::kReasonTooManyTypes);
    EXPECT_EQ(rules.Apply(0, 3), 0);
    EXPECT_EQ(rules.GetRowReason(1), 0);
    EXPECT_EQ(rules.Apply(1, 3), 3);
    // Airborne is the sixth type of the stack, index 5. The 3 entered units join the 1 already
    // there, which makes 4, and need no new slot.
    EXPECT_EQ(rules.GetForce().GetCount(5, CCorpsList::kNotMoved), 4);
}

TEST_F(InvasionRulesTest, AnUnscoutedGarrisonShowsQuestionMarksAndTheForceViewTheForce) {
    Load(target.m_CorpsList, {{guard, 30, 4}});
    Load(source.m_CorpsList, {{attack, 10, 0}});
    Ammunition(500);
    Rules rules(source, target);
    rules.Apply(0, 7);
    rules.Apply(Rules::kAmmunition, 120);
    CString name;
    CString count;
    for (int row = 0; row < Rules::kRows; ++row) {
        // The second argument chooses the view: true for the garrison, false for the force.
        // Without scouting even the rows beyond the garrison's single type show question marks, so
        // the number of types stays hidden.
        EXPECT_FALSE(rules.GetRightRow(row, true, name, count)) << "no data button, row " << row;
        EXPECT_EQ(name, "?????????");
        EXPECT_EQ(count, "???");
    }
    rules.FormatRightAmmo(true, name);
    EXPECT_EQ(name, "-------");
    EXPECT_TRUE(rules.GetRightRow(0, false, name, count));
    EXPECT_EQ(name, "歩兵");
    EXPECT_EQ(count, "7");
    EXPECT_FALSE(rules.GetRightRow(1, false, name, count));
    // The string still held the previous row's name, so this also proves that a row without a type
    // clears it.
    EXPECT_EQ(name, "");
    rules.FormatRightAmmo(false, name);
    EXPECT_EQ(name, "120");

    // The same rules object now shows the garrison, so the scouted state is read at each call and
    // not kept from construction.
    target.SetScouted(1);
    EXPECT_TRUE(rules.GetRightRow(0, true, name, count));
    EXPECT_EQ(name, "守備");
    EXPECT_EQ(count, "34") << "both counts";
    EXPECT_FALSE(rules.GetRightRow(1, true, name, count));
    EXPECT_EQ(name, "");
}

TEST_F(InvasionRulesTest, ACooperativeAttackFromTheParatroopersBaseLeavesTheirUnitsOutAndStartsWithThem) {
    Load(source.m_CorpsList, {{attack, 10, 0}, {airborne, 30, 2}});
    const CCorpsList paratroops = Stack({{airborne, 12, 0}});
    Ammunition(100);
    {
        Rules rules(source, target, &paratroops, &source);
        // The 12 paratroopers come off the not-moved count, 30 - 12 = 18, while the 2 moved units
        // are left as they are. Otherwise the same men could be sent twice.
        EXPECT_EQ(rules.GetSourceCopy().GetCount(1, CCorpsList::kNotMoved), 18);
        EXPECT_EQ(rules.GetSourceCopy().GetCount(1, CCorpsList::kMoved), 2);
        EXPECT_EQ(Contents(rules.GetForce()), (std::vector<CorpsSlot>{{airborne, 12, 0}}));
        EXPECT_EQ(rules.GetForce().GetAmmo(), 0);
        EXPECT_EQ(rules.Apply(1, Rules::kMaximum), 18);
        // The entry of 18 is added to the 12 the force started with, giving 30 in one slot.
        EXPECT_EQ(Contents(rules.GetForce()), (std::vector<CorpsSlot>{{airborne, 30, 0}}));
    }
    // From another base the source keeps all its airborne units.
    CBase elsewhere;
    Rules fromElsewhere(source, target, &paratroops, &elsewhere);
    EXPECT_EQ(fromElsewhere.GetSourceCopy().GetCount(1, CCorpsList::kNotMoved), 30);
    EXPECT_EQ(fromElsewhere.Apply(1, Rules::kMaximum), 30);
}

TEST_F(InvasionRulesTest, TheParatroopsAreNeverTakenBelowNoneNorFromABaseWithoutAirborneUnits) {
    const CCorpsList paratroops = Stack({{airborne, 12, 0}});
    Load(source.m_CorpsList, {{attack, 10, 0}});
    {
        Rules rules(source, target, &paratroops, &source);
        // Without an airborne type there is nothing to subtract from, and the copy gains no empty
        // or negative row for it.
        EXPECT_EQ(Contents(rules.GetSourceCopy()), (std::vector<CorpsSlot>{{attack, 10, 0}}));
    }
    Load(source.m_CorpsList, {{airborne, 5, 0}});
    Rules rules(source, target, &paratroops, &source);
    EXPECT_EQ(rules.GetSourceCopy().GetCount(1, CCorpsList::kNotMoved), 0);
}

TEST_F(InvasionRulesTest, TheForceHoldsEveryTypeOfTheSourceInRowOrderWithItsEntry) {
    // The stack gets its own ammunition and a set flag so that a force wrongly built from it would
    // show: it would carry 340 ammunition or the flag.
    Battle({{attack2, 10, 0}}, 40).m_bJapanContinued = 1;
    Load(source.m_CorpsList, {{attack, 10, 0}, {guard, 5, 0}, {airborne, 7, 0}});
    Ammunition(500);
    Rules rules(source, target);
    rules.Apply(0, 4);
    rules.Apply(2, Rules::kMaximum);
    rules.Apply(Rules::kAmmunition, 300);
    // Unlike GetForce, MakeForce leaves out the stack already fighting and holds just the entries.
    // The caller owns the result.
    const std::unique_ptr<CCorpsListPlus> force = rules.MakeForce();
    ASSERT_NE(force, nullptr);
    // Guard has no entry but keeps its slot with 0 units, so the force's slots line up with the
    // source's rows.
    EXPECT_EQ(Contents(*force), (std::vector<CorpsSlot>{{attack, 4, 0}, {guard, 0, 0}, {airborne, 7, 0}}));
    EXPECT_EQ(force->GetAmmo(), 300);
    EXPECT_EQ(force->m_bJapanContinued, 0);
    EXPECT_EQ(force->m_bAlliedContinued, 0);
    // The rules changed no base.
    EXPECT_EQ(Contents(source.m_CorpsList), (std::vector<CorpsSlot>{{attack, 10, 0}, {guard, 5, 0}, {airborne, 7, 0}}));
    EXPECT_EQ(source.GetStock(kMaterialAmmunition, CBase::kNotMoved), 500);
    EXPECT_EQ(Contents(*target.GetBattleAttacker()), (std::vector<CorpsSlot>{{attack2, 10, 0}}));
}

} // namespace
