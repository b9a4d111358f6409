// The base raid target dialog in the running program over an Allied base of the opening scenario:
// a slot, the port and a ship kind chosen and the attack ordered; a base with nothing left to hit
// lets only the end button close it, after asking.
#include "airops/BaseBombTargetDlg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "air/AirForce.h"
#include "air/AirMissionCodes.h"
#include "airops/BaseBombTargetLayout.h"
#include "airops/BaseBombTargetRules.h"
#include "document/TamrelDoc.h"
#include "model/Air.h"
#include "model/AirTables.h"
#include "model/Base.h"
#include "model/BaseArray.h"
#include "model/CorpsList.h"
#include "model/ShipArray.h"
#include "platform/Menu.h"
#include "platform/PopupMenuWnd.h"
#include "shell/CalcWnd.h"
#include "shell/MainFrame.h"
#include "shell/MessageDlg.h"
#include "shell/NumberEdit.h"
#include "shell/RegisteredMessages.h"
#include "shell/StepStandIns.h"
#include "shell/TabComboBox.h"
#include "tests/airops/BombRaidDialogFixture.h"
#include "tests/platform/MenuTestSupport.h"
#include "tests/support/OpeningScenario.h"
#include "tests/support/Printers.h"
#include "tests/support/ScopedCheckFlag.h"
#include "tests/support/StandInRuns.h"

namespace {

using namespace BaseBombTargetLayout;

// Drives the real dialog from a script: a test queues steps, each for the dialog or message box it
// expects to find, and only then calls Run, which opens the dialog and returns the order once it
// closes. Texts and counts needed afterwards are copied out of the steps into locals. SetUp aims a
// raid of two slots, an unarmed fighter and then an armed bomber, at the Allied base with the most
// ships. The base class fails the test in TearDown if the dialog closed with steps still pending.
class BaseBombTargetDlgTest : public BombRaidDialogTest {
protected:
    void SetUp() override {
        // The remembered kind is static and outlives a dialog, so an attack ordered by another
        // test would change the kind selected on opening.
        CBaseBombTargetRules::ForgetKind();
        // This sets doc and frame, so it has to succeed before the bases are searched.
        ASSERT_NO_FATAL_FAILURE(StartOnOpeningScenario(kPicture, kPictureSize));
        // The Allied base with the most ships in port, and one with none.
        int most = 0;
        // The strict comparison keeps the first of equally full ports, and starting from 0 means a
        // base without ships can never become the port.
        for (int i = 0; i < doc->m_BaseArray.GetSize(); ++i) {
            CBase* base = doc->m_BaseArray.GetAtOrNull(i);
            if (!base || !base->IsAllied()) continue;
            CShipArray ships;
            doc->m_ShipArray.CollectShipsAtBase(base, &ships);
            if (ships.GetSize() > most) {
                most = ships.GetSize();
                port = base;
            }
            if (ships.GetSize() == 0 && !bare) bare = base;
        }
        ASSERT_NE(port, nullptr);
        ASSERT_NE(bare, nullptr);
        shipsInPort = most;
        // With a single ship the highest count would equal the starting count of 1, and the range
        // checks would prove nothing.
        ASSERT_GE(shipsInPort, 2) << "the opening scenario has an Allied port with several ships";
        AimRaidAt(port);
        fighter = AddType("試験戦闘機", kBombNone, 0);
        bomber = AddType("試験爆撃機", kBombSmall, 2);
        // The order of these two calls sets the list rows: the fighter is row 0, selected on
        // opening, and the bomber is row 1.
        Fly(fighter, 9);
        bomberSlot = Fly(bomber, 30);
    }
    void TearDown() override {
        // The base class first checks for leftover steps and ends the program; the remembered kind
        // is cleared last so that nothing passes to the next test.
        BombRaidDialogTest::TearDown();
        CBaseBombTargetRules::ForgetKind();
    }
    // Does not return until the dialog has closed, so all steps must be queued beforehand.
    BaseBombOrder Run() { return RunBaseBombTargetDialog(frame, raid); }

    CPoint RowPoint(CBaseBombTargetDlg& dlg, int row) { return ListRowPoint(dlg.GetSlotList(), kSlotList, row); }
    void PressButton(CBaseBombTargetDlg& dlg, const CRect& button) {
        MoveTo(dlg, button.CenterPoint());
        ClickAt(dlg, button.CenterPoint());
    }
    // Where the face shows the picture's cell at face, a few pixels into the button.
    bool ShowsFace(CBaseBombTargetDlg& dlg, const CRect& button, CPoint face) {
        // The picture is coded by position, so a matching colour tells which cell of it was drawn
        // on the button.
        return Pixel(dlg, CPoint(button.left + 3, button.top + 3)) == PictureColor(CPoint(face.x + 3, face.y + 3));
    }

    CBase* port = nullptr;
    CBase* bare = nullptr;
    int shipsInPort = 0;
};

TEST_F(BaseBombTargetDlgTest, ASlotThePortAndAShipKindMakeTheOrder) {
    // The smallest of the scenario's limit, the ships in port and the bomber's 30 aircraft. With a
    // limit of 10 and 4 ships it would be 4.
    const int maximum = std::min({doc->m_SinarioHeader.GetMaxAttackCount(), shipsInPort, 30});
    ASSERT_GE(maximum, 2);
    std::string said;
    Step<CBaseBombTargetDlg>([&](CBaseBombTargetDlg& dlg) {
        EXPECT_EQ(ClientSize(dlg), kClientSize);
        EXPECT_EQ(dlg.GetTargetName(), port->GetDisplayName());
        EXPECT_EQ(dlg.GetShipsInPort(), shipsInPort);
        EXPECT_EQ(dlg.GetSlotList().GetCount(), 2);
        // The fighter carries nothing to drop in port.
        EXPECT_EQ(dlg.GetRules()->GetKindRefusal(kAirAttackShipsInPort), CBaseBombTargetRules::kRefuseNothingToDrop);
        EXPECT_TRUE(ShowsFace(dlg, kKindButtons[kAirAttackShipsInPort], kKindRefusedFaces[kAirAttackShipsInPort]));
        // Pressing a refused kind opens a message box, which the next step has to answer before
        // the dialog can go on.
        PressButton(dlg, kKindButtons[kAirAttackShipsInPort]);
    });
    Step<CMessageDlg>([&](CMessageDlg& box) {
        said = box.m_strText.GetString();
        ClickAt(box, box.GetOkRect().CenterPoint());
    });
    Step<CBaseBombTargetDlg>([&](CBaseBombTargetDlg& dlg) {
        EXPECT_NE(dlg.GetRules()->GetSelectedKind(), kAirAttackShipsInPort);
        // Row 1 is the bomber, whose bombs lift the refusal seen with the fighter.
        ClickAt(dlg, RowPoint(dlg, 1));
    });
    Step<CBaseBombTargetDlg>([&](CBaseBombTargetDlg& dlg) {
        EXPECT_EQ(dlg.GetRules()->GetPlace(), 1);
        // The refusals follow the chosen slot; 0 means the kind is allowed.
        EXPECT_EQ(dlg.GetRules()->GetKindRefusal(kAirAttackShipsInPort), 0);
        PressButton(dlg, kKindButtons[kAirAttackShipsInPort]);
    });
    Step<CBaseBombTargetDlg>([&](CBaseBombTargetDlg& dlg) {
        EXPECT_EQ(dlg.GetRules()->GetSelectedKind(), kAirAttackShipsInPort);
        EXPECT_TRUE(ShowsFace(dlg, CRect(kKindMarks[kAirAttackShipsInPort], kMarkSize), kMarkFace));
        // "任意": the group picks the ships, the field is shut.
        EXPECT_FALSE(dlg.GetCountEdit()->IsWindowEnabled());
        EXPECT_EQ(EditText(dlg), "任意");
        EXPECT_EQ(dlg.GetRules()->RangeText(), "1～" + std::to_string(maximum));
        dlg.GetShipKindCombo()->SetCurSel(PortShipKinds::kUnspecified);
        // SetCurSel does not notify the parent window, so the selection change is sent explicitly;
        // the dialog opens the count field on it.
        dlg.SendMessage(WM_COMMAND, MAKEWPARAM(kShipKindComboId, CBN_SELCHANGE), 0);
        EXPECT_TRUE(dlg.GetCountEdit()->IsWindowEnabled());
        EXPECT_EQ(EditText(dlg), "1");
        dlg.GetCountEdit()->SetWindowText("999");
        // The dialog corrects the field when it gets this trigger, bringing 999 down to the
        // maximum.
        dlg.SendMessage(GetTriggerMessage(), kTriggerNumberEditChanged, kCountEditId);
        EXPECT_EQ(EditText(dlg), std::to_string(maximum));
        PressButton(dlg, kAttackButton);
    });
    const BaseBombOrder order = Run();
    EXPECT_EQ(said, "爆弾・魚雷を装備していません");
    EXPECT_EQ(order.result, IDOK);
    EXPECT_EQ(order.kind, kAirAttackShipsInPort);
    // The order carries the group's slot number, not the row clicked in the list.
    EXPECT_EQ(order.slot, bomberSlot);
    EXPECT_EQ(order.shipKind, PortShipKinds::kUnspecified);
    EXPECT_EQ(order.count, maximum);
    EXPECT_EQ(order.maximum, maximum);
    // The accepted attack stores its kind for the next opening.
    EXPECT_EQ(CBaseBombTargetRules::RememberedKind(), kAirAttackShipsInPort);
}

TEST_F(BaseBombTargetDlgTest, WithNothingLeftToHitOnlyTheEndButtonClosesAfterAsking) {
    // Leaves the base without any target: no units, no aircraft, no fortification and no ships. An
    // airfield at 30 without aircraft counts as ruined, while 31 would still be a target.
    bare->m_CorpsList.Clear();
    bare->m_AirList.Clear();
    // A factory that exists at scale 0 is reported as destroyed; having no factory at all gives a
    // different refusal.
    bare->m_nFactory = 1;
    bare->m_nFactoryScale = 0;
    bare->m_nAirfield = 30;
    bare->m_nFortification = 0;
    // SetUp aimed the raid at the port, so the target is changed before the dialog opens.
    raid.m_pTarget = bare;
    // Starts the count at zero, so the single run expected at the end can only come from the base
    // button below.
    ClearRunStepStandIns();
    std::string refusedAttack;
    std::string refusedKind;
    int questions = 0;
    Step<CBaseBombTargetDlg>([&](CBaseBombTargetDlg& dlg) {
        EXPECT_EQ(dlg.GetRules()->GetSelectedKind(), CBaseBombTargetRules::kNoKind);
        EXPECT_TRUE(ShowsFace(dlg, kAttackButton, kAttackRefusedFace));
        for (size_t kind = 0; kind < kKindButtons.size(); ++kind)
            EXPECT_TRUE(ShowsFace(dlg, kKindButtons[kind], kKindRefusedFaces[kind])) << kind;
        // The refused attack button still reacts to a click: it gives its reason in a message box
        // and leaves the dialog open.
        PressButton(dlg, kAttackButton);
    });
    Step<CMessageDlg>([&](CMessageDlg& box) {
        refusedAttack = box.m_strText.GetString();
        ClickAt(box, box.GetOkRect().CenterPoint());
    });
    Step<CBaseBombTargetDlg>([&](CBaseBombTargetDlg& dlg) { PressButton(dlg, kKindButtons[kAirAttackFactory]); });
    Step<CMessageDlg>([&](CMessageDlg& box) {
        refusedKind = box.m_strText.GetString();
        ClickAt(box, box.GetOkRect().CenterPoint());
    });
    Step<CBaseBombTargetDlg>([&](CBaseBombTargetDlg&) {
        // Enter and Esc close nothing.
        Press(VK_RETURN);
        // The next step expects the dialog again. Had either key closed it, the remaining steps
        // would stay pending and TearDown would fail.
        Press(VK_ESCAPE);
    });
    // The base button asks for the base's data window, which is not installed: the player is told.
    Step<CBaseBombTargetDlg>([&](CBaseBombTargetDlg& dlg) { PressButton(dlg, kBaseButton); });
    Step<CMessageDlg>([&](CMessageDlg&) { Press(VK_RETURN); });
    Step<CBaseBombTargetDlg>([&](CBaseBombTargetDlg& dlg) { PressButton(dlg, kEndButton); });
    Step<CMessageDlg>([&](CMessageDlg& box) {
        ++questions;
        EXPECT_EQ(box.m_strCaption, CBaseBombTargetDlg::kEndCaption);
        EXPECT_EQ(box.m_strText, CBaseBombTargetDlg::kEndQuestion);
        // After No the dialog must still be there for the second press of the end button; only Yes
        // in the last step closes it.
        ClickAt(box, box.GetNoRect().CenterPoint());
    });
    Step<CBaseBombTargetDlg>([&](CBaseBombTargetDlg& dlg) { PressButton(dlg, kEndButton); });
    Step<CMessageDlg>([&](CMessageDlg& box) {
        ++questions;
        ClickAt(box, box.GetYesRect().CenterPoint());
    });
    const BaseBombOrder order = Run();
    // Closing through the end button returns an order that names no slot.
    EXPECT_EQ(order.result, IDCANCEL);
    EXPECT_EQ(order.slot, -1);
    EXPECT_EQ(questions, 2) << "No kept the dialog open";
    EXPECT_EQ(refusedAttack, "目標が選択できません");
    EXPECT_EQ(refusedKind, "工場は壊滅");
    EXPECT_EQ(CountStandInRuns(StepStandIn::ScreenWithoutView), 1);
    // No attack was accepted, so there is no kind to remember.
    EXPECT_EQ(CBaseBombTargetRules::RememberedKind(), CBaseBombTargetRules::kNoKind);
}

// The chosen slot's aircraft is turned to fly right on the face; its label still reads.
TEST_F(BaseBombTargetDlgTest, TheSlotsAircraftFliesRightAndItsLabelStillReads) {
    // Has to come before Run, since it writes the picture file and gives it to both types;
    // whichever slot is selected shows the marked aircraft.
    WriteMarkedSideViews();
    Step<CBaseBombTargetDlg>([&](CBaseBombTargetDlg& dlg) {
        ExpectSideViewTurned(dlg, kSlotFrame);
        // Ends the dialog directly, without the question the end button would ask, so no message
        // box step is needed.
        dlg.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(Run().result, IDCANCEL);
}

// A right click on a slot offers its type's data, with "閉じる(&X)" under the developer flag; the
// close request, from the menu or a right click on the face, ends nothing here.
TEST_F(BaseBombTargetDlgTest, TheSlotMenuShowsTheTypeAndItsCloseRequestEndsNothing) {
    ScopedCheckFlag rightClickCloses(RIGHTCLICK);
    ClearRunStepStandIns();
    std::vector<std::string> items;
    const auto rightClickRow = [&](CBaseBombTargetDlg& dlg) {
        CPoint at = RowPoint(dlg, 1);
        // The click is made in screen coordinates, while RowPoint gives a point in the dialog.
        dlg.ClientToScreen(&at);
        ClickScreenPoint(app.H().Backend(), at, 1);
    };
    // Picks the item at the position from the open menu, reading its items first.
    const auto choose = [&](int position) {
        // A plain step, because the window open at this moment is a menu and not a dialog. It must
        // be queued straight after the step that right clicks. The position is captured by value
        // because the step runs long after choose has returned.
        app.H().AddStep([&, position] {
            const std::vector<CPopupMenuWnd*> popups = menutest::OpenPopups(app.H().Wm());
            ASSERT_EQ(popups.size(), 1u);
            CMenu* menu = CMenu::FromHandle(popups[0]->Menu());
            items.clear();
            for (int i = 0; i < menu->GetMenuItemCount(); ++i) {
                CString text;
                menu->GetMenuString(static_cast<UINT>(i), text, MF_BYPOSITION);
                items.emplace_back(text.GetString());
            }
            // One Down more than the position, as the first Down lands on item 0: position 1 gives
            // Down, Down, Enter.
            std::vector<UINT> keys(static_cast<size_t>(position) + 1, VK_DOWN);
            keys.push_back(VK_RETURN);
            menutest::QueueKeys(app.H().Backend(), keys);
        });
    };
    Step<CBaseBombTargetDlg>(rightClickRow);
    // Picks the close item; the dialog step queued next can run only if the dialog stayed open.
    choose(1);
    Step<CBaseBombTargetDlg>([&](CBaseBombTargetDlg& dlg) {
        // The items were read by the menu step just before the choice was made. The type named is
        // the bomber's, from row 1.
        EXPECT_EQ(items, (std::vector<std::string>{"試験爆撃機の表示(&I)", "閉じる(&X)"}));
        // A right click on the face asks to close as well.
        CPoint at = kLoadout.CenterPoint();
        dlg.ClientToScreen(&at);
        ClickScreenPoint(app.H().Backend(), at, 1);
    });
    Step<CBaseBombTargetDlg>(rightClickRow);
    choose(0);
    // No data window is installed: the player is told so.
    Step<CMessageDlg>([&](CMessageDlg&) { Press(VK_RETURN); });
    Step<CBaseBombTargetDlg>([&](CBaseBombTargetDlg& dlg) { PressButton(dlg, kEndButton); });
    Step<CMessageDlg>([&](CMessageDlg& box) { ClickAt(box, box.GetYesRect().CenterPoint()); });
    EXPECT_EQ(Run().result, IDCANCEL);
    EXPECT_EQ(CountStandInRuns(StepStandIn::ScreenWithoutView), 1);
}

// A click into the field opens the calculator; a 0 from it becomes one ship and closes it.
TEST_F(BaseBombTargetDlgTest, TheCalculatorsZeroBecomesOneShip) {
    // Lets the calculator step reach the dialog beneath it; the pointer holds only while the
    // dialog is open.
    CBaseBombTargetDlg* shown = nullptr;
    Step<CBaseBombTargetDlg>([&](CBaseBombTargetDlg& dlg) {
        // Confirms list row 1, the bomber, because the ship attack is refused to the fighter
        // selected on opening.
        dlg.SendMessage(GetTriggerMessage(), kTriggerListConfirmed, 1);
        PressButton(dlg, kKindButtons[kAirAttackShipsInPort]);
    });
    Step<CBaseBombTargetDlg>([&](CBaseBombTargetDlg& dlg) {
        dlg.GetShipKindCombo()->SetCurSel(PortShipKinds::kUnspecified);
        dlg.SendMessage(WM_COMMAND, MAKEWPARAM(kShipKindComboId, CBN_SELCHANGE), 0);
        // The field starts at 1, so it is set to 2 first; otherwise the 1 expected at the end
        // could be the untouched starting value.
        dlg.GetCountEdit()->SetWindowText("2");
        dlg.SendMessage(GetTriggerMessage(), kTriggerNumberEditChanged, kCountEditId);
        shown = &dlg;
        ClickAt(dlg, kCountEdit.CenterPoint());
    });
    Step<CCalcWnd>([&](CCalcWnd& calc) {
        ASSERT_EQ(shown->GetCalculator(), &calc);
        calc.m_nValue = 0;
        // Enter is reported to the dialog, which takes over the value, raises 0 to 1 and closes
        // the calculator.
        shown->SendMessage(GetTriggerMessage(), kTriggerCalculatorEnter, 0);
    });
    Step<CBaseBombTargetDlg>([&](CBaseBombTargetDlg& dlg) {
        EXPECT_EQ(dlg.GetCalculator(), nullptr);
        EXPECT_EQ(EditText(dlg), "1");
        PressButton(dlg, kAttackButton);
    });
    const BaseBombOrder order = Run();
    EXPECT_EQ(order.result, IDOK);
    EXPECT_EQ(order.count, 1);
}

} // namespace
