// The fleet bombing target dialog in the running program over a fleet of the opening scenario: a
// unit without bombs is refused, "任意" leaves the number to the group, the typed number is kept
// in range, Space asks for the maximum, Enter and Esc leave the dialog open, and start and end.
#include "airops/FleetBombTargetDlg.h"

#include <gtest/gtest.h>

#include <string>

#include "air/AirForce.h"
#include "air/AirMissionCodes.h"
#include "airops/FleetBombTargetLayout.h"
#include "document/TamrelDoc.h"
#include "model/Air.h"
#include "model/AirTables.h"
#include "model/ShipArray.h"
#include "model/TF.h"
#include "model/TFArray.h"
#include "shell/MainFrame.h"
#include "shell/MessageDlg.h"
#include "shell/NumberEdit.h"
#include "shell/RegisteredMessages.h"
#include "shell/TabComboBox.h"
#include "shell/TriggerCodes.h"
#include "tests/support/DialogFixture.h"
#include "tests/support/OpeningScenario.h"
#include "tests/support/Printers.h"

namespace {

using namespace FleetBombTargetLayout;

constexpr int kFbdRaidRow = 3;

class FleetBombTargetDlgTest : public ModalDialogTest {
protected:
    void SetUp() override {
        WriteCodedPicture(kPicture, kPictureSize);
        app.LinkBuiltFiles({"kvrsnr1.snr", "calc1.bmp"});
        ASSERT_TRUE(app.Start("-qelt"));
        frame = app.Frame();
        doc = frame->GetTamrelDoc();
        ASSERT_NE(doc, nullptr);
        ASSERT_TRUE(LoadOpeningScenario(*doc));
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
        raid.m_nSide = kSideJapan;
        raid.m_nMission = kAirMissionDayBombing;
        raid.m_pTarget = fleet;
        fighter = AddType("試験戦闘機", kBombNone);
        bomber = AddType("試験攻撃機", kBombTorpedo);
        // An emptied slot first: the dialog's rows are not the group's slots.
        raid.m_Group.FindOrAddLoadoutSlot(bomber, 0);
        Fly(fighter, 9);
        bomberSlot = Fly(bomber, 30);
    }
    void TearDown() override {
        EXPECT_EQ(app.H().Backend().PendingSteps(), 0u) << "the dialog closed before every step was made";
        app.Exit();
    }
    CAir* AddType(const char* name, int bombType) {
        auto* type = new CAir;
        type->m_strName = name;
        type->m_strShortName = name;
        type->m_missions[kFbdRaidRow] = {5, bombType, bombType == kBombNone ? 0 : 1, 600};
        doc->m_AirArray.Add(type);
        return type;
    }
    int Fly(CAir* type, int n) {
        const int slot = raid.m_Group.FindOrAddLoadoutSlot(type, kFbdRaidRow);
        raid.m_Group.AddCount(slot, CAirList::kNotMoved, n);
        return slot;
    }
    int Run() { return RunFleetBombTargetDialog(frame, &raid, order); }

    static std::string EditText(CFleetBombTargetDlg& dlg) { return WindowText(*dlg.GetCountEdit()); }
    // The number typed into the field, as the field reports it.
    static void Type(CFleetBombTargetDlg& dlg, const char* text) {
        dlg.GetCountEdit()->SetWindowText(text);
        dlg.SendMessage(GetTriggerMessage(), kTriggerNumberEditChanged, kCountEditId);
    }
    CPoint RowPoint(CFleetBombTargetDlg& dlg, int row) {
        CRect rect;
        dlg.GetUnitList().GetItemRect(row, &rect);
        return CPoint(kUnitList.left + 40, kUnitList.top + rect.top + rect.Height() / 2);
    }
    // The largest number: the scenario's limit, the fleet's ships, the bomber's 30 aircraft.
    int ExpectedMaximum() const {
        return std::min({doc->m_SinarioHeader.GetMaxAttackCount(), fleetShips, 30});
    }

    CMainFrame* frame = nullptr;
    CTamrelDoc* doc = nullptr;
    CTF* fleet = nullptr;
    int fleetShips = 0;
    CAirForce raid;
    CAir* fighter = nullptr;
    CAir* bomber = nullptr;
    int bomberSlot = -1;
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
