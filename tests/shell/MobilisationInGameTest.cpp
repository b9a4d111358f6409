// The mobilisation step in a game of scenario 1, as the player meets it in the first period of a
// month: the home cities in their rows, a batch of attack troops and one of security troops
// chosen in the boxes, the end of the step raising them, and the idle large cities' raises spent
// in the civic-level dialog before the shipyard step.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "document/TamrelDoc.h"
#include "factory/CivicLevelDlg.h"
#include "factory/CivicLevelLayout.h"
#include "factory/InfProView.h"
#include "model/Base.h"
#include "model/BaseArray.h"
#include "model/Corps.h"
#include "model/CorpsTables.h"
#include "model/Materials.h"
#include "model/SinarioHeader.h"
#include "model/TurnDate.h"
#include "shell/TabComboBox.h"
#include "tests/support/ModalStep.h"
#include "tests/support/StepScreenGame.h"

namespace {

class MobilisationInGameTest : public StepScreenGameTest {
protected:
    // The player picks the item in the row's box.
    static void ChooseInBox(CInfProView* view, int row, int item) {
        CTabComboBox* box = view->GetChoiceBox(row);
        ASSERT_NE(box, nullptr) << row;
        box->SetCurSel(item);
        view->SendMessage(WM_COMMAND, MAKEWPARAM(CInfProView::kFirstChoiceId + row, CBN_SELCHANGE),
                          reinterpret_cast<LPARAM>(box->GetSafeHwnd()));
    }
};

TEST_F(MobilisationInGameTest, ThePlayerMobilisesAndSpendsTheRaisesOfTheIdleCities) {
    ASSERT_TRUE(StartOpeningGame());
    auto* view = PlayUntilScreen<CInfProView>(RUNTIME_CLASS(CInfProView), 12);
    ASSERT_NE(view, nullptr) << "the mobilisation screen of the first period of a month";
    CTamrelDoc& doc = Doc();
    CTurnDate date;
    date.SetTurn(doc.m_SinarioHeader.m_nTurn);
    EXPECT_EQ(date.m_nPeriod, 1);
    const CMobilisationSession& session = view->Session();
    // Scenario 1's home cities in base order: Tokyo leads the large ones, Sapporo the medium ones.
    ASSERT_NE(session.GetBase(0), nullptr);
    EXPECT_EQ(session.GetBase(0)->GetName(), CString("東京"));
    EXPECT_EQ(session.GetBase(CMobilisationSession::kLargeRows)->GetName(), CString("札幌"));
    for (int row = 0; row < CMobilisationSession::kRowCount; ++row)
        EXPECT_NE(view->GetChoiceBox(row), nullptr) << "13 home cities, 13 rows: " << row;

    CBase* tokyo = session.GetBase(0);
    CBase* sapporo = session.GetBase(CMobilisationSession::kLargeRows);
    CCorps* attack = doc.m_CorpsArray.FindByKind(kCorpsKindAttack);
    CCorps* security = doc.m_CorpsArray.FindByKind(kCorpsKindSecurity);
    ASSERT_NE(attack, nullptr);
    ASSERT_NE(security, nullptr);
    ASSERT_EQ(session.GetItem(0, 1)->refusal, 0) << "Tokyo can raise attack troops";
    ASSERT_EQ(session.GetItem(CMobilisationSession::kLargeRows, 1)->refusal, 0) << "Sapporo security troops";
    const int tokyoAttack = tokyo->m_CorpsList.GetKindCount(kCorpsKindAttack, CCorpsList::kBoth);
    const int sapporoSecurity = sapporo->m_CorpsList.GetKindCount(kCorpsKindSecurity, CCorpsList::kBoth);
    const int tokyoIron = tokyo->GetStock(kMaterialIron, CBase::kBoth);
    const int roomTokyo = CMobilisationSession::FreeRoom(*tokyo);
    const int attackBatch = std::min(attack->m_nMobilization, roomTokyo);
    const int securityBatch = std::min(security->m_nMobilization, CMobilisationSession::FreeRoom(*sapporo));
    ASSERT_GT(attackBatch, 0);
    ASSERT_GT(securityBatch, 0);

    ChooseInBox(view, 0, 1);
    ChooseInBox(view, CMobilisationSession::kLargeRows, 1);
    // Four large cities idle, one security batch.
    EXPECT_EQ(view->GetTotalText(CMobilisationSession::kTotalCount), CString("+3"));
    EXPECT_TRUE(view->IsEndEnabled());

    // Every Japanese-held home base before the end.
    std::unique_ptr<CBaseArray> home(doc.GetHomeBases());
    home->RemoveNonJapanese();
    std::vector<int> before;
    for (int i = 0; i < home->GetSize(); ++i)
        before.push_back(home->GetAtOrNull(i)->m_nPublicOrder);
    const int kyotoRow = 1;
    CBase* kyoto = session.GetBase(kyotoRow);
    const int kyotoBefore = kyoto->m_nPublicOrder;

    driver.reset();
    int raisesGiven = -1;
    AddModalStep<CCivicLevelDlg>(app.H(), [&](CCivicLevelDlg& dlg) {
        raisesGiven = dlg.Session().GetRaisesGiven();
        // The second large city gets two raises of 19, the others one raise each of 1.
        for (int i = 0; i < 2; ++i) {
            app.H().MoveMouse(&dlg, CivicLevelLayout::RowArea(kyotoRow).CenterPoint());
            app.H().Click(&dlg, CivicLevelLayout::RowArea(kyotoRow).CenterPoint());
        }
        for (int i = 0; i < 2; ++i) {
            app.H().MoveMouse(&dlg, CivicLevelLayout::kRaiseAllButton.CenterPoint());
            app.H().Click(&dlg, CivicLevelLayout::kRaiseAllButton.CenterPoint());
        }
        EXPECT_EQ(dlg.Session().GetRaisesLeft(), 0);
        app.H().MoveMouse(&dlg, CivicLevelLayout::kFinishButton.CenterPoint());
        app.H().Click(&dlg, CivicLevelLayout::kFinishButton.CenterPoint());
    });
    EndScreen(view);
    app.H().PumpUntilIdle();
    EXPECT_EQ(raisesGiven, 4);
    EXPECT_EQ(app.H().Backend().PendingSteps(), 0u) << "the dialog was met";

    EXPECT_EQ(tokyo->m_CorpsList.GetKindCount(kCorpsKindAttack, CCorpsList::kBoth), tokyoAttack + attackBatch);
    EXPECT_EQ(tokyo->GetStock(kMaterialIron, CBase::kBoth), tokyoIron - attackBatch * attack->m_nIron);
    EXPECT_EQ(sapporo->m_CorpsList.GetKindCount(kCorpsKindSecurity, CCorpsList::kBoth), sapporoSecurity + securityBatch);
    // One security batch: -1 everywhere; then +1 twice on every home city row, +38 on Kyoto.
    for (int i = 0; i < home->GetSize(); ++i) {
        CBase* base = home->GetAtOrNull(i);
        const bool city = base->m_nSettlement >= 2;
        int expected = std::max(before[static_cast<size_t>(i)] - 1, 0);
        if (base == kyoto) expected = std::min(kyotoBefore - 1 + 38, 100);
        if (city) expected = std::min(expected + 2, 100);
        EXPECT_EQ(base->m_nPublicOrder, expected) << base->GetName().GetString();
    }
    EXPECT_NE(app.Frame()->GetActiveView(), view) << "the mobilisation step is over";
}

} // namespace
