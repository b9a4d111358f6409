// Invasions in the whole program, headless, from scenario 1: in the operation phase the player
// clicks a Japanese base next to an Allied one on the main map, opens its land operations on the
// point panel and picks "陸上作戦：陸戦"; the picker "侵攻先選択" offers the neighbours, the
// invasion force dialog takes the units and the ammunition, and OK opens the land battle screen,
// which is fought to its end; a garrison overwhelmed with nowhere to retreat loses the base. A
// battle carried into the next turn is renewed there with "陸上作戦：再戦". An invasion of a base
// whose battle goes on joins it without a screen. Each order costs the player's action; Cancel in
// the picker or the dialog, or OK after the target left the game, leaves the saved game byte for
// byte as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/CheckFlags.h"
#include "core/TurnPhases.h"
#include "land/BaseSelectDlg.h"
#include "land/BaseSelectLayout.h"
#include "land/BaseSelectRules.h"
#include "land/InvasionOrganizeDlg.h"
#include "land/InvasionOrganizeLayout.h"
#include "land/LandBattleLayout.h"
#include "land/LandBattleRoundWnd.h"
#include "land/LandBattleView.h"
#include "maps/CommandPopupWnd.h"
#include "maps/MainMapView.h"
#include "maps/PointPanelWnd.h"
#include "model/Corps.h"
#include "model/CorpsTables.h"
#include "model/History.h"
#include "model/HistoryArray.h"
#include "model/LandBattleCommands.h"
#include "model/LandBattleInfo.h"
#include "model/Materials.h"
#include "shell/OperationState.h"
#include "shell/StepStandIns.h"
#include "tests/support/LandBattleGame.h"
#include "tests/support/PlayerInput.h"
#include "tests/support/ScopedCheckFlag.h"

namespace {

namespace InvCmd = LandBattleCommand;
// Zero-based row of the pop-up. OrderOnBase turns it into a click height of row * 25 + 12, so row
// 2 is clicked at y = 62, the middle of a row 25 pixels high.
constexpr int kInvasionRow = 2; // "陸上作戦：陸戦" on the land pop-up
// Clicked at y = 87. This order is given on the base under attack, while the invasion is given on
// the base that sends the force.
constexpr int kRenewalRow = 3;  // "陸上作戦：再戦"

// Each test reaches the operation phase with ReachInvasion, queues the answers to the picker and
// the dialog as steps, gives the order by clicks and then checks the document. The answers have to
// be queued before OrderOnBase, because the order opens windows that wait for them. The tests that
// queue answers take the driver down first and build it again afterwards; keep that sequence of
// reset, queue, emplace, order.
class InvasionInGameTest : public LandBattleGameTest {
protected:
    void SetUp() override {
        LandBattleGameTest::SetUp();
        // Set after the base SetUp. The tests here give no round commands of their own, so their
        // battles are fought on this one choice.
        popup.afterScript = InvCmd::NormalAttack;
    }

    // The first Japanese base with units that may invade next to an Allied base the picker offers.
    bool FindInvasion(CBase*& source, CBase*& target) {
        // The search goes through the bases in array order and through each base's neighbours in
        // slot order, and stops at the first fit, so the same opening gives the same pair. Without
        // a fit, source and target keep the values they came with.
        CTamrelDoc& doc = Doc();
        // Holds pointers into the document, so it is built for this search and not kept.
        const BaseSelectWorld world{&doc.m_Weather, &doc.m_TrainArray};
        for (int i = 0; i < doc.m_BaseArray.GetSize(); ++i) {
            CBase* base = doc.m_BaseArray.GetAtOrNull(i);
            // InvadingRow is asked here too, so a source that was found is sure to have a row for
            // the tests to enter units in.
            if (!base || base->GetSide() != kSideJapan || InvadingRow(*base) < 0) continue;
            // Neighbour slots may be null. The null test has to come first, because GetReason
            // takes the neighbour by reference. A reason of 0 means that the picker does not
            // refuse the base, and PickTarget expects the same 0 from the row it clicks.
            for (CBase* neighbour : base->m_pNeighbour)
                if (neighbour && neighbour->GetSide() == kSideAllied &&
                    CBaseSelectRules::GetReason(BaseSelectMode::kInvasion, *neighbour, base, world) == 0) {
                    source = base;
                    target = neighbour;
                    return true;
                }
        }
        return false;
    }
    // The first row of infantry with not-moved units; -1 when none.
    static int InvadingRow(const CBase& base) {
        // The row found serves three times: as the slot in the base's list, as the offset of the
        // dialog's edit field, and as the entry number in the dialog's rules. Slots without a type
        // give null and are passed over, so the row number can be higher than the number of types
        // held.
        for (int row = 0; row < CCorpsList::kMaxSlots; ++row) {
            const CCorps* type = base.m_CorpsList.GetCorps(row);
            if (type && type->m_nKind == kCorpsKindAttack && base.m_CorpsList.GetCount(row, CCorpsList::kNotMoved) > 0)
                return row;
        }
        return -1;
    }

    // Comes first in each test, before anything is counted or saved. The phases are ended first,
    // since the pair has to be chosen from the game as it stands in the operation phase.
    bool ReachInvasion(CBase*& source, CBase*& target) {
        if (!StartOpeningGame() || !EndPhasesUntil(TurnPhase::Operation)) return false;
        RecordNoticesAndSkipAnimations();
        // The pair is chosen before the stock is raised. A stock of 499 becomes 999, one of 500
        // stays, and the "before" values that the tests read later already include the addition.
        if (!FindInvasion(source, target)) return false;
        // Ammunition to take along.
        if (source->GetStock(kMaterialAmmunition, CBase::kNotMoved) < 500)
            source->AddStock(kMaterialAmmunition, CBase::kNotMoved, 500);
        return true;
    }

    // Clicks the base on the main map, opens its land operations and clicks the row.
    void OrderOnBase(CBase& base, int row) {
        // A failed ASSERT in this helper returns from the helper but not from the test that called
        // it, so the test goes on to its own wait and may report a second failure there.
        CMainFrame* frame = app.Frame();
        auto* view = dynamic_cast<CMainMapView*>(frame->GetActiveView());
        ASSERT_NE(view, nullptr);
        app.H().Click(view, base.GetDisplayPosition());
        app.H().PumpUntilIdle();
        auto* panel = dynamic_cast<CPointPanelWnd*>(frame->m_pPointPanel);
        ASSERT_NE(panel, nullptr);
        // Checked before the land operations are opened, since a click that hit some other object
        // would carry the rest of the test out on that object.
        ASSERT_EQ(panel->GetSelectedObject(), &base) << "the base under the click";
        const PanelButtonState& land = panel->GetButtons()[static_cast<size_t>(PanelButton::Land)];
        // 0 means that the button is not refused. The click below goes to the button's centre as
        // the panel itself reports it, so no panel position is written down here.
        ASSERT_EQ(land.refusal, 0);
        app.H().Click(panel, land.rect.CenterPoint());
        app.H().PumpUntilIdle();
        auto* commands = dynamic_cast<CCommandPopupWnd*>(panel->m_pCommandPopup);
        ASSERT_NE(commands, nullptr) << "the base's land operations";
        // Nothing is pumped after this click. The caller does that, with WaitForBattleScreen when
        // a battle is to open and with RunUntilPlayerWaits when none is.
        app.H().Click(commands, CPoint(47, row * 25 + 12));
    }

    // For clicks made from inside a queued step. The point is given relative to the window and
    // injected in screen coordinates, as move, press and release of button 0. It does not pump, so
    // the step can return before the window deals with the click.
    void InjectClick(CWnd& wnd, CPoint client) {
        const CPoint at = app.H().ToScreen(&wnd, client);
        app.H().Backend().InjectMouseMove(at);
        app.H().Backend().InjectButton(0, true, at);
        app.H().Backend().InjectButton(0, false, at);
    }

    // Runs as a queued step while the picker is the active window; called earlier, it fails at the
    // first ASSERT.
    void PickTarget(CBase& target) {
        auto* picker = dynamic_cast<CBaseSelectDlg*>(CWnd::GetActiveWindow());
        ASSERT_NE(picker, nullptr) << "the base picker";
        CString title;
        picker->GetWindowText(title);
        EXPECT_EQ(title, "侵攻先選択");
        int row = -1;
        // The row is found by the name shown, as a player would find it. The loop ends at the
        // first match, and row stays -1 if the target is not offered.
        for (int i = 0; i < picker->GetList().GetCount() && row < 0; ++i) {
            CString name;
            picker->GetList().GetText(i, name);
            if (name == target.GetDisplayName()) row = i;
        }
        ASSERT_GE(row, 0) << "the neighbour is offered";
        // Being listed is not enough: a row can carry a reason for refusal, so the reason must be
        // 0 as well.
        EXPECT_EQ(picker->GetReason(row), 0);
        CRect item;
        picker->GetList().GetItemRect(row, &item);
        // The item's rectangle is relative to the list, while the click is given relative to the
        // picker, so the list's corner is added. An item from 32 to 48 is clicked 40 below the
        // list's top edge.
        InjectClick(*picker, CPoint(BaseSelectLayout::kListRect.left + item.left + 20,
                                    BaseSelectLayout::kListRect.top + item.CenterPoint().y));
    }

    // The invasion dialog waiting now: the row and the ammunition take as much as they may (Space).
    CInvasionOrganizeDlg* EnterMaximum(int row) {
        // ASSERT can't be used in a function that returns a value, so the failure is recorded with
        // EXPECT and null is returned for the caller to stop on.
        auto* dlg = dynamic_cast<CInvasionOrganizeDlg*>(CWnd::GetActiveWindow());
        EXPECT_NE(dlg, nullptr) << "the invasion force dialog";
        if (!dlg) return nullptr;
        // The typed text goes to the field with the focus, so the focus is set first. Pumping in
        // each pass lets one entry be taken in before the focus moves to the next field.
        for (int id : {InvasionOrganizeLayout::kUnitEditId + row, InvasionOrganizeLayout::kAmmoEditId}) {
            dlg->GetDlgItem(id)->SetFocus();
            app.H().Backend().InjectText(" ");
            app.H().PumpUntilIdle();
        }
        return dlg;
    }

    // Queues the picker's and the dialog's answers; entered gets the units and ammunition taken.
    void QueueInvasion(CBase& target, int row, int& units, int& ammo) {
        // The steps run in the order they are added, the picker's before the dialog's. They keep
        // references to target, units and ammo, so these have to live until the steps have run;
        // row is copied.
        app.H().AddStep([&target, this] { PickTarget(target); });
        app.H().AddStep([this, row, &units, &ammo] {
            CInvasionOrganizeDlg* dlg = EnterMaximum(row);
            ASSERT_NE(dlg, nullptr);
            // Read from the rules before OK, while the dialog still exists. Until this step has
            // run, the caller's units and ammo are still 0, so they are worth comparing only after
            // the wait that follows the order.
            units = dlg->GetRules()->GetEntry(row);
            ammo = dlg->GetRules()->GetEntry(CInvasionOrganizeRules::kAmmunition);
            EXPECT_GT(units, 0);
            EXPECT_GT(ammo, 0);
            InjectClick(*dlg, InvasionOrganizeLayout::kOkButton.CenterPoint());
        });
    }

    // Looks the type up anew in place of trusting a row number, and gives 0 when the type has no
    // slot, so the count can be compared before and after a force has left.
    int NotMoved(const CBase& base, const CCorps* type) const {
        const int slot = base.m_CorpsList.FindType(type);
        return slot >= 0 ? base.m_CorpsList.GetCount(slot, CCorpsList::kNotMoved) : 0;
    }

    // Every call writes the same file again, so the bytes are returned as a string and the first
    // save can still be compared after the second. The file is read as binary to keep line-end
    // bytes as they are.
    std::string SavedGame() {
        const std::filesystem::path path = std::filesystem::path(app.folder.Path()) / "invasion-check.sav";
        EXPECT_TRUE(Doc().SaveGameFile(path.string().c_str()));
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // True when no step at all was stood in for since the last ClearRunStepStandIns, not just the
    // step of this order. The tests therefore clear the list before they give the order.
    static bool NoStandInForTheOrder() { return GetRunStepStandIns().empty(); }

    // InPicker ends the order before the dialog opens. The other three reach the dialog with a
    // complete force entered; TargetGone and SourceGone then press OK, not Cancel.
    enum class InvasionCancel { InPicker, InDialog, TargetGone, SourceGone };
    void CancelAndExpectTheSameGame(InvasionCancel how);
};

TEST_F(InvasionInGameTest, AnInvasionFromThePopUpOpensTheBattleScreenAndIsFoughtToItsEnd) {
    CBase* source = nullptr;
    CBase* target = nullptr;
    ASSERT_TRUE(ReachInvasion(source, target)) << "scenario 1 has a front the player may cross";
    // Held to the end of the test, so that it covers the fight as well. The tests that open no
    // battle screen do without it.
    const ScopedCheckFlag noReveal(NOEFFECT);
    const int row = InvadingRow(*source);
    const CCorps* type = source->m_CorpsList.GetCorps(row);
    // Counted before the order, to be compared with what is left at the base once the screen is
    // open.
    const int ready = NotMoved(*source, type);
    const int commandsBefore = Doc().m_SinarioHeader.m_nCommandsLeft;
    const int entriesBefore = Doc().m_HistoryArray.GetSize();
    ClearRunStepStandIns();

    driver.reset();
    int units = 0;
    int ammo = 0;
    QueueInvasion(*target, row, units, ammo);
    driver.emplace(app.H());
    OrderOnBase(*source, kInvasionRow);
    CLandBattleView* view = WaitForBattleScreen();
    ASSERT_TRUE(OnScreen(view)) << "the land battle screen";
    EXPECT_EQ(view->Rules().m_pSource, source);
    EXPECT_EQ(view->Rules().m_pTarget, target);
    // The whole force arrives in the attackers' not-moved column, so that column's total must
    // equal the units entered.
    EXPECT_EQ(view->Rules().m_Attacker.GetTotal(CCorpsList::kNotMoved), units);
    EXPECT_EQ(NotMoved(*source, type), ready - units) << "the force left the base";
    // The entry is added when the battle opens and stays open while it is fought. After Fight
    // there must be no open entry.
    ASSERT_EQ(Doc().m_HistoryArray.GetSize(), entriesBefore + 1);
    CHistory* entry = Doc().m_HistoryArray.GetOpenEntry();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->m_nType, CHistory::kLandAttack);
    EXPECT_EQ(entry->m_pSubject, target);
    EXPECT_TRUE(NoStandInForTheOrder()) << "code 21 is carried out, not stood in for";

    Fight(view);
    EXPECT_FALSE(OnScreen(view)) << "the battle ended and handed back";
    EXPECT_EQ(Doc().m_HistoryArray.GetOpenEntry(), nullptr);
    // Checked once the battle has been handed back: with 5 commands before the order, 4 are left,
    // however many rounds were fought.
    EXPECT_EQ(Doc().m_SinarioHeader.m_nCommandsLeft, commandsBefore - 1) << "the invasion used a command";
    EXPECT_EQ(OperationStateOf(*app.Frame()).PendingOrder(), -1);
}

// The whole conquest as the player plays it: the pop-up, the picker, the dialog, the rounds. Some
// 950 attackers meet a garrison of 10 whose neighbours are under attack too, so it cannot retreat
// and holds to the last; the base is taken, the history keeps the capture, the map is the
// player's again, and no step on the way was stood in for.
TEST_F(InvasionInGameTest, AnInvasionFromThePopUpTakesTheBaseWithNothingStoodIn) {
    CBase* source = nullptr;
    CBase* target = nullptr;
    ASSERT_TRUE(ReachInvasion(source, target));
    const ScopedCheckFlag noReveal(NOEFFECT);
    const int row = InvadingRow(*source);
    CCorps* type = source->m_CorpsList.GetCorps(row);
    // The units go into the row that the dialog step fills later, so the maximum it enters
    // includes them. The ammunition is raised along with them.
    source->m_CorpsList.AddCount(row, CCorpsList::kNotMoved, 800);
    source->AddStock(kMaterialAmmunition, CBase::kNotMoved, 5000);
    // The garrison's type has to be read before Clear, which empties the slot it is read from.
    // FindOrAdd then gives that type a slot again for its 10 units.
    CCorps* defender = target->m_CorpsList.GetCorps(0);
    ASSERT_NE(defender, nullptr) << "the Allied base has a garrison";
    target->m_CorpsList.Clear();
    target->m_CorpsList.AddCount(target->m_CorpsList.FindOrAdd(defender), CCorpsList::kNotMoved, 10);
    // A battle attacker is set up at each Allied neighbour to rule it out as a place to retreat
    // to. This comes after ReachInvasion, so it has no part in choosing the pair, and the ASSERT
    // below confirms that it worked.
    for (CBase* neighbour : target->m_pNeighbour)
        if (neighbour && neighbour->GetSide() == kSideAllied) neighbour->EnsureBattleAttacker();
    ASSERT_EQ(target->ChooseRetreatBase(nullptr), nullptr) << "nowhere to retreat to";
    const int entriesBefore = Doc().m_HistoryArray.GetSize();
    ClearRunStepStandIns();
    StartStandInTurn();
    // Cleared last before the order, so that the texts read after the battle belong to this
    // invasion.
    notices->Clear();

    driver.reset();
    int units = 0;
    int ammo = 0;
    QueueInvasion(*target, row, units, ammo);
    driver.emplace(app.H());
    OrderOnBase(*source, kInvasionRow);
    CLandBattleView* view = WaitForBattleScreen();
    ASSERT_TRUE(OnScreen(view)) << "the land battle screen";
    EXPECT_EQ(view->Rules().m_Attacker.GetTotal(CCorpsList::kNotMoved), units);
    Fight(view);

    EXPECT_FALSE(OnScreen(view)) << "the battle ended and handed back";
    EXPECT_GE(popup.round, 1) << "at least one round was fought";
    const std::vector<std::string> told = notices->Texts();
    EXPECT_NE(std::find(told.begin(), told.end(), "防御側全滅！"), told.end());
    EXPECT_EQ(target->GetSide(), kSideJapan) << "the base was taken";
    EXPECT_EQ(target->GetBattleAttacker(), nullptr) << "no battle goes on there";
    // Counted in both columns, since the check is that the victors are there, whether or not they
    // count as moved.
    EXPECT_GT(target->m_CorpsList.GetCount(target->m_CorpsList.FindType(type), CCorpsList::kBoth), 0)
        << "the victors hold the base";
    ASSERT_GT(Doc().m_HistoryArray.GetSize(), entriesBefore);
    // The size before the order is also the index of the first entry added after it: with 12
    // entries before, the battle is entry 12. More entries may follow it, which is why the size is
    // only required to have grown.
    const CHistory* entry = Doc().m_HistoryArray.GetAtOrNull(entriesBefore);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->m_nType, CHistory::kLandAttack);
    EXPECT_EQ(entry->m_pSubject, target);
    ASSERT_NE(entry->m_pLandBattle, nullptr);
    EXPECT_EQ(entry->m_pLandBattle->m_nOutcome, CLandBattleInfo::kOutcomeTaken);
    EXPECT_EQ(app.Frame()->GetActiveView(), app.Frame()->m_pMainMapView) << "back on the map";
    EXPECT_FALSE(app.Frame()->IsBusy()) << "the map is the player's again";
    EXPECT_TRUE(GetRunStepStandIns().empty()) << "no stand-in ran";
    // Each notice is searched for "未実装" (not implemented), so a step that merely announces itself
    // as such fails the test too.
    for (const std::string& text : told)
        EXPECT_EQ(text.find("未実装"), std::string::npos) << text;
}

TEST_F(InvasionInGameTest, AnInvasionOfABaseWhoseBattleGoesOnJoinsItWithoutTheScreen) {
    CBase* source = nullptr;
    CBase* target = nullptr;
    ASSERT_TRUE(ReachInvasion(source, target));
    const int row = InvadingRow(*source);
    CCorps* type = source->m_CorpsList.GetCorps(row);
    const int ready = NotMoved(*source, type);
    // Read after ReachInvasion, so a top-up of the stock is already in it and the difference later
    // is exactly what the force took.
    const int stockBefore = source->GetStock(kMaterialAmmunition, CBase::kNotMoved);
    // The battle carried on from an earlier turn: 5 of the type and 30 rounds.
    target->EnsureBattleAttacker();
    // Kept to be compared after the order: the reinforcement has to go into this same object, not
    // into a new one. If 12 units and 100 rounds are entered, it ends with 5 + 12 = 17 units and
    // 30 + 100 = 130 rounds.
    CCorpsListPlus* stack = target->GetBattleAttacker();
    stack->AddCount(stack->FindOrAdd(type), CCorpsList::kNotMoved, 5);
    stack->SetAmmo(30);
    const int commandsBefore = Doc().m_SinarioHeader.m_nCommandsLeft;
    const int entriesBefore = Doc().m_HistoryArray.GetSize();

    driver.reset();
    int units = 0;
    int ammo = 0;
    QueueInvasion(*target, row, units, ammo);
    driver.emplace(app.H());
    OrderOnBase(*source, kInvasionRow);
    // No battle screen is expected, so the wait here is for the player's turn to act.
    ASSERT_TRUE(RunUntilPlayerWaits());

    EXPECT_FALSE(OnScreen(BattleScreen())) << "no battle screen";
    ASSERT_EQ(target->GetBattleAttacker(), stack);
    EXPECT_EQ(stack->GetCount(stack->FindType(type), CCorpsList::kNotMoved), 5 + units);
    EXPECT_EQ(stack->GetAmmo(), 30 + ammo);
    EXPECT_EQ(NotMoved(*source, type), ready - units);
    EXPECT_EQ(source->GetStock(kMaterialAmmunition, CBase::kNotMoved), stockBefore - ammo) << "the base pays";
    EXPECT_EQ(Doc().m_HistoryArray.GetSize(), entriesBefore) << "no battle entry";
    EXPECT_EQ(Doc().m_SinarioHeader.m_nCommandsLeft, commandsBefore - 1) << "the reinforcement used a command";
    EXPECT_EQ(OperationStateOf(*app.Frame()).PendingOrder(), -1);
    EXPECT_FALSE(app.Frame()->IsBusy());
}

TEST_F(InvasionInGameTest, ABattleCarriedIntoTheNextTurnIsRenewedFromThePopUp) {
    CBase* source = nullptr;
    CBase* target = nullptr;
    ASSERT_TRUE(ReachInvasion(source, target));
    const ScopedCheckFlag noReveal(NOEFFECT);
    // Neither side holds the ground in four rounds; the player goes on into the next turn.
    notices->AnswerQuestions(IDYES);
    const int row = InvadingRow(*source);
    driver.reset();
    int units = 0;
    int ammo = 0;
    QueueInvasion(*target, row, units, ammo);
    driver.emplace(app.H());
    OrderOnBase(*source, kInvasionRow);
    CLandBattleView* view = WaitForBattleScreen();
    ASSERT_TRUE(OnScreen(view));
    Fight(view);
    ASSERT_FALSE(OnScreen(view));
    // The pointer is held across the turn change, and the later comparison requires the battle to
    // keep this same object.
    CCorpsListPlus* stack = target->GetBattleAttacker();
    ASSERT_NE(stack, nullptr) << "the battle goes on";
    ASSERT_EQ(target->GetSide(), kSideAllied);

    // Uses the driver built before the order. PlayTurns must report one whole turn; the phases are
    // then ended up to the next operation phase, where orders can be given again.
    const CPlayDriver::Outcome outcome = driver->PlayTurns(1);
    ASSERT_EQ(outcome.turnsPlayed, 1) << outcome.Describe();
    ASSERT_TRUE(EndPhasesUntil(TurnPhase::Operation));
    ASSERT_EQ(target->GetBattleAttacker(), stack);
    // 0 at the start of the new turn and 1 after the renewal, so it marks a battle already renewed
    // this turn.
    ASSERT_EQ(stack->m_bJapanContinued, 0);
    // The values are read again here because the turn played in between may have changed them.
    const int fighting = stack->GetTotal(CCorpsList::kNotMoved);
    const int commandsBefore = Doc().m_SinarioHeader.m_nCommandsLeft;
    const int entriesBefore = Doc().m_HistoryArray.GetSize();
    ClearRunStepStandIns();
    notices->Clear();
    // Counts from zero again for the second battle.
    popup.round = 0;

    // The click goes to the attacked base itself, although it is still Allied. No answers are
    // queued, since a renewal asks for neither a target nor a force, and so there is no source
    // base in the rules below.
    OrderOnBase(*target, kRenewalRow);
    view = WaitForBattleScreen();
    ASSERT_TRUE(OnScreen(view)) << "the renewed battle's screen";
    EXPECT_EQ(view->Rules().m_pSource, nullptr);
    EXPECT_EQ(view->Rules().m_pTarget, target);
    EXPECT_EQ(view->Rules().m_Attacker.GetTotal(CCorpsList::kNotMoved), fighting);
    EXPECT_EQ(stack->m_bJapanContinued, 1) << "renewed this turn";
    ASSERT_EQ(Doc().m_HistoryArray.GetSize(), entriesBefore + 1);
    ASSERT_NE(Doc().m_HistoryArray.GetOpenEntry(), nullptr);
    EXPECT_EQ(Doc().m_HistoryArray.GetOpenEntry()->m_pSubject, target);
    EXPECT_TRUE(NoStandInForTheOrder()) << "code 22 is carried out, not stood in for";
    Fight(view);
    EXPECT_FALSE(OnScreen(view));
    EXPECT_EQ(Doc().m_SinarioHeader.m_nCommandsLeft, commandsBefore - 1) << "the renewal used a command";
}

// Shared by the four cancel tests. It saves the game, gives an invasion order that ends without a
// force in the way asked for, and saves again. Any stock added by ReachInvasion is in both saves.
void InvasionInGameTest::CancelAndExpectTheSameGame(InvasionCancel how) {
    CBase* source = nullptr;
    CBase* target = nullptr;
    ASSERT_TRUE(ReachInvasion(source, target));
    const int row = InvadingRow(*source);
    const std::string before = SavedGame();
    ASSERT_FALSE(before.empty());
    ClearRunStepStandIns();

    driver.reset();
    bool sawDialog = false;
    CBase* gone = how == InvasionCancel::SourceGone ? source : target;
    int goneIndex = -1;
    // Both steps refer to local variables here. That holds because RunUntilPlayerWaits runs them
    // before this function returns.
    app.H().AddStep([&] {
        if (how != InvasionCancel::InPicker) {
            PickTarget(*target);
            return;
        }
        ASSERT_NE(dynamic_cast<CBaseSelectDlg*>(CWnd::GetActiveWindow()), nullptr) << "the base picker";
        PressKey(app.H().Backend(), VK_ESCAPE);
    });
    // Queued when a dialog will open. After Escape in the picker there is none, and the step would
    // be left waiting.
    if (how != InvasionCancel::InPicker) {
        app.H().AddStep([&] {
            CInvasionOrganizeDlg* dlg = EnterMaximum(row);
            ASSERT_NE(dlg, nullptr);
            sawDialog = true;
            // The force is complete, so if the order comes to nothing, that is not because an
            // entry was lacking.
            EXPECT_TRUE(dlg->GetRules()->IsOkEnabled());
            if (how == InvasionCancel::InDialog) {
                InjectClick(*dlg, InvasionOrganizeLayout::kCancelButton.CenterPoint());
                return;
            }
            // The target or the source leaves the game while the dialog is open; the player presses OK.
            goneIndex = Doc().m_BaseArray.IndexOfObject(gone);
            ASSERT_GE(goneIndex, 0);
            // Takes the base out of the array while the test keeps its pointer, which is put back
            // below. The index is noted first, as it can't be looked up afterwards.
            Doc().m_BaseArray.RemoveAt(goneIndex);
            InjectClick(*dlg, InvasionOrganizeLayout::kOkButton.CenterPoint());
        });
    }
    driver.emplace(app.H());
    OrderOnBase(*source, kInvasionRow);
    ASSERT_TRUE(RunUntilPlayerWaits());
    // Put back at its old index before the second save. Removing index 7 moved base 8 to 7;
    // inserting there again restores every position, so a difference in the bytes comes from the
    // order itself.
    if (goneIndex >= 0) Doc().m_BaseArray.InsertAt(goneIndex, gone);
    EXPECT_EQ(sawDialog, how != InvasionCancel::InPicker);
    EXPECT_FALSE(OnScreen(BattleScreen()));
    EXPECT_EQ(OperationStateOf(*app.Frame()).PendingOrder(), -1);
    EXPECT_FALSE(app.Frame()->IsBusy()) << "the map is the player's again";
    EXPECT_TRUE(NoStandInForTheOrder());
    // Compared inside EXPECT_TRUE so that a failure prints this short message and not two whole
    // saved games.
    EXPECT_TRUE(SavedGame() == before) << "the saved game changed";
}

// Leaves by Escape, before a target is chosen.
TEST_F(InvasionInGameTest, CancelInThePickerLeavesTheSavedGameAsItWas) {
    CancelAndExpectTheSameGame(InvasionCancel::InPicker);
}

// Leaves by the Cancel button with units and ammunition already entered.
TEST_F(InvasionInGameTest, CancelInTheDialogLeavesTheSavedGameAsItWas) {
    CancelAndExpectTheSameGame(InvasionCancel::InDialog);
}

// The source is still in the game here, so the units and ammunition entered must still be there
// after OK.
TEST_F(InvasionInGameTest, ATargetGoneWhileTheDialogWasOpenEndsTheOrderWithoutEffect) {
    CancelAndExpectTheSameGame(InvasionCancel::TargetGone);
}

// The dialog's own source is out of the array when OK is pressed. It is put back before the
// comparison, which shows that nothing was taken from it.
TEST_F(InvasionInGameTest, ASourceGoneWhileTheDialogWasOpenEndsTheOrderWithoutEffect) {
    CancelAndExpectTheSameGame(InvasionCancel::SourceGone);
}

} // namespace
