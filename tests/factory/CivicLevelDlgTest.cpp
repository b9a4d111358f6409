// The civic-level dialog as the player meets it: a click on a row raises it by 19, on the
// raise-all button every Japanese-held row by 1; reset gives the raises back; Esc does nothing;
// finishing with raises left asks first, and No keeps the dialog open.
#include "factory/CivicLevelDlg.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "factory/CivicLevelLayout.h"
#include "model/Base.h"
#include "model/BaseArray.h"
#include "shell/MessageDlg.h"
#include "tests/support/DialogFixture.h"

namespace {

using namespace CivicLevelLayout;

class CivicLevelDlgTest : public DialogFixture<CCivicLevelDlg> {
protected:
    void SetUp() override {
        ASSERT_TRUE(app.Start());
        // The home region of the picture: 5 large, 8 medium and 6 small cities.
        for (int size : {4, 4, 4, 4, 4, 3, 3, 3, 3, 3, 3, 3, 3, 2, 2, 2, 2, 2, 2}) {
            bases.push_back(std::make_unique<CBase>());
            bases.back()->m_nSettlement = size;
            bases.back()->m_nPublicOrder = 50;
            cities.Add(bases.back().get());
        }
    }
    int Run(int raises, const std::vector<Step>& steps) {
        QueueSteps(steps, "CivicLevelDlg", "no civic-level dialog is waiting");
        CCivicLevelDlg dialog(app.Frame());
        dialog.m_nRaises = raises;
        dialog.m_pCities = &cities;
        const int answer = dialog.DoModal();
        ExpectEveryStepMade();
        return answer;
    }
    // The question about unspent raises, answered.
    void AnswerSpareRaises(int answer) {
        AddModalStep<CMessageDlg>(app.H(), [answer](CMessageDlg& box) {
            EXPECT_EQ(box.m_strText, CString("民度上昇回数にはまだ残りがあります。\n終了しますか？"));
            EXPECT_EQ(box.m_strCaption, CString("民度上昇"));
            box.EndDialog(answer);
        });
    }
    void Click(CCivicLevelDlg& dlg, CPoint at) {
        ClickNow(dlg, at);
        app.H().PumpUntilIdle();
    }
    static CPoint RowPoint(int row) { return RowArea(row).CenterPoint(); }

    std::vector<std::unique_ptr<CBase>> bases;
    CBaseArray cities;
};

TEST_F(CivicLevelDlgTest, RowClicksRaiseByNineteenUpToAHundredAndEscIsIgnored) {
    bases[0]->m_nPublicOrder = 85;
    bases[6]->m_nPublicOrder = 100;
    bases[1]->SetOwner(kSideAllied);
    // Two raises: one on the first row, one by a double click; the rest cannot take one.
    const int answer = Run(2, {
                                  [&](CCivicLevelDlg& dlg) {
                                      EXPECT_EQ(ClientSize(dlg), kClientSize);
                                      Click(dlg, RowPoint(0));
                                      EXPECT_EQ(dlg.Session().GetLevel(0), 100);
                                      EXPECT_EQ(dlg.Session().GetRaisesLeft(), 1);
                                      Click(dlg, RowPoint(6));
                                      Click(dlg, RowPoint(1));
                                      EXPECT_EQ(dlg.Session().GetRaisesLeft(), 1) << "at 100, or not Japan's";
                                      EXPECT_EQ(bases[0]->m_nPublicOrder, 85) << "nothing written yet";
                                      Press(VK_ESCAPE);
                                      app.H().PumpUntilIdle();
                                  },
                                  [&](CCivicLevelDlg& dlg) {
                                      // Esc left it open; a double click raises too.
                                      MoveNow(dlg, RowPoint(13));
                                      dlg.SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(RowPoint(13).x, RowPoint(13).y));
                                      EXPECT_EQ(dlg.Session().GetLevel(13), 69);
                                      // Every raise spent: no question.
                                      Click(dlg, kFinishButton.CenterPoint());
                                  },
                              });
    EXPECT_EQ(answer, IDOK);
    EXPECT_EQ(bases[0]->m_nPublicOrder, 100);
    EXPECT_EQ(bases[13]->m_nPublicOrder, 69);
    EXPECT_EQ(bases[6]->m_nPublicOrder, 100);
    EXPECT_EQ(bases[2]->m_nPublicOrder, 50);
}

TEST_F(CivicLevelDlgTest, RaiseAllThenResetThenFinishingWithRaisesLeftAsksFirst) {
    QueueSteps({[&](CCivicLevelDlg& dlg) {
                   Click(dlg, kRaiseAllButton.CenterPoint());
                   for (int row = 0; row < kRows; ++row)
                       EXPECT_EQ(dlg.Session().GetLevel(row), 51) << row;
                   EXPECT_EQ(dlg.Session().GetRaisesLeft(), 2);
                   Click(dlg, kResetButton.CenterPoint() + CSize(10, 0));
                   EXPECT_EQ(dlg.Session().GetLevel(0), 50);
                   EXPECT_EQ(dlg.Session().GetRaisesLeft(), 3);
                   Click(dlg, kRaiseAllButton.CenterPoint());
                   // Finish with two raises left: No keeps the dialog.
                   Click(dlg, kFinishButton.CenterPoint());
               }},
               "CivicLevelDlg", "no civic-level dialog is waiting");
    AnswerSpareRaises(IDNO);
    QueueSteps({[&](CCivicLevelDlg& dlg) {
                   EXPECT_EQ(bases[0]->m_nPublicOrder, 50) << "still open, nothing written";
                   EXPECT_EQ(dlg.Session().GetRaisesLeft(), 2);
                   Press(VK_RETURN);
               }},
               "CivicLevelDlg", "the dialog stayed after No");
    AnswerSpareRaises(IDYES);
    CCivicLevelDlg dialog(app.Frame());
    dialog.m_nRaises = 3;
    dialog.m_pCities = &cities;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    ExpectEveryStepMade();
    for (const auto& base : bases)
        EXPECT_EQ(base->m_nPublicOrder, 51) << "the unspent raises are lost";
}

} // namespace
