// The Allied sea thinking of the operation phase: the launch every fleet type shares.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "document/TamrelDoc.h"
#include "model/Air.h"
#include "model/AirList.h"
#include "model/AirTables.h"
#include "model/AppHelpers.h"
#include "model/Base.h"
#include "model/Class.h"
#include "model/ClassTables.h"
#include "model/Ship.h"
#include "model/TF.h"
#include "tests/support/AlliedStepRecorder.h"
#include "tests/support/Printers.h"

namespace {

// Exercises LaunchAlliedFleet, which turns a filled-in AlliedFleetLaunch into a fleet lying in
// port. The fixture supplies the port, the target and the route between them, and the tests add
// ship classes, ships and fleets that use up numbers. A launch takes a free fleet number, moves
// the chosen ships into the fleet, copies the orders over and posts the fleet's first sea move.
// AlliedStepRecorder has to be set up before the launch, as it is what shows the posted step.
constexpr int kTypeBattleship = 4;
constexpr int kTypeHeavyCruiser = 7;

class SeaLaunchTest : public ::testing::Test {
protected:
    SeaLaunchTest() {
        // A fixed seed makes the drawn numbers and battle choices the same on each run.
        SeedRandom(5);
        base = new CBase;
        base->m_strName = "ﾊﾟｰﾙﾊｰﾊﾞｰ";
        base->SetOwner(kSideAllied);
        base->m_ptPosition = CPoint(700, 200);
        base->m_ptOffshore = CPoint(698, 200);
        doc.m_BaseArray.Add(base);
        target = new CBase;
        target->m_strName = "ｳｪｰｸ";
        target->m_ptPosition = CPoint(600, 220);
        doc.m_BaseArray.Add(target);
        // The route begins at the base's offshore cell (698, 200), not at its own position (700,
        // 200).
        route.AddPoint(CPoint(698, 200));
        route.AddPoint(CPoint(650, 210));
        route.AddPoint(CPoint(602, 220));
        route.m_pStart = base;
        route.m_pEnd = target;
    }
    CClass* MakeClass(int type, int speed, int aircraft = 0) {
        auto shipClass = std::make_unique<CClass>();
        shipClass->m_nType = type;
        shipClass->m_nNationality = kClassNationUsa;
        shipClass->m_nSpeed = speed;
        shipClass->m_nMaxFuel = 500;
        shipClass->m_nUpperSteps = 6;
        shipClass->m_nHullId = -1;
        shipClass->m_nMaxAircraft = aircraft;
        // A class without aircraft gets no aircraft types either; with any capacity it may carry
        // three types.
        shipClass->m_nMaxAircraftTypes = aircraft > 0 ? 3 : 0;
        CClass* made = shipClass.get();
        doc.m_ClassArray.Add(shipClass.release());
        return made;
    }
    CShip* AddShip(CClass* shipClass, CBasePoint* at) {
        auto* ship = new CShip;
        ship->m_pClass = shipClass;
        // The class must be set before this call, which fills the ship from it.
        ship->InitFromClass();
        ship->m_nState = kShipStateNotMoved;
        ship->m_pLocation = at;
        doc.AddShip(ship);
        return ship;
    }
    CTF* AddAlliedFleetAtSea(int number) {
        CTF* fleet = doc.CreateFleet();
        fleet->SetOwner(kSideAllied);
        fleet->m_nNumber = number;
        // A position on the map makes this a fleet at sea, which keeps its number from being given
        // to a new one.
        fleet->SetPosition(CPoint(300, 300));
        return fleet;
    }

    CTamrelDoc doc;
    CBase* base = nullptr;
    CBase* target = nullptr;
    CRute route;
};

TEST_F(SeaLaunchTest, TheFleetIsFormedInPortWithItsShipsAndItsMovePosted) {
    AlliedStepRecorder steps(doc);
    CClass* battleship = MakeClass(kTypeBattleship, 21);
    CShip* first = AddShip(battleship, base);
    CShip* second = AddShip(battleship, base);
    CShip* left = AddShip(battleship, base);
    // Numbers 0-97 are held at sea, so 98 is the only free one: the fleet is the 99th.
    for (int n = 0; n < 98; ++n)
        AddAlliedFleetAtSea(n);
    CShipArray chosen;
    chosen.Add(first);
    chosen.Add(second);

    CTamrelDoc::AlliedFleetLaunch launch;
    launch.port = base;
    launch.departure = base;
    launch.target = target;
    launch.mode = kMoveModeAlliedStrike;
    launch.route = route;
    launch.ships = &chosen;
    // An explicit 0 settles the battle choice, so nothing is drawn for it. The carrierOnly value
    // on the next line comes out as the fleet's m_bStopShort.
    launch.dayBattle = 0;
    launch.carrierOnly = 1;
    CTF* fleet = doc.LaunchAlliedFleet(launch);

    ASSERT_NE(fleet, nullptr);
    EXPECT_EQ(doc.m_TFArray.GetSize(), 99);
    EXPECT_EQ(doc.m_TFArray.GetAtOrNull(98), fleet);
    EXPECT_EQ(fleet->GetOwner(), kSideAllied);
    EXPECT_EQ(fleet->m_nNumber, 98);
    // The name counts from one while m_nNumber counts from zero, so number 98 reads as 99.
    EXPECT_STREQ(fleet->GetName().GetString(), "連合軍第99艦隊");
    EXPECT_EQ(fleet->GetPortBase(), base);
    EXPECT_EQ(fleet->m_pDeparture, base);
    EXPECT_EQ(fleet->m_pTarget, target);
    EXPECT_EQ(fleet->GetMoveMode(), kMoveModeAlliedStrike);
    // The fleet lies in port and has no cell of its own yet; its place comes from GetPortBase.
    EXPECT_EQ(fleet->GetPosition(), CPoint(-1, -1));
    EXPECT_TRUE(RoutesEqual(fleet->m_Move, route));
    EXPECT_EQ(fleet->m_Move.GetSegmentIndex(), -1) << "it is put on the route by its first step";
    EXPECT_EQ(fleet->m_bDayBattle, 0);
    EXPECT_EQ(fleet->m_bStopShort, 1);
    EXPECT_EQ(first->m_pLocation, fleet);
    EXPECT_EQ(second->m_pLocation, fleet);
    EXPECT_EQ(left->m_pLocation, base);
    // 21 knots cruise at 15: 5 range steps of 25 cells this turn.
    EXPECT_EQ(CRuteMove::GetMoveAllowance(), 125);
    // The launch itself does not move the fleet; it posts the move once, to be run as a later
    // step.
    EXPECT_TRUE(steps.PostedOnce(TurnStep::AlliedSeaMove, fleet));
}

TEST_F(SeaLaunchTest, WithoutAFreeNumberNoFleetIsFormedAndTheShipsStay) {
    AlliedStepRecorder steps(doc);
    CShip* ship = AddShip(MakeClass(kTypeBattleship, 21), base);
    // Numbers 0 to 98 are now all held at sea, one more than in the test above, so none is left.
    for (int n = 0; n < 99; ++n)
        AddAlliedFleetAtSea(n);
    CShipArray chosen;
    chosen.Add(ship);
    CTamrelDoc::AlliedFleetLaunch launch;
    launch.port = base;
    launch.departure = base;
    launch.target = target;
    launch.route = route;
    launch.ships = &chosen;

    EXPECT_EQ(doc.LaunchAlliedFleet(launch), nullptr);
    // A launch that fails leaves no half-made fleet behind: the count, the ship's place and the
    // list of posted steps are as before.
    EXPECT_EQ(doc.m_TFArray.GetSize(), 99);
    EXPECT_EQ(ship->m_pLocation, base);
    EXPECT_TRUE(steps.posts.empty());
}

TEST_F(SeaLaunchTest, TheDayOrNightChoiceIsDrawnWhenTheTypeLeavesItOpen) {
    AlliedStepRecorder steps(doc);
    CClass* cruiser = MakeClass(kTypeHeavyCruiser, 30);
    std::set<int> seen;
    for (int i = 0; i < 40; ++i) {
        CShipArray chosen;
        // Each launch needs a new ship, since the one before it has left the base for its fleet.
        chosen.Add(AddShip(cruiser, base));
        // dayBattle is not set here, and that is what makes the launch draw it. Over forty
        // launches both 0 and 1 must come up.
        CTamrelDoc::AlliedFleetLaunch launch;
        launch.port = base;
        launch.route = route;
        launch.ships = &chosen;
        CTF* fleet = doc.LaunchAlliedFleet(launch);
        ASSERT_NE(fleet, nullptr);
        seen.insert(fleet->m_bDayBattle);
        // Launched fleets wait in port, so their numbers may be drawn again.
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1}));
    EXPECT_EQ(steps.posts.size(), 40u);
}

TEST_F(SeaLaunchTest, AircraftAreTakenAboardOnlyWhenTheTypeAsksForThem) {
    AlliedStepRecorder steps(doc);
    auto seaplane = std::make_unique<CAir>();
    seaplane->m_nNationality = kAirNationUsa;
    seaplane->m_nDevelopment = kAirStateNewModel;
    seaplane->m_nTakeoffClass = kAirTakeoffShipSeaplane;
    // The document needs an aircraft model the cruiser can carry, or loading would have nothing to
    // take.
    doc.m_AirArray.Add(seaplane.release());
    CClass* cruiser = MakeClass(kTypeHeavyCruiser, 30, 4);
    for (bool load : {false, true}) {
        CShip* ship = AddShip(cruiser, base);
        // The aircraft list exists before the launch in both rounds, so the total of 0 without
        // loading means an empty list, not a missing one.
        ASSERT_NE(ship->m_pAirList, nullptr);
        CShipArray chosen;
        chosen.Add(ship);
        CTamrelDoc::AlliedFleetLaunch launch;
        launch.port = base;
        launch.mode = kMoveModeAlliedManoeuvre;
        launch.route = route;
        launch.ships = &chosen;
        launch.loadAircraft = load;
        ASSERT_NE(doc.LaunchAlliedFleet(launch), nullptr);
        // With loading on, the ship is filled to the 4 aircraft its class allows.
        EXPECT_EQ(ship->m_pAirList->GetTotal(CAirList::kBoth), load ? 4 : 0) << "load " << load;
    }
}

} // namespace
