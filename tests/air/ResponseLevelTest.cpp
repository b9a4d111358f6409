#include "air/ResponseLevel.h"

#include <gtest/gtest.h>

#include "platform/String.h"

namespace {

struct InterceptionCase {
    int level;
    int raid;
    int maximum;
    const char* amount;
    const char* levelText;
};

class InterceptionLevelTest : public ::testing::TestWithParam<InterceptionCase> {};

TEST_P(InterceptionLevelTest, TurnsTheLevelIntoAMaximum) {
    const InterceptionCase& c = GetParam();
    CResponseLevel level;
    EXPECT_EQ(level.m_nKind, CResponseLevel::kKindInterception);
    level.m_nLevel = c.level;
    level.m_nBaseCount = c.raid;
    level.SetInterceptPercent();
    level.CalcInterceptAmount();
    EXPECT_EQ(level.m_nMaximum, c.maximum);
    CString text;
    level.FormatAmount(text);
    EXPECT_EQ(text, c.amount);
    level.FormatLevel(text);
    EXPECT_EQ(text, c.levelText);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, InterceptionLevelTest,
    ::testing::Values(InterceptionCase{10, 37, 4000, "無制限", "10"}, InterceptionCase{1, 37, 0, "0", "1(0%)"},
                      InterceptionCase{5, 37, 37, "37", "5(100%)"},
                      // 25 % of 37 is 9.25: rounded up
                      InterceptionCase{2, 37, 10, "10", "2(25%)"}, InterceptionCase{9, 37, 74, "74", "9(200%)"},
                      // 18.5, 27.75, 46.25, 55.5 and 64.75: each rounded up
                      InterceptionCase{3, 37, 19, "19", "3(50%)"}, InterceptionCase{4, 37, 28, "28", "4(75%)"},
                      InterceptionCase{6, 37, 47, "47", "6(125%)"}, InterceptionCase{7, 37, 56, "56", "7(150%)"},
                      InterceptionCase{8, 37, 65, "65", "8(175%)"},
                      // a level the table does not hold grants nothing
                      InterceptionCase{0, 37, 0, "0", "0(0%)"}, InterceptionCase{11, 37, 0, "0", "11(0%)"}));

TEST(CounterAttackLevelTest, SixtyPerCentOfTheFleetRoundedUp) {
    CResponseLevel level;
    level.m_nKind = CResponseLevel::kKindCounterAttack;
    level.m_nLevel = 7;
    level.m_nBaseCount = 45;
    level.SetCounterPercent();
    level.CalcCounterAmount();
    EXPECT_EQ(level.m_nPercent, 60);
    EXPECT_EQ(level.m_nMaximum, 27); // 45 x 60 % = 27 exactly
    CString text;
    level.FormatLevel(text);
    EXPECT_EQ(text, "7(60%)");
    level.FormatAmount(text);
    EXPECT_EQ(text, "27");

    // The counter-attack table tops out at all of the fleet, never "no limit".
    level.m_nLevel = 10;
    level.SetCounterPercent();
    level.CalcCounterAmount();
    EXPECT_EQ(level.m_nMaximum, 45);
    level.FormatLevel(text);
    EXPECT_EQ(text, "10(100%)");
    // Level 3: 10 % of 45 is 4.5, rounded up.
    level.m_nLevel = 3;
    level.SetCounterPercent();
    level.CalcCounterAmount();
    EXPECT_EQ(level.m_nMaximum, 5);
}

TEST(CounterAttackLevelTest, TheLevelTextLooksThePercentageUpAgain) {
    // A record whose percentage was never set still names its level's share.
    CResponseLevel level;
    level.m_nKind = CResponseLevel::kKindCounterAttack;
    level.m_nLevel = 4;
    CString text;
    level.FormatLevel(text);
    EXPECT_EQ(text, "4(20%)");
}

} // namespace
