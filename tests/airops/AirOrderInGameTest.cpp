// The order of a base's aircraft in a real game: in the maintenance phase of the opening scenario a
// click on a Japanese base opens its panel, the panel's order button opens the order dialog on that
// base, and OK gives the base the new order.
#include <gtest/gtest.h>

#include <vector>

#include "airops/AirOrderDlg.h"
#include "airops/AirOrderLayout.h"
#include "core/TurnPhases.h"
#include "maps/PanelCommandRules.h"
#include "maps/PointPanelRules.h"
#include "maps/PointPanelWnd.h"
#include "model/Air.h"
#include "shell/MapSelectionCommands.h"
#include "tests/support/GameInProgress.h"
#include "tests/support/ModalStep.h"
#include "tests/support/PlayerInput.h"
#include "tests/support/Printers.h"

namespace {

class AirOrderInGameTest : public GameInProgressTest {
protected:
    // A Japanese main-map base with at least two aircraft types, alone in its cell.
    CBase* FindBaseWithTwoTypes() {
        CTamrelDoc& doc = Doc();
        for (int i = 0; i < doc.m_BaseArray.GetSize(); ++i) {
            CBase* base = doc.m_BaseArray.GetAtOrNull(i);
            if (base && base->IsJapanese() && base->m_AirList.GetTypeCount() >= 2) return base;
        }
        return nullptr;
    }
    static std::vector<CAir*> SlotOrder(const CBase& base) {
        std::vector<CAir*> order;
        for (int slot = 0; slot < base.m_AirList.GetTypeCount(); ++slot)
            order.push_back(base.m_AirList.GetAir(slot));
        return order;
    }
    void ClickOrderDialog(CWnd& dlg, CPoint client) {
        app.H().MoveMouse(&dlg, client);
        ClickScreenPoint(app.H().Backend(), app.H().ToScreen(&dlg, client));
    }
};

TEST_F(AirOrderInGameTest, ThePanelsOrderButtonOpensTheDialogAndOkReordersTheBasesAircraft) {
    ASSERT_TRUE(StartOpeningGame());
    ASSERT_TRUE(EndPhasesUntil(TurnPhase::Maintenance));
    // From here the player answers every dialog himself.
    driver.reset();
    CBase* base = FindBaseWithTwoTypes();
    ASSERT_NE(base, nullptr) << "the opening scenario has a Japanese base with two aircraft types";
    const std::vector<CAir*> before = SlotOrder(*base);
    const int secondCount = base->m_AirList.GetCount(1, CAirList::kNotMoved);

    MapSelectionCommands::MapClickSelect(*app.Frame(), base->GetPosition());
    auto* panel = dynamic_cast<CPointPanelWnd*>(app.Frame()->m_pPointPanel);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->GetKind(), kPanelKindMaintenance);
    ASSERT_EQ(panel->GetSelectedObject(), base);

    AddModalStep<CAirOrderDlg>(app.H(), [&](CAirOrderDlg& dlg) {
        EXPECT_EQ(dlg.m_order.GetList().GetAir(0), before[0]) << "the dialog shows the base's list";
        ClickOrderDialog(dlg, AirOrderLayout::UpButton(1).CenterPoint());
    });
    AddModalStep<CAirOrderDlg>(app.H(), [&](CAirOrderDlg& dlg) {
        EXPECT_EQ(SlotOrder(*base), before) << "the base waits for OK";
        ClickOrderDialog(dlg, AirOrderLayout::kOkButton.CenterPoint());
    });
    panel->PressButton(PanelButton::OrderChange);
    app.H().PumpUntilIdle();
    EXPECT_EQ(app.H().Backend().PendingSteps(), 0u) << "the order dialog closed before every step was made";

    std::vector<CAir*> expected = before;
    std::swap(expected[0], expected[1]);
    EXPECT_EQ(SlotOrder(*base), expected);
    EXPECT_EQ(base->m_AirList.GetCount(0, CAirList::kNotMoved), secondCount);
    EXPECT_FALSE(app.Frame()->IsBusy());
}

} // namespace
