// A game of scenario 1 played to its end: once to the scenario's last turn, once to a defeat the
// test sets up by handing 東京 to the Allies. Each ends on the ending screen with its ending, and
// the player leaves it through the title's menu: a new scenario, and a new game; or back to the
// title, from the selection's back button or from a load given up.
#include <gtest/gtest.h>

#include "document/EndingChoice.h"
#include "info/ClassHistoryWnd.h"
#include "model/BasePoint.h"
#include "politics/EndingView.h"
#include "politics/SinarioSelectLayout.h"
#include "politics/SinarioSelectView.h"
#include "shell/TamrelView.h"
#include "tests/support/GameInProgress.h"

namespace {

class EndingInGameTest : public GameInProgressTest {
protected:
    CEndingView* ShownEnding() { return dynamic_cast<CEndingView*>(app.Frame()->GetActiveView()); }

    // The wipe runs out and the text comes; then the player takes a new scenario from the title's
    // menu, which the ending leaves enabled, and starts a new game from the selection.
    void LeaveForANewGame(CEndingView* view, int section) {
        app.H().AdvanceTime(1000);
        ASSERT_NE(view->GetTextWindow(), nullptr);
        EXPECT_EQ(view->GetTextWindow()->GetSection(), section);
        EXPECT_FALSE(view->GetTextWindow()->GetLayout().GetLines().empty()) << "endinf.txt has the text";
        app.Frame()->SendMessage(WM_COMMAND, ID_NEW_SCENARIO, 0);
        app.H().PumpUntilIdle();
        app.H().AdvanceTime(1000);
        ASSERT_NE(dynamic_cast<CSinarioSelectView*>(app.Frame()->GetActiveView()), nullptr);
        ASSERT_TRUE(driver->StartScenario(kOpeningScenario, 9)) << driver->LastStop();
        EXPECT_EQ(app.Frame()->m_pEndingView, nullptr) << "the ending screen is gone";
        EXPECT_TRUE(app.Frame()->IsMainMapActive());
        EXPECT_EQ(Doc().m_SinarioHeader.m_nTurn, Doc().m_SinarioHeader.m_nFirstTurn);
    }

    // Scenario 1 played to its last turn, which is the first: the ending screen with its text.
    CEndingView* EndAtTheLastTurn() {
        if (!StartOpeningGame()) return nullptr;
        Doc().m_SinarioHeader.m_nLastTurn = Doc().m_SinarioHeader.m_nTurn;
        const CPlayDriver::Outcome outcome = driver->PlayTurns(3);
        EXPECT_NE(outcome.endReason.find("(ending 2)"), std::string::npos) << outcome.Describe();
        app.H().AdvanceTime(1000);
        return ShownEnding();
    }

    void ExpectTitleShown() {
        EXPECT_NE(dynamic_cast<CTamrelView*>(app.Frame()->GetActiveView()), nullptr) << "the title screen";
        EXPECT_EQ(app.Frame()->m_pTitleView, app.Frame()->GetActiveView());
        EXPECT_EQ(app.Frame()->m_pEndingView, nullptr) << "the ending screen is gone";
        EXPECT_TRUE(app.Frame()->IsTitleActive());
    }
};

TEST_F(EndingInGameTest, ScenarioPlayedToItsLastTurnEndsLostAndStartsANewGame) {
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
    LeaveForANewGame(view, 1);
}

TEST_F(EndingInGameTest, TokyoLostInTheFirstTurnEndsInDefeatAndStartsANewGame) {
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
    LeaveForANewGame(view, 16);
}

TEST_F(EndingInGameTest, BackFromTheSelectionAfterAnEndingShowsTheTitle) {
    ASSERT_NE(EndAtTheLastTurn(), nullptr);
    app.Frame()->SendMessage(WM_COMMAND, ID_NEW_SCENARIO, 0);
    app.H().PumpUntilIdle();
    app.H().AdvanceTime(1000);
    auto* select = dynamic_cast<CSinarioSelectView*>(app.Frame()->GetActiveView());
    ASSERT_NE(select, nullptr);
    app.H().MoveMouse(select, SinarioSelectLayout::kBackButton.CenterPoint());
    app.H().Click(select, SinarioSelectLayout::kBackButton.CenterPoint());
    app.H().PumpUntilIdle();
    ExpectTitleShown();
    EXPECT_EQ(app.Frame()->m_pSinarioSelectView, nullptr);
}

TEST_F(EndingInGameTest, ALoadGivenUpAfterAnEndingShowsTheTitle) {
    ASSERT_NE(EndAtTheLastTurn(), nullptr);
    app.Frame()->SendMessage(WM_COMMAND, ID_DATA_LOAD, 0);
    app.H().PumpUntilIdle();
    ASSERT_NE(app.Frame()->m_pDataFileView, nullptr);
    app.Frame()->ReturnFromDataScreen(2);
    app.H().PumpUntilIdle();
    ExpectTitleShown();
    EXPECT_EQ(app.Frame()->m_pDataFileView, nullptr);
}

} // namespace
