// The tank count dialog on the program started headless: the count cut to the maximum, Space
// giving "最大" and -1, the figures that follow the count, OK greyed while the count is 0 (or the
// maximum is 0), the one calculator pop-up, and Cancel, Esc and a right click.
#include "factory/TankProductDlg.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "factory/TankProductLayout.h"
#include "model/Corps.h"
#include "platform/WindowDefs.h"
#include "shell/CalcWnd.h"
#include "shell/NumberEdit.h"
#include "shell/RegisteredMessages.h"
#include "shell/TriggerCodes.h"
#include "tests/support/DialogFixture.h"
#include "tests/support/ScopedCheckFlag.h"

namespace {

namespace TankDlgLayout = TankProductDlgLayout;

// A type of 5 man-hours and 20 iron a vehicle; 38 man-hours and 200 unmoved iron: at most 7.
class TankProductDlgTest : public DialogFixture<CTankProductDlg> {
protected:
    // The picture is written before the program starts. Its colours are coded by position, so a
    // pixel on the dialog tells which part of the picture was drawn there; InsideTank and
    // TankFaceAt depend on that.
    void SetUp() override {
        WriteCodedPicture(TankDlgLayout::kPicture, TankDlgLayout::kPictureSize);
        ASSERT_TRUE(app.Start());
        type.m_strShortName = "ﾁﾊ";
        type.m_nMobilization = 5;
        type.m_nIron = 20;
    }

    // The steps are queued first because DoModal does not return until the dialog has closed; they
    // act on it from inside its message loop. One of them has to close it, and ExpectEveryStepMade
    // then catches a step that never ran. The count is kept in the fixture because the dialog
    // object dies with this call.
    int Run(const std::vector<Step>& steps, int maximum = 7) {
        QueueSteps(steps, "TankProductDlg", "no tank production dialog is waiting");
        CTankProductDlg dlg(app.Frame());
        dlg.m_pType = &type;
        dlg.m_nManHours = 38;
        dlg.m_nIron = 200;
        // The maximum is handed over, not worked out here from the two stocks: 38 / 5 gives 7 and
        // 200 / 20 gives 10, so 7 is what they really allow, but a test may pass 5 or 0 and leave
        // the stocks as they are.
        dlg.m_nMaximum = maximum;
        const int answer = dlg.DoModal();
        ExpectEveryStepMade();
        count = dlg.GetCount();
        return answer;
    }
    // Injected text goes to the window with the focus, so the edit takes it first. The pump lets
    // the field, the cut and the figures settle before a test reads them.
    void Type(CTankProductDlg& dlg, const char* text) {
        dlg.GetNumberEdit()->SetFocus();
        app.H().Backend().InjectText(text);
        app.H().PumpUntilIdle();
    }
    static std::string Field(CTankProductDlg& dlg) { return WindowText(*dlg.GetNumberEdit()); }
    // Needed man-hours, needed iron, man-hours left, iron left, in that order.
    static std::string Figures(CTankProductDlg& dlg) {
        return std::string(dlg.GetManHoursNeeded()) + " " + dlg.GetIronNeeded().GetString() + " " +
               dlg.GetManHoursLeft().GetString() + " " + dlg.GetIronLeft().GetString();
    }
    // The same offset is used on the button and on its face in the picture, so both name one point
    // of the drawing. Change it here and in TankFaceAt together.
    static CPoint InsideTank(const CRect& button) { return button.TopLeft() + CSize(9, 7); }
    static std::uint32_t TankFaceAt(CPoint face) { return PictureColor(face + CSize(9, 7)); }

    CCorps type;
    int count = 0;
};

TEST_F(TankProductDlgTest, OpensAtZeroWithOkGreyedAndEnterDoesNothing) {
    const int answer = Run({[&](CTankProductDlg& dlg) {
        EXPECT_EQ(WindowText(dlg), "戦車生産");
        EXPECT_EQ(ClientSize(dlg), TankDlgLayout::kClientSize);
        // No child window carries IDOK, so the tests judge the button by its pixels and click it
        // by coordinates.
        EXPECT_EQ(dlg.GetDlgItem(IDOK), nullptr);
        EXPECT_EQ(Field(dlg), "0");
        EXPECT_EQ(std::string(dlg.GetMaximumLine()), "最大7両まで生産可");
        EXPECT_EQ(Figures(dlg), "0 0 38 200");
        EXPECT_FALSE(dlg.IsOkEnabled());
        EXPECT_EQ(Pixel(dlg, InsideTank(TankDlgLayout::kOkButton)), TankFaceAt(TankDlgLayout::kOkDisabledFace));
        EXPECT_GT(WhitePixels(dlg, TankDlgLayout::kMaximumLine), 20);
        EXPECT_GT(WhitePixels(dlg, TankDlgLayout::kManHoursAvailable), 3);
        Press(VK_RETURN);
        app.H().PumpUntilIdle();
        EXPECT_TRUE(dlg.IsWindowVisible()) << "Enter with count 0";
        MoveNow(dlg, TankDlgLayout::kOkButton.CenterPoint());
        ClickNow(dlg, TankDlgLayout::kOkButton.CenterPoint());
        app.H().PumpUntilIdle();
        EXPECT_TRUE(dlg.IsWindowVisible()) << "the greyed OK";
        Press(VK_ESCAPE);
    }});
    EXPECT_EQ(answer, IDCANCEL);
}

// 12 typed with a maximum of 7 shows 7: 35 man-hours and 140 iron, 3 and 60 left.
TEST_F(TankProductDlgTest, ATypedCountIsCutToTheMaximum) {
    const int answer = Run({[&](CTankProductDlg& dlg) {
        Type(dlg, "12");
        EXPECT_EQ(Field(dlg), "7");
        EXPECT_EQ(dlg.GetCount(), 7);
        EXPECT_EQ(Figures(dlg), "35 140 3 60");
        EXPECT_TRUE(dlg.IsOkEnabled());
        MoveNow(dlg, TankDlgLayout::kOkButton.CenterPoint());
        app.H().PumpUntilIdle();
        EXPECT_EQ(Pixel(dlg, InsideTank(TankDlgLayout::kOkButton)), TankFaceAt(TankDlgLayout::kOkLitFace));
        ClickNow(dlg, TankDlgLayout::kOkButton.CenterPoint());
    }});
    EXPECT_EQ(answer, IDOK);
    EXPECT_EQ(count, 7);
}

// Space asks for the maximum: the field says "最大", the figures are those of 5, OK returns -1.
TEST_F(TankProductDlgTest, SpaceGivesTheMaximumAsMinusOne) {
    const int answer = Run(
        {[&](CTankProductDlg& dlg) {
            Type(dlg, " ");
            EXPECT_EQ(Field(dlg), "最大");
            EXPECT_EQ(dlg.GetCount(), -1);
            // The figures count 5 vehicles while GetCount stays -1: 5 * 5 = 25 man-hours and 5 *
            // 20 = 100 iron are needed, 38 - 25 = 13 and 200 - 100 = 100 remain.
            EXPECT_EQ(Figures(dlg), "25 100 13 100");
            Press(VK_RETURN);
        }},
        5);
    EXPECT_EQ(answer, IDOK);
    EXPECT_EQ(count, -1);
}

// With nothing to build, not even the maximum lights OK: only Cancel closes.
TEST_F(TankProductDlgTest, AMaximumOfZeroLeavesOnlyCancel) {
    const int answer = Run(
        {[&](CTankProductDlg& dlg) {
            Type(dlg, "3");
            EXPECT_EQ(Field(dlg), "0");
            Type(dlg, " ");
            EXPECT_EQ(Field(dlg), "最大");
            EXPECT_FALSE(dlg.IsOkEnabled());
            Press(VK_RETURN);
            app.H().PumpUntilIdle();
            EXPECT_TRUE(dlg.IsWindowVisible());
            MoveNow(dlg, TankDlgLayout::kCancelButton.CenterPoint());
            app.H().PumpUntilIdle();
            EXPECT_EQ(Pixel(dlg, InsideTank(TankDlgLayout::kCancelButton)),
                      TankFaceAt(TankDlgLayout::kCancelLitFace));
            ClickNow(dlg, TankDlgLayout::kCancelButton.CenterPoint());
        }},
        0);
    EXPECT_EQ(answer, IDCANCEL);
}

// Clicking the field twice activates the one pop-up; its value 12 is cut to 7 and closes it.
TEST_F(TankProductDlgTest, TheCalculatorIsOnePopupAndItsValueIsCut) {
    const int answer = Run({[&](CTankProductDlg& dlg) {
        ClickNow(dlg, TankDlgLayout::kNumberEdit.CenterPoint());
        app.H().PumpUntilIdle();
        CCalcWnd* calc = dlg.GetCalculator();
        ASSERT_NE(calc, nullptr);
        EXPECT_TRUE(dlg.GetNumberEdit()->GetHighlight());
        // The focus leaves the pop-up first, so the second click has to bring the existing one
        // back; the same pointer afterwards proves that no second one was made.
        dlg.SetFocus();
        ClickNow(dlg, TankDlgLayout::kNumberEdit.CenterPoint());
        app.H().PumpUntilIdle();
        EXPECT_EQ(dlg.GetCalculator(), calc);
        EXPECT_TRUE(dlg.GetNumberEdit()->GetHighlight());
        calc->m_nValue = 12;
        // The value was put straight into the pop-up, and this message reports it as entered.
        // Being posted, it is handled only in the pump. After that the dialog has let go of the
        // pop-up, and calc must not be used.
        dlg.PostMessage(GetTriggerMessage(), kTriggerCalculatorEnter, 0);
        app.H().PumpUntilIdle();
        EXPECT_EQ(dlg.GetCalculator(), nullptr);
        EXPECT_FALSE(dlg.GetNumberEdit()->GetHighlight());
        EXPECT_EQ(Field(dlg), "7");
        Press(VK_ESCAPE);
    }});
    EXPECT_EQ(answer, IDCANCEL);
}

TEST_F(TankProductDlgTest, ARightClickClosesWithTheDeveloperFlag) {
    const ScopedCheckFlag rightClick(RIGHTCLICK);
    const int answer = Run({[&](CTankProductDlg& dlg) {
        // With 3 typed there is a valid count, so IDCANCEL shows that the right click discards it.
        Type(dlg, "3");
        ClickAt(dlg, CPoint(40, 100), 1);
    }});
    EXPECT_EQ(answer, IDCANCEL);
}

} // namespace
