#include "air/RaidRates.h"

#include <gtest/gtest.h>

#include <string>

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

TEST(RaidRatesTest, AHitShootsDownBelowTheFirstRateAndRepelsBelowTheSum) {
    // Defence 0: 70 shot down, 20 more repelled.
    CScriptedRandomSource random{69, 70, 89, 90};
    EXPECT_EQ(RollAntiAirHitOutcome(random, 0), RaidHitOutcome::ShotDown);
    EXPECT_EQ(RollAntiAirHitOutcome(random, 0), RaidHitOutcome::Repelled);
    EXPECT_EQ(RollAntiAirHitOutcome(random, 0), RaidHitOutcome::Repelled);
    EXPECT_EQ(RollAntiAirHitOutcome(random, 0), RaidHitOutcome::NoEffect);
}

} // namespace
