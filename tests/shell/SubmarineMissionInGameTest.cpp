// A special mission in the whole program, headless: in scenario 1's first operation phase a
// Japanese submarine force off the US west coast is sent on the special mission from the map's
// sea commands. At the end of the turn the special-mission screen wipes in over the map, shows the
// force sailing for the US coast with its marker blinking on the path, and after the player's
// clicks through to the phase's end the turn goes on to the next.
#include <gtest/gtest.h>

#include "core/TurnPhases.h"
#include "document/TamrelDoc.h"
#include "maps/CommandPopupWnd.h"
#include "maps/MainMapView.h"
#include "maps/PointPanelWnd.h"
#include "model/SF.h"
#include "model/Ship.h"
#include "model/TF.h"
#include "naval/SSOperationView.h"
#include "shell/MainFrame.h"
#include "tests/support/GameInProgress.h"

namespace {

constexpr int kUsWestCoastCountry = 8;
// Open sea inside the US west coast area (cells 791-798, 136-167).
const CPoint kOffTheUsCoast(795, 150);

class SpecialMissionInGameTest : public GameInProgressTest {
protected:
    CSSOperationView* MissionScreen() {
        CMainFrame* frame = app.Frame();
        if (!frame->m_pSSOperationView || frame->GetActiveView() != frame->m_pSSOperationView) return nullptr;
        return dynamic_cast<CSSOperationView*>(frame->m_pSSOperationView);
    }
    // Moves the clock on until the special-mission screen waits for its OK, or the frame for the
    // player elsewhere.
    CSSOperationView* RunUntilMissionScreenWaits() {
        for (int step = 0; step < 2000; ++step) {
            app.H().PumpUntilIdle();
            CSSOperationView* view = MissionScreen();
            if (view && !view->IsWiping() && view->IsOkShown()) return view;
            if (!view && !app.Frame()->IsBusy()) return nullptr;
            app.H().AdvanceTime(50);
        }
        return nullptr;
    }
    CSF* FirstJapaneseSubmarineForce() {
        CTamrelDoc& doc = Doc();
        for (int i = 0; i < doc.m_SFArray.GetSize(); ++i) {
            CSF* force = doc.m_SFArray.GetAtOrNull(i);
            if (force && force->GetOwner() == kSideJapan && doc.m_ShipArray.HasShipAt(force)) return force;
        }
        return nullptr;
    }
};

TEST_F(SpecialMissionInGameTest, ASubmarineForceSentOffTheUsCoastSailsInThePhaseAndTheTurnGoesOn) {
    ASSERT_TRUE(StartOpeningGame());
    ASSERT_TRUE(EndPhasesUntil(TurnPhase::Operation));
    CMainFrame* frame = app.Frame();
    CTamrelDoc& doc = Doc();
    const int turn = doc.m_SinarioHeader.m_nTurn;

    // A force with full tanks at sea in the area, its sea command not yet given.
    CSF* force = FirstJapaneseSubmarineForce();
    ASSERT_NE(force, nullptr) << "scenario 1 has Japanese submarines";
    force->SetPortBase(nullptr);
    force->SetPosition(kOffTheUsCoast);
    force->m_bSeaCommandDone = 0;
    for (int i = 0; i < doc.m_ShipArray.GetSize(); ++i) {
        CShip* ship = doc.m_ShipArray.GetAtOrNull(i);
        if (ship && ship->m_pLocation == force && ship->m_pClass) ship->m_nFuel = ship->m_pClass->m_nMaxFuel;
    }

    // The map's point, its sea commands, and row 5 of a submarine force at sea: "特殊任務".
    auto* map = dynamic_cast<CMainMapView*>(frame->GetActiveView());
    ASSERT_NE(map, nullptr);
    app.H().Click(map, kOffTheUsCoast);
    app.H().PumpUntilIdle();
    auto* panel = dynamic_cast<CPointPanelWnd*>(frame->m_pPointPanel);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetSelectedObject(), force);
    app.H().Click(panel, panel->GetButtons()[static_cast<size_t>(PanelButton::Sea)].rect.CenterPoint());
    app.H().PumpUntilIdle();
    auto* popup = dynamic_cast<CCommandPopupWnd*>(panel->m_pCommandPopup);
    ASSERT_NE(popup, nullptr);
    app.H().Click(popup, CPoint(47, 5 * 25 + 12));
    ASSERT_TRUE(RunUntilPlayerWaits());
    EXPECT_EQ(force->m_nMissionState, kMissionOutbound);
    EXPECT_EQ(force->m_nMissionTurns, 0);
    EXPECT_EQ(force->GetPortBase(), doc.m_CountryArray.GetAtOrNull(kUsWestCoastCountry));
    EXPECT_EQ(force->m_ptReturn, kOffTheUsCoast);

    // The player ends the phases; the turn reaches the special missions.
    CSSOperationView* screen = nullptr;
    for (int i = 0; i < 20 && !screen; ++i) {
        frame->SendMessage(WM_COMMAND, ID_PHASE_END, 0);
        screen = RunUntilMissionScreenWaits();
    }
    ASSERT_NE(screen, nullptr) << "the special-mission screen waits for the player";
    EXPECT_EQ(doc.m_SinarioHeader.m_nPhase, TurnPhase::SpecialMissions);
    EXPECT_FALSE(screen->IsMapOnly());
    ASSERT_GE(screen->GetMessageLines().GetSize(), 1);
    EXPECT_EQ(*screen->GetMessageLines().GetAt(0), force->GetDisplayName() + CString("米本土西海岸にむけ航行中"));
    EXPECT_EQ(force->m_nMissionTurns, 1);
    // The marker of the first outbound turn blinks: 543, 105, its frame 5 rows higher.
    ASSERT_TRUE(screen->IsBlinking());
    EXPECT_EQ(screen->GetBlinkRect(), CRect(543, 100, 559, 116));
    // The theatre's convoys were set up for the phase.
    bool convoy = false;
    for (int i = 0; i < doc.m_TFArray.GetSize(); ++i) {
        CTF* fleet = doc.m_TFArray.GetAtOrNull(i);
        convoy |= fleet && fleet->GetPortBase() == doc.m_CountryArray.GetAtOrNull(kUsWestCoastCountry) &&
                  fleet->m_strName == CString("米第１船団");
    }
    EXPECT_TRUE(convoy);

    // OK: no force is left, the phase's end; OK again and the turn goes on.
    app.H().Click(screen, screen->GetOkRect().CenterPoint());
    screen = RunUntilMissionScreenWaits();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(*screen->GetMessageLines().GetAt(0), CString("潜水艦特殊任務フェイズ終了"));
    app.H().Click(screen, screen->GetOkRect().CenterPoint());
    ASSERT_TRUE(RunUntilPlayerWaits());
    EXPECT_EQ(doc.m_SinarioHeader.m_nTurn, turn + 1);
    EXPECT_EQ(frame->m_pSSOperationView, nullptr);
    EXPECT_TRUE(frame->IsMainMapActive());
    EXPECT_EQ(force->m_nMissionState, kMissionOutbound);
    EXPECT_EQ(force->m_nMissionTurns, 1);
}

} // namespace
