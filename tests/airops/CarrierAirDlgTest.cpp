// The carrier landing dialog over a Japanese carrier fleet of the opening scenario: aircraft of a
// type the carrier already holds come back; the player lands them by hand or by the buttons, and
// OK, Enter, Esc and the close box ask before any are left unlanded.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "air/AirForce.h"
#include "airops/CarrierAirDlg.h"
#include "airops/CarrierAirLayout.h"
#include "airops/CarrierLandingRules.h"
#include "info/AirDataView.h"
#include "info/ShipDataView.h"
#include "model/Air.h"
#include "model/Class.h"
#include "model/ClassTables.h"
#include "model/Ship.h"
#include "model/ShipArray.h"
#include "model/TF.h"
#include "model/TFArray.h"
#include "platform/FrameWnd.h"
#include "platform/Menu.h"
#include "platform/PopupMenuWnd.h"
#include "shell/MessageDlg.h"
#include "shell/NumberEdit.h"
#include "shell/RegisteredMessages.h"
#include "shell/TriggerCodes.h"
#include "tests/platform/MenuTestSupport.h"
#include "tests/support/CarrierFleet.h"
#include "tests/support/GameInProgress.h"
#include "tests/support/ModalStep.h"
#include "tests/support/PlayerInput.h"
#include "tests/support/StandInRuns.h"

namespace {

// A step is a callback queued before Run(), and it runs while DoModal is blocking. The steps run
// in the order they were queued, so a test lists its dialog actions and question answers in the
// sequence they will happen, then calls Run() and checks the carrier's own list afterwards. Locals
// captured by reference in a step must therefore stay alive until Run() returns.
class CarrierAirDlgTest : public GameInProgressTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(StartOpeningGame());
        // From here the player answers every dialog himself.
        driver.reset();
        // FindCarrierFleet fills fleet, carrier and type, so it has to succeed before the lines
        // below use those pointers.
        ASSERT_TRUE(FindCarrierFleet()) << "the opening scenario has a Japanese fleet with a working carrier";
        returning.m_pSource = fleet;
        returning.m_nSide = fleet->GetSide();
        // Five of the carrier's ready aircraft flew and come back.
        carrierSlot = carrier->m_pAirList->FindSlot(type);
        ASSERT_GE(carrier->m_pAirList->GetCount(carrierSlot, CAirList::kNotMoved), 5);
        // The five are taken off the carrier and put into the returning group, so the total is
        // unchanged and the carrier has room to take them back. The counts a test reads later are
        // already five lower.
        carrier->m_pAirList->SubtractCount(carrierSlot, CAirList::kNotMoved, 5);
        const int slot = returning.m_Group.FindOrAddLoadoutSlot(type, 0);
        returning.m_Group.AddCount(slot, CAirList::kNotMoved, 5);
    }
    void TearDown() override {
        // A step that never ran would also skip its expectations without a sound. Checking for an
        // empty queue turns a dialog that closed too early into a failure.
        EXPECT_EQ(app.H().Backend().PendingSteps(), 0u) << "the dialog closed before every step was made";
    }

    bool FindCarrierFleet() {
        const CarrierFleet found = ::FindCarrierFleet(Doc(), 0);
        fleet = found.fleet;
        carrier = found.carrier;
        type = found.type;
        return found.fleet != nullptr;
    }
    // Goes through the backend in screen coordinates, as the player's own input would. The tests
    // use it as the last act of a step, for clicks that close a dialog or open a question.
    void Click(CWnd& wnd, CPoint client) {
        wnd.ClientToScreen(&client);
        ClickScreenPoint(app.H().Backend(), client);
    }
    // The click is handled before this returns, so a step can check its effect on the next line.
    // It is used for buttons that leave the dialog open.
    void ClickNowIn(CWnd& wnd, CPoint client) {
        app.H().MoveMouse(&wnd, client);
        app.H().Click(&wnd, client);
    }
    // Queue the steps before calling this, because DoModal returns only when the dialog has
    // closed. The dialog works on the fixture's own group and fleet through pointers, so both
    // outlive it.
    int Run() {
        CCarrierAirDlg dlg(app.Frame());
        dlg.m_pAirForce = &returning;
        dlg.m_pFleet = fleet;
        return static_cast<int>(dlg.DoModal());
    }
    // The carrier chosen in the list, as the player's click does.
    void SelectCarrier(CCarrierAirDlg& dlg) {
        // List rows and the ship indexes of the rules are the same numbers, so an index found in
        // the rules can be selected in the list.
        int row = -1;
        for (int i = 0; i < dlg.GetRules()->GetShipCount(); ++i)
            if (dlg.GetRules()->GetShip(i) == carrier) row = i;
        ASSERT_GE(row, 0);
        dlg.GetShipList().SetCurSel(row);
        // SetCurSel changes the selection without notifying the parent, so LBN_SELCHANGE is sent
        // by hand. Without it the dialog would go on showing the ship selected before.
        dlg.SendMessage(WM_COMMAND, MAKEWPARAM(CarrierAirLayout::kShipListId, LBN_SELCHANGE), 0);
        ASSERT_EQ(dlg.GetSelectedShip(), row);
    }
    static CNumberEdit* Field(CCarrierAirDlg& dlg) {
        return dlg.GetFields().Field(static_cast<int>(CarrierAirLayout::kFirstEditId));
    }
    // The count typed into the first returning row's field.
    static void Type(CCarrierAirDlg& dlg, const char* text) {
        // The text must be set first: the message carries the field's id but not the count, so the
        // dialog has to read the number from the field.
        Field(dlg)->SetWindowText(text);
        dlg.SendMessage(GetTriggerMessage(), kTriggerNumberEditChanged, CarrierAirLayout::kFirstEditId);
    }
    void AnswerQuestion(bool yes, int* asked) {
        // The step runs long after this method has returned, so yes and asked are captured by
        // value. The counter asked points to must live until Run() is done.
        AddModalStep<CMessageDlg>(app.H(), [this, yes, asked](CMessageDlg& box) {
            EXPECT_EQ(box.m_strText, CCarrierAirDlg::kUnlandedQuestion);
            ++*asked;
            Click(box, (yes ? box.GetYesRect() : box.GetNoRect()).CenterPoint());
        });
    }

    CTF* fleet = nullptr;
    CShip* carrier = nullptr;
    CAir* type = nullptr;
    // Index of type in the carrier's own aircraft list. It is a different numbering from the
    // returning rows, where the same type is row 0.
    int carrierSlot = -1;
    CAirForce returning;
};

TEST_F(CarrierAirDlgTest, TypedCountsLandAsMovedAndOkCommitsThem) {
    // Read after SetUp removed five ready aircraft. Landing adds to the moved count alone, so
    // ready has to come out the same and moved five higher.
    const int ready = carrier->m_pAirList->GetCount(carrierSlot, CAirList::kNotMoved);
    const int moved = carrier->m_pAirList->GetCount(carrierSlot, CAirList::kMoved);
    AddModalStep<CCarrierAirDlg>(app.H(), [&](CCarrierAirDlg& dlg) {
        CRect client;
        dlg.GetClientRect(&client);
        EXPECT_EQ(client.Size(), CarrierAirLayout::kClientSize);
        ASSERT_NE(dlg.GetRules(), nullptr);
        EXPECT_EQ(dlg.GetRules()->CountRemaining(), 5);
        EXPECT_EQ(dlg.GetShipList().GetCount(), dlg.GetRules()->GetShipCount());
        // The fleet's name stands on blue.
        EXPECT_EQ(app.H().ClientPixel(&dlg, CPoint(CarrierAirLayout::kFleetName.right - 2, 20)) & 0xFFFFFF, 0x0000FFu);
        SelectCarrier(dlg);
        Type(dlg, "3");
        EXPECT_EQ(dlg.GetRules()->GetLanded(dlg.GetSelectedShip(), 0), 3);
        EXPECT_EQ(dlg.GetRules()->CountRemaining(), 2);
        // More than is left is cut to what is left, and shown so.
        Type(dlg, "40");
        // A typed count replaces the earlier one instead of adding to it. The 3 landed before are
        // free again, so 40 is cut to 5 and not to the 2 that were left.
        EXPECT_EQ(dlg.GetRules()->GetLanded(dlg.GetSelectedShip(), 0), 5);
        CString shown;
        Field(dlg)->GetWindowText(shown);
        EXPECT_EQ(shown, "5");
        EXPECT_EQ(dlg.GetRules()->CountRemaining(), 0);
        Click(dlg, CarrierAirLayout::kButtons[CarrierAirLayout::kButtonOk].CenterPoint());
    });
    EXPECT_EQ(Run(), IDOK);
    EXPECT_EQ(carrier->m_pAirList->GetCount(carrierSlot, CAirList::kNotMoved), ready);
    EXPECT_EQ(carrier->m_pAirList->GetCount(carrierSlot, CAirList::kMoved), moved + 5);
}

// A returning row's data button opens the aircraft sheet on the row's type beside the dialog.
TEST_F(CarrierAirDlgTest, AReturningRowsDataButtonOpensTheAircraftSheetOnItsType) {
    ClearRunStepStandIns();
    AddModalStep<CCarrierAirDlg>(app.H(), [&](CCarrierAirDlg& dlg) {
        using namespace CarrierAirLayout;
        ClickNowIn(dlg, DataButtonCell(kReturnData, ReturningRowTop(0)).CenterPoint());
        CFrameWnd* popup = app.Frame()->m_pAirDataFrame;
        // The frame pointer is null if nothing opened, so it is tested before GetDlgItem. The
        // dynamic_cast also gives null when the pane holds some other view, and the assertion
        // below catches both cases.
        auto* sheet = popup ? dynamic_cast<CAirDataView*>(popup->GetDlgItem(AFX_IDW_PANE_FIRST)) : nullptr;
        ASSERT_NE(sheet, nullptr) << "the aircraft sheet opened";
        EXPECT_EQ(sheet->m_pAir, type);
        popup->SendMessage(WM_CLOSE);
        SelectCarrier(dlg);
        // Landing all five leaves nothing to ask about, so OK closes the dialog at once and no
        // answer step is queued.
        Type(dlg, "5");
        Click(dlg, kButtons[kButtonOk].CenterPoint());
    });
    EXPECT_EQ(Run(), IDOK);
    EXPECT_EQ(CountStandInRuns(StepStandIn::ScreenWithoutView), 0);
}

// Each way out asks while aircraft are left; No keeps the dialog and every count as it was.
TEST_F(CarrierAirDlgTest, OkEscAndCloseAskAndNoKeepsEverything) {
    // Taken before the dialog runs, because the final OK writes the landed aircraft into the
    // carrier's list.
    const CAirList before = *carrier->m_pAirList;
    int asked = 0;
    // Runs after each No. With 2 of 5 landed, 3 must remain, and the field must still show the
    // typed 2.
    const auto stillOpen = [&](CCarrierAirDlg& dlg) {
        EXPECT_EQ(dlg.GetRules()->GetLanded(dlg.GetSelectedShip(), 0), 2);
        EXPECT_EQ(dlg.GetRules()->CountRemaining(), 3);
        CString shown;
        Field(dlg)->GetWindowText(shown);
        EXPECT_EQ(shown, "2");
    };
    AddModalStep<CCarrierAirDlg>(app.H(), [&](CCarrierAirDlg& dlg) {
        SelectCarrier(dlg);
        Type(dlg, "2");
        Click(dlg, CarrierAirLayout::kButtons[CarrierAirLayout::kButtonOk].CenterPoint());
    });
    AnswerQuestion(false, &asked);
    AddModalStep<CCarrierAirDlg>(app.H(), [&](CCarrierAirDlg& dlg) {
        stillOpen(dlg);
        PressKey(app.H().Backend(), VK_ESCAPE);
    });
    AnswerQuestion(false, &asked);
    AddModalStep<CCarrierAirDlg>(app.H(), [&](CCarrierAirDlg& dlg) {
        stillOpen(dlg);
        // Posted and not sent, so this step can end before the dialog handles the close. A sent
        // message would open the question while the step was still running.
        dlg.PostMessage(WM_CLOSE, 0, 0);
    });
    AnswerQuestion(false, &asked);
    AddModalStep<CCarrierAirDlg>(app.H(), [&](CCarrierAirDlg& dlg) {
        stillOpen(dlg);
        PressKey(app.H().Backend(), VK_RETURN);
    });
    // Yes lands what was put aboard; the rest is lost.
    AnswerQuestion(true, &asked);
    EXPECT_EQ(Run(), IDOK);
    // Three answers of No, to OK, Esc and the close box, and one Yes to Enter.
    EXPECT_EQ(asked, 4);
    EXPECT_EQ(carrier->m_pAirList->GetCount(carrierSlot, CAirList::kMoved),
              before.GetCount(carrierSlot, CAirList::kMoved) + 2);
}

TEST_F(CarrierAirDlgTest, ADamagedDeckDisablesTheFieldAndSaysWhyUnderThePointer) {
    // The damage is set before Run() so that it is there when the dialog works out its refusals.
    // Half the upper steps is already enough to refuse landing.
    carrier->m_nUpperSteps = carrier->GetFullUpperSteps() / 2;
    const CAirList before = *carrier->m_pAirList;
    AddModalStep<CCarrierAirDlg>(app.H(), [&](CCarrierAirDlg& dlg) {
        SelectCarrier(dlg);
        EXPECT_EQ(dlg.GetRules()->GetRefusal(dlg.GetSelectedShip(), 0), CCarrierLandingRules::kRefuseDeckDamaged);
        EXPECT_FALSE(Field(dlg)->IsWindowEnabled());
        CString shown;
        Field(dlg)->GetWindowText(shown);
        // A refused field is blank, not "0", so it can be told from a field where nothing has been
        // landed yet.
        EXPECT_EQ(shown, "");
        const CRect edit =
            CarrierAirLayout::RowCell(CarrierAirLayout::kReturnEdit, CarrierAirLayout::ReturningRowTop(0));
        // The pointer is moved in the dialog's coordinates because a disabled field takes no mouse
        // input itself. The dialog has to work out from the position which cell is under it.
        app.H().MoveMouse(&dlg, edit.CenterPoint());
        EXPECT_EQ(dlg.GetHelpCode(), CCarrierLandingRules::kRefuseDeckDamaged);
        // The exact shape of the text depends on the font, so it is enough that some pixel of the
        // help line is yellow. Each comparison adds 1 or 0 to the sum.
        int yellow = 0;
        for (int y = CarrierAirLayout::kHelpLine.top; y < CarrierAirLayout::kHelpLine.bottom; ++y)
            for (int x = CarrierAirLayout::kHelpLine.left; x < CarrierAirLayout::kHelpLine.right; ++x)
                yellow += (app.H().ClientPixel(&dlg, CPoint(x, y)) & 0xFFFFFF) == 0xFFFF00u;
        EXPECT_GT(yellow, 0) << "the refusal on the help line";
        // The developer's right-click close is not on: Esc asks, and Yes loses all five.
        PressKey(app.H().Backend(), VK_ESCAPE);
    });
    int asked = 0;
    AnswerQuestion(true, &asked);
    EXPECT_EQ(Run(), IDOK);
    EXPECT_EQ(asked, 1);
    // Ready and moved together are unchanged, so none of the five came aboard.
    EXPECT_EQ(carrier->m_pAirList->GetCount(carrierSlot, CAirList::kBoth),
              before.GetCount(carrierSlot, CAirList::kBoth));
}

TEST_F(CarrierAirDlgTest, TheButtonsDistributeAndClearAndTheShipPanelShowsItsSlots) {
    // The carrier's list without spare slots: the rows past its types are no slots at all.
    const int types = carrier->m_pAirList->GetTypeCount();
    // The row just past the last type must still be on the panel, since its colour is checked
    // below.
    ASSERT_LT(types, CarrierAirLayout::kShipRows) << "a carrier of the opening scenario flies fewer than five types";
    carrier->m_pAirList->m_nCapacity = types;
    AddModalStep<CCarrierAirDlg>(app.H(), [&](CCarrierAirDlg& dlg) {
        using namespace CarrierAirLayout;
        SelectCarrier(dlg);
        // The mask drops the top byte. What is left reads as red, green, blue from high to low:
        // 0x0D4F5F is 13, 79, 95.
        const auto pixel = [&](CPoint at) { return app.H().ClientPixel(&dlg, at) & 0xFFFFFF; };
        EXPECT_EQ(pixel(CPoint(kShipType.left + 3, ShipRowTop(types) + 7)), 0x0D4F5Fu) << "no slot: RGB(13, 79, 95)";
        EXPECT_EQ(pixel(CPoint(kShipType.left + 3, ShipRowTop(types - 1) - 1)), 0x000000u) << "a slot: black";
        CCarrierLandingRules& rules = *dlg.GetRules();
        // Sums returning row 0 over the fleet. The group holds a single type, so this is the whole
        // number landed.
        const auto landedInFleet = [&] {
            int landed = 0;
            for (int i = 0; i < rules.GetShipCount(); ++i)
                landed += rules.GetLanded(i, 0);
            return landed;
        };
        // Each of the three buttons must place all five, though they share them out differently.
        // Clear then restores the starting state, so no button profits from the one before it.
        for (const int button : {kButtonFillByType, kButtonSpreadByType, kButtonFillByShip}) {
            SCOPED_TRACE(button);
            ClickNowIn(dlg, kButtons[static_cast<size_t>(button)].CenterPoint());
            EXPECT_EQ(landedInFleet(), 5);
            EXPECT_EQ(rules.CountRemaining(), 0);
            ClickNowIn(dlg, kButtons[kButtonClear].CenterPoint());
            EXPECT_EQ(landedInFleet(), 0);
            EXPECT_EQ(rules.CountRemaining(), 5);
        }
        // Spread: every ship that may take the type gets one before any gets a second.
        ClickNowIn(dlg, kButtons[kButtonSpreadByType].CenterPoint());
        int takers = 0;
        int most = 0;
        for (int i = 0; i < rules.GetShipCount(); ++i) {
            // The landed count is added to what can still land, so a ship that has received its
            // share counts as a taker even when no more would fit.
            takers += rules.GetRefusal(i, 0) == 0 && rules.MaxLandable(i, 0) + rules.GetLanded(i, 0) > 0;
            most = std::max(most, rules.GetLanded(i, 0));
        }
        // Five divided by the number of takers, rounded up: 2 takers give 6 / 2 = 3, and 3 takers
        // give 7 / 3 = 2. This holds as long as no taker runs out of room.
        EXPECT_EQ(most, (5 + takers - 1) / takers);
        // With all five unlanded again, OK is bound to ask, which is the one question answered
        // below.
        ClickNowIn(dlg, kButtons[kButtonClear].CenterPoint());
        Click(dlg, kButtons[kButtonOk].CenterPoint());
    });
    int asked = 0;
    AnswerQuestion(true, &asked);
    EXPECT_EQ(Run(), IDOK);
    EXPECT_EQ(asked, 1);
}

// A right-click on a ship in the list: the ship's menu without the port's undo, its data item a
// stand-in that says so.
TEST_F(CarrierAirDlgTest, TheShipMenuNamesTheShipUnderThePointer) {
    ClearRunStepStandIns();
    CString carrierName;
    carrier->GetShipName(carrierName);
    // Filled by a step while the menu is open and compared after Run(), when the menu is long
    // gone.
    std::vector<std::string> items;
    AddModalStep<CCarrierAirDlg>(app.H(), [&](CCarrierAirDlg& dlg) {
        int row = -1;
        for (int i = 0; i < dlg.GetRules()->GetShipCount(); ++i)
            if (dlg.GetRules()->GetShip(i) == carrier) row = i;
        ASSERT_GE(row, 0);
        CRect rect;
        dlg.GetShipList().GetItemRect(row, &rect);
        CPoint at = rect.CenterPoint();
        dlg.GetShipList().ClientToScreen(&at);
        ClickScreenPoint(app.H().Backend(), at, 1);
    });
    // A plain step, because the popup menu is not a modal dialog of a known class that
    // AddModalStep could wait for.
    app.H().AddStep([&] {
        const std::vector<CPopupMenuWnd*> popups = menutest::OpenPopups(app.H().Wm());
        ASSERT_EQ(popups.size(), 1u);
        items = menutest::ItemTexts(*popups[0]);
        // Down highlights the first item and Enter chooses it, which leads to the sheet the next
        // step looks for.
        menutest::QueueKeys(app.H().Backend(), {VK_DOWN, VK_RETURN});
    });
    // The menu's item opens the ship's sheet beside the dialog.
    app.H().AddStep([&] {
        CFrameWnd* popup = app.Frame()->m_pShipDataFrame;
        auto* sheet = popup ? dynamic_cast<CShipDataView*>(popup->GetDlgItem(AFX_IDW_PANE_FIRST)) : nullptr;
        ASSERT_NE(sheet, nullptr) << "the ship sheet opened";
        EXPECT_EQ(sheet->m_pShip, carrier);
        popup->SendMessage(WM_CLOSE);
    });
    AddModalStep<CCarrierAirDlg>(app.H(), [&](CCarrierAirDlg& dlg) {
        // Lands all five so that OK closes the dialog without a question.
        ClickNowIn(dlg, CarrierAirLayout::kButtons[CarrierAirLayout::kButtonFillByType].CenterPoint());
        Click(dlg, CarrierAirLayout::kButtons[CarrierAirLayout::kButtonOk].CenterPoint());
    });
    EXPECT_EQ(Run(), IDOK);
    // Comparing the whole list shows that the menu has this one item and nothing besides, so an
    // undo item would fail here.
    EXPECT_EQ(items, std::vector<std::string>{std::string(carrierName.GetString()) + "の表示(&I)"});
    EXPECT_EQ(CountStandInRuns(StepStandIn::ScreenWithoutView), 0);
}

} // namespace
