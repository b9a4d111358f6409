// The mobilisation screen headless in the whole program: a refused batch holds the end (greyed,
// notice 74 over it, the item's own refusal over its box) and Esc does nothing while it is chosen;
// once the row is back on "動員なし", Esc ends the step, the idle city's raise goes to the
// civic-level dialog and the shipyard step follows.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/CheckFlags.h"
#include "document/TamrelDoc.h"
#include "factory/CivicLevelDlg.h"
#include "factory/InfProLayout.h"
#include "factory/InfProView.h"
#include "model/Base.h"
#include "model/Corps.h"
#include "model/CorpsTables.h"
#include "model/Materials.h"
#include "model/SinarioHeader.h"
#include "shell/MainFrame.h"
#include "shell/MessageDlg.h"
#include "shell/ScreenViewRegistry.h"
#include "shell/TabComboBox.h"
#include "tests/shell/AppStart.h"
#include "tests/support/FrameSteps.h"
#include "tests/support/ModalStep.h"
#include "tests/support/ScopedCheckFlag.h"

namespace {

using namespace InfProLayout;

class InfProViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_previous = RegisterScreenView(ScreenKind::InfPro, RUNTIME_CLASS(CInfProView));
        ASSERT_TRUE(app.Start());
        frame = app.Frame();
        doc = frame->GetTamrelDoc();
        ASSERT_NE(doc, nullptr);
        doc->m_CorpsArray.DeleteOwnedElements();
        for (int kind : {kCorpsKindAttack, kCorpsKindSecurity}) {
            auto type = std::make_unique<CCorps>();
            type->m_nKind = kind;
            type->m_strShortName = kind == kCorpsKindAttack ? "歩兵" : "治安";
            type->m_nIron = 3;
            type->m_nMobilization = 20;
            doc->m_CorpsArray.Add(type.release());
        }
        doc->m_SinarioHeader.m_nTurn = 10; // the first period of January 1942
        // One home large city without iron: its batch is refused for want of 60 iron.
        doc->m_BaseArray.Add(new CBase);
        city = doc->m_BaseArray.GetAtOrNull(doc->m_BaseArray.GetSize() - 1);
        city->m_nRegion = 0;
        city->m_nSettlement = 4;
        city->m_nPublicOrder = 80;
        city->SetOwner(kSideJapan);
        for (int half : {CBase::kNotMoved, CBase::kMoved})
            city->m_nStock[kMaterialIron][half] = 0;
    }
    void TearDown() override {
        if (HasFailure()) app.H().SaveCanvasPng(::testing::UnitTest::GetInstance()->current_test_info()->name());
        app.Exit();
        RegisterScreenView(ScreenKind::InfPro, m_previous);
    }
    CInfProView* Open() {
        frame->SwitchToInfProView();
        app.H().PumpUntilIdle();
        return dynamic_cast<CInfProView*>(frame->GetActiveView());
    }
    void Choose(CInfProView* view, int row, int item) {
        CTabComboBox* box = view->GetChoiceBox(row);
        ASSERT_NE(box, nullptr);
        box->SetCurSel(item);
        view->SendMessage(WM_COMMAND, MAKEWPARAM(CInfProView::kFirstChoiceId + row, CBN_SELCHANGE),
                          reinterpret_cast<LPARAM>(box->GetSafeHwnd()));
    }
    // Esc from the keyboard, where the focus is: the first choice box.
    void Escape(CInfProView* view) {
        view->SetFocus();
        app.H().Key(VK_ESCAPE);
        app.H().PumpUntilIdle();
    }

    AppStart app;
    CMainFrame* frame = nullptr;
    CTamrelDoc* doc = nullptr;
    CBase* city = nullptr;
    const CRuntimeClass* m_previous = nullptr;
};

TEST_F(InfProViewTest, ARefusedBatchHoldsTheEndUntilTheRowIsBackOnNoBatch) {
    ScopedCheckFlag noEffect(NOEFFECT);
    CInfProView* view = Open();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->GetChoiceBox(0)->IsWindowVisible());
    EXPECT_EQ(view->GetDateText(), CString("1942年1月第1ターン"));
    EXPECT_EQ(view->GetIronLeftText(0), CString("0"));
    Choose(view, 0, 1);
    EXPECT_FALSE(view->IsEndEnabled());
    EXPECT_EQ(view->GetTotalText(0), CString("0")) << "a refused batch raises nothing";
    EXPECT_EQ(view->GetTotalText(CMobilisationSession::kTotalCount), CString("+0"));
    app.H().MoveMouse(view, kEndButton.CenterPoint());
    EXPECT_EQ(view->GetNoticeCode(), 74);
    CRect box;
    view->GetChoiceBox(0)->GetWindowRect(&box);
    view->ScreenToClient(&box);
    app.H().MoveMouse(view, CPoint(box.left + 5, box.top + 5));
    EXPECT_EQ(view->GetNoticeCode(), 73);

    Escape(view);
    EXPECT_EQ(frame->GetActiveView(), view);
    EXPECT_FALSE(view->IsBusy()) << "Esc with a refused batch chosen does nothing";
    EXPECT_TRUE(TakeFrameSteps(app.H().Wm().Queue(), frame->m_hWnd).empty());

    // The reset button puts every row back on "動員なし".
    app.H().MoveMouse(view, kResetButton.CenterPoint());
    app.H().Click(view, kResetButton.CenterPoint());
    EXPECT_EQ(view->GetChoiceBox(0)->GetCurSel(), 0);
    EXPECT_EQ(view->Session().GetChoice(0), 0);
    EXPECT_TRUE(view->IsEndEnabled());
    EXPECT_EQ(view->GetTotalText(CMobilisationSession::kTotalCount), CString("+1"));
    int raises = -1;
    AddModalStep<CCivicLevelDlg>(app.H(), [&](CCivicLevelDlg& dlg) {
        raises = dlg.Session().GetRaisesGiven();
        dlg.SendMessage(WM_COMMAND, IDOK, 0);
    });
    AddModalStep<CMessageDlg>(app.H(), [](CMessageDlg& box) { box.EndDialog(IDYES); });
    // Esc on the screen itself, handled at once.
    view->SendMessage(WM_CHAR, VK_ESCAPE, 0);
    EXPECT_EQ(raises, 1);
    EXPECT_TRUE(view->IsBusy());
    EXPECT_EQ(TakeFrameSteps(app.H().Wm().Queue(), frame->m_hWnd), std::vector<TurnStep>{TurnStep::Shipyard});
    EXPECT_EQ(city->m_CorpsList.GetTotal(CCorpsList::kBoth), 0);
}

} // namespace
