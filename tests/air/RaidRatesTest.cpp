#include "air/RaidRates.h"

#include <gtest/gtest.h>

#include <string>

#include "model/Air.h"
#include "model/AirTables.h"
#include "model/BasePoint.h"
#include "model/Class.h"
#include "model/ClassTables.h"
#include "model/Ship.h"
#include "model/SinarioHeader.h"
#include "model/StringArrayPlus.h"
#include "tests/support/ScriptedRandomSource.h"

namespace {

TEST(RaidRatesTest, TheFinalRateIsRoundedAndNeverZeroNorAboveAHundred) {
    struct Case {
        double rate;
        int final;
    };
    for (const Case& c : {Case{0.0, 1}, Case{0.4, 1}, Case{1.49, 1}, Case{1.5, 2}, Case{54.5, 55}, Case{100.4, 100},
                          Case{250.0, 100}}) {
        CStringArrayPlus log;
        EXPECT_EQ(FinishHitRate(c.rate, log), c.final) << c.rate;
        ASSERT_EQ(log.GetSize(), 1);
        EXPECT_EQ(std::string(log.GetAt(0)->GetString()), "最終命中率" + std::to_string(c.final) + "%");
    }
}

TEST(RaidRatesTest, MachineGunLimitBySetting) {
    CSinarioHeader header;
    header.m_nFleetAaLimit = 0;
    EXPECT_EQ(MachineGunLimit(header, 3), 18);
    header.m_nFleetAaLimit = 1;
    EXPECT_EQ(MachineGunLimit(header, 3), 27);
    header.m_nFleetAaLimit = 2;
    EXPECT_EQ(MachineGunLimit(header, 3), 10000000);
}

TEST(RaidRatesTest, AnimationFramesStayBetweenTwentyAndFourHundred) {
    EXPECT_EQ(RaidAnimationFrames(0), 20);
    EXPECT_EQ(RaidAnimationFrames(5), 20);
    EXPECT_EQ(RaidAnimationFrames(6), 22);
    EXPECT_EQ(RaidAnimationFrames(195), 400);
    EXPECT_EQ(RaidAnimationFrames(999), 400);
}

TEST(RaidRatesTest, TargetSizeFactorByGroupAndStrength) {
    struct Case {
        int shipType;
        int steps;
        const char* line; // null: no factor
        double rate;
    };
    for (const Case& c : {Case{1, 149, "目標規模修正0.9倍", 9.0}, Case{1, 150, nullptr, 10.0},
                          Case{kShipTypeDestroyer, 300, "目標規模修正0.8倍", 8.0},
                          Case{kShipTypeSubmarine, 10, "目標規模修正0.8倍", 8.0},
                          Case{kShipTypeTransport, 10, nullptr, 10.0}}) {
        CClass shipClass;
        shipClass.m_nType = c.shipType;
        shipClass.m_nUpperSteps = c.steps;
        shipClass.m_nHullId = -1;
        CShip ship;
        ship.m_pClass = &shipClass;
        ship.m_nUpperSteps = c.steps;
        CStringArrayPlus log;
        double rate = 10.0;
        ApplyTargetSizeFactor(rate, ship, log);
        EXPECT_DOUBLE_EQ(rate, c.rate) << c.shipType << " " << c.steps;
        EXPECT_EQ(log.GetSize(), c.line ? 1 : 0);
        if (c.line) {
            EXPECT_EQ(std::string(log.GetAt(0)->GetString()), c.line);
        }
    }
}

// Crews of factor 1.0; aerial torpedoes hit 20 % and level bombs 6 % for both sides. The guided
// torpedo helps the side attacking with it, the guided bomb only a Japanese raid on ships.
TEST(RaidRatesTest, GuidedWeaponsHelpOnlyTheirOwnSide) {
    CSinarioHeader header;
    for (int& skill : header.m_anAircrewSkill)
        skill = 50;
    for (int side : {kSideJapan, kSideAllied}) {
        header.HitRateLevel(kHitRateTorpedo, side) = 1;
        header.HitRateLevel(kHitRateLevelBombing, side) = 2;
    }
    CAir type;
    struct Case {
        const char* what;
        int bombType;
        int side;
        bool againstShip;
        bool japaneseTorpedo, alliedTorpedo, guidedBomb;
        double rate;
    };
    const Case cases[] = {
        {"Japanese torpedo, Japan attacking", kBombTorpedo, kSideJapan, true, true, false, false, 30.0},
        {"Japanese torpedo, the Allies attacking", kBombTorpedo, kSideAllied, true, true, false, false, 20.0},
        {"Allied torpedo, the Allies attacking", kBombTorpedo, kSideAllied, true, false, true, false, 30.0},
        {"Allied torpedo, Japan attacking", kBombTorpedo, kSideJapan, true, false, true, false, 20.0},
        {"guided bomb, Japan on ships", kBombLarge, kSideJapan, true, false, false, true, 36.0},
        {"guided bomb, the Allies on ships", kBombLarge, kSideAllied, true, false, false, true, 6.0},
        {"guided bomb, Japan on land", kBombLarge, kSideJapan, false, false, false, true, 6.0},
    };
    for (const Case& c : cases) {
        RaidTechnology tech;
        tech.guidedTorpedo[kSideJapan] = c.japaneseTorpedo;
        tech.guidedTorpedo[kSideAllied] = c.alliedTorpedo;
        tech.japaneseGuidedBomb = c.guidedBomb;
        CStringArrayPlus log;
        bool level = false;
        EXPECT_DOUBLE_EQ(DayAttackRate(type, c.bombType, c.side, c.againstShip, 0, tech, header, log, level), c.rate)
            << c.what;
    }
}

TEST(RaidRatesTest, AHitShootsDownBelowTheFirstRateAndRepelsBelowTheSum) {
    // Defence 0: 70 shot down, 20 more repelled.
    CScriptedRandomSource random{69, 70, 89, 90};
    EXPECT_EQ(RollAntiAirHitOutcome(random, 0), RaidHitOutcome::ShotDown);
    EXPECT_EQ(RollAntiAirHitOutcome(random, 0), RaidHitOutcome::Repelled);
    EXPECT_EQ(RollAntiAirHitOutcome(random, 0), RaidHitOutcome::Repelled);
    EXPECT_EQ(RollAntiAirHitOutcome(random, 0), RaidHitOutcome::NoEffect);
}

} // namespace
