#include "air/DogFightRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "air/AirForce.h"
#include "core/CheckFlags.h"
#include "model/Air.h"
#include "model/BasePoint.h"
#include "model/SinarioHeader.h"
#include "model/StringArrayPlus.h"
#include "tests/support/ScopedCheckFlag.h"
#include "tests/support/ScriptedRandomSource.h"
#include "tests/support/TraceCapture.h"

namespace {

// An Allied raid on a Japanese base: the strike group on the left, the interceptors rising against
// it. Types are set up per test; the rows flown are bombing-1 for the raid, interception for the
// defenders. The scenario's initiative swing is off unless a test turns it on.
class DogFightRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_header.m_bInitiativePenalty = 0;
        m_strike.m_nSide = 1;
        m_strike.m_nMission = kAirMissionDayBombing;
        m_interceptors.m_nSide = kSideJapan;
        m_interceptors.m_nMission = kAirMissionInterceptDay;
    }

    static void MakeType(CAir& type, const char* name, int nation, int role, int mobility) {
        type.m_strName = name;
        type.m_strShortName = name;
        type.m_nNationality = nation;
        type.m_nRole = role;
        for (int row = 0; row < kMissionCount; ++row)
            type.m_missions[row].m_nMobility = mobility;
    }
    static int Fly(CAirForce& group, CAir& type, int loadout, int n) {
        const int slot = group.m_Group.FindOrAddLoadoutSlot(&type, loadout);
        group.m_Group.AddCount(slot, CAirList::kNotMoved, n);
        return slot;
    }
    void SetSkill(const CAir& type, int skill) {
        m_header.m_anAircrewSkill[type.m_nNationality * 2 + type.m_nRole] = skill;
    }
    static int Ready(const CAirForce& group, int slot) { return group.m_Group.GetCount(slot, CAirList::kNotMoved); }
    // The next shooter when it stands alone at the top: one draw below 10 picks it.
    static CAir* TakeAlone(CDogFightRules& rules, CScriptedRandomSource& random) {
        random.Push({0});
        return rules.TakeNextShooter();
    }

    CSinarioHeader m_header;
    CAirForce m_strike;
    CAirForce m_interceptors;
    CScriptedRandomSource m_random;
    CAir m_zero;    // Japanese fighter
    CAir m_wildcat; // Allied fighter
    CAir m_b17;     // Allied bomber with turret guns
};

// --- the tables

TEST_F(DogFightRulesTest, TablesChangeAtTheirBandEdges) {
    const int catchRates[][2] = {{40, 100}, {9, 100}, {8, 90}, {2, 55}, {1, 50}, {-1, 50}, {-2, 45}, {-8, 10}, {-9, 0}};
    for (const auto& [d, rate] : catchRates)
        EXPECT_EQ(rate, CDogFightRules::GetCatchRate(d)) << d;
    const int corrections[][2] = {{50, 8}, {49, 6}, {20, 2}, {19, 0}, {-19, 0}, {-20, -2}, {-49, -6}, {-50, -8}};
    for (const auto& [s, c] : corrections)
        EXPECT_EQ(c, CDogFightRules::GetSkillCorrection(s)) << s;
    // Firepower difference, shoot-down, shoot-down plus repel.
    const int fire[][3] = {{20, 100, 100}, {19, 85, 95}, {1, 30, 70}, {-1, 30, 70}, {-2, 20, 60},
                           {-17, 5, 15},   {-19, 5, 15}, {-20, 0, 0}, {-99, 0, 0}};
    for (const auto& [x, down, stopped] : fire) {
        EXPECT_EQ(down, CDogFightRules::GetShootDownRate(x)) << x;
        EXPECT_EQ(stopped, CDogFightRules::GetShootDownRate(x) + CDogFightRules::GetRepelRate(x)) << x;
    }
}

// --- catching

struct CatchCase {
    const char* what;
    int shooterMobility;
    int targetMobility;
    int skillLead; // shooter's crews minus the target's
    int roll;
    bool caught;
};

const CatchCase kCatchCases[] = {
    {"9 faster catches at the highest roll, even with far worse crews", 10, 1, -60, 99, true},
    {"9 slower misses at the lowest roll, even with far better crews", 1, 10, 60, 0, false},
    {"even speed, crews 50 better: 58 catches at 57", 5, 5, 50, 57, true},
    {"... and misses at 58", 5, 5, 50, 58, false},
    {"8 faster, crews 50 worse: 82 misses at 82", 9, 1, -50, 82, false},
    {"5 slower, crews 30 better: 34 catches at 33", 1, 6, 30, 33, true},
};

TEST_F(DogFightRulesTest, CatchFollowsSpeedThenCrewsExceptAtTheExtremes) {
    for (const CatchCase& c : kCatchCases) {
        SCOPED_TRACE(c.what);
        CAirForce strike, interceptors;
        CAir zero, wildcat;
        MakeType(zero, "零戦", kAirNationNavy, kAirRoleFighter, c.shooterMobility);
        MakeType(wildcat, "F4F", kAirNationUsa, kAirRoleBomber, c.targetMobility);
        zero.m_nFixedGunPower = 30; // sure to shoot down what it catches
        SetSkill(zero, 60 + c.skillLead);
        SetSkill(wildcat, 60);
        const int zeroSlot = Fly(interceptors, zero, kMissionIntercept, 1);
        const int wildcatSlot = Fly(strike, wildcat, kMissionBomb1, 1);
        CScriptedRandomSource random;
        CDogFightRules rules(strike, interceptors, m_header, random);
        rules.BeginCombat();
        ASSERT_EQ(&zero, TakeAlone(rules, random));

        // One target left: the target draw is taken below 10. A miss draws nothing more.
        random.Push({0, c.roll});
        if (c.caught) random.Push({50});
        ASSERT_EQ(1, rules.ResolveShooting());
        std::vector<int> bounds{10, 10, 100};
        if (c.caught) bounds.push_back(100);
        EXPECT_EQ(bounds, random.Bounds());
        EXPECT_EQ(CDogFightRules::kInterceptorsShoot, rules.GetShooterSide());
        EXPECT_EQ(zeroSlot, rules.GetShooterSlot());
        EXPECT_EQ(c.caught ? 0 : 1, rules.GetTargetList().GetCount(wildcatSlot, CAirList::kNotMoved));
        EXPECT_EQ(c.caught ? 1 : 0, rules.GetTargetList().GetShotDown(wildcatSlot));
    }
}

TEST_F(DogFightRulesTest, HighAltitudeHalvesTheSpeedOfTypesNotBuiltForIt) {
    for (const int mission : {kAirMissionHighAltitudeBombing, kAirMissionStrategicHigh})
        EXPECT_TRUE(CDogFightRules::IsHighAltitudeMission(mission)) << mission;
    for (const int mission : {kAirMissionNightBombing, kAirMissionDayBombing, kAirMissionStrategicDay})
        EXPECT_FALSE(CDogFightRules::IsHighAltitudeMission(mission)) << mission;

    // 10 against 1 is 9 faster low down and up high with the flag, a sure catch; up high without
    // it (10 + 1) / 2 = 5 against (1 + 1) / 2 = 1 is 4 faster: 65, missed at 70.
    struct AltitudeCase {
        int mission;
        int highFlag;
        int left;
    };
    const AltitudeCase cases[] = {
        {kAirMissionDayBombing, 0, 0}, {kAirMissionHighAltitudeBombing, 1, 0}, {kAirMissionHighAltitudeBombing, 0, 1}};
    MakeType(m_wildcat, "F4F", kAirNationUsa, kAirRoleFighter, 10);
    MakeType(m_zero, "一式陸攻", kAirNationNavy, kAirRoleBomber, 1);
    m_wildcat.m_nFixedGunPower = 30;
    Fly(m_strike, m_wildcat, kMissionBomb1, 1);
    const int target = Fly(m_interceptors, m_zero, kMissionIntercept, 1);
    for (const AltitudeCase& c : cases) {
        SCOPED_TRACE(c.mission * 10 + c.highFlag);
        m_strike.m_nMission = c.mission;
        m_wildcat.m_bHighAltitude = c.highFlag;
        CScriptedRandomSource random;
        CDogFightRules rules(m_strike, m_interceptors, m_header, random);
        rules.BeginCombat();
        ASSERT_EQ(&m_wildcat, TakeAlone(rules, random));
        random.Push({0, 70});
        if (c.left == 0) random.Push({0});
        rules.ResolveShooting();
        EXPECT_EQ(c.left, rules.GetTargetList().GetCount(target, CAirList::kNotMoved));
        EXPECT_EQ(0u, random.Left());
    }
}

// --- choosing the target

struct TargetDrawCase {
    int first, second; // aircraft of the two target units
    int bound;         // what the target draw is taken below
    int draw;
    int hitSlot;
};

const TargetDrawCase kTargetDrawCases[] = {
    // Nine left: 45 of 90 is the fifth aircraft, the second unit's first.
    {4, 5, 90, 45, 1},
    {4, 5, 90, 39, 0},
    {4, 5, 90, 89, 1},
    // Ten or more: one draw among them.
    {4, 6, 10, 4, 1},
    {4, 6, 10, 3, 0},
    {30, 10, 40, 29, 0},
    {30, 10, 40, 30, 1},
};

TEST_F(DogFightRulesTest, ATargetIsDrawnInProportionToItsUnitsSize) {
    for (const TargetDrawCase& c : kTargetDrawCases) {
        SCOPED_TRACE(c.bound * 100 + c.draw);
        CAirForce strike;
        strike.m_nMission = kAirMissionDayBombing;
        MakeType(m_zero, "零戦", kAirNationNavy, kAirRoleFighter, 20);
        MakeType(m_wildcat, "F4F", kAirNationUsa, kAirRoleBomber, 1);
        MakeType(m_b17, "B-17", kAirNationUsa, kAirRoleBomber, 1);
        m_zero.m_nFixedGunPower = 30;
        const int units[2] = {Fly(strike, m_wildcat, kMissionBomb1, c.first),
                              Fly(strike, m_b17, kMissionBomb1, c.second)};
        CAirForce interceptors;
        Fly(interceptors, m_zero, kMissionIntercept, 1);
        CScriptedRandomSource random;
        CDogFightRules rules(strike, interceptors, m_header, random);
        rules.BeginCombat();
        ASSERT_EQ(&m_zero, TakeAlone(rules, random));
        random.Push({c.draw, 0, 0});
        rules.ResolveShooting();
        EXPECT_EQ(c.bound, random.Bounds()[1]);
        EXPECT_EQ(c.first - (c.hitSlot == 0 ? 1 : 0), rules.GetTargetList().GetCount(units[0], CAirList::kNotMoved));
        EXPECT_EQ(c.second - (c.hitSlot == 1 ? 1 : 0), rules.GetTargetList().GetCount(units[1], CAirList::kNotMoved));
    }
}

TEST_F(DogFightRulesTest, EveryStoppedTargetShrinksTheNextDraw) {
    // Four shots, each a sure kill, at a group of 12: the target draws are taken below 12, 11 and
    // 10, then below 90 once nine are left.
    MakeType(m_zero, "零戦", kAirNationNavy, kAirRoleFighter, 20);
    MakeType(m_b17, "B-17", kAirNationUsa, kAirRoleBomber, 1);
    m_zero.m_nFixedGunPower = 30;
    Fly(m_interceptors, m_zero, kMissionIntercept, 4);
    const int bombers = Fly(m_strike, m_b17, kMissionBomb1, 12);
    CDogFightRules rules(m_strike, m_interceptors, m_header, m_random);
    rules.BeginCombat();
    ASSERT_EQ(&m_zero, TakeAlone(rules, m_random));
    m_random.Push({11, 0, 0, 10, 0, 0, 9, 0, 0, 89, 0, 0});
    rules.ResolveShooting();
    EXPECT_EQ((std::vector<int>{10, 12, 100, 100, 11, 100, 100, 10, 100, 100, 90, 100, 100}), m_random.Bounds());
    EXPECT_EQ(8, rules.GetTargetList().GetCount(bombers, CAirList::kNotMoved));
}

// --- return fire

TEST_F(DogFightRulesTest, BombersNeverShootButFireBackEvenWhenShotDown) {
    MakeType(m_zero, "零戦", kAirNationNavy, kAirRoleFighter, 20);
    MakeType(m_b17, "B-17", kAirNationUsa, kAirRoleBomber, 1);
    m_zero.m_nFixedGunPower = 30; // every catch shoots down
    m_b17.m_nTurretGunPower = 40; // 20 after halving: every return fire shoots down
    m_b17.m_nFixedGunPower = 50;  // fixed guns of its own do not make it shoot
    const int bombers = Fly(m_strike, m_b17, kMissionBomb1, 3);
    const int fighters = Fly(m_interceptors, m_zero, kMissionIntercept, 2);
    CDogFightRules rules(m_strike, m_interceptors, m_header, m_random);
    rules.BeginCombat();
    ASSERT_EQ(&m_zero, TakeAlone(rules, m_random));
    // Per shot: target, catch, fire, return fire.
    m_random.Push({0, 99, 99, 99, 0, 99, 99, 99});
    EXPECT_EQ(1, rules.ResolveShooting());
    EXPECT_EQ(2, rules.GetShots());
    EXPECT_EQ(0u, m_random.Left());
    // Both shots shot down a bomber; each dying bomber still shot down a fighter, and the second
    // shot was fired after the first fighter had gone. The slot ends at 0, not below.
    EXPECT_EQ(1, rules.GetTargetList().GetCount(bombers, CAirList::kNotMoved));
    EXPECT_EQ(2, rules.GetTargetList().GetShotDown(bombers));
    EXPECT_EQ(0, rules.GetShooterList().GetCount(fighters, CAirList::kNotMoved));
    EXPECT_EQ(2, rules.GetShooterList().GetShotDown(fighters));
    EXPECT_EQ(nullptr, rules.TakeNextShooter()) << "the bombers have no turn";
}

TEST_F(DogFightRulesTest, ReturnFireFollowsItsOwnTable) {
    // Turret 11 / 2 - defence 3 = 2: 40 shoots down, 80 drives off. The fighter's shot never
    // harms the bomber (firepower difference -20).
    MakeType(m_zero, "零戦", kAirNationNavy, kAirRoleFighter, 20);
    MakeType(m_b17, "B-17", kAirNationUsa, kAirRoleBomber, 1);
    m_zero.m_nFixedGunPower = -20;
    m_zero.m_nDefence = 3;
    m_b17.m_nTurretGunPower = 11;
    const int fighters = Fly(m_interceptors, m_zero, kMissionIntercept, 3);
    Fly(m_strike, m_b17, kMissionBomb1, 5);
    CDogFightRules rules(m_strike, m_interceptors, m_header, m_random);
    rules.BeginCombat();
    ASSERT_EQ(&m_zero, TakeAlone(rules, m_random));
    m_random.Push({0, 0, 0, 39, 0, 0, 0, 79, 0, 0, 0, 80});
    rules.ResolveShooting();
    EXPECT_EQ(1, rules.GetShooterList().GetCount(fighters, CAirList::kNotMoved));
    EXPECT_EQ(1, rules.GetShooterList().GetShotDown(fighters));
    EXPECT_EQ(1, rules.GetShooterList().GetRepelled(fighters));
    EXPECT_EQ(0u, m_random.Left());
}

TEST_F(DogFightRulesTest, ASlotEmptiedByReturnFireHasNoShotsOnItsTypesSecondTurn) {
    // Two turns of one type flying two loads use its first slot: its 1 aircraft fires one shot,
    // return fire empties the slot, and the second turn finds no shots, though the second slot
    // still holds three.
    MakeType(m_zero, "零戦", kAirNationNavy, kAirRoleFighter, 20);
    MakeType(m_b17, "B-17", kAirNationUsa, kAirRoleBomber, 1);
    m_zero.m_nFixedGunPower = -20; // a caught shot never harms the bomber
    m_b17.m_nTurretGunPower = 40;
    const int first = Fly(m_interceptors, m_zero, kMissionIntercept, 1);
    const int second = Fly(m_interceptors, m_zero, kMissionMove, 3);
    Fly(m_strike, m_b17, kMissionBomb1, 5);
    CDogFightRules rules(m_strike, m_interceptors, m_header, m_random);
    rules.BeginCombat();
    // The two entries tie: the draw below 20 picks the first of them.
    m_random.Push({5});
    ASSERT_EQ(&m_zero, rules.TakeNextShooter());
    m_random.Push({0, 0, 0, 0});
    EXPECT_EQ(1, rules.ResolveShooting());
    EXPECT_EQ(first, rules.GetShooterSlot());
    EXPECT_EQ(1, rules.GetShots());
    rules.ApplyTurnResult();
    EXPECT_EQ(0, Ready(m_interceptors, first));
    EXPECT_EQ(1, m_interceptors.m_Group.GetShotDown(first));
    EXPECT_EQ(3, Ready(m_interceptors, second));

    ASSERT_EQ(&m_zero, TakeAlone(rules, m_random));
    EXPECT_EQ(0, rules.ResolveShooting()) << "the first slot has no aircraft left";
    EXPECT_EQ(first, rules.GetShooterSlot());
    EXPECT_EQ(0, rules.GetShots());
    EXPECT_EQ(nullptr, rules.TakeNextShooter());
    EXPECT_EQ((std::vector<int>{20, 50, 100, 100, 100, 10}), m_random.Bounds());
}

TEST_F(DogFightRulesTest, ATypeInTwoSlotsShootsTwiceWithItsFirstSlot) {
    MakeType(m_zero, "零戦", kAirNationNavy, kAirRoleFighter, 20);
    MakeType(m_b17, "B-17", kAirNationUsa, kAirRoleBomber, 1);
    m_zero.m_nFixedGunPower = 30;
    const int first = Fly(m_interceptors, m_zero, kMissionIntercept, 2);
    const int second = Fly(m_interceptors, m_zero, kMissionMove, 5);
    const int bombers = Fly(m_strike, m_b17, kMissionBomb1, 20);
    CDogFightRules rules(m_strike, m_interceptors, m_header, m_random);
    rules.BeginCombat();
    for (int turn = 0; turn < 2; ++turn) {
        SCOPED_TRACE(turn);
        m_random.Push({0});
        ASSERT_EQ(&m_zero, rules.TakeNextShooter());
        m_random.Push({0, 0, 0, 0, 0, 0});
        EXPECT_EQ(1, rules.ResolveShooting());
        EXPECT_EQ(first, rules.GetShooterSlot());
        EXPECT_EQ(2, rules.GetShots()) << "the second slot's five never fire";
        rules.ApplyTurnResult();
    }
    EXPECT_EQ(nullptr, rules.TakeNextShooter());
    EXPECT_EQ(0u, m_random.Left());
    EXPECT_EQ(16, Ready(m_strike, bombers));
    EXPECT_EQ(4, m_strike.m_Group.GetShotDown(bombers));
    EXPECT_EQ(5, Ready(m_interceptors, second));
}

// --- the firing order

TEST_F(DogFightRulesTest, JapanShootsFirstOnATieWithoutTheSwing) {
    MakeType(m_zero, "零戦", kAirNationNavy, kAirRoleFighter, 5);
    MakeType(m_wildcat, "F4F", kAirNationUsa, kAirRoleFighter, 5);
    SetSkill(m_zero, 50);
    SetSkill(m_wildcat, 50);
    // The Allied fighters stand first in the order list; each stands alone at the top in turn.
    Fly(m_strike, m_wildcat, kMissionIntercept, 3);
    Fly(m_interceptors, m_zero, kMissionIntercept, 3);
    CDogFightRules rules(m_strike, m_interceptors, m_header, m_random);
    rules.BeginCombat();
    EXPECT_EQ(&m_zero, TakeAlone(rules, m_random));
    EXPECT_EQ(&m_wildcat, TakeAlone(rules, m_random));
    EXPECT_EQ(nullptr, rules.TakeNextShooter());
    EXPECT_EQ((std::vector<int>{10, 10}), m_random.Bounds());
}

TEST_F(DogFightRulesTest, AFighterSwungBelowZeroNeverShoots) {
    m_header.m_bInitiativePenalty = 1;
    MakeType(m_wildcat, "F4F", kAirNationUsa, kAirRoleFighter, 0);
    MakeType(m_b17, "B-17", kAirNationUsa, kAirRoleBomber, 1);
    SetSkill(m_wildcat, 0);
    Fly(m_strike, m_b17, kMissionBomb1, 3);
    Fly(m_interceptors, m_wildcat, kMissionIntercept, 3);
    struct SwingCase {
        int roll;
        CAir* shooter;
    };
    const SwingCase cases[] = {{0, nullptr}, {24, nullptr}, {25, &m_wildcat}, {49, &m_wildcat}, {50, &m_wildcat}};
    for (const SwingCase& c : cases) {
        SCOPED_TRACE(c.roll);
        CScriptedRandomSource random{c.roll};
        CDogFightRules rules(m_strike, m_interceptors, m_header, random);
        rules.BeginCombat();
        if (c.shooter) random.Push({0});
        EXPECT_EQ(c.shooter, rules.TakeNextShooter());
        EXPECT_EQ(0u, random.Left());
    }
}

// --- turns that do nothing, and the hand-back

TEST_F(DogFightRulesTest, NoTargetsLeftMeansNoTurnAndNoDraw) {
    MakeType(m_zero, "零戦", kAirNationNavy, kAirRoleFighter, 5);
    MakeType(m_b17, "B-17", kAirNationUsa, kAirRoleBomber, 1);
    Fly(m_interceptors, m_zero, kMissionIntercept, 3);
    const int bombers = Fly(m_strike, m_b17, kMissionBomb1, 1);
    m_strike.m_Group.SubtractCount(bombers, CAirList::kNotMoved, 1);
    CDogFightRules rules(m_strike, m_interceptors, m_header, m_random);
    rules.BeginCombat();
    ASSERT_EQ(&m_zero, TakeAlone(rules, m_random));
    EXPECT_EQ(0, rules.ResolveShooting());
    EXPECT_EQ(3, rules.GetShots());
    EXPECT_EQ(1u, m_random.Bounds().size()) << "only the shooter's draw";
}

TEST_F(DogFightRulesTest, TheTurnGoesBackToTheRightGroupsAndInToThePanel) {
    MakeType(m_wildcat, "F4F", kAirNationUsa, kAirRoleFighter, 20);
    MakeType(m_zero, "一式陸攻", kAirNationNavy, kAirRoleBomber, 1);
    m_wildcat.m_nFixedGunPower = 30;
    m_zero.m_nTurretGunPower = 40;
    // The raid shoots this time, at bombers rising from the base; earlier losses stay in the tallies.
    const int raid = Fly(m_strike, m_wildcat, kMissionBomb1, 1);
    const int base = Fly(m_interceptors, m_zero, kMissionIntercept, 4);
    m_interceptors.m_Group.ShootDown(base);
    CDogFightRules rules(m_strike, m_interceptors, m_header, m_random);
    rules.BeginCombat();
    ASSERT_EQ(&m_wildcat, TakeAlone(rules, m_random));
    m_random.Push({0, 0, 0, 0});
    ASSERT_EQ(1, rules.ResolveShooting());
    EXPECT_EQ(CDogFightRules::kStrikeGroupShoots, rules.GetShooterSide());
    rules.ApplyTurnResult();
    EXPECT_EQ(0, Ready(m_strike, raid));
    EXPECT_EQ(1, m_strike.m_Group.GetShotDown(raid));
    EXPECT_EQ(2, Ready(m_interceptors, base));
    EXPECT_EQ(2, m_interceptors.m_Group.GetShotDown(base));

    CStringArrayPlus panel;
    rules.WriteTurnResult(panel);
    ASSERT_EQ(4, panel.GetSize());
    EXPECT_STREQ("F4Fの攻撃により", panel.GetAt(0)->GetString());
    EXPECT_EQ(CDogFightRules::kHeadingColor, panel.GetLineColor(0));
    EXPECT_NE(std::string::npos, std::string(panel.GetAt(1)->GetString()).find("一式陸攻"));
    EXPECT_EQ(CDogFightRules::kJapaneseLineColor, panel.GetLineColor(1));
    EXPECT_STREQ("反撃により", panel.GetAt(2)->GetString());
    EXPECT_EQ(CDogFightRules::kHeadingColor, panel.GetLineColor(2));
    EXPECT_NE(std::string::npos, std::string(panel.GetAt(3)->GetString()).find("F4F"));
    EXPECT_EQ(CDogFightRules::kAlliedLineColor, panel.GetLineColor(3));
}

TEST_F(DogFightRulesTest, APanelSaysWhenOnlyReturnFireOrNothingHit) {
    MakeType(m_zero, "零戦", kAirNationNavy, kAirRoleFighter, 20);
    MakeType(m_b17, "B-17", kAirNationUsa, kAirRoleBomber, 1);
    m_zero.m_nFixedGunPower = -20;
    m_b17.m_nTurretGunPower = 40;
    Fly(m_interceptors, m_zero, kMissionIntercept, 1);
    Fly(m_strike, m_b17, kMissionBomb1, 5);
    {
        CDogFightRules rules(m_strike, m_interceptors, m_header, m_random);
        rules.BeginCombat();
        ASSERT_EQ(&m_zero, TakeAlone(rules, m_random));
        m_random.Push({0, 0, 0, 0});
        ASSERT_EQ(1, rules.ResolveShooting());
        CStringArrayPlus panel;
        rules.WriteTurnResult(panel);
        ASSERT_EQ(2, panel.GetSize());
        EXPECT_STREQ("反撃により", panel.GetAt(0)->GetString());
        EXPECT_EQ(CDogFightRules::kJapaneseLineColor, panel.GetLineColor(1));
    }
    m_b17.m_nTurretGunPower = 0;
    CDogFightRules rules(m_strike, m_interceptors, m_header, m_random);
    rules.BeginCombat();
    ASSERT_EQ(&m_zero, TakeAlone(rules, m_random));
    m_random.Push({0, 0, 0});
    ASSERT_EQ(1, rules.ResolveShooting());
    CStringArrayPlus panel;
    rules.WriteTurnResult(panel);
    ASSERT_EQ(1, panel.GetSize());
    EXPECT_STREQ("双方損害なし", panel.GetAt(0)->GetString());
    EXPECT_EQ(CDogFightRules::kNoLossColor, panel.GetLineColor(0));
}

TEST_F(DogFightRulesTest, TheTurnIsTracedShotByShotWhenAsked) {
    // One sure shot at one bomber, which fires back and misses: 20 - 1 = 19 faster, firepower
    // 12 + 8 / 4 - 4 = 10, return fire 6 / 2 - 3 = 0.
    MakeType(m_zero, "零戦", kAirNationNavy, kAirRoleFighter, 20);
    MakeType(m_b17, "B-17", kAirNationUsa, kAirRoleBomber, 1);
    m_zero.m_nFixedGunPower = 12;
    m_zero.m_nFixedCannonPower = 8;
    m_zero.m_nDefence = 3;
    m_b17.m_nDefence = 4;
    m_b17.m_nTurretGunPower = 6;
    Fly(m_strike, m_b17, kMissionBomb1, 1);
    Fly(m_interceptors, m_zero, kMissionIntercept, 1);
    CDogFightRules rules(m_strike, m_interceptors, m_header, m_random);
    rules.BeginCombat();
    ASSERT_EQ(&m_zero, TakeAlone(rules, m_random));
    {
        TraceCapture quiet(TraceCapture::Keep::TextLines);
        m_random.Push({0, 7, 61, 95});
        ASSERT_EQ(1, rules.ResolveShooting());
        EXPECT_TRUE(quiet.Lines().empty()) << "nothing is traced while the flag is off";
    }
    ScopedCheckFlag on(CFDOGFIGHT);
    TraceCapture trace(TraceCapture::Keep::TextLines);
    // Target 0, caught at 7, fire roll 61 (60 shoots down, 95 repels), return fire at 95 (30, 70).
    m_random.Push({0, 7, 61, 95});
    ASSERT_EQ(1, rules.ResolveShooting());
    const std::vector<std::string> expected = {
        "    零戦の射撃",
        "    射撃回数1",
        "      乱数0",
        "      目標B-17",
        "       20 - 1 速度差19",
        "      捕捉率100 練度修正0 乱数7",
        "        捕捉！",
        "        火力差 10 撃墜率 60 乱数 61",
        "        撃退率95",
        "        撃退！",
        "          反撃判定 火力差  0 撃墜率 30 乱数 95",
        "          撃退率70",
        "          無効！",
    };
    EXPECT_EQ(expected, trace.Lines(5));
}

} // namespace
