#include "air/BombingForceRules.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "air/AirForce.h"
#include "model/Air.h"
#include "model/AirBombingInfo.h"
#include "model/AirTables.h"
#include "model/BasePoint.h"
#include "model/Class.h"
#include "model/ClassTables.h"
#include "model/Ship.h"
#include "model/ShipArray.h"
#include "model/SinarioHeader.h"
#include "model/StringArrayPlus.h"
#include "tests/support/ScriptedRandomSource.h"

namespace {

constexpr int kFleetRaidRow = 3;
constexpr int kFleetRaidHighAngleGun = 15; // 12.7cm高角砲
constexpr int kFleetRaidMachineGun = 24;   // 機銃

std::vector<std::string> FleetRaidLog(const CBombingForceRules& rules) {
    std::vector<std::string> lines;
    for (int i = 0; i < rules.m_log.GetSize(); ++i)
        lines.push_back(rules.m_log.GetAt(i)->GetString());
    return lines;
}

// A Japanese strike group over an Allied fleet at sea; crews of the best skill (factor 1.2), so
// every step that applies the crew factor shows it.
class BombingForceRulesTest : public ::testing::Test {
protected:
    BombingForceRulesTest() {
        for (int& skill : header.m_anAircrewSkill)
            skill = 80;
        for (int kind = 0; kind < 16; ++kind) {
            header.HitRateLevel(kind, kSideJapan) = 0;
            header.HitRateLevel(kind, kSideAllied) = 0;
        }
        header.m_nLevelBombingShip = 2;
        fleet.SetOwner(kSideAllied);
        group.m_nSide = kSideJapan;
        group.m_nMission = kAirMissionDayBombing;
        group.m_pTarget = &fleet;
    }

    CAir& NewType(const char* name, int bombType, int bombs, bool dive = false) {
        types.push_back(std::make_unique<CAir>());
        CAir& type = *types.back();
        type.m_strName = name;
        type.m_bDiveBomber = dive ? 1 : 0;
        type.m_missions[kFleetRaidRow].m_nMobility = 1;
        type.m_missions[kFleetRaidRow].m_nBombType = bombType;
        type.m_missions[kFleetRaidRow].m_nBombCount = bombs;
        return type;
    }
    int Fly(CAir& type, int n) {
        const int slot = group.m_Group.FindOrAddLoadoutSlot(&type, kFleetRaidRow);
        group.m_Group.AddCount(slot, CAirList::kNotMoved, n);
        return slot;
    }
    CShip& Sail(int shipType, int upperSteps, const char* name, int speed = 18, int highAngle = 0, int machineGuns = 0) {
        classes.push_back(std::make_unique<CClass>());
        CClass& shipClass = *classes.back();
        shipClass.m_nType = shipType;
        shipClass.m_nUpperSteps = upperSteps;
        shipClass.m_nHullId = -1;
        shipClass.m_nSpeed = speed;
        shipClass.m_nWeapon[0] = kFleetRaidHighAngleGun;
        shipClass.m_nCount[0] = highAngle;
        shipClass.m_nWeapon[1] = kFleetRaidMachineGun;
        shipClass.m_nCount[1] = machineGuns;
        ships.push_back(std::make_unique<CShip>());
        CShip& ship = *ships.back();
        ship.m_pClass = &shipClass;
        ship.m_nNameId = -1;
        ship.m_strOwnName = name;
        ship.m_nState = kShipStateNotMoved;
        ship.m_nAllegiance = kSideAllied;
        ship.m_nUpperSteps = upperSteps;
        ship.m_pLocation = &fleet;
        ship.m_nWeaponUses[0] = 3;
        ship.m_nWeaponUses[1] = 3;
        fleetShips.Add(&ship);
        return ship;
    }
    std::unique_ptr<CBombingForceRules> Rules() {
        auto rules = std::make_unique<CBombingForceRules>(group, fleetShips, kSideAllied, header, random);
        rules->BuildTargetList();
        return rules;
    }

    std::vector<std::unique_ptr<CAir>> types;
    std::vector<std::unique_ptr<CClass>> classes;
    std::vector<std::unique_ptr<CShip>> ships;
    CBasePoint fleet;
    CShipArray fleetShips;
    CSinarioHeader header;
    CAirForce group;
    CScriptedRandomSource random;
};

TEST_F(BombingForceRulesTest, TargetsAreLargeShipsThenMerchantsThenSmallShipsWithoutSubmarines) {
    CShip& destroyer = Sail(kShipTypeDestroyer, 10, "駆逐");
    CShip& transport = Sail(kShipTypeTransport, 20, "輸送");
    CShip& submarine = Sail(kShipTypeSubmarine, 10, "潜水");
    CShip& cruiser = Sail(7, 60, "巡洋");
    CShip& battleship = Sail(4, 200, "戦艦");
    auto rules = Rules();
    ASSERT_EQ(rules->m_Targets.GetSize(), 4);
    EXPECT_EQ(rules->m_Targets.GetAtOrNull(0), &battleship);
    EXPECT_EQ(rules->m_Targets.GetAtOrNull(1), &cruiser);
    EXPECT_EQ(rules->m_Targets.GetAtOrNull(2), &transport);
    EXPECT_EQ(rules->m_Targets.GetAtOrNull(3), &destroyer);
    EXPECT_EQ(rules->m_Display.GetSize(), 4);
    EXPECT_EQ(rules->m_Targets.IndexOfObject(&submarine), -1);
}

TEST_F(BombingForceRulesTest, TheRaidRecordTakesTheFleetsShipsOnceOnTheOwnersSide) {
    Sail(4, 200, "戦艦");
    Sail(kShipTypeSubmarine, 10, "潜水");
    CAirBombingInfo record;
    CBombingForceRules rules(group, fleetShips, kSideAllied, header, random);
    rules.m_pRecord = &record;
    rules.BuildTargetList();
    EXPECT_EQ(record.m_nShipCounts[kSideAllied][0], 1); // battleships
    EXPECT_EQ(record.m_nShipCounts[kSideAllied][4], 1); // submarines count, though no target
    EXPECT_EQ(record.m_nShipCounts[kSideJapan][0], 0);
    Sail(4, 200, "戦艦二");
    rules.BuildTargetList();
    EXPECT_EQ(record.m_nShipCounts[kSideAllied][0], 1) << "counted once";
}

TEST_F(BombingForceRulesTest, AFleetWithoutHighAngleGunsGoesStraightToTheFirstAttack) {
    Fly(NewType("九七艦攻", kBombTorpedo, 1), 9);
    Sail(kShipTypeTransport, 20, "輸送");
    auto rules = Rules();
    EXPECT_EQ(rules->BeginAntiAircraft(), 0);
    EXPECT_EQ(FleetRaidLog(*rules), (std::vector<std::string>{"使用高角砲総数：0門", "対空砲火なし"}));
    EXPECT_TRUE(random.Bounds().empty());
}

TEST_F(BombingForceRulesTest, HighAngleFireUsesTheRateAloneAndEndsTheRaidWhenNoAircraftIsLeft) {
    CAir& type = NewType("九七艦攻", kBombTorpedo, 1); // defence 0: 70 shot down, 20 repelled
    const int slot = Fly(type, 2);
    Sail(4, 200, "戦艦", 20, 6);
    auto rules = Rules();
    rules->m_tech.alliedVtFuse = true;
    // Two aircraft: at most three guns.
    EXPECT_EQ(rules->BeginAntiAircraft(), 6);
    EXPECT_EQ(FleetRaidLog(*rules), (std::vector<std::string>{"使用高角砲総数：6門", "対空砲火命中率20％",
                                                              "ＶＴヒューズにより命中率１．３倍", "最終命中率26％"}));
    random.Push({15, 25, 69,  // aircraft 1; hit below 26; shot down
                 0, 26,       // aircraft 0; missed
                 9, 0, 89});  // aircraft 0; hit; repelled
    rules->RollAntiAircraft();
    EXPECT_EQ(random.Bounds(), (std::vector<int>{20, 100, 100, 10, 100, 10, 100, 100}));
    rules->m_log.Clear();
    EXPECT_FALSE(rules->FinishAntiAircraft());
    EXPECT_EQ(rules->m_log.GetAt(0)->GetString(), std::string("対空砲火により"));
    EXPECT_EQ(FleetRaidLog(*rules).back(), "全機撃墜・撃退");
    EXPECT_EQ(group.m_Group.GetShotDown(slot), 1);
    EXPECT_EQ(group.m_Group.GetRepelled(slot), 1);
}

// The fleet's guns take the day, night or high-altitude rate by the raid's mission (here 20, 10
// and 15 %); the VT fuse raises only an Allied fleet's rate.
TEST_F(BombingForceRulesTest, TheGunsRateFollowsTheMissionAndTheVtFuseServesAlliedFleetsOnly) {
    Fly(NewType("九七艦攻", kBombTorpedo, 1), 2);
    CShip& battleship = Sail(4, 200, "戦艦", 20, 6);
    struct Case {
        int mission;
        int fleetSide;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {kAirMissionHighAltitudeBombing, kSideAllied, {"対空砲火命中率15％", "最終命中率15％"}},
        {kAirMissionNightBombing, kSideAllied, {"対空砲火命中率10％", "最終命中率10％"}},
        {kAirMissionDayBombing, kSideAllied, {"対空砲火命中率20％", "最終命中率20％"}},
        {kAirMissionCounterAttack, kSideAllied, {"対空砲火命中率20％", "最終命中率20％"}},
        {kAirMissionDayBombing, kSideJapan, {"対空砲火命中率20％", "最終命中率20％"}},
    };
    for (const Case& c : cases) {
        for (bool vt : {false, true}) {
            group.m_nMission = c.mission;
            battleship.m_nWeaponUses[0] = 3; // the guns fire afresh
            CBombingForceRules rules(group, fleetShips, c.fleetSide, header, random);
            rules.BuildTargetList();
            rules.m_tech.alliedVtFuse = vt;
            EXPECT_EQ(rules.BeginAntiAircraft(), 6);
            std::vector<std::string> lines = {"使用高角砲総数：6門"};
            if (vt && c.fleetSide == kSideAllied) {
                lines.push_back(c.lines[0]);
                lines.push_back("ＶＴヒューズにより命中率１．３倍");
                lines.push_back(c.mission == kAirMissionHighAltitudeBombing ? "最終命中率20％"
                                : c.mission == kAirMissionNightBombing      ? "最終命中率13％"
                                                                            : "最終命中率26％");
            } else {
                lines.insert(lines.end(), c.lines.begin(), c.lines.end());
            }
            EXPECT_EQ(FleetRaidLog(rules), lines)
                << "mission " << c.mission << ", fleet side " << c.fleetSide << (vt ? ", VT fuse" : "");
        }
    }
}

// Ten aircraft or more: each gun draws its target among them directly; below ten the draw is
// made ten times finer and divided.
TEST_F(BombingForceRulesTest, TheGunsDrawTheirTargetTenTimesFinerBelowTenAircraft) {
    struct Case {
        int aircraft;
        int nth;
        std::vector<int> bounds;
    };
    for (const Case& c : {Case{10, 9, {10, 100}}, Case{9, 89, {90, 100}}}) {
        group.m_Group.Clear();
        Fly(NewType("九七艦攻", kBombTorpedo, 1), c.aircraft);
        fleetShips.RemoveAll();
        Sail(4, 200, "戦艦", 20, 1);
        CScriptedRandomSource draws{c.nth, 99};
        CBombingForceRules rules(group, fleetShips, kSideAllied, header, draws);
        rules.BuildTargetList();
        ASSERT_EQ(rules.BeginAntiAircraft(), 1);
        rules.RollAntiAircraft();
        EXPECT_EQ(draws.Bounds(), c.bounds) << c.aircraft << " aircraft";
    }
}

TEST_F(BombingForceRulesTest, NoLossToTheGunsIsReported) {
    Fly(NewType("九七艦攻", kBombTorpedo, 1), 12);
    Sail(4, 200, "戦艦", 20, 1);
    auto rules = Rules();
    rules->BeginAntiAircraft();
    random.Push({11, 99});
    rules->RollAntiAircraft();
    rules->m_log.Clear();
    EXPECT_TRUE(rules->FinishAntiAircraft());
    EXPECT_EQ(FleetRaidLog(*rules), (std::vector<std::string>{"対空砲火による損害なし"}));
}

struct FleetMachineGunCase {
    int mission;
    int bombType;
    bool dive;
    bool guns;
    const char* line; // the line after the announcement; null when the guns fire
};

class BombingForceAnnounceTest : public BombingForceRulesTest,
                                 public ::testing::WithParamInterface<FleetMachineGunCase> {};

TEST_P(BombingForceAnnounceTest, OnlyTorpedoAndDiveAttacksByDayMeetMachineGuns) {
    const FleetMachineGunCase& c = GetParam();
    group.m_nMission = c.mission;
    const int slot = Fly(NewType("九九艦爆", c.bombType, 1, c.dive), 6);
    CShip& ship = Sail(4, 200, "長門");
    auto rules = Rules();
    EXPECT_EQ(rules->AnnounceTarget(slot, ship, 3), c.guns);
    const std::vector<std::string> log = FleetRaidLog(*rules);
    ASSERT_EQ(log.size(), c.guns ? 1u : 2u);
    EXPECT_EQ(log[0].substr(0, 8), std::string("戦艦長門")); // type and name lead the line
    if (!c.guns) {
        EXPECT_EQ(log[1], c.line);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BombingForceAnnounceTest,
    ::testing::Values(FleetMachineGunCase{kAirMissionDayBombing, kBombTorpedo, false, true, nullptr},
                      FleetMachineGunCase{kAirMissionDayBombing, kBombSmall, true, true, nullptr},
                      FleetMachineGunCase{kAirMissionCounterAttack, kBombSmall, true, true, nullptr},
                      FleetMachineGunCase{kAirMissionDayBombing, kBombLarge, false, false, "水平爆撃のため機銃射撃なし"},
                      FleetMachineGunCase{kAirMissionNightBombing, kBombTorpedo, false, false, "夜間爆撃のため機銃射撃なし"},
                      FleetMachineGunCase{kAirMissionHighAltitudeBombing, kBombSmall, true, false,
                                          "高高度爆撃のため機銃射撃なし"}));

TEST_F(BombingForceRulesTest, MachineGunsAreCutToNinePerAttackerAndSpentAfterTheFire) {
    header.m_nFleetAaLimit = 1;
    const int slot = Fly(NewType("九七艦攻", kBombTorpedo, 1), 8);
    CShip& ship = Sail(4, 200, "長門", 20, 0, 30);
    auto rules = Rules();
    // Two aircraft on the ship: 18 guns at most. Rate 7 %.
    random.Push({6, 0,   // hit; shot down
                 7,      // missed
                 0, 80}); // hit; repelled: the last one, the fire stops
    EXPECT_EQ(rules->ShipMachineGunFire(slot, ship, 2), 18);
    EXPECT_EQ(FleetRaidLog(*rules), (std::vector<std::string>{"機銃による対空射撃：30門", "対雷撃命中率7％"}));
    EXPECT_EQ(random.Left(), 0u);
    EXPECT_EQ(ship.m_nWeaponUses[1], 3) << "spent only after the animation";
    int aircraft = 2;
    rules->m_log.Clear();
    rules->TakeMachineGunResult(slot, ship, aircraft);
    EXPECT_EQ(ship.m_nWeaponUses[1], 2);
    EXPECT_EQ(aircraft, 0);
    EXPECT_EQ(group.m_Group.GetCount(slot, CAirList::kNotMoved), 6);
    EXPECT_GT(rules->m_log.GetSize(), 0);
    EXPECT_EQ(rules->m_log.IndexOf("損害なし"), -1);
}

TEST_F(BombingForceRulesTest, AShipWithoutMachineGunsLetsTheAttackThrough) {
    const int slot = Fly(NewType("九七艦攻", kBombTorpedo, 1), 8);
    CShip& ship = Sail(kShipTypeTransport, 20, "輸送");
    auto rules = Rules();
    EXPECT_EQ(rules->ShipMachineGunFire(slot, ship, 4), 0);
    int aircraft = 4;
    rules->TakeMachineGunResult(slot, ship, aircraft);
    EXPECT_EQ(FleetRaidLog(*rules), (std::vector<std::string>{"機銃による対空射撃なし", "損害なし"}));
    EXPECT_EQ(aircraft, 4);
    EXPECT_EQ(ship.m_nWeaponUses[1], 3);
}

struct FleetHitRateCase {
    int mission;
    int bombType;
    bool dive;
    int shipType;
    int steps;
    int speed;
    int weather;
    std::vector<std::string> lines; // after the bomb load
};

class BombingForceHitRateTest : public BombingForceRulesTest, public ::testing::WithParamInterface<FleetHitRateCase> {};

TEST_P(BombingForceHitRateTest, FactorsByMissionAndTarget) {
    const FleetHitRateCase& c = GetParam();
    group.m_nMission = c.mission;
    const int slot = Fly(NewType("攻撃機", c.bombType, 1, c.dive), 6);
    CShip& ship = Sail(c.shipType, c.steps, "標的", c.speed);
    auto rules = Rules();
    rules->m_nWeather = c.weather;
    rules->ComputeHitRate(slot, ship, 4);
    std::vector<std::string> log = FleetRaidLog(*rules);
    ASSERT_FALSE(log.empty());
    log.erase(log.begin());
    EXPECT_EQ(log, c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BombingForceHitRateTest,
    ::testing::Values(
        // High altitude and night: neither the crew nor the speed counts, only the size.
        FleetHitRateCase{kAirMissionHighAltitudeBombing, kBombLarge, false, kShipTypeDestroyer, 10, 30, 0,
                         {"高高度爆撃基本命中率1%", "目標規模修正0.8倍", "最終命中率1%"}},
        FleetHitRateCase{kAirMissionNightBombing, kBombLarge, false, kShipTypeTransport, 20, 8, 0,
                         {"夜間爆撃基本命中率1%", "最終命中率1%"}},
        // Torpedo at a slow large ship under 150 steps: 15 x 1.2 x 1.2 x 0.9 = 19.44.
        FleetHitRateCase{kAirMissionDayBombing, kBombTorpedo, false, 7, 100, 10, 0,
                         {"雷撃基本命中率15%", "練度修正1.2倍", "目標速力修正1.2倍", "目標規模修正0.9倍", "最終命中率19%"}},
        // Dive under cloud at a fast destroyer: 30 x 1.2 x 0.3 x 0.8 x 0.8 = 6.912.
        FleetHitRateCase{kAirMissionDayBombing, kBombSmall, true, kShipTypeDestroyer, 10, 35, 1,
                         {"急降下爆撃基本命中率30%", "練度修正1.2倍", "曇り修正0.3倍", "目標速力修正0.8倍",
                          "目標規模修正0.8倍", "最終命中率7%"}},
        // Level bombing at a battleship of middling speed: 2 x 1.2 = 2.4.
        FleetHitRateCase{kAirMissionDayBombing, kBombLarge, false, 4, 200, 24, 1,
                         {"水平爆撃基本命中率2%", "練度修正1.2倍", "最終命中率2%"}}));

// A torpedo at a large ship (no size factor): speed 12 and below is slow (x 1.2), above 24 fast
// (x 0.8), 13 to 24 neither. 15 x 1.2 = 18 before the speed.
TEST_F(BombingForceRulesTest, TheTargetSpeedFactorsChangeAboveTwelveAndAboveTwentyFour) {
    struct Case {
        int speed;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {12, {"雷撃基本命中率15%", "練度修正1.2倍", "目標速力修正1.2倍", "最終命中率22%"}},
        {13, {"雷撃基本命中率15%", "練度修正1.2倍", "最終命中率18%"}},
        {24, {"雷撃基本命中率15%", "練度修正1.2倍", "最終命中率18%"}},
        {25, {"雷撃基本命中率15%", "練度修正1.2倍", "目標速力修正0.8倍", "最終命中率14%"}},
    };
    const int slot = Fly(NewType("九七艦攻", kBombTorpedo, 1), 6);
    for (const Case& c : cases) {
        fleetShips.RemoveAll();
        CShip& ship = Sail(4, 200, "標的", c.speed);
        auto rules = Rules();
        rules->ComputeHitRate(slot, ship, 4);
        std::vector<std::string> log = FleetRaidLog(*rules);
        ASSERT_FALSE(log.empty());
        log.erase(log.begin()); // the bomb load
        EXPECT_EQ(log, c.lines) << "speed " << c.speed;
    }
}

TEST_F(BombingForceRulesTest, TheLevelBombingAntiShipSettingAndTheBombLoadAreLogged) {
    header.m_nLevelBombingShip = 1;
    header.HitRateLevel(kHitRateLevelBombing, kSideJapan) = 2;
    const int slot = Fly(NewType("一式陸攻", kBombMedium, 2), 6);
    CShip& ship = Sail(kShipTypeTransport, 20, "輸送", 18);
    auto rules = Rules();
    EXPECT_EQ(rules->ComputeHitRate(slot, ship, 4), 6); // 6 x 1.2 x 0.8 = 5.76
    EXPECT_EQ(FleetRaidLog(*rules), (std::vector<std::string>{"中型爆弾8発投下", "水平爆撃基本命中率6%", "練度修正1.2倍",
                                                              "水平爆撃対艦命中率修正0.8倍", "最終命中率6%"}));
}

TEST_F(BombingForceRulesTest, AttackersLeaveTheFormationAsRepelledAndASunkShipLeavesTheLists) {
    const int slot = Fly(NewType("九七艦攻", kBombTorpedo, 1), 6);
    CShip& battleship = Sail(4, 200, "長門");
    CShip& transport = Sail(kShipTypeTransport, 20, "輸送");
    header.m_nSinkCounter = 0;
    auto rules = Rules();
    battleship.m_nState = kShipStateSunk;
    rules->FinishShipAttack(slot, battleship, 4);
    EXPECT_EQ(header.m_nSinkCounter, 1);
    EXPECT_EQ(rules->m_Targets.GetSize(), 1);
    ASSERT_EQ(rules->m_Display.GetSize(), 2);
    EXPECT_EQ(rules->m_Display.GetAtOrNull(0), nullptr) << "the others keep their places";
    EXPECT_EQ(rules->m_Display.GetAtOrNull(1), &transport);
    EXPECT_EQ(group.m_Group.GetCount(slot, CAirList::kNotMoved), 2);
    rules->FinishShipAttack(slot, transport, 2);
    EXPECT_EQ(rules->m_Targets.GetSize(), 1) << "a ship afloat stays a target";
    EXPECT_EQ(group.m_Group.GetCount(slot, CAirList::kNotMoved), 0);
    EXPECT_EQ(group.m_Group.GetRepelled(slot), 6);
    EXPECT_EQ(group.m_Group.GetShotDown(slot), 0);
}

TEST_F(BombingForceRulesTest, ShipHitsAreKeptWithinTheSharedBand) {
    auto rules = Rules();
    random.Push({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(rules->RollShipHits(10, 20), 3) << "two expected: at most three";
}

} // namespace

namespace {

TEST_F(BombingForceRulesTest, TheRaidEndsWithTheLastShipOrTheLastArmedAircraft) {
    const int slot = Fly(NewType("九七艦攻", kBombTorpedo, 1), 2);
    Sail(kShipTypeTransport, 20, "輸送");
    auto rules = Rules();
    EXPECT_EQ(rules->CheckNextAttack(), FleetRaidNext::Attack);
    EXPECT_TRUE(rules->m_log.IsEmpty());
    group.m_Group.RepelAircraft(slot, -1);
    EXPECT_EQ(rules->CheckNextAttack(), FleetRaidNext::NoArmedAircraft);
    EXPECT_EQ(group.m_pTarget, &fleet);
    rules->m_Targets.RemoveAll();
    EXPECT_EQ(rules->CheckNextAttack(), FleetRaidNext::FleetDestroyed);
    EXPECT_EQ(group.m_pTarget, nullptr);
    EXPECT_EQ(FleetRaidLog(*rules), (std::vector<std::string>{"爆撃終了", "爆撃終了"}));
}

TEST_F(BombingForceRulesTest, AShipThatGetsNoAttackerIsNoTarget) {
    const int slot = Fly(NewType("九七艦攻", kBombTorpedo, 1), 1);
    CShip& first = Sail(kShipTypeTransport, 20, "輸送一");
    CShip& second = Sail(kShipTypeTransport, 20, "輸送二");
    auto rules = Rules();
    // One aircraft over two ships: whichever way the draws go, one ship is left without.
    rules->AssignTargets(slot, CShipArray::kTargetAny, 2);
    ASSERT_EQ(rules->m_UnitTargets.GetSize(), 1);
    EXPECT_EQ(rules->m_UnitAircraft[0], 1u);
    CShip* target = rules->m_UnitTargets.GetAtOrNull(0);
    EXPECT_TRUE(target == &first || target == &second);
    rules->FinishShipAttack(slot, *target, 1);
    EXPECT_EQ(rules->m_UnitTargets.GetSize(), 0);
    EXPECT_EQ(rules->m_UnitAircraft.GetSize(), 0);
}

} // namespace
