// Carrier strikes on Allied fleets in the whole program, headless, from scenario 1. A day raid: in
// the first operation phase the player orders a day raid from a Japanese carrier fleet in its
// mission dialog and picks the largest Allied fleet, brought within reach, as the target. The
// group flies across the main map, nobody rises against it (the Allied carriers have flown their
// aircraft off), the raid screen plays with every attack
// ordered in the target dialog, the group flies home and the survivors come down on the carriers
// through the landing dialog. The mission's history entry counts what flew and what came home, and
// the carriers hold exactly what was left aboard and what landed; the Allied fleet is short of the
// ships the entry lists as sunk, and the strike and the Allies' answer used one command. A meeting
// by day: the carriers an Allied fleet sails into strike back from the meeting itself.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "air/AirForce.h"
#include "air/AirMissionCodes.h"
#include "airops/AirOrganizeForceDlg.h"
#include "airops/AirOrganizeForceLayout.h"
#include "airops/AirOrganizeForceRules.h"
#include "airops/BombingForceView.h"
#include "airops/CarrierAirDlg.h"
#include "airops/CarrierAirLayout.h"
#include "airops/FleetBombTargetDlg.h"
#include "airops/FleetBombTargetLayout.h"
#include "core/CheckFlags.h"
#include "core/OperationCommands.h"
#include "core/TurnPhases.h"
#include "document/TamrelDoc.h"
#include "land/AttackOrderDlg.h"
#include "land/AttackOrderLayout.h"
#include "maps/MainMapView.h"
#include "model/Air.h"
#include "model/AirBombingInfo.h"
#include "model/AirTables.h"
#include "model/AppHelpers.h"
#include "model/DeadShipArray.h"
#include "model/History.h"
#include "model/Rute.h"
#include "model/Ship.h"
#include "model/ShipArray.h"
#include "model/ShipTypeCount.h"
#include "model/TF.h"
#include "model/Weather.h"
#include "shell/AirMissionFlow.h"
#include "shell/MainFrame.h"
#include "shell/NumberEdit.h"
#include "shell/OperationState.h"
#include "shell/RegisteredMessages.h"
#include "shell/TabComboBox.h"
#include "shell/TamrelApp.h"
#include "shell/TriggerCodes.h"
#include "tests/shell/RouteAtSea.h"
#include "tests/support/AlliedTurnStartPlayer.h"
#include "tests/support/CarrierFleet.h"
#include "tests/support/GameInProgress.h"
#include "tests/support/ModalStep.h"
#include "tests/support/NoticeRecorder.h"
#include "tests/support/PlayerInput.h"
#include "tests/support/PopupCommand.h"
#include "tests/support/ScopedCheckFlag.h"

namespace {

// Every attack of the raid ordered in the target dialog itself: any kind of ship, one at a time.
CHeadlessHarness* g_carrierRaidHarness = nullptr;
int g_carrierRaidOrders = 0;
int CarrierRaidOrders(CWnd* parent, CAirForce& group, FleetRaidOrder& order) {
    AddModalStep<CFleetBombTargetDlg>(*g_carrierRaidHarness, [](CFleetBombTargetDlg& dlg) {
        dlg.GetKindCombo()->SetCurSel(CFleetBombTargetRules::kKindUnspecified);
        dlg.SendMessage(WM_COMMAND, MAKEWPARAM(FleetBombTargetLayout::kKindComboId, CBN_SELCHANGE), 0);
        dlg.GetCountEdit()->SetWindowText("1");
        dlg.SendMessage(GetTriggerMessage(), kTriggerNumberEditChanged, FleetBombTargetLayout::kCountEditId);
        const CPoint start = FleetBombTargetLayout::kStartButton.CenterPoint();
        g_carrierRaidHarness->MoveMouse(&dlg, start);
        ClickScreenPoint(g_carrierRaidHarness->Backend(), g_carrierRaidHarness->ToScreen(&dlg, start));
    });
    const int answer = RunFleetBombTargetDialog(parent, &group, order);
    if (answer == IDOK) ++g_carrierRaidOrders;
    return answer;
}

// Aircraft of every ship lying at the fleet, in formation or not.
int AircraftAboard(CTamrelDoc& doc, CTF* fleet) {
    CShipArray ships;
    doc.m_ShipArray.CollectShipsAt(fleet, &ships);
    int total = 0;
    for (int i = 0; i < ships.GetSize(); ++i)
        if (const CShip* ship = ships.GetAtOrNull(i); ship && ship->m_pAirList)
            total += ship->m_pAirList->GetTotal(CAirList::kBoth);
    return total;
}

// The fleet's carriers have flown their aircraft off: no fighter rises against a raid, no bomber
// strikes first. The seaplanes of its cruisers and battleships stay.
void FlyCarrierAircraftOff(CTamrelDoc& doc, CTF* fleet) {
    CShipArray ships;
    doc.m_ShipArray.CollectShipsAt(fleet, &ships);
    for (int i = 0; i < ships.GetSize(); ++i) {
        CShip* ship = ships.GetAtOrNull(i);
        if (!ship || !ship->m_pAirList) continue;
        for (int slot = 0; slot < CAirList::kMaxSlots; ++slot)
            if (const CAir* type = ship->m_pAirList->GetAir(slot); type && type->m_nKind != kAirKindSeaplane)
                for (const int half : {CAirList::kNotMoved, CAirList::kMoved})
                    ship->m_pAirList->AddCount(slot, half, -ship->m_pAirList->GetCount(slot, half));
    }
}

// What is left of a fleet: its ships and their upper and lower damage steps together.
struct FleetHull {
    int ships = 0;
    int steps = 0;
};
FleetHull HullOf(CTamrelDoc& doc, CTF* fleet) {
    CShipArray ships;
    doc.m_ShipArray.CollectShipsAt(fleet, &ships);
    FleetHull hull;
    for (int i = 0; i < ships.GetSize(); ++i)
        if (const CShip* ship = ships.GetAtOrNull(i)) {
            ++hull.ships;
            hull.steps += ship->m_nUpperSteps + ship->m_nLowerSteps;
        }
    return hull;
}

constexpr unsigned kCarrierMeetingSeed = 2;
constexpr unsigned kCarrierRaidSeed = 1;

class CarrierRaidInGameTest : public GameInProgressTest {
protected:
    ~CarrierRaidInGameTest() override {
        CBombingForceView::s_pfnTargetDialog = m_previousRunner;
        OptionAnimationSkipEffect = m_skipEffect;
        OptionAnimationSkipShipDamage = m_skipDamage;
        if (m_allies && app.Frame()) {
            app.Frame()->m_pAlliedPlayer = nullptr;
            if (CTamrelDoc* doc = app.Frame()->GetTamrelDoc()) doc->m_pAlliedStepPoster = nullptr;
        }
    }

    // The opening game of scenario 1 against a passive Allied side in the world its turn start
    // makes (tests/support/AlliedTurnStartPlayer.h), installed before the first turn starts.
    bool StartOpeningGameWithAlliedTurnStart() {
        LinkProgramFolder(m_built, app.folder.Path());
        if (!app.Start()) return false;
        m_allies.emplace(*app.Frame());
        app.Frame()->m_pAlliedPlayer = &*m_allies;
        driver.emplace(app.H());
        if (!driver->StartScenario(kOpeningScenario, 7)) {
            ADD_FAILURE() << driver->LastStop();
            return false;
        }
        return true;
    }
    std::optional<AlliedTurnStartPlayer> m_allies;

    // The fleet's mission dialog: the carrier's slots that carry bombs ask for count each, OK.
    void OrderBombers(CShip* carrier, int count) {
        AddModalStep<CAirOrganizeForceDlg>(app.H(), [this, carrier, count](CAirOrganizeForceDlg& dlg) {
            CAirOrganizeForceRules* rules = dlg.GetRules();
            ASSERT_NE(rules, nullptr);
            int row = -1;
            for (int i = 0; i < rules->Organiser().GetShipCount(); ++i)
                if (rules->Organiser().GetShip(i) == carrier) row = i;
            ASSERT_GE(row, 0) << "the carrier is listed";
            dlg.GetShipList().SetCurSel(row);
            dlg.SendMessage(WM_COMMAND, MAKEWPARAM(AirOrganizeForceLayout::kShipListId, LBN_SELCHANGE), 0);
            for (int slot = 0; slot < CAirOrganizeForce::kShipSlots; ++slot) {
                const CAir* type = rules->Organiser().GetSlotAir(row, slot);
                if (type && type->m_nRole == kAirRoleBomber) rules->SetAssigned(slot, count);
            }
            m_ordered = rules->Organiser().m_nAssignedTotal;
            m_orderedMission = rules->Organiser().m_nMission;
            m_orderedWhileAt = m_watched ? m_watched->GetPosition() : CPoint(-1, -1);
            dlg.Invalidate(FALSE);
            CPoint at = AirOrganizeForceLayout::kOkButton.CenterPoint();
            dlg.ClientToScreen(&at);
            ClickScreenPoint(app.H().Backend(), at);
        });
    }
    // The landing dialog: the survivors spread over the carriers type by type, then OK.
    void LandOnCarriers() {
        AddModalStep<CCarrierAirDlg>(app.H(), [this](CCarrierAirDlg& dlg) {
            ++m_landings;
            for (const int button : {CarrierAirLayout::kButtonFillByType, CarrierAirLayout::kButtonOk}) {
                CPoint at = CarrierAirLayout::kButtons[static_cast<size_t>(button)].CenterPoint();
                dlg.ClientToScreen(&at);
                ClickScreenPoint(app.H().Backend(), at);
            }
        });
    }
    // The raid screen played: every panel continued, every hit window closed.
    bool PlayRaidScreen() {
        CMainFrame* frame = app.Frame();
        for (int step = 0; step < 20000; ++step) {
            app.H().PumpUntilIdle();
            auto* raid = dynamic_cast<CBombingForceView*>(frame->m_pBombingForceView);
            if (!raid) return frame->GetActiveView() == frame->m_pMainMapView;
            if (raid->WaitsForContinue())
                app.H().Key(VK_RETURN);
            else
                app.H().AdvanceTime(50);
        }
        return false;
    }
    // Time passes until the condition holds.
    template <class Condition> bool RunUntil(Condition done) {
        for (int step = 0; step < 20000; ++step) {
            app.H().PumpUntilIdle();
            if (done()) return true;
            app.H().AdvanceTime(50);
        }
        return false;
    }

    // The Allied fleet with the most ships.
    CTF* LargestAlliedFleet() {
        CTamrelDoc& doc = Doc();
        CTF* allied = nullptr;
        int most = 0;
        for (int i = 0; i < doc.m_TFArray.GetSize(); ++i) {
            CTF* force = doc.m_TFArray.GetAtOrNull(i);
            if (!force || !force->IsAllied()) continue;
            CShipArray ships;
            doc.m_ShipArray.CollectShipsAt(force, &ships);
            if (ships.GetSize() > most) {
                most = ships.GetSize();
                allied = force;
            }
        }
        return allied;
    }

    // The Allied fleet with the most ships of those under two thirds of the fleet's firepower: met
    // by day, it holds back, and a Japanese fleet that holds back too fights no battle with it.
    CTF* WeakerAlliedFleet(CTF* japanese) {
        CTamrelDoc& doc = Doc();
        CShipArray own;
        const int power = doc.m_ShipArray.CollectShipsAt(japanese, &own)->GetFirepower();
        CTF* allied = nullptr;
        int most = 0;
        for (int i = 0; i < doc.m_TFArray.GetSize(); ++i) {
            CTF* force = doc.m_TFArray.GetAtOrNull(i);
            if (!force || !force->IsAllied()) continue;
            CShipArray ships;
            doc.m_ShipArray.CollectShipsAt(force, &ships);
            if (ships.GetSize() > most && 3 * ships.GetFirepower() < 2 * power) {
                most = ships.GetSize();
                allied = force;
            }
        }
        return allied;
    }

    int m_ordered = 0;
    int m_orderedMission = -1;
    CTF* m_watched = nullptr; // the fleet whose place the mission dialog notes
    CPoint m_orderedWhileAt{-1, -1};
    int m_landings = 0;

private:
    CBombingForceView::TargetDialogRunner m_previousRunner = CBombingForceView::s_pfnTargetDialog;
    int m_skipEffect = OptionAnimationSkipEffect;
    int m_skipDamage = OptionAnimationSkipShipDamage;
};

TEST_F(CarrierRaidInGameTest, ACarrierFleetsDayRaidFliesStrikesTheAlliedFleetAndLandsOnItsCarriers) {
    // A passive Allied side in the world its turn start makes.
    ASSERT_TRUE(StartOpeningGameWithAlliedTurnStart());
    ASSERT_TRUE(EndPhasesUntil(TurnPhase::Operation));
    const CarrierFleet found = FindCarrierFleet(Doc(), 4);
    ASSERT_NE(found.fleet, nullptr) << "scenario 1 has a Japanese fleet with a working carrier";
    CTamrelDoc& doc = Doc();
    CMainFrame* frame = app.Frame();
    // The dialogs and boxes are answered here, not by the player who ends every phase.
    driver.reset();
    NoticeRecorder told;
    g_carrierRaidHarness = &app.H();
    g_carrierRaidOrders = 0;
    CBombingForceView::s_pfnTargetDialog = &CarrierRaidOrders;
    OptionAnimationSkipEffect = 1;
    OptionAnimationSkipShipDamage = 1;
    // The target is always found on the way.
    doc.m_SinarioHeader.m_bTargetLostCheck = 0;

    // The Allied fleet with the most ships, eight cells east of the carriers.
    CTF* allied = LargestAlliedFleet();
    ASSERT_NE(allied, nullptr);
    FlyCarrierAircraftOff(doc, allied);
    allied->m_ptPosition = found.fleet->GetPosition() + CPoint(8, 0);
    const int aboardBefore = AircraftAboard(doc, found.fleet);
    const FleetHull hullBefore = HullOf(doc, allied);
    ASSERT_GT(hullBefore.ships, 0);
    const int commandsBefore = doc.m_SinarioHeader.m_nCommandsLeft;

    OrderBombers(found.carrier, 6);
    OrderFromPopup(app, OperationCommand::BombingDay, found.fleet);
    ASSERT_NE(frame->AirMission().m_pAirOrganize, nullptr) << "the mission waits for its target";
    ASSERT_GT(m_ordered, 0) << "the carrier has bombers";
    const int historyBefore = doc.m_HistoryArray.GetSize();

    // The raid draws from a seed of its own, whatever the turns before drew: one under which the
    // strike sinks a ship.
    SeedRandom(kCarrierRaidSeed);
    PostStep(*frame, TurnStep::AirTarget, reinterpret_cast<LPARAM>(allied));
    app.H().PumpUntilIdle();
    CAirForce* raid = frame->AirMission().m_pRaid;
    ASSERT_NE(raid, nullptr) << "the group took off";
    EXPECT_EQ(raid->m_pTarget, allied);
    EXPECT_EQ(frame->m_pBombingForceView, nullptr) << "the group is on its way across the map";
    ASSERT_EQ(doc.m_HistoryArray.GetSize(), historyBefore + 1);
    const CHistory* entry = doc.m_HistoryArray.GetAtOrNull(historyBefore);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->m_nType, CHistory::kRaidOnFleet);
    const int flew = raid->m_Group.GetTotal(CAirList::kNotMoved);
    EXPECT_EQ(flew + raid->m_Breakdowns.GetTotal(CAirList::kNotMoved), m_ordered);
    EXPECT_EQ(entry->m_pAirBombing->m_nJapanEngaged, flew);

    // The flight out, tick by tick, until the raid screen opens.
    ASSERT_TRUE(RunUntil([&] { return frame->m_pBombingForceView != nullptr; })) << "the raid screen opened";
    ASSERT_TRUE(PlayRaidScreen()) << "the raid handed back to the main map";
    EXPECT_GT(g_carrierRaidOrders, 0) << "the attacks were ordered in the target dialog";
    ASSERT_EQ(frame->AirMission().m_pRaid, raid);
    CAirList survivors;
    raid->CollectSurvivors(survivors);
    const int cameHome = survivors.GetTotal(CAirList::kNotMoved);
    ASSERT_GT(cameHome, 0) << "some of the group comes home to land";
    LandOnCarriers();

    // The flight home and the landing.
    ASSERT_TRUE(RunUntil([&] { return frame->AirMission().m_pRaid == nullptr && !frame->IsBusy(); }))
        << "the mission ended";
    EXPECT_EQ(app.H().Backend().PendingSteps(), 0u) << "the landing dialog opened";
    EXPECT_EQ(m_landings, 1);
    EXPECT_EQ(doc.m_HistoryArray.GetOpenEntry(), nullptr) << "the entry closed";
    ASSERT_EQ(doc.m_HistoryArray.GetSize(), historyBefore + 1) << "the entry is kept: a ship went down";
    EXPECT_EQ(entry->m_pAirBombing->m_nJapanRemaining, cameHome);
    EXPECT_EQ(AircraftAboard(doc, found.fleet), aboardBefore - flew + cameHome) << "what stayed aboard and what landed";
    EXPECT_EQ(OperationStateOf(*frame).PendingOrder(), -1);
    ASSERT_NE(entry->m_pDeadShips, nullptr);
    const FleetHull hullAfter = HullOf(doc, allied);
    EXPECT_EQ(hullAfter.ships, hullBefore.ships - entry->m_pDeadShips->GetSize())
        << "the ships the entry counts as sunk are gone from the fleet";
    EXPECT_LT(hullAfter.steps, hullBefore.steps) << "the bombs hit the Allied fleet";

    // The Allies answer, and the player's strike and their answer used one command.
    ASSERT_TRUE(RunUntilPlayerWaits());
    EXPECT_EQ(doc.m_SinarioHeader.m_nCommandsLeft, commandsBefore - 1);
}

// A meeting by day answered from the air: an Allied fleet sails its route (the computer's move of
// the operation phase) into a Japanese carrier fleet lying at sea on it. The meeting is a
// restricted one (the order dialog offers the air strike alone), the player orders the
// counter-attack in the carriers' mission dialog, the group strikes without a flight on the map,
// the raid screen plays, the survivors land through the landing dialog, and the Allied fleet's
// move goes on past the meeting to the end of its leg.
TEST_F(CarrierRaidInGameTest, AFleetMetByDayIsStruckByTheCarriersItMetAndSailsOn) {
    ASSERT_TRUE(StartOpeningGame());
    ASSERT_TRUE(EndPhasesUntil(TurnPhase::Operation));
    const ScopedCheckFlag byDay(CFDAYFIX);
    const CarrierFleet found = FindCarrierFleet(Doc(), 4);
    ASSERT_NE(found.fleet, nullptr);
    CTamrelDoc& doc = Doc();
    CMainFrame* frame = app.Frame();
    // The dialogs are answered here; the notices (the sighting, the meeting) take their defaults.
    driver.reset();
    NoticeRecorder told;
    g_carrierRaidHarness = &app.H();
    g_carrierRaidOrders = 0;
    CBombingForceView::s_pfnTargetDialog = &CarrierRaidOrders;
    OptionAnimationSkipEffect = 1;
    OptionAnimationSkipShipDamage = 1;
    doc.m_SinarioHeader.m_bTargetLostCheck = 0;
    const std::vector<unsigned char> fair(kWeatherZoneCount, kWeatherFine);
    doc.m_Weather.SetFromBytes(fair.data());

    // The carriers lie at sea on the route's 20th cell; the Allied fleet sets out from its first.
    const CRute route = PlotOpenWaterRoute(doc);
    ASSERT_GT(route.GetCount(), 0);
    const std::vector<CPoint> cells = RouteCells(route);
    CTF* allied = WeakerAlliedFleet(found.fleet);
    ASSERT_NE(allied, nullptr) << "scenario 1 has an Allied fleet weaker than the carriers'";
    FlyCarrierAircraftOff(doc, allied);
    found.fleet->m_pPortBase = nullptr;
    found.fleet->m_ptPosition = cells[20];
    allied->m_Move.SetRoute(route);
    allied->m_Move.SetSegmentIndex(0);
    allied->m_pPortBase = nullptr;
    allied->m_ptPosition = cells[0];
    allied->m_nMoveMode = kMoveModeRoute;
    allied->m_bSeaCommandDone = 0;
    allied->m_pTarget = nullptr;
    const int aboardBefore = AircraftAboard(doc, found.fleet);
    const FleetHull hullBefore = HullOf(doc, allied);
    CShipTypeCount japaneseTypes;
    CShipTypeCount alliedTypes;
    {
        CShipArray list;
        doc.m_ShipArray.CollectShipsAt(found.fleet, &list)->CountTypes(japaneseTypes);
        doc.m_ShipArray.CollectShipsAt(allied, &list)->CountTypes(alliedTypes);
    }
    const int historyBefore = doc.m_HistoryArray.GetSize();

    std::vector<int> orderForms; // each order dialog's form: 1 the air strike's alone
    AddModalStep<CAttackOrderDlg>(app.H(), [&](CAttackOrderDlg& dlg) {
        orderForms.push_back(dlg.m_bOrder1Only);
        PressKey(app.H().Backend(), VK_RETURN);
    });
    m_watched = allied;
    OrderBombers(found.carrier, 6);
    allied->BeginMove();
    // The meeting draws from a seed of its own, whatever the turns before drew.
    SeedRandom(kCarrierMeetingSeed);
    PostStep(*frame, TurnStep::AlliedSeaMove, reinterpret_cast<LPARAM>(allied));

    // The move, the meeting and the strike: the raid screen opens.
    ASSERT_TRUE(RunUntil([&] { return frame->m_pBombingForceView != nullptr; })) << "the raid screen opened";
    ASSERT_EQ(orderForms.size(), 1u);
    EXPECT_EQ(orderForms[0], 1) << "the meeting offers the air strike alone";
    EXPECT_EQ(m_orderedMission, kAirMissionCounterAttack);
    ASSERT_GT(m_ordered, 0);
    const int metAt = IndexOnRoute(cells, m_orderedWhileAt);
    ASSERT_GT(metAt, 0) << "the Allied fleet stood on its route when it met the carriers";
    EXPECT_LT(metAt, 20);
    CAirForce* raid = frame->AirMission().m_pRaid;
    ASSERT_NE(raid, nullptr);
    EXPECT_EQ(raid->m_nMission, kAirMissionCounterAttack);
    EXPECT_EQ(raid->m_pTarget, allied);
    EXPECT_EQ(allied->GetPosition(), m_orderedWhileAt) << "the move waits while the strike goes in";
    const int flew = raid->m_Group.GetTotal(CAirList::kNotMoved);
    ASSERT_EQ(doc.m_HistoryArray.GetSize(), historyBefore + 1);
    const CHistory* entry = doc.m_HistoryArray.GetAtOrNull(historyBefore);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->m_nType, CHistory::kSeaBattle);
    ASSERT_NE(entry->m_pAirBombing, nullptr);
    EXPECT_EQ(entry->m_pAirBombing->m_nJapanEngaged, flew);
    CAirBombingInfo expected;
    expected.SetShipCounts(0, japaneseTypes);
    expected.SetShipCounts(1, alliedTypes);
    for (int side = 0; side < 2; ++side)
        for (int kind = 0; kind < CAirBombingInfo::kShipKindCount; ++kind)
            EXPECT_EQ(entry->m_pAirBombing->m_nShipCounts[side][kind], expected.m_nShipCounts[side][kind])
                << side << "/" << kind;

    ASSERT_TRUE(PlayRaidScreen()) << "the raid handed back to the main map";
    EXPECT_GT(g_carrierRaidOrders, 0);
    ASSERT_EQ(frame->AirMission().m_pRaid, raid);
    CAirList survivors;
    raid->CollectSurvivors(survivors);
    const int cameHome = survivors.GetTotal(CAirList::kNotMoved);
    ASSERT_GT(cameHome, 0);
    LandOnCarriers();
    // The meeting goes on after the strike: the player holds back, as the Allied fleet does.
    AddModalStep<CAttackOrderDlg>(app.H(), [&](CAttackOrderDlg& dlg) {
        orderForms.push_back(dlg.m_bOrder1Only);
        const CPoint hold = AttackOrderLayout::kOrderButtons[1].CenterPoint();
        app.H().MoveMouse(&dlg, hold);
        ClickScreenPoint(app.H().Backend(), app.H().ToScreen(&dlg, hold));
    });

    // Home, landed, and the Allied fleet's move taken up again to the end of its turn.
    ASSERT_TRUE(RunUntilPlayerWaits());
    EXPECT_EQ(frame->AirMission().m_pRaid, nullptr);
    EXPECT_EQ(app.H().Backend().PendingSteps(), 0u) << "the landing and the order dialog opened";
    EXPECT_EQ(orderForms, (std::vector<int>{1, 0})) << "the meeting's own order followed the strike";
    EXPECT_EQ(frame->GetActiveView(), frame->m_pMainMapView) << "neither fleet sought a battle";
    EXPECT_EQ(doc.m_HistoryArray.GetSize(), historyBefore + 1) << "the strike's entry alone";
    EXPECT_EQ(m_landings, 1);
    EXPECT_EQ(AircraftAboard(doc, found.fleet), aboardBefore - flew + cameHome);
    EXPECT_EQ(doc.m_HistoryArray.GetOpenEntry(), nullptr) << "the entry closed";
    EXPECT_LT(HullOf(doc, allied).steps, hullBefore.steps) << "the strike hit the Allied fleet";
    ASSERT_GE(doc.m_TFArray.IndexOfObject(allied), 0) << "the Allied fleet kept ships";
    EXPECT_GT(IndexOnRoute(cells, allied->GetPosition()), metAt) << "it sailed on past the meeting";
    EXPECT_EQ(OperationStateOf(*frame).PendingOrder(), -1);
}

} // namespace
