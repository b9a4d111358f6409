#include "document/ShipDamageRules.h"

#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/CheckFlags.h"
#include "industry/Technology.h"
#include "model/Air.h"
#include "model/AirList.h"
#include "model/AppHelpers.h"
#include "model/BasePoint.h"
#include "model/Class.h"
#include "model/HullTable.h"
#include "model/Ship.h"
#include "model/SinarioHeader.h"
#include "tests/support/Printers.h"
#include "tests/support/ScopedCheckFlag.h"
#include "tests/support/SeedWhere.h"
#include "tests/support/TraceCapture.h"

namespace {

constexpr int kTorpedo61 = 25;   // power 34
constexpr int kGun20cm = 8;      // penetration 16, power 11
constexpr int kGun15cm = 10;     // penetration 10, power 7
constexpr int kDepthCharge = 28; // power 10
constexpr int kLargeBomb = 3;    // penetration 13, power 30
constexpr int kHull20 = 0;

// Turn index of period 1 of a month.
constexpr int TurnOf(int year, int month) { return 120 * (year - 1941) + 10 * (month - 12); }

std::string Text(const CString& s) { return std::string(s.GetString()); }

std::vector<std::string> LogLines(const CShipDamageRules& rules) {
    std::vector<std::string> lines;
    for (int i = 0; i < rules.m_log.GetSize(); ++i)
        lines.push_back(rules.m_log.GetAt(i)->GetString());
    return lines;
}

class ShipDamageRulesTest : public testing::Test {
protected:
    static constexpr HullSpec kHulls[] = {{"大", 20}};

    void SetUp() override {
        m_previousHulls = SetHullTable(kHulls);
        SeedRandom(11);
        m_alliedPoint.SetOwner(kSideAllied);
        m_japanesePoint.SetOwner(kSideJapan);
        m_header.m_nTurn = TurnOf(1942, 6);
        m_header.m_bTorpedoDuds = 1;
        // Nothing researched, nothing in Allied service.
        for (auto& group : m_technology.m_Research)
            for (auto& item : group)
                item.m_nRemaining = 100;
    }
    void TearDown() override { SetHullTable(m_previousHulls); }

    // A ship of 10 upper and 20 hull steps lying at an Allied point: Japanese guns fire at it.
    CShip& MakeShip(int sideArmour = 0, int deckArmour = 0) {
        m_class.m_nType = 4;
        m_class.m_nUpperSteps = 10;
        m_class.m_nHullId = kHull20;
        m_class.m_nSideArmour = sideArmour;
        m_class.m_nDeckArmour = deckArmour;
        m_ship.m_pClass = &m_class;
        m_ship.m_nNameId = -1;
        m_ship.m_strOwnName = "標的";
        m_ship.m_nState = kShipStateMoved;
        m_ship.m_nUpperSteps = 10;
        m_ship.m_nLowerSteps = 20;
        m_ship.m_pLocation = &m_alliedPoint;
        return m_ship;
    }

    std::unique_ptr<CShipDamageRules> Attack(int kind, int weapon, int shots, int hits, int hitRate = 50) {
        auto rules = std::make_unique<CShipDamageRules>();
        rules->m_pShip = &m_ship;
        rules->m_nAttackKind = kind;
        rules->m_nWeapon = weapon;
        rules->m_nShots = shots;
        rules->m_nHits = hits;
        rules->m_nHitRate = hitRate;
        rules->CalcPower(m_header, m_technology);
        return rules;
    }

    std::span<const HullSpec> m_previousHulls;
    CClass m_class;
    CShip m_ship;
    CBasePoint m_alliedPoint;
    CBasePoint m_japanesePoint;
    CSinarioHeader m_header;
    CTechnology m_technology;
};

TEST_F(ShipDamageRulesTest, TorpedoSinksWithoutTouchingTheUpperSteps) {
    CShip& ship = MakeShip();
    auto rules = Attack(kShipAttackShips, kTorpedo61, 4, 1);
    EXPECT_EQ(LogLines(*rules), (std::vector<std::string>{"61cm発射管4発 命中率50%", "魚雷破壊力:34"}));
    ASSERT_TRUE(rules->ApplyDamage());
    EXPECT_EQ(ship.m_nState, kShipStateSunk);
    EXPECT_EQ(rules->m_nFinalUpper, 10);
    EXPECT_EQ(rules->m_nFinalHull, 0);
    EXPECT_EQ(rules->m_nStepsLost, 20);
    // The steps themselves follow the animation.
    EXPECT_EQ(ship.m_nLowerSteps, 20);
    rules->PlanAnimation(nullptr, false);
    EXPECT_EQ(rules->m_nAnimLength, 7);
    while (!rules->IsAnimationOver()) {
        rules->StepHitPhase();
        EXPECT_EQ(ship.m_nUpperSteps, 10);
    }
    EXPECT_EQ(ship.m_nLowerSteps, 0);
    rules->FinishHitPhase();
    EXPECT_EQ(LogLines(*rules).back(), "1発命中！　損害20ステップ");
    CString sunk;
    rules->FormatSunkLine(sunk);
    EXPECT_EQ(Text(sunk), "標的沈没！");
}

TEST_F(ShipDamageRulesTest, ShellsOverflowToTheHullAndTheAircraftAreLost) {
    CShip& ship = MakeShip();
    ship.m_nUpperSteps = 5;
    CAir fighter;
    ship.CreateAirList(2);
    ship.m_pAirList->AddCount(ship.m_pAirList->FindOrAddSlot(&fighter), 0, 12);
    auto rules = Attack(kShipAttackShips, kGun20cm, 6, 2);
    EXPECT_EQ(LogLines(*rules), (std::vector<std::string>{"20cm砲弾6発 命中率50%", "舷側装甲：0", "砲弾貫徹力：16",
                                                          "砲弾破壊力：11", "装甲による修正破壊力：11"}));
    ASSERT_TRUE(rules->ApplyDamage());
    // 22 steps: 5 off the upper works, 17 off the hull.
    EXPECT_EQ(rules->m_nFinalUpper, 0);
    EXPECT_EQ(rules->m_nFinalHull, 3);
    EXPECT_EQ(rules->m_nStepsLost, 22);
    EXPECT_EQ(ship.m_nState, kShipStateMoved);
    EXPECT_EQ(ship.m_pAirList->GetTotal(0), 0);

    // The damage is taken once, whatever asks again.
    EXPECT_FALSE(rules->ApplyDamage());
    EXPECT_EQ(rules->m_nFinalHull, 3);
    EXPECT_EQ(rules->m_nStepsLost, 22);
}

TEST_F(ShipDamageRulesTest, AnimationNeverTakesTheShipBelowItsFinalSteps) {
    CShip& ship = MakeShip();
    auto rules = Attack(kShipAttackShips, kGun20cm, 12, 2);
    ASSERT_TRUE(rules->ApplyDamage());
    ASSERT_EQ(rules->m_nFinalUpper, 0);
    ASSERT_EQ(rules->m_nFinalHull, 8);
    rules->PlanAnimation(nullptr, false);
    // 10 splashes: 2 x 10 + 5 steps.
    EXPECT_EQ(rules->m_nAnimLength, 25);
    int sounds = 0, upper = ship.m_nUpperSteps, hull = ship.m_nLowerSteps;
    while (!rules->IsAnimationOver()) {
        sounds += rules->StepHitPhase() ? 1 : 0;
        EXPECT_LE(ship.m_nUpperSteps, upper);
        EXPECT_LE(ship.m_nLowerSteps, hull);
        upper = ship.m_nUpperSteps;
        hull = ship.m_nLowerSteps;
        EXPECT_GE(hull, 8);
    }
    EXPECT_GT(sounds, 0);
    rules->FinishHitPhase();
    EXPECT_EQ(ship.m_nUpperSteps, 0);
    EXPECT_EQ(ship.m_nLowerSteps, 8);
}

struct DudCase {
    const char* name;
    int turn;
    int dudSetting;
    bool atJapanesePoint;
    bool expectDuds;
};

class TorpedoDudTest : public ShipDamageRulesTest, public testing::WithParamInterface<DudCase> {};

TEST_P(TorpedoDudTest, AlliedTorpedoesFailBefore1944) {
    const DudCase& c = GetParam();
    CShip& ship = MakeShip();
    ship.m_nLowerSteps = 1000; // the ship survives every hit
    ship.m_pLocation = c.atJapanesePoint ? &m_japanesePoint : &m_alliedPoint;
    m_header.m_nTurn = c.turn;
    m_header.m_bTorpedoDuds = c.dudSetting;
    ScopedCheckFlag traced(CFSHIPDAMAGE);
    TraceCapture capture(TraceCapture::Keep::TextLines);
    auto rules = Attack(kShipAttackShips, kTorpedo61, 20, 10);
    rules->ApplyDamage();
    CString line;
    rules->FormatResultLine(line);
    EXPECT_EQ(rules->m_nHits + rules->m_nDuds, 10);
    if (c.expectDuds) {
        // 30 per cent of 10 hits, kept between 1 and 4.
        EXPECT_GE(rules->m_nDuds, 1);
        EXPECT_LE(rules->m_nDuds, 4);
        const std::string expected = "10発命中（不発" + std::to_string(rules->m_nDuds) + "発)！　損害" +
                                     std::to_string(34 * rules->m_nHits) + "ステップ";
        EXPECT_EQ(Text(line), expected);
        ASSERT_FALSE(capture.Lines(16).empty());
        EXPECT_EQ(capture.Lines(16).front(), "不発弾率 30");
    } else {
        EXPECT_EQ(rules->m_nDuds, 0);
        EXPECT_EQ(Text(line), "10発命中！　損害340ステップ");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, TorpedoDudTest,
                         testing::Values(DudCase{"Allied1942", TurnOf(1942, 6), 1, true, true},
                                         DudCase{"Allied1944", TurnOf(1944, 2), 1, true, false},
                                         DudCase{"DudsOff", TurnOf(1942, 6), 0, true, false},
                                         DudCase{"JapaneseTorpedoes", TurnOf(1942, 6), 1, false, false}),
                         [](const testing::TestParamInfo<DudCase>& info) { return info.param.name; });

TEST_F(ShipDamageRulesTest, TheResultLineCountsTheDudsAmongTheHits) {
    const struct {
        int hits, duds, stepsLost;
        const char* line;
    } cases[] = {
        {0, 0, 0, "命中弾なし"},
        {0, 2, 0, "2発命中（不発2発)！　損害0ステップ"}, // every torpedo that struck failed
        {3, 0, 9, "3発命中！　損害9ステップ"},
        {3, 1, 9, "4発命中（不発1発)！　損害9ステップ"},
    };
    for (const auto& c : cases) {
        CShipDamageRules rules;
        rules.m_nHits = c.hits;
        rules.m_nDuds = c.duds;
        rules.m_nStepsLost = c.stepsLost;
        CString line;
        rules.FormatResultLine(line);
        EXPECT_EQ(Text(line), c.line) << c.hits << " " << c.duds;
    }
}

TEST_F(ShipDamageRulesTest, AHitInTheFirstSlotShowsOnTheSecondTickNotTheFirst) {
    CShip& ship = MakeShip();
    auto rules = Attack(kShipAttackShips, kGun20cm, 1, 1);
    ASSERT_TRUE(rules->ApplyDamage());
    // One hit: the slot is drawn among the first two; the draw picks slot 0.
    SeedWhere([] { return RandomBelow(2) == 0; });
    rules->PlanAnimation(nullptr, false);
    ASSERT_NE(rules->m_hitSlots[0].x, CShipDamageRules::kNoPlace);
    EXPECT_FALSE(rules->StepHitPhase()) << "nothing is due on the first tick";
    EXPECT_EQ(ship.m_nUpperSteps, 10);
    EXPECT_TRUE(rules->StepHitPhase()) << "slot 0 comes due on the second tick";
    EXPECT_EQ(ship.m_nUpperSteps, 0) << "its 11 steps of power taken as it shows";
}

TEST_F(ShipDamageRulesTest, NoHitsReadsNoHit) {
    MakeShip();
    auto rules = Attack(kShipAttackShips, kGun20cm, 6, 0);
    rules->ApplyDamage();
    CString line;
    rules->FormatResultLine(line);
    EXPECT_EQ(Text(line), "命中弾なし");
    EXPECT_EQ(rules->m_nStepsLost, 0);
}

TEST_F(ShipDamageRulesTest, SideArmourTakesTheShellsPower) {
    struct Case {
        int armour;
        int power;
    };
    // 15 cm shell: penetration 10, power 7.
    const Case cases[] = {{0, 7}, {7, 7}, {8, 7}, {10, 5}, {13, 3}, {16, 1}, {17, 0}, {30, 0}};
    for (const Case& c : cases) {
        CShip& ship = MakeShip(c.armour);
        auto rules = Attack(kShipAttackShips, kGun15cm, 4, 1);
        SCOPED_TRACE(c.armour);
        EXPECT_EQ(rules->m_nPowerPerHit, c.power);
        EXPECT_EQ(LogLines(*rules).back(), "装甲による修正破壊力：" + std::to_string(c.power));
        EXPECT_EQ(rules->IsPowerless(), c.power == 0);
        rules->ApplyDamage();
        EXPECT_EQ(rules->m_nFinalUpper, 10 - c.power);
        EXPECT_EQ(ship.m_nState, kShipStateMoved);
    }
}

TEST_F(ShipDamageRulesTest, BombsAgainstDeckArmour) {
    MakeShip(0, 14);
    auto bomb = Attack(kShipAttackAir, kLargeBomb, 3, 1, 40);
    // d = 14 - 13 = 1: 30 x 0.6.
    EXPECT_EQ(LogLines(*bomb), (std::vector<std::string>{"大型爆弾3発 命中率40%", "甲板装甲：14", "爆弾貫徹力：13",
                                                         "爆弾破壊力：30", "装甲による修正破壊力：18"}));
    EXPECT_EQ(bomb->m_bTorpedo, 0);
    auto torpedo = Attack(kShipAttackAir, kBombAerialTorpedo, 2, 1, 40);
    EXPECT_EQ(LogLines(*torpedo), (std::vector<std::string>{"航空魚雷2発 命中率40%", "魚雷破壊力:20"}));
    EXPECT_EQ(torpedo->m_bTorpedo, 1);
}

TEST_F(ShipDamageRulesTest, DepthChargeImprovements) {
    CShip& submarine = MakeShip();
    // Japanese escorts against an Allied submarine.
    auto plain = Attack(kShipAttackDepthCharges, kDepthCharge, 8, 2);
    EXPECT_EQ(LogLines(*plain), (std::vector<std::string>{"爆雷8発 命中率50%", "爆雷破壊力 10", "最終破壊力 10"}));
    m_technology.m_Research[1][1].m_nRemaining = 0;
    EXPECT_EQ(Attack(kShipAttackDepthCharges, kDepthCharge, 8, 2)->m_nPowerPerHit, 14);
    m_technology.m_Research[1][4].m_nRemaining = 0;
    auto both = Attack(kShipAttackDepthCharges, kDepthCharge, 8, 2);
    // 10 x 1.4 x 1.4 = 19.6, rounded.
    EXPECT_EQ(both->m_nPowerPerHit, 20);
    EXPECT_EQ(LogLines(*both)[3], "５式爆雷 破壊力1.4倍");
    // Allied escorts against a Japanese submarine go by the Allied charges only.
    submarine.m_pLocation = &m_japanesePoint;
    EXPECT_EQ(Attack(kShipAttackDepthCharges, kDepthCharge, 8, 2)->m_nPowerPerHit, 10);
    m_technology.m_Allied[1][2].m_bDone = 1;
    auto mk9 = Attack(kShipAttackDepthCharges, kDepthCharge, 8, 2);
    EXPECT_EQ(mk9->m_nPowerPerHit, 14);
    EXPECT_EQ(LogLines(*mk9)[2], "ＭＫ９爆雷 破壊力1.4倍");
    EXPECT_EQ(mk9->m_bTorpedo, 0);
}

TEST_F(ShipDamageRulesTest, AtMost350SplashesAndHitsAreShown) {
    struct Case {
        int weapon, shots, hits;
        int length, splashes, hitsShown;
        int kind = kShipAttackShips;
    };
    const Case cases[] = {
        {kGun20cm, 400, 400, 400, 0, 350},
        {kGun20cm, 500, 100, 400, 350, 100},
        {kGun20cm, 10, 3, 19, 7, 3},
        {kTorpedo61, 10, 3, 11, 0, 3},                              // torpedoes raise no splashes
        {kDepthCharge, 10, 3, 11, 0, 3, kShipAttackDepthCharges}, // nor do depth charges
    };
    for (const Case& c : cases) {
        MakeShip();
        m_ship.m_nLowerSteps = 100000;
        auto rules = Attack(c.kind, c.weapon, c.shots, c.hits);
        rules->ApplyDamage();
        rules->PlanAnimation(nullptr, false);
        int splashes = 0, hits = 0;
        for (int i = 0; i < CShipDamageRules::kSlotCount; ++i) {
            splashes += rules->m_missSlots[i].x != CShipDamageRules::kNoPlace ? 1 : 0;
            hits += rules->m_hitSlots[i].x != CShipDamageRules::kNoPlace ? 1 : 0;
            if (i >= rules->m_nAnimLength - 5) { EXPECT_EQ(rules->m_hitSlots[i].x, CShipDamageRules::kNoPlace); }
        }
        SCOPED_TRACE(c.shots);
        EXPECT_EQ(rules->m_nAnimLength, c.length);
        EXPECT_EQ(splashes, c.splashes);
        EXPECT_EQ(hits, c.hitsShown);
    }
}

TEST_F(ShipDamageRulesTest, HitPlacesFallBackToTheCentreOnAPictureWithoutShip) {
    int draws = 0;
    const auto allKey = [&draws](int, int) {
        ++draws;
        return false;
    };
    EXPECT_EQ(CShipDamageRules::PlaceExplosion(allKey), CPoint(9 + 285, 41 + 35));
    EXPECT_EQ(draws, CShipDamageRules::kPlacementTries);
    EXPECT_EQ(CShipDamageRules::PlaceTorpedoColumn(allKey), CPoint(9 + 298, 94));

    // Only the hull between x 200 and 300 is the ship: every accepted explosion centres on it.
    const auto hull = [](int x, int) { return x >= 200 && x < 300; };
    for (int i = 0; i < 50; ++i) {
        const CPoint p = CShipDamageRules::PlaceExplosion(hull);
        const int centre = p.x - 9 + 35;
        EXPECT_TRUE(centre >= 200 && centre < 300) << p.x;
        EXPECT_GE(p.y, 41);
        EXPECT_LE(p.y, 41 + 70);
    }
}

TEST_F(ShipDamageRulesTest, SinkingShowsFifteenExplosionsOneTickApart) {
    MakeShip();
    CShipDamageRules rules;
    rules.m_pShip = &m_ship;
    rules.PlanSinking(nullptr, false);
    EXPECT_EQ(rules.m_nAnimLength, 18);
    for (int tick = 0; tick < 18; ++tick) {
        for (int i = 0; i < 15; ++i) {
            const bool drawn = rules.m_hitFrames[i] >= 0 && rules.m_hitFrames[i] <= 2;
            EXPECT_EQ(drawn, tick >= i && tick <= i + 2) << "tick " << tick << " explosion " << i;
        }
        rules.StepSinking();
    }
    EXPECT_TRUE(rules.IsAnimationOver());
    CShipDamageRules skipped;
    skipped.PlanSinking(nullptr, true);
    EXPECT_TRUE(skipped.IsAnimationOver());
}

} // namespace
