// An airborne drop joined by a land attack in the whole program, headless, from scenario 1: in the
// operation phase a Japanese base next to an Allied one orders "航空作戦：空挺作戦" (its mission
// dialog stands in here: transports and paratroops ready), the Allied base is the target, the
// player answers "協同攻撃を行いますか？" with Yes, picks the same base in "協同攻撃元選択" and
// sends infantry and ammunition in the invasion force dialog. The group flies, drops its troops
// over the base, and the land battle opens with the paratroops that landed and the marching
// units, fought to its end; the mission costs one command. A drop on Wake joined by a fleet's
// landing puts the transport's troops ashore only when the battle opens. Cancel in the dialog
// brings the picker back, and Cancel there leaves the order pending and the saved game byte for
// byte as it was; a target gone while the dialog was open ends the order without effect.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>

#include "air/AirForce.h"
#include "air/AirMissionCodes.h"
#include "air/AirOrganizeBase.h"
#include "airops/BombingBaseView.h"
#include "core/CheckFlags.h"
#include "core/OperationCommands.h"
#include "core/TurnPhases.h"
#include "land/BaseSelectDlg.h"
#include "land/BaseSelectLayout.h"
#include "land/BaseSelectRules.h"
#include "land/InvasionOrganizeDlg.h"
#include "land/InvasionOrganizeLayout.h"
#include "land/LandBattleLayout.h"
#include "land/LandBattleRoundWnd.h"
#include "land/LandBattleView.h"
#include "land/LandingOrganizeDlg.h"
#include "land/LandingOrganizeLayout.h"
#include "model/Air.h"
#include "model/AirArray.h"
#include "model/AirTables.h"
#include "model/CarryList.h"
#include "model/Class.h"
#include "model/Corps.h"
#include "model/CorpsArray.h"
#include "model/CorpsTables.h"
#include "model/History.h"
#include "model/HistoryArray.h"
#include "model/LandBattleCommands.h"
#include "model/Materials.h"
#include "model/Ship.h"
#include "model/ShipArray.h"
#include "model/TF.h"
#include "model/TFArray.h"
#include "model/Weather.h"
#include "shell/AirMissionFlow.h"
#include "shell/MainFrameSeams.h"
#include "shell/OperationState.h"
#include "tests/support/LandBattleGame.h"
#include "tests/support/PlayerInput.h"
#include "tests/support/ScopedCheckFlag.h"

namespace {

namespace DropCmd = LandBattleCommand;

// The mission the stand-in for the base's mission dialog gives, once.
std::unique_ptr<CAirOrganize> g_readyDrop;
// Has the signature of the frame's dialog runner and ignores its arguments. Moving the mission out
// leaves g_readyDrop empty, so a second call would return null. It is a plain function fed by a
// global because s_parts stores its address.
std::unique_ptr<CAirOrganize> GiveReadyDrop(CWnd*, CBase*, int, std::unique_ptr<CAirOrganize>) {
    return std::move(g_readyDrop);
}

// What the pop-up hands over with its command.
struct AirborneCommand : IOperationCommandSource {
    // Keeps a bare pointer and owns nothing, so the base or fleet passed in must outlive the
    // command.
    explicit AirborneCommand(CBasePoint* object) : object(object) {}
    int GetCommandCode() const override { return OperationCommand::Airborne; }
    CBasePoint* GetCommandObject() const override { return object; }
    CBasePoint* object;
};

// Equip adds these numbers to the source base and ReadyTheDrop sends the same numbers off, so the
// mission never asks for more than was supplied.
constexpr int kTransports = 30;
constexpr int kParatroops = 20;

// Drives the whole program through one order. A test first calls ReachDrop or ReachDropOnWake,
// then ReadyTheDrop, queues the answers to the dialogs, and calls OrderDropOnTarget. FlyAndDrop
// then follows the flight until the land battle is on screen. The helpers leave what they saw in
// the members for the test to check.
class AirborneJointAttackInGameTest : public LandBattleGameTest {
protected:
    void SetUp() override {
        LandBattleGameTest::SetUp();
        popup.afterScript = DropCmd::NormalAttack;
        m_previousDialog = CMainFrame::s_parts.airOrganizeBaseDlg;
    }
    // The dialog runner is a static of CMainFrame and would otherwise stay replaced for later
    // tests. A mission that was never handed over is released before the base class ends the game,
    // since it was built on one of its bases.
    void TearDown() override {
        CMainFrame::s_parts.airOrganizeBaseDlg = m_previousDialog;
        g_readyDrop.reset();
        LandBattleGameTest::TearDown();
    }

    // Finds a row with units that have not moved yet, since a row whose units have all moved has
    // none to send. Returns -1 if there is none. The row number also selects the edit field in the
    // invasion dialog.
    static int FirstRowOfKind(const CBase& base, int kind) {
        for (int row = 0; row < CCorpsList::kMaxSlots; ++row) {
            const CCorps* type = base.m_CorpsList.GetCorps(row);
            if (type && type->m_nKind == kind && base.m_CorpsList.GetCount(row, CCorpsList::kNotMoved) > 0) return row;
        }
        return -1;
    }
    // Looks the type up afresh on each call, so it stays right if rows shift, and counts a type
    // that has left the list as 0.
    int NotMoved(const CBase& base, const CCorps* type) const {
        const int slot = base.m_CorpsList.FindType(type);
        return slot >= 0 ? base.m_CorpsList.GetCount(slot, CCorpsList::kNotMoved) : 0;
    }

    // In the first operation phase, in fine weather: a Japanese base with infantry next to an
    // Allied base it may join an attack on, given transports and paratroops; the mission that
    // the base's dialog will give.
    bool ReachDrop() {
        if (!StartOpeningGame() || !EndPhasesUntil(TurnPhase::Operation)) return false;
        RecordNoticesAndSkipAnimations();
        CTamrelDoc& doc = Doc();
        // Every weather code is set to fine before the base rules are asked, so the choice of the
        // front does not depend on the weather of the game.
        for (int& code : doc.m_Weather.m_anCode)
            code = kWeatherFine;
        const BaseSelectWorld world{&doc.m_Weather, &doc.m_TrainArray};
        for (int i = 0; i < doc.m_BaseArray.GetSize() && !source; ++i) {
            CBase* base = doc.m_BaseArray.GetAtOrNull(i);
            // Skips empty entries, bases of the other side and bases without unmoved infantry,
            // because the infantry is what later marches in the joint attack.
            if (!base || base->GetSide() != kSideJapan || FirstRowOfKind(*base, kCorpsKindAttack) < 0) continue;
            // The neighbour array can hold null entries. A reason of 0 from GetReason means that
            // the joint attack is allowed, so the picker should later offer this base.
            for (CBase* neighbour : base->m_pNeighbour)
                if (neighbour && neighbour->GetSide() == kSideAllied &&
                    CBaseSelectRules::GetReason(BaseSelectMode::kCooperativeAttack, *base, neighbour, world) == 0) {
                    source = base;
                    target = neighbour;
                    break;
                }
        }
        // Equip uses source, so it runs only when a front was found.
        return source && Equip();
    }

    // The source gets transports and paratroops, fuel and ammunition to fly and march with.
    bool Equip() {
        CTamrelDoc& doc = Doc();
        for (int i = 0; i < doc.m_AirArray.GetSize() && !transport; ++i)
            if (CAir* type = doc.m_AirArray.GetAtOrNull(i); type && type->m_nKind == kAirKindTransport)
                transport = type;
        for (int i = 0; i < doc.m_CorpsArray.GetSize() && !paratroops; ++i)
            if (CCorps* type = doc.m_CorpsArray.GetAtOrNull(i); type && type->m_nKind == kCorpsKindAirborne)
                paratroops = type;
        // Both types must exist before anything is added to the base.
        if (!transport || !paratroops) return false;
        source->m_nAirfield = 100;
        source->AddStock(kMaterialFuel, CBase::kNotMoved, 5000);
        source->AddStock(kMaterialAmmunition, CBase::kNotMoved, 500);
        // A negative slot means that the base's list has no place for the type, and setting up the
        // test fails rather than writing to a bad slot.
        const int airSlot = source->m_AirList.FindOrAddSlot(transport);
        if (airSlot < 0) return false;
        source->m_AirList.AddCount(airSlot, CAirList::kNotMoved, kTransports);
        const int troopSlot = source->m_CorpsList.FindOrAdd(paratroops);
        if (troopSlot < 0) return false;
        source->m_CorpsList.AddCount(troopSlot, CCorpsList::kNotMoved, kParatroops);
        // Looked up after the paratroops have taken their slot, so the number matches the list
        // that the dialog will show.
        infantryRow = FirstRowOfKind(*source, kCorpsKindAttack);
        infantry = source->m_CorpsList.GetCorps(infantryRow);
        return true;
    }

    // The drop on Wake from the first Japanese base with infantry, a Japanese fleet off Wake with a
    // transport carrying 20 infantry and 400 rounds.
    bool ReachDropOnWake() {
        // Unlike ReachDrop, this needs no neighbouring front: the fleet makes the joint attack, so
        // any Japanese base with infantry can send the drop.
        if (!StartOpeningGame() || !EndPhasesUntil(TurnPhase::Operation)) return false;
        RecordNoticesAndSkipAnimations();
        CTamrelDoc& doc = Doc();
        for (int& code : doc.m_Weather.m_anCode)
            code = kWeatherFine;
        target = FindBase("ｳｪｰｸ");
        if (!target || target->GetSide() != kSideAllied) return false;
        // Wake's aircraft are away: no fighter rises against the drop.
        target->m_AirList.Clear();
        for (int i = 0; i < doc.m_BaseArray.GetSize() && !source; ++i) {
            CBase* base = doc.m_BaseArray.GetAtOrNull(i);
            if (base && base->GetSide() == kSideJapan && FirstRowOfKind(*base, kCorpsKindAttack) >= 0) source = base;
        }
        if (!source || !Equip()) return false;
        for (int i = 0; i < doc.m_TFArray.GetSize() && !fleet; ++i)
            if (CTF* f = doc.m_TFArray.GetAtOrNull(i); f && f->GetSide() == kSideJapan) fleet = f;
        for (int i = 0; i < doc.m_ShipArray.GetSize() && !ship; ++i) {
            CShip* s = doc.m_ShipArray.GetAtOrNull(i);
            // Two cargo slots are required, one for the infantry and one for the ammunition loaded
            // below.
            if (s && s->m_nAllegiance == kSideJapan && s->m_pCargo && s->m_pCargo->m_nSlotCount >= 2 && s->m_pClass &&
                s->m_pClass->m_nType == kShipTypeTransport)
                ship = s;
        }
        if (!fleet || !ship) return false;
        // The fleet is taken out of port first and then placed off the target, so that it lies at
        // sea where it can land troops.
        fleet->SetPortBase(nullptr);
        fleet->SetPosition(target->GetOffshorePoint());
        // Cleared here so that the value 1 checked at the end of the test must come from this
        // landing.
        fleet->m_bLandCommandDone = 0;
        ship->m_pLocation = fleet;
        // The hold is emptied before loading, so the 20 infantry and 400 rounds are the whole
        // cargo and the test can expect exact numbers.
        ship->m_pCargo->Clear();
        ship->m_pCargo->AddAmount(ship->m_pCargo->FindOrAddCorps(infantry), CCarryList::kNotMoved, 20);
        ship->m_pCargo->AddAmount(ship->m_pCargo->FindOrAddMaterial(kMaterialAmmunition), CCarryList::kNotMoved, 400);
        return true;
    }

    // The mission the base's dialog would give: all the transports with all the paratroops.
    void ReadyTheDrop() {
        // Builds the mission from the source base as Equip left it, so it must run after ReachDrop
        // or ReachDropOnWake.
        auto mission = std::make_unique<CAirOrganizeBase>(source);
        mission->m_nMission = kAirMissionAirborne;
        // The slot is found by type because the base may hold other aircraft in front of the
        // transports.
        for (int slot = 0; slot < CAirOrganizeBase::kSlots; ++slot)
            if (mission->GetAirList().GetAir(slot) == transport) mission->SetAssigned(slot, kTransports);
        // Runs after the assignment, so the range is worked out with the transports in the group.
        mission->UpdateRange();
        // The troops travel in a list of their own, which the mission owns. The base's garrison is
        // not changed here.
        mission->m_pAirborneTroops = std::make_unique<CCorpsList>();
        mission->m_pAirborneTroops->AddCount(mission->m_pAirborneTroops->FindOrAdd(paratroops), CCorpsList::kNotMoved,
                                             kParatroops);
        g_readyDrop = std::move(mission);
        CMainFrame::s_parts.airOrganizeBaseDlg = &GiveReadyDrop;
    }

    // Turns a point inside the window into a screen point, then sends move, press and release
    // there, so the click takes the same path as a player's.
    void InjectClick(CWnd& wnd, CPoint client) {
        const CPoint at = app.H().ToScreen(&wnd, client);
        app.H().Backend().InjectMouseMove(at);
        app.H().Backend().InjectButton(0, true, at);
        app.H().Backend().InjectButton(0, false, at);
    }

    // The joint-attack picker waiting now: the place is offered and picked.
    void PickOrigin(CBasePoint& origin) {
        auto* picker = dynamic_cast<CBaseSelectDlg*>(CWnd::GetActiveWindow());
        ASSERT_NE(picker, nullptr) << "the base picker";
        // Counted only after the window has proved to be the picker, so the total tells how often
        // it really appeared.
        ++pickersSeen;
        CString title;
        picker->GetWindowText(title);
        EXPECT_EQ(title, "協同攻撃元選択");
        int row = -1;
        for (int i = 0; i < picker->GetList().GetCount() && row < 0; ++i) {
            CString name;
            picker->GetList().GetText(i, name);
            // Rows are matched by the shown name, as a player would find them, and this works for
            // a base and for a fleet alike. The loop ends at the first match.
            if (name == origin.GetDisplayName()) row = i;
        }
        ASSERT_GE(row, 0) << "the place is offered";
        EXPECT_EQ(picker->GetReason(row), 0);
        CRect item;
        picker->GetList().GetItemRect(row, &item);
        // The item rectangle is relative to the list while the click is relative to the dialog, so
        // the list's corner is added. The point lies 20 pixels into the row and halfway down it.
        InjectClick(*picker, CPoint(BaseSelectLayout::kListRect.left + item.left + 20,
                                    BaseSelectLayout::kListRect.top + item.CenterPoint().y));
    }
    void CancelPicker() {
        ASSERT_NE(dynamic_cast<CBaseSelectDlg*>(CWnd::GetActiveWindow()), nullptr) << "the picker again";
        ++pickersSeen;
        PressKey(app.H().Backend(), VK_ESCAPE);
    }

    // The invasion dialog waiting now: the infantry row and the ammunition take as much as they
    // may; OK or Cancel.
    void AnswerInvasion(bool ok) {
        auto* dlg = dynamic_cast<CInvasionOrganizeDlg*>(CWnd::GetActiveWindow());
        ASSERT_NE(dlg, nullptr) << "the invasion force dialog";
        EXPECT_EQ(dlg->GetCaptionPlate(), InvasionOrganizeLayout::kPlateCooperative) << "the co-operative attack";
        // The edit field of a unit row has the id kUnitEditId plus the row, so row 3 would be
        // kUnitEditId + 3. This works because infantryRow counts rows in the same list.
        for (int id : {InvasionOrganizeLayout::kUnitEditId + infantryRow, InvasionOrganizeLayout::kAmmoEditId}) {
            dlg->GetDlgItem(id)->SetFocus();
            app.H().Backend().InjectText(" ");
            // Lets the dialog take in the typed space before the focus moves on to the next field.
            app.H().PumpUntilIdle();
        }
        // The amounts are read before the button is clicked, because the dialog may be gone
        // afterwards. The tests compare them with what leaves the base.
        marching = dlg->GetRules()->GetEntry(infantryRow);
        ammo = dlg->GetRules()->GetEntry(CInvasionOrganizeRules::kAmmunition);
        EXPECT_GT(marching, 0);
        EXPECT_GT(ammo, 0);
        InjectClick(*dlg, ok ? InvasionOrganizeLayout::kOkButton.CenterPoint()
                             : InvasionOrganizeLayout::kCancelButton.CenterPoint());
    }

    void OrderDropOnTarget() {
        // Lives on the stack while its address travels in a message. The pump after the post must
        // handle the message before this function returns.
        AirborneCommand command(source);
        // The cast to the interface comes before the cast to LPARAM, so that the number holds the
        // address of the interface, the type the step is meant to be read back as.
        PostStep(*app.Frame(), TurnStep::OperationCommand,
                 reinterpret_cast<LPARAM>(static_cast<const IOperationCommandSource*>(&command)));
        app.H().PumpUntilIdle();
        ASSERT_NE(app.Frame()->AirMission().m_pAirOrganize, nullptr) << "the mission waits for its target";
        // The target is marked on the panel first and confirmed by the AirTarget step afterwards,
        // with the queue drained between the two.
        PostStep(*app.Frame(), TurnStep::PanelMark, reinterpret_cast<LPARAM>(target));
        app.H().PumpUntilIdle();
        PostStep(*app.Frame(), TurnStep::AirTarget, reinterpret_cast<LPARAM>(target));
        // The question, the picker and the force dialog come up during this pump, so the test must
        // have queued its answers before calling this method.
        app.H().PumpUntilIdle();
    }

    // The flight, the raid screen's drop (Enter at each panel) and the land battle screen after it.
    CLandBattleView* FlyAndDrop() {
        CMainFrame& frame = *app.Frame();
        // A limit so that a stuck flight ends the test: 20000 passes of 50 advance the clock by at
        // most 1000000.
        for (int step = 0; step < 20000; ++step) {
            app.H().PumpUntilIdle();
            CLandBattleView* view = BattleScreen();
            // The view is returned only once its reveal has ended, so the caller can start the
            // rounds at once.
            if (OnScreen(view) && !view->IsRevealing()) return view;
            // Read again on each pass, because the raid screen appears during the flight and is
            // gone before the battle.
            auto* raid = dynamic_cast<CBombingBaseView*>(frame.m_pBombingBaseView);
            if (raid && frame.GetActiveView() == raid) {
                raidSeen = true;
                if (raid->WaitsForContinue()) {
                    // Enter closes one panel and the loop starts over without moving the clock, so
                    // the next panel is looked for first.
                    app.H().Key(VK_RETURN);
                    continue;
                }
            }
            // A frame that is no longer busy has finished the operation without opening a battle.
            // The null result makes the caller's OnScreen check fail.
            if (!frame.IsBusy()) return nullptr;
            app.H().AdvanceTime(50);
        }
        return nullptr;
    }

    // Returns the bytes of a fresh save. Each call writes to the same path, so the tests keep the
    // earlier state as a string. A file that cannot be read gives an empty string, which they rule
    // out with an assertion before comparing.
    std::string SavedGame() {
        const std::filesystem::path path = std::filesystem::path(app.folder.Path()) / "airborne-check.sav";
        EXPECT_TRUE(Doc().SaveGameFile(path.string().c_str()));
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // These pointers refer to objects of the running game and own nothing. The Reach methods fill
    // them, and their search loops stop as soon as one is set, so they must be null at the start.
    CBase* source = nullptr;
    CBase* target = nullptr;
    CTF* fleet = nullptr;
    CShip* ship = nullptr;
    CAir* transport = nullptr;
    CCorps* paratroops = nullptr;
    CCorps* infantry = nullptr;
    int infantryRow = -1;
    // Filled by AnswerInvasion with the amounts the dialog accepted. Zero afterwards means that
    // the dialog was never reached.
    int marching = 0;
    int ammo = 0;
    int pickersSeen = 0;
    bool raidSeen = false;

private:
    AirOrganizeDialogRunner m_previousDialog = nullptr;
};

TEST_F(AirborneJointAttackInGameTest, ADropJoinedFromANeighbourBaseIsFoughtInTheLandBattle) {
    ASSERT_TRUE(ReachDrop()) << "scenario 1 has a front with transports and paratroops to give";
    const ScopedCheckFlag noReveal(NOEFFECT);
    // The counts are taken after ReachDrop has supplied the base, so the added ammunition is part
    // of the starting value.
    const int infantryBefore = NotMoved(*source, infantry);
    const int ammoBefore = source->GetStock(kMaterialAmmunition, CBase::kNotMoved);
    const int commandsBefore = Doc().m_SinarioHeader.m_nCommandsLeft;
    const int entriesBefore = Doc().m_HistoryArray.GetSize();
    ReadyTheDrop();

    // The answers are queued while there is no driver, and the new one is created on the same
    // harness just before the order, when the whole script is in place.
    driver.reset();
    notices->Answer(IDYES); // "協同攻撃を行いますか？"
    app.H().AddStep([this] { PickOrigin(*source); });
    app.H().AddStep([this] { AnswerInvasion(true); });
    driver.emplace(app.H());
    OrderDropOnTarget();
    ASSERT_FALSE(notices->Questions().empty());
    EXPECT_EQ(notices->Questions().front(), "協同攻撃を行いますか？");
    EXPECT_EQ(pickersSeen, 1);
    EXPECT_EQ(NotMoved(*source, infantry), infantryBefore) << "the marching units stay until the battle opens";
    // The order adds exactly one history entry, and that entry stays open through the flight until
    // the battle has ended.
    ASSERT_EQ(Doc().m_HistoryArray.GetSize(), entriesBefore + 1);
    ASSERT_NE(Doc().m_HistoryArray.GetOpenEntry(), nullptr);
    EXPECT_EQ(Doc().m_HistoryArray.GetOpenEntry()->m_nType, CHistory::kLandAttack);
    EXPECT_EQ(Doc().m_HistoryArray.GetOpenEntry()->m_pSubject, target);
    // Zero is expected because the mission carries all kParatroops, which relies on the base
    // having had none of this type before Equip.
    EXPECT_EQ(NotMoved(*source, paratroops), 0) << "the paratroops flew off";

    CLandBattleView* view = FlyAndDrop();
    EXPECT_TRUE(raidSeen) << "the drop over the base";
    ASSERT_TRUE(OnScreen(view)) << "the land battle after the drop";
    EXPECT_EQ(view->Rules().m_pSource, source);
    EXPECT_EQ(view->Rules().m_pTarget, target);
    const CCorpsListBattle& attacker = view->Rules().m_Attacker;
    const int landed = attacker.GetCount(attacker.FindType(paratroops), CCorpsList::kNotMoved);
    EXPECT_GT(landed, 0) << "paratroops on the ground";
    // Some may be lost on the way down, so the test accepts any number from 1 to 20 rather than a
    // fixed one.
    EXPECT_LE(landed, kParatroops);
    EXPECT_EQ(attacker.GetCount(attacker.FindType(infantry), CCorpsList::kNotMoved), marching);
    EXPECT_EQ(NotMoved(*source, infantry), infantryBefore - marching) << "the marching units left as it opened";
    EXPECT_EQ(source->GetStock(kMaterialAmmunition, CBase::kNotMoved), ammoBefore - ammo) << "with their ammunition";
    EXPECT_EQ(app.Frame()->m_pBombingBaseView, nullptr) << "the raid screen is gone";

    FightRounds(view);
    ASSERT_TRUE(RunUntilPlayerWaits());
    EXPECT_FALSE(OnScreen(view)) << "the battle ended and handed back";
    EXPECT_EQ(app.Frame()->AirMission().m_pRaid, nullptr) << "the group flew home";
    EXPECT_EQ(Doc().m_HistoryArray.GetOpenEntry(), nullptr);
    EXPECT_EQ(Doc().m_SinarioHeader.m_nCommandsLeft, commandsBefore - 1) << "one command for the whole operation";
    // The value -1 stands for no pending order.
    EXPECT_EQ(OperationStateOf(*app.Frame()).PendingOrder(), -1);
}

TEST_F(AirborneJointAttackInGameTest, CancelInTheDialogReturnsToThePickerAndItsCancelKeepsTheOrderPending) {
    ASSERT_TRUE(ReachDrop());
    ReadyTheDrop();
    // Saved after the base was supplied and the mission built, so later differences can come only
    // from the order itself.
    const std::string before = SavedGame();
    ASSERT_FALSE(before.empty());
    const int entriesBefore = Doc().m_HistoryArray.GetSize();

    driver.reset();
    notices->Answer(IDYES);
    // The three steps follow the order in which the windows come up: the picker, the dialog that
    // is cancelled, then the picker once more.
    app.H().AddStep([this] { PickOrigin(*source); });
    app.H().AddStep([this] { AnswerInvasion(false); });
    app.H().AddStep([this] { CancelPicker(); });
    driver.emplace(app.H());
    OrderDropOnTarget();
    EXPECT_EQ(pickersSeen, 2) << "the dialog's Cancel brought the picker back";
    // AnswerInvasion stores the amount before it clicks Cancel, so a positive value proves that
    // the dialog was open and filled in.
    EXPECT_GT(marching, 0) << "the invasion dialog opened between the two pickers";
    CMainFrame& frame = *app.Frame();
    EXPECT_NE(frame.AirMission().m_pAirOrganize, nullptr) << "another target may be picked";
    EXPECT_EQ(OperationStateOf(frame).PendingOrder(), OperationCommand::Airborne);
    EXPECT_EQ(frame.AirMission().m_pRaid, nullptr);
    EXPECT_EQ(Doc().m_HistoryArray.GetSize(), entriesBefore);
    // Compared inside EXPECT_TRUE so that a failure prints the short message and not two whole
    // binary saves.
    EXPECT_TRUE(SavedGame() == before) << "the saved game changed";

    // "作戦中止" then ends the order without a trace.
    frame.AirMission().EndAirOperation();
    EXPECT_EQ(frame.AirMission().m_pAirOrganize, nullptr);
    EXPECT_TRUE(SavedGame() == before) << "the saved game changed";
}

TEST_F(AirborneJointAttackInGameTest, ADropJoinedByALandingFromAFleetPutsItsTroopsAshoreWhenTheBattleOpens) {
    ASSERT_TRUE(ReachDropOnWake()) << "scenario 1 has Wake, a Japanese fleet and a transport";
    const ScopedCheckFlag noReveal(NOEFFECT);
    const int commandsBefore = Doc().m_SinarioHeader.m_nCommandsLeft;
    ReadyTheDrop();

    driver.reset();
    notices->Answer(IDYES); // "協同攻撃を行いますか？"
    // The same helper picks a fleet, since it needs no more than the display name of a CBasePoint.
    app.H().AddStep([this] { PickOrigin(*fleet); });
    // Captured by reference in the step below, which runs within this test while the order is
    // pumped, so the variable is still alive.
    bool sawLanding = false;
    app.H().AddStep([this, &sawLanding] {
        auto* dialog = dynamic_cast<CLandingOrganizeDlg*>(CWnd::GetActiveWindow());
        ASSERT_NE(dialog, nullptr) << "the landing dialog";
        sawLanding = true;
        // Take All comes before OK so that the whole cargo is chosen. The later check that no
        // infantry is left aboard depends on it.
        InjectClick(*dialog, LandingOrganizeLayout::kTakeAllButton.CenterPoint());
        InjectClick(*dialog, LandingOrganizeLayout::kOkButton.CenterPoint());
    });
    driver.emplace(app.H());
    OrderDropOnTarget();
    EXPECT_TRUE(sawLanding);
    ASSERT_NE(app.Frame()->AirMission().m_pRaid, nullptr) << "the group is off";
    ASSERT_NE(app.Frame()->AirMission().m_pRaid->m_pLandingPlan, nullptr) << "the landing ships fly with the group";
    EXPECT_EQ(ship->m_pCargo->GetAmount(ship->m_pCargo->FindCorps(infantry), CCarryList::kNotMoved), 20)
        << "still aboard until the drop";

    CLandBattleView* view = FlyAndDrop();
    ASSERT_TRUE(OnScreen(view)) << "the land battle after the drop";
    // For a joint landing the source of the battle is the fleet, not the base the aircraft came
    // from.
    EXPECT_EQ(view->Rules().m_pSource, fleet);
    EXPECT_EQ(view->Rules().m_pTarget, target);
    const CCorpsListBattle& attacker = view->Rules().m_Attacker;
    EXPECT_GT(attacker.GetCount(attacker.FindType(paratroops), CCorpsList::kNotMoved), 0);
    // Counts moved and unmoved units together, unlike the paratroops above, so the check holds
    // whichever way the landed infantry is entered.
    EXPECT_GT(attacker.GetCount(attacker.FindType(infantry), CCorpsList::kBoth), 0) << "the landed infantry";
    // A negative index means that the cargo no longer has a row for the infantry, so nothing of
    // the 20 stayed behind.
    EXPECT_LT(ship->m_pCargo->FindCorps(infantry), 0) << "all 20 went ashore";
    EXPECT_EQ(fleet->m_bLandCommandDone, 1);

    FightRounds(view);
    ASSERT_TRUE(RunUntilPlayerWaits());
    EXPECT_EQ(app.Frame()->AirMission().m_pRaid, nullptr);
    EXPECT_EQ(Doc().m_SinarioHeader.m_nCommandsLeft, commandsBefore - 1);
}

TEST_F(AirborneJointAttackInGameTest, ATargetGoneWhileTheDialogWasOpenEndsTheOrderWithoutEffect) {
    ASSERT_TRUE(ReachDrop());
    ReadyTheDrop();
    const std::string before = SavedGame();
    ASSERT_FALSE(before.empty());

    driver.reset();
    notices->Answer(IDYES);
    app.H().AddStep([this] { PickOrigin(*source); });
    // Shared with the step below. It still holds -1 if the dialog never came up, and the assertion
    // after the order catches that.
    int goneIndex = -1;
    app.H().AddStep([this, &goneIndex] {
        // The target leaves the game while the player fills the dialog, then presses OK.
        goneIndex = Doc().m_BaseArray.IndexOfObject(target);
        ASSERT_GE(goneIndex, 0);
        // Takes the pointer out of the array while the test keeps the object through target, so
        // the base can be put back later.
        Doc().m_BaseArray.RemoveAt(goneIndex);
        AnswerInvasion(true);
    });
    driver.emplace(app.H());
    OrderDropOnTarget();
    ASSERT_GE(goneIndex, 0);
    // Put back at the same index, because the save is compared byte for byte and a changed order
    // of bases could alter it.
    Doc().m_BaseArray.InsertAt(goneIndex, target);
    CMainFrame& frame = *app.Frame();
    // One picker in all: a target that has vanished ends the order, whereas Cancel in the dialog
    // leads back to the picker.
    EXPECT_EQ(pickersSeen, 1) << "no picker again";
    EXPECT_EQ(frame.AirMission().m_pRaid, nullptr) << "nothing launched";
    EXPECT_EQ(frame.AirMission().m_pAirOrganize, nullptr) << "the order ended";
    EXPECT_EQ(OperationStateOf(frame).PendingOrder(), -1);
    EXPECT_FALSE(frame.IsBusy());
    EXPECT_TRUE(SavedGame() == before) << "the saved game changed";
}

} // namespace
