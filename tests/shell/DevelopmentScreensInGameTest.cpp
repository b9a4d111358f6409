// The turn's development screens in a game of scenario 1, as the player meets them: on each the
// player picks a priority with the mouse and ends the step, and the document shows this turn's
// progress and the choice kept for the turns after.
#include <gtest/gtest.h>

#include "document/TamrelDoc.h"
#include "factory/TechnologyDevelopmentLayout.h"
#include "factory/TechnologyDevelopmentView.h"
#include "industry/Technology.h"
#include "model/SinarioHeader.h"
#include "tests/support/StepScreenGame.h"

namespace {

class DevelopmentScreensInGameTest : public StepScreenGameTest {};

TEST_F(DevelopmentScreensInGameTest, ResearchPriorityChosenOnTheScreenSpendsThreePointsAndStays) {
    using namespace TechnologyDevelopmentLayout;
    ASSERT_TRUE(StartOpeningGame());
    auto* view = PlayUntilScreen<CTechnologyDevelopmentView>(RUNTIME_CLASS(CTechnologyDevelopmentView));
    ASSERT_NE(view, nullptr) << "the research screen of the second turn";
    CTamrelDoc& doc = Doc();
    ASSERT_EQ(doc.m_SinarioHeader.m_nUboatAid, 0);
    const int chosen = 2;
    int before[3];
    for (int group = 0; group < 3; ++group) {
        const int item = view->GetCurrentItem(group);
        ASSERT_LT(item, 6) << "the scenario opens with every group researching";
        before[group] = doc.m_Technology.m_Research[group][item].m_nRemaining;
        ASSERT_GT(before[group], 3) << group << ": the item goes on after this turn";
    }
    ASSERT_NE(view->GetPriorityGroup(), chosen);

    ClickAt(view, kPriorityHit.CenterPoint());
    ASSERT_TRUE(view->IsSelecting());
    ClickAt(view, ItemRect(chosen).CenterPoint());
    EXPECT_FALSE(view->IsSelecting());
    EXPECT_EQ(view->GetPriorityGroup(), chosen);
    EXPECT_EQ(doc.m_SinarioHeader.m_nResearchPriority, chosen);
    const int items[3] = {view->GetCurrentItem(0), view->GetCurrentItem(1), view->GetCurrentItem(2)};

    EndScreen(view);
    EXPECT_EQ(doc.m_Technology.m_Research[0][items[0]].m_nRemaining, before[0] - 2);
    EXPECT_EQ(doc.m_Technology.m_Research[1][items[1]].m_nRemaining, before[1] - 2);
    EXPECT_EQ(doc.m_Technology.m_Research[2][items[2]].m_nRemaining, before[2] - 3);
    EXPECT_NE(app.Frame()->GetActiveView(), view) << "the research step is over";
    EXPECT_EQ(doc.m_SinarioHeader.m_nResearchPriority, chosen);

    // The next turn's screen opens with the choice kept.
    view = PlayUntilScreen<CTechnologyDevelopmentView>(RUNTIME_CLASS(CTechnologyDevelopmentView));
    ASSERT_NE(view, nullptr) << "the research screen of the third turn";
    EXPECT_EQ(view->GetPriorityGroup(), chosen);
}

// The player who ends every phase ends the research screen too, each turn, and the research of
// the group without priority goes on by 2 points a turn.
TEST_F(DevelopmentScreensInGameTest, ThePlayDriverEndsTheResearchScreenOfEveryTurn) {
    ASSERT_TRUE(StartOpeningGame());
    CTamrelDoc& doc = Doc();
    const int group = 2;
    const int item = doc.m_Technology.FindCurrentItem(group);
    ASSERT_LT(item, 6);
    const int before = doc.m_Technology.m_Research[group][item].m_nRemaining;
    ASSERT_GT(before, 6) << "the item goes on for three turns";
    ASSERT_NE(doc.m_SinarioHeader.m_nResearchPriority, group);
    const int endedBefore = driver->StepScreensEnded();

    const CPlayDriver::Outcome outcome = driver->PlayTurns(3);
    ASSERT_EQ(outcome.turnsPlayed, 3) << outcome.Describe();
    // Step screens a turn: the turn's events, diplomacy, research, navy and army aircraft
    // development, land weapons, ship classes, mining, processing, the shipyard, navy and army
    // aircraft production and tank production.
    EXPECT_EQ(driver->StepScreensEnded() - endedBefore, 39);
    EXPECT_EQ(doc.m_Technology.m_Research[group][item].m_nRemaining, before - 6);
}

} // namespace
