// The base data sheet in a game of scenario 1: Kure's sheet opens from the map's point panel,
// shows Kure as a Japanese base the player sees in full, and steps to its neighbours by index and
// back with the keys; its ships-in-port button lists the ships lying there.
#include <gtest/gtest.h>

#include <string>

#include "core/TurnPhases.h"
#include "core/TurnSteps.h"
#include "info/BaseDataLayout.h"
#include "info/BaseDataView.h"
#include "info/InPortShipDlg.h"
#include "maps/PanelCommandRules.h"
#include "maps/PointPanelWnd.h"
#include "model/BasePointArray.h"
#include "model/Ship.h"
#include "shell/MainFrame.h"
#include "shell/MapSelectionCommands.h"
#include "tests/support/GameInProgress.h"
#include "tests/support/ModalStep.h"
#include "tests/support/PlayerInput.h"

namespace {

class BaseDataInGameTest : public GameInProgressTest {
protected:
    CBaseDataView* BaseSheet() const {
        CFrameWnd* sheet = app.Frame()->m_pBaseDataFrame;
        return sheet ? dynamic_cast<CBaseDataView*>(sheet->GetDlgItem(AFX_IDW_PANE_FIRST)) : nullptr;
    }
};

TEST_F(BaseDataInGameTest, KuresSheetOpensFromThePanelAndStepsToItsNeighbours) {
    ASSERT_TRUE(StartOpeningGame());
    ASSERT_TRUE(EndPhasesUntil(TurnPhase::Operation));
    CMainFrame* frame = app.Frame();
    CTamrelDoc& doc = Doc();
    CBase* kure = FindBase("呉");
    ASSERT_NE(kure, nullptr);
    const int index = doc.GetBaseIndex(kure);
    ASSERT_GT(index, 0);
    ASSERT_LT(index, 184);

    MapSelectionCommands::MapClickSelect(*frame, kure->GetPosition());
    auto* panel = dynamic_cast<CPointPanelWnd*>(frame->m_pPointPanel);
    ASSERT_NE(panel, nullptr);
    const int row = panel->GetObjects()->IndexOfObject(kure);
    ASSERT_GE(row, 0);
    SendStep(*panel, TurnStep::SwitchObject, row);
    ASSERT_EQ(panel->GetSelectedObject(), kure);
    panel->PressButton(PanelButton::Details);
    app.H().PumpUntilIdle();
    CBaseDataView* sheet = BaseSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->m_pBase, kure);
    EXPECT_EQ(std::string(sheet->GetSheet().title.GetString()), "呉");
    EXPECT_EQ(std::string(sheet->GetSheet().owner.GetString()), "日本");
    // Japan's own base hides nothing.
    EXPECT_NE(std::string(sheet->GetSheet().factoryScale.GetString()), "???");
    EXPECT_NE(std::string(sheet->GetSheet().stocks[0][0].GetString()), "-------");
    EXPECT_TRUE(sheet->GetSheet().enabled[BaseDataLayout::kShipsInPort]) << "the fleet lies at Kure";

    sheet->SendMessage(WM_KEYDOWN, 0x21, 0);
    EXPECT_EQ(doc.GetBaseIndex(sheet->m_pBase), index + 1);
    sheet->SendMessage(WM_KEYDOWN, 0x22, 0);
    sheet->SendMessage(WM_KEYDOWN, 0x22, 0);
    EXPECT_EQ(doc.GetBaseIndex(sheet->m_pBase), index - 1);
    sheet->SendMessage(WM_KEYDOWN, 0x27, 0);
    EXPECT_EQ(sheet->m_pBase, kure);

    frame->m_pBaseDataFrame->SendMessage(WM_CLOSE);
    app.H().PumpUntilIdle();
    EXPECT_EQ(frame->m_pBaseDataFrame, nullptr);
}

TEST_F(BaseDataInGameTest, KuresShipsInPortListTheShipsLyingThere) {
    ASSERT_TRUE(StartOpeningGame());
    ASSERT_TRUE(EndPhasesUntil(TurnPhase::Operation));
    CMainFrame* frame = app.Frame();
    CTamrelDoc& doc = Doc();
    CBase* kure = FindBase("呉");
    ASSERT_NE(kure, nullptr);
    CShipArray lying;
    doc.m_ShipArray.CollectShipsAtBase(kure, &lying);
    ASSERT_GT(lying.GetSize(), 0) << "the fleet lies at Kure";
    frame->ShowBaseData(kure);
    app.H().PumpUntilIdle();
    CBaseDataView* sheet = BaseSheet();
    ASSERT_NE(sheet, nullptr);
    int listed = -1;
    // The play driver would answer the dialog first, so it stands aside meanwhile.
    driver.reset();
    AddModalStep<CInPortShipDlg>(app.H(), [&](CInPortShipDlg& dlg) {
        listed = dlg.GetList().GetCount();
        EXPECT_EQ(dlg.GetShips().GetSize(), listed);
        for (int i = 0; i < dlg.GetShips().GetSize(); ++i) {
            const CShip* ship = dlg.GetShips().GetAtOrNull(i);
            ASSERT_NE(ship, nullptr);
            EXPECT_GE(lying.IndexOfObject(ship), 0);
        }
        PressKey(app.H().Backend(), VK_ESCAPE);
    });
    app.H().Click(sheet, BaseDataLayout::kButtons[BaseDataLayout::kShipsInPort].hit.CenterPoint());
    app.H().PumpUntilIdle();
    driver.emplace(app.H());
    EXPECT_EQ(listed, lying.GetSize());
    frame->m_pBaseDataFrame->SendMessage(WM_CLOSE);
    app.H().PumpUntilIdle();
}

} // namespace
