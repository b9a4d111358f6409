// Materials moved by rail in a real game of scenario 1: in the materials phase the player clicks a
// Japanese base on the main map, presses the point panel's material move, picks a neighbour a
// railway joins and moves iron at once; then registers a regular transport, which runs when the
// phase ends, and edits it in the menu's transport list.
#include <gtest/gtest.h>

#include "core/TurnPhases.h"
#include "factory/MaterialMoveDlg.h"
#include "factory/MaterialMoveLayout.h"
#include "factory/MoveStockListDlg.h"
#include "factory/MoveStockListLayout.h"
#include "industry/MoveStockArray.h"
#include "industry/TrainArray.h"
#include "land/BaseSelectDlg.h"
#include "maps/PointPanelRules.h"
#include "maps/PointPanelWnd.h"
#include "model/Base.h"
#include "model/Materials.h"
#include "model/MoveStock.h"
#include "tests/support/GameInProgress.h"
#include "tests/support/ModalStep.h"
#include "tests/support/PlayerInput.h"
#include "tests/support/Printers.h"

namespace {

class MaterialMoveInGameTest : public GameInProgressTest {
protected:
    // A Japanese base with a Japanese road neighbour; a railway joins them (laid here when the
    // scenario has none between such a pair).
    CBase* FindRailPair(CBase*& partner) {
        CTamrelDoc& doc = Doc();
        for (bool railwayGiven : {true, false}) {
            for (int i = 0; i < doc.m_BaseArray.GetSize(); ++i) {
                CBase* base = doc.m_BaseArray.GetAtOrNull(i);
                if (!base || base->GetSide() != kSideJapan) continue;
                for (int n = 0; n < 4; ++n) {
                    CBase* other = base->m_pNeighbour[n];
                    if (!other || other->GetSide() != kSideJapan || base->m_nRoadGrade[n] < 1) continue;
                    if (railwayGiven && !doc.m_TrainArray.HasRailway(base, other)) continue;
                    if (!railwayGiven) doc.m_TrainArray.AddRailway(base, other);
                    partner = other;
                    return base;
                }
            }
        }
        return nullptr;
    }
    void Click(CWnd& wnd, CPoint client) {
        app.H().MoveMouse(&wnd, client);
        ClickScreenPoint(app.H().Backend(), app.H().ToScreen(&wnd, client));
    }
    void TypeInto(CWnd& field, const char* text) {
        field.SetFocus();
        app.H().Backend().InjectText(text);
        app.H().PumpUntilIdle();
    }
    // The picker in the material move mode: the neighbour's row is chosen.
    void QueuePickDestination(CBase& destination) {
        AddModalStep<CBaseSelectDlg>(app.H(), [&](CBaseSelectDlg& picker) {
            EXPECT_EQ(picker.m_nMode, BaseSelectMode::kMaterialTransport);
            EXPECT_TRUE(app.Frame()->IsBusy()) << "the map is held";
            ASSERT_NE(picker.m_pCandidates, nullptr);
            const int row = picker.m_pCandidates->IndexOfObject(&destination);
            ASSERT_GE(row, 0) << "the neighbour is offered";
            EXPECT_EQ(picker.GetReason(row), 0) << "a railway joins the two";
            picker.ChooseRow(row);
        });
    }
    // The move dialog: iron typed into its row, then the button clicked.
    void QueueIronAndClick(const char* iron, const CRect& button) {
        AddModalStep<CMaterialMoveDlg>(app.H(), [this, iron, button](CMaterialMoveDlg& dlg) {
            CWnd* field = dlg.GetDlgItem(MaterialMoveLayout::kFirstFieldId + kMaterialIron);
            ASSERT_NE(field, nullptr);
            TypeInto(*field, iron);
            EXPECT_EQ(dlg.GetFieldText(kMaterialIron), CString(iron));
            Click(dlg, button.CenterPoint());
        });
    }
    // The player clicks the base on the main map and presses the panel's material move, with the
    // dialog steps queued before.
    void PressMaterialMove(CBase& base) {
        CView* map = app.Frame()->m_pMainMapView;
        ASSERT_NE(map, nullptr);
        ASSERT_EQ(app.Frame()->GetActiveView(), map);
        Click(*map, base.GetPosition());
        app.H().PumpUntilIdle();
        auto* panel = dynamic_cast<CPointPanelWnd*>(app.Frame()->m_pPointPanel);
        ASSERT_NE(panel, nullptr);
        ASSERT_EQ(panel->GetKind(), kPanelKindMaterials);
        ASSERT_EQ(panel->GetSelectedObject(), &base);
        panel->PressButton(PanelButton::MaterialMove);
        app.H().PumpUntilIdle();
        EXPECT_EQ(app.H().Backend().PendingSteps(), 0u) << "a dialog closed before every step was made";
        EXPECT_FALSE(app.Frame()->IsBusy());
    }
};

TEST_F(MaterialMoveInGameTest, IronMovesNowAndAsARegularTransportThatTheListEdits) {
    ASSERT_TRUE(StartOpeningGame());
    ASSERT_TRUE(EndPhasesUntil(TurnPhase::Materials));
    // From here the player answers every dialog himself.
    driver.reset();
    CBase* to = nullptr;
    CBase* from = FindRailPair(to);
    ASSERT_NE(from, nullptr) << "scenario 1 has two neighbouring Japanese bases";
    from->SubStock(kMaterialIron, CBase::kNotMoved, from->GetStock(kMaterialIron, CBase::kNotMoved));
    from->AddStock(kMaterialIron, CBase::kNotMoved, 5000);
    const int arrivedBefore = to->GetStock(kMaterialIron, CBase::kMoved);
    CMoveStockArray& orders = Doc().m_MoveStockArray;
    const int ordersBefore = orders.GetSize();
    ASSERT_EQ(ordersBefore, 0) << "the list opens on the first order: the player's";

    // At once: 1,000 of the 5,000 iron.
    QueuePickDestination(*to);
    QueueIronAndClick("1000", MaterialMoveLayout::kExecuteButton);
    PressMaterialMove(*from);
    EXPECT_EQ(from->GetStock(kMaterialIron, CBase::kNotMoved), 4000);
    EXPECT_EQ(to->GetStock(kMaterialIron, CBase::kMoved), arrivedBefore + 1000);
    EXPECT_EQ(orders.GetSize(), ordersBefore);

    // A regular transport of 300 iron a turn; registering moves nothing now.
    QueuePickDestination(*to);
    QueueIronAndClick("300", MaterialMoveLayout::kRegisterButton);
    PressMaterialMove(*from);
    ASSERT_EQ(orders.GetSize(), ordersBefore + 1);
    CMoveStock* order = orders.GetAtOrNull(ordersBefore);
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->m_pSource, from);
    EXPECT_EQ(order->m_pDest, to);
    EXPECT_EQ(order->m_nAmount[kMaterialIron], 300);
    EXPECT_EQ(order->m_nAmount[kMaterialFuel], 0);
    EXPECT_EQ(from->GetStock(kMaterialIron, CBase::kNotMoved), 4000);

    // The end of the materials phase runs it: 4,000 → 3,700, and 300 more arrive.
    driver.emplace(app.H());
    ASSERT_TRUE(EndPhasesUntil(TurnPhase::Construction));
    driver.reset();
    EXPECT_EQ(from->GetStock(kMaterialIron, CBase::kNotMoved), 3700);
    EXPECT_EQ(to->GetStock(kMaterialIron, CBase::kMoved), arrivedBefore + 1300);

    // The list from the menu edits it: Space asks for the maximum, Esc keeps the edit.
    ASSERT_TRUE(AfxIsCommandEnabled(app.Frame(), ID_REGULAR_TRANSPORT_LIST));
    AddModalStep<CMoveStockListDlg>(app.H(), [&](CMoveStockListDlg& list) {
        EXPECT_EQ(list.GetList().GetCount(), ordersBefore + 1);
        EXPECT_EQ(list.GetCurrent(), 0);
        EXPECT_EQ(list.GetAmountText(kMaterialIron), CString("300"));
        Click(list, MoveStockListLayout::kButtons[MoveStockListLayout::kEdit].CenterPoint());
    });
    AddModalStep<CMaterialMoveDlg>(app.H(), [&](CMaterialMoveDlg& dlg) {
        EXPECT_FALSE(dlg.IsLit(CMaterialMoveDlg::kRegister)) << "edit mode";
        CWnd* field = dlg.GetDlgItem(MaterialMoveLayout::kFirstFieldId + kMaterialIron);
        ASSERT_NE(field, nullptr);
        TypeInto(*field, " ");
        EXPECT_EQ(dlg.GetFieldText(kMaterialIron), CString("最大"));
        PressKey(app.H().Backend(), VK_ESCAPE);
    });
    AddModalStep<CMoveStockListDlg>(app.H(), [&](CMoveStockListDlg& list) {
        EXPECT_EQ(list.GetAmountText(kMaterialIron), CString("最大"));
        PressKey(app.H().Backend(), VK_ESCAPE);
    });
    app.Frame()->SendMessage(WM_COMMAND, ID_REGULAR_TRANSPORT_LIST, 0);
    app.H().PumpUntilIdle();
    EXPECT_EQ(app.H().Backend().PendingSteps(), 0u) << "a dialog closed before every step was made";
    EXPECT_EQ(order->m_nAmount[kMaterialIron], CMoveStock::kMaximum);
    EXPECT_EQ(orders.GetSize(), ordersBefore + 1);
    EXPECT_FALSE(app.Frame()->IsBusy());
}

} // namespace
