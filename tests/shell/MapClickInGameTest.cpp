// A click on the main map in the whole program, headless: a new game of scenario 1 is played to
// its first turn as the player meets it, the patrol phase is ended, and in the operation phase a
// click on 呉 (Kure) opens its point panel; its sea button opens the operation command pop-up,
// whose departure row opens the departure menu over itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/TurnPhases.h"
#include "maps/CommandPopupWnd.h"
#include "maps/MainMapView.h"
#include "maps/PointPanelWnd.h"
#include "model/BasePointArray.h"
#include "tests/support/GameInProgress.h"

namespace {

class MapClickInGameTest : public GameInProgressTest {};

TEST_F(MapClickInGameTest, AClickOnKureOpensItsPanelAndItsSeaCommands) {
    ASSERT_TRUE(StartOpeningGame());
    CMainFrame* frame = app.Frame();
    const CSinarioHeader& header = Doc().m_SinarioHeader;
    ASSERT_EQ(header.m_nTurn, header.m_nFirstTurn);
    ASSERT_EQ(header.m_nPhase, TurnPhase::Patrol);
    // The player ends the patrol phase and waits for his first operation.
    ASSERT_TRUE(EndPhasesUntil(TurnPhase::Operation)) << "phase " << header.m_nPhase;
    auto* view = dynamic_cast<CMainMapView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr) << "on the main map";

    CBase* kure = FindBase("呉");
    ASSERT_NE(kure, nullptr);
    // One map cell is one pixel of the view.
    app.H().Click(view, kure->GetPosition());
    app.H().PumpUntilIdle();
    auto* panel = dynamic_cast<CPointPanelWnd*>(frame->m_pPointPanel);
    ASSERT_NE(panel, nullptr) << "the point panel";
    EXPECT_TRUE(panel->IsWindowVisible());
    EXPECT_EQ(panel->GetSelectedObject(), kure) << "the base under the click";
    EXPECT_EQ(panel->GetKind(), kPanelKindOperation);
    EXPECT_EQ(view->GetFirstMark(), kure) << "marked on the map";
    EXPECT_EQ(panel->GetTexts().name, CString("呉"));

    const PanelButtonState& sea = panel->GetButtons()[static_cast<size_t>(PanelButton::Sea)];
    ASSERT_EQ(sea.refusal, 0) << "ships lie at Kure";
    app.H().Click(panel, sea.rect.CenterPoint());
    app.H().PumpUntilIdle();
    auto* popup = dynamic_cast<CCommandPopupWnd*>(panel->m_pCommandPopup);
    ASSERT_NE(popup, nullptr) << "the sea operations of a base";
    EXPECT_TRUE(popup->IsWindowVisible());
    EXPECT_EQ(popup->m_nMode, 4);
    EXPECT_EQ(popup->GetRowCount(), 2);
    EXPECT_EQ(popup->GetCommandObject(), kure);
    // Row 1, departure, opens its menu over itself: a fleet or a submarine force.
    app.H().Click(popup, CPoint(47, 25 + 12));
    app.H().PumpUntilIdle();
    CCommandPopupWnd* departure = popup->GetChild();
    ASSERT_NE(departure, nullptr) << "the departure menu";
    EXPECT_EQ(departure->m_nMode, 7);
    EXPECT_TRUE(departure->IsWindowVisible());
    const std::vector<std::string>& boxes = driver->AnsweredBoxes();
    EXPECT_TRUE(std::none_of(boxes.begin(), boxes.end(), [](const std::string& b) {
        return b.find("作戦命令") != std::string::npos;
    })) << "the panel's steps are the frame's own";
}

} // namespace
