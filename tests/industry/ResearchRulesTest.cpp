// The research step's rules: points, the priority group shown, the estimates and the spending at
// the end of the step, with the surplus carried to the next item.
#include <gtest/gtest.h>

#include "industry/ResearchRules.h"
#include "industry/Technology.h"

namespace {

// Every item of every group finished, then the remaining points given for one group.
CTechnology ResearchAllFinished() { return CTechnology(); }

void SetResearchGroup(CTechnology& technology, int group, std::initializer_list<int> remaining) {
    int item = 0;
    for (int points : remaining)
        technology.m_Research[group][item++].m_nRemaining = points;
}

} // namespace

TEST(ResearchRulesTest, PointsArePriorityAndScienceAidWeighted) {
    EXPECT_EQ(ResearchRules::PointsPerTurn(0, 1, 0), 2);
    EXPECT_EQ(ResearchRules::PointsPerTurn(1, 1, 0), 3);
    EXPECT_EQ(ResearchRules::PointsPerTurn(0, 1, kUboatAidScience), 12);
    EXPECT_EQ(ResearchRules::PointsPerTurn(1, 1, kUboatAidScience), 18);
    // Another U-boat aid than science leaves research as it is.
    EXPECT_EQ(ResearchRules::PointsPerTurn(1, 1, 2), 3);
    EXPECT_EQ(ResearchRules::PointsPerTurn(2, -1, 0), 2);
}

TEST(ResearchRulesTest, AllGroupsFinishedHaveNoPriorityNoEstimateAndNothingToSpend) {
    CTechnology technology = ResearchAllFinished();
    EXPECT_EQ(ResearchRules::ValidPriority(technology, 1), -1);
    EXPECT_EQ(ResearchRules::ValidPriority(technology, -1), -1);
    for (int group = 0; group < 3; ++group) {
        EXPECT_EQ(ResearchRules::EstimateTurn(technology, group, -1, 0, 50), -1);
        EXPECT_FALSE(ResearchRules::SpendTurn(technology, group, -1, 0).has_value());
    }
}

TEST(ResearchRulesTest, AStoredPriorityOnAFinishedGroupGivesWayToTheFirstUnfinished) {
    CTechnology technology;
    SetResearchGroup(technology, 1, {0, 0, 4});
    SetResearchGroup(technology, 2, {7});
    EXPECT_EQ(ResearchRules::ValidPriority(technology, 0), 1);
    EXPECT_EQ(ResearchRules::ValidPriority(technology, -1), 1);
    EXPECT_EQ(ResearchRules::ValidPriority(technology, 2), 2);
    // A value no group has counts as none.
    EXPECT_EQ(ResearchRules::ValidPriority(technology, 5), 1);
}

TEST(ResearchRulesTest, EstimatesCountHalfTheRemainderAfterThisTurnWhateverThePriority) {
    struct Case {
        int remaining;
        int priority; // of group 0
        int aid;
        int expected;
    };
    const Case cases[] = {
        {10, -1, 0, 104}, // 8 left: (8 + 1) / 2
        {10, 0, 0, 104},  // 7 left: (7 + 1) / 2
        {12, -1, 0, 105}, // 10 left
        {11, 0, 0, 104},  // 8 left
        {1, -1, 0, 100},  // done this turn
        {2, -1, 0, 100},
        {3, -1, 0, 101},
        {30, 0, kUboatAidScience, 106}, // 18 a turn: 12 left
        {5, -1, kUboatAidScience, 100},
    };
    for (const Case& c : cases) {
        CTechnology technology;
        SetResearchGroup(technology, 0, {c.remaining, 9});
        EXPECT_EQ(ResearchRules::EstimateTurn(technology, 0, c.priority, c.aid, 100), c.expected)
            << c.remaining << " remaining, priority " << c.priority << ", aid " << c.aid;
    }
}

TEST(ResearchRulesTest, TwoRemainingWithoutPriorityFinishAndTheNextItemStartsWithNothing) {
    CTechnology technology;
    SetResearchGroup(technology, 1, {0, 0, 2, 20});
    const auto done = ResearchRules::SpendTurn(technology, 1, 0, 0);
    ASSERT_TRUE(done.has_value());
    EXPECT_EQ(done->group, 1);
    EXPECT_EQ(done->finished, 2);
    EXPECT_EQ(done->next, 3);
    EXPECT_EQ(technology.m_Research[1][2].m_nRemaining, 0);
    EXPECT_EQ(technology.m_Research[1][3].m_nRemaining, 20);
}

TEST(ResearchRulesTest, AnItemThatGoesOnIsOnlySpentOn) {
    CTechnology technology;
    SetResearchGroup(technology, 2, {9, 5});
    EXPECT_FALSE(ResearchRules::SpendTurn(technology, 2, 2, 0).has_value());
    EXPECT_EQ(technology.m_Research[2][0].m_nRemaining, 6);
    EXPECT_EQ(technology.m_Research[2][1].m_nRemaining, 5);
}

TEST(ResearchRulesTest, TheScienceAidsSurplusFinishesASmallNextItemWhichIsStillReportedAsStarted) {
    CTechnology technology;
    SetResearchGroup(technology, 0, {1, 10, 30});
    const auto done = ResearchRules::SpendTurn(technology, 0, 0, kUboatAidScience);
    ASSERT_TRUE(done.has_value());
    EXPECT_EQ(done->finished, 0);
    // 18 spent: 17 carried, 10 of them used, the other 7 lost.
    EXPECT_EQ(done->next, 1);
    EXPECT_EQ(technology.m_Research[0][1].m_nRemaining, 0);
    EXPECT_EQ(technology.m_Research[0][2].m_nRemaining, 30);
    EXPECT_EQ(technology.FindCurrentItem(0), 2);
}

TEST(ResearchRulesTest, TheLastItemOfAGroupLeavesItFinished) {
    CTechnology technology;
    SetResearchGroup(technology, 2, {0, 0, 0, 0, 0, 3});
    const auto done = ResearchRules::SpendTurn(technology, 2, 2, 0);
    ASSERT_TRUE(done.has_value());
    EXPECT_EQ(done->finished, 5);
    EXPECT_EQ(done->next, CTechnology::kJapaneseItemCount);
}
