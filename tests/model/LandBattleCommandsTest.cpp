// The commands of a land battle: which a side may take with its morale, its force and the
// battle's history, the help line's text, and the attack points each command gives.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "model/LandBattleCommands.h"
#include "model/LandBattleRules.h"
#include "tests/model/LandBattleFixture.h"

namespace {

namespace Cmd = LandBattleCommand;

class LandBattleCommandsTest : public ::testing::Test, public LandBattleFixture {
protected:
    LandBattleCommandsTest() {
        // 1.1 anti-personnel and 0.5 anti-tank a foot unit; a tank 0.8 and 2.0.
        attack->m_nAntiPersonnelFire = 11;
        attack->m_nAntiTankFire = 5;
        attack->m_nExtraAntiTankFire = 5;
        guard->m_nAntiPersonnelFire = 10;
        guard->m_nAntiTankFire = 10;
        guard->m_nExtraAntiTankFire = 3;
        tankA->m_nAntiPersonnelFire = 8;
        tankA->m_nAntiTankFire = 20;
        tankA->m_nExtraAntiTankFire = 10;
        allied = MakeBase("ﾗﾊﾞｳﾙ", kSideAllied);
        japanese = MakeBase("ﾄﾗｯｸ", kSideJapan);
    }

    // The refused commands with their codes, after UpdateAvailability.
    std::map<int, int> Refused() {
        m_battle.UpdateAvailability();
        std::map<int, int> refused;
        for (int c = 0; c < Cmd::Count; ++c)
            if (m_battle.GetAvailability(c) != 0) refused[c] = m_battle.GetAvailability(c);
        return refused;
    }

    CBase* allied = nullptr;
    CBase* japanese = nullptr;
};

TEST_F(LandBattleCommandsTest, MoraleDecidesWhichCommandsEachSideMayTake) {
    struct Case {
        int attackerMorale;
        int defenderMorale;
        std::map<int, int> refused; // besides the withdrawal of round 1
    };
    const Case cases[] = {
        // Morale 1 defends, ambushes and holds, but neither ripostes nor counter-attacks.
        {5, 1, {{Cmd::Counterattack, 170}, {Cmd::Riposte, 173}}},
        {5, 0,
         {{Cmd::NormalDefence, 169},
          {Cmd::Counterattack, 170},
          {Cmd::Riposte, 173},
          {Cmd::Ambush, 171},
          {Cmd::HoldToTheLast, 172}}},
        {5, 2, {{Cmd::Counterattack, 170}}},
        {5, 3, {{Cmd::Counterattack, 170}}},
        {5, 4, {}},
        {1, 4,
         {{Cmd::NormalAttack, 174},
          {Cmd::AllOutAttack, 175},
          {Cmd::Assault, 176},
          {Cmd::Breakthrough, 177},
          {Cmd::BayonetCharge, 178},
          {Cmd::NightAttack, 179}}},
        {2, 4, {{Cmd::Breakthrough, 177}, {Cmd::BayonetCharge, 178}, {Cmd::NightAttack, 179}}},
        {3, 4, {{Cmd::NightAttack, 179}}},
        {4, 4, {}},
    };
    for (const Case& c : cases) {
        SetSides(allied, nullptr, {{attack, 20, 0}, {tankA, 20, 0}}, 100, {{guard, 30, 0}}, -1);
        m_battle.m_nRound = 2;
        m_battle.m_Attacker.m_nMorale = c.attackerMorale;
        m_battle.m_Defender.m_nMorale = c.defenderMorale;
        EXPECT_EQ(Refused(), c.refused) << c.attackerMorale << " against " << c.defenderMorale;
    }
}

TEST_F(LandBattleCommandsTest, TheSpecialAttacksNeedAThirdOfTheForceOfTheirKind) {
    struct Case {
        int vehicles;
        int troops;
        std::map<int, int> refused;
    };
    const Case cases[] = {
        {10, 21, {}}, // a third of 31 is 10
        {9, 22, {{Cmd::Breakthrough, 181}}},
        {21, 10, {}},
        {22, 9, {{Cmd::BayonetCharge, 180}}},
        {0, 30, {{Cmd::Breakthrough, 181}}},
        {3, 0, {{Cmd::BayonetCharge, 180}}},
    };
    for (const Case& c : cases) {
        // Moved units take no part: only the not-moved counts are weighed.
        SetSides(allied, nullptr, {{attack, c.troops, 50}, {tankA, c.vehicles, 0}}, 100, {{guard, 30, 0}}, -1);
        m_battle.m_nRound = 2;
        m_battle.m_Attacker.m_nMorale = 5;
        m_battle.m_Defender.m_nMorale = 5;
        EXPECT_EQ(Refused(), c.refused) << c.vehicles << " vehicles, " << c.troops << " troops";
    }
}

TEST_F(LandBattleCommandsTest, OnceOnlyCommandsTheFirstRoundAndTheHoldOrder) {
    SetSides(allied, nullptr, {{attack, 20, 0}, {tankA, 20, 0}}, 100, {{guard, 30, 0}}, -1);
    m_battle.m_Attacker.m_nMorale = 5;
    m_battle.m_Defender.m_nMorale = 5;
    EXPECT_EQ(Refused(), (std::map<int, int>{{Cmd::Withdraw, 168}}));

    m_battle.m_nRound = 2;
    m_battle.m_bAllOutAttackUsed = 1;
    m_battle.m_bCounterattackUsed = 1;
    EXPECT_EQ(Refused(), (std::map<int, int>{{Cmd::AllOutAttack, 165}, {Cmd::Counterattack, 166}}));

    // Defenders ordered to hold may only hold, even with no morale left to do it.
    m_battle.m_nLastDefenceCommand = Cmd::HoldToTheLast;
    m_battle.m_Defender.m_nMorale = 0;
    EXPECT_EQ(Refused(), (std::map<int, int>{{Cmd::AllOutAttack, 165},
                                             {Cmd::NormalDefence, 167},
                                             {Cmd::Counterattack, 167},
                                             {Cmd::Riposte, 167},
                                             {Cmd::Ambush, 167},
                                             {Cmd::Retreat, 167}}));
}

TEST_F(LandBattleCommandsTest, TheHelpLineShowsTheCommandsTextOrItsRefusal) {
    SetSides(allied, nullptr, {{attack, 20, 0}, {tankA, 20, 0}}, 100, {{guard, 30, 0}}, -1);
    m_battle.m_Attacker.m_nMorale = 5;
    m_battle.m_Defender.m_nMorale = 1;
    m_battle.UpdateAvailability();
    EXPECT_EQ(m_battle.GetHelpText(Cmd::NormalAttack), 182);
    EXPECT_EQ(m_battle.GetHelpText(Cmd::Withdraw), 168);
    EXPECT_EQ(m_battle.GetHelpText(Cmd::HoldToTheLast), 193);
    EXPECT_EQ(m_battle.GetHelpText(Cmd::Retreat), 194);
    EXPECT_EQ(m_battle.GetHelpText(Cmd::Riposte), 173);
    EXPECT_EQ(m_battle.GetAvailability(13), 281) << "no such command";
}

// The attacker: 110 foot units of 1.1 and 0.5, so 121 anti-personnel and 55 anti-tank points.
TEST_F(LandBattleCommandsTest, TheAttackersPointsByCommandAndExchange) {
    struct Case {
        int attackerCommand;
        int defenderCommand;
        int exchange;
        int unitAttack;
        int tankAttack;
        int period;
    };
    const Case cases[] = {
        {Cmd::NormalAttack, Cmd::NormalDefence, 0, 121, 55, 10},
        {Cmd::AllOutAttack, Cmd::NormalDefence, 0, 181, 82, 5},
        // An ambush takes the half away but not the double ammunition use.
        {Cmd::AllOutAttack, Cmd::Ambush, 0, 121, 55, 5},
        {Cmd::Assault, Cmd::NormalDefence, 0, 0, 0, 10},
        {Cmd::Assault, Cmd::NormalDefence, 1, 121, 55, 10},
        {Cmd::Breakthrough, Cmd::NormalDefence, 0, 0, 0, 10},
        {Cmd::Breakthrough, Cmd::NormalDefence, 1, 121, 55, 10},
        {Cmd::BayonetCharge, Cmd::NormalDefence, 0, 0, 0, 10},
        {Cmd::BayonetCharge, Cmd::Ambush, 1, 121, 55, 10},
        {Cmd::NightAttack, Cmd::NormalDefence, 0, 60, 27, 10},
        {Cmd::Withdraw, Cmd::NormalDefence, 0, 0, 0, 10},
    };
    for (const Case& c : cases) {
        SetSides(allied, nullptr, {{attack, 110, 40}}, 100, {{guard, 30, 0}}, -1);
        m_battle.m_Attacker.m_nCommand = c.attackerCommand;
        m_battle.m_Defender.m_nCommand = c.defenderCommand;
        m_battle.SetAttackerFire(c.exchange);
        const CCorpsListBattle& a = m_battle.m_Attacker;
        EXPECT_EQ((std::vector<int>{a.m_nUnitAttack, a.m_nTankAttack, a.m_nAmmoPeriod}),
                  (std::vector<int>{c.unitAttack, c.tankAttack, c.period}))
            << c.attackerCommand << " against " << c.defenderCommand << " in exchange " << c.exchange;
    }
}

// The defender: 100 guards not moved and 10 moved, 1.0 and 1.0 each; its anti-personnel fire
// counts both (110), its anti-tank fire the not-moved (100).
TEST_F(LandBattleCommandsTest, TheDefendersPointsByCommandAndTheAttackersCommand) {
    struct Case {
        int defenderCommand;
        int attackerCommand;
        int exchange;
        int unitAttack;
        int tankAttack;
    };
    const Case cases[] = {
        {Cmd::NormalDefence, Cmd::NormalAttack, 0, 110, 100},
        {Cmd::HoldToTheLast, Cmd::NormalAttack, 0, 110, 100},
        {Cmd::Counterattack, Cmd::NormalAttack, 0, 220, 200},
        {Cmd::Riposte, Cmd::NormalAttack, 0, 165, 150},
        {Cmd::Ambush, Cmd::NormalAttack, 0, 55, 50},
        {Cmd::Ambush, Cmd::AllOutAttack, 0, 110, 100},
        {Cmd::Retreat, Cmd::NormalAttack, 0, 0, 0},
        {Cmd::NormalDefence, Cmd::Assault, 0, 110, 100},
        {Cmd::NormalDefence, Cmd::Assault, 1, 0, 0},
        {Cmd::NormalDefence, Cmd::Breakthrough, 0, 0, 100},
        {Cmd::NormalDefence, Cmd::Breakthrough, 1, 110, 0},
        {Cmd::NormalDefence, Cmd::BayonetCharge, 0, 110, 0},
        {Cmd::NormalDefence, Cmd::BayonetCharge, 1, 0, 100},
        {Cmd::Counterattack, Cmd::Breakthrough, 0, 0, 200},
    };
    for (const Case& c : cases) {
        SetSides(allied, nullptr, {{attack, 30, 0}, {tankA, 30, 0}}, 100, {{guard, 100, 10}}, -1);
        m_battle.m_Attacker.m_nCommand = c.attackerCommand;
        m_battle.m_Defender.m_nCommand = c.defenderCommand;
        m_battle.m_Defender.m_nAmmoPeriod = 0;
        m_battle.SetDefenderFire(c.exchange);
        const CCorpsListBattle& d = m_battle.m_Defender;
        EXPECT_EQ((std::vector<int>{d.m_nUnitAttack, d.m_nTankAttack, d.m_nAmmoPeriod}),
                  (std::vector<int>{c.unitAttack, c.tankAttack, 10}))
            << c.defenderCommand << " against " << c.attackerCommand << " in exchange " << c.exchange;
    }
}

TEST_F(LandBattleCommandsTest, EachSideFiresWithItsOwnAntiTankWeapons) {
    // Shaped charges for Japan: the infantry's adds 0.5 to each of 110 foot units, the tanks' 1.0
    // to each of 10 tanks.
    struct Case {
        int infantry;
        int tank;
        int bazooka;
        int tankAttack;
    };
    const Case japanese[] = {{0, 0, 1, 75}, {1, 0, 0, 130}, {0, 1, 0, 85}, {1, 1, 1, 140}};
    for (const Case& c : japanese) {
        m_header.m_bInfantryHeat = c.infantry;
        m_header.m_bTankHeat = c.tank;
        m_header.m_bBazooka = c.bazooka;
        SetSides(allied, nullptr, {{attack, 110, 0}, {tankA, 10, 0}}, 100, {{guard, 30, 0}}, -1);
        m_battle.SetAttackerFire(0);
        EXPECT_EQ(m_battle.m_Attacker.m_nTankAttack, c.tankAttack) << c.infantry << c.tank << c.bazooka;
    }
    // The bazooka for the Allies, on the Pacific front only: 0.3 more for each of 100 guards.
    m_header.m_bInfantryHeat = 1;
    m_header.m_bTankHeat = 1;
    m_header.m_bBazooka = 1;
    struct Region {
        int region;
        int tankAttack;
    };
    for (const Region& r : {Region{0, 130}, Region{5, 130}, Region{1, 100}, Region{7, 100}}) {
        allied->m_nRegion = r.region;
        SetSides(allied, nullptr, {{attack, 10, 0}}, 50, {{guard, 100, 0}}, -1);
        m_battle.SetDefenderFire(0);
        EXPECT_EQ(m_battle.m_Defender.m_nTankAttack, r.tankAttack) << "region " << r.region;
    }
}

} // namespace
