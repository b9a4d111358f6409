// One round of a land battle without its window: the defender fires first and alone finds
// paratroops twice as often; the round's losses and supplies cost each side its morale.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CheckFlags.h"
#include "model/LandBattleCommands.h"
#include "model/LandBattleRules.h"
#include "tests/model/LandBattleFixture.h"

namespace {

namespace Cmd = LandBattleCommand;

class LandBattleRoundTest : public ::testing::Test, public LandBattleFixture {
protected:
    LandBattleRoundTest() { target = MakeBase("ﾗﾊﾞｳﾙ", kSideAllied); }

    // Each side as it stood at the start of the round, then with destroyed of its units lost.
    void Round(const std::vector<CorpsSlot>& attacker, int attackerAmmo, int attackerMorale,
               const std::vector<CorpsSlot>& defender, int defenderAmmo, int defenderMorale) {
        SetSides(target, nullptr, attacker, attackerAmmo, defender, defenderAmmo);
        m_battle.m_Attacker.m_nMorale = attackerMorale;
        m_battle.m_Defender.m_nMorale = defenderMorale;
        attackerAtStart.Copy(m_battle.m_Attacker);
        defenderAtStart.Copy(m_battle.m_Defender);
    }
    static void Lose(CCorpsListBattle& side, const CCorps* type, int n) {
        const int slot = side.FindSlot(type);
        ASSERT_GE(slot, 0);
        side.SubCount(slot, CCorpsList::kNotMoved, n);
        side.AddCount(slot, CCorpsList::kMoved, n);
    }

    CBase* target = nullptr;
    CCorpsListBattle attackerAtStart;
    CCorpsListBattle defenderAtStart;
    CLandBattleRules::RoundMorale texts;
};

TEST_F(LandBattleRoundTest, TheAttackersLossesAndSupplyCostItsMorale) {
    struct Case {
        int lost; // of 10
        int ammo;
        int morale;
        const char* loss;
        const char* message;
        int moraleAfter;
    };
    const Case cases[] = {
        {2, 5, 3, "20%", "損害により士気が１低下", 2},
        {1, 5, 3, "10%", "", 3},
        {5, 5, 1, "50%", "", 1}, // losses never bring it below 1
        {0, 0, 4, "0%", "弾薬不足により士気が１に低下", 1},
        {10, 0, 4, "100%", "", 4}, // nobody is left to lose heart
        {9, -1, 2, "90%", "損害により士気が１低下", 1},
    };
    for (const Case& c : cases) {
        Round({{attack, 10, 0}}, c.ammo, c.morale, {{guard, 10, 0}}, -1, 3);
        Lose(m_battle.m_Attacker, attack, c.lost);
        m_battle.ApplyRoundMorale(attackerAtStart, defenderAtStart, texts);
        EXPECT_EQ(std::string(texts.attackerLoss.GetString()), c.loss) << c.lost << " lost";
        EXPECT_EQ(std::string(texts.attackerMessage.GetString()), c.message) << c.lost << " lost";
        EXPECT_EQ(m_battle.m_Attacker.m_nMorale, c.moraleAfter) << c.lost << " lost";
        EXPECT_EQ(std::string(texts.defenderLoss.GetString()), "0%");
        EXPECT_EQ(m_battle.m_Defender.m_nMorale, 3);
    }
}

TEST_F(LandBattleRoundTest, TheDefendersLossesSupplyAndTheSpecialAttacksCostItsMorale) {
    struct Case {
        int attackerCommand;
        int defenderCommand;
        int lost; // of 100
        int tanksLost; // of the attacker's 3
        int ammo;
        int morale;
        const char* loss;
        const char* message;
        int moraleAfter;
    };
    const Case cases[] = {
        {Cmd::Assault, Cmd::NormalDefence, 19, 0, -1, 3, "19%", "", 3},
        {Cmd::Assault, Cmd::NormalDefence, 20, 0, -1, 3, "20%", "損害により士気が１低下\n突撃によりさらに士気が１低下", 1},
        {Cmd::Assault, Cmd::Ambush, 20, 0, -1, 3, "20%", "損害により士気が１低下", 2},
        {Cmd::Assault, Cmd::NormalDefence, 30, 0, -1, 1, "30%", "損害により士気が１低下", 0},
        {Cmd::NormalAttack, Cmd::NormalDefence, 30, 0, -1, 3, "30%", "損害により士気が１低下", 2},
        {Cmd::Breakthrough, Cmd::NormalDefence, 30, 2, -1, 3, "30%",
         "損害により士気が１低下\n機甲突破によりさらに士気が１低下", 1},
        // The tanks that broke through are all gone: no further blow.
        {Cmd::Breakthrough, Cmd::NormalDefence, 30, 3, -1, 3, "30%", "損害により士気が１低下", 2},
        {Cmd::BayonetCharge, Cmd::NormalDefence, 30, 0, -1, 4, "30%",
         "損害により士気が１低下\n白兵突撃によりさらに士気が１低下", 2},
        {Cmd::NightAttack, Cmd::HoldToTheLast, 50, 0, -1, 4, "50%", "損害により士気が１低下\n夜襲によりさらに士気が１低下", 2},
        {Cmd::NightAttack, Cmd::NormalDefence, 50, 0, -1, 0, "50%", "", 0},
        // The Allies run out like anyone else.
        {Cmd::NormalAttack, Cmd::NormalDefence, 0, 0, 0, 4, "0%", "弾薬不足により士気が０に低下", 0},
        {Cmd::NormalAttack, Cmd::NormalDefence, 100, 0, 0, 4, "100%", "", 4},
    };
    for (const Case& c : cases) {
        Round({{attack, 10, 0}, {tankA, 3, 0}}, 50, 4, {{guard, 100, 0}}, c.ammo, c.morale);
        m_battle.m_Attacker.m_nCommand = c.attackerCommand;
        m_battle.m_Defender.m_nCommand = c.defenderCommand;
        Lose(m_battle.m_Defender, guard, c.lost);
        Lose(m_battle.m_Attacker, tankA, c.tanksLost);
        m_battle.ApplyRoundMorale(attackerAtStart, defenderAtStart, texts);
        const std::string what = std::to_string(c.attackerCommand) + " against " + std::to_string(c.defenderCommand) +
                                 ", " + std::to_string(c.lost) + " lost";
        EXPECT_EQ(std::string(texts.defenderLoss.GetString()), c.loss) << what;
        EXPECT_EQ(std::string(texts.defenderMessage.GetString()), c.message) << what;
        EXPECT_EQ(m_battle.m_Defender.m_nMorale, c.moraleAfter) << what;
    }
}

TEST_F(LandBattleRoundTest, LossesAreTruncatedPercentagesOfTheStrengthAtTheRoundsStart) {
    Round({{attack, 3, 0}}, 5, 3, {{guard, 0, 0}}, -1, 3);
    Lose(m_battle.m_Attacker, attack, 1);
    m_battle.ApplyRoundMorale(attackerAtStart, defenderAtStart, texts);
    EXPECT_EQ(std::string(texts.attackerLoss.GetString()), "33%");
    EXPECT_EQ(std::string(texts.defenderLoss.GetString()), "0%") << "an empty side divides by nothing";
}

TEST_F(LandBattleRoundTest, TheDefenderFiresFirstAndAloneSeesParatroopsDouble) {
    RecordTraces(CFLANDBATTLE);
    Round({{attack, 5, 0}, {airborne, 5, 0}}, -1, 3, {{attack, 5, 0}, {airborne, 5, 0}}, -1, 3);
    for (CCorpsListBattle* side : {&m_battle.m_Attacker, &m_battle.m_Defender}) {
        side->m_nUnitAttack = 10; // one hit each
        side->m_nTankAttack = 0;
        side->m_nAmmoPeriod = 10;
        side->m_nUnitShare = 100;
        side->m_nTankShare = 0;
        side->BeginHitCount();
    }
    m_battle.Exchange(true);
    std::vector<std::string> marks;
    for (const std::string& line : Traced())
        if (line.find("☆") != std::string::npos || line.find("部隊残") != std::string::npos) marks.push_back(line);
    EXPECT_EQ(marks, (std::vector<std::string>{"  ☆防御側の攻撃処理", "  部隊残15", "  ☆侵攻側の攻撃処理", "  部隊残10"}));
}

} // namespace
