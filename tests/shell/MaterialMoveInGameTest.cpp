// Materials moved by rail in a real game: the point panel's material move picks a neighbour a
// railway joins, iron moves at once, a regular transport is registered, runs when the materials
// phase ends, and is edited in the menu's transport list.
#include <gtest/gtest.h>

#include "core/TurnPhases.h"
#include "core/TurnSteps.h"
#include "factory/MaterialMoveDlg.h"
#include "factory/MaterialMoveLayout.h"
#include "factory/MoveStockListDlg.h"
#include "factory/MoveStockListLayout.h"
#include "industry/MoveStockArray.h"
#include "industry/TrainArray.h"
#include "land/BaseSelectDlg.h"
#include "land/BaseSelectLayout.h"
#include "model/Base.h"
#include "model/BasePointArray.h"
#include "model/MoveStock.h"
#include "platform/CmdTarget.h"
#include "resources/ResourceIds.h"
#include "shell/RegisteredMessages.h"
#include "tests/support/GameInProgress.h"
#include "tests/support/ModalStep.h"
#include "tests/support/PlayerInput.h"
#include "tests/support/Printers.h"

namespace {

constexpr int kRailIron = 3;

class MaterialMoveInGameTest : public GameInProgressTest {
protected:
    // A Japanese base and a Japanese road neighbour; a railway joins them (laid here when the
    // scenario has none between such a pair).
    bool FindRailPair(CBase*& from, CBase*& to) {
        CTamrelDoc& doc = Doc();
        for (bool needRailway : {true, false}) {
            for (int i = 0; i < doc.m_BaseArray.GetSize(); ++i) {
                CBase* base = doc.m_BaseArray.GetAtOrNull(i);
                if (!base || !base->IsJapanese()) continue;
                CBasePointArray neighbours;
                base->GetNeighbours(&neighbours);
                for (int n = 0; n < neighbours.GetSize(); ++n) {
                    auto* other = dynamic_cast<CBase*>(neighbours.GetAt(n));
                    if (!other || !other->IsJapanese()) continue;
                    if (needRailway && !doc.m_TrainArray.HasRailway(base, other)) continue;
                    if (!needRailway) doc.m_TrainArray.AddRailway(base, other);
                    from = base;
                    to = other;
                    return true;
                }
            }
        }
        return false;
    }
    void InjectRailClick(CWnd& wnd, CPoint client) {
        const CPoint at = app.H().ToScreen(&wnd, client);
        app.H().Backend().InjectMouseMove(at);
        app.H().Backend().InjectButton(0, true, at);
        app.H().Backend().InjectButton(0, false, at);
    }
    // The picker waiting now: the destination's row is clicked.
    void PickDestination(CBase& destination) {
        auto* picker = dynamic_cast<CBaseSelectDlg*>(CWnd::GetActiveWindow());
        ASSERT_NE(picker, nullptr) << "the base picker";
        EXPECT_TRUE(app.Frame()->IsBusy()) << "the map is held";
        int row = -1;
        for (int i = 0; i < picker->GetList().GetCount() && row < 0; ++i) {
            CString name;
            picker->GetList().GetText(i, name);
            if (name == destination.GetDisplayName()) row = i;
        }
        ASSERT_GE(row, 0) << "the neighbour is offered";
        EXPECT_EQ(picker->GetReason(row), 0) << "a railway joins the two";
        CRect item;
        picker->GetList().GetItemRect(row, &item);
        InjectRailClick(*picker, CPoint(BaseSelectLayout::kListRect.left + item.left + 20,
                                        BaseSelectLayout::kListRect.top + item.CenterPoint().y));
    }
    // The move dialog waiting now: the iron typed, then the button clicked.
    void TypeIronAndClick(const char* iron, const CRect& button) {
        auto* dlg = dynamic_cast<CMaterialMoveDlg*>(CWnd::GetActiveWindow());
        ASSERT_NE(dlg, nullptr) << "the material move dialog";
        CWnd* field = dlg->GetDlgItem(MaterialMoveLayout::kFirstFieldId + kRailIron);
        ASSERT_NE(field, nullptr);
        field->SetFocus();
        app.H().Backend().InjectText(iron);
        app.H().PumpUntilIdle();
        InjectRailClick(*dlg, button.CenterPoint());
    }
};

TEST_F(MaterialMoveInGameTest, IronMovesNowAndAsARegularTransportThatTheListEdits) {
    ASSERT_TRUE(StartOpeningGame());
    CBase* from = nullptr;
    CBase* to = nullptr;
    ASSERT_TRUE(FindRailPair(from, to)) << "scenario 1 has two neighbouring Japanese bases";
    from->m_nStock[kRailIron][0] = 5000;
    const int arrivedBefore = to->GetStock(kRailIron, 1);

    // At once: 1,000 iron.
    app.H().AddStep([&] { PickDestination(*to); });
    app.H().AddStep([&] { TypeIronAndClick("1000", MaterialMoveLayout::kExecuteButton); });
    PostStep(*app.Frame(), TurnStep::PanelMaterialMove, reinterpret_cast<LPARAM>(static_cast<CBasePoint*>(from)));
    ASSERT_TRUE(RunUntilPlayerWaits());
    EXPECT_EQ(from->GetStock(kRailIron, 0), 4000);
    EXPECT_EQ(to->GetStock(kRailIron, 1), arrivedBefore + 1000);
    EXPECT_FALSE(app.Frame()->IsBusy());

    // A regular transport of 300 iron a turn.
    app.H().AddStep([&] { PickDestination(*to); });
    app.H().AddStep([&] { TypeIronAndClick("300", MaterialMoveLayout::kRegisterButton); });
    PostStep(*app.Frame(), TurnStep::PanelMaterialMove, reinterpret_cast<LPARAM>(static_cast<CBasePoint*>(from)));
    ASSERT_TRUE(RunUntilPlayerWaits());
    CMoveStockArray& orders = Doc().m_MoveStockArray;
    ASSERT_EQ(orders.GetSize(), 1);
    CMoveStock* order = orders.GetAtOrNull(0);
    EXPECT_EQ(order->m_pSource, from);
    EXPECT_EQ(order->m_pDest, to);
    EXPECT_EQ(order->m_nAmount[kRailIron], 300);
    EXPECT_EQ(from->GetStock(kRailIron, 0), 4000) << "registering moves nothing now";

    // The materials phase's end runs it.
    ASSERT_TRUE(EndPhasesUntil(TurnPhase::Materials));
    const int sourceBefore = from->GetStock(kRailIron, 0);
    const int destinationBefore = to->GetStock(kRailIron, 1);
    ASSERT_GE(sourceBefore, 300);
    ASSERT_TRUE(EndPhasesUntil(TurnPhase::Construction));
    EXPECT_EQ(from->GetStock(kRailIron, 0), sourceBefore - 300);
    EXPECT_EQ(to->GetStock(kRailIron, 1), destinationBefore + 300);

    // The list edits it: the maximum by Space, kept by Esc.
    ASSERT_TRUE(AfxIsCommandEnabled(app.Frame(), ID_REGULAR_TRANSPORT_LIST));
    app.H().AddStep([&] {
        auto* list = dynamic_cast<CMoveStockListDlg*>(CWnd::GetActiveWindow());
        ASSERT_NE(list, nullptr) << "the transport list";
        EXPECT_EQ(list->GetAmountText(kRailIron), CString("300"));
        InjectRailClick(*list, MoveStockListLayout::kButtons[MoveStockListLayout::kEdit].CenterPoint());
    });
    app.H().AddStep([&] {
        auto* dlg = dynamic_cast<CMaterialMoveDlg*>(CWnd::GetActiveWindow());
        ASSERT_NE(dlg, nullptr) << "the material move dialog in edit mode";
        CWnd* field = dlg->GetDlgItem(MaterialMoveLayout::kFirstFieldId + kRailIron);
        ASSERT_NE(field, nullptr);
        field->SetFocus();
        app.H().Backend().InjectText(" ");
        app.H().PumpUntilIdle();
        PressKey(app.H().Backend(), VK_ESCAPE);
    });
    app.H().AddStep([&] {
        auto* list = dynamic_cast<CMoveStockListDlg*>(CWnd::GetActiveWindow());
        ASSERT_NE(list, nullptr) << "back in the transport list";
        EXPECT_EQ(list->GetAmountText(kRailIron), CString("最大"));
        PressKey(app.H().Backend(), VK_ESCAPE);
    });
    app.Frame()->SendMessage(WM_COMMAND, ID_REGULAR_TRANSPORT_LIST, 0);
    ASSERT_TRUE(RunUntilPlayerWaits());
    EXPECT_EQ(order->m_nAmount[kRailIron], -1);
    EXPECT_EQ(orders.GetSize(), 1);
    EXPECT_FALSE(app.Frame()->IsBusy());
}

} // namespace
