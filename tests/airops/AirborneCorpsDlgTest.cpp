// The airborne troops dialog on the program started headless: rows of the garrison with fields
// only the flying airborne units may use, the hint over a refused field, OK greyed until a unit
// is chosen and saying so when pressed, Space and typed counts cut to the row's maximum and shown
// as the count taken, the calculator, and what OK and Cancel hand back through
// RunAirborneCorpsDialog.
#include "airops/AirborneCorpsDlg.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "airops/AirborneCorpsLayout.h"
#include "model/Air.h"
#include "model/AirList.h"
#include "platform/WindowDefs.h"
#include "shell/CalcWnd.h"
#include "shell/NumberEdit.h"
#include "shell/RegisteredMessages.h"
#include "shell/TriggerCodes.h"
#include "tests/model/CorpsListFixture.h"
#include "tests/support/DialogFixture.h"
#include "tests/support/Printers.h"

namespace {

namespace TroopsLayout = AirborneCorpsLayout;

constexpr std::uint32_t kTroopsHintYellow = 0xFFFF00;

class AirborneCorpsDlgTest : public DialogFixture<CAirborneCorpsDlg>, public CorpsListFixture {
protected:
    void SetUp() override {
        WriteCodedPicture(TroopsLayout::kPicture, TroopsLayout::kPictureSize);
        ASSERT_TRUE(app.Start());
        light = Make("挺進", kCorpsKindAirborne);
        light->m_nAirTransportWeight = 12;
        heavy = Make("滑空", kCorpsKindAirborne);
        heavy->m_nAirTransportWeight = 25;
        transport.m_strShortName = "零式輸送機";
        transport.m_nTransportCapacity = 25;
        // 12.5 t lifted; the moved transports lift nothing.
        const int slot = aircraft.FindOrAddSlot(&transport);
        aircraft.AddCount(slot, CAirList::kNotMoved, 5);
        aircraft.AddCount(slot, CAirList::kMoved, 4);
    }

    std::unique_ptr<CCorpsList> Run(const std::vector<Step>& steps) {
        QueueSteps(steps, "AirborneCorpsDlg", "no airborne troops dialog is waiting");
        std::unique_ptr<CCorpsList> troops = RunAirborneCorpsDialog(app.Frame(), &garrison, &aircraft);
        ExpectEveryStepMade();
        return troops;
    }
    void TypeTroops(CAirborneCorpsDlg& dlg, int id, const char* text) {
        // The typed text replaces what the field shows.
        dlg.GetFields().Field(id)->SetFocus();
        dlg.GetFields().Field(id)->SetSel(0, -1);
        app.H().Backend().InjectText(text);
        app.H().PumpUntilIdle();
    }
    static std::string TroopsField(CAirborneCorpsDlg& dlg, int id) { return WindowText(*dlg.GetDlgItem(id)); }
    static CPoint InsideTroopsButton(const CRect& button) { return button.TopLeft() + CSize(9, 7); }
    static std::uint32_t TroopsFace(CPoint face) { return PictureColor(face + CSize(9, 7)); }
    void HoverTroops(CAirborneCorpsDlg& dlg, CPoint at) {
        MoveNow(dlg, at);
        app.H().PumpUntilIdle();
    }

    CCorps* light = nullptr;
    CCorps* heavy = nullptr;
    CAir transport;
    CAirList aircraft;
    CCorpsList garrison;
};

TEST_F(AirborneCorpsDlgTest, WithoutAirborneUnitsOnlyCancelIsLeft) {
    Load(garrison, {{attack, 6, 0}, {guard, 3, 1}});
    const std::unique_ptr<CCorpsList> troops = Run({[&](CAirborneCorpsDlg& dlg) {
        EXPECT_EQ(ClientSize(dlg), TroopsLayout::kClientSize);
        EXPECT_EQ(dlg.GetDlgItem(IDOK), nullptr) << "the picture's buttons stand for the template's";
        for (int row = 0; row < TroopsLayout::kRows; ++row) {
            CWnd* field = dlg.GetDlgItem(static_cast<int>(TroopsLayout::kFirstEditId) + row);
            ASSERT_NE(field, nullptr);
            EXPECT_EQ(field->IsWindowVisible() != FALSE, row < 2) << row;
            if (row < 2) { EXPECT_FALSE(field->IsWindowEnabled()) << row; }
        }
        EXPECT_EQ(TroopsField(dlg, 1000), "0");
        EXPECT_GT(WhitePixels(dlg, TroopsLayout::NameCell(0)), 10);
        EXPECT_GT(WhitePixels(dlg, TroopsLayout::kCapacity), 10);
        EXPECT_EQ(WhitePixels(dlg, TroopsLayout::NameCell(2)), 0);
        EXPECT_EQ(Pixel(dlg, InsideTroopsButton(TroopsLayout::kOkButton)), TroopsFace(TroopsLayout::kOkDisabledFace));

        // Over a refused field the hint tells why, and the dialog holds the mouse to see it leave.
        EXPECT_FALSE(HasColor(dlg, TroopsLayout::kHintLine, kTroopsHintYellow));
        HoverTroops(dlg, TroopsLayout::CountCell(1).CenterPoint());
        EXPECT_EQ(dlg.GetHint(), 233);
        EXPECT_TRUE(HasColor(dlg, TroopsLayout::kHintLine, kTroopsHintYellow)) << "空挺任務使用不可";
        EXPECT_EQ(CWnd::GetCapture(), &dlg);
        HoverTroops(dlg, CPoint(400, 60));
        EXPECT_EQ(dlg.GetHint(), 0);
        EXPECT_FALSE(HasColor(dlg, TroopsLayout::kHintLine, kTroopsHintYellow));
        EXPECT_NE(CWnd::GetCapture(), &dlg);

        // Neither the greyed OK nor Enter ends the dialog.
        HoverTroops(dlg, TroopsLayout::kOkButton.CenterPoint());
        EXPECT_EQ(Pixel(dlg, InsideTroopsButton(TroopsLayout::kOkButton)), TroopsFace(TroopsLayout::kOkDisabledFace));
        ClickNow(dlg, TroopsLayout::kOkButton.CenterPoint());
        Press(VK_RETURN);
        app.H().PumpUntilIdle();
        EXPECT_TRUE(dlg.IsWindowVisible());
        Press(VK_ESCAPE);
    }});
    EXPECT_EQ(troops, nullptr);
}

// A grey OK pressed, by a click or by Enter, says in the hint line what it waits for: a count
// while some unit can be dropped, else that none can; the line goes when the pointer moves on to
// another button or a count is entered.
TEST_F(AirborneCorpsDlgTest, AGreyOkPressedSaysWhatItWaitsFor) {
    struct Case {
        const char* what;
        bool airborneThere;
        bool enter;
        const char* hint;
    };
    const Case cases[] = {
        {"airborne units, clicked", true, false, "降下する部隊数を入力してください"},
        {"airborne units, Enter", true, true, "降下する部隊数を入力してください"},
        {"none of the airborne kind, Enter", false, true, "降下できる部隊がいません"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        garrison = CCorpsList();
        if (c.airborneThere)
            Load(garrison, {{attack, 4, 0}, {light, 10, 0}});
        else
            Load(garrison, {{attack, 4, 0}});
        const std::unique_ptr<CCorpsList> troops = Run({[&](CAirborneCorpsDlg& dlg) {
            HoverTroops(dlg, CPoint(400, 60));
            EXPECT_FALSE(HasColor(dlg, TroopsLayout::kHintLine, kTroopsHintYellow));
            if (c.enter) {
                Press(VK_RETURN);
                app.H().PumpUntilIdle();
            } else {
                HoverTroops(dlg, TroopsLayout::kOkButton.CenterPoint());
                ClickNow(dlg, TroopsLayout::kOkButton.CenterPoint());
                app.H().PumpUntilIdle();
            }
            EXPECT_TRUE(dlg.IsWindowVisible());
            ASSERT_NE(dlg.GetGreyOkText(), nullptr);
            EXPECT_STREQ(dlg.GetGreyOkText(), c.hint);
            EXPECT_TRUE(HasColor(dlg, TroopsLayout::kHintLine, kTroopsHintYellow));
            HoverTroops(dlg, TroopsLayout::kCancelButton.CenterPoint());
            EXPECT_EQ(dlg.GetGreyOkText(), nullptr);
            EXPECT_FALSE(HasColor(dlg, TroopsLayout::kHintLine, kTroopsHintYellow));
            if (c.airborneThere) {
                HoverTroops(dlg, CPoint(400, 60));
                Press(VK_RETURN);
                app.H().PumpUntilIdle();
                ASSERT_NE(dlg.GetGreyOkText(), nullptr);
                TypeTroops(dlg, 1001, "3");
                EXPECT_EQ(dlg.GetGreyOkText(), nullptr) << "a count takes the line away";
                EXPECT_FALSE(HasColor(dlg, TroopsLayout::kHintLine, kTroopsHintYellow));
            }
            Press(VK_ESCAPE);
        }});
        EXPECT_EQ(troops, nullptr);
    }
}

// 12.5 t: five light units (6.0 t), then Space gives the heavy row (12.5 - 6.0) / 2.5 = 2 and the
// field shows "2"; a huge typed count for the light row is cut to (12.5 - 5.0) / 1.2 = 6.
TEST_F(AirborneCorpsDlgTest, CountsAreCutToWhatTheAircraftLiftAndOkHandsThemBack) {
    Load(garrison, {{attack, 4, 0}, {light, 10, 2}, {heavy, 3, 0}});
    const std::unique_ptr<CCorpsList> troops = Run({[&](CAirborneCorpsDlg& dlg) {
        EXPECT_FALSE(dlg.GetDlgItem(1000)->IsWindowEnabled());
        EXPECT_TRUE(dlg.GetDlgItem(1001)->IsWindowEnabled());
        EXPECT_TRUE(dlg.GetDlgItem(1002)->IsWindowEnabled());
        TypeTroops(dlg, 1001, "5");
        EXPECT_EQ(TroopsField(dlg, 1001), "5");
        TypeTroops(dlg, 1002, " ");
        EXPECT_EQ(TroopsField(dlg, 1002), "2") << "the maximum shows as the count it took";
        EXPECT_EQ(dlg.GetRules()->GetWeightChosenText(), "11.0");
        TypeTroops(dlg, 1001, "99999999999");
        EXPECT_EQ(TroopsField(dlg, 1001), "6");
        EXPECT_EQ(dlg.GetRules()->GetChosen(2), 2);
        EXPECT_EQ(Pixel(dlg, InsideTroopsButton(TroopsLayout::kOkButton)),
                  PictureColor(InsideTroopsButton(TroopsLayout::kOkButton)))
            << "OK is offered";
        HoverTroops(dlg, TroopsLayout::kOkButton.CenterPoint());
        EXPECT_EQ(Pixel(dlg, InsideTroopsButton(TroopsLayout::kOkButton)), TroopsFace(TroopsLayout::kOkLitFace));
        ClickNow(dlg, TroopsLayout::kOkButton.CenterPoint());
    }});
    ASSERT_NE(troops, nullptr);
    EXPECT_EQ(Contents(*troops), (std::vector<CorpsSlot>{{light, 6, 0}, {heavy, 2, 0}}));
    EXPECT_EQ(Contents(garrison), (std::vector<CorpsSlot>{{attack, 4, 0}, {light, 10, 2}, {heavy, 3, 0}}));
}

// The calculator serves the field clicked last; its value is cut like a typed one, and it closes.
TEST_F(AirborneCorpsDlgTest, TheCalculatorServesOneFieldAtATimeAndCancelHandsBackNothing) {
    Load(garrison, {{light, 10, 0}, {heavy, 3, 0}});
    const std::unique_ptr<CCorpsList> troops = Run({[&](CAirborneCorpsDlg& dlg) {
        ClickNow(dlg, TroopsLayout::CountCell(0).CenterPoint());
        app.H().PumpUntilIdle();
        CCalcWnd* calc = dlg.GetFields().GetCalculator();
        ASSERT_NE(calc, nullptr);
        EXPECT_EQ(calc->m_nTargetId, 1000);
        EXPECT_TRUE(dlg.GetFields().Field(1000)->GetHighlight());
        // The calculator stands over the rows below: the second field reports its click itself.
        dlg.PostMessage(GetTriggerMessage(), kTriggerNumberEditClicked,
                        reinterpret_cast<LPARAM>(dlg.GetFields().Field(1001)));
        app.H().PumpUntilIdle();
        ASSERT_EQ(dlg.GetFields().GetCalculator(), calc) << "the open calculator is re-aimed";
        EXPECT_EQ(calc->m_nTargetId, 1001);
        EXPECT_FALSE(dlg.GetFields().Field(1000)->GetHighlight());
        EXPECT_TRUE(dlg.GetFields().Field(1001)->GetHighlight());
        calc->m_nValue = 9;
        dlg.PostMessage(GetTriggerMessage(), kTriggerCalculatorEnter, 0);
        app.H().PumpUntilIdle();
        EXPECT_EQ(dlg.GetFields().GetCalculator(), nullptr);
        EXPECT_FALSE(dlg.GetFields().Field(1001)->GetHighlight());
        EXPECT_EQ(TroopsField(dlg, 1001), "3") << "only three heavy units are there";
        HoverTroops(dlg, TroopsLayout::kCancelButton.CenterPoint());
        EXPECT_EQ(Pixel(dlg, InsideTroopsButton(TroopsLayout::kCancelButton)),
                  TroopsFace(TroopsLayout::kCancelLitFace));
        ClickNow(dlg, TroopsLayout::kCancelButton.CenterPoint());
    }});
    EXPECT_EQ(troops, nullptr);
}

// The open calculator hides what lies under it: no hint there. Closed and opened again, it comes
// back to its own place, not to where the player dragged it.
TEST_F(AirborneCorpsDlgTest, TheCalculatorCoversTheDialogAndKeepsNoPlace) {
    Load(garrison, {{light, 10, 0}, {attack, 3, 0}});
    const std::unique_ptr<CCorpsList> troops = Run({[&](CAirborneCorpsDlg& dlg) {
        ClickNow(dlg, TroopsLayout::CountCell(0).CenterPoint());
        app.H().PumpUntilIdle();
        CCalcWnd* calc = dlg.GetFields().GetCalculator();
        ASSERT_NE(calc, nullptr);
        CRect opened;
        calc->GetWindowRect(&opened);
        // Dragged over the refused row's field.
        CPoint cell = TroopsLayout::CountCell(1).TopLeft() - CSize(4, 4);
        dlg.ClientToScreen(&cell);
        calc->SetWindowPos(static_cast<const CWnd*>(nullptr), cell.x, cell.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        app.H().PumpUntilIdle();
        HoverTroops(dlg, TroopsLayout::CountCell(1).CenterPoint());
        EXPECT_EQ(dlg.GetHint(), 0) << "the pointer is on the calculator";
        dlg.PostMessage(GetTriggerMessage(), kTriggerUseMaximum, 0);
        app.H().PumpUntilIdle();
        EXPECT_EQ(dlg.GetFields().GetCalculator(), nullptr);
        EXPECT_EQ(TroopsField(dlg, 1000), "10") << "12.5 t lift all ten light units";
        HoverTroops(dlg, TroopsLayout::CountCell(1).CenterPoint());
        EXPECT_EQ(dlg.GetHint(), 233);

        // Away from the first click, which would otherwise make this one a double click.
        ClickNow(dlg, TroopsLayout::CountCell(0).TopLeft() + CSize(8, 7));
        app.H().PumpUntilIdle();
        calc = dlg.GetFields().GetCalculator();
        ASSERT_NE(calc, nullptr);
        CRect reopened;
        calc->GetWindowRect(&reopened);
        EXPECT_EQ(reopened, opened);
        dlg.GetFields().CloseCalculator();
        app.H().PumpUntilIdle();
        HoverTroops(dlg, TroopsLayout::kCancelButton.CenterPoint());
        ClickNow(dlg, TroopsLayout::kCancelButton.CenterPoint());
    }});
    EXPECT_EQ(troops, nullptr);
}

} // namespace
