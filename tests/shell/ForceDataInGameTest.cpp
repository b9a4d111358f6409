// The fleet sheet in a game of scenario 1: a fleet formed at Kure is shown on its sheet as it
// sails into Yokosuka, opens again from the map's point panel there, steps to its neighbours and
// back, drops a ship that goes, and closes (with the panel) when the fleet itself goes.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "core/OperationCommands.h"
#include "core/TurnPhases.h"
#include "core/TurnSteps.h"
#include "info/ForceDataLayout.h"
#include "info/ForceDataView.h"
#include "maps/PanelCommandRules.h"
#include "maps/PointPanelWnd.h"
#include "model/BasePointArray.h"
#include "model/ForceOrganize.h"
#include "model/Ship.h"
#include "model/TF.h"
#include "naval/ForceNameDlg.h"
#include "naval/ForceShipSelectDlg.h"
#include "naval/ForceShipSelectLayout.h"
#include "naval/MoveModeDlg.h"
#include "naval/MoveModeLayout.h"
#include "shell/ForceOrganizeFlow.h"
#include "shell/HoverListBox.h"
#include "shell/MapSelectionCommands.h"
#include "shell/RegisteredMessages.h"
#include "tests/support/GameInProgress.h"
#include "tests/support/ModalStep.h"
#include "tests/support/PlayerInput.h"
#include "tests/support/PopupCommand.h"

namespace {

class ForceDataInGameTest : public GameInProgressTest {
protected:
    template <class T> void Step(std::function<void(T&)> step) { AddModalStep(app.H(), std::move(step)); }
    void InjectClick(CWnd& wnd, CPoint client) { ClickScreenPoint(app.H().Backend(), app.H().ToScreen(&wnd, client)); }
    static CPoint RowCentre(CHoverListBox& list, int row) {
        CRect rect;
        list.GetItemRect(row, &rect);
        return rect.CenterPoint();
    }
    CForceDataView* FleetSheet() const {
        CFrameWnd* sheet = app.Frame()->m_pTFDataFrame;
        return sheet ? dynamic_cast<CForceDataView*>(sheet->GetDlgItem(AFX_IDW_PANE_FIRST)) : nullptr;
    }
    void Press(CForceDataView& view, int button) {
        const CRect rect = ForceDataLayout::kButtons[static_cast<size_t>(button)].rect;
        const LPARAM at = MAKELPARAM(rect.left + 4, rect.top + 4);
        view.SendMessage(WM_MOUSEMOVE, 0, at);
        view.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
        view.SendMessage(WM_LBUTTONUP, 0, at);
    }
};

TEST_F(ForceDataInGameTest, TheSheetOfAFleetFormedAtKureFollowsItFromThePanel) {
    ASSERT_TRUE(StartOpeningGame());
    ASSERT_TRUE(EndPhasesUntil(TurnPhase::Operation));
    CMainFrame* frame = app.Frame();
    CTamrelDoc& doc = Doc();
    CBase* kure = FindBase("呉");
    CBase* yokosuka = FindBase("横須賀");
    ASSERT_NE(kure, nullptr);
    ASSERT_NE(yokosuka, nullptr);
    const int fleetsBefore = doc.m_TFArray.GetSize();

    // Two of Kure's ships form a fleet that takes a new route to Yokosuka.
    std::vector<CShip*> chosen;
    Step<CForceShipSelectDlg>([&](CForceShipSelectDlg& dlg) {
        for (int i = 0; i < dlg.GetSelection().GetCount() && chosen.size() < 2; ++i) {
            if (dlg.GetSelection().GetRefusal(i) != 0) continue;
            app.H().MoveMouse(&dlg.GetList(), RowCentre(dlg.GetList(), i));
            app.H().Click(&dlg.GetList(), RowCentre(dlg.GetList(), i));
            chosen.push_back(dlg.GetSelection().GetShip(i));
        }
        InjectClick(dlg, ForceShipSelectLayout::kOkButton.CenterPoint());
    });
    Step<CForceNameDlg>([&](CForceNameDlg& dlg) { InjectClick(dlg.GetList(), RowCentre(dlg.GetList(), 0)); });
    Step<CMoveModeDlg>([&](CMoveModeDlg& dlg) {
        InjectClick(dlg, MoveModeLayout::ButtonRect(MoveModeLayout::kButtonRoute).CenterPoint());
    });
    PopupCommand departure(OperationCommand::FleetDeparture, kure);
    PostStep(*frame, TurnStep::OperationCommand,
             reinterpret_cast<LPARAM>(static_cast<IOperationCommandSource*>(&departure)));
    app.H().PumpUntilIdle();
    ASSERT_EQ(chosen.size(), 2u);
    CForceOrganize* organize = frame->ForceOrganize().GetForceOrganize();
    ASSERT_NE(organize, nullptr);
    // The plot as the map posts it: a leg out to sea, then the last leg into Yokosuka.
    const CPoint from = kure->GetOffshorePoint();
    const CPoint to = yokosuka->GetOffshorePoint();
    organize->SetCursorPoint(CPoint((from.x + to.x) / 2, (from.y + to.y) / 2 + 6));
    PostStep(*frame, TurnStep::AddLeg);
    app.H().PumpUntilIdle();
    organize->SetCursorPoint(to);
    PostStep(*frame, TurnStep::EnterPort, reinterpret_cast<LPARAM>(static_cast<CBasePoint*>(yokosuka)));
    app.H().PumpUntilIdle();
    ASSERT_EQ(doc.m_TFArray.GetSize(), fleetsBefore + 1);
    CTF* made = doc.m_TFArray.GetAtOrNull(fleetsBefore);

    // Its sheet, open while it sails, shows its two ships; coming back to the sheet after the
    // voyage shows it in Yokosuka.
    ASSERT_TRUE(frame->ShowFleetInfo(made));
    CForceDataView* sheet = FleetSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->GetSheet().GetRowCount(), 2);
    EXPECT_EQ(sheet->GetSheet().Texts().name, made->GetDisplayName());
    ASSERT_TRUE(RunUntilPlayerWaits());
    ASSERT_EQ(made->GetPortBase(), yokosuka);
    frame->SetActiveWindow();
    frame->m_pTFDataFrame->ActivateFrame(SW_RESTORE);
    app.H().PumpUntilIdle();
    EXPECT_EQ(sheet->GetSheet().Texts().location, CString("横須賀"));
    EXPECT_TRUE(sheet->IsButtonUsable(ForceDataLayout::Port));
    frame->m_pTFDataFrame->SendMessage(WM_CLOSE);
    app.H().PumpUntilIdle();
    ASSERT_EQ(frame->m_pTFDataFrame, nullptr);

    // A click on Yokosuka opens the panel; the fleet chosen there, its details button opens the sheet.
    MapSelectionCommands::MapClickSelect(*frame, yokosuka->GetPosition());
    auto* panel = dynamic_cast<CPointPanelWnd*>(frame->m_pPointPanel);
    ASSERT_NE(panel, nullptr);
    const int index = panel->GetObjects()->IndexOfObject(made);
    ASSERT_GE(index, 0) << "the fleet lies at Yokosuka";
    SendStep(*panel, TurnStep::SwitchObject, index);
    ASSERT_EQ(panel->GetSelectedObject(), made);
    panel->PressButton(PanelButton::Details);
    app.H().PumpUntilIdle();
    sheet = FleetSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->m_pForce, made);

    // Next and previous step through the player's fleets and back.
    Press(*sheet, ForceDataLayout::Next);
    EXPECT_NE(sheet->m_pForce, made);
    EXPECT_TRUE(sheet->m_pForce && sheet->m_pForce->GetOwner() == kSideJapan);
    Press(*sheet, ForceDataLayout::Previous);
    EXPECT_EQ(sheet->m_pForce, made);

    // A ship of the fleet goes: its row goes; the fleet goes: the sheet and the panel close.
    doc.RemoveShip(chosen[0]);
    EXPECT_EQ(sheet->GetSheet().GetRowCount(), 1);
    EXPECT_EQ(sheet->GetShipList()->GetCount(), 1);
    doc.RemoveForce(made);
    EXPECT_EQ(frame->m_pTFDataFrame, nullptr);
    EXPECT_EQ(frame->m_pPointPanel, nullptr);
    app.H().PumpUntilIdle();
}

} // namespace
