// The Allied submarine forces leaving their home ports: the force size, the ports and the boats
// each port sends, the route, and the new force itself.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ai/AlliedSeaThinking.h"
#include "ai/AlliedSubmarineDepartures.h"
#include "document/TamrelDoc.h"
#include "model/Air.h"
#include "model/AirList.h"
#include "model/AirTables.h"
#include "model/AppHelpers.h"
#include "model/SF.h"
#include "model/TF.h"
#include "model/TurnDate.h"
#include "tests/support/AlliedFleetWorld.h"
#include "tests/support/AlliedStepRecorder.h"
#include "tests/support/SeedWhere.h"

namespace {

using namespace allied_sea;

// Starts each test from a force size of four boats with nothing sunk, so four fit boats of the
// right nation are just enough for one force. A test that needs another size or date overwrites
// the header before it asks for a departure.
class SubmarineDepartureTest : public AlliedFleetWorld {
protected:
    SubmarineDepartureTest() {
        doc.m_SinarioHeader.m_nSubForceShips = 4;
        doc.m_SinarioHeader.m_nSubsSunk = 0;
        // January 1943 lies past the September 1942 limit on the US home routes five and six, so
        // only the test that sets its own turn meets that limit.
        doc.m_SinarioHeader.m_nTurn = DateToTurn(1943, 1, 1);
        SeedRandom(5);
    }

    CClass* SubmarineClass(int nation, int steps = 3) { return AddClass(kSubmarine, steps, kSlow, nation); }

    // A home route of the country's submarine routes (it ends at the country).
    CRute* AddHomeRoute(CCountry& country, int x) {
        // Start and end are both the country, which is what makes it a home route. The x value
        // only tells one route's single point from another's, so that RoutesEqual can distinguish
        // them.
        return AddRoute(country.m_SubmarineRoutes, &country, &country, CPoint(x, 100));
    }

    // An Allied force of the number lying at sea.
    CSF* AddAlliedForce(int number) {
        // The number is set by hand, so a test can occupy exactly the numbers it wants. The force
        // gets no boats, port or route.
        CSF* force = doc.CreateSubForce();
        force->SetOwner(kSideAllied);
        force->m_nNumber = number;
        return force;
    }

    // Bound to the fixture's document, so it records the turn steps that a departure posts there.
    // A refused departure must leave it empty.
    AlliedStepRecorder m_steps{doc};
};

// The size is the base plus a whole-number tenth of the boats sunk, cut off at ten.
TEST_F(SubmarineDepartureTest, ForceSizeGrowsByOneForEveryTenSunkUpToTen) {
    struct Case {
        int base, sunk, size;
    };
    // With base 4, 59 sunk give 4 + 5 = 9 and 60 give 4 + 6 = 10. 200 would give 24 and are cut to
    // 10, as is a base of 12 with nothing sunk.
    const Case cases[] = {{4, 3, 4}, {4, 9, 4}, {4, 10, 5}, {4, 59, 9}, {4, 60, 10}, {4, 200, 10}, {12, 0, 10}};
    for (const Case& c : cases) {
        doc.m_SinarioHeader.m_nSubForceShips = c.base;
        doc.m_SinarioHeader.m_nSubsSunk = c.sunk;
        EXPECT_EQ(CAlliedSubmarineDepartures(doc).GetSubmarineForceSize(), c.size)
            << "base " << c.base << ", sunk " << c.sunk;
    }
}

TEST_F(SubmarineDepartureTest, ForceOfTheWeakestBoatsSailsFromTheUsCoastOnAHomeRoute) {
    CCountry* us = Country(0);
    CRute* route = AddHomeRoute(*us, 300);
    CClass* small = SubmarineClass(kClassNationUsa, 2);
    CClass* large = SubmarineClass(kClassNationUsa, 5);
    // The large boats are added first, so a choice by order of arrival would take L1 and L2. The
    // expected names only come out when fewer steps go first.
    AddShips("L", 2, large, us);
    AddShips("S", 3, small, us);
    // D has only two steps like the S boats, so it would take the last place instead of L1 if
    // damage were not checked.
    Damage(*AddShip("D", small, us));
    doc.m_SinarioHeader.m_nSubsSunk = 3;

    // The result counts the forces that sailed. L2 and the damaged D, which stay behind, cannot
    // make a second one.
    ASSERT_EQ(CAlliedSubmarineDepartures(doc).DepartSubmarineForces(), 1);
    ASSERT_EQ(doc.m_SFArray.GetSize(), 1);
    CSF* force = doc.m_SFArray.GetAtOrNull(0);
    // Base 4 and 3 sunk: four boats, the three small ones and one large, never the damaged one.
    EXPECT_EQ(NamesAt(force), "L1,S1,S2,S3");
    EXPECT_EQ(NamesAt(us), "L2,D");
    // The map's step counts follow: 2 + 2 + 2 + 5 steps in the force; the port counts them too,
    // with the 5 + 2 left at home, until the force puts to sea.
    EXPECT_EQ(force->GetShipSteps(), 11);
    EXPECT_EQ(us->GetShipSteps(), 18);
    EXPECT_EQ(force->GetOwner(), kSideAllied);
    // The test leaves the choice of number open: any of the 99 Allied numbers from 0 to 98 will
    // do.
    EXPECT_GE(force->m_nNumber, 0);
    EXPECT_LE(force->m_nNumber, 98);
    EXPECT_EQ(force->GetPortBase(), us);
    EXPECT_EQ(force->GetMoveMode(), kMoveModeRoute);
    // The force still lies in port at this point, so it has no cell on the map and both
    // coordinates are -1. The move step posted below is what takes it to sea.
    EXPECT_EQ(force->GetPosition().x, -1);
    EXPECT_EQ(force->GetPosition().y, -1);
    // The force keeps a route object of its own, so the two are compared by content and not by
    // address.
    EXPECT_TRUE(RoutesEqual(force->m_Move, *route));
    EXPECT_TRUE(m_steps.PostedOnce(TurnStep::AlliedSeaMove, force));
}

// Numbers 0 to 97 are taken, which leaves 98 as the only free one and makes the result independent
// of how a number is picked.
TEST_F(SubmarineDepartureTest, NewForceTakesTheFreeNumberAndIsNamedByIt) {
    CCountry* us = Country(0);
    AddHomeRoute(*us, 300);
    AddShips("S", 4, SubmarineClass(kClassNationUsa), us);
    for (int number = 0; number < 98; ++number)
        AddAlliedForce(number);
    ASSERT_EQ(CAlliedSubmarineDepartures(doc).DepartSubmarineForceFrom(CAlliedSubmarineDepartures::kSubmarinePortUs),
              1);
    // The 98 forces made above fill the slots 0 to 97, so the new one is in slot 98.
    CSF* force = doc.m_SFArray.GetAtOrNull(98);
    ASSERT_NE(force, nullptr);
    EXPECT_EQ(force->m_nNumber, 98);
    // The name shows the number plus one, so number 98 reads as the 99th force.
    EXPECT_STREQ(force->GetName().GetString(), "連合軍第99潜水隊");
}

TEST_F(SubmarineDepartureTest, SixtySunkMakeForcesOfTen) {
    CCountry* us = Country(0);
    AddHomeRoute(*us, 300);
    AddShips("S", 11, SubmarineClass(kClassNationUsa), us);
    // Base 4 plus 60 / 10 gives ten, the upper limit. Of the eleven boats one has to stay behind.
    doc.m_SinarioHeader.m_nSubsSunk = 60;
    ASSERT_EQ(CAlliedSubmarineDepartures(doc).DepartSubmarineForceFrom(CAlliedSubmarineDepartures::kSubmarinePortUs),
              1);
    EXPECT_EQ(CountAt(doc.m_SFArray.GetAtOrNull(0)), 10);
    EXPECT_EQ(CountAt(us), 1);
}

TEST_F(SubmarineDepartureTest, ThreeBoatsForAForceOfFourStayInPort) {
    CCountry* us = Country(0);
    AddHomeRoute(*us, 300);
    AddShips("S", 3, SubmarineClass(kClassNationUsa), us);
    // Boats of the wrong nation do not make up the number.
    AddShips("B", 3, SubmarineClass(kClassNationBritain), us);
    // Three sunk add nothing, so four boats are needed. Six lie in port, but only three are
    // American, and a force is never sent short of its size.
    doc.m_SinarioHeader.m_nSubsSunk = 3;
    EXPECT_EQ(CAlliedSubmarineDepartures(doc).DepartSubmarineForceFrom(CAlliedSubmarineDepartures::kSubmarinePortUs),
              0);
    EXPECT_EQ(doc.m_SFArray.GetSize(), 0);
    EXPECT_EQ(CountAt(us), 6);
    EXPECT_TRUE(m_steps.posts.empty());
}

TEST_F(SubmarineDepartureTest, EachPortSendsItsOwnNations) {
    // Britain sends British and Dutch boats; the US coast's Soviet boats sail as a port of their own.
    CCountry* us = Country(0);
    CCountry* britain = Country(2);
    AddHomeRoute(*britain, 10);
    AddRoute(us->m_SubmarineRoutes, us, us, CPoint(1, 1)); // only routes 10 and 11 serve the Soviet boats
    // Together with the route above this fills the indexes 0 to 11, since index i gets the point
    // (10 * i, 100). Both Soviet routes then exist and can be told from the ten others.
    for (int i = 1; i < 12; ++i)
        AddRoute(us->m_SubmarineRoutes, us, us, CPoint(10 * i, 100));
    AddShips("B", 2, SubmarineClass(kClassNationBritain), britain);
    AddShips("N", 2, SubmarineClass(kClassNationDutch), britain);
    // Four American boats in Britain would be enough for a force by themselves, so their staying
    // shows that the port looks at the nation and not only at the number of boats.
    AddShips("U", 4, SubmarineClass(kClassNationUsa), britain);
    AddShips("R", 4, SubmarineClass(kClassNationSoviet), us);

    // Two British and two Dutch boats reach the size of four only when both nations are counted
    // together.
    ASSERT_EQ(
        CAlliedSubmarineDepartures(doc).DepartSubmarineForceFrom(CAlliedSubmarineDepartures::kSubmarinePortBritish), 1);
    EXPECT_EQ(NamesAt(doc.m_SFArray.GetAtOrNull(0)), "B1,B2,N1,N2");
    EXPECT_EQ(NamesAt(britain), "U1,U2,U3,U4");

    // The Soviet boats take route 10 on a draw below 50 of 100, else route 11.
    for (const int route : {10, 11}) {
        SCOPED_TRACE(route);
        // The seed is picked by trying a single draw, so this holds only while the plan's first
        // draw is RandomBelow(100). Another draw placed before it would break the link between
        // seed and route.
        SeedWhere([&] { return (RandomBelow(100) < 50) == (route == 10); });
        CShipArray ships;
        const CRute* chosen = nullptr;
        // Planning fills the ship list and the route but leaves the boats in port, so both passes
        // of the loop can plan with the same four.
        EXPECT_EQ(CAlliedSubmarineDepartures(doc).PlanSubmarineForce(CAlliedSubmarineDepartures::kSubmarinePortSovietUs,
                                                                     ships, chosen),
                  us);
        EXPECT_EQ(Names(ships), "R1,R2,R3,R4");
        EXPECT_EQ(chosen, us->m_SubmarineRoutes.GetRoute(route));
    }
    // The US boats' port has none of them.
    CShipArray ships;
    const CRute* chosen = nullptr;
    // With no American boat present the plan returns null and leaves the list empty, although four
    // Soviet boats lie in the same port.
    EXPECT_EQ(
        CAlliedSubmarineDepartures(doc).PlanSubmarineForce(CAlliedSubmarineDepartures::kSubmarinePortUs, ships, chosen),
        nullptr);
    EXPECT_EQ(ships.GetSize(), 0);
}

TEST_F(SubmarineDepartureTest, SovietBoatsAtPetropavlovskStayWhileTheBaseIsNotAllied) {
    CBase* petropavlovsk = AddBase("ﾍﾟﾄﾛﾊﾟﾌﾞﾛﾌｽｸ", kSideNeutral);
    CRute* route = AddRoute(petropavlovsk->m_SubmarineRutes, petropavlovsk, petropavlovsk, CPoint(600, 50));
    // A second route gives the choice something to get wrong: a random pick could take this one,
    // while the test expects the first.
    AddRoute(petropavlovsk->m_SubmarineRutes, petropavlovsk, petropavlovsk, CPoint(610, 50));
    AddShips("R", 4, SubmarineClass(kClassNationSoviet), petropavlovsk);

    EXPECT_EQ(CAlliedSubmarineDepartures(doc).DepartSubmarineForces(), 0);
    EXPECT_EQ(doc.m_SFArray.GetSize(), 0);
    EXPECT_EQ(CountAt(petropavlovsk), 4);

    // The side is the only thing changed between the two calls, so it alone decides whether the
    // four boats sail.
    petropavlovsk->m_nSide = kSideAllied;
    ASSERT_EQ(CAlliedSubmarineDepartures(doc).DepartSubmarineForces(), 1);
    CSF* force = doc.m_SFArray.GetAtOrNull(0);
    EXPECT_EQ(force->GetPortBase(), petropavlovsk);
    // Always the base's first route.
    EXPECT_TRUE(RoutesEqual(force->m_Move, *route));
    EXPECT_EQ(CountAt(force), 4);
}

// Collects every route that the plan can choose on a given date by running it over many seeds, and
// compares that set with the permitted one.
TEST_F(SubmarineDepartureTest, UsBoatsLeaveHomeRoutesFiveAndSixAloneBeforeSeptember1942) {
    CCountry* us = Country(0);
    for (int i = 0; i < 7; ++i)
        AddHomeRoute(*us, 10 * i + 10);
    AddShips("S", 4, SubmarineClass(kClassNationUsa), us);
    struct Case {
        int year, month, period;
        bool allRoutes;
    };
    // The two dates stand on either side of the limit: in August 1942 routes 5 and 6 must never
    // come up, from the first period of September all seven must.
    const Case cases[] = {{1942, 8, 10, false}, {1942, 9, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << " period " << c.period);
        doc.m_SinarioHeader.m_nTurn = DateToTurn(c.year, c.month, c.period);
        bool seen[7] = {};
        // One plan shows one route only. 200 seeds are there so that each permitted route turns up
        // at least once, which the check below demands as strictly as the absence of the others.
        for (unsigned seed = 1; seed <= 200; ++seed) {
            SeedRandom(seed);
            CShipArray ships;
            const CRute* route = nullptr;
            ASSERT_EQ(CAlliedSubmarineDepartures(doc).PlanSubmarineForce(CAlliedSubmarineDepartures::kSubmarinePortUs,
                                                                         ships, route),
                      us);
            // The plan hands back a pointer into the country's own route list, so comparing
            // addresses is enough to find the index.
            for (int i = 0; i < 7; ++i)
                seen[i] = seen[i] || route == us->m_SubmarineRoutes.GetRoute(i);
        }
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(seen[i], c.allRoutes || (i != 5 && i != 6)) << "route " << i;
    }
}

TEST_F(SubmarineDepartureTest, NoForceSailsWithoutARouteOrAFreeNumber) {
    CCountry* us = Country(0);
    AddShips("S", 4, SubmarineClass(kClassNationUsa), us);
    // A route that leads to a base is no home route.
    CBase* base = AddBase("港");
    // Start and boats are right and only the end is a base, so the refusal can come from nothing
    // but the missing home route.
    AddRoute(us->m_SubmarineRoutes, us, base, CPoint(5, 5));
    EXPECT_EQ(CAlliedSubmarineDepartures(doc).DepartSubmarineForceFrom(CAlliedSubmarineDepartures::kSubmarinePortUs),
              0);
    EXPECT_EQ(doc.m_SFArray.GetSize(), 0);

    // All 99 Allied numbers in use: no force is formed, the boats stay at home.
    AddHomeRoute(*us, 300);
    for (int number = 0; number < 99; ++number)
        AddAlliedForce(number);
    EXPECT_EQ(CAlliedSubmarineDepartures(doc).DepartSubmarineForceFrom(CAlliedSubmarineDepartures::kSubmarinePortUs),
              0);
    // The count stays at the 99 forces made above: the lack of a number must be found before a
    // force is created or a boat is moved.
    EXPECT_EQ(doc.m_SFArray.GetSize(), 99);
    EXPECT_EQ(CountAt(us), 4);
    EXPECT_TRUE(m_steps.posts.empty());
}

TEST_F(SubmarineDepartureTest, EightyAlliedForcesSendNoMore) {
    CCountry* us = Country(0);
    AddHomeRoute(*us, 300);
    AddShips("S", 8, SubmarineClass(kClassNationUsa), us);
    for (int number = 0; number < 79; ++number)
        AddAlliedForce(number);
    // Japanese forces do not count.
    CSF* japanese = doc.CreateSubForce();
    // With this force the array already holds 80. If all forces were counted instead of the Allied
    // ones, the next call would send none.
    japanese->SetOwner(kSideJapan);
    // Eight boats would fill two forces of four, but the first one brings the Allied count from 79
    // to 80 and ends the departures.
    ASSERT_EQ(CAlliedSubmarineDepartures(doc).DepartSubmarineForces(), 1);
    // The eightieth Allied force has sailed: four boats wait in vain.
    EXPECT_EQ(CAlliedSubmarineDepartures(doc).DepartSubmarineForces(), 0);
    // 79 placed by hand, one Japanese and one that sailed.
    EXPECT_EQ(doc.m_SFArray.GetSize(), 81);
    EXPECT_EQ(CountAt(us), 4);
}

TEST_F(SubmarineDepartureTest, NoBaseCountMakesNoEmptyForce) {
    CCountry* us = Country(0);
    AddHomeRoute(*us, 300);
    AddShips("S", 4, SubmarineClass(kClassNationUsa), us);
    doc.m_SinarioHeader.m_nSubForceShips = 0;
    // Nine is the largest number sunk that adds nothing, so the size is 0 + 9 / 10 = 0. Any port
    // could meet a demand for zero boats, which is why this case needs its own stop.
    doc.m_SinarioHeader.m_nSubsSunk = 9;
    EXPECT_EQ(CAlliedSubmarineDepartures(doc).DepartSubmarineForces(), 0);
    EXPECT_EQ(doc.m_SFArray.GetSize(), 0);
}

TEST_F(SubmarineDepartureTest, BoatsThatCarryAircraftTakeTheSeaplaneOfTheirNation) {
    CCountry* us = Country(0);
    AddHomeRoute(*us, 300);
    auto type = std::make_unique<CAir>();
    type->m_nNationality = kAirNationUsa;
    type->m_nTakeoffClass = kAirTakeoffShipSeaplane;
    CAir* seaplane = type.get();
    // The document's array takes over the aircraft type through release(). The plain pointer kept
    // above is only for finding its slot later.
    doc.m_AirArray.Add(type.release());
    CClass* aircraftBoat = SubmarineClass(kClassNationUsa);
    // Two aircraft of one type is the full load of a boat, so the expected count of 2 means that
    // each boat was filled up.
    aircraftBoat->m_nMaxAircraft = 2;
    aircraftBoat->m_nMaxAircraftTypes = 1;
    const std::vector<CShip*> boats = AddShips("S", 4, aircraftBoat, us);
    for (CShip* boat : boats)
        boat->m_pAirList = std::make_unique<CAirList>(1);
    ASSERT_EQ(CAlliedSubmarineDepartures(doc).DepartSubmarineForces(), 1);
    // The aircraft are counted under kNotMoved, the part of the slot that has not moved yet. The
    // boat pointers still serve because the same ships change from port to force.
    for (const CShip* boat : boats)
        EXPECT_EQ(boat->m_pAirList->GetCount(boat->m_pAirList->FindSlot(seaplane), CAirList::kNotMoved), 2);
}

TEST_F(SubmarineDepartureTest, AtEightyFleetsOnlySubmarinesStillDepart) {
    // Eight escorts wait in Britain for Addu, four boats on the US coast.
    CBase* addu = AddBase("ｱｯｽﾞ");
    CCountry* britain = Country(2);
    AddRoute(britain->m_SurfaceRoutes, britain, addu, CPoint(400, 300));
    AddShips("DD", 8, AddClass(kDestroyer, 2, kFast, kClassNationBritain), britain);
    CCountry* us = Country(0);
    AddHomeRoute(*us, 300);
    AddShips("S", 4, SubmarineClass(kClassNationUsa), us);
    // The fleets carry no ships. They only bring the Allied fleet count to the limit of 80.
    for (int number = 0; number < 80; ++number) {
        CTF* fleet = doc.CreateFleet();
        fleet->SetOwner(kSideAllied);
        fleet->m_nNumber = number;
    }
    CTF* first = doc.m_TFArray.GetAtOrNull(0);
    // With a fleet passed in, none of the four patterns may send anything, not even the submarines
    // that are ready on the US coast.
    for (int pattern = 0; pattern < 4; ++pattern)
        EXPECT_EQ(CAlliedSeaThinking(doc).CheckFleetDepartures(first, pattern), 0) << "pattern " << pattern;
    EXPECT_EQ(doc.m_SFArray.GetSize(), 0);

    // Without a fleet, pattern 2 falls through to the submarines: the one departure is a submarine
    // force, while the fleets stay at 80 and the escorts stay in Britain.
    ASSERT_EQ(CAlliedSeaThinking(doc).CheckFleetDepartures(nullptr, 2), 1);
    EXPECT_EQ(doc.m_TFArray.GetSize(), 80);
    EXPECT_EQ(CountAt(britain), 8);
    ASSERT_EQ(doc.m_SFArray.GetSize(), 1);
    EXPECT_EQ(CountAt(doc.m_SFArray.GetAtOrNull(0)), 4);

    // Below 80 the escorts sail for Addu instead.
    doc.RemoveFleetAt(0);
    // Four fresh boats make a submarine force possible again, so the unchanged submarine count
    // below shows that the surface fleet went in its place and not merely for want of boats.
    AddShips("T", 4, SubmarineClass(kClassNationUsa), us);
    ASSERT_EQ(CAlliedSeaThinking(doc).CheckFleetDepartures(nullptr, 2), 1);
    EXPECT_EQ(CountAt(britain), 0);
    EXPECT_EQ(doc.m_SFArray.GetSize(), 1);
}

} // namespace
