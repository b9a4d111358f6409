// The computer's side of a land battle: the Allied garrison's committed defence, its defence
// command against a Japanese attack, and the Allied attacker's command and withdrawal.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "core/CheckFlags.h"
#include "model/AppHelpers.h"
#include "model/LandBattleCommands.h"
#include "model/LandBattleRules.h"
#include "tests/model/LandBattleFixture.h"

namespace {

namespace Cmd = LandBattleCommand;

// A seed after which the draws against bounds end with want; the generator is left seeded so.
unsigned SeedForLastDraw(std::initializer_list<int> bounds, int want) {
    for (unsigned seed = 1;; ++seed) {
        SeedRandom(seed);
        int last = -1;
        for (int n : bounds)
            last = RandomBelow(n);
        if (last == want) {
            SeedRandom(seed);
            return seed;
        }
    }
}

class LandBattleTacticsTest : public ::testing::Test, public LandBattleFixture {
protected:
    LandBattleTacticsTest() {
        for (CCorps* type : {attack, guard, engineer, maintenance, militia, security})
            type->m_nAntiPersonnelFire = 10;
        attack->m_nDurability = 50;
        guard->m_nDurability = 60;
        engineer->m_nDurability = 40;
        maintenance->m_nDurability = 40;
        militia->m_nDurability = 30;
        security->m_nDurability = 40;
        tankA->m_nDurability = 70;
        tankA->m_nAntiTankFire = 20;
        // 平地: a terrain bonus of 15 in fine weather and 10 in fog.
        target = MakeBase("ﾗﾊﾞｳﾙ", kSideAllied);
        home = MakeBase("ﾌﾞｲﾝ", kSideJapan);
        Link(*target, *home, 1);
    }

    void Garrison(CBase& base, const std::vector<CorpsSlot>& slots) {
        base.m_CorpsList.Clear();
        Load(base.m_CorpsList, slots);
    }
    // An Allied neighbour the garrison could retreat to.
    CBase* AddRetreat() {
        CBase* refuge = MakeBase("ｶﾋﾞｴﾝ", kSideAllied);
        Link(*target, *refuge, 1);
        return refuge;
    }
    // A Japanese attack on the target by the given force; the garrison is then organised.
    void Attack(const std::vector<CorpsSlot>& force, int ammo = 1000) {
        SetSides(target, home, force, ammo, {}, 0);
        m_battle.CheckDefenderFormation();
    }

    CBase* target = nullptr;
    CBase* home = nullptr;
};

TEST_F(LandBattleTacticsTest, AnOutmatchedGarrisonLeavesWhenItCanAndElseCommitsEverything) {
    const std::vector<CorpsSlot> garrison = {{guard, 6, 4}, {engineer, 3, 0}, {maintenance, 0, 2}};
    // 200 units of 1.0 with ammunition for all: 800 points against a defence of 330.
    const std::vector<CorpsSlot> strong = {{attack, 200, 0}};

    Garrison(*target, garrison);
    CBase* refuge = AddRetreat();
    Attack(strong);
    EXPECT_EQ(m_battle.m_Defender.GetTotal(CCorpsList::kBoth), 0) << "the retreat formation";
    EXPECT_EQ(Contents(target->m_CorpsList), garrison);

    refuge->m_nSide = kSideJapan; // no way out
    Garrison(*target, garrison);
    Attack(strong);
    EXPECT_EQ(Contents(m_battle.m_Defender),
              (std::vector<CorpsSlot>{{guard, 10, 0}, {engineer, 3, 0}, {maintenance, 2, 0}}));
    EXPECT_EQ(m_battle.m_Defender.GetAmmo(), CCorpsListPlus::kUnlimitedAmmo);
    EXPECT_EQ(target->m_CorpsList.GetTotal(CCorpsList::kBoth), 0);
}

TEST_F(LandBattleTacticsTest, InFogTheGarrisonCommitsAllButItsServiceUnits) {
    SetWeather(kWeatherFog);
    Garrison(*target, {{guard, 6, 4}, {engineer, 3, 0}, {security, 2, 1}, {maintenance, 0, 2}});
    Attack({{attack, 1, 0}});
    EXPECT_EQ(Contents(m_battle.m_Defender), (std::vector<CorpsSlot>{{guard, 10, 0}, {security, 3, 0}}));
    EXPECT_EQ(Contents(target->m_CorpsList), (std::vector<CorpsSlot>{{engineer, 3, 0}, {maintenance, 0, 2}}));
}

TEST_F(LandBattleTacticsTest, AGarrisonThatHoldsCommitsTenAndThenAFifthMoreUntilItTriplesTheAttacker) {
    struct Case {
        int attackers;
        std::vector<CorpsSlot> committed;
    };
    const Case cases[] = {
        {1, {{guard, 4, 0}, {attack, 6, 0}}},
        // 10, 12, 14, 16: the fifth of the total each pass, until 15 is passed.
        {5, {{guard, 4, 0}, {attack, 12, 0}}},
    };
    for (const Case& c : cases) {
        Garrison(*target, {{guard, 4, 0}, {attack, 20, 0}, {engineer, 5, 0}});
        Attack({{attack, c.attackers, 0}});
        EXPECT_EQ(Contents(m_battle.m_Defender), c.committed) << c.attackers << " attackers";
        EXPECT_EQ(target->m_CorpsList.GetTotal(CCorpsList::kBoth),
                  29 - m_battle.m_Defender.GetTotal(CCorpsList::kBoth));
    }
    // Engineers and maintenance units alone commit nothing.
    CCorpsListBattle service;
    service.SetFromList(Stack({{engineer, 5, 2}, {maintenance, 5, 0}}));
    service.OrganizeDefence(10, 0, *target, 15, false, 1);
    EXPECT_EQ(service.GetTotal(CCorpsList::kBoth), 0);
}

TEST_F(LandBattleTacticsTest, ABoldTurnDrawJudgesTheAttackerAtItsTrueStrength) {
    // 10 guards of durability 60 + 15 fight with a factor of 33: a defence of 330. 76 attackers
    // bring 304 points, 334 to a cautious eye.
    AddRetreat();
    for (int draw : {0, 1}) {
        m_header.m_nCpuMode = draw;
        Garrison(*target, {{guard, 10, 0}});
        Attack({{attack, 76, 0}});
        EXPECT_EQ(m_battle.m_Defender.GetTotal(CCorpsList::kBoth), draw == 1 ? 10 : 0) << "draw " << draw;
    }
}

TEST_F(LandBattleTacticsTest, TheFormationCheckIsTraced) {
    RecordTraces(CFUSALANDBATTLE);
    Garrison(*target, {{guard, 10, 0}});
    AddRetreat();
    Attack({{attack, 76, 0}});
    std::vector<std::string> wanted = {"  ☆陸戦防御側編成チェック", "    陣地修正0 地形修正15 道路修正0",
                                       "    部隊防御力330 戦車防御力0", "    実質部隊攻撃力304 実質戦車攻撃力0",
                                       "    戦術２(退却編成)"};
    for (const std::string& line : wanted) {
        bool found = false;
        for (const std::string& traced : Traced())
            found = found || traced == line;
        EXPECT_TRUE(found) << line;
    }
}

class LandBattleDefenceCommandTest : public LandBattleTacticsTest {
protected:
    // A Japanese attack of the given size on the garrison of guards in round round.
    void Set(int attackers, int defenders, int round, int attackerCommand) {
        SetSides(target, home, {{attack, attackers, 0}}, -1, {{guard, defenders, 0}}, -1);
        m_battle.m_nRound = round;
        m_battle.m_Attacker.m_nCommand = attackerCommand;
        m_battle.m_Defender.m_nMorale = 3;
        m_battle.m_Defender.m_nCommand = Cmd::NormalDefence;
    }
};

TEST_F(LandBattleDefenceCommandTest, HoldStaysAndNoMoraleRetreats) {
    Set(50, 10, 2, Cmd::NormalAttack);
    m_battle.m_Defender.m_nCommand = Cmd::HoldToTheLast;
    m_battle.m_Defender.m_nMorale = 0;
    m_battle.ThinkDefenceCommand();
    EXPECT_EQ(m_battle.m_Defender.m_nCommand, Cmd::HoldToTheLast);

    Set(50, 10, 2, Cmd::NormalAttack);
    m_battle.m_Defender.m_nMorale = 0;
    m_battle.ThinkDefenceCommand();
    EXPECT_EQ(m_battle.m_Defender.m_nCommand, Cmd::Retreat);
}

TEST_F(LandBattleDefenceCommandTest, AWeakerAttackerMeetsTheNormalDefence) {
    Set(9, 10, 1, Cmd::NormalAttack);
    m_battle.ThinkDefenceCommand();
    EXPECT_EQ(m_battle.m_Defender.m_nCommand, Cmd::NormalDefence);
    // From round 2, with no way out, even a weak attacker is met by holding.
    Set(9, 10, 2, Cmd::NormalAttack);
    m_battle.ThinkDefenceCommand();
    EXPECT_EQ(m_battle.m_Defender.m_nCommand, Cmd::HoldToTheLast);
}

TEST_F(LandBattleDefenceCommandTest, AnAttackerAsLargeAsTheGarrisonStillDrawsForTheAmbush) {
    struct Case {
        int attackers;
        int command;
    };
    // Only strictly fewer Japanese units leave the garrison to its plain defence; a draw of 0 is
    // an ambush wherever it is drawn.
    for (const Case& c : {Case{9, Cmd::NormalDefence}, Case{10, Cmd::Ambush}, Case{11, Cmd::Ambush}}) {
        Set(c.attackers, 10, 1, Cmd::NormalAttack);
        SeedForLastDraw({100}, 0);
        m_battle.ThinkDefenceCommand();
        EXPECT_EQ(m_battle.m_Defender.m_nCommand, c.command) << c.attackers << " attackers against 10";
    }
}

TEST_F(LandBattleDefenceCommandTest, AmbushesAreDrawnAgainstTheAttackCommand) {
    struct Case {
        int attackerCommand;
        int draw;
        int command;
    };
    const Case cases[] = {
        {Cmd::NormalAttack, 29, Cmd::Ambush}, {Cmd::NormalAttack, 30, Cmd::NormalDefence},
        {Cmd::AllOutAttack, 69, Cmd::Ambush}, {Cmd::AllOutAttack, 70, Cmd::NormalDefence},
        {Cmd::NightAttack, 0, Cmd::Ambush},   {Cmd::BayonetCharge, 99, Cmd::NormalDefence},
    };
    for (const Case& c : cases) {
        // Round 1 and no way out: the draw stands.
        Set(50, 10, 1, c.attackerCommand);
        SeedForLastDraw({100}, c.draw);
        m_battle.ThinkDefenceCommand();
        EXPECT_EQ(m_battle.m_Defender.m_nCommand, c.command) << c.attackerCommand << " draw " << c.draw;
    }
    // A withdrawing attacker draws nothing.
    Set(50, 10, 1, Cmd::Withdraw);
    SeedRandom(7);
    const int next = RandomBelow(1000);
    SeedRandom(7);
    m_battle.ThinkDefenceCommand();
    EXPECT_EQ(m_battle.m_Defender.m_nCommand, Cmd::NormalDefence);
    EXPECT_EQ(RandomBelow(1000), next);
}

TEST_F(LandBattleDefenceCommandTest, WithAWayOutTheGarrisonLeavesBeforeAnOverwhelmingAttacker) {
    AddRetreat();
    // 10 guards of durability 60 defend with 25 each: 250. The attacker has ammunition without
    // limit, so it fires four times its power in every round: 4 × its units.
    struct Case {
        int attackers;
        int command;
    };
    for (const Case& c : {Case{75, Cmd::Retreat}, Case{74, Cmd::NormalDefence}}) {
        Set(c.attackers, 10, 2, Cmd::Withdraw); // no ambush to draw
        m_battle.ThinkDefenceCommand();
        EXPECT_EQ(m_battle.m_Defender.m_nCommand, c.command) << c.attackers << " attackers";
    }
}

class LandBattleAttackCommandTest : public LandBattleTacticsTest {
protected:
    // An Allied attack of foot units on a Japanese garrison of 100 guards (durability 60, a
    // defence of 25 each: 2500).
    void Set(int attackers, int round, int morale, int defenders = 100) {
        SetSides(home, target, {{attack, attackers, 0}}, -1, {{guard, defenders, 0}}, 500);
        m_battle.m_nRound = round;
        m_battle.m_Attacker.m_nMorale = morale;
    }
};

TEST_F(LandBattleAttackCommandTest, NoWithdrawalInRoundOneAndAtOnceAtMoraleOne) {
    Set(10, 1, 1);
    EXPECT_FALSE(m_battle.CheckWithdrawal());
    Set(1000, 2, 1);
    EXPECT_TRUE(m_battle.CheckWithdrawal());
    m_battle.ThinkAttackCommand();
    EXPECT_EQ(m_battle.m_Attacker.m_nCommand, Cmd::Withdraw);
    EXPECT_EQ(m_battle.m_bAllOutAttackUsed, 0);
}

TEST_F(LandBattleAttackCommandTest, TheAttackerWithdrawsWhenItsFireCannotTell) {
    struct Case {
        int attackers;
        bool withdraws;
    };
    // 9 units make 9 points: no hit. 312 make 1248 with ammunition, half the defence of 2500 at
    // most; 313 make 1252.
    for (const Case& c : {Case{9, true}, Case{312, true}, Case{313, false}}) {
        Set(c.attackers, 2, 3);
        EXPECT_EQ(m_battle.CheckWithdrawal(), c.withdraws) << c.attackers << " attackers";
    }
}

TEST_F(LandBattleAttackCommandTest, AnAttackOfExactlyHalfTheDefenceIsBrokenOff) {
    // 96 guards defend with 2400; 300 attackers with ammunition for all fire 1200, exactly half.
    struct Case {
        int attackers;
        bool withdraws;
    };
    for (const Case& c : {Case{299, true}, Case{300, true}, Case{301, false}}) {
        Set(c.attackers, 2, 3, 96);
        EXPECT_EQ(m_battle.CheckWithdrawal(), c.withdraws) << c.attackers << " attackers against 96";
    }
}

TEST_F(LandBattleAttackCommandTest, TheAllOutAttackIsDrawnOnceABattle) {
    Set(1000, 1, 5);
    SeedForLastDraw({100}, 49);
    m_battle.ThinkAttackCommand();
    EXPECT_EQ(m_battle.m_Attacker.m_nCommand, Cmd::AllOutAttack);
    EXPECT_EQ(m_battle.m_bAllOutAttackUsed, 1);
    SeedForLastDraw({100}, 0);
    m_battle.ThinkAttackCommand();
    EXPECT_EQ(m_battle.m_Attacker.m_nCommand, Cmd::NormalAttack);

    Set(1000, 1, 5);
    m_battle.m_bAllOutAttackUsed = 0;
    SeedForLastDraw({100}, 50);
    m_battle.ThinkAttackCommand();
    EXPECT_EQ(m_battle.m_Attacker.m_nCommand, Cmd::NormalAttack);
    EXPECT_EQ(m_battle.m_bAllOutAttackUsed, 0);
}

} // namespace
