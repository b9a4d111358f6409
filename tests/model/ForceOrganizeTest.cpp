// The force being organised: its range from the ships' speed, the legs plotted against it and
// taken back, the cursor, the registered routes, and the force it makes or the route it hands on.
#include "model/ForceOrganize.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <vector>

#include "model/Base.h"
#include "model/ForceHelpers.h"
#include "model/SF.h"
#include "model/ShipArray.h"
#include "model/SinarioHeader.h"
#include "model/TF.h"
#include "tests/model/TFWorld.h"
#include "tests/support/Printers.h"

namespace {

using fleets::TestWorld;

constexpr int kShipTypeHeavyCruiser = 7;
constexpr int kShipTypeSubmarine = 22;

// The route's points, to compare whole routes in one line.
std::vector<CPoint> Points(const CRute& route) {
    // Copying the points out lets EXPECT_EQ compare count, order and coordinates together. The
    // start and end bases are not among them, so the tests check m_pStart and m_pEnd separately.
    std::vector<CPoint> points;
    for (int i = 0; i < route.GetCount(); ++i)
        points.push_back(route.GetPoint(i));
    return points;
}

// Kure with its anchorage off the coast, two fast cruisers and a slow transport lying there, and a
// cruiser squadron at sea. Class speed 30 cruises at 15 knots (the cap), class speed 12 at
// (12 / 5 + 1) x 3 = 9; every ship carries 1000 fuel and burns 300 a range step: 3 full steps
// (1200 km), 4 counting the part-step.
class ForceOrganizeTest : public ::testing::Test {
protected:
    ForceOrganizeTest() {
        m_kure.m_strName = "呉";
        // Because the base's cell and its anchorage differ, a plot that began at (300, 200)
        // instead of (100, 100) would show at once.
        m_kure.m_ptPosition = CPoint(300, 200);
        m_kure.m_ptOffshore = CPoint(100, 100);
        // By the formula above, speed 30 gives (30 / 5 + 1) x 3 = 21 knots and is cut to the cap
        // of 15, while the submarines' 20 gives exactly 15.
        m_fast = m_world.MakeClass(kShipTypeHeavyCruiser, 30);
        m_slow = m_world.MakeClass(kShipTypeDestroyer, 12);
        m_sub = m_world.MakeClass(kShipTypeSubmarine, 20);
        for (CClass* shipClass : {m_fast, m_slow, m_sub}) {
            // 1000 / 300 leaves 100 fuel after three steps. That rest makes the difference between
            // GetRange, which answers 3, and GetFleetRange, which answers 4.
            shipClass->m_nMaxFuel = 1000;
            shipClass->m_nFuelConsumption = 300;
        }
        m_cruisers[0] = m_world.AddShip(m_fast, &m_kure);
        m_cruisers[1] = m_world.AddShip(m_fast, &m_kure);
        m_transport = m_world.AddShip(m_slow, &m_kure);
        m_afloat.m_nNumber = 7;
        m_afloat.m_strName = "第八戦隊";
        m_afloat.m_ptPosition = CPoint(150, 150);
        m_afloat.m_nMoveMode = kMoveModeRoute;
        m_afloatShips[0] = m_world.AddShip(m_fast, &m_afloat);
        m_afloatShips[1] = m_world.AddShip(m_slow, &m_afloat);
    }

    // A new force at Kure with the given ships chosen, plotting begun.
    void FormAtKure(std::initializer_list<CShip*> ships, int moveMode = kMoveModeOperation) {
        // BeginPlot comes last because it works from what is set before it: the origin gives the
        // departure point and the ships give the range.
        auto chosen = std::make_unique<CShipArray>();
        for (CShip* ship : ships)
            chosen->Add(ship);
        m_organize.m_pOrigin = &m_kure;
        m_organize.SetShips(std::move(chosen));
        m_organize.m_nMoveMode = moveMode;
        m_organize.BeginPlot();
    }
    // The cursor moves first, since AddLeg takes its cell as the end of the new leg. Nothing here
    // asks IsLegInRange, so a test has to choose its points with the range in mind.
    void Leg(CPoint to) {
        m_organize.SetCursorPoint(to);
        m_organize.AddLeg();
    }

    // Members are destroyed in reverse order, so the world, which hands out the classes and ships,
    // outlives the base, the force and the plot that refer to them. Keep it first.
    TestWorld m_world;
    CBase m_kure;
    CTF m_afloat;
    CClass* m_fast = nullptr;
    CClass* m_slow = nullptr;
    CClass* m_sub = nullptr;
    CShip* m_cruisers[2] = {};
    CShip* m_transport = nullptr;
    CShip* m_afloatShips[2] = {};
    CForceOrganize m_organize;
};

TEST(ForceOrganizeRange, IsTheTurnsSailingAllowanceWithTheSpeedCutToThirdsFirst) {
    // The table follows speed / 3 x 25 in whole numbers: 15 gives 5 x 25 = 125, and 19 and 20 both
    // give 6 x 25 = 150. 10000 / 3 = 3333 thirds make 83325.
    struct Case {
        int cruiseSpeed;
        int cells;
    };
    // 20 / 3 = 6 first, so 150 and not 166; 2 knots is under one third and plots nothing; a
    // force without ships counts with 10000 knots.
    const Case cases[] = {{20, 150}, {15, 125}, {9, 75}, {19, 150}, {2, 0}, {10000, 83325}};
    for (const Case& c : cases)
        EXPECT_EQ(GetMoveAllowanceForSpeed(c.cruiseSpeed), c.cells) << c.cruiseSpeed;
}

TEST_F(ForceOrganizeTest, BeginPlotAtABaseStartsOffshoreWithTheSlowestShipsRange) {
    FormAtKure({m_cruisers[0], m_cruisers[1]});
    EXPECT_EQ(m_organize.GetPlotRange(), 125);
    EXPECT_EQ(m_organize.GetRangeLeft(), 125);
    EXPECT_EQ(m_organize.GetLastPoint(), CPoint(100, 100));
    EXPECT_EQ(m_organize.GetCursorPoint(), CPoint(100, 100));
    EXPECT_EQ(Points(m_organize.GetRoute()), std::vector<CPoint>{CPoint(100, 100)});
    EXPECT_EQ(m_organize.GetRoute().m_pStart, &m_kure);
    EXPECT_FALSE(m_organize.HasPendingLeg());

    // The transport's 9 knots bring the range down to 75. If BeginPlot added to the old route
    // instead of replacing it, there would be two points.
    FormAtKure({m_cruisers[0], m_transport});
    EXPECT_EQ(m_organize.GetPlotRange(), 75);
    EXPECT_EQ(Points(m_organize.GetRoute()).size(), 1u) << "a second start plots afresh";
}

TEST_F(ForceOrganizeTest, TheRangeLeftFollowsEveryLegAndBoundsTheNextOne) {
    FormAtKure({m_cruisers[0], m_transport}); // range 75
    Leg(CPoint(103, 104));                    // 5
    Leg(CPoint(103, 116));                    // 12
    Leg(CPoint(108, 128));                    // 13
    // The legs step by (3, 4), (0, 12) and (5, 12), whose lengths are whole, so no rounding
    // enters: 75 - 5 - 12 - 13 = 45. The route counts four points because the departure point is
    // one of them.
    EXPECT_EQ(m_organize.GetRangeLeft(), 45);
    EXPECT_EQ(m_organize.GetLastPoint(), CPoint(108, 128));
    EXPECT_EQ(m_organize.GetRoute().GetCount(), 4);

    // 27, 36 away: exactly 45 cells, the range used up to the last cell.
    m_organize.SetCursorPoint(CPoint(135, 164));
    // GetRemainingRange subtracts the leg to the cursor from the range left without adding that
    // leg, so trying a second cursor point starts again from 45. Zero still counts as in range; a
    // negative value does not.
    EXPECT_EQ(m_organize.GetRemainingRange(), 0);
    EXPECT_TRUE(m_organize.IsLegInRange());
    // 28, 36 away: 45.6 rounds up to 46, one cell too far.
    m_organize.SetCursorPoint(CPoint(136, 164));
    EXPECT_EQ(m_organize.GetRemainingRange(), -1);
    EXPECT_FALSE(m_organize.IsLegInRange());
}

TEST_F(ForceOrganizeTest, OnlyAnOperationVoyageIsHeldToTheRange) {
    for (int mode : {kMoveModeRoute, kMoveModeWaypoints}) {
        FormAtKure({m_transport}, mode);
        // The cursor is 600 and 300 cells away from the anchorage, about 671 cells against the
        // transport's 75. A mode held to the range would refuse it; these two answer the constant
        // kUnlimitedRange instead of a difference.
        m_organize.SetCursorPoint(CPoint(700, 400));
        EXPECT_TRUE(m_organize.IsLegInRange()) << mode;
        EXPECT_EQ(m_organize.GetRemainingRange(), CForceOrganize::kUnlimitedRange) << mode;
        EXPECT_FALSE(m_organize.HasRangeLimit()) << mode;
    }
    FormAtKure({m_transport}, kMoveModeOperation);
    m_organize.SetCursorPoint(CPoint(700, 400));
    EXPECT_FALSE(m_organize.IsLegInRange());
}

TEST_F(ForceOrganizeTest, AddLegThenUndoLegRestoresTheRouteTheLastPointAndTheRange) {
    FormAtKure({m_cruisers[0]});
    Leg(CPoint(110, 100));
    const std::vector<CPoint> before = Points(m_organize.GetRoute());
    const int leftBefore = m_organize.GetRangeLeft();

    m_organize.SetCursorPoint(CPoint(112, 103)); // 3.6 rounds to 4
    const int remaining = m_organize.GetRemainingRange();
    m_organize.AddLeg();
    EXPECT_EQ(m_organize.GetRangeLeft(), leftBefore - 4);
    m_organize.UndoLeg();

    EXPECT_EQ(Points(m_organize.GetRoute()), before);
    EXPECT_EQ(m_organize.GetLastPoint(), CPoint(110, 100));
    EXPECT_EQ(m_organize.GetRangeLeft(), leftBefore);
    // Undoing gives back the 4 cells but does not pull the cursor to the new last point. The
    // pending leg from (110, 100) to (112, 103) is there again, and the answer is 115 - 4 = 111
    // once more.
    EXPECT_EQ(m_organize.GetRemainingRange(), remaining) << "the cursor stays where it was";

    // Back down to the departure point, leg by leg.
    m_organize.UndoLeg();
    EXPECT_EQ(Points(m_organize.GetRoute()), std::vector<CPoint>{CPoint(100, 100)});
    EXPECT_EQ(m_organize.GetRangeLeft(), 125);
}

TEST_F(ForceOrganizeTest, UndoLegWithOnlyTheDeparturePointChangesNothing) {
    FormAtKure({m_cruisers[0]});
    m_organize.SetCursorPoint(CPoint(120, 100));
    m_organize.UndoLeg();
    EXPECT_EQ(Points(m_organize.GetRoute()), std::vector<CPoint>{CPoint(100, 100)});
    EXPECT_EQ(m_organize.GetLastPoint(), CPoint(100, 100));
    EXPECT_EQ(m_organize.GetRangeLeft(), 125);
}

TEST_F(ForceOrganizeTest, SetCursorPointTellsWhetherTheCursorMoved) {
    FormAtKure({m_cruisers[0]});
    EXPECT_FALSE(m_organize.SetCursorPoint(CPoint(100, 100))) << "it starts on the last point";
    EXPECT_TRUE(m_organize.SetCursorPoint(CPoint(105, 107)));
    EXPECT_FALSE(m_organize.SetCursorPoint(CPoint(105, 107)));
    // A leg is pending while the cursor stands off the route's last point. Moving it back to (100,
    // 100) therefore counts as a move and yet leaves nothing pending.
    EXPECT_TRUE(m_organize.HasPendingLeg());
    EXPECT_TRUE(m_organize.SetCursorPoint(CPoint(100, 100)));
    EXPECT_FALSE(m_organize.HasPendingLeg());
}

TEST_F(ForceOrganizeTest, ALegFromALandLockedPointIsNotClear) {
    FormAtKure({m_cruisers[0]});
    m_organize.SetCursorPoint(CPoint(110, 110));
    EXPECT_TRUE(m_organize.IsLegClear());
    // Nothing on the plot changes between the two answers, just the world, so IsLegClear has to
    // look at the world when it is asked and not when the cursor is set.
    m_world.BlockFrom(CPoint(100, 100));
    EXPECT_FALSE(m_organize.IsLegClear());
}

TEST_F(ForceOrganizeTest, ShipFiguresComeFromTheChosenShips) {
    CString text;
    m_organize.GetRangeText(text);
    EXPECT_EQ(text, CString("-km"));
    m_organize.FormatCruiseSpeed(text);
    EXPECT_EQ(text, CString("-"));
    EXPECT_EQ(m_organize.GetFleetRange(), CShipArray::kNoRange);

    FormAtKure({m_cruisers[0], m_transport});
    EXPECT_EQ(m_organize.GetRange(), 3);
    m_organize.GetRangeText(text);
    EXPECT_EQ(text, CString("1200km"));
    EXPECT_EQ(m_organize.GetFleetRange(), 4) << "the part-step counts";
    m_organize.GetShipStepsText(text);
    EXPECT_EQ(text, CString("20ｽﾃｯﾌﾟ"));
    // Both speeds are the slowest ship's: the battle speed is the class speed 12 as it stands, the
    // cruising speed the 9 knots derived from it.
    m_organize.FormatBattleSpeed(text);
    EXPECT_EQ(text, CString("12"));
    m_organize.FormatCruiseSpeed(text);
    EXPECT_EQ(text, CString("9"));
    m_organize.FormatMoveMode(text);
    EXPECT_EQ(text, CString("作戦航海"));
    EXPECT_EQ(m_organize.GetMoveMode(), kMoveModeOperation);
}

TEST_F(ForceOrganizeTest, DetachShipsHandsTheChosenShipsBack) {
    FormAtKure({m_cruisers[0], m_transport});
    // The array passes to the caller with its ownership and the plot keeps none, which is why
    // GetShips answers null and the steps drop to 0.
    std::unique_ptr<CShipArray> ships = m_organize.DetachShips();
    ASSERT_NE(ships, nullptr);
    EXPECT_EQ(ships->GetSize(), 2);
    EXPECT_EQ(m_organize.GetShips(), nullptr);
    EXPECT_EQ(m_organize.GetShipSteps(), 0);
    EXPECT_EQ(m_transport->m_pLocation, &m_kure) << "the ships stay where they lie";
}

TEST_F(ForceOrganizeTest, ANewTaskForceLiesInPortWithTheChosenShipsAndThePlottedRoute) {
    FormAtKure({m_cruisers[0], m_cruisers[1]});
    m_organize.m_nNameId = 3;
    m_organize.SetName("第四艦隊");
    Leg(CPoint(110, 100));
    Leg(CPoint(120, 110));
    m_organize.SetDestination(&m_kure);

    CSinarioHeader header;
    header.m_bNightBattle = 0;
    std::unique_ptr<CForce> made = m_organize.CreateForce(header);
    ASSERT_TRUE(IsTF(made.get()));
    auto* fleet = static_cast<CTF*>(made.get());
    EXPECT_EQ(fleet->m_nNumber, 3);
    EXPECT_EQ(fleet->GetOwner(), kSideJapan);
    EXPECT_EQ(fleet->GetName(), CString("第四艦隊"));
    EXPECT_EQ(fleet->GetPortBase(), &m_kure);
    EXPECT_EQ(fleet->GetPosition(), CPoint(-1, -1));
    EXPECT_EQ(fleet->GetMoveMode(), kMoveModeOperation);
    EXPECT_EQ(Points(fleet->m_Move), (std::vector<CPoint>{CPoint(100, 100), CPoint(110, 100), CPoint(120, 110)}));
    EXPECT_EQ(fleet->m_Move.m_pStart, &m_kure);
    EXPECT_EQ(fleet->m_Move.m_pEnd, &m_kure);
    EXPECT_EQ(fleet->m_Move.GetSegmentIndex(), -1);
    // Making the force moves the chosen ships out of the base: their location is now the fleet
    // itself, a pointer that is good just as long as made keeps that fleet.
    EXPECT_EQ(m_cruisers[0]->m_pLocation, fleet);
    EXPECT_EQ(m_cruisers[1]->m_pLocation, fleet);
    EXPECT_EQ(m_transport->m_pLocation, &m_kure) << "a ship not chosen stays at the base";
    EXPECT_TRUE(fleet->IsDayBattle());

    header.m_bNightBattle = 1;
    // Assigning destroys the first fleet once the second is made, so the pointer fleet must not be
    // read from here on.
    made = m_organize.CreateForce(header);
    EXPECT_FALSE(made->IsDayBattle()) << "the scenario sets new fleets to night battle";
}

TEST_F(ForceOrganizeTest, ANewSubmarineForceKeepsATypedNameAndItsMode) {
    CShip* boats[] = {m_world.AddShip(m_sub, &m_kure), m_world.AddShip(m_sub, &m_kure)};
    // CreateForce chooses the type of force by m_nKind. No name id is set in this test, so the
    // number comes out as kTypedName and the typed name is the one that counts.
    m_organize.m_nKind = kOrganizeSubmarineForce;
    FormAtKure({boats[0], boats[1]}, kMoveModeWaypoints);
    m_organize.SetName("狼群");
    Leg(CPoint(90, 130));

    std::unique_ptr<CForce> made = m_organize.CreateForce(CSinarioHeader());
    ASSERT_TRUE(IsSF(made.get()));
    EXPECT_EQ(made->m_nNumber, CForceOrganize::kTypedName);
    EXPECT_EQ(made->GetName(), CString("狼群"));
    EXPECT_EQ(made->GetMoveMode(), kMoveModeWaypoints);
    EXPECT_EQ(made->GetPortBase(), &m_kure);
    EXPECT_EQ(Points(made->m_Move), (std::vector<CPoint>{CPoint(100, 100), CPoint(90, 130)}));
    EXPECT_EQ(boats[0]->m_pLocation, made.get());
    EXPECT_EQ(boats[1]->m_pLocation, made.get());
}

TEST_F(ForceOrganizeTest, AForceAtSeaIsReplottedFromItsCellWithItsOwnShips) {
    m_organize.m_pOrigin = &m_afloat;
    m_organize.m_nMoveMode = kMoveModeOperation;
    // No ships are set: for an origin that is a force, BeginPlot gathers the force's own ships.
    // The slower one cruises at 9 knots, hence 75 cells.
    m_organize.BeginPlot();
    EXPECT_EQ(m_organize.GetLastPoint(), CPoint(150, 150));
    EXPECT_EQ(m_organize.GetRoute().m_pStart, nullptr) << "at sea the route starts at no base";
    ASSERT_NE(m_organize.GetShips(), nullptr);
    EXPECT_EQ(m_organize.GetShips()->GetSize(), 2);
    EXPECT_EQ(m_organize.GetPlotRange(), 75) << "its slow ship sets the range";
    EXPECT_EQ(m_organize.GetOriginForce(), &m_afloat);
    EXPECT_EQ(m_organize.GetOriginBase(), nullptr);

    Leg(CPoint(160, 150));
    Leg(CPoint(160, 170));
    // ApplyToForce writes into the existing force instead of making a new one, so number, name,
    // cell and ships must come through unchanged while the mode goes from route to operation.
    m_organize.ApplyToForce();
    EXPECT_EQ(m_afloat.GetMoveMode(), kMoveModeOperation);
    EXPECT_EQ(Points(m_afloat.m_Move), (std::vector<CPoint>{CPoint(150, 150), CPoint(160, 150), CPoint(160, 170)}));
    EXPECT_EQ(m_afloat.m_Move.GetSegmentIndex(), -1);
    // Only the mode and the route change.
    EXPECT_EQ(m_afloat.m_nNumber, 7);
    EXPECT_EQ(m_afloat.GetName(), CString("第八戦隊"));
    EXPECT_EQ(m_afloat.GetPosition(), CPoint(150, 150));
    EXPECT_EQ(m_afloatShips[0]->m_pLocation, &m_afloat);
    EXPECT_EQ(m_afloatShips[1]->m_pLocation, &m_afloat);
}

TEST_F(ForceOrganizeTest, AForceInPortIsReplottedFromItsPortsAnchorage) {
    // The force keeps its cell of (150, 150) here, yet the plot starts at (100, 100): a port base
    // takes precedence over the position. The base also becomes the route's start.
    m_afloat.m_pPortBase = &m_kure;
    m_organize.m_pOrigin = &m_afloat;
    m_organize.BeginPlot();
    EXPECT_EQ(m_organize.GetLastPoint(), CPoint(100, 100));
    EXPECT_EQ(m_organize.GetRoute().m_pStart, &m_kure);
    EXPECT_EQ(m_organize.GetOriginBase(), &m_kure);
    EXPECT_EQ(m_organize.GetFleetRange(), 4);
}

TEST_F(ForceOrganizeTest, ApplyToForceLeavesAnyOtherOriginAlone) {
    FormAtKure({m_cruisers[0]});
    Leg(CPoint(110, 100));
    m_organize.ApplyToForce();
    EXPECT_EQ(m_kure.GetMoveMode(), kMoveModeOperation);
    EXPECT_EQ(m_kure.GetRoute(), nullptr);
}

TEST_F(ForceOrganizeTest, ARouteFromABaseIsRegisteredThereAndCanBeChosenAgain) {
    FormAtKure({m_cruisers[0]}, kMoveModeRoute);
    Leg(CPoint(110, 100));
    Leg(CPoint(130, 90));
    m_organize.SetDestination(&m_kure);
    m_organize.RegisterRoute();
    ASSERT_EQ(m_kure.m_RegisteredRutes.GetSize(), 1);
    EXPECT_TRUE(RoutesEqual(*m_kure.m_RegisteredRutes.GetRoute(0), m_organize.GetRoute()));
    EXPECT_NE(m_kure.m_RegisteredRutes.GetRoute(0), &m_organize.GetRoute()) << "a copy";

    // A second route, then the first chosen back over a fresh plot.
    FormAtKure({m_cruisers[0]}, kMoveModeRoute);
    Leg(CPoint(80, 120));
    m_organize.RegisterRoute();
    FormAtKure({m_cruisers[0]}, kMoveModeRoute);
    // Selecting replaces the whole plotted route, the end base included, by the registered one at
    // that index. Indices run from 0 in order of registration, so with two routes 2 is out of
    // range.
    m_organize.SelectRoute(0);
    EXPECT_EQ(Points(m_organize.GetRoute()),
              (std::vector<CPoint>{CPoint(100, 100), CPoint(110, 100), CPoint(130, 90)}));
    EXPECT_EQ(m_organize.GetRoute().m_pEnd, &m_kure);
    m_organize.SelectRoute(1);
    EXPECT_EQ(Points(m_organize.GetRoute()), (std::vector<CPoint>{CPoint(100, 100), CPoint(80, 120)}));
    m_organize.SelectRoute(2);
    EXPECT_EQ(Points(m_organize.GetRoute()), (std::vector<CPoint>{CPoint(100, 100), CPoint(80, 120)}))
        << "an index past the list changes nothing";
}

TEST_F(ForceOrganizeTest, AForceInPortChoosesFromItsPortsRoutesAndOneAtSeaRegistersNone) {
    FormAtKure({m_cruisers[0]}, kMoveModeRoute);
    Leg(CPoint(140, 100));
    m_organize.RegisterRoute();

    CForceOrganize replot;
    m_afloat.m_pPortBase = &m_kure;
    replot.m_pOrigin = &m_afloat;
    replot.BeginPlot();
    replot.SelectRoute(0);
    EXPECT_EQ(Points(replot.GetRoute()), (std::vector<CPoint>{CPoint(100, 100), CPoint(140, 100)}));

    // Clearing the port puts the force back at sea at (150, 150). RegisterRoute and SelectRoute
    // then have no base to work with: the plotted route stays and Kure's list still holds its one
    // entry.
    m_afloat.m_pPortBase = nullptr;
    CForceOrganize atSea;
    atSea.m_pOrigin = &m_afloat;
    atSea.BeginPlot();
    atSea.SetCursorPoint(CPoint(170, 150));
    atSea.AddLeg();
    atSea.RegisterRoute();
    atSea.SelectRoute(0);
    EXPECT_EQ(Points(atSea.GetRoute()), (std::vector<CPoint>{CPoint(150, 150), CPoint(170, 150)}))
        << "no port, nothing to choose from";
    EXPECT_EQ(m_kure.m_RegisteredRutes.GetSize(), 1);
}

TEST_F(ForceOrganizeTest, SetForceDestinationReachesBothKindsOfForce) {
    // The two kinds of force keep the destination in different members, m_pTarget for the task
    // force and m_pDestination for the submarine force; the function picks by the kind of object
    // it is given. A null base clears the task force's.
    SetForceDestination(&m_afloat, &m_kure);
    EXPECT_EQ(m_afloat.m_pTarget, &m_kure);
    SetForceDestination(&m_afloat, nullptr);
    EXPECT_EQ(m_afloat.m_pTarget, nullptr);
    CSF boats;
    SetForceDestination(&boats, &m_kure);
    EXPECT_EQ(boats.m_pDestination, &m_kure);
    SetForceDestination(&m_kure, &m_kure); // a base has no destination: nothing happens
}

} // namespace
