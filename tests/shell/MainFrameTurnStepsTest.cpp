// The main frame's rule steps inside the turn on the whole program started headless: the phase
// notice, the regular patrols, the refuelling at sea with the fuel it burns, and the Allied turn.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "core/TurnPhases.h"
#include "document/AlliedTurnDriver.h"
#include "document/TamrelDoc.h"
#include "model/Air.h"
#include "model/AirList.h"
#include "model/AirTables.h"
#include "model/Base.h"
#include "model/CarryList.h"
#include "model/Class.h"
#include "model/ClassTables.h"
#include "model/Materials.h"
#include "model/SF.h"
#include "model/Ship.h"
#include "model/TF.h"
#include "model/TurnDate.h"
#include "model/Weather.h"
#include "naval/SeaSupplyDlg.h"
#include "platform/WindowDefs.h"
#include "resources/ResourceIds.h"
#include "shell/MainFrame.h"
#include "shell/OperationState.h"
#include "shell/RegisteredMessages.h"
#include "shell/StepStandIns.h"
#include "tests/shell/AppStart.h"
#include "tests/support/AlliedPlayerRecorder.h"
#include "tests/support/FrameSteps.h"
#include "tests/support/MarkerBlinkRecorder.h"
#include "tests/support/NoticeRecorder.h"
#include "tests/support/PlayerInput.h"
#include "tests/support/Printers.h"
#include "tests/support/TraceCapture.h"

namespace main_frame_turn_steps_test {

class MainFrameTurnStepsTest : public ::testing::Test {
protected:
    // A fatal assertion here ends SetUp and keeps the test body from running, so the tests can use
    // frame and doc without checking them.
    void SetUp() override {
        ASSERT_TRUE(app.Start("-qelt"));
        frame = app.Frame();
        doc = frame->GetTamrelDoc();
        ASSERT_NE(doc, nullptr);
        ClearRunStepStandIns();
        // Steps left over from the start are thrown away, so that a test finds in the queue just
        // what its own calls posted.
        TakeSteps();
    }
    void TearDown() override {
        // A computer player installed by a test is a local of its body and is already destroyed
        // here; the frame must drop the pointer before the program shuts down.
        frame->m_pAlliedPlayer = nullptr;
        app.Exit();
    }

    // Taking removes the steps from the frame's queue, so a second call reports what was posted
    // since the first. The Allied turn test relies on this to find a single step after each run.
    std::vector<TurnStep> TakeSteps() { return TakeFrameSteps(app.H().Wm().Queue(), frame->m_hWnd); }

    // The consumption is what a ship of the class burns in one step at sea: with 1, a ship holding
    // 100 has 99 after one refuelling offer.
    CClass* AddClass(int type, int fuelConsumption) {
        auto shipClass = std::make_unique<CClass>();
        shipClass->m_nType = type;
        shipClass->m_nFuelConsumption = fuelConsumption;
        // The unique_ptr lets go after Add has returned, so the class would still be freed if Add
        // threw.
        doc->m_ClassArray.Add(shipClass.get());
        return shipClass.release();
    }
    // The location may be a surface fleet or a submarine force, as both are passed here as
    // CBasePoint. The class must already exist, since the ship stores just a pointer to it.
    CShip* AddShip(CBasePoint* at, CClass* shipClass, const char* name, int fuel) {
        auto ship = std::make_unique<CShip>();
        ship->m_pLocation = at;
        ship->m_pClass = shipClass;
        ship->m_nState = kShipStateNotMoved;
        // With no name number the ship goes by its own name, which is the text the sinking notices
        // are expected to begin with.
        ship->m_nNameId = -1;
        ship->m_strOwnName = name;
        ship->m_nFuel = fuel;
        doc->m_ShipArray.Add(ship.get());
        return ship.release();
    }
    // Builds a CTF or a CSF from the same lines. The force starts with no port set here, so it
    // counts as at sea until a test gives it one.
    template <class TForce> TForce* AddForce(const char* name, CPoint at) {
        auto force = std::make_unique<TForce>();
        force->m_strName = name;
        force->m_ptPosition = at;
        // The pointer is taken before release(), after which the unique_ptr holds null and could
        // no longer supply the return value.
        TForce* raw = force.get();
        // The choice is made at compile time, so a CSF is not even offered to the fleet array. Any
        // type other than CTF would go to the submarine array.
        if constexpr (std::is_same_v<TForce, CTF>)
            doc->m_TFArray.Add(force.release());
        else
            doc->m_SFArray.Add(force.release());
        return raw;
    }

    AppStart app;
    // Both pointers are borrowed from the running program and are good from the end of SetUp until
    // app.Exit().
    CMainFrame* frame = nullptr;
    CTamrelDoc* doc = nullptr;
};

// Shows four notices in a row, changing the header between the calls; the recorder keeps them in
// order, so index 0 to 3 stand for the four calls.
TEST_F(MainFrameTurnStepsTest, PhaseNoticeShowsTheDateAndThePhaseWithTheInitiativeInTheOperationPhase) {
    NoticeRecorder notices;
    doc->m_SinarioHeader.m_nTurn = DateToTurn(1942, 6, 1);
    CString date;
    CTurnDate().SetTurn(doc->m_SinarioHeader.m_nTurn).Format(date);
    doc->m_SinarioHeader.m_nPhase = TurnPhase::Operation;
    doc->m_SinarioHeader.m_bAlliedInitiative = 1;
    frame->ShowPhaseNotice();
    // Just the initiative changes between the first two notices, so the difference in their texts
    // comes from this flag.
    doc->m_SinarioHeader.m_bAlliedInitiative = 0;
    frame->ShowPhaseNotice();
    doc->m_SinarioHeader.m_nPhase = TurnPhase::Maintenance;
    frame->ShowPhaseNotice();
    doc->m_SinarioHeader.m_nPhase = 300;
    frame->ShowPhaseNotice();
    ASSERT_EQ(notices.Count(), 4u);
    EXPECT_EQ(notices.Notices()[0].caption, date);
    // The caption was compared with a date built by CTurnDate; this literal pins that formatter
    // too, so the two cannot be wrong together unnoticed.
    EXPECT_EQ(date, CString("1942年6月第1ターン"));
    EXPECT_EQ(notices.Notices()[0].text, CString("作戦フェイズ(連合軍先攻)"));
    EXPECT_EQ(notices.Notices()[1].text, CString("作戦フェイズ(日本軍先攻)"));
    EXPECT_EQ(notices.Notices()[2].text, CString("整備フェイズ"));
    EXPECT_EQ(notices.Notices()[3].text, CString("哨戒フェイズ"));
    // The cursor goes back after every notice but the patrol phase's.
    for (size_t i = 0; i < 3; ++i)
        EXPECT_TRUE(notices.Notices()[i].restoreCursor) << i;
    EXPECT_FALSE(notices.Notices()[3].restoreCursor);
    for (const RecordedNotice& notice : notices.Notices())
        EXPECT_EQ(notice.defaultButton, kNoticeOk);
}

// Two regular patrols are queued, one with seven aircraft and one with eight, on either side of
// the minimum of eight. The first is cancelled with a notice and the run goes on to the second,
// which flies.
TEST_F(MainFrameTurnStepsTest, RegularPatrolsTellEachCancelAndEndWithNoneLeft) {
    auto type = std::make_unique<CAir>();
    type->m_nFuel = 1;
    CAir* air = type.get();
    doc->m_AirArray.Add(type.release());
    // Makes a base with an airfield, 100 fuel and the given number of unmoved aircraft, and queues
    // a regular patrol for it. The order of the calls is thus the order of the patrols.
    auto make = [&](const char* name, int ready) {
        auto base = std::make_unique<CBase>();
        base->m_strName = name;
        base->m_ptPosition = CPoint(100, 100);
        base->m_nAirfield = 60;
        base->m_nStock[kMaterialFuel][CBase::kNotMoved] = 100;
        base->m_AirList.AddCount(base->m_AirList.FindOrAddSlot(air), CAirList::kNotMoved, ready);
        CBase* raw = base.get();
        doc->m_BaseArray.Add(base.release());
        // The patrol refers to the base by pointer, so it takes raw; the unique_ptr was emptied on
        // the line before.
        doc->m_PatrolArray.Add(raw, air);
        return raw;
    };
    CBase* seven = make("七機", 7);
    doc->m_Weather.m_anCode[CWeather::GetZoneOfObject(*seven)] = kWeatherFine;
    CBase* eight = make("八機", 8);
    NoticeRecorder notices;
    MarkerBlinkRecorder blinks(notices);
    // The return value tells that a patrol took off. At this moment the cancel is the one notice
    // shown; the result of the flight comes when the queue is pumped.
    EXPECT_EQ(frame->RunRegularPatrols(), 1) << "the eight fly";
    ASSERT_EQ(notices.Count(), 1u);
    EXPECT_EQ(notices.Notices()[0].caption, CString("七機"));
    EXPECT_EQ(blinks.BlinkingAt(0), seven) << "the base blinks while its cancel is told";
    EXPECT_EQ(notices.Notices()[0].text, CString("指定航空機８機未満、定期哨戒中止"));
    // The flight is the step's: eight aircraft took off, burning one fuel each, and what came
    // back landed as moved.
    app.H().PumpUntilIdle();
    EXPECT_TRUE(GetRunStepStandIns().empty());
    ASSERT_EQ(notices.Count(), 2u);
    EXPECT_EQ(notices.Notices()[1].caption, CString("八機"));
    EXPECT_EQ(blinks.BlinkingAt(1), eight);
    const std::string result = notices.Notices()[1].text.GetString();
    int lost = 0;
    // Losses may differ from run to run, so the test reads them from the text. If not all
    // returned, the text up to the number is cut off by its length and the rest is parsed.
    if (result != CString("哨戒完了！\n全機帰還").GetString())
        lost = std::stoi(result.substr(CString("哨戒完了！\n未帰還機").GetLength()));
    const int slot = eight->m_AirList.FindSlot(air);
    ASSERT_GE(slot, 0);
    EXPECT_EQ(eight->m_AirList.GetCount(slot, CAirList::kNotMoved), 0);
    EXPECT_EQ(eight->m_AirList.GetCount(slot, CAirList::kMoved), 8 - lost);
    // Fuel is paid for the eight that took off, whatever number came back: 100 - 8 × 1 = 92.
    EXPECT_EQ(eight->GetStock(kMaterialFuel, CBase::kNotMoved), 92);
    // Once the queue is used up nothing is asked again.
    notices.Clear();
    EXPECT_EQ(frame->RunRegularPatrols(), 0);
    EXPECT_EQ(notices.Count(), 0u);
}

// The Allied patrols the document launches, by base name; each one is accepted.
class AcceptingPatrols : public CTamrelDoc::IAlliedTurnServices {
public:
    // Returning true tells the document that the patrol has been launched, without flying
    // anything; the names are kept in the order of the calls.
    bool LaunchBasePatrol(CBase& base) override {
        launched.emplace_back(base.m_strName.GetString());
        return true;
    }
    // Fleets are turned down and not recorded, so the list holds base names alone.
    bool LaunchFleetPatrol(CTF&) override { return false; }
    std::vector<std::string> launched;
};

TEST_F(MainFrameTurnStepsTest, ThePatrolPhaseEndFliesThePlayersPatrolsBeforeTheAlliesOne) {
    auto type = std::make_unique<CAir>();
    type->m_nFuel = 1;
    CAir* air = type.get();
    doc->m_AirArray.Add(type.release());
    // The player's patrol is cancelled with a notice: seven aircraft.
    auto own = std::make_unique<CBase>();
    own->m_strName = "七機";
    own->m_ptPosition = CPoint(100, 100);
    own->m_nAirfield = 60;
    own->m_nStock[kMaterialFuel][CBase::kNotMoved] = 100;
    own->m_AirList.AddCount(own->m_AirList.FindOrAddSlot(air), CAirList::kNotMoved, 7);
    // The patrol and the weather zone are set while own still holds the base; after release() it
    // is null, though the pointer stored in the patrol stays good.
    doc->m_PatrolArray.Add(own.get(), air);
    doc->m_Weather.m_anCode[CWeather::GetZoneOfObject(*own)] = kWeatherFine;
    doc->m_BaseArray.Add(own.release());
    auto allied = std::make_unique<CBase>();
    allied->m_strName = "ﾇｰﾒｱ";
    allied->m_ptPosition = CPoint(600, 400);
    allied->m_nPortSize = 1;
    allied->SetOwner(kSideAllied);
    doc->m_Weather.m_anCode[CWeather::GetZoneOfObject(*allied)] = kWeatherFine;
    doc->m_BaseArray.Add(allied.release());
    AcceptingPatrols services;
    // The document keeps a bare pointer to this local object, so it must be cleared again before
    // the test body ends.
    doc->m_pAlliedTurnServices = &services;
    doc->m_SinarioHeader.m_nPhase = TurnPhase::Patrol;
    NoticeRecorder notices;
    // SendMessage returns after the command has been handled, so the notices and launches can be
    // checked without pumping the queue.
    frame->SendMessage(WM_COMMAND, ID_PHASE_END, 0);
    doc->m_pAlliedTurnServices = nullptr;
    ASSERT_EQ(notices.Count(), 1u) << "the player's patrol is asked first";
    EXPECT_EQ(notices.Notices()[0].text, CString("指定航空機８機未満、定期哨戒中止"));
    EXPECT_EQ(services.launched, std::vector<std::string>{CString("ﾇｰﾒｱ").GetString()})
        << "then the Allies launch theirs, and the phase waits for it";
    // The services accepted a launch but fly nothing, so no step that would carry the phase
    // onwards may be in the queue.
    EXPECT_TRUE(TakeSteps().empty());
}

TEST_F(MainFrameTurnStepsTest, WithNoServicesInstalledTheFramesOwnLauncherFliesTheAlliedPatrol) {
    // Twenty flying boats at an Allied harbour: eight fly the patrol and land again as moved.
    auto type = std::make_unique<CAir>();
    type->m_strName = "PBY";
    type->m_strShortName = "PBY";
    type->m_nNationality = kAirNationUsa;
    type->m_nKind = kAirKindFlyingBoat;
    type->m_nRole = kAirRoleBomber;
    type->m_nTakeoffClass = 3;
    type->m_bPby = 1;
    type->m_missions[2].m_nMobility = 1;
    type->m_missions[2].m_nRange = 2000;
    type->m_missions[kMissionRecon].m_nMobility = 1;
    type->m_missions[kMissionRecon].m_nRange = 2000;
    CAir* pby = type.get();
    doc->m_AirArray.Add(type.release());
    auto allied = std::make_unique<CBase>();
    allied->m_strName = "ﾇｰﾒｱ";
    allied->m_ptPosition = CPoint(600, 400);
    allied->m_nPortSize = 1;
    allied->m_nAirfield = 60;
    allied->SetOwner(kSideAllied);
    allied->m_AirList.AddCount(allied->m_AirList.FindOrAddSlot(pby), CAirList::kNotMoved, 20);
    doc->m_Weather.m_anCode[CWeather::GetZoneOfObject(*allied)] = kWeatherFine;
    CBase* noumea = allied.get();
    doc->m_BaseArray.Add(allied.release());
    doc->m_SinarioHeader.m_nPhase = TurnPhase::Patrol;
    // The precondition of the test: with services already installed, the frame's own launcher
    // would not be the one tried.
    ASSERT_EQ(doc->m_pAlliedTurnServices, nullptr);
    NoticeRecorder notices;

    frame->SendMessage(WM_COMMAND, ID_PHASE_END, 0);
    EXPECT_EQ(doc->m_pAlliedTurnServices, nullptr) << "lent only while the document asks";
    // The command has merely started the flight; take-off, patrol and landing are complete for the
    // checks below once the queue is empty.
    app.H().PumpUntilIdle();

    const int slot = noumea->m_AirList.FindSlot(pby);
    ASSERT_GE(slot, 0);
    EXPECT_EQ(noumea->m_AirList.GetCount(slot, CAirList::kNotMoved), 12) << "eight took off";
    // Aircraft may be lost on the way, so the count of those back is checked as a range, from one
    // up to the eight that left.
    const int back = noumea->m_AirList.GetCount(slot, CAirList::kMoved);
    EXPECT_GE(back, 1);
    EXPECT_LE(back, 8);
    // 2000 km of reconnaissance range: a 1200 km circle, 75 cells.
    EXPECT_EQ(noumea->m_nPatrolRadius, 75);
}

// Four forces cover the outcomes of burning fuel: a fleet lost whole, a fleet that loses one ship,
// a force that is warned, and a fleet in port that burns nothing.
TEST_F(MainFrameTurnStepsTest, FuelAtSeaSinksTheDryShipsAndRemovesAFleetLeftEmpty) {
    CClass* destroyer = AddClass(kShipTypeDestroyer, 10);
    // Eleven ships with one step's fuel left: all sink, two boxes, the fleet is gone.
    CTF* doomed = AddForce<CTF>("第一艦隊", CPoint(300, 300));
    for (int i = 0; i < 11; ++i) {
        CString name;
        name.Format("艦%d", i);
        AddShip(doomed, destroyer, name, 10);
    }
    // One of two runs dry: the other stays and the fleet's sea command is done.
    CTF* halved = AddForce<CTF>("第二艦隊", CPoint(500, 300));
    AddShip(halved, destroyer, "残存", 100);
    // Five units do not cover the ten burnt in a step, so this ship sinks as surely as one left
    // with exactly zero, while 残存 goes from 100 to 90 and draws no warning.
    AddShip(halved, destroyer, "枯渇", 5);
    // A submarine force with two steps left is warned.
    CSF* subs = AddForce<CSF>("第三潜水隊", CPoint(600, 300));
    // Burning ten leaves 20, which is two further steps at this consumption, and that is low
    // enough for the warning.
    AddShip(subs, AddClass(kShipTypeDestroyer, 10), "伊1", 30);
    // In port: untouched.
    CTF* inPort = AddForce<CTF>("港内", CPoint(700, 300));
    auto port = std::make_unique<CBase>();
    // The port base is what marks the fleet as in port; its position alone would not.
    inPort->m_pPortBase = port.get();
    doc->m_BaseArray.Add(port.release());
    CShip* moored = AddShip(inPort, destroyer, "停泊", 10);

    NoticeRecorder notices;
    MarkerBlinkRecorder blinks(notices);
    frame->OfferAtSeaRefuel();
    // Two boxes for the eleven sunk ships, one for the destroyed fleet, one for 枯渇 and one warning
    // make five.
    ASSERT_EQ(notices.Count(), 5u);
    // Each force blinks while its losses or its warning are told, and stops before it may go.
    const std::vector<CBasePoint*> blinking = {doomed, doomed, doomed, halved, subs};
    for (size_t i = 0; i < blinking.size(); ++i)
        EXPECT_EQ(blinks.BlinkingAt(i), blinking[i]) << i;
    EXPECT_FALSE(blinks.IsBlinking());
    const std::string first = notices.Notices()[0].text.GetString();
    // rfind with start position 0 can match at the very beginning alone, so this checks how the
    // text starts.
    EXPECT_EQ(first.rfind(CString("艦0燃料切れ、沈没！\n").GetString(), 0), 0u);
    // Lines are parted by newlines with none after the last, so ten lines hold nine; the eleventh
    // ship has a box of its own.
    EXPECT_EQ(std::count(first.begin(), first.end(), '\n'), 9) << "ten lines in the first box";
    EXPECT_EQ(notices.Notices()[1].text, CString("艦10燃料切れ、沈没！"));
    EXPECT_EQ(notices.Notices()[2].caption, CString("壊滅"));
    EXPECT_EQ(notices.Notices()[2].text, CString("第一艦隊は壊滅しました"));
    EXPECT_EQ(notices.Notices()[3].text, CString("枯渇燃料切れ、沈没！"));
    EXPECT_EQ(notices.Notices()[4].caption, CString("警告"));
    EXPECT_EQ(notices.Notices()[4].text, CString("第三潜水隊燃料欠乏の恐れあり"));
    // The fleet has been removed, so doomed serves here as an address to look for and must not be
    // read through.
    EXPECT_EQ(doc->m_TFArray.IndexOfObject(doomed), -1);
    EXPECT_EQ(doc->m_TFArray.GetSize(), 2);
    // Fifteen ships were added and twelve sank: the eleven of the first fleet and 枯渇.
    EXPECT_EQ(doc->m_ShipArray.GetSize(), 3) << "残存, 伊1 and 停泊";
    EXPECT_TRUE(halved->IsSeaCommandDone());
    // A warning without a loss leaves the force free to take its sea command.
    EXPECT_FALSE(subs->IsSeaCommandDone());
    EXPECT_EQ(moored->m_nFuel, 10);
}

// Runs the offer twice on the same fleet, first answered No and then Yes, so the figures of the
// second half build on the 99 fuel left by the first.
TEST_F(MainFrameTurnStepsTest, RefuellingOfferOpensTheSupplyOnYes) {
    CTF* fleet = AddForce<CTF>("補給隊", CPoint(300, 300));
    doc->m_Weather.m_anCode[CWeather::GetZoneOfObject(*fleet)] = kWeatherFine;
    CShip* oiler = AddShip(fleet, AddClass(kShipTypeTanker, 1), "給油艦", 100);
    // The cargo list has to be created before m_pCargo is used on the next line.
    oiler->CreateCargoList(2);
    oiler->m_pCargo->AddAmount(oiler->m_pCargo->FindOrAddMaterial(kMaterialFuel), CCarryList::kNotMoved, 50);
    NoticeRecorder notices;
    MarkerBlinkRecorder blinks(notices);
    notices.Answer(kNoticeNo);
    frame->OfferAtSeaRefuel();
    ASSERT_EQ(notices.Count(), 1u);
    EXPECT_EQ(notices.Notices()[0].caption, CString("洋上補給"));
    EXPECT_EQ(blinks.BlinkingAt(0), fleet) << "the fleet blinks while it is asked";
    EXPECT_EQ(notices.Notices()[0].text, CString("補給隊\n洋上補給を実行しますか？"));
    EXPECT_EQ(notices.Notices()[0].defaultButton, kNoticeYes);
    EXPECT_TRUE(GetRunStepStandIns().empty()) << "No opens nothing";
    EXPECT_EQ(oiler->m_nFuel, 99) << "the step's fuel is burnt either way";
    // Yes: the supply opens over the fleet; its refuel-all fills the oiler's own tanks from its
    // cargo before this turn's step is burnt, and Esc ends it keeping what was done.
    notices.Answer(kNoticeYes);
    // Raising the limit to 101 leaves room for two units above the 99 in the tanks, which makes
    // the amount drawn from the cargo predictable.
    oiler->m_pClass->m_nMaxFuel = 101;
    CBasePoint* supplied = nullptr;
    // The step is queued before the offer is made because the supply dialog is modal:
    // OfferAtSeaRefuel does not return until Esc has closed it.
    app.H().AddStep([&] {
        auto* dlg = dynamic_cast<CSeaSupplyDlg*>(CWnd::GetActiveWindow());
        ASSERT_NE(dlg, nullptr) << "Yes opens the supply at sea";
        supplied = dlg->m_pForce;
        dlg->GetSupply().RefuelAll();
        PressKey(app.H().Backend(), VK_ESCAPE);
    });
    frame->OfferAtSeaRefuel();
    // supplied stays null if the queued step did not reach the dialog, so this also proves that
    // the step ran.
    EXPECT_EQ(supplied, fleet);
    EXPECT_TRUE(GetRunStepStandIns().empty());
    EXPECT_EQ(oiler->GetFuelCargo(), 48) << "two units into its own tanks";
    EXPECT_EQ(oiler->m_nFuel, 100) << "filled to 101, then this turn's step burnt";
    EXPECT_EQ(oiler->GetNewestSnapshot(), nullptr) << "the supply's snapshots are gone";
}

// At the end of the phase a fleet that cannot refuel is passed over without a word: in a rough
// sea (worse than cloudy), without fuel aboard, or with an Allied fleet within 6 cells. Only the
// fleet in cloudy weather is asked.
TEST_F(MainFrameTurnStepsTest, ThePhaseEndOfferPassesSilentlyOverAFleetThatCannotRefuel) {
    CClass* tanker = AddClass(kShipTypeTanker, 1);
    const struct Case {
        const char* name;
        CPoint at;
        int weather;
        bool cargo;
    } cases[] = {
        {"時化の艦隊", CPoint(50, 300), kWeatherRoughSea, true},
        {"空の艦隊", CPoint(150, 300), kWeatherFine, false},
        {"敵前の艦隊", CPoint(250, 300), kWeatherFine, true},
        {"曇の艦隊", CPoint(450, 300), kWeatherCloudy, true},
    };
    for (const Case& c : cases) {
        CTF* fleet = AddForce<CTF>(c.name, c.at);
        // The weather belongs to a zone, not to a fleet. Cases with different weather must lie in
        // different zones, or a later one would overwrite an earlier one.
        doc->m_Weather.m_anCode[CWeather::GetZoneOfObject(*fleet)] = c.weather;
        CShip* oiler = AddShip(fleet, tanker, "給油艦", 100);
        // The list is created in all four cases, so the fleet without fuel has an empty cargo list
        // rather than none.
        oiler->CreateCargoList(2);
        if (c.cargo)
            oiler->m_pCargo->AddAmount(oiler->m_pCargo->FindOrAddMaterial(kMaterialFuel), CCarryList::kNotMoved, 50);
    }
    // Six cells below 敵前の艦隊, exactly on the limit, so the test also shows that a distance of 6
    // still counts as near.
    AddForce<CTF>("敵艦隊", CPoint(250, 306))->SetOwner(kSideAllied);
    NoticeRecorder notices;
    frame->OfferAtSeaRefuel();
    EXPECT_EQ(notices.Questions(), std::vector<std::string>{"曇の艦隊\n洋上補給を実行しますか？"});
    EXPECT_EQ(notices.Count(), 1u) << "no refusal is told";
}

// Calls RunAlliedOperations four times: an action starts, nothing starts, commands are skipped,
// and no computer player exists. It returns 1 in the first case and 0 in the others, where it
// posts the next operation itself.
TEST_F(MainFrameTurnStepsTest, AlliedTurnStartsWithThePbyWithOneCommandLeftAndPostsFiftyFiveWhenItPasses) {
    AlliedPlayerRecorder player;
    frame->m_pAlliedPlayer = &player;
    // The recorder reports the action named here as started; an empty name, as set further down,
    // makes every attempt come back without a start.
    player.starts = "pby";
    doc->m_SinarioHeader.m_nCommandsLeft = 1;
    doc->m_SinarioHeader.m_bSkipAlliedCommands = 0;
    // Sets the player-acted mark beforehand, so the test can see that an Allied action leaves it
    // and that a pass clears it.
    OperationStateOf(*frame).CountActionAsPlayers();
    EXPECT_EQ(frame->RunAlliedOperations(), 1);
    EXPECT_EQ(player.calls, std::vector<std::string>{"pby"});
    EXPECT_TRUE(TakeSteps().empty()) << "the action posts its own step";
    EXPECT_TRUE(OperationStateOf(*frame).PlayerActed());

    // Nothing starts: the player's move is next.
    player.starts.clear();
    player.calls.clear();
    // Closes the step left running by the first part, so that the running step seen after the next
    // call was begun by that call.
    OperationStateOf(*frame).EndStep();
    EXPECT_EQ(frame->RunAlliedOperations(), 0);
    // With nothing starting, the frame works through the whole list of attempts, from the flying
    // boats first to the routes last.
    EXPECT_EQ(player.calls.front(), "pby");
    EXPECT_EQ(player.calls.back(), "routes");
    EXPECT_EQ(TakeSteps(), std::vector<TurnStep>{TurnStep::NextOperation});
    EXPECT_FALSE(OperationStateOf(*frame).PlayerActed());
    EXPECT_TRUE(OperationStateOf(*frame).IsStepRunning());

    // The opening turn's skip asks nothing.
    player.calls.clear();
    doc->m_SinarioHeader.m_bSkipAlliedCommands = 1;
    EXPECT_EQ(frame->RunAlliedOperations(), 0);
    EXPECT_TRUE(player.calls.empty());
    // Skipping still posts the step that hands over to the player; without it the turn would stand
    // still.
    EXPECT_EQ(TakeSteps(), std::vector<TurnStep>{TurnStep::NextOperation});

    // Without a computer player (a fault of the program) the Allies pass: the developer's trace
    // says why, the player is told nothing.
    doc->m_SinarioHeader.m_bSkipAlliedCommands = 0;
    frame->m_pAlliedPlayer = nullptr;
    NoticeRecorder notices;
    TraceCapture traces(TraceCapture::Keep::TextLines);
    EXPECT_EQ(frame->RunAlliedOperations(), 0);
    EXPECT_EQ(traces.Lines(0),
              std::vector<std::string>{"連合軍のコンピュータープレイヤーがいないため連合軍は行動しません"});
    EXPECT_TRUE(GetRunStepStandIns().empty());
    EXPECT_EQ(notices.Count(), 0u);
    // The missing computer player must not hold up the turn, so the same step is posted as after
    // an ordinary pass.
    EXPECT_EQ(TakeSteps(), std::vector<TurnStep>{TurnStep::NextOperation});
}

} // namespace main_frame_turn_steps_test
