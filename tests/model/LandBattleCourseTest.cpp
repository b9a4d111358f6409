// The course of a land battle without its screen: the sides set up from what the battle was
// given, the player's command, the end of each round, the four-round limit, and whole battles
// played from the first round to their end with the player's answers scripted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/AppHelpers.h"
#include "model/LandBattleCommands.h"
#include "model/LandBattleRules.h"
#include "model/Materials.h"
#include "tests/model/LandBattleFixture.h"

namespace {

namespace Cmd = LandBattleCommand;

constexpr int kCourseNotMoved = CCorpsList::kNotMoved;
constexpr int kCourseBoth = CCorpsList::kBoth;

class LandBattleCourseTest : public ::testing::Test, public LandBattleFixture {
protected:
    LandBattleCourseTest() {
        attack->m_nAntiPersonnelFire = 20;
        attack->m_nDurability = 50;
        guard->m_nAntiPersonnelFire = 10;
        guard->m_nAntiTankFire = 10;
        guard->m_nDurability = 60;
        airborne->m_nAntiPersonnelFire = 10;
        airborne->m_nDurability = 40;
        tankA->m_nDurability = 70;
        m_header.m_bMoraleByDate = 1;
        allied = MakeBase("ﾗﾊﾞｳﾙ", kSideAllied);
        japanese = MakeBase("ﾌﾞｲﾝ", kSideJapan);
        Link(*allied, *japanese, 1);
    }

    static CCorpsListPlus Force(const std::vector<CorpsSlot>& slots, int ammo) {
        CCorpsListPlus force;
        Load(force, slots);
        force.SetAmmo(ammo);
        return force;
    }
    void Begin(CBase* target, CBasePoint* source) {
        m_battle.m_pTarget = target;
        m_battle.m_pSource = source;
    }
    // Rounds with the player's command until the battle ends; the owner-changed flag, or -1 when
    // it still runs after the rounds given.
    int Play(int playerCommand, int rounds = 4) {
        for (int i = 0; i < rounds; ++i) {
            m_battle.SetPlayerCommand(playerCommand);
            m_battle.ChooseComputerCommand();
            m_battle.StartRound();
            CCorpsListBattle& a = m_battle.m_Attacker;
            CCorpsListBattle& d = m_battle.m_Defender;
            const CCorpsListBattle attackerAtStart(a);
            const CCorpsListBattle defenderAtStart(d);
            d.BeginHitCount();
            a.BeginHitCount();
            if (a.m_nCommand != Cmd::Withdraw && d.m_nCommand != Cmd::Retreat) {
                m_battle.Exchange(m_battle.m_bAirbornePresent != 0);
                if (Cmd::HasTwoExchanges(a.m_nCommand)) {
                    m_battle.SetAttackerFire(LandBattleExchange::Second);
                    m_battle.SetDefenderFire(LandBattleExchange::Second);
                    m_battle.Exchange(m_battle.m_bAirbornePresent != 0);
                }
                CLandBattleRules::RoundMorale texts;
                m_battle.ApplyRoundMorale(attackerAtStart, defenderAtStart, texts);
            }
            const int end = m_battle.EndRound();
            if (end >= 0) return end;
        }
        return -1;
    }

    CBase* allied = nullptr;
    CBase* japanese = nullptr;
    CCorpsList drowned;
};

TEST_F(LandBattleCourseTest, AnAttackFromABaseLeavesItsGarrisonAndMeetsTheCommittedDefence) {
    japanese->m_nMorale = 5;
    Load(japanese->m_CorpsList, {{attack, 150, 0}});
    japanese->AddStock(kMaterialAmmunition, CBase::kNotMoved, 300);
    Load(allied->m_CorpsList, {{guard, 10, 0}});
    allied->m_nMorale = 3;
    OpenEntry(allied, 0, 0);
    const CCorpsListPlus force = Force({{attack, 100, 0}}, 120);
    Begin(allied, japanese);
    m_battle.SetUpSides(&force, nullptr, nullptr, drowned);

    EXPECT_EQ(Contents(japanese->m_CorpsList), (std::vector<CorpsSlot>{{attack, 50, 0}}));
    EXPECT_EQ(japanese->GetStock(kMaterialAmmunition, CBase::kNotMoved), 180);
    EXPECT_EQ(m_battle.m_Attacker.m_nSide, kSideJapan);
    EXPECT_EQ(m_battle.m_Attacker.m_nMorale, 5);
    EXPECT_EQ(m_battle.m_Attacker.GetAmmo(), 120);
    // 800 points against a defence of 330 with nowhere to go: the whole garrison stands.
    EXPECT_EQ(Contents(m_battle.m_Defender), (std::vector<CorpsSlot>{{guard, 10, 0}}));
    EXPECT_EQ(m_battle.m_Defender.m_nSide, kSideAllied);
    EXPECT_EQ(m_battle.m_Defender.m_nMorale, 3);
    // Flat ground in fine weather, no fortification, a grade-1 road: 15 all told.
    EXPECT_EQ(m_battle.m_nModifierWithFortification, 15);
    EXPECT_EQ(m_battle.m_Defender.m_nDurability[0], 75);
    EXPECT_EQ(m_battle.m_Attacker.m_nDurability[0], 50);
    EXPECT_EQ(Contents(m_battle.m_DefenderStart), (std::vector<CorpsSlot>{{guard, 10, 0}}));
    EXPECT_EQ(Record()->m_nJapanForces, 100);
    EXPECT_EQ(Record()->m_nAlliedForces, 10);
}

TEST_F(LandBattleCourseTest, ALandingLosesOneToThreeOfTenVehiclesAndNeverItsLastOne) {
    CTF* fleet = MakeFleet("第一艦隊", kSideJapan, CPoint(10, 11));
    Load(allied->m_CorpsList, {{guard, 10, 0}});
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SeedRandom(seed);
        drowned.Clear();
        const CCorpsListPlus force = Force({{attack, 10, 0}, {tankA, 10, 0}, {tankB, 1, 0}}, 50);
        Begin(allied, fleet);
        m_battle.SetUpSides(&force, nullptr, nullptr, drowned);
        const int lost = drowned.GetCount(drowned.FindType(tankA), kCourseNotMoved);
        EXPECT_GE(lost, 1) << "seed " << seed;
        EXPECT_LE(lost, 3) << "seed " << seed;
        EXPECT_EQ(drowned.FindType(tankB), -1) << "seed " << seed;
        EXPECT_EQ(m_battle.m_Attacker.GetVehicleTotal(kCourseNotMoved), 11 - lost);
        allied->m_CorpsList.Clear();
        Load(allied->m_CorpsList, {{guard, 10, 0}});
    }
    EXPECT_EQ(fleet->m_bLandCommandDone, 1);
    EXPECT_EQ(m_battle.m_Attacker.m_nMorale, m_header.GetBaseMorale(kSideJapan));
}

TEST_F(LandBattleCourseTest, TheDrownedAreToldBeforeTheFirstRound) {
    Load(drowned, {{tankA, 2, 0}});
    SetSides(allied, nullptr, {{attack, 5, 0}}, 5, {{guard, 3, 0}}, -1);
    EXPECT_EQ(m_battle.BeginBattle(drowned), -1);
    EXPECT_EQ(m_notices.Texts(), (std::vector<std::string>{"チハ        2両水没！", "第１ステージ開始"}));
}

TEST_F(LandBattleCourseTest, ParatroopsMakeAnAirborneAssaultAgainstFewerThanTwentyDefendersEach) {
    struct Case {
        int paratroops;
        int defenders;
        bool assault;
    };
    for (const Case& c : {Case{10, 199, true}, Case{10, 200, false}, Case{9, 100, false}}) {
        allied->m_bConfusion = 0;
        allied->m_nMorale = 3;
        allied->m_CorpsList.Clear();
        Load(allied->m_CorpsList, {{militia, c.defenders, 0}});
        const CCorpsList drop = Stack({{airborne, c.paratroops, 0}});
        const CCorpsListPlus force = Force({{attack, 1, 0}}, 4);
        japanese->m_nMorale = 1;
        Load(japanese->m_CorpsList, {{attack, 1, 0}});
        Begin(allied, japanese);
        m_battle.SetUpSides(&force, nullptr, &drop, drowned);
        EXPECT_EQ(m_battle.m_bAirborneAssault, c.assault ? 1 : 0) << c.paratroops << " against " << c.defenders;
        EXPECT_EQ(allied->m_bConfusion, c.assault ? 1 : 0);
        EXPECT_EQ(m_battle.m_Defender.m_nMorale, c.assault ? 2 : 3);
        EXPECT_EQ(m_battle.m_Attacker.m_nMorale, c.assault ? m_header.GetBaseMorale(kSideJapan) : 1);
        EXPECT_EQ(m_battle.m_Attacker.GetKindCount(kCorpsKindAirborne, kCourseNotMoved), c.paratroops);
        EXPECT_EQ(m_battle.m_Attacker.GetAmmo(), 4 + c.paratroops / 2);
        EXPECT_EQ(m_battle.m_bAirbornePresent, 1);
    }
}

TEST_F(LandBattleCourseTest, AnAirborneAssaultLowersTheDefendersMoraleOnlyFromTwo) {
    struct Case {
        int morale;
        bool confused;
        int after;
    };
    // The first assault on a base costs its garrison 1 of its morale, never the last one; a base
    // already in confusion loses nothing more.
    const Case cases[] = {{3, false, 2}, {2, false, 1}, {1, false, 1}, {3, true, 3}};
    for (const Case& c : cases) {
        allied->m_bConfusion = c.confused ? 1 : 0;
        allied->m_nMorale = c.morale;
        allied->m_CorpsList.Clear();
        Load(allied->m_CorpsList, {{militia, 20, 0}});
        const CCorpsList drop = Stack({{airborne, 10, 0}});
        Begin(allied, nullptr);
        m_battle.SetUpSides(nullptr, nullptr, &drop, drowned);
        EXPECT_EQ(m_battle.m_bAirborneAssault, 1) << "morale " << c.morale;
        EXPECT_EQ(m_battle.m_Defender.m_nMorale, c.after) << "morale " << c.morale << (c.confused ? " confused" : "");
        EXPECT_EQ(allied->m_bConfusion, 1);
    }
}

TEST_F(LandBattleCourseTest, ThePlayersDefenceLeavesTheGarrisonAndItsAmmunitionStock) {
    Load(japanese->m_CorpsList, {{guard, 20, 10}});
    japanese->AddStock(kMaterialAmmunition, CBase::kNotMoved, 10);
    japanese->AddStock(kMaterialAmmunition, CBase::kMoved, 5);
    japanese->m_nFortification = 100;
    OpenEntry(japanese, 0, 0);
    const CCorpsListPlus force = Force({{attack, 40, 0}}, -1);
    const CCorpsListPlus defence = Force({{guard, 15, 0}}, 7);
    Load(allied->m_CorpsList, {{attack, 40, 0}});
    Begin(japanese, allied);
    m_battle.SetUpSides(&force, &defence, nullptr, drowned);
    EXPECT_EQ(Contents(japanese->m_CorpsList), (std::vector<CorpsSlot>{{guard, 15, 0}}));
    EXPECT_EQ(japanese->GetStock(kMaterialAmmunition, CBase::kMoved), 0);
    EXPECT_EQ(japanese->GetStock(kMaterialAmmunition, CBase::kNotMoved), 8);
    EXPECT_EQ(Contents(m_battle.m_Defender), (std::vector<CorpsSlot>{{guard, 15, 0}}));
    EXPECT_EQ(m_battle.m_Defender.GetAmmo(), 7);
    EXPECT_EQ(Record()->m_nJapanForces, 15);
    EXPECT_EQ(Record()->m_nAlliedForces, 40);
    // Fortified to the full bonus of 50, on flat ground (15), along a grade-1 road (0).
    EXPECT_EQ(m_battle.m_nModifierWithFortification, 65);
    EXPECT_EQ(m_battle.m_nModifierWithoutFortification, 15);
    EXPECT_EQ(m_battle.m_Defender.m_nDurability[0], 90);

    // A counterattack leaves the positions behind; a normal defence goes back into them.
    EXPECT_TRUE(m_battle.SetPlayerCommand(Cmd::Counterattack));
    EXPECT_EQ(m_battle.m_Defender.m_nDurability[0], 75);
    EXPECT_FALSE(m_battle.SetPlayerCommand(Cmd::Riposte));
    EXPECT_EQ(m_battle.m_Defender.m_nDurability[0], 75);
    EXPECT_TRUE(m_battle.SetPlayerCommand(Cmd::NormalDefence));
    EXPECT_EQ(m_battle.m_Defender.m_nDurability[0], 90);
}

TEST_F(LandBattleCourseTest, WithoutADefenceTheGarrisonRetreatsAtTheFirstStep) {
    Load(japanese->m_CorpsList, {{guard, 5, 0}});
    const CCorpsListPlus force = Force({{attack, 40, 0}}, -1);
    Load(allied->m_CorpsList, {{attack, 40, 0}});
    Begin(japanese, allied);
    m_battle.SetUpSides(&force, nullptr, nullptr, drowned);
    // The only neighbour is the attacker's: no way out.
    EXPECT_EQ(m_battle.BeginBattle(drowned), 1);
    EXPECT_EQ(m_notices.Texts(), (std::vector<std::string>{"日本軍退却せり", "退路なし！日本軍降伏！", "ﾌﾞｲﾝ陥落！"}));
    EXPECT_EQ(japanese->GetSide(), kSideAllied);
}

TEST_F(LandBattleCourseTest, AResumedBattleTakesTheAttachedStackWithFreshMorale) {
    allied->EnsureBattleAttacker();
    CCorpsListPlus* stack = allied->GetBattleAttacker();
    Load(*stack, {{attack, 30, 0}});
    stack->SetAmmo(11);
    Load(allied->m_CorpsList, {{guard, 10, 0}});
    Begin(allied, nullptr);
    m_battle.SetUpSides(nullptr, nullptr, nullptr, drowned);
    EXPECT_EQ(Contents(m_battle.m_Attacker), (std::vector<CorpsSlot>{{attack, 30, 0}}));
    EXPECT_EQ(m_battle.m_Attacker.GetAmmo(), 11);
    EXPECT_EQ(m_battle.m_Attacker.m_nMorale, m_header.GetBaseMorale(kSideJapan));
    EXPECT_EQ(allied->GetBattleAttacker(), stack);
}

TEST_F(LandBattleCourseTest, TheFourthRoundEndsTheTurnsFighting) {
    struct Case {
        bool alliedBase;
        int morale;
        int answer;
        const char* told;
        bool continued;
    };
    const Case cases[] = {
        {false, 3, 0, "連合軍撤退せり", false},
        {true, 2, kNoticeYes, "陸戦を次ターンへ継続しますか？", true},
        {true, 2, kNoticeNo, "陸戦を次ターンへ継続しますか？", false},
        {true, 1, 0, "日本軍士気1により撤退", false},
    };
    for (const Case& c : cases) {
        CBase* target = c.alliedBase ? allied : japanese;
        target->ClearBattleAttacker();
        m_notices.Clear();
        if (c.answer) m_notices.Answer(c.answer);
        SetSides(target, c.alliedBase ? japanese : allied, {{attack, 5, 0}}, 5, {{guard, 3, 0}}, 5);
        m_battle.m_nRound = 4;
        m_battle.m_Attacker.m_nMorale = c.morale;
        EXPECT_EQ(m_battle.EndRound(), 0);
        EXPECT_EQ(m_notices.Texts(), (std::vector<std::string>{c.told})) << c.told;
        EXPECT_EQ(target->GetBattleAttacker() != nullptr, c.continued) << c.told;
        if (c.answer) { EXPECT_EQ(m_notices.Notices()[0].caption, CString("戦闘終了")); }
    }
}

TEST_F(LandBattleCourseTest, AnotherRoundFallsBackOnTheFirstCommandStillOpen) {
    // The player's riposte needs morale 2; at 1 the normal defence takes its place, back in the
    // positions.
    Load(allied->m_CorpsList, {{attack, 40, 0}});
    SetSides(japanese, allied, {{attack, 20, 0}, {tankA, 1, 0}}, -1, {{guard, 10, 0}, {security, 3, 0}}, 9);
    m_battle.m_nModifierWithFortification = 20;
    m_battle.m_nModifierWithoutFortification = 5;
    m_battle.SetPlayerCommand(Cmd::Riposte);
    m_battle.m_Defender.m_nMorale = 1;
    m_battle.m_Attacker.m_nCommand = Cmd::NormalAttack;
    // The round cost the security units: their slot goes and the guards keep their durability.
    m_battle.m_Defender.SubCount(1, kCourseNotMoved, 3);
    m_battle.m_Defender.AddCount(1, CCorpsList::kMoved, 3);
    // The attacker's foot units are all gone; its tank moves up and keeps its own durability.
    m_battle.m_Attacker.SubCount(0, kCourseNotMoved, 20);
    m_battle.m_Attacker.AddCount(0, CCorpsList::kMoved, 20);
    EXPECT_EQ(m_battle.EndRound(), -1);
    EXPECT_EQ(Contents(m_battle.m_Attacker), (std::vector<CorpsSlot>{{tankA, 1, 0}}));
    EXPECT_EQ(m_battle.m_Attacker.m_nDurability[0], 70);
    EXPECT_EQ(m_battle.m_nRound, 2);
    EXPECT_EQ(m_battle.m_Defender.m_nCommand, Cmd::NormalDefence);
    EXPECT_EQ(Contents(m_battle.m_Defender), (std::vector<CorpsSlot>{{guard, 10, 0}}));
    EXPECT_EQ(m_battle.m_Defender.m_nDurability[0], 80);
    EXPECT_EQ(Contents(m_battle.m_DefenderStart), (std::vector<CorpsSlot>{{guard, 10, 0}, {security, 3, 3}}));
    EXPECT_EQ(m_notices.Texts(), (std::vector<std::string>{"第２ステージ開始"}));
}

TEST_F(LandBattleCourseTest, AJapaneseAttackIsFoughtToTheFallOfTheBase) {
    japanese->m_nMorale = 5;
    Load(japanese->m_CorpsList, {{attack, 100, 0}});
    japanese->AddStock(kMaterialAmmunition, CBase::kNotMoved, 200);
    Load(allied->m_CorpsList, {{guard, 10, 0}});
    OpenEntry(allied, 0, 0);
    const CCorpsListPlus force = Force({{attack, 100, 0}}, 200);
    Begin(allied, japanese);
    m_battle.SetUpSides(&force, nullptr, nullptr, drowned);
    ASSERT_EQ(m_battle.BeginBattle(drowned), -1);
    // 200 points make 20 hits a round; a guard falls to one hit in four: 3 to 6 of them a round.
    // The garrison either falls to the last man or, its morale gone, gives up with nowhere to go.
    EXPECT_EQ(Play(Cmd::NormalAttack), 1);
    EXPECT_EQ(allied->GetSide(), kSideJapan);
    EXPECT_EQ(m_notices.Texts().back(), "ﾗﾊﾞｳﾙ陥落！");
    EXPECT_EQ(Record()->m_nOutcome, CLandBattleInfo::kOutcomeTaken);
    EXPECT_EQ(Record()->m_nAlliedForces, 10);
    EXPECT_GE(Record()->m_nAlliedLosses, 3);
    EXPECT_EQ(Record()->m_nJapanLosses, 100 - m_battle.m_Attacker.GetTotal(kCourseNotMoved));
    EXPECT_EQ(allied->m_CorpsList.GetTotal(kCourseBoth), m_battle.m_Attacker.GetTotal(kCourseNotMoved));
    EXPECT_EQ(m_history.GetOpenEntry(), nullptr);
}

TEST_F(LandBattleCourseTest, AnAlliedAttackWithoutTheFireToHurtWithdrawsInTheSecondRound) {
    // Twenty foot units of 0.1: two points, not one hit.
    attack->m_nAntiPersonnelFire = 1;
    Load(allied->m_CorpsList, {{attack, 20, 0}});
    Load(japanese->m_CorpsList, {{guard, 30, 0}});
    japanese->AddStock(kMaterialAmmunition, CBase::kNotMoved, 100);
    japanese->m_nMorale = 3;
    OpenEntry(japanese, 0, 0);
    const CCorpsListPlus force = Force({{attack, 20, 0}}, -1);
    const CCorpsListPlus defence = Force({{guard, 30, 0}}, 100);
    Begin(japanese, allied);
    m_battle.SetUpSides(&force, &defence, nullptr, drowned);
    ASSERT_EQ(m_battle.BeginBattle(drowned), -1);
    EXPECT_EQ(Play(Cmd::NormalDefence), 0);
    EXPECT_EQ(m_battle.m_nRound, 2);
    EXPECT_EQ(m_notices.Texts(), (std::vector<std::string>{"第１ステージ開始", "第２ステージ開始", "連合軍撤退せり"}));
    EXPECT_EQ(Record()->m_nJapanLosses, 0);
    EXPECT_EQ(Contents(allied->m_CorpsList), (std::vector<CorpsSlot>{{attack, 0, 20 - Record()->m_nAlliedLosses}}));
    EXPECT_EQ(japanese->GetSide(), kSideJapan);
    EXPECT_EQ(japanese->m_CorpsList.GetTotal(kCourseBoth), 30 - Record()->m_nJapanLosses);
    EXPECT_EQ(japanese->m_nMorale, m_battle.m_Defender.m_nMorale);
}

TEST_F(LandBattleCourseTest, SharesAgainstAnEmptySideHoldNothingBack) {
    SetSides(allied, japanese, {{attack, 3, 0}, {tankA, 1, 0}}, 5, {}, -1);
    m_battle.UpdateShares();
    EXPECT_EQ(m_battle.m_Attacker.m_nUnitShare, 100);
    EXPECT_EQ(m_battle.m_Attacker.m_nTankShare, 100);
    EXPECT_EQ(m_battle.m_Defender.m_nUnitShare, 75);
    EXPECT_EQ(m_battle.m_Defender.m_nTankShare, 25);
}

} // namespace
