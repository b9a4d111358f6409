// The fleet bombing target dialog in the running program over a fleet of the opening scenario: a
// unit without bombs is refused, "任意" leaves the number to the group, the typed number is kept
// in range, Space asks for the maximum, Enter and Esc leave the dialog open, and start and end.
#include "airops/FleetBombTargetDlg.h"
#include "airops/BombingForceView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "air/AirForce.h"
#include "air/AirMissionCodes.h"
#include "airops/FleetBombTargetLayout.h"
#include "document/TamrelDoc.h"
#include "model/Air.h"
#include "model/AirTables.h"
#include "model/ShipArray.h"
#include "model/TF.h"
#include "model/TFArray.h"
#include "platform/Menu.h"
#include "platform/PopupMenuWnd.h"
#include "shell/CalcWnd.h"
#include "shell/MainFrame.h"
#include "shell/MessageDlg.h"
#include "shell/NumberEdit.h"
#include "shell/RegisteredMessages.h"
#include "shell/TabComboBox.h"
#include "shell/TriggerCodes.h"
#include "tests/airops/BombRaidDialogFixture.h"
#include "tests/platform/MenuTestSupport.h"
#include "tests/support/OpeningScenario.h"
#include "tests/support/Printers.h"
#include "tests/support/SheetOpenRecorder.h"
#include "tests/support/StandInRuns.h"

namespace {

using namespace FleetBombTargetLayout;

class FleetBombTargetDlgTest : public BombRaidDialogTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(StartOnOpeningScenario(kPicture, kPictureSize));
        // The fleet with the most ships.
        int most = 0;
        for (int i = 0; i < doc->m_TFArray.GetSize(); ++i) {
            CTF* candidate = doc->m_TFArray.GetAtOrNull(i);
            if (!candidate) continue;
            CShipArray ships;
            doc->m_ShipArray.CollectShipsAt(candidate, &ships);
            if (ships.GetSize() > most) {
                most = ships.GetSize();
                fleet = candidate;
            }
        }
        ASSERT_NE(fleet, nullptr);
        fleetShips = most;
        ASSERT_GE(fleetShips, 2) << "the opening scenario has a fleet of several ships";
        AimRaidAt(fleet);
        fighter = AddType("試験戦闘機", kBombNone, 0);
        bomber = AddType("試験攻撃機", kBombTorpedo, 1);
        // An emptied slot first: the dialog's rows are not the group's slots.
        raid.m_Group.FindOrAddLoadoutSlot(bomber, 0);
        Fly(fighter, 9);
        bomberSlot = Fly(bomber, 30);
    }
    int Run() { return RunFleetBombTargetDialog(frame, &raid, order); }

    // The number typed into the field, as the field reports it.
    static void Type(CFleetBombTargetDlg& dlg, const char* text) {
        dlg.GetCountEdit()->SetWindowText(text);
        dlg.SendMessage(GetTriggerMessage(), kTriggerNumberEditChanged, kCountEditId);
    }
    CPoint RowPoint(CFleetBombTargetDlg& dlg, int row) { return ListRowPoint(dlg.GetUnitList(), kUnitList, row); }
    // The largest number: the scenario's limit, the fleet's ships, the bomber's 30 aircraft.
    int ExpectedMaximum() const { return std::min({doc->m_SinarioHeader.GetMaxAttackCount(), fleetShips, 30}); }

    CTF* fleet = nullptr;
    int fleetShips = 0;
    FleetBombOrder order;
};

TEST_F(FleetBombTargetDlgTest, AnUnarmedUnitIsRefusedAndAnyKindShowsNoNumber) {
    std::string said;
    Step<CFleetBombTargetDlg>([&](CFleetBombTargetDlg& dlg) {
        EXPECT_EQ(ClientSize(dlg), kClientSize);
        EXPECT_EQ(dlg.GetFleetName(), fleet->GetDisplayName());
        EXPECT_EQ(dlg.GetUnitList().GetCount(), 2);
        EXPECT_EQ(dlg.GetRules()->GetChosenUnit(), 1);
        EXPECT_FALSE(dlg.GetCountEdit()->IsWindowEnabled());
        EXPECT_EQ(EditText(dlg), "任意");
        EXPECT_EQ(dlg.GetRules()->RangeText(), "------");
        EXPECT_EQ(dlg.GetKindCombo()->GetCurSel(), CFleetBombTargetRules::kKindAny);
        // The range well shows white text on the coded picture.
        EXPECT_GT(WhitePixels(dlg, kCountRange), 0);
        MoveTo(dlg.GetUnitList(), CPoint(40, 5));
        ClickAt(dlg, RowPoint(dlg, 0));
    });
    Step<CMessageDlg>([&](CMessageDlg& box) {
        said = box.m_strText.GetString();
        ClickAt(box, box.GetOkRect().CenterPoint());
    });
    Step<CFleetBombTargetDlg>([&](CFleetBombTargetDlg& dlg) {
        EXPECT_EQ(dlg.GetRules()->GetChosenUnit(), 1) << "the refused unit was not chosen";
        // Enter and Esc do nothing; the next step still finds the dialog.
        Press(VK_RETURN);
        Press(VK_ESCAPE);
    });
    Step<CFleetBombTargetDlg>([&](CFleetBombTargetDlg& dlg) {
        MoveTo(dlg, kEndButton.CenterPoint());
        ClickAt(dlg, kEndButton.CenterPoint());
    });
    Step<CMessageDlg>([&](CMessageDlg& box) {
        EXPECT_EQ(box.m_strCaption, CFleetBombTargetDlg::kEndCaption);
        EXPECT_EQ(box.m_strText, CFleetBombTargetDlg::kEndQuestion);
        ClickAt(box, box.GetYesRect().CenterPoint());
    });
    EXPECT_EQ(Run(), IDCANCEL);
    EXPECT_EQ(said, "爆弾を装備していません");
    EXPECT_EQ(order.slot, -1) << "an ended bombing orders nothing";
}

// The chosen unit's aircraft is turned to fly right on the face; its label still reads.
TEST_F(FleetBombTargetDlgTest, TheUnitsAircraftFliesRightAndItsLabelStillReads) {
    WriteMarkedSideViews();
    Step<CFleetBombTargetDlg>([&](CFleetBombTargetDlg& dlg) {
        ExpectSideViewTurned(dlg, kUnitFrame);
        dlg.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(Run(), IDCANCEL);
}

// The information button opens the target fleet's sheet; the dialog stays.
TEST_F(FleetBombTargetDlgTest, TheInfoButtonOpensTheTargetFleetsSheet) {
    SheetOpenRecorder sheets;
    Step<CFleetBombTargetDlg>([&](CFleetBombTargetDlg& dlg) {
        app.H().MoveMouse(&dlg, kInfoButton.CenterPoint());
        app.H().Click(&dlg, kInfoButton.CenterPoint());
        app.H().PumpUntilIdle();
        EXPECT_EQ(sheets.Opened(), (std::vector<SheetOpen>{{PopupKind::TFData, fleet}}));
        EXPECT_TRUE(dlg.IsWindowVisible());
        dlg.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(Run(), IDCANCEL);
}

TEST_F(FleetBombTargetDlgTest, TheFleetRaidScreenAsksThisDialogForItsAttacks) {
    bool opened = false;
    Step<CFleetBombTargetDlg>([&](CFleetBombTargetDlg& dlg) {
        opened = true;
        dlg.EndDialog(IDCANCEL);
    });
    ASSERT_NE(CBombingForceView::s_pfnTargetDialog, nullptr);
    EXPECT_EQ(CBombingForceView::s_pfnTargetDialog(frame, raid, order), IDCANCEL);
    EXPECT_TRUE(opened);
}

TEST_F(FleetBombTargetDlgTest, TheNumberIsKeptInRangeSpaceGivesTheMaximumAndStartOrders) {
    const int maximum = ExpectedMaximum();
    ASSERT_GE(maximum, 2);
    Step<CFleetBombTargetDlg>([&](CFleetBombTargetDlg& dlg) {
        // "無指定": the field opens with 1 and the range.
        dlg.GetKindCombo()->SetCurSel(CFleetBombTargetRules::kKindUnspecified);
        dlg.SendMessage(WM_COMMAND, MAKEWPARAM(kKindComboId, CBN_SELCHANGE), 0);
        EXPECT_TRUE(dlg.GetCountEdit()->IsWindowEnabled());
        EXPECT_EQ(EditText(dlg), "1");
        EXPECT_EQ(dlg.GetRules()->RangeText(), "1～" + std::to_string(maximum));
        Type(dlg, "0");
        EXPECT_EQ(EditText(dlg), "1");
        Type(dlg, "999");
        EXPECT_EQ(EditText(dlg), std::to_string(maximum));
        Type(dlg, "1");
        dlg.GetCountEdit()->SetFocus();
        EXPECT_EQ(CWnd::GetFocus(), dlg.GetCountEdit());
        app.H().Type(" ");
        EXPECT_EQ(EditText(dlg), std::to_string(maximum)) << "Space asks for the maximum";
        MoveTo(dlg, kStartButton.CenterPoint());
        ClickAt(dlg, kStartButton.CenterPoint());
    });
    EXPECT_EQ(Run(), IDOK);
    EXPECT_EQ(order.slot, bomberSlot);
    EXPECT_EQ(order.kind, CFleetBombTargetRules::kKindUnspecified);
    EXPECT_EQ(order.count, maximum);
    EXPECT_EQ(order.maximum, maximum);
}

} // namespace

namespace {

// Over a point with no ship, nothing may attack: the start button is greyed and refuses, with the
// kind's reason when it has one and silently for "任意".
TEST_F(FleetBombTargetDlgTest, WithNoShipTheStartIsGreyedAndRefused) {
    // A fleet with no ship in it.
    CTF bare;
    raid.m_pTarget = &bare;
    std::string said;
    int boxes = 0;
    Step<CFleetBombTargetDlg>([&](CFleetBombTargetDlg& dlg) {
        EXPECT_EQ(dlg.GetRules()->GetMaximum(), 0);
        EXPECT_EQ(dlg.GetRules()->RangeText(), "不可");
        EXPECT_FALSE(dlg.GetCountEdit()->IsWindowEnabled());
        // The greyed face stands over the start button.
        const CPoint inButton(kStartButton.left + 5, kStartButton.top + 5);
        EXPECT_EQ(Pixel(dlg, inButton), PictureColor(CPoint(kStartGreyFace.x + 5, kStartGreyFace.y + 5)));
        MoveTo(dlg, kStartButton.CenterPoint());
        ClickAt(dlg, kStartButton.CenterPoint());
    });
    Step<CFleetBombTargetDlg>([&](CFleetBombTargetDlg& dlg) {
        // No box came for "任意"; the lit greyed face shows under the pointer.
        const CPoint inButton(kStartButton.left + 5, kStartButton.top + 5);
        EXPECT_EQ(Pixel(dlg, inButton), PictureColor(CPoint(kStartGreyLitFace.x + 5, kStartGreyLitFace.y + 5)));
        dlg.GetKindCombo()->SetCurSel(1);
        dlg.SendMessage(WM_COMMAND, MAKEWPARAM(kKindComboId, CBN_SELCHANGE), 0);
        ClickAt(dlg, kStartButton.CenterPoint());
    });
    Step<CMessageDlg>([&](CMessageDlg& box) {
        ++boxes;
        EXPECT_EQ(box.m_strCaption, CFleetBombTargetDlg::kStartCaption);
        said = box.m_strText.GetString();
        ClickAt(box, box.GetOkRect().CenterPoint());
    });
    Step<CFleetBombTargetDlg>([&](CFleetBombTargetDlg& dlg) {
        MoveTo(dlg, kEndButton.CenterPoint());
        ClickAt(dlg, kEndButton.CenterPoint());
    });
    Step<CMessageDlg>([&](CMessageDlg& box) { ClickAt(box, box.GetYesRect().CenterPoint()); });
    EXPECT_EQ(Run(), IDCANCEL);
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(said, "空母なし");
}

// A right click on a unit's row offers that type's data; choosing it asks for the data window.
TEST_F(FleetBombTargetDlgTest, ARightClickOnAUnitOffersItsData) {
    ClearRunStepStandIns();
    std::vector<std::string> items;
    Step<CFleetBombTargetDlg>([&](CFleetBombTargetDlg& dlg) {
        CPoint at = RowPoint(dlg, 1);
        dlg.ClientToScreen(&at);
        ClickScreenPoint(app.H().Backend(), at, 1);
    });
    app.H().AddStep([&] {
        const std::vector<CPopupMenuWnd*> popups = menutest::OpenPopups(app.H().Wm());
        ASSERT_EQ(popups.size(), 1u);
        items = menutest::ItemTexts(*popups[0]);
        menutest::QueueKeys(app.H().Backend(), {VK_DOWN, VK_RETURN});
    });
    Step<CMessageDlg>([&](CMessageDlg&) { Press(VK_RETURN); });
    Step<CFleetBombTargetDlg>([&](CFleetBombTargetDlg& dlg) {
        MoveTo(dlg, kEndButton.CenterPoint());
        ClickAt(dlg, kEndButton.CenterPoint());
    });
    Step<CMessageDlg>([&](CMessageDlg& box) { ClickAt(box, box.GetYesRect().CenterPoint()); });
    EXPECT_EQ(Run(), IDCANCEL);
    EXPECT_EQ(items, std::vector<std::string>{"試験攻撃機の表示(&I)"});
    EXPECT_EQ(CountStandInRuns(StepStandIn::ScreenWithoutView), 1);
}

// A click into the field opens the calculator; its value is kept in range and closes it.
TEST_F(FleetBombTargetDlgTest, TheCalculatorsValueIsKeptInRangeAndClosesIt) {
    const int maximum = ExpectedMaximum();
    CFleetBombTargetDlg* shown = nullptr;
    Step<CFleetBombTargetDlg>([&](CFleetBombTargetDlg& dlg) {
        dlg.GetKindCombo()->SetCurSel(CFleetBombTargetRules::kKindUnspecified);
        dlg.SendMessage(WM_COMMAND, MAKEWPARAM(kKindComboId, CBN_SELCHANGE), 0);
        shown = &dlg;
        ClickAt(dlg, kCountEdit.CenterPoint());
    });
    // The calculator is active now.
    Step<CCalcWnd>([&](CCalcWnd& calc) {
        ASSERT_EQ(shown->GetCalculator(), &calc);
        EXPECT_TRUE(shown->GetCountEdit()->GetHighlight());
        calc.m_nValue = 999;
        shown->SendMessage(GetTriggerMessage(), kTriggerCalculatorEnter, 0);
    });
    Step<CFleetBombTargetDlg>([&](CFleetBombTargetDlg& dlg) {
        EXPECT_EQ(dlg.GetCalculator(), nullptr);
        EXPECT_FALSE(dlg.GetCountEdit()->GetHighlight());
        EXPECT_EQ(EditText(dlg), std::to_string(maximum));
        MoveTo(dlg, kStartButton.CenterPoint());
        ClickAt(dlg, kStartButton.CenterPoint());
    });
    EXPECT_EQ(Run(), IDOK);
    EXPECT_EQ(order.count, maximum);
}

} // namespace
