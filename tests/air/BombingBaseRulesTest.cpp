#include "air/BombingBaseRules.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "air/AirForce.h"
#include "model/Air.h"
#include "model/AirBombingInfo.h"
#include "model/AirTables.h"
#include "model/Base.h"
#include "model/BaseTables.h"
#include "model/Class.h"
#include "model/ClassTables.h"
#include "model/Corps.h"
#include "model/CorpsTables.h"
#include "model/Materials.h"
#include "model/Ship.h"
#include "model/ShipArray.h"
#include "model/SinarioHeader.h"
#include "tests/support/ScriptedRandomSource.h"

namespace {

// The mission row every raid type here flies on.
constexpr int kBaseRaidRow = 2;
constexpr int kBaseRaidHighAngleGun = 15; // 12.7cm高角砲
constexpr int kBaseRaidMachineGun = 24;   // 機銃

std::vector<std::string> BaseRaidLog(const CBombingBaseRules& rules) {
    std::vector<std::string> lines;
    for (int i = 0; i < rules.m_log.GetSize(); ++i)
        lines.push_back(rules.m_log.GetAt(i)->GetString());
    return lines;
}

bool BaseRaidLogHas(const CBombingBaseRules& rules, const char* line) { return rules.m_log.IndexOf(line) >= 0; }

// A Japanese strike group over an Allied base on open ground; crews of average skill (factor 1).
class BombingBaseRulesTest : public ::testing::Test {
protected:
    BombingBaseRulesTest() {
        for (int& skill : header.m_anAircrewSkill)
            skill = 50;
        for (int kind = 0; kind < 16; ++kind) {
            header.HitRateLevel(kind, kSideJapan) = 0;
            header.HitRateLevel(kind, kSideAllied) = 0;
        }
        base.m_strName = "目標";
        base.SetOwner(kSideAllied);
        base.m_nTerrain = 0;
        group.m_nSide = kSideJapan;
        group.m_nMission = kAirMissionDayBombing;
        group.m_pTarget = &base;
    }

    CAir& NewType(const char* name, int bombType, int bombs, bool dive = false, int size = 2, int defence = 0) {
        types.push_back(std::make_unique<CAir>());
        CAir& type = *types.back();
        type.m_strName = name;
        type.m_nSize = size;
        type.m_nDefence = defence;
        type.m_bDiveBomber = dive ? 1 : 0;
        type.m_missions[kBaseRaidRow].m_nMobility = 1;
        type.m_missions[kBaseRaidRow].m_nBombType = bombType;
        type.m_missions[kBaseRaidRow].m_nBombCount = bombs;
        return type;
    }
    int Fly(CAir& type, int n) {
        const int slot = group.m_Group.FindOrAddLoadoutSlot(&type, kBaseRaidRow);
        group.m_Group.AddCount(slot, CAirList::kNotMoved, n);
        return slot;
    }
    CCorps& Garrison(const char* shortName, int n, int kind = kCorpsKindAttack, int antiAir = 0, int durability = 20) {
        corps.push_back(std::make_unique<CCorps>());
        CCorps& type = *corps.back();
        type.m_strShortName = shortName;
        type.m_nKind = kind;
        type.m_nAntiAirFire = antiAir;
        type.m_nDurability = durability;
        const int slot = base.m_CorpsList.FindOrAdd(&type);
        base.m_CorpsList.AddCount(slot, CCorpsList::kNotMoved, n);
        return type;
    }
    CShip& InPort(int shipType, int upperSteps, int highAngleMounts = 0, int machineGuns = 0) {
        classes.push_back(std::make_unique<CClass>());
        CClass& shipClass = *classes.back();
        shipClass.m_nType = shipType;
        shipClass.m_nUpperSteps = upperSteps;
        shipClass.m_nHullId = -1;
        shipClass.m_nWeapon[0] = kBaseRaidHighAngleGun;
        shipClass.m_nCount[0] = highAngleMounts;
        shipClass.m_nWeapon[1] = kBaseRaidMachineGun;
        shipClass.m_nCount[1] = machineGuns;
        ships.push_back(std::make_unique<CShip>());
        CShip& ship = *ships.back();
        ship.m_pClass = &shipClass;
        ship.m_nNameId = -1;
        ship.m_strOwnName = "標的";
        ship.m_nState = kShipStateNotMoved;
        ship.m_nAllegiance = kSideAllied;
        ship.m_nUpperSteps = upperSteps;
        ship.m_pLocation = &base;
        ship.m_nWeaponUses[0] = 3;
        ship.m_nWeaponUses[1] = 3;
        port.Add(&ship);
        return ship;
    }

    std::vector<std::unique_ptr<CAir>> types;
    std::vector<std::unique_ptr<CCorps>> corps;
    std::vector<std::unique_ptr<CClass>> classes;
    std::vector<std::unique_ptr<CShip>> ships;
    CBase base;
    CShipArray port;
    CSinarioHeader header;
    CAirForce group;
    CAirBombingInfo record;
    CScriptedRandomSource random;
};

// --- anti-aircraft fire

TEST_F(BombingBaseRulesTest, NoGarrisonFireAndNoShipsFireNoGun) {
    Fly(NewType("九七艦攻", kBombMedium, 1), 10);
    Garrison("歩兵", 5);
    CBombingBaseRules rules(group, base, port, header, random);
    EXPECT_EQ(rules.BeginAntiAircraft(), 0);
    EXPECT_EQ(BaseRaidLog(rules), (std::vector<std::string>{"部隊対空火力合計：0 ⇒ 使用高射砲0門", "対空砲火なし"}));
    EXPECT_TRUE(random.Bounds().empty());
    EXPECT_EQ(group.m_Group.GetCount(0, CAirList::kNotMoved), 10);
}

TEST_F(BombingBaseRulesTest, AJapaneseBaseWithoutAmmunitionLeavesTheFireToTheShipsInPort) {
    base.SetOwner(kSideJapan);
    group.m_nSide = kSideAllied;
    Fly(NewType("B-17", kBombLarge, 4), 10);
    Garrison("高射", 2, kCorpsKindDefence, 50); // 100 points of fire: 10 guns
    CShip& ship = InPort(kShipTypeDestroyer, 10, 4);
    random.Push({0, 99, 1, 99, 2, 99, 3, 99}); // four guns, all miss
    CBombingBaseRules rules(group, base, port, header, random);
    EXPECT_EQ(rules.BeginAntiAircraft(), 4);
    const std::vector<std::string> log = BaseRaidLog(rules);
    ASSERT_GE(log.size(), 4u);
    EXPECT_EQ(log[0], "部隊対空火力合計：100");
    EXPECT_EQ(log[1], "弾薬不足により高射砲0門");
    EXPECT_EQ(log[2], "在泊艦船使用高角砲4門　計4門");
    EXPECT_EQ(log[3], "対空砲火命中率20%");
    EXPECT_EQ(ship.m_nWeaponUses[0], 2) << "the ship spent one use of its guns";
}

TEST_F(BombingBaseRulesTest, AJapaneseBasePaysOneAmmunitionForTwoGunsFromTheMovedHalfFirst) {
    base.SetOwner(kSideJapan);
    group.m_nSide = kSideAllied;
    Fly(NewType("B-17", kBombLarge, 4), 10);
    Garrison("高射", 2, kCorpsKindDefence, 50);
    base.m_nStock[kMaterialAmmunition][CBase::kNotMoved] = 10;
    base.m_nStock[kMaterialAmmunition][CBase::kMoved] = 3;
    // Ten guns at ten aircraft; every shot misses.
    for (int gun = 0; gun < 10; ++gun)
        random.Push({gun, 99});
    CBombingBaseRules rules(group, base, port, header, random);
    EXPECT_EQ(rules.BeginAntiAircraft(), 10);
    EXPECT_EQ(BaseRaidLog(rules)[0], "部隊対空火力合計：100 ⇒ 使用高射砲10門");
    EXPECT_EQ(base.m_nStock[kMaterialAmmunition][CBase::kMoved], 0);
    EXPECT_EQ(base.m_nStock[kMaterialAmmunition][CBase::kNotMoved], 8);
    EXPECT_EQ(random.Left(), 0u);
}

TEST_F(BombingBaseRulesTest, AShortAmmunitionStockFiresTwoGunsForEachUnitLeft) {
    base.SetOwner(kSideJapan);
    group.m_nSide = kSideAllied;
    Fly(NewType("B-17", kBombLarge, 4), 10);
    Garrison("高射", 2, kCorpsKindDefence, 50); // 100 points of fire: 10 guns, 5 units of ammunition
    base.m_nStock[kMaterialAmmunition][CBase::kNotMoved] = 3;
    for (int gun = 0; gun < 6; ++gun)
        random.Push({gun, 99}); // every shot misses
    CBombingBaseRules rules(group, base, port, header, random);
    EXPECT_EQ(rules.BeginAntiAircraft(), 6);
    const std::vector<std::string> log = BaseRaidLog(rules);
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[1], "弾薬不足により高射砲6門");
    EXPECT_EQ(base.GetStock(kMaterialAmmunition, CBase::kBoth), 0);
    EXPECT_EQ(random.Left(), 0u);
}

TEST_F(BombingBaseRulesTest, FireDrawsTheTargetScaledBelowTenThenTheHitThenItsOutcome) {
    Fly(NewType("九七艦攻", kBombMedium, 1, false, 1, 0), 10); // size 1: factor 8 → hit below 16
    Garrison("高射", 1, kCorpsKindDefence, 40);                 // four guns
    random.Push({0, 15, 0,     // shot down
                 3, 16,        // nine left: the draw below 90 is scaled to aircraft 0; missed
                 85, 0, 75,    // aircraft 8; repelled
                 5, 99});      // eight left; missed
    CBombingBaseRules rules(group, base, port, header, random);
    EXPECT_EQ(rules.BeginAntiAircraft(), 4);
    EXPECT_EQ(random.Bounds(), (std::vector<int>{10, 100, 100, 90, 100, 90, 100, 100, 80, 100}));
    EXPECT_EQ(rules.m_attack.GetShotDown(0), 1);
    EXPECT_EQ(rules.m_attack.GetRepelled(0), 1);
    EXPECT_EQ(rules.m_nFrames, 20);
    EXPECT_EQ(group.m_Group.GetCount(0, CAirList::kNotMoved), 10) << "the group keeps its count until the result";
    CStringArrayPlus lines;
    rules.TakeFireResult(lines);
    EXPECT_EQ(group.m_Group.GetCount(0, CAirList::kNotMoved), 8);
    EXPECT_GT(lines.GetSize(), 0);
}

TEST_F(BombingBaseRulesTest, StrategicBombingOfAnAlliedBaseIsRecorded) {
    group.m_nMission = kAirMissionStrategicDay;
    Fly(NewType("一式陸攻", kBombMedium, 2), 5);
    header.m_bStrategicBombing = 0;
    CBombingBaseRules rules(group, base, port, header, random);
    rules.BeginAntiAircraft();
    EXPECT_EQ(header.m_bStrategicBombing, 1);
}

struct BaseAntiAirRateCase {
    bool vtFuse;
    int region;
    bool surprise;
    std::vector<std::string> lines;
};

class BombingBaseAntiAirRateTest : public BombingBaseRulesTest,
                                   public ::testing::WithParamInterface<BaseAntiAirRateCase> {};

TEST_P(BombingBaseAntiAirRateTest, VtFuseAndSurpriseScaleTheRate) {
    const BaseAntiAirRateCase& c = GetParam();
    Fly(NewType("九七艦攻", kBombMedium, 1), 1);
    Garrison("高射", 1, kCorpsKindDefence, 10); // one gun
    base.m_nRegion = c.region;
    header.m_bSurpriseAttack = c.surprise ? 1 : 0;
    random.Push({0, 99}); // one aircraft: the draw below 10 scales to 0; missed
    CBombingBaseRules rules(group, base, port, header, random);
    rules.m_tech.alliedVtFuse = c.vtFuse;
    rules.BeginAntiAircraft();
    std::vector<std::string> log = BaseRaidLog(rules);
    log.erase(log.begin());
    EXPECT_EQ(log, c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BombingBaseAntiAirRateTest,
    ::testing::Values(
        BaseAntiAirRateCase{false, kRegionChina, false, {"対空砲火命中率20%"}},
        BaseAntiAirRateCase{true, kRegionChina, false, {"対空砲火命中率20%"}},
        BaseAntiAirRateCase{true, 0, false, {"対空砲火命中率20%", "ＶＴヒューズにより命中率１．３倍", "最終命中率26%"}},
        BaseAntiAirRateCase{true, 0, true,
                            {"対空砲火命中率20%", "ＶＴヒューズにより命中率１．３倍", "奇襲により命中率０．５倍",
                             "最終命中率13%"}}));

// --- hit rates

TEST_F(BombingBaseRulesTest, LevelBomberOnThePortTakesCrewAntiShipAnchorAndSizeFactors) {
    for (int& skill : header.m_anAircrewSkill)
        skill = 80; // factor 1.2
    header.HitRateLevel(kHitRateLevelBombing, kSideJapan) = 2; // 6 %
    header.m_nLevelBombingShip = 0;                            // 0.6
    const int slot = Fly(NewType("一式陸攻", kBombMedium, 2), 5);
    CShip& cruiser = InPort(7, 100); // 重巡 under 150 steps
    CBombingBaseRules rules(group, base, port, header, random);
    // 6 x 1.2 x 0.6 x 1.4 x 0.9 = 5.44
    EXPECT_EQ(rules.ComputeHitRate(slot, kBaseAttackPort, &cruiser, 3, false), 5);
    EXPECT_EQ(BaseRaidLog(rules),
              (std::vector<std::string>{"中型爆弾6発投下", "水平爆撃基本命中率6%", "練度修正1.2倍",
                                        "水平爆撃対艦命中率修正0.6倍", "停泊艦修正1.4倍", "目標規模修正0.9倍",
                                        "最終命中率5%"}));
}

TEST_F(BombingBaseRulesTest, TheJapaneseGuidedBombMultipliesALevelAttackOnAShipOnly) {
    header.HitRateLevel(kHitRateLevelBombing, kSideJapan) = 2;
    header.m_nLevelBombingShip = 2; // no anti-ship factor
    const int slot = Fly(NewType("一式陸攻", kBombMedium, 2), 5);
    CShip& merchant = InPort(kShipTypeTransport, 100);
    CBombingBaseRules rules(group, base, port, header, random);
    rules.m_tech.japaneseGuidedBomb = true;
    EXPECT_EQ(rules.ComputeHitRate(slot, kBaseAttackPort, &merchant, 5, false), 50); // 6 x 6 x 1.4 = 50.4
    EXPECT_TRUE(BaseRaidLogHas(rules, "イ号誘導弾修正6倍"));
    EXPECT_EQ(rules.ComputeHitRate(slot, kBaseAttackAirfield, nullptr, 0, false), 12) << "6 x 2 on the airfield";
}

TEST_F(BombingBaseRulesTest, TheRateStaysBetweenOneAndAHundred) {
    const int slot = Fly(NewType("一式陸攻", kBombMedium, 2), 5);
    group.m_nMission = kAirMissionAirborne; // no bombing rate at all
    CBombingBaseRules rules(group, base, port, header, random);
    EXPECT_EQ(rules.ComputeHitRate(slot, kBaseAttackUnits, nullptr, 0, false), 1);
    EXPECT_EQ(FinishHitRate(100.6, rules.m_log), 100);
}

struct BaseDiveWeatherCase {
    bool dive;
    int weather;
    int rate;
};

class BombingBaseWeatherTest : public BombingBaseRulesTest, public ::testing::WithParamInterface<BaseDiveWeatherCase> {};

TEST_P(BombingBaseWeatherTest, CloudCutsOnlyADiveAttack) {
    const BaseDiveWeatherCase& c = GetParam();
    header.HitRateLevel(kHitRateLevelBombing, kSideJapan) = 2;
    header.m_nLevelBombingShip = 2;
    const int slot = Fly(NewType("九九艦爆", kBombSmall, 1, c.dive), 4);
    CBombingBaseRules rules(group, base, port, header, random);
    rules.m_nWeather = c.weather;
    EXPECT_EQ(rules.ComputeHitRate(slot, kBaseAttackUnits, nullptr, 0, false), c.rate);
    EXPECT_EQ(BaseRaidLogHas(rules, "曇り修正0.3倍"), c.dive && c.weather == 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, BombingBaseWeatherTest,
                         ::testing::Values(BaseDiveWeatherCase{true, 0, 30}, BaseDiveWeatherCase{true, 1, 9},
                                           BaseDiveWeatherCase{true, 2, 30}, BaseDiveWeatherCase{false, 1, 6}));

TEST_F(BombingBaseRulesTest, AFactoryAttackOnlyLogsTheLoad) {
    const int slot = Fly(NewType("一式陸攻", kBombSmall, 2), 5);
    CBombingBaseRules rules(group, base, port, header, random);
    EXPECT_EQ(rules.ComputeHitRate(slot, kBaseAttackFactory, nullptr, 0, true), 0);
    EXPECT_EQ(BaseRaidLog(rules), (std::vector<std::string>{"小型爆弾10発投下"}));
}

// --- hits

TEST_F(BombingBaseRulesTest, UnitHitsAreKeptWithinSeventyToHundredThirtyPercentOfTheExpectation) {
    CBombingBaseRules rules(group, base, port, header, random);
    // 10 shots at 50 %: 5 expected, 3-6 allowed; all ten hit.
    for (int shot = 0; shot < 10; ++shot)
        random.Push({0});
    EXPECT_EQ(rules.RollUnitHits(10, 50), 6);
    // None hits.
    for (int shot = 0; shot < 10; ++shot)
        random.Push({99});
    EXPECT_EQ(rules.RollAirfieldHits(10, 50), 3);
    // Below one expected hit nothing is kept: three lucky hits stand.
    random.Push({0, 0, 0});
    EXPECT_EQ(rules.RollUnitHits(3, 30), 3);
    EXPECT_EQ(rules.RollFactoryHits(7), 7);
    EXPECT_EQ(random.Left(), 0u);
}

// The band's top is 130 % of the expectation for the garrison and the airfield alike: 100 shots at
// 50 % expect 50, so 35 to 65 stand; 7 shots expect 3.5, so at most 4.
TEST_F(BombingBaseRulesTest, UnitAndAirfieldHitsTopOutAtAHundredAndThirtyPercent) {
    CBombingBaseRules rules(group, base, port, header, random);
    struct Case {
        int shots;
        int draw; // every shot's draw
        int hits;
    };
    for (const Case& c : {Case{100, 0, 65}, Case{100, 99, 35}, Case{7, 0, 4}}) {
        for (bool airfield : {false, true}) {
            for (int shot = 0; shot < c.shots; ++shot)
                random.Push({c.draw});
            EXPECT_EQ(airfield ? rules.RollAirfieldHits(c.shots, 50) : rules.RollUnitHits(c.shots, 50), c.hits)
                << c.shots << " shots drawing " << c.draw << (airfield ? " at the airfield" : " at the garrison");
            EXPECT_EQ(random.Left(), 0u);
        }
    }
}

TEST_F(BombingBaseRulesTest, FortificationAndShipHitsFollowTheSharedHitRoll) {
    CBombingBaseRules rules(group, base, port, header, random);
    // 4 shots at 10 %: below one expected hit, at most two.
    random.Push({0, 0, 0, 0});
    EXPECT_EQ(rules.RollShipHits(4, 10), 2);
    random.Push({99, 99, 99, 99, 99, 99, 99, 99, 99, 99});
    EXPECT_EQ(rules.RollFortificationHits(10, 40), 2) << "at least half the expected four";
}

// --- damage

TEST_F(BombingBaseRulesTest, UnitStrikesAreSharedByCountAndKeptNearTheirExpectation) {
    Garrison("歩兵", 10, kCorpsKindAttack, 0, 20); // sheltered to 50
    Garrison("戦車", 2, kCorpsKindArmour, 0, 30);  // vehicles keep 30
    // Six medium bombs: 120 points, four strikes; one shared out, three drawn among 12 units.
    random.Push({0, 11, 5,  // infantry, tank, infantry
                 0, 0, 0,   // three infantry strikes hit, kept to one (150 % expected)
                 10});      // the tank strike hits
    CBombingBaseRules rules(group, base, port, header, random);
    rules.m_pRecord = &record;
    rules.ApplyUnitDamage(kBombMedium, 6);
    EXPECT_EQ(random.Bounds(), (std::vector<int>{12, 12, 12, 100, 100, 100, 100}));
    EXPECT_EQ(BaseRaidLog(rules),
              (std::vector<std::string>{"中型爆弾6発命中", "爆弾破壊力20 総火力120 打撃数4",
                                        "歩兵       1部隊   戦車       1両　", "撃破！"}));
    EXPECT_EQ(base.m_CorpsList.GetCount(0, CCorpsList::kNotMoved), 9);
    EXPECT_EQ(base.m_CorpsList.GetCount(1, CCorpsList::kNotMoved), 1);
    EXPECT_EQ(record.m_nUnitsDestroyed, 2);
}

TEST_F(BombingBaseRulesTest, NoHitMeansNoDamageStepAndNoDestroyedUnitMeansNoResult) {
    Garrison("歩兵", 10);
    CBombingBaseRules rules(group, base, port, header, random);
    rules.ApplyUnitDamage(kBombMedium, 0);
    EXPECT_EQ(BaseRaidLog(rules), (std::vector<std::string>{"命中弾なし"}));
    // Jungle: 60 points make one strike; it misses.
    base.m_nTerrain = 3;
    random.Push({0, 99});
    rules.m_log.Clear();
    rules.ApplyUnitDamage(kBombSmall, 6);
    EXPECT_EQ(BaseRaidLog(rules),
              (std::vector<std::string>{"小型爆弾6発命中", "爆弾破壊力10 総火力60 打撃数1", "戦果なし"}));
    EXPECT_EQ(base.m_CorpsList.GetCount(0, CCorpsList::kNotMoved), 10);
}

TEST_F(BombingBaseRulesTest, TenSmallBombsOnTheFactoryCostOnePoint) {
    base.m_nFactory = 1;
    base.m_nFactoryScale = 250;
    CBombingBaseRules rules(group, base, port, header, random);
    rules.m_pRecord = &record;
    rules.ApplyFactoryDamage(kBombSmall, rules.RollFactoryHits(10));
    EXPECT_EQ(BaseRaidLog(rules), (std::vector<std::string>{"小型爆弾10発命中", "爆弾破壊力10", "総破壊力100",
                                                            "工場生産力低下 250 ⇒ 249"}));
    EXPECT_EQ(base.m_nFactoryScale, 249);
    EXPECT_EQ(record.m_nProductionDrop, 1);
    EXPECT_TRUE(random.Bounds().empty());
}

TEST_F(BombingBaseRulesTest, FiveSmallBombsCostNothing) {
    base.m_nFactoryScale = 250;
    CBombingBaseRules rules(group, base, port, header, random);
    rules.ApplyFactoryDamage(kBombSmall, 5);
    EXPECT_EQ(BaseRaidLog(rules).back(), "損害なし");
    EXPECT_EQ(base.m_nFactoryScale, 250);
}

struct BaseUnrestCase {
    int side;
    int hits; // large bombs: 30 points each
    int order;
    int draw; // -1: no draw
    int orderAfter;
};

class BombingBaseUnrestTest : public BombingBaseRulesTest, public ::testing::WithParamInterface<BaseUnrestCase> {};

TEST_P(BombingBaseUnrestTest, PublicOrderFallsAtAJapaneseBaseLosingFifty) {
    const BaseUnrestCase& c = GetParam();
    base.SetOwner(c.side);
    base.m_nFactoryScale = 380;
    base.m_nPublicOrder = c.order;
    if (c.draw >= 0) random.Push({c.draw});
    CBombingBaseRules rules(group, base, port, header, random);
    rules.ApplyFactoryDamage(kBombLarge, c.hits);
    EXPECT_EQ(base.m_nPublicOrder, c.orderAfter);
    EXPECT_EQ(random.Left(), 0u);
    EXPECT_EQ(random.Bounds().size(), c.draw >= 0 ? 1u : 0u);
    const std::string line = "治安度低下 " + std::to_string(c.order) + " ⇒ " + std::to_string(c.orderAfter);
    EXPECT_EQ(BaseRaidLogHas(rules, line.c_str()), c.order != c.orderAfter);
}

INSTANTIATE_TEST_SUITE_P(Cases, BombingBaseUnrestTest,
                         ::testing::Values(BaseUnrestCase{kSideJapan, 100, 60, 4, 46},  // loss 50: 14 off
                                           BaseUnrestCase{kSideJapan, 98, 60, -1, 60},  // loss 49
                                           BaseUnrestCase{kSideAllied, 100, 60, -1, 60},
                                           BaseUnrestCase{kSideJapan, 100, 35, 10, 30}, // stops at 30
                                           BaseUnrestCase{kSideJapan, 100, 25, 10, 25})); // never raised

TEST_F(BombingBaseRulesTest, AFactoryFallingBelowAHundredLosesTheDocksAboveIt) {
    base.SetOwner(kSideJapan);
    base.m_nFactoryScale = 420;
    base.m_nPublicOrder = 80;
    CShipArray world;
    std::vector<std::unique_ptr<CShip>> docked;
    for (int dock : {2, 3, 5}) {
        docked.push_back(std::make_unique<CShip>());
        CShip& ship = *docked.back();
        ship.m_nNameId = -1;
        ship.m_strOwnName.Format("第%d艦", dock);
        ship.m_nState = kShipStateInDock;
        ship.m_nDockNumber = dock;
        ship.m_pLocation = &base;
        world.Add(&ship);
    }
    random.Push({0});
    CBombingBaseRules rules(group, base, port, header, random);
    rules.m_pAllShips = &world;
    rules.ApplyFactoryDamage(kBombLarge, 100); // 3000 points: 50 lost, 420 → 370, three docks left
    EXPECT_EQ(base.m_nFactoryScale, 370);
    ASSERT_EQ(rules.m_DestroyedDocks.GetSize(), 2);
    EXPECT_EQ(rules.m_DestroyedDocks.GetAtOrNull(0), docked[1].get());
    EXPECT_EQ(rules.m_DestroyedDocks.GetAtOrNull(1), docked[2].get());
    rules.m_log.Clear();
    rules.ReportDestroyedDocks();
    EXPECT_EQ(BaseRaidLog(rules),
              (std::vector<std::string>{"ドック数減少により", "入渠中の第3艦", "　　　　第5艦が破壊されました"}));
}

TEST_F(BombingBaseRulesTest, AStrategicRaidOnAUsNavalYardTakesAShipPerLostHundred) {
    group.m_nMission = kAirMissionStrategicDay;
    base.m_nFactory = CBombingBaseRules::kUsNavalYard;
    base.m_nFactoryScale = 1010;
    CBombingBaseRules rules(group, base, port, header, random);
    rules.ApplyFactoryDamage(kBombLarge, 250); // 7500 points: 125 lost, 1010 → 885
    EXPECT_EQ(rules.m_nScheduledShipsLost, 2);
    EXPECT_EQ(rules.m_DestroyedDocks.GetSize(), 0);
}

struct BaseAirfieldCase {
    int airfield;
    int airfieldAfter;
    const char* line;
};

class BombingBaseAirfieldTest : public BombingBaseRulesTest, public ::testing::WithParamInterface<BaseAirfieldCase> {};

TEST_P(BombingBaseAirfieldTest, TheAirfieldNeverFallsBelowThirty) {
    const BaseAirfieldCase& c = GetParam();
    base.m_nAirfield = c.airfield;
    CBombingBaseRules rules(group, base, port, header, random);
    rules.ApplyAirfieldDamage(kBombMedium, 5); // 100 points: 10 off
    EXPECT_EQ(base.m_nAirfield, c.airfieldAfter);
    EXPECT_EQ(BaseRaidLog(rules)[2], c.line);
}

INSTANTIATE_TEST_SUITE_P(Cases, BombingBaseAirfieldTest,
                         ::testing::Values(BaseAirfieldCase{25, 25, "飛行場能力低下なし"},
                                           BaseAirfieldCase{30, 30, "飛行場能力低下なし"},
                                           BaseAirfieldCase{35, 30, "飛行場能力低下 35 ⇒ 30"},
                                           BaseAirfieldCase{45, 35, "飛行場能力低下 45 ⇒ 35"}));

TEST_F(BombingBaseRulesTest, ParkedAircraftTakeTheStrikesEvenWhenTheAirfieldHoldsAtItsFloor) {
    base.m_nAirfield = 30;
    CAir& zero = NewType("零戦", kBombNone, 0);
    CAir& bomber = NewType("一式陸攻", kBombMedium, 2);
    const int zeroSlot = base.m_AirList.FindOrAddSlot(&zero);
    base.m_AirList.AddCount(zeroSlot, CAirList::kNotMoved, 10);
    base.m_AirList.AddCount(zeroSlot, CAirList::kMoved, 2);
    const int bomberSlot = base.m_AirList.FindOrAddSlot(&bomber);
    base.m_AirList.AddCount(bomberSlot, CAirList::kNotMoved, 8);
    // Ten strikes on 20 aircraft: 3 and 2 shared out, five drawn among the undamaged 9 and 6.
    random.Push({0, 8, 12, 11, 7});
    CBombingBaseRules rules(group, base, port, header, random);
    rules.m_pRecord = &record;
    rules.ApplyAirfieldDamage(kBombMedium, 5);
    EXPECT_EQ(random.Bounds(), (std::vector<int>{15, 14, 13, 12, 11}));
    EXPECT_EQ(BaseRaidLog(rules), (std::vector<std::string>{"中型爆弾5発命中", "爆弾破壊力20 総火力100",
                                                            "飛行場能力低下なし",
                                                            "零戦           5機   一式陸攻       5機", "撃破！"}));
    EXPECT_EQ(base.m_AirList.GetCount(zeroSlot, CAirList::kNotMoved), 7);
    EXPECT_EQ(base.m_AirList.GetCount(zeroSlot, CAirList::kMoved), 0);
    EXPECT_EQ(base.m_AirList.GetCount(bomberSlot, CAirList::kNotMoved), 3);
    EXPECT_EQ(record.m_nParkedDestroyed, 10);
}

TEST_F(BombingBaseRulesTest, AnEmptyAirfieldReportsNoParkedLoss) {
    base.m_nAirfield = 80;
    CBombingBaseRules rules(group, base, port, header, random);
    rules.ApplyAirfieldDamage(kBombMedium, 5);
    EXPECT_EQ(BaseRaidLog(rules).back(), "在地機戦果なし");
    EXPECT_EQ(base.m_nAirfield, 70);
}

TEST_F(BombingBaseRulesTest, FortificationLossEndingAtZeroLowersMorale) {
    base.m_nFortification = 10;
    base.m_nMorale = 3;
    CBombingBaseRules rules(group, base, port, header, random);
    rules.ApplyFortificationDamage(kBombMedium, 2); // 40 points: 8 off
    EXPECT_EQ(base.m_nFortification, 2);
    EXPECT_EQ(BaseRaidLog(rules).back(), "陣地8低下");
    rules.ApplyFortificationDamage(kBombMedium, 2);
    EXPECT_EQ(base.m_nFortification, 0);
    EXPECT_EQ(base.m_nMorale, 2);
    EXPECT_EQ(BaseRaidLog(rules).back(), "士気が2に低下");
}

// The last of the fortification costs the garrison 1 of its morale, never its last point.
TEST_F(BombingBaseRulesTest, TheLostFortificationLowersMoraleOnlyAboveOne) {
    struct Case {
        int morale;
        int after;
    };
    for (const Case c : {Case{2, 1}, Case{1, 1}}) {
        base.m_nFortification = 8;
        base.m_nMorale = c.morale;
        CBombingBaseRules rules(group, base, port, header, random);
        rules.ApplyFortificationDamage(kBombMedium, 2); // 40 points: 8 off
        EXPECT_EQ(base.m_nFortification, 0);
        EXPECT_EQ(base.m_nMorale, c.after) << "morale " << c.morale;
        EXPECT_EQ(BaseRaidLog(rules).back(), c.morale > 1 ? "士気が1に低下" : "陣地8低下") << "morale " << c.morale;
    }
}

// --- strafing

struct BaseStrafeCase {
    int terrain;
    int gun;
    int cannon;
    int unitStrikes;   // -1: "掃射なし"
    int parkedStrikes; // 0: "掃射なし"
};

class BombingBaseStrafeTest : public BombingBaseRulesTest, public ::testing::WithParamInterface<BaseStrafeCase> {};

TEST_P(BombingBaseStrafeTest, CoverNeedsEightyPointsAStrikeOpenGroundFiftyParkedAircraftThirty) {
    const BaseStrafeCase& c = GetParam();
    base.m_nTerrain = c.terrain;
    CAir& fighter = NewType("零戦", kBombNone, 0);
    fighter.m_nFixedGunPower = c.gun;
    fighter.m_nFixedCannonPower = c.cannon;
    const int slot = Fly(fighter, 5);
    const int fire = (c.gun + c.cannon) * 5;
    CBombingBaseRules rules(group, base, port, header, random);
    EXPECT_EQ(rules.StrafeUnits(slot), c.unitStrikes > 0);
    std::vector<std::string> expected = {"零戦：5機", "固定銃火力:" + std::to_string(c.gun) +
                                                        " 固定砲火力:" + std::to_string(c.cannon)};
    if (c.unitStrikes > 0) {
        expected.push_back("合計火力:" + std::to_string(fire) + " 打撃数:" + std::to_string(c.unitStrikes));
        expected.push_back("掃射！"); // no garrison: nothing follows
    } else {
        expected.push_back("合計火力:" + std::to_string(fire));
        expected.push_back("掃射なし");
    }
    EXPECT_EQ(BaseRaidLog(rules), expected);
    rules.m_log.Clear();
    EXPECT_EQ(rules.StrafeParkedAircraft(slot), c.parkedStrikes > 0);
    EXPECT_EQ(BaseRaidLog(rules)[2], "合計火力:" + std::to_string(fire) + " 打撃数:" + std::to_string(c.parkedStrikes));
    EXPECT_EQ(BaseRaidLog(rules).size(), c.parkedStrikes > 0 ? 3u : 4u);
}

INSTANTIATE_TEST_SUITE_P(Cases, BombingBaseStrafeTest,
                         ::testing::Values(BaseStrafeCase{0, 10, 6, 1, 2},   // 80: open ground 1, parked 2
                                           BaseStrafeCase{3, 10, 6, 1, 2},   // jungle: 80 makes one
                                           BaseStrafeCase{4, 10, 5, -1, 2},  // forest: 75 makes none
                                           BaseStrafeCase{0, 6, 3, -1, 1},   // 45: none on units, one parked
                                           BaseStrafeCase{0, 4, 1, -1, 0})); // 25: none at all

TEST_F(BombingBaseRulesTest, HighAndNightRaidsDoNotStrafe) {
    const int slot = Fly(NewType("零戦", kBombNone, 0), 5);
    group.m_nMission = kAirMissionStrategicHigh;
    CBombingBaseRules rules(group, base, port, header, random);
    EXPECT_FALSE(rules.StrafeUnits(slot));
    group.m_nMission = kAirMissionNightBombing;
    EXPECT_FALSE(rules.StrafeParkedAircraft(slot));
    EXPECT_EQ(BaseRaidLog(rules), (std::vector<std::string>{"高高度爆撃の為、掃射なし", "夜間爆撃の為、掃射なし"}));
}

TEST_F(BombingBaseRulesTest, StrafedParkedAircraftAreListedWithoutAClosingLine) {
    CAir& fighter = NewType("零戦", kBombNone, 0);
    fighter.m_nFixedGunPower = 12;
    const int slot = Fly(fighter, 5); // 60 points: two strikes
    CAir& parked = NewType("F4F", kBombNone, 0);
    base.m_AirList.AddCount(base.m_AirList.FindOrAddSlot(&parked), CAirList::kNotMoved, 4);
    random.Push({0}); // one strike shared out, one drawn among the three left
    CBombingBaseRules rules(group, base, port, header, random);
    EXPECT_TRUE(rules.StrafeParkedAircraft(slot));
    EXPECT_EQ(BaseRaidLog(rules).back(), "F4F            2機");
    EXPECT_EQ(base.m_AirList.GetCount(0, CAirList::kNotMoved), 2);
}

// --- ships in port

TEST_F(BombingBaseRulesTest, MachineGunsFireAtMostSixPerAttackerAndStopWhenNoneIsLeft) {
    const int slot = Fly(NewType("九九艦爆", kBombSmall, 1, true, 2, 0), 6);
    CShip& ship = InPort(kShipTypeDestroyer, 10, 0, 20);
    // One aircraft on the ship: six guns at most. Rate 5 %: a hit shoots it down and the fire stops.
    random.Push({50, 4, 0});
    CBombingBaseRules rules(group, base, port, header, random);
    EXPECT_EQ(rules.ShipMachineGunFire(slot, ship, 1), 6);
    EXPECT_EQ(BaseRaidLog(rules), (std::vector<std::string>{"機銃による対空射撃：20門", "対急降下爆撃命中率5％"}));
    EXPECT_EQ(random.Bounds(), (std::vector<int>{100, 100, 100}));
    EXPECT_EQ(rules.m_attack.GetShotDown(slot), 1);
    EXPECT_EQ(ship.m_nWeaponUses[1], 2);
}

TEST_F(BombingBaseRulesTest, AShipWithoutMachineGunsDoesNotFire) {
    const int slot = Fly(NewType("九七艦攻", kBombTorpedo, 1), 6);
    CShip& ship = InPort(kShipTypeTransport, 10);
    CBombingBaseRules rules(group, base, port, header, random);
    EXPECT_EQ(rules.ShipMachineGunFire(slot, ship, 6), 0);
    EXPECT_EQ(BaseRaidLog(rules), (std::vector<std::string>{"機銃による対空射撃なし"}));
}

TEST_F(BombingBaseRulesTest, ASunkAlliedBattleshipRaisesTheCounterAndLeavesThePort) {
    const int slot = Fly(NewType("九七艦攻", kBombTorpedo, 1), 6);
    CShip& battleship = InPort(4, 200);
    CShip& submarine = InPort(kShipTypeSubmarine, 10);
    header.m_nSinkCounter = 0;
    header.m_nSubsSunk = 0;
    CBombingBaseRules rules(group, base, port, header, random);
    battleship.m_nState = kShipStateSunk;
    rules.FinishShipAttack(slot, battleship, 4, nullptr);
    submarine.m_nState = kShipStateSunk;
    rules.FinishShipAttack(slot, submarine, 2, nullptr);
    EXPECT_EQ(header.m_nSinkCounter, 1);
    EXPECT_EQ(header.m_nSubsSunk, 1);
    EXPECT_EQ(port.GetSize(), 0);
    EXPECT_EQ(group.m_Group.GetCount(slot, CAirList::kNotMoved), 0);
    EXPECT_EQ(group.m_Group.GetRepelled(slot), 6);
}

} // namespace
