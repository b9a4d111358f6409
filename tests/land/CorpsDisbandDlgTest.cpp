// The disband dialog on the program started headless: the garrison's rows with their fields and
// data buttons (rows without a type hidden and erased), OK greyed until something is entered,
// Space giving "最大", a typed count cut to the type's units, the calculator's value, OK writing
// the garrison and the iron back, and Cancel, Esc and a right click changing nothing.
#include "land/CorpsDisbandDlg.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "land/CorpsDisbandLayout.h"
#include "model/Base.h"
#include "model/Materials.h"
#include "platform/WindowDefs.h"
#include "shell/CalcWnd.h"
#include "shell/NumberEdit.h"
#include "shell/RegisteredMessages.h"
#include "shell/TriggerCodes.h"
#include "tests/model/CorpsListFixture.h"
#include "tests/support/DialogFixture.h"
#include "tests/support/Printers.h"
#include "tests/support/ScopedCheckFlag.h"

namespace {

namespace Layout = CorpsDisbandLayout;

constexpr std::uint32_t kDisbandTableTeal = 0x0D4F5F;

class CorpsDisbandDlgTest : public DialogFixture<CCorpsDisbandDlg>, public CorpsListFixture {
protected:
    void SetUp() override {
        WriteCodedPicture(Layout::kPicture, Layout::kPictureSize);
        ASSERT_TRUE(app.Start());
        base.m_strName = "ココポ";
        base.m_nSide = kSideJapan;
        base.m_nArea = 0; // room for 270
        tankA->m_nIron = 12;
        guard->m_nIron = 7;
        Load(base.m_CorpsList, {{tankA, 5, 3}, {guard, 2, 0}});
        base.m_nStock[kMaterialIron][CBase::kMoved] = 100;
    }

    int Run(const std::vector<Step>& steps) {
        QueueSteps(steps, "CorpsDisbandDlg", "no disband dialog is waiting");
        CCorpsDisbandDlg dlg(app.Frame());
        dlg.m_pBase = &base;
        const int answer = dlg.DoModal();
        ExpectEveryStepMade();
        return answer;
    }
    void Type(CCorpsDisbandDlg& dlg, int id, const char* text) {
        dlg.GetDlgItem(id)->SetFocus();
        app.H().Backend().InjectText(text);
        app.H().PumpUntilIdle();
    }
    static std::string FieldText(CCorpsDisbandDlg& dlg, int id) { return WindowText(*dlg.GetDlgItem(id)); }
    // A point inside a button: its face there is the picture's at the same offset.
    static CPoint Inside(const CRect& button) { return button.TopLeft() + CSize(9, 7); }
    static std::uint32_t FaceAt(CPoint face) { return PictureColor(face + CSize(9, 7)); }
    void Hover(CCorpsDisbandDlg& dlg, CPoint at) {
        MoveNow(dlg, at);
        app.H().PumpUntilIdle();
    }

    CBase base;
};

TEST_F(CorpsDisbandDlgTest, TheGarrisonIsListedAndOkWaitsForAnEntry) {
    const int answer = Run({[&](CCorpsDisbandDlg& dlg) {
        EXPECT_EQ(WindowText(dlg), "部隊廃棄");
        EXPECT_EQ(ClientSize(dlg), Layout::kClientSize);
        EXPECT_EQ(dlg.GetDlgItem(IDOK), nullptr);
        for (int row = 0; row < Layout::kRows; ++row) {
            CWnd* field = dlg.GetDlgItem(static_cast<int>(Layout::kFirstEditId) + row);
            ASSERT_NE(field, nullptr);
            EXPECT_EQ(field->IsWindowVisible() != FALSE, row < 2) << row;
        }
        EXPECT_EQ(FieldText(dlg, 1000), "0");
        // The type's short name, its count and the total are written in white.
        EXPECT_GT(WhitePixels(dlg, Layout::TypeName(0)), 10);
        EXPECT_GT(WhitePixels(dlg, Layout::NotMoved(0)), 3);
        EXPECT_GT(WhitePixels(dlg, Layout::Moved(1)), 3);
        EXPECT_EQ(WhitePixels(dlg, Layout::TypeName(2)), 0);
        EXPECT_GT(WhitePixels(dlg, Layout::kTotal), 20);
        // Rows without a type lose their data button; OK is greyed.
        const CRect erased = Layout::DataButton(2);
        EXPECT_EQ(Pixel(dlg, erased.TopLeft()), kDisbandTableTeal);
        EXPECT_EQ(Pixel(dlg, erased.CenterPoint()), 0u);
        EXPECT_EQ(Pixel(dlg, Layout::DataButton(1).CenterPoint()), PictureColor(Layout::DataButton(1).CenterPoint()));
        EXPECT_EQ(Pixel(dlg, Inside(Layout::kOkButton)), FaceAt(Layout::kOkDisabledFace));
        // A click on the greyed OK does nothing; the lit data button follows the pointer.
        Hover(dlg, Layout::kOkButton.CenterPoint());
        ClickNow(dlg, Layout::kOkButton.CenterPoint());
        app.H().PumpUntilIdle();
        EXPECT_TRUE(dlg.IsWindowVisible());
        Hover(dlg, Layout::DataButton(1).CenterPoint());
        EXPECT_EQ(dlg.GetHoveredRow(), 1);
        EXPECT_EQ(Pixel(dlg, Inside(Layout::DataButton(1))), FaceAt(Layout::kDataLitFace));
        Hover(dlg, Layout::DataButton(2).CenterPoint());
        EXPECT_EQ(dlg.GetHoveredRow(), -1) << "an erased button is no button";
        Press(VK_ESCAPE);
    }});
    EXPECT_EQ(answer, IDCANCEL);
}

// 4 of the tanks' 5 + 3 leave 4 not moved and none moved; Space takes every guard. OK keeps the
// four tanks, drops the guards' slot and returns 4 × 12 + 2 × 7 iron.
TEST_F(CorpsDisbandDlgTest, OkDisbandsWhatWasEntered) {
    const int answer = Run({[&](CCorpsDisbandDlg& dlg) {
        Type(dlg, 1000, "4");
        EXPECT_EQ(FieldText(dlg, 1000), "4");
        EXPECT_EQ(Contents(dlg.GetRules()->GetGarrisonCopy()), (std::vector<CorpsSlot>{{tankA, 4, 0}, {guard, 2, 0}}));
        Type(dlg, 1001, " ");
        EXPECT_EQ(FieldText(dlg, 1001), "最大");
        EXPECT_EQ(dlg.GetRules()->GetEntry(1), 2);
        EXPECT_EQ(Pixel(dlg, Inside(Layout::kOkButton)), PictureColor(Inside(Layout::kOkButton))) << "OK is offered";
        Hover(dlg, Layout::kOkButton.CenterPoint());
        EXPECT_EQ(Pixel(dlg, Inside(Layout::kOkButton)), FaceAt(Layout::kOkLitFace));
        ClickNow(dlg, Layout::kOkButton.CenterPoint());
    }});
    EXPECT_EQ(answer, IDOK);
    EXPECT_EQ(Contents(base.m_CorpsList), (std::vector<CorpsSlot>{{tankA, 4, 0}}));
    EXPECT_EQ(base.m_nStock[kMaterialIron][CBase::kMoved], 162);
}

// Enter is the OK command even with nothing entered: the slots without units go, no iron comes.
TEST_F(CorpsDisbandDlgTest, EnterWithNothingEnteredOnlyDropsEmptySlots) {
    base.m_CorpsList.Clear();
    Load(base.m_CorpsList, {{tankA, 0, 0}, {guard, 2, 0}});
    const int answer = Run({[&](CCorpsDisbandDlg& dlg) {
        EXPECT_TRUE(dlg.GetDlgItem(1000)->IsWindowVisible()) << "a type without units keeps its row";
        EXPECT_FALSE(dlg.GetRules()->HasAnythingToDisband());
        dlg.GetDlgItem(1001)->SetFocus();
        Press(VK_RETURN);
    }});
    EXPECT_EQ(answer, IDOK);
    EXPECT_EQ(Contents(base.m_CorpsList), (std::vector<CorpsSlot>{{guard, 2, 0}}));
    EXPECT_EQ(base.m_nStock[kMaterialIron][CBase::kMoved], 100);
}

// A typed count past the type's units is cut to them; the calculator's value likewise.
TEST_F(CorpsDisbandDlgTest, TypedAndCalculatedCountsAreCutToTheUnits) {
    const int answer = Run({[&](CCorpsDisbandDlg& dlg) {
        Type(dlg, 1000, "99999999999");
        EXPECT_EQ(FieldText(dlg, 1000), "8");
        EXPECT_EQ(dlg.GetRules()->GetEntry(0), 8);
        ClickNow(dlg, Layout::Edit(1).CenterPoint());
        app.H().PumpUntilIdle();
        CCalcWnd* calc = dlg.GetFields().GetCalculator();
        ASSERT_NE(calc, nullptr);
        EXPECT_EQ(calc->m_nTargetId, 1001);
        EXPECT_TRUE(dlg.GetFields().Field(1001)->GetHighlight());
        calc->m_nValue = 5;
        dlg.PostMessage(GetTriggerMessage(), kTriggerCalculatorEnter, 0);
        app.H().PumpUntilIdle();
        EXPECT_EQ(dlg.GetFields().GetCalculator(), nullptr);
        EXPECT_FALSE(dlg.GetFields().Field(1001)->GetHighlight());
        EXPECT_EQ(FieldText(dlg, 1001), "2");
        EXPECT_EQ(dlg.GetRules()->GetEntry(1), 2);
        Press(VK_ESCAPE);
    }});
    EXPECT_EQ(answer, IDCANCEL);
}

// However the dialog is left without OK, the garrison and the iron stay as they were.
TEST_F(CorpsDisbandDlgTest, CancelEscAndARightClickChangeNothing) {
    const ScopedCheckFlag rightClick(RIGHTCLICK);
    int stocks[kMaterialCount][2];
    std::memcpy(stocks, base.m_nStock, sizeof stocks);
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(way);
        const int answer = Run({[&](CCorpsDisbandDlg& dlg) {
            Type(dlg, 1000, " ");
            Type(dlg, 1001, "1");
            ASSERT_TRUE(dlg.GetRules()->HasAnythingToDisband());
            if (way == 0) {
                Hover(dlg, Layout::kCancelButton.CenterPoint());
                EXPECT_EQ(Pixel(dlg, Inside(Layout::kCancelButton)), FaceAt(Layout::kCancelLitFace));
                ClickNow(dlg, Layout::kCancelButton.CenterPoint());
            } else if (way == 1) {
                Press(VK_ESCAPE);
            } else {
                ClickAt(dlg, CPoint(100, 200), 1);
            }
        }});
        EXPECT_EQ(answer, IDCANCEL);
        EXPECT_EQ(Contents(base.m_CorpsList), (std::vector<CorpsSlot>{{tankA, 5, 3}, {guard, 2, 0}}));
        EXPECT_EQ(std::memcmp(stocks, base.m_nStock, sizeof stocks), 0) << "the stocks";
    }
}

} // namespace
