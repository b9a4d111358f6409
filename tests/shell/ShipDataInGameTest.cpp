// The ship data sheet in scenario 1's first operation phase: the fleet departure's ship selection
// at Kure offers a ship's data from its row menu; the sheet opens on that ship, steps to the next
// and previous Japanese ships of the game, and lets the selection go on when it closes.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "core/OperationCommands.h"
#include "core/TurnPhases.h"
#include "core/TurnSteps.h"
#include "info/ShipDataRules.h"
#include "info/ShipDataView.h"
#include "model/Ship.h"
#include "naval/ForceShipSelectDlg.h"
#include "naval/ForceShipSelectLayout.h"
#include "platform/FrameWnd.h"
#include "shell/MainFrameSeams.h"
#include "shell/RegisteredMessages.h"
#include "tests/support/GameInProgress.h"
#include "tests/support/ModalStep.h"
#include "tests/support/NoticeRecorder.h"
#include "tests/support/PlayerInput.h"
#include "tests/support/PopupCommand.h"
#include "tests/support/Printers.h"

namespace {

class ShipDataInGameTest : public GameInProgressTest {
protected:
    template <class T> void Step(std::function<void(T&)> step) { AddModalStep(app.H(), std::move(step)); }
    CShipDataView* Sheet() {
        CFrameWnd* sheet = app.Frame()->m_pShipDataFrame;
        return sheet ? dynamic_cast<CShipDataView*>(sheet->GetDlgItem(AFX_IDW_PANE_FIRST)) : nullptr;
    }
};

TEST_F(ShipDataInGameTest, AShipAtKureOpensItsSheetFromTheSelectionMenuAndStepsThroughTheFleet) {
    ASSERT_TRUE(StartOpeningGame());
    ASSERT_TRUE(EndPhasesUntil(TurnPhase::Operation));
    NoticeRecorder notices;
    CBase* kure = FindBase("呉");
    ASSERT_NE(kure, nullptr);
    CTamrelDoc& doc = Doc();

    CShip* chosen = nullptr;
    CShip* shownFirst = nullptr;
    CShip* afterNext = nullptr;
    CShip* afterPrevious = nullptr;
    CString name;
    CForceShipSelectDlg* selection = nullptr;
    Step<CForceShipSelectDlg>([&](CForceShipSelectDlg& dlg) {
        selection = &dlg;
        ASSERT_GT(dlg.GetSelection().GetCount(), 0) << "Kure has ships";
        chosen = dlg.GetSelection().GetShip(0);
        CRect row;
        dlg.GetList().GetItemRect(0, &row);
        ClickScreenPoint(app.H().Backend(), app.H().ToScreen(&dlg.GetList(), row.CenterPoint()), 1);
    });
    // The row's menu: its first item, the ship's data.
    app.H().AddStep([&] { app.H().Backend().InjectText("i"); });
    app.H().AddStep([&] {
        CShipDataView* view = Sheet();
        ASSERT_NE(view, nullptr) << "the sheet opened";
        shownFirst = view->m_pShip;
        name = view->GetText(CShipDataView::kTextName);
        view->SendMessage(WM_KEYDOWN, VK_PRIOR, 0); // Page Up: the next ship
        afterNext = view->m_pShip;
        view->SendMessage(WM_KEYDOWN, VK_NEXT, 0); // Page Down: back to the previous one
        afterPrevious = view->m_pShip;
        // Esc closes the sheet; the selection is cancelled.
        view->SendMessage(WM_CHAR, VK_ESCAPE, 0);
        if (selection) selection->EndDialog(IDCANCEL);
    });
    PopupCommand departure(OperationCommand::FleetDeparture, kure);
    PostStep(*app.Frame(), TurnStep::OperationCommand,
             reinterpret_cast<LPARAM>(static_cast<IOperationCommandSource*>(&departure)));
    app.H().PumpUntilIdle();
    EXPECT_EQ(app.Frame()->m_pShipDataFrame, nullptr);

    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(shownFirst, chosen);
    CString expectedName;
    chosen->GetShipName(expectedName);
    EXPECT_EQ(name, expectedName);
    EXPECT_EQ(afterNext, FindSteppedShip(doc.m_ShipArray, chosen, +1, false));
    EXPECT_NE(afterNext, chosen) << "the game has more than one Japanese ship";
    EXPECT_EQ(afterNext->m_nAllegiance, 0);
    EXPECT_EQ(afterPrevious, chosen);
}

} // namespace
