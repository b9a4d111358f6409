// What the aircraft data sheet computes from its type: the chart points against the best of the
// array (the reconnaissance row standing in for a bomber's missing bombing row, the 1600 km cap, an
// empty axis), where a bomb load's icons go in its cell, and the texts of development and missions.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/CheckFlags.h"
#include "info/AirDataLayout.h"
#include "info/AirDataSheet.h"
#include "model/Air.h"
#include "model/AirArray.h"
#include "model/AirTables.h"
#include "tests/support/Printers.h"
#include "tests/support/ScopedCheckFlag.h"

namespace air_data_sheet_test {

using namespace AirDataLayout;

// A fighter, a bomber that flies no bombing-1 row (its reconnaissance reaches 2000 km), a bomber
// with five medium bombs, and a fighter that flies no bombing-1 row either.
class AirDataSheetTest : public ::testing::Test {
protected:
    void SetUp() override {
        types.m_bOwnsElements = 1;
        fighter = Add(kAirRoleFighter);
        fighter->m_missions[kMissionBomb1] = {20, kBombSmall, 2, 800};
        fighter->m_nManHours = 4;
        fighter->m_nDefence = 1;
        fighter->m_nFixedGunPower = 2;
        fighter->m_nFixedCannonPower = 6;

        scout = Add(kAirRoleBomber);
        scout->m_missions[kMissionRecon] = {15, kBombNone, 0, 2000};
        scout->m_nManHours = 30;
        scout->m_nDefence = 4;

        bomber = Add(kAirRoleBomber);
        bomber->m_missions[kMissionBomb1] = {10, kBombMedium, 5, 1000};
        bomber->m_nManHours = 8;
        bomber->m_nDefence = 2;

        interceptor = Add(kAirRoleFighter);
        interceptor->m_missions[kMissionRecon] = {18, kBombNone, 0, 500};
        interceptor->m_nManHours = 2;
    }
    CAir* Add(int role) {
        auto type = std::make_unique<CAir>();
        type->m_nRole = role;
        CAir* raw = type.get();
        types.Add(type.release());
        return raw;
    }

    CAirArray types;
    CAir* fighter = nullptr;
    CAir* scout = nullptr;
    CAir* bomber = nullptr;
    CAir* interceptor = nullptr;
};

TEST(AirDataChartPointTest, ValueOfTheMaximumAlongEachAxis) {
    const struct Case {
        CPoint end;
        int value;
        int maximum;
        CPoint expected;
    } cases[] = {
        {kAxisEnds[0], 1600, 1600, {485, 227}}, // the end of the range axis
        {kAxisEnds[0], 800, 1600, {513, 236}},  // half way, halves rounded up
        {kAxisEnds[0], 0, 1600, {542, 246}},    // the centre
        {kAxisEnds[1], 15, 20, {542, 201}},
        // On the axes that run right or down, adding a half and cutting toward zero stops one
        // pixel short of the end.
        {kAxisEnds[2], 10, 10, {598, 227}},
        {kAxisEnds[3], 4, 4, {577, 293}},
        // No type of the kind: the point stays in the centre instead of dividing by zero.
        {kAxisEnds[4], 0, 0, {542, 246}},
        {kAxisEnds[4], 7, 0, {542, 246}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AirChartPoint(kChartCentre, c.end, c.value, c.maximum), c.expected)
            << testing::PrintToString(c.end) << " " << c.value << "/" << c.maximum;
}

TEST_F(AirDataSheetTest, ABomberWithoutABombingRowIsChartedByItsReconnaissanceCappedAt1600) {
    const std::array<CPoint, 5> points = ComputeAirChart(*scout, types);
    // Range 2000 counts as 1600, the longest of the array: the end of axis 1. Mobility 15 of 20,
    // man-hours 30 count as the cap 10, defence 4 the best, bomb load 0 of 10.
    const std::array<CPoint, 5> expected{CPoint(485, 227), CPoint(542, 201), CPoint(598, 227), CPoint(577, 293),
                                         CPoint(542, 246)};
    EXPECT_EQ(points, expected);
}

TEST_F(AirDataSheetTest, AFighterChartsItsFirepowerAndNoReconnaissanceInPlaceOfBombing) {
    // Range 800 of 1600, mobility 20 of 20, man-hours 4 of 10, defence 1 of 4, firepower 2 + 6 / 4 = 3,
    // the best of the fighters.
    const std::array<CPoint, 5> expected{CPoint(513, 236), CPoint(542, 186), CPoint(564, 238), CPoint(550, 257),
                                         CPoint(506, 293)};
    EXPECT_EQ(ComputeAirChart(*fighter, types), expected);
    const std::array<CPoint, 5> noBombing = ComputeAirChart(*interceptor, types);
    EXPECT_EQ(noBombing[0], kChartCentre) << "a fighter is not charted by its reconnaissance";
    EXPECT_EQ(noBombing[1], kChartCentre);
}

TEST_F(AirDataSheetTest, AnArrayWithoutBombersLeavesTheBombLoadAxisInTheCentre) {
    CAirArray fighters; // does not own the fighter
    fighters.Add(fighter);
    auto lone = std::make_unique<CAir>();
    lone->m_nRole = kAirRoleBomber;
    lone->m_missions[kMissionBomb1] = {10, kBombLarge, 3, 900};
    // The bomber is charted against an array whose bombers' maximum is 0.
    EXPECT_EQ(ComputeAirChart(*lone, fighters)[4], kChartCentre);
}

TEST(AirDataLoadoutTest, IconsOfEachLoadInTheBombingCell) {
    const CRect cell(kCells[kMissionBomb1], kCellSize); // (294, 468)-(365, 494)
    const struct Case {
        const char* what;
        int bombType;
        int count;
        CRect icon;
        std::vector<CRect> places;
        const char* text;
    } cases[] = {
        {"no bomb", kBombNone, 0, kNoBombIcon, {CRect(294, 468, 365, 494)}, ""},
        {"2 medium side by side", kBombMedium, 2, kMediumIcon, {CRect(299, 478, 323, 484), CRect(335, 478, 359, 484)},
         ""},
        {"3 small: two below, one above",
         kBombSmall,
         3,
         kSmallIcon,
         {CRect(302, 485, 321, 490), CRect(338, 485, 357, 490), CRect(320, 472, 339, 477)},
         ""},
        {"7 small as one and the count", kBombSmall, 7, kSmallIcon, {CRect(302, 479, 321, 484)}, "×7"},
        {"5 large as one and the count", kBombLarge, 5, kLargeIcon, {CRect(295, 477, 328, 486)}, "×5"},
        {"2 torpedoes stacked", kBombTorpedo, 2, kTorpedoIcon, {CRect(298, 474, 361, 481), CRect(298, 481, 361, 488)},
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const AirLoadoutPlan plan = PlanAirLoadout(cell, c.bombType, c.count);
        EXPECT_EQ(plan.icon, c.icon);
        EXPECT_EQ(plan.places, c.places);
        EXPECT_EQ(plan.count, CString(c.text));
    }
}

TEST(AirDataLoadoutTest, SixSmallAndFourLargeStillShowEveryIcon) {
    const CRect cell(kCells[kMissionBomb1], kCellSize);
    const AirLoadoutPlan six = PlanAirLoadout(cell, kBombSmall, 6);
    ASSERT_EQ(six.places.size(), 6u);
    EXPECT_EQ(six.places[0], CRect(302, 470, 321, 475)) << "top left of a grid of thirds";
    EXPECT_TRUE(six.count.IsEmpty());
    const AirLoadoutPlan four = PlanAirLoadout(cell, kBombLarge, 4);
    EXPECT_EQ(four.places.size(), 4u);
    EXPECT_TRUE(four.count.IsEmpty());
}

TEST_F(AirDataSheetTest, JapaneseDevelopmentTextsByRemainingPoints) {
    auto predecessor = std::make_unique<CAir>();
    predecessor->m_nDevelopmentCategory = 3;
    predecessor->m_nDevelopmentOrder = 0;
    predecessor->m_nDevelopment = 0;
    CAir* finished = predecessor.get();
    types.Add(predecessor.release());
    CAir* type = Add(kAirRoleFighter);
    type->m_nDevelopmentCategory = 3;
    type->m_nDevelopmentOrder = 1;
    type->m_nDevelopmentPoints = 100;
    const struct Case {
        int remaining;
        int predecessorRemaining;
        const char* status;
        const char* time;
    } cases[] = {
        {25, 0, "試作完成", "2.5ヶ月"}, {30, 0, "開発中", "３ヶ月"},         {100, 0, "開発中", "１０ヶ月"},
        {100, 40, "未開発", "１０ヶ月"}, {100, -1, "開発中", "１０ヶ月"}, {0, 0, "開発終了", "--------"},
        {-1, 0, "開発中止", "--------"},
    };
    for (const Case& c : cases) {
        type->m_nDevelopment = c.remaining;
        finished->m_nDevelopment = c.predecessorRemaining;
        const AirSheetTexts texts = FormatAirSheetTexts(*type, types);
        EXPECT_EQ(texts.developmentStatus, CString(c.status)) << c.remaining << " " << c.predecessorRemaining;
        EXPECT_EQ(texts.developmentTime, CString(c.time)) << c.remaining;
    }
}

TEST_F(AirDataSheetTest, AForeignTypesDevelopmentIsHiddenUnlessDataFree) {
    CAir* type = Add(kAirRoleFighter);
    type->m_nNationality = kAirNationUsa;
    type->m_nDevelopment = 2;
    type->m_nCompletionTurn = 35;
    {
        ScopedCheckFlag off(CFDATAFREE, 0);
        const AirSheetTexts texts = FormatAirSheetTexts(*type, types);
        EXPECT_EQ(texts.developmentStatus, CString("????????"));
        EXPECT_EQ(texts.developmentTime, CString("????????"));
    }
    ScopedCheckFlag on(CFDATAFREE);
    const AirSheetTexts texts = FormatAirSheetTexts(*type, types);
    EXPECT_EQ(texts.developmentStatus, CString("新型機"));
    EXPECT_EQ(texts.developmentTime, CString("35ﾀｰﾝ"));
}

TEST_F(AirDataSheetTest, MissionRowsShowADashWhereTheTypeCannotFly) {
    const AirSheetTexts texts = FormatAirSheetTexts(*fighter, types);
    EXPECT_EQ(texts.mobility[kMissionBomb1], CString("20"));
    EXPECT_EQ(texts.range[kMissionBomb1], CString(" 800km"));
    EXPECT_EQ(texts.mobility[kMissionAirborne], CString("-"));
    EXPECT_EQ(texts.range[kMissionAirborne], CString("------"));
    EXPECT_EQ(texts.guns[0], CString(" 2"));
    EXPECT_EQ(texts.guns[2], CString("--"));
    EXPECT_EQ(texts.payload, CString("搭載不可"));
}

} // namespace air_data_sheet_test
