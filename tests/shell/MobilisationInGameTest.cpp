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
    // Scenario 1's home cities in base order: Tokyo leads the large ones, Yokosuka the medium ones.
    ASSERT_NE(session.GetBase(0), nullptr);
    EXPECT_EQ(session.GetBase(0)->GetName(), CString("東京"));
    EXPECT_EQ(session.GetBase(CMobilisationSession::kLargeRows)->GetName(), CString("札幌"));
    // Sapporo holds no iron for a batch of security troops; Yokosuka does.
    const int securityRow = CMobilisationSession::kLargeRows + 2;
    EXPECT_EQ(session.GetItem(CMobilisationSession::kLargeRows, 1)->refusal, 73);
    for (int row = 0; row < CMobilisationSession::kRowCount; ++row)
        EXPECT_NE(view->GetChoiceBox(row), nullptr) << "13 home cities, 13 rows: " << row;

    CBase* tokyo = session.GetBase(0);
    CBase* yokosuka = session.GetBase(securityRow);
    ASSERT_EQ(yokosuka->GetName(), CString("横須賀"));
    CCorps* attack = doc.m_CorpsArray.FindByKind(kCorpsKindAttack);
    CCorps* security = doc.m_CorpsArray.FindByKind(kCorpsKindSecurity);
    ASSERT_NE(attack, nullptr);
    ASSERT_NE(security, nullptr);
    ASSERT_EQ(session.GetItem(0, 1)->refusal, 0)
        << "Tokyo can raise attack troops: iron " << session.GetBase(0)->GetStock(kMaterialIron, CBase::kBoth)
        << ", a batch " << attack->m_nIron * attack->m_nMobilization << ", turn " << doc.m_SinarioHeader.m_nTurn;
    ASSERT_EQ(session.GetItem(securityRow, 1)->refusal, 0) << "Yokosuka can raise security troops";
    const int tokyoAttack = tokyo->m_CorpsList.GetKindCount(kCorpsKindAttack, CCorpsList::kBoth);
    const int yokosukaSecurity = yokosuka->m_CorpsList.GetKindCount(kCorpsKindSecurity, CCorpsList::kBoth);
    const int tokyoIron = tokyo->GetStock(kMaterialIron, CBase::kBoth);
    const int roomTokyo = CMobilisationSession::FreeRoom(*tokyo);
    const int attackBatch = std::min(attack->m_nMobilization, roomTokyo);
    const int securityBatch = std::min(security->m_nMobilization, CMobilisationSession::FreeRoom(*yokosuka));
    ASSERT_GT(attackBatch, 0);
    ASSERT_GT(securityBatch, 0);

    ChooseInBox(view, 0, 1);
    ChooseInBox(view, securityRow, 1);
    // Four large cities idle, one security batch.
    EXPECT_EQ(view->GetTotalText(CMobilisationSession::kTotalCount), CString("+3"));
    EXPECT_TRUE(view->IsEndEnabled());

    // Two cities whose civic level fell: Kyoto (idle, a large-city row) and Kagoshima (a small city).
    const int kyotoRow = 1;
    CBase* kyoto = session.GetBase(kyotoRow);
    ASSERT_EQ(kyoto->GetName(), CString("京都"));
    kyoto->m_nPublicOrder = 50;
    CBase* kagoshima = FindBase("鹿児島");
    ASSERT_NE(kagoshima, nullptr);
    kagoshima->m_nPublicOrder = 40;
    // Every Japanese-held home base before the end.
    std::unique_ptr<CBaseArray> home(doc.GetHomeBases());
    home->RemoveNonJapanese();
    std::vector<int> before;
    for (int i = 0; i < home->GetSize(); ++i)
        before.push_back(home->GetAtOrNull(i)->m_nPublicOrder);

    driver.reset();
    int raisesGiven = -1;
    AddModalStep<CCivicLevelDlg>(app.H(), [&](CCivicLevelDlg& dlg) {
        raisesGiven = dlg.Session().GetRaisesGiven();
        // One raise of 19 on Kyoto, the other three on every city.
        app.H().MoveMouse(&dlg, CivicLevelLayout::RowArea(kyotoRow).CenterPoint());
        app.H().Click(&dlg, CivicLevelLayout::RowArea(kyotoRow).CenterPoint());
        for (int i = 0; i < 3; ++i) {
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
    EXPECT_EQ(yokosuka->m_CorpsList.GetKindCount(kCorpsKindSecurity, CCorpsList::kBoth),
              yokosukaSecurity + securityBatch);
    // Kyoto: 50 - 1 for the security batch, + 19, + 3. Kagoshima: 40 - 1 + 3.
    EXPECT_EQ(kyoto->m_nPublicOrder, 71);
    EXPECT_EQ(kagoshima->m_nPublicOrder, 42);
    // Every other city -1 then +3 up to 100; the home bases without a row only -1.
    for (int i = 0; i < home->GetSize(); ++i) {
        CBase* base = home->GetAtOrNull(i);
        if (base == kyoto || base == kagoshima) continue;
        const int lowered = std::max(before[static_cast<size_t>(i)] - 1, 0);
        const int expected = base->m_nSettlement >= 2 ? std::min(lowered + 3, 100) : lowered;
        EXPECT_EQ(base->m_nPublicOrder, expected) << base->GetName().GetString();
    }
    EXPECT_NE(app.Frame()->GetActiveView(), view) << "the mobilisation step is over";
}

} // namespace
