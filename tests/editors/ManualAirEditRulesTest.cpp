// The scenario editor's aircraft page without a window: the bounds and open edits a Japanese and
// an Allied type get from the type and its entry copy, the bomb rows' choices, the development
// cost, the change to carrier-borne, and a type added after the entry, which has no copy.
#include <gtest/gtest.h>

#include <vector>

#include "editors/ManualAirEditRules.h"
#include "model/Air.h"
#include "model/AirTables.h"
#include "tests/support/Printers.h"

namespace manual_air_edit_rules_test {

using Rules = CManualAirEditRules;

// A Japanese army light bomber in service and an American fighter, as a scenario might give them.
CAir ArmyBomber() {
    CAir type;
    type.m_nNationality = kAirNationArmy;
    type.m_nKind = kAirKindLightBomber;
    type.m_nTakeoffClass = 1;
    type.m_nFailureRate = 12;
    type.m_nMaintenancePoints = 4;
    type.m_missions[kMissionMove] = {30, kBombNone, 0, 1800};
    type.m_missions[kMissionBomb1] = {25, kBombSmall, 2, 900};
    return type;
}
CAir AmericanFighter() {
    CAir type;
    type.m_nNationality = kAirNationUsa;
    type.m_nKind = kAirKindCarrierFighter;
    type.m_nFailureRate = 20;
    type.m_nMaintenancePoints = 7;
    type.m_nFixedGunPower = 6;
    type.m_nDefence = 9;
    type.m_bNightFlight = 1;
    type.m_nDevelopment = 2; // an Allied state, not points
    type.m_missions[kMissionMove] = {40, kBombNone, 0, 2000};
    type.m_missions[kMissionIntercept] = {45, kBombNone, 0, 0};
    type.m_missions[kMissionBomb1] = {35, kBombNone, 0, 700};
    return type;
}

TEST(ManualAirEditRulesTest, AnAlliedTypeIsBoundedByItsEntryValuesAndAJapaneseOneByFixedBounds) {
    const CAir american = AmericanFighter();
    CAir now = american;
    now.m_nFailureRate = 17;
    now.m_nFixedGunPower = 8;
    const Rules::Layout allied = Rules::Load(now, &american);
    const CAir army = ArmyBomber();
    const Rules::Layout japanese = Rules::Load(army, &army);
    const struct {
        Rules::Field field;
        ManualFieldBounds alliedBounds;
        bool alliedOpen;
        ManualFieldBounds japaneseBounds;
    } cases[] = {
        {Rules::ManHours, {1, 99}, false, {1, 99}},
        {Rules::Iron, {0, 99}, false, {0, 99}},
        {Rules::Fuel, {0, 99}, false, {0, 99}},
        {Rules::FailureRate, {0, 20}, true, {0, 99}},
        {Rules::Maintenance, {1, 7}, true, {1, 99}},
        {Rules::FixedGun, {6, 99}, true, {0, 99}},
        {Rules::Defence, {9, 99}, true, {0, 99}},
        {Rules::MoveMobility, {40, 99}, true, {1, 99}},
        {Rules::InterceptMobility, {45, 99}, true, {1, 99}},
        {Rules::MoveRange, {2000, 30000}, true, {100, 30000}},
        {Rules::Bomb1Range, {700, 30000}, true, {100, 30000}},
        {Rules::Development, {1, 500}, false, {1, 500}},
    };
    for (const auto& c : cases) {
        const int f = c.field;
        EXPECT_EQ(allied.bounds[f].low, c.alliedBounds.low) << f;
        EXPECT_EQ(allied.bounds[f].high, c.alliedBounds.high) << f;
        EXPECT_EQ(allied.open[f], c.alliedOpen) << f;
        EXPECT_EQ(japanese.bounds[f].low, c.japaneseBounds.low) << f;
        EXPECT_EQ(japanese.bounds[f].high, c.japaneseBounds.high) << f;
    }
    // Failure rate 20 at entry: 20 passes, 21 not, naming twenty; a Japanese type goes to 99.
    const auto check = [](const Rules::Layout& layout, Rules::Field field, int value) {
        const Rules::FieldControl& control = Rules::GetFieldControl(field);
        return CheckManualValue(layout.bounds[field], value, control.message, control.named);
    };
    EXPECT_TRUE(check(allied, Rules::FailureRate, 20).accepted);
    EXPECT_EQ(check(allied, Rules::FailureRate, 21).message, CString("故障率は０から２０の範囲に設定してください"));
    EXPECT_TRUE(check(japanese, Rules::FailureRate, 99).accepted);
    // Fixed gun 6 at entry: 5 refused, naming six.
    EXPECT_EQ(check(allied, Rules::FixedGun, 5).message, CString("固定銃火力は６から９９の範囲に設定してください"));
    EXPECT_EQ(check(allied, Rules::MoveRange, 1999).message,
              CString("航続距離は２０００から３００００の範囲に設定してください"));
    // Rows the fighter could not fly at entry stay closed; the bomber had no interception.
    EXPECT_FALSE(allied.open[Rules::Bomb2Mobility]);
    EXPECT_FALSE(allied.open[Rules::ReconRange]);
    EXPECT_FALSE(japanese.open[Rules::InterceptMobility]);
    // An Allied type's development cost shows 0.
    EXPECT_EQ(Rules::GetShownValue(now, Rules::Development), 0);
}

TEST(ManualAirEditRulesTest, WhatTheEntryCopyHadDecidesTheOpenControls) {
    const CAir american = AmericanFighter();
    CAir now = american;
    // Reconnaissance given mobility since: a row the copy lacked stays closed whatever the type
    // holds now.
    now.m_missions[kMissionRecon] = {20, kBombNone, 0, 500};
    const Rules::Layout allied = Rules::Load(now, &american);
    EXPECT_FALSE(allied.open[Rules::ReconMobility]);
    EXPECT_FALSE(allied.open[Rules::ReconRange]);
    // The night-flight flag it had at entry cannot be taken away; the two it lacked can be set.
    EXPECT_FALSE(allied.flagOpen[0]);
    EXPECT_TRUE(allied.flagOpen[1]);
    EXPECT_TRUE(allied.flagOpen[2]);
    EXPECT_FALSE(allied.toCarrierOpen);

    // A Japanese type still to be developed has its cost open; one in service not.
    CAir army = ArmyBomber();
    CAir planned = army;
    planned.m_nDevelopment = 80;
    EXPECT_TRUE(Rules::Load(army, &planned).open[Rules::Development]);
    EXPECT_FALSE(Rules::Load(planned, &army).open[Rules::Development]);
    const Rules::Layout japanese = Rules::Load(army, &army);
    for (int flag = 0; flag < Rules::kFlagCount; ++flag)
        EXPECT_TRUE(japanese.flagOpen[flag]);
    EXPECT_TRUE(japanese.toCarrierOpen) << "a light bomber";
}

TEST(ManualAirEditRulesTest, ABombRowEmptyAtEntryOffersNoneAndTheCountFollowsTheBomb) {
    const CAir american = AmericanFighter();
    CAir now = american;
    Rules::Layout layout = Rules::Load(now, &american);
    EXPECT_EQ(layout.bombItems[0], (std::vector<int>{kBombTorpedo, kBombSmall, kBombMedium, kBombLarge, kBombNone}));
    EXPECT_EQ(layout.bombItems[1], (std::vector<int>{kBombSmall, kBombMedium, kBombLarge, kBombNone}));
    EXPECT_FALSE(layout.open[Rules::Bomb1Count]) << "no bomb, no count";
    EXPECT_EQ(Rules::BombItemOf(layout, 0, kBombNone), 4);

    Rules::ChooseBomb(now, 0, Rules::BombTypeAt(layout, 0, 1));
    EXPECT_EQ(now.m_missions[kMissionBomb1].m_nBombType, kBombSmall);
    EXPECT_EQ(now.m_missions[kMissionBomb1].m_nBombCount, 1);
    layout = Rules::Load(now, &american);
    EXPECT_TRUE(layout.open[Rules::Bomb1Count]);
    EXPECT_EQ(layout.bounds[Rules::Bomb1Count].low, 1) << "an entry count of 0 counts as 1";
    now.m_missions[kMissionBomb1].m_nBombCount = 4;
    Rules::ChooseBomb(now, 0, kBombMedium);
    EXPECT_EQ(now.m_missions[kMissionBomb1].m_nBombCount, 4) << "a load keeps its count";
    Rules::ChooseBomb(now, 0, kBombNone);
    EXPECT_EQ(now.m_missions[kMissionBomb1].m_nBombCount, 0);
    EXPECT_FALSE(Rules::Load(now, &american).open[Rules::Bomb1Count]);

    // The army bomber carried small bombs: its first row offers no "なし", its Allied bound would
    // be its entry count.
    const CAir army = ArmyBomber();
    const Rules::Layout bomber = Rules::Load(army, &army);
    EXPECT_EQ(bomber.bombItems[0], (std::vector<int>{kBombTorpedo, kBombSmall, kBombMedium, kBombLarge}));
    EXPECT_EQ(Rules::BombItemOf(bomber, 0, kBombNone), -1);
    EXPECT_EQ(Rules::BombItemOf(bomber, 1, kBombTorpedo), -1) << "no torpedo on the second row";
    CAir alliedBomber = army;
    alliedBomber.m_nNationality = kAirNationBritain;
    EXPECT_EQ(Rules::Load(alliedBomber, &alliedBomber).bounds[Rules::Bomb1Count].low, 2);
}

TEST(ManualAirEditRulesTest, StoresTheValueTheDevelopmentCostTwiceAndChangesToCarrierBorne) {
    CAir type = ArmyBomber();
    Rules::Store(type, Rules::Development, 120);
    EXPECT_EQ(type.m_nDevelopmentPoints, 120);
    EXPECT_EQ(type.m_nDevelopment, 120);
    Rules::Store(type, Rules::Bomb1Range, 1500);
    EXPECT_EQ(type.m_missions[kMissionBomb1].m_nRange, 1500);
    Rules::Store(type, Rules::Bomb2Count, 3);
    EXPECT_EQ(type.m_missions[kMissionBomb2].m_nBombCount, 3);
    Rules::Store(type, Rules::InterceptMobility, 33);
    EXPECT_EQ(type.m_missions[kMissionIntercept].m_nMobility, 33);
    Rules::StoreFlag(type, 2, 1);
    EXPECT_EQ(type.m_bDiveBomber, 1);

    const struct {
        int kind;
        int kindAfter;
        int takeoffAfter;
    } cases[] = {{kAirKindLightBomber, kAirKindCarrierBomber, 0},
                 {kAirKindLandFighter, kAirKindCarrierFighter, 0},
                 {kAirKindHeavyBomber, kAirKindHeavyBomber, 1}};
    for (const auto& c : cases) {
        CAir changed = ArmyBomber();
        changed.m_nKind = c.kind;
        Rules::ChangeToCarrierBorne(changed);
        EXPECT_EQ(changed.m_nKind, c.kindAfter) << c.kind;
        EXPECT_EQ(changed.m_nTakeoffClass, c.takeoffAfter) << c.kind;
        EXPECT_FALSE(Rules::Load(changed, &changed).toCarrierOpen) << c.kind;
    }
}

TEST(ManualAirEditRulesTest, ATypeWithoutAnEntryCopyTakesItsCurrentValuesAsEntryValues) {
    const CAir american = AmericanFighter();
    const Rules::Layout layout = Rules::Load(american, nullptr);
    EXPECT_EQ(layout.bounds[Rules::FailureRate].high, 20);
    EXPECT_EQ(layout.bounds[Rules::FixedGun].low, 6);
    EXPECT_FALSE(layout.open[Rules::Bomb2Mobility]);
    EXPECT_FALSE(layout.flagOpen[0]);
}

TEST(ManualAirEditRulesTest, EveryCheckedEditIsFoundByItsControl) {
    for (int field = 0; field < Rules::kFieldCount; ++field)
        EXPECT_EQ(Rules::FindField(Rules::GetFieldControl(field).id), field);
    EXPECT_EQ(Rules::FindField(Rules::kName), -1);
    EXPECT_STREQ(Rules::BombItemName(kBombNone), "なし");
    EXPECT_STREQ(Rules::BombItemName(kBombTorpedo), "航空魚雷");
}

} // namespace manual_air_edit_rules_test
