// A game of scenario 1 played to its end: once to the scenario's last turn, once to a defeat the
// test sets up by handing 東京 to the Allies. Each ends on the ending screen with its ending, and
// the player leaves it through the menu's new scenario, back to the title.
#include <gtest/gtest.h>

#include "document/EndingChoice.h"
#include "info/ClassHistoryWnd.h"
#include "model/BasePoint.h"
#include "politics/EndingView.h"
#include "politics/SinarioSelectView.h"
#include "shell/RegisteredMessages.h"
#include "tests/support/GameInProgress.h"

namespace {

class EndingInGameTest : public GameInProgressTest {
protected:
    CEndingView* ShownEnding() { return dynamic_cast<CEndingView*>(app.Frame()->GetActiveView()); }

    // The wipe runs out and the text comes; then the player takes a new scenario from the menu
    // and goes back from the selection, which lands on the title.
    void LeaveForTheTitle(CEndingView* view, int section) {
        app.H().AdvanceTime(1000);
        ASSERT_NE(view->GetTextWindow(), nullptr);
        EXPECT_EQ(view->GetTextWindow()->GetSection(), section);
        EXPECT_FALSE(view->GetTextWindow()->GetLayout().GetLines().empty()) << "endinf.txt has the text";
        app.Frame()->SendMessage(WM_COMMAND, ID_NEW_SCENARIO, 0);
        app.H().PumpUntilIdle();
        app.H().AdvanceTime(1000);
        ASSERT_NE(dynamic_cast<CSinarioSelectView*>(app.Frame()->GetActiveView()), nullptr);
        PostStep(*app.Frame(), TurnStep::LeaveScenarioScreens);
        app.H().PumpUntilIdle();
        EXPECT_TRUE(app.Frame()->IsTitleActive());
        EXPECT_EQ(app.Frame()->m_pEndingView, nullptr) << "the ending screen is gone";
    }
};

TEST_F(EndingInGameTest, ScenarioPlayedToItsLastTurnEndsLostAndGoesBackToTheTitle) {
    ASSERT_TRUE(StartOpeningGame());
    // The first turn is the last: no 45 more bases in one turn.
    Doc().m_SinarioHeader.m_nLastTurn = Doc().m_SinarioHeader.m_nTurn;
    const CPlayDriver::Outcome outcome = driver->PlayTurns(3);
    EXPECT_EQ(outcome.turnsPlayed, 1) << outcome.Describe();
    EXPECT_NE(outcome.endReason.find("(ending 2)"), std::string::npos) << outcome.Describe();
    CEndingView* view = ShownEnding();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetEndingKind(), EndingKind::kLastTurn);
    EXPECT_EQ(view->GetEndingNumber(), 2);
    EXPECT_EQ(view->GetPictureNumber(), EndingPicture::kLost);
    LeaveForTheTitle(view, 1);
}

TEST_F(EndingInGameTest, TokyoLostInTheFirstTurnEndsInDefeatAndGoesBackToTheTitle) {
    ASSERT_TRUE(StartOpeningGame());
    CBase* tokyo = FindBase("東京");
    ASSERT_NE(tokyo, nullptr);
    tokyo->m_nSide = kSideAllied;
    const CPlayDriver::Outcome outcome = driver->PlayTurns(3);
    EXPECT_EQ(outcome.turnsPlayed, 1) << outcome.Describe();
    EXPECT_NE(outcome.endReason.find("Tokyo was lost"), std::string::npos) << outcome.Describe();
    CEndingView* view = ShownEnding();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetEndingKind(), EndingKind::kTokyoLost);
    // December 1941 lies before July 1945.
    EXPECT_EQ(view->GetEndingNumber(), 17);
    EXPECT_EQ(view->GetPictureNumber(), EndingPicture::kDefeat);
    LeaveForTheTitle(view, 16);
}

} // namespace
