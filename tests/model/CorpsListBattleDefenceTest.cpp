// The defending garrison's committed units: the first ten, growth by a fifth kind by kind until
// the defence holds ten (or eight) times the attack and three times the attackers, and the two
// ways of committing everything.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/Base.h"
#include "model/CorpsListBattle.h"
#include "tests/model/CorpsListFixture.h"
#include "tests/support/Printers.h"
#include "tests/support/ScopedCheckFlag.h"
#include "tests/support/TraceCapture.h"

namespace {

// The durabilities are fixed so that expected strengths can be worked out by hand: ten units with
// factor 20 give 200, two tankA with factor 33 give 66. m_base supplies the garrison and the
// fortification to each organisation.
class DefenceOrganisationTest : public ::testing::Test, public CorpsListFixture {
protected:
    DefenceOrganisationTest() {
        // Durability 50 defends with factor 20 when no modifier applies.
        for (CCorps* type : {attack, guard, engineer, maintenance, militia, airborne, security})
            type->m_nDurability = 50;
        tankA->m_nDurability = 70; // factor 33
    }

    // Rows fill this by position: points against troops, points against vehicles, number of
    // attacking units. turnDraw lowers the required ratio from ten to eight, and modifier is added
    // to the durability.
    struct Attacker {
        int unitAttack, tankAttack, units;
        bool turnDraw = false;
        int modifier = 0;
    };
    // The list made from the garrison and organised against the attacker.
    CCorpsListBattle Organize(const std::vector<CorpsSlot>& garrison, const Attacker& a) {
        // The base gets the garrison first, because OrganizeDefence receives both the base and a
        // list made from it, and the two must describe the same units.
        m_base.m_CorpsList = Stack(garrison);
        CCorpsListBattle side;
        side.SetFromList(m_base.m_CorpsList);
        side.OrganizeDefence(a.unitAttack, a.tankAttack, m_base, a.modifier, a.turnDraw, a.units);
        return side;
    }

    CBase m_base;
};

TEST_F(DefenceOrganisationTest, CommitsWhatTheAttackCalls) {
    // A slot's numbers are the units that have not moved and those that have. Committed units are
    // all expected in the first, so 20 and 3 committed in full become 23 and 0.
    struct Case {
        const char* what;
        std::vector<CorpsSlot> garrison;
        Attacker attacker;
        int fortification;
        std::vector<CorpsSlot> want;
    };
    // Growth is a fifth of the present total rounded down, so 10, 12, 13 and 14 all grow by 2.
    // Equality is enough to hold: on a bold turn 8 x 25 = 200 is met by 10 x 20. An attack of 1
    // needs only 10 points, which leaves the unit counts to decide those rows. In the vehicle row
    // the troops' 200 is far short of 10 x 1000, but one step adds two tankA, and their 66 against
    // 10 x 5 ends the growth.
    const Case cases[] = {
        {"engineers and maintenance units never fight",
         {{engineer, 20, 5}, {maintenance, 10, 0}},
         {10, 0, 1},
         0,
         {{engineer, 0, 0}, {maintenance, 0, 0}}},
        {"the first ten: every defence unit, then attack units",
         {{guard, 4, 0}, {attack, 20, 0}},
         {1, 0, 1},
         0,
         {{guard, 4, 0}, {attack, 6, 0}}},
        {"an attack without points takes every combat unit",
         {{guard, 4, 0}, {attack, 20, 3}, {security, 7, 0}, {tankA, 5, 0}, {engineer, 9, 0}, {militia, 2, 1}},
         {0, 0, 1},
         0,
         {{guard, 4, 0}, {attack, 23, 0}, {security, 7, 0}, {tankA, 5, 0}, {engineer, 0, 0}, {militia, 3, 0}}},
        {"militia and moved units fight in full; more than ten needs no filling",
         {{attack, 30, 11}, {militia, 1, 2}},
         {1, 0, 1},
         0,
         {{attack, 11, 0}, {militia, 3, 0}}},
        {"three times the attackers: 13 grows by two to 15",
         {{militia, 13, 0}, {attack, 20, 0}},
         {1, 0, 5},
         0,
         {{militia, 13, 0}, {attack, 2, 0}}},
        {"13 is three times 4 attackers already",
         {{militia, 13, 0}, {attack, 20, 0}},
         {1, 0, 4},
         0,
         {{militia, 13, 0}, {attack, 0, 0}}},
        {"12 grows to 14, then 16: a fifth at a time",
         {{militia, 12, 0}, {attack, 20, 0}},
         {1, 0, 5},
         0,
         {{militia, 12, 0}, {attack, 4, 0}}},
        {"ten times the unit attack: 10 x 20 < 250, 12 x 20 < 250, 14 x 20 holds",
         {{guard, 30, 0}},
         {25, 0, 1},
         0,
         {{guard, 14, 0}}},
        {"on a bold turn eight times: 10 x 20 holds 25", {{guard, 30, 0}}, {25, 0, 1, true}, 0, {{guard, 10, 0}}},
        {"the vehicles alone may hold: 2 x 33 against 5",
         {{guard, 10, 0}, {tankA, 10, 0}},
         {1000, 5, 1},
         0,
         {{guard, 10, 0}, {tankA, 2, 0}}},
        {"fortification 20 for 10 troops: durability 85, 10 x 66 holds 60",
         {{guard, 30, 0}},
         {60, 0, 1},
         20,
         {{guard, 10, 0}}},
        {"no fortification: it takes all 30, 30 x 20 = 600", {{guard, 30, 0}}, {60, 0, 1}, 0, {{guard, 30, 0}}},
        {"the modifier raises the durability: 90, 10 x 100 holds 60",
         {{guard, 30, 0}},
         {60, 0, 1, false, 40},
         0,
         {{guard, 10, 0}}},
    };
    for (const Case& c : cases) {
        // m_base is shared by the rows, so the fortification is set for each one, zero included;
        // otherwise the 20 would carry over into the rows after it.
        m_base.m_nFortification = c.fortification;
        const CCorpsListBattle side = Organize(c.garrison, c.attacker);
        EXPECT_EQ(Contents(side), c.want) << c.what;
    }
}

TEST_F(DefenceOrganisationTest, TracesItsStepsUnderTheLandBattleThinkingFlag) {
    // The same organisation runs twice under one capture. The first run must write nothing, so the
    // lines compared below come from the second alone.
    TraceCapture trace;
    Organize({{guard, 4, 0}, {attack, 20, 0}}, {1, 0, 1});
    EXPECT_TRUE(trace.Lines().empty());

    ScopedCheckFlag flag(CFUSALANDBATTLE);
    Organize({{guard, 4, 0}, {attack, 20, 0}}, {1, 0, 1});
    // The first ten already suffice: 4 x 20 + 6 x 20 = 200 against 10 x 1, and ten units against 3
    // x 1, so no growth step is traced. The last figure of a unit row is 0 until units are
    // committed and their factor 20 afterwards.
    EXPECT_EQ(trace.Lines(7), (std::vector<std::string>{
                                  "    編成前データ",
                                  "      守備            4   0 耐  0",
                                  "      歩兵           20   0 耐  0",
                                  "      弾薬       0",
                                  "    初期編成後",
                                  "      守備            0   0 耐  0",
                                  "      歩兵            0   0 耐  0",
                                  "      弾薬       0",
                                  "    部隊数が１０未満なので最初に１０以上になるように編成する",
                                  "    編成データ",
                                  "      守備            4   0 耐 20",
                                  "      歩兵            6   0 耐 20",
                                  "      弾薬       0",
                                  "    部隊防御力200 戦車防御力0",
                                  "    攻撃側ユニット1　防御ユニット10",
                                  "    10倍以上編成終了",
                              }));
    // As many lines without the argument as with it, so the run wrote nothing that the list above
    // leaves out.
    EXPECT_EQ(trace.Lines().size(), trace.Lines(7).size());
}

TEST_F(DefenceOrganisationTest, CommittingEverythingOrAllButTheServiceUnits) {
    // The slots cover units that have not moved, units that have, and both together, so a commit
    // that misses one of the two counts is noticed.
    const std::vector<CorpsSlot> garrison = {{attack, 3, 2},   {engineer, 4, 1}, {maintenance, 0, 6}, {militia, 1, 1},
                                             {airborne, 2, 0}, {security, 0, 3}, {tankA, 5, 5}};
    CCorpsListBattle all;
    all.SetFromList(Stack(garrison));
    all.CommitAll();
    EXPECT_EQ(Contents(all), (std::vector<CorpsSlot>{{attack, 5, 0},
                                                     {engineer, 5, 0},
                                                     {maintenance, 6, 0},
                                                     {militia, 2, 0},
                                                     {airborne, 2, 0},
                                                     {security, 3, 0},
                                                     {tankA, 10, 0}}));
    // A second list is made from the garrison, since CommitAll has already changed the first.
    CCorpsListBattle fighting;
    fighting.SetFromList(Stack(garrison));
    fighting.CommitAllButService();
    // The service units stay as empty slots, so the other types keep their slot numbers.
    EXPECT_EQ(Contents(fighting), (std::vector<CorpsSlot>{{attack, 5, 0},
                                                          {engineer, 0, 0},
                                                          {maintenance, 0, 0},
                                                          {militia, 2, 0},
                                                          {airborne, 2, 0},
                                                          {security, 3, 0},
                                                          {tankA, 10, 0}}));
}

TEST_F(DefenceOrganisationTest, UnitsOfAKindAreToppedUpFromTheReference) {
    // Two slots share the attack kind with a guard slot between them, so topping up has to skip a
    // slot and carry on.
    const CCorpsList reference = Stack({{attack, 5, 0}, {guard, 6, 0}, {attack2, 4, 0}, {militia, 3, 0}});
    // target is the total over all slots, not the number of the kind. added tells whether at least
    // one unit came in, even when the target was not reached.
    struct Case {
        const char* what;
        int target, kind;
        std::vector<int> start; // count 0 of each slot before
        bool added;
        std::vector<int> want;
    };
    // In the first row the 3 militia count towards 9, so 6 are missing: attack gives its 5 and
    // attack2 the last one. In the second, 20 is out of reach and the kind stops at the
    // reference's 5 and 4.
    const Case cases[] = {
        {"slot by slot, the rest from the next slot of the kind",
         9,
         kCorpsKindAttack,
         {0, 0, 0, 3},
         true,
         {5, 0, 1, 3}},
        {"only what the reference holds", 20, kCorpsKindAttack, {0, 0, 0, 0}, true, {5, 0, 4, 0}},
        {"exactly the room of a slot", 5, kCorpsKindAttack, {0, 0, 0, 0}, true, {5, 0, 0, 0}},
        {"nothing left of the kind", 20, kCorpsKindAttack, {5, 0, 4, 0}, false, {5, 0, 4, 0}},
        {"the total reached already", 9, kCorpsKindDefence, {5, 0, 4, 0}, false, {5, 0, 4, 0}},
        {"reached after the first slot", 5, kCorpsKindAttack, {2, 0, 0, 0}, true, {5, 0, 0, 0}},
        {"no slot of the kind", 20, kCorpsKindSecurity, {0, 0, 0, 0}, false, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        CCorpsListBattle side;
        side.SetFromList(reference);
        // The reference's count is taken out of each slot before the starting count goes in, so
        // the rows begin independently of what the list was made from.
        for (int slot = 0; slot < 4; ++slot) {
            side.SubCount(slot, CCorpsList::kNotMoved, reference.GetCount(slot, CCorpsList::kNotMoved));
            side.AddCount(slot, CCorpsList::kNotMoved, c.start[slot]);
        }
        EXPECT_EQ(side.AddUnitsOfKind(c.target, c.kind, reference), c.added) << c.what;
        std::vector<int> counts;
        // All four slots are read back, so units added to a slot of another kind would show as
        // well.
        for (int slot = 0; slot < 4; ++slot)
            counts.push_back(side.GetCount(slot, CCorpsList::kNotMoved));
        EXPECT_EQ(counts, c.want) << c.what;
    }
}

} // namespace
