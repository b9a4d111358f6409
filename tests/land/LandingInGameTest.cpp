// Landing troops from a fleet in the whole program, headless, from scenario 1: in the first
// operation phase a Japanese fleet lies off ｳｪｰｸ (Wake) with a transport that carries infantry and
// ammunition. The player opens the fleet's land operations and picks "陸上作戦：上陸戦"; the picker
// offers the bases within 50 km, the landing dialog takes all aboard. A new landing uses the
// fleet's land command, opens the attack's history entry and the land battle screen with the fleet
// as origin; a landing onto a base whose battle goes on joins its attacking force and uses one
// operation command. Cancel in the picker or the dialog, or a fleet gone while the dialog is open,
// leaves the game as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/TurnPhases.h"
#include "land/BaseSelectDlg.h"
#include "land/BaseSelectLayout.h"
#include "land/LandBattleLayout.h"
#include "land/LandBattleRoundWnd.h"
#include "land/LandBattleView.h"
#include "land/LandingOrganizeDlg.h"
#include "land/LandingOrganizeLayout.h"
#include "maps/CommandPopupWnd.h"
#include "maps/MainMapView.h"
#include "maps/PointPanelWnd.h"
#include "model/Class.h"
#include "model/Corps.h"
#include "model/History.h"
#include "model/HistoryArray.h"
#include "model/LandBattleCommands.h"
#include "model/Materials.h"
#include "model/Ship.h"
#include "model/ShipArray.h"
#include "model/TF.h"
#include "model/TFArray.h"
#include "model/Weather.h"
#include "shell/OperationState.h"
#include "shell/ScreenViewRegistry.h"
#include "shell/StepStandIns.h"
#include "tests/support/LandBattleGame.h"
#include "tests/support/PlayerInput.h"

namespace {

// These are the amounts LieOffWake puts aboard, and the checks are built on them. A full landing
// joining a force of 30 units and 100 ammunition, for example, must give 30 + 20 = 50 units and
// 100 + 400 = 500 ammunition.
constexpr int kLandingTroops = 20;
constexpr int kLandingAmmo = 400;

// The order of calls matters. LieOffWake must succeed first, because it fills the pointers the
// other helpers use. The dialog steps are queued next, and OrderLanding comes last, since its
// final click brings up the dialogs those steps answer.
class LandingInGameTest : public LandBattleGameTest {
protected:
    // The base class is set up first. FightTheTurn clicks the command button without choosing a
    // command itself, so the choice is settled here.
    void SetUp() override {
        LandBattleGameTest::SetUp();
        popup.afterScript = LandBattleCommand::NormalAttack;
    }

    // Scenario 1's operation phase with a Japanese fleet off Wake carrying a transport with troops
    // and ammunition; false when the game does not get there.
    bool LieOffWake() {
        // The short circuit keeps phases from being ended in a game that did not start.
        if (!StartOpeningGame() || !EndPhasesUntil(TurnPhase::Operation)) return false;
        RecordNoticesAndSkipAnimations();
        wake = FindBase("ｳｪｰｸ");
        // The landing needs an enemy base, so Wake in other hands counts as a failed setup.
        if (!wake || wake->GetSide() != kSideAllied) return false;
        CTamrelDoc& doc = Doc();
        // The loop ends at the first Japanese fleet, because a found fleet makes the condition
        // false. This relies on the pointer starting as null, which holds since gtest builds a new
        // fixture for each test.
        for (int i = 0; i < doc.m_TFArray.GetSize() && !fleet; ++i) {
            CTF* f = doc.m_TFArray.GetAtOrNull(i);
            if (f && f->GetSide() == kSideJapan) fleet = f;
        }
        // A Japanese transport anywhere joins the fleet.
        for (int i = 0; i < doc.m_ShipArray.GetSize() && !transport; ++i) {
            // Two cargo slots are the least that will do: one for the infantry and one for the
            // ammunition.
            CShip* ship = doc.m_ShipArray.GetAtOrNull(i);
            if (ship && ship->m_nAllegiance == kSideJapan && ship->m_pCargo && ship->m_pCargo->m_nSlotCount >= 2 &&
                ship->m_pClass && ship->m_pClass->m_nType == kShipTypeTransport)
                transport = ship;
        }
        // Only a type of the attack kind is taken. The landing rules refuse defence units,
        // engineers and the like, and take-all would then leave them aboard.
        for (int i = 0; i < doc.m_CorpsArray.GetSize() && !infantry; ++i) {
            CCorps* type = doc.m_CorpsArray.GetAtOrNull(i);
            if (type && type->m_nKind == kCorpsKindAttack) infantry = type;
        }
        // Everything is checked before the fleet and the ship are changed below, where the
        // pointers are used without further tests.
        if (!fleet || !transport || !infantry) return false;
        // The fleet found may be anywhere, even in port. It is taken out of port and put at Wake's
        // offshore point, so that Wake comes up in the picker.
        fleet->SetPortBase(nullptr);
        fleet->SetPosition(wake->GetOffshorePoint());
        // An order already given this phase would spoil the start: the first test expects the land
        // flag to go from clear to set through the landing itself.
        fleet->m_bLandCommandDone = 0;
        fleet->m_bSeaCommandDone = 0;
        // Weather is kept by zone, and the base and its offshore point may lie in different zones,
        // so both are set. If the zone is the same, the second write just repeats the first.
        doc.m_Weather.m_anCode[CWeather::GetZone(wake->GetPosition())] = kWeatherFine;
        doc.m_Weather.m_anCode[CWeather::GetZone(fleet->GetPosition())] = kWeatherFine;
        // The ship's location alone decides which ships the landing dialog collects, so this is
        // enough to make the transport part of the fleet.
        transport->m_pLocation = fleet;
        // Clearing first gives the infantry slot 0 and the ammunition slot 1. Aboard(0) and
        // Aboard(1) depend on that order, and a landing offers only these two slots; older cargo
        // would push the new cargo out of reach.
        transport->m_pCargo->Clear();
        transport->m_pCargo->AddAmount(transport->m_pCargo->FindOrAddCorps(infantry), CCarryList::kNotMoved,
                                       kLandingTroops);
        transport->m_pCargo->AddAmount(transport->m_pCargo->FindOrAddMaterial(kMaterialAmmunition),
                                       CCarryList::kNotMoved, kLandingAmmo);
        return true;
    }

    // Opens the fleet's land operations and clicks "陸上作戦：上陸戦"; the steps answer the dialogs.
    void OrderLanding() {
        CMainFrame* frame = app.Frame();
        auto* view = dynamic_cast<CMainMapView*>(frame->GetActiveView());
        ASSERT_NE(view, nullptr);
        // The click goes to where the map draws the fleet, which is why its display position is
        // used. Another object could lie under the same point, so the selection is checked below.
        app.H().Click(view, fleet->GetDisplayPosition());
        app.H().PumpUntilIdle();
        auto* panel = dynamic_cast<CPointPanelWnd*>(frame->m_pPointPanel);
        ASSERT_NE(panel, nullptr);
        ASSERT_EQ(panel->GetSelectedObject(), fleet) << "the fleet under the click";
        const PanelButtonState& land = panel->GetButtons()[static_cast<size_t>(PanelButton::Land)];
        // Zero means the button is not refused. A failed ASSERT in here ends only OrderLanding;
        // the test that called it runs on to its own checks.
        ASSERT_EQ(land.refusal, 0);
        app.H().Click(panel, land.rect.CenterPoint());
        app.H().PumpUntilIdle();
        auto* popup = dynamic_cast<CCommandPopupWnd*>(panel->m_pCommandPopup);
        ASSERT_NE(popup, nullptr) << "the fleet's land operations";
        // Row 1: "陸上作戦：上陸戦".
        app.H().Click(popup, CPoint(47, 1 * 25 + 12));
    }

    // Clicks Wake's row in the picker waiting now.
    void PickWake() {
        auto* picker = dynamic_cast<CBaseSelectDlg*>(CWnd::GetActiveWindow());
        ASSERT_NE(picker, nullptr) << "the base picker";
        EXPECT_TRUE(app.Frame()->IsBusy()) << "the map is held";
        int row = -1;
        // The list is searched by its shown text, so the name compared is the display name. The
        // row stays -1 when Wake is not offered, and the search stops at the first match.
        for (int i = 0; i < picker->GetList().GetCount() && row < 0; ++i) {
            CString name;
            picker->GetList().GetText(i, name);
            if (name == wake->GetDisplayName()) row = i;
        }
        ASSERT_GE(row, 0) << "Wake is within 50 km";
        EXPECT_EQ(picker->GetReason(row), 0);
        CRect item;
        picker->GetList().GetItemRect(row, &item);
        // The item's rectangle is relative to the list, so the list's own corner is added to get a
        // point in the dialog. No OK is clicked: choosing the row is enough to go on to the
        // landing dialog, which the next step expects to find active.
        InjectClick(*picker, CPoint(BaseSelectLayout::kListRect.left + item.left + 20,
                                    BaseSelectLayout::kListRect.top + item.CenterPoint().y));
    }

    // The landing dialog waiting now.
    CLandingOrganizeDlg* LandingDialog() {
        // The cast gives null when another window, or none, is active. EXPECT is used because
        // gtest's ASSERT cannot stand in a function that returns a value, so callers test the
        // result themselves.
        auto* dialog = dynamic_cast<CLandingOrganizeDlg*>(CWnd::GetActiveWindow());
        EXPECT_NE(dialog, nullptr) << "the landing dialog";
        // A step that never runs reports no failure of its own. The tests therefore check this
        // flag afterwards to know that the dialog really came up.
        if (dialog) sawDialog = true;
        return dialog;
    }

    // Take-all, then OK, as the player clicks them.
    void TakeAllAndAccept() {
        CLandingOrganizeDlg* dialog = LandingDialog();
        ASSERT_NE(dialog, nullptr);
        // The totals checked later are exactly the transport's cargo. A second cargo ship in the
        // fleet would add its own troops to take-all and change them.
        EXPECT_EQ(dialog->GetRules()->GetShipCount(), 1) << "the transport that joined the fleet";
        // Take-all has to come before OK, since a new landing keeps OK disabled until both units
        // and ammunition are entered.
        InjectClick(*dialog, LandingOrganizeLayout::kTakeAllButton.CenterPoint());
        InjectClick(*dialog, LandingOrganizeLayout::kOkButton.CenterPoint());
    }

    // Puts a move, a press and a release into the backend's input at the matching screen point.
    // Nothing is pumped here: the events are left for the open dialog's own loop, so several
    // clicks in a row are handled in the order they were made.
    void InjectClick(CWnd& wnd, CPoint client) {
        const CPoint at = app.H().ToScreen(&wnd, client);
        app.H().Backend().InjectMouseMove(at);
        app.H().Backend().InjectButton(0, true, at);
        app.H().Backend().InjectButton(0, false, at);
    }

    // Saves the game and returns the file's bytes, so that two states can be compared as strings.
    // The same file is written again on each call, so a result must be kept before the next one.
    std::string SavedGame() {
        const std::filesystem::path path = std::filesystem::path(app.folder.Path()) / "landing-check.sav";
        EXPECT_TRUE(Doc().SaveGameFile(path.string().c_str()));
        // Binary mode keeps the bytes as they are, with no line end translation.
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Holds for the order alone only if ClearRunStepStandIns was called just before it. Otherwise
    // steps run on the way to the operation phase would be counted too.
    static bool NoStandInForTheOrder() { return GetRunStepStandIns().empty(); }
    // Moves the virtual clock on until the land battle screen has opened and shows itself.
    CLandBattleView* WaitForBattleScreen() {
        // The wait is bounded: 2000 steps of 50 move the virtual clock on by at most 100000, after
        // which null tells the caller that no screen came.
        for (int step = 0; step < 2000; ++step) {
            app.H().PumpUntilIdle();
            auto* view = dynamic_cast<CLandBattleView*>(app.Frame()->m_pLandBattleView);
            // The view must exist, be the active one and have finished revealing itself. Returning
            // it earlier would let FightTheTurn click a screen that is still opening.
            if (view && app.Frame()->GetActiveView() == view && !view->IsRevealing()) return view;
            app.H().AdvanceTime(50);
        }
        return nullptr;
    }
    // The comparison with the frame's pointer comes before the call on the view. A battle screen
    // that has closed is no longer the frame's, so the old pointer is compared but not followed.
    bool OnScreen(const CLandBattleView* view) const {
        return view && app.Frame()->m_pLandBattleView == view && view->IsWindowVisible();
    }
    // The turn's four rounds, each ordered and carried out, then back to the map.
    void FightTheTurn(CLandBattleView* view) {
        // The battle can end before the fourth round, so the screen is checked before each one.
        for (int round = 0; round < 4 && OnScreen(view); ++round) {
            app.H().Click(view, LandBattleLayout::kCommandButton.CenterPoint());
            app.H().PumpUntilIdle();
            app.H().Click(view, LandBattleLayout::kExecuteButton.CenterPoint());
            app.H().PumpUntilIdle();
            // The round window may need more than one press to finish. The limit of four keeps a
            // window that does not close from holding the test forever, and OnScreen comes first
            // because the last press may close the whole screen.
            for (int press = 0; press < 4 && OnScreen(view) && view->GetRoundWnd(); ++press) {
                app.H().Click(view->GetRoundWnd(), CLandBattleRoundWnd::kButton.CenterPoint());
                app.H().PumpUntilIdle();
            }
        }
        // The result is not looked at here; the caller checks that the map is back.
        RunUntilPlayerWaits();
    }
    // Reads the transport's own cargo, where LieOffWake put troops in slot 0 and ammunition in
    // slot 1.
    int Aboard(int slot) const { return transport->m_pCargo->GetAmount(slot, CCarryList::kNotMoved); }

    // FleetGone is not a cancel by the player: the dialog is accepted with OK, but the fleet has
    // been removed by then.
    enum class CancelAt { Picker, Dialog, FleetGone };
    void ExpectNoEffect(CancelAt where);

    // These point into the running game and are set by LieOffWake. ExpectNoEffect sets the fleet
    // back to null once it has removed it.
    CBase* wake = nullptr;
    CTF* fleet = nullptr;
    CShip* transport = nullptr;
    CCorps* infantry = nullptr;
    bool sawDialog = false;
};

// Follows a new landing from the order to the end of the battle. The effects of the landing are
// checked while the battle screen is open, those of the finished action only after the fight.
TEST_F(LandingInGameTest, TroopsLandedOffWakeOpenTheLandBattleScreenWithTheFleetAsOrigin) {
    ASSERT_TRUE(LieOffWake()) << "scenario 1 has a Japanese fleet, a transport and infantry";
    // The count is also the index of the next entry: with 7 entries before, the landing's entry is
    // number 7.
    const int entriesBefore = Doc().m_HistoryArray.GetSize();
    const int commandsBefore = Doc().m_SinarioHeader.m_nCommandsLeft;
    ClearRunStepStandIns();

    // The driver is taken down while the steps are queued and made anew after them. The steps go
    // in the order the dialogs appear, picker first and landing dialog second.
    driver.reset();
    app.H().AddStep([&] { PickWake(); });
    app.H().AddStep([&] { TakeAllAndAccept(); });
    driver.emplace(app.H());
    OrderLanding();
    CLandBattleView* view = WaitForBattleScreen();
    EXPECT_TRUE(sawDialog);
    EXPECT_TRUE(NoStandInForTheOrder()) << "code 24 is carried out, not stood in for";
    EXPECT_TRUE(fleet->IsLandCommandDone());
    // A result of -1 means the type is not found: with all 20 landed, no slot for it is left.
    EXPECT_EQ(transport->m_pCargo->FindCorps(infantry), -1) << "the troops went ashore";
    EXPECT_EQ(transport->m_pCargo->FindMaterial(kMaterialAmmunition), -1);
    ASSERT_GT(Doc().m_HistoryArray.GetSize(), entriesBefore);
    const CHistory* entry = Doc().m_HistoryArray.GetAtOrNull(entriesBefore);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->m_nType, CHistory::kLandAttack);
    EXPECT_EQ(entry->m_pSubject, wake);

    // The lines below follow the pointer, so the test must stop here when no screen came.
    ASSERT_NE(view, nullptr) << "the land battle screen";
    EXPECT_EQ(view->Rules().m_pSource, fleet);
    EXPECT_EQ(view->Rules().m_pTarget, wake);
    EXPECT_EQ(view->Rules().m_Attacker.GetTotal(CCorpsList::kBoth), kLandingTroops);
    EXPECT_EQ(view->PlayerSide(), 0) << "the player attacks";

    // The battle's end brings the map back and counts the landing as the player's action.
    FightTheTurn(view);
    // The view may already be destroyed at this point, so only OnScreen, which compares the
    // pointer first, may be given it.
    EXPECT_FALSE(OnScreen(view));
    EXPECT_EQ(app.Frame()->GetActiveView(), app.Frame()->m_pMainMapView);
    EXPECT_EQ(Doc().m_SinarioHeader.m_nCommandsLeft, commandsBefore - 1);
    EXPECT_EQ(Doc().m_HistoryArray.GetOpenEntry(), nullptr);
}

// The base is given an attacking force before the order, which is what turns the landing into a
// reinforcement. The cost also differs from a new landing: a command is used at once, while the
// fleet's land command stays.
TEST_F(LandingInGameTest, ALandingOntoABaseWhoseBattleGoesOnJoinsItAndUsesOneCommand) {
    ASSERT_TRUE(LieOffWake());
    wake->EnsureBattleAttacker();
    CCorpsListPlus& attacker = *wake->GetBattleAttacker();
    // The force gets the same infantry type that the transport carries, so the landed troops must
    // be added to this slot and make 50.
    attacker.AddCount(attacker.FindOrAdd(infantry), CCorpsList::kNotMoved, 30);
    attacker.SetAmmo(100);
    const int commandsBefore = Doc().m_SinarioHeader.m_nCommandsLeft;
    const int entriesBefore = Doc().m_HistoryArray.GetSize();
    ClearRunStepStandIns();

    driver.reset();
    app.H().AddStep([&] { PickWake(); });
    app.H().AddStep([&] {
        CLandingOrganizeDlg* dialog = LandingDialog();
        ASSERT_NE(dialog, nullptr);
        // The caption is checked before accepting, because the dialog closes on OK.
        EXPECT_EQ(dialog->GetCaptionPlate(), LandingOrganizeLayout::kCaptionJoin);
        TakeAllAndAccept();
    });
    driver.emplace(app.H());
    OrderLanding();
    // With no battle screen to wait for, the end of the order is seen by the game waiting for the
    // player again.
    ASSERT_TRUE(RunUntilPlayerWaits());
    EXPECT_TRUE(sawDialog);
    EXPECT_EQ(app.Frame()->m_pLandBattleView, nullptr) << "no battle screen for a battle that goes on";
    ASSERT_NE(wake->GetBattleAttacker(), nullptr);
    const CCorpsListPlus& joined = *wake->GetBattleAttacker();
    // The attacking force is fetched afresh after the landing, and the count is read from wherever
    // the type now stands in it.
    EXPECT_EQ(joined.GetCount(joined.FindType(infantry), CCorpsList::kNotMoved), 30 + kLandingTroops);
    EXPECT_EQ(joined.GetAmmo(), 100 + kLandingAmmo);
    EXPECT_EQ(transport->m_pCargo->FindCorps(infantry), -1);
    EXPECT_FALSE(fleet->IsLandCommandDone()) << "only a new landing uses the fleet's land command";
    EXPECT_EQ(Doc().m_HistoryArray.GetSize(), entriesBefore);
    EXPECT_EQ(Doc().m_SinarioHeader.m_nCommandsLeft, commandsBefore - 1) << "the landing used a command";
    // A value of -1 means that no order is waiting to be carried out.
    EXPECT_EQ(OperationStateOf(*app.Frame()).PendingOrder(), -1);
    EXPECT_TRUE(NoStandInForTheOrder());
}

// Gives the same order in three ways that must come to nothing, and checks the troops, the
// commands and the map each time. Its ASSERTs need a void function, and the tests below do nothing
// after calling it.
void LandingInGameTest::ExpectNoEffect(CancelAt where) {
    ASSERT_TRUE(LieOffWake());
    const std::string before = SavedGame();
    ASSERT_FALSE(before.empty());
    // Without this check, a save that differs from one call to the next would look like a change
    // made by the cancelled order.
    ASSERT_EQ(SavedGame(), before) << "saving twice gives the same bytes";
    const int commandsBefore = Doc().m_SinarioHeader.m_nCommandsLeft;
    ClearRunStepStandIns();

    driver.reset();
    app.H().AddStep([&] {
        if (where != CancelAt::Picker) {
            PickWake();
            return;
        }
        ASSERT_NE(dynamic_cast<CBaseSelectDlg*>(CWnd::GetActiveWindow()), nullptr) << "the base picker";
        PressKey(app.H().Backend(), VK_ESCAPE);
    });
    // For a cancel in the picker no second step is queued, since the landing dialog must not come
    // up at all.
    if (where != CancelAt::Picker) {
        app.H().AddStep([&] {
            CLandingOrganizeDlg* dialog = LandingDialog();
            ASSERT_NE(dialog, nullptr);
            if (where == CancelAt::FleetGone) {
                // The fleet leaves the game under the open dialog; its ships stay.
                Doc().RemoveForce(fleet);
                // The force is no longer in the game, so the pointer is cleared before anything
                // can use it.
                fleet = nullptr;
                // The open dialog still lists the transport, so take-all and OK work as usual. The
                // landing has to be dropped after the dialog has been accepted.
                TakeAllAndAccept();
                return;
            }
            // Everything is taken before Cancel, so the test shows that entries made in the dialog
            // do not reach the ship's cargo.
            InjectClick(*dialog, LandingOrganizeLayout::kTakeAllButton.CenterPoint());
            InjectClick(*dialog, LandingOrganizeLayout::kCancelButton.CenterPoint());
        });
    }
    driver.emplace(app.H());
    OrderLanding();
    ASSERT_TRUE(RunUntilPlayerWaits());
    EXPECT_EQ(sawDialog, where != CancelAt::Picker);
    EXPECT_EQ(OperationStateOf(*app.Frame()).PendingOrder(), -1);
    EXPECT_FALSE(app.Frame()->IsBusy()) << "the map is the player's again";
    EXPECT_EQ(app.Frame()->m_pLandBattleView, nullptr);
    EXPECT_EQ(Doc().m_SinarioHeader.m_nCommandsLeft, commandsBefore);
    EXPECT_EQ(Aboard(0), kLandingTroops) << "the troops stay aboard";
    EXPECT_EQ(Aboard(1), kLandingAmmo);
    EXPECT_TRUE(NoStandInForTheOrder());
    // Removing the fleet changes the saved game by itself, so the bytes are compared only in the
    // other two cases.
    if (where != CancelAt::FleetGone) {
        // Comparing with == inside EXPECT_TRUE keeps a failure from printing two whole saved
        // games.
        EXPECT_TRUE(SavedGame() == before) << "the saved game changed";
    }
}

TEST_F(LandingInGameTest, CancelInThePickerLeavesTheSavedGameAsItWas) { ExpectNoEffect(CancelAt::Picker); }

TEST_F(LandingInGameTest, CancelInTheLandingDialogLeavesTheSavedGameAsItWas) { ExpectNoEffect(CancelAt::Dialog); }

TEST_F(LandingInGameTest, AFleetGoneWhileTheDialogIsOpenLandsNothing) { ExpectNoEffect(CancelAt::FleetGone); }

// Without a land battle screen to open, the landing is taken back: the troops and ammunition
// return aboard, the fleet keeps its land command, no history entry stays and the player keeps
// the step.
TEST_F(LandingInGameTest, ABattleScreenThatCannotOpenPutsTheTroopsBackAboard) {
    ASSERT_TRUE(LieOffWake());
    // Registering null leaves the program without a land battle screen. The call returns the class
    // registered before, which is kept to be put back.
    const CRuntimeClass* battleScreen = RegisterScreenView(ScreenKind::LandBattle, nullptr);
    const int entriesBefore = Doc().m_HistoryArray.GetSize();
    const int commandsBefore = Doc().m_SinarioHeader.m_nCommandsLeft;

    driver.reset();
    app.H().AddStep([&] { PickWake(); });
    app.H().AddStep([&] { TakeAllAndAccept(); });
    driver.emplace(app.H());
    OrderLanding();
    const bool waits = RunUntilPlayerWaits();
    // The screen is registered again before the first ASSERT after the order. A failed ASSERT
    // leaves the test at once, and later tests in the same process would then have no battle
    // screen.
    RegisterScreenView(ScreenKind::LandBattle, battleScreen);
    ASSERT_TRUE(waits);
    EXPECT_TRUE(sawDialog);
    EXPECT_EQ(app.Frame()->m_pLandBattleView, nullptr);
    // The cargo must return to the same slots, troops to 0 and ammunition to 1, not just to the
    // same ship.
    EXPECT_EQ(Aboard(0), kLandingTroops);
    EXPECT_EQ(Aboard(1), kLandingAmmo);
    EXPECT_FALSE(fleet->IsLandCommandDone());
    EXPECT_EQ(Doc().m_HistoryArray.GetSize(), entriesBefore);
    EXPECT_EQ(Doc().m_HistoryArray.GetOpenEntry(), nullptr);
    EXPECT_EQ(Doc().m_SinarioHeader.m_nCommandsLeft, commandsBefore);
}

} // namespace
