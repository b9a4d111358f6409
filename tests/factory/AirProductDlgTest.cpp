// The aircraft production dialog on the program started headless: the count field with Space for
// "最大", a typed count cut to the maximum, OK greyed and Enter refused while nothing is built, the
// figures of what it costs, and one calculator however often the field is clicked.
#include "factory/AirProductDlg.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "factory/AirProductDlgLayout.h"
#include "model/Air.h"
#include "platform/WindowDefs.h"
#include "shell/CalcWnd.h"
#include "shell/NumberEdit.h"
#include "shell/RegisteredMessages.h"
#include "shell/TriggerCodes.h"
#include "tests/support/DialogFixture.h"
#include "tests/support/Printers.h"

namespace {

namespace AirProductDlgLook = AirProductDlgLayout;

// Runs the modal dialog with fixed stocks and lets the queued steps play the user. The figures are
// small enough to check by hand: one 零戦 costs 12 man-hours, 3 iron and 5 aluminium.
class AirProductDlgTest : public DialogFixture<CAirProductDlg> {
protected:
    void SetUp() override {
        WriteCodedPicture(AirProductDlgLook::kPicture, AirProductDlgLook::kPictureSize);
        ASSERT_TRUE(app.Start());
        type.m_strShortName = "零戦";
        type.m_nManHours = 12;
        type.m_nIron = 3;
        type.m_nAluminium = 5;
    }
    // The steps are queued first because DoModal does not return until one of them closes the
    // dialog. The count is read while the dialog object still exists and is kept for the test to
    // check.
    int Run(int maximum, const std::vector<Step>& steps) {
        QueueSteps(steps, "AirProductDlg", "no production dialog is waiting");
        CAirProductDlg dlg(app.Frame());
        dlg.m_pType = &type;
        dlg.m_nManHours = 68;
        dlg.m_nIron = 100;
        dlg.m_nAluminium = 30;
        // The maximum is handed in as it stands, not worked out from the stocks above, so a test
        // may pass 7 although 68 man-hours cover only 5.
        dlg.m_nMaximum = maximum;
        const int answer = dlg.DoModal();
        ExpectEveryStepMade();
        count = dlg.GetCount();
        return answer;
    }
    // The focus is set first because injected text goes to the window that has it.
    void Type(CAirProductDlg& dlg, const char* text) {
        dlg.GetDlgItem(AirProductDlgLook::kCountEditId)->SetFocus();
        app.H().Backend().InjectText(text);
        app.H().PumpUntilIdle();
    }
    static std::string FieldText(CAirProductDlg& dlg) {
        return WindowText(*dlg.GetDlgItem(AirProductDlgLook::kCountEditId));
    }
    // FaceAt and Inside use the same offset, so a pixel of the button on the screen is compared
    // with the matching pixel of its face in the picture.
    static std::uint32_t FaceAt(CPoint face) { return PictureColor(face + CSize(9, 7)); }
    static CPoint Inside(const CRect& button) { return button.TopLeft() + CSize(9, 7); }

    CAir type;
    int count = 0;
};

TEST_F(AirProductDlgTest, SpaceAsksForTheMaximum) {
    const int answer = Run(5, {[&](CAirProductDlg& dlg) {
        EXPECT_EQ(WindowText(dlg), "航空機生産");
        EXPECT_EQ(ClientSize(dlg), AirProductDlgLook::kClientSize);
        // OK has no child window of its own; it is drawn from the picture, which is why the tests
        // judge it by pixels and click it by position.
        EXPECT_EQ(dlg.GetDlgItem(IDOK), nullptr);
        EXPECT_EQ(FieldText(dlg), "0");
        EXPECT_EQ(Pixel(dlg, Inside(AirProductDlgLook::kOkButton)), FaceAt(AirProductDlgLook::kOkDisabledFace));
        Type(dlg, " ");
        EXPECT_EQ(FieldText(dlg), "最大");
        // The count is the special value for "as many as possible", not 5, although the figures
        // are worked out with 5.
        EXPECT_EQ(dlg.GetCount(), CAirProductDlg::kMaximum);
        // 5 aircraft: 60 man-hours, 15 iron, 25 aluminium.
        EXPECT_EQ(std::string(dlg.GetFigure(0, 1).GetString()), "60");
        // In GetFigure the first number picks man-hours, iron or aluminium, and the second picks
        // the cost (1) or what is left (2): 68 - 60 is 8 and 100 - 15 is 85.
        EXPECT_EQ(std::string(dlg.GetFigure(0, 2).GetString()), "8");
        EXPECT_EQ(std::string(dlg.GetFigure(1, 2).GetString()), "85");
        EXPECT_EQ(std::string(dlg.GetFigure(2, 1).GetString()), "25");
        // Counting white pixels shows that text was drawn there without depending on the exact
        // shape of the glyphs.
        EXPECT_GT(WhitePixels(dlg, AirProductDlgLook::Figure(0, 1)), 3);
        EXPECT_GT(WhitePixels(dlg, AirProductDlgLook::kName), 10);
        Press(VK_RETURN);
    }});
    EXPECT_EQ(answer, IDOK);
    // The special value is also what remains after OK, so a caller has to be ready for it instead
    // of a plain number.
    EXPECT_EQ(count, CAirProductDlg::kMaximum);
}

TEST_F(AirProductDlgTest, ATypedCountIsCutToTheMaximum) {
    struct Case {
        int maximum;
        const char* typed;
        const char* shown;
    };
    // Covers a cut under two different maximums and a count below the maximum, which must stay as
    // typed.
    for (const Case c : {Case{5, "12", "5"}, Case{7, "12", "7"}, Case{7, "3", "3"}}) {
        const int answer = Run(c.maximum, {[&](CAirProductDlg& dlg) {
            Type(dlg, c.typed);
            EXPECT_EQ(FieldText(dlg), c.shown);
            // Moving onto OK lights it, which also shows that a count above zero has enabled it.
            MoveNow(dlg, AirProductDlgLook::kOkButton.CenterPoint());
            app.H().PumpUntilIdle();
            EXPECT_EQ(Pixel(dlg, Inside(AirProductDlgLook::kOkButton)), FaceAt(AirProductDlgLook::kOkLitFace));
            ClickNow(dlg, AirProductDlgLook::kOkButton.CenterPoint());
        }});
        EXPECT_EQ(answer, IDOK) << c.typed;
        EXPECT_EQ(std::to_string(count), c.shown);
    }
}

// Both ways of accepting are tried on a count of zero, and the dialog must survive each; only the
// cancel button then closes it.
TEST_F(AirProductDlgTest, NothingToBuildRefusesOkAndEnter) {
    const int answer = Run(5, {[&](CAirProductDlg& dlg) {
        Type(dlg, "0");
        EXPECT_FALSE(dlg.IsOkEnabled());
        Press(VK_RETURN);
        app.H().PumpUntilIdle();
        EXPECT_TRUE(dlg.IsWindowVisible()) << "Enter does nothing";
        ClickNow(dlg, AirProductDlgLook::kOkButton.CenterPoint());
        app.H().PumpUntilIdle();
        EXPECT_TRUE(dlg.IsWindowVisible()) << "nor does the greyed OK";
        MoveNow(dlg, AirProductDlgLook::kCancelButton.CenterPoint());
        ClickNow(dlg, AirProductDlgLook::kCancelButton.CenterPoint());
    }});
    EXPECT_EQ(answer, IDCANCEL);
}

TEST_F(AirProductDlgTest, AMaximumOfNoneKeepsOkGreyedEvenForSpace) {
    const int answer = Run(0, {[&](CAirProductDlg& dlg) {
        Type(dlg, " ");
        EXPECT_FALSE(dlg.IsOkEnabled());
        // With a maximum of none, Space stands for zero aircraft, so no iron is used and all 100
        // remain.
        EXPECT_EQ(std::string(dlg.GetFigure(1, 2).GetString()), "100") << "what is had is what is left";
        Press(VK_RETURN);
        app.H().PumpUntilIdle();
        EXPECT_TRUE(dlg.IsWindowVisible());
        Press(VK_ESCAPE);
    }});
    EXPECT_EQ(answer, IDCANCEL);
}

// A second click on the field must find the calculator already open and keep it, so the pointer
// stays the same.
TEST_F(AirProductDlgTest, TheCalculatorOpenedTwiceIsOnePopUp) {
    const int answer = Run(5, {[&](CAirProductDlg& dlg) {
        ClickNow(dlg, AirProductDlgLook::kCountEdit.CenterPoint());
        app.H().PumpUntilIdle();
        CCalcWnd* calc = dlg.GetFields().GetCalculator();
        ASSERT_NE(calc, nullptr);
        CRect window, pad;
        dlg.GetWindowRect(&window);
        calc->GetWindowRect(&pad);
        EXPECT_EQ(pad.TopLeft(), CPoint(window.right, window.top)) << "beside the dialog's top right";
        ClickNow(dlg, AirProductDlgLook::kCountEdit.CenterPoint());
        app.H().PumpUntilIdle();
        EXPECT_EQ(dlg.GetFields().GetCalculator(), calc);
        // Stands in for keying 9 on the pad: the value is set directly and the Enter trigger is
        // posted to the dialog, which takes the value over and closes the calculator. The 9 is cut
        // to the maximum of 5 just like a typed count.
        calc->m_nValue = 9;
        dlg.PostMessage(GetTriggerMessage(), kTriggerCalculatorEnter, 0);
        app.H().PumpUntilIdle();
        EXPECT_EQ(dlg.GetFields().GetCalculator(), nullptr);
        EXPECT_EQ(FieldText(dlg), "5");
        Press(VK_ESCAPE);
    }});
    EXPECT_EQ(answer, IDCANCEL);
}

} // namespace
