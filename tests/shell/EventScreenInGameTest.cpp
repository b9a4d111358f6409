// The turn-event screen in a game of scenario 1: every turn opens on it with its turn-start box,
// its pages are read with their OK buttons, and the play passes through it each turn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/PlayDriver.h"
#include "document/TamrelDoc.h"
#include "politics/EventView.h"
#include "tests/support/StepScreenGame.h"

namespace {

class EventScreenInGameTest : public StepScreenGameTest {
protected:
    static int CountTurnStarts(const std::vector<std::string>& boxes) {
        int n = 0;
        for (const std::string& box : boxes)
            n += box.find("ターン開始") != std::string::npos ? 1 : 0;
        return n;
    }
};

TEST_F(EventScreenInGameTest, NextTurnOpensOnTheEventScreenAndItsPagesLeadToDiplomacy) {
    ASSERT_TRUE(StartOpeningGame());
    const int before = app.Frame()->GetTamrelDoc()->m_SinarioHeader.m_nTurn;
    auto* view = PlayUntilScreen<CEventView>(RUNTIME_CLASS(CEventView));
    ASSERT_NE(view, nullptr);
    CTamrelDoc* doc = app.Frame()->GetTamrelDoc();
    EXPECT_EQ(doc->m_SinarioHeader.m_nTurn, before + 1);
    EXPECT_EQ(doc->m_SinarioHeader.m_nPhase, 0);
    ASSERT_TRUE(view->IsOkVisible());
    // Read every page: the screen ends after the last, and the diplomacy phase follows.
    for (int page = 0; page < 40 && app.Frame()->GetActiveView() == view; ++page) {
        ASSERT_TRUE(view->IsOkVisible());
        ClickAt(view, view->GetOkRect().CenterPoint());
        app.H().PumpUntilIdle();
    }
    EXPECT_NE(app.Frame()->GetActiveView(), view);
    EXPECT_NE(doc->m_SinarioHeader.m_nPhase, 0);
}

TEST_F(EventScreenInGameTest, EveryTurnOpensOnTheEventScreen) {
    ASSERT_TRUE(StartOpeningGame());
    const size_t mark = driver->AnsweredBoxes().size();
    const CPlayDriver::Outcome outcome = driver->PlayTurns(3);
    ASSERT_EQ(outcome.turnsPlayed, 3) << outcome.Describe();
    const std::vector<std::string> boxes(driver->AnsweredBoxes().begin() + static_cast<long>(mark),
                                         driver->AnsweredBoxes().end());
    // The second to the fourth turn opened, each with its box.
    EXPECT_EQ(CountTurnStarts(boxes), 3);
    EXPECT_GE(driver->StepScreensEnded(), 3);
}

} // namespace
