// The Allied transfer fleets and supply convoys: which ships and units go where, by which route,
// and when nothing sails.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ai/AlliedTransferFleets.h"
#include "document/TamrelDoc.h"
#include "model/AppHelpers.h"
#include "model/CarryList.h"
#include "model/Corps.h"
#include "model/CorpsTables.h"
#include "model/TF.h"
#include "model/TurnDate.h"
#include "tests/support/AlliedFleetWorld.h"
#include "tests/support/AlliedStepRecorder.h"
#include "tests/support/SeedWhere.h"

namespace {

using namespace allied_sea;

// Holds one plan that each planning call of a test fills anew, so its contents must be checked
// before the next call. The derived fixtures add the ports, routes and classes for one kind of
// transfer.
class TransferFleetTest : public AlliedFleetWorld {
protected:
    TransferFleetTest() { SeedRandom(3); }

    // Makes the route long, so that its first turn ends in sight of a Japanese base watching 400
    // cells around it; returns the base.
    CBase* WatchTheRoute(CRute& route) {
        // Both new points lie on the row y = 100, within the watcher's reach: x = 700 is 200 cells
        // from it and x = 100 exactly 400. The route passed in is changed in place, so this must
        // be called before the departure is planned.
        route.AddPoint(CPoint(700, 100));
        route.AddPoint(CPoint(100, 100));
        CBase* watcher = AddBase("見張", kSideJapan);
        watcher->m_ptPosition = CPoint(500, 100);
        watcher->m_nPatrolRadius = 400;
        return watcher;
    }

    // Lingga, and a route to it from the port through one cell; returns Lingga.
    CBase* AddLinggaRoute(CBase* port) {
        // Works for bases only, whose surface routes are in m_SurfaceRutes; a country keeps its
        // own in m_SurfaceRoutes. It creates Lingga anew, so it is called once in a test.
        CBase* lingga = AddBase("ﾘﾝｶﾞ");
        AddRoute(port->m_SurfaceRutes, port, lingga, CPoint(10, 10));
        return lingga;
    }

    // The plan's fleet is a transfer from the port to the target along the route.
    void ExpectTransferLaunch(const CBasePoint* port, const CBase* target, const CRute& route, bool loadAircraft) {
        // The plan's launch holds its own route, hence the comparison by content. The departure
        // field is not covered here, and a test that cares about it has to check it itself.
        EXPECT_EQ(m_plan.launch.port, port);
        EXPECT_EQ(m_plan.launch.target, target);
        EXPECT_TRUE(RoutesEqual(m_plan.launch.route, route));
        EXPECT_EQ(m_plan.launch.mode, kMoveModeAlliedTransfer);
        EXPECT_EQ(m_plan.launch.loadAircraft, loadAircraft);
    }

    CAlliedTransferFleets::AlliedFleetPlan m_plan;
};

// --- Singapore and Bangkok to Lingga

TEST_F(TransferFleetTest, LinggaTransferTakesDamagedShipsUpToTwentyLargeAndTwentySmall) {
    CBase* singapore = AddBase("ｼﾝｶﾞﾎﾟｰﾙ");
    CBase* lingga = AddLinggaRoute(singapore);
    const CRute* route = singapore->m_SurfaceRutes.GetRoute(0);
    // A route to another base from the same port gives a wrong choice to make: the plan must pick
    // the one that ends at Lingga.
    AddRoute(singapore->m_SurfaceRutes, singapore, AddBase("他"), CPoint(20, 20));
    // 22 cruisers of 5 steps and one of 9, damaged: the big one leads, two of 5 stay.
    AddShips("C", 22, AddClass(kHeavyCruiser, 5), singapore);
    CShip* big = AddShip("X", AddClass(kHeavyCruiser, 9), singapore);
    // Damage keeps no ship back on this transfer, unlike those to Addu and the battle area. The
    // damaged cruiser even comes first because its nine steps are the most.
    Damage(*big);
    // One destroyer more than the twenty places for small ships, so that this limit is reached as
    // well.
    AddShips("D", 21, AddClass(kDestroyer, 2), singapore);

    ASSERT_TRUE(CAlliedTransferFleets(doc).PlanTransferToLingga("ｼﾝｶﾞﾎﾟｰﾙ", m_plan));
    // 20 of the 23 cruisers and 20 of the 21 destroyers. The two groups have separate limits, so
    // neither takes places from the other.
    EXPECT_EQ(m_plan.ships.GetSize(), 40);
    EXPECT_EQ(m_plan.ships.GetAtOrNull(0), big);
    EXPECT_EQ(m_plan.ships.CountCruisers(), 20);
    EXPECT_EQ(m_plan.ships.CountSmallShips(), 20);
    EXPECT_EQ(m_plan.launch.departure, singapore);
    ExpectTransferLaunch(singapore, lingga, *route, false);
    // A plan moves nothing.
    EXPECT_EQ(CountAt(singapore), 44);
}

TEST_F(TransferFleetTest, LinggaTransferNeedsShipsARouteAndBothBases) {
    // The missing conditions are supplied one at a time, so each refusal has a single new cause
    // and the last call succeeds with the smallest setup that works, one destroyer.
    CBase* bangkok = AddBase("ﾊﾞﾝｺｸ");
    EXPECT_FALSE(CAlliedTransferFleets(doc).PlanTransferToLingga("ﾊﾞﾝｺｸ", m_plan)); // no Lingga
    CBase* lingga = AddBase("ﾘﾝｶﾞ");
    EXPECT_FALSE(CAlliedTransferFleets(doc).PlanTransferToLingga("ﾊﾞﾝｺｸ", m_plan)); // no ships
    AddShip("D", AddClass(kDestroyer, 2), bangkok);
    EXPECT_FALSE(CAlliedTransferFleets(doc).PlanTransferToLingga("ﾊﾞﾝｺｸ", m_plan)); // no route
    AddRoute(bangkok->m_SurfaceRutes, bangkok, lingga, CPoint(10, 10));
    EXPECT_TRUE(CAlliedTransferFleets(doc).PlanTransferToLingga("ﾊﾞﾝｺｸ", m_plan));
    EXPECT_EQ(Names(m_plan.ships), "D");
}

// --- to Addu

class AdduTransferTest : public TransferFleetTest {
protected:
    // Addu starts Allied and empty with a single route from Britain, and all classes are British.
    // A test adds only the ships, and anything it does to the side or the route is then the one
    // reason for a refusal.
    AdduTransferTest() {
        m_addu = AddBase("ｱｯｽﾞ");
        m_britain = Country(2);
        m_route = AddRoute(m_britain->m_SurfaceRoutes, m_britain, m_addu, CPoint(400, 300));
        m_carrier = AddClass(kFleetCarrier, 10, kFast, kClassNationBritain);
        // The carriers have room for aircraft, which fits the Addu plan's request to load them;
        // the Lingga transfer makes no such request.
        m_carrier->m_nMaxAircraft = 30;
        m_battleship = AddClass(kBattleship, 8, kSlow, kClassNationBritain);
        m_cruiser = AddClass(kHeavyCruiser, 5, kFast, kClassNationBritain);
        m_destroyer = AddClass(kDestroyer, 2, kFast, kClassNationBritain);
    }

    // Counts left out are zero. Designated initialisers must follow the order of these fields, so
    // moving a field breaks the calls that name them.
    struct Group {
        int carriers = 0;
        int battleships = 0;
        int cruisers = 0;
        int destroyers = 0;
    };
    // The group's ships at Addu, named a1…, b1…, c1…, d1…, or at home, named CV1…, BB1…, CA1…, DD1….
    void Station(CBasePoint* at, const Group& group) {
        // The place decides the prefix, so the names in a plan show that its ships came from home
        // and not from those already at Addu.
        const bool home = at == m_britain;
        AddShips(home ? "CV" : "a", group.carriers, m_carrier, at);
        AddShips(home ? "BB" : "b", group.battleships, m_battleship, at);
        AddShips(home ? "CA" : "c", group.cruisers, m_cruiser, at);
        AddShips(home ? "DD" : "d", group.destroyers, m_destroyer, at);
    }

    CBase* m_addu;
    CCountry* m_britain;
    CRute* m_route;
    CClass* m_carrier;
    CClass* m_battleship;
    CClass* m_cruiser;
    CClass* m_destroyer;
};

TEST_F(AdduTransferTest, FillsAdduUpToItsNumbersWithinTwentyLargeShips) {
    // What Addu holds is taken off its full numbers of 12 carriers, 6 battleships, 12 cruisers and
    // 40 small ships. Only what is lacking may be sent, and the large ships are filled in that
    // order.
    Station(m_addu, {.carriers = 10, .battleships = 5, .destroyers = 35});
    Station(m_britain, {.carriers = 4, .battleships = 3, .cruisers = 20, .destroyers = 10});

    ASSERT_TRUE(CAlliedTransferFleets(doc).PlanTransferToAddu(m_plan));
    // 2 carriers (12 − 10), 1 battleship (6 − 5), cruisers within the 17 places left but at most
    // 12, and 5 small ships (40 − 35).
    EXPECT_EQ(Names(m_plan.ships),
              "CV1,CV2,BB1,CA1,CA2,CA3,CA4,CA5,CA6,CA7,CA8,CA9,CA10,CA11,CA12,DD1,DD2,DD3,DD4,DD5");
    // The true stands for loading aircraft, which the plan for Addu asks for and the one for
    // Lingga does not.
    ExpectTransferLaunch(m_britain, m_addu, *m_route, true);
}

TEST_F(AdduTransferTest, BattleshipsAndCruisersShareWhatTheCarriersLeaveOfTwenty) {
    // Addu is empty, so it lacks 12 carriers and all six go. Ten battleships are at hand but only
    // six are wanted. That leaves 20 - 6 - 6 = 8 places for the cruisers, although Addu could use
    // twelve.
    Station(m_britain, {.carriers = 6, .battleships = 10, .cruisers = 20, .destroyers = 4});
    ASSERT_TRUE(CAlliedTransferFleets(doc).PlanTransferToAddu(m_plan));
    // 6 carriers, 6 battleships, then 8 cruisers fill the twenty.
    EXPECT_EQ(m_plan.ships.CountCarriers(), 6);
    EXPECT_EQ(m_plan.ships.CountBattleships(), 6);
    EXPECT_EQ(m_plan.ships.CountCruisers(), 8);
    EXPECT_EQ(m_plan.ships.CountSmallShips(), 4);
}

TEST_F(AdduTransferTest, FullAdduTakesNothingEvenWithShipsWaitingAtHome) {
    // Exactly the full numbers of each kind, so every need comes to zero while ships of each kind
    // wait in Britain.
    Station(m_addu, {.carriers = 12, .battleships = 6, .cruisers = 12, .destroyers = 40});
    Station(m_britain, {.carriers = 4, .battleships = 3, .cruisers = 5, .destroyers = 10});
    EXPECT_FALSE(CAlliedTransferFleets(doc).PlanTransferToAddu(m_plan));
    EXPECT_EQ(m_plan.ships.GetSize(), 0);
}

TEST_F(AdduTransferTest, NeedsFourEscortsForLargeShipsOrEightAlone) {
    struct Case {
        const char* what;
        int large, small;
        bool sails;
    };
    // Each pair of cases lies on both sides of a limit: four escorts once a large ship goes along,
    // eight when the escorts go alone.
    const Case cases[] = {
        {"a cruiser and 3 escorts", 1, 3, false},
        {"a cruiser and 4 escorts", 1, 4, true},
        {"7 escorts alone", 0, 7, false},
        {"8 escorts alone", 0, 8, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs an empty port, because Station only adds ships. Without this the escorts
        // of earlier cases would count too and the third case would no longer fall short.
        doc.m_ShipArray.DeleteOwnedElements();
        Station(m_britain, {.cruisers = c.large, .destroyers = c.small});
        // Damaged ships do not count.
        Damage(*AddShip("X", m_destroyer, m_britain));
        // If this cruiser counted as a large ship, four escorts would be enough and the case of
        // seven escorts alone would sail. The damaged destroyer above would likewise lift three
        // escorts to four and seven to eight.
        Damage(*AddShip("Y", m_cruiser, m_britain));
        EXPECT_EQ(CAlliedTransferFleets(doc).PlanTransferToAddu(m_plan), c.sails);
        if (c.sails) { EXPECT_EQ(m_plan.ships.GetSize(), c.large + c.small); }
    }
}

TEST_F(AdduTransferTest, NeverWhileAdduIsNotAlliedAndNeverOnTheDangerousRoute) {
    AddShips("DD", 8, m_destroyer, m_britain);
    m_addu->m_nSide = kSideJapan;
    EXPECT_FALSE(CAlliedTransferFleets(doc).PlanTransferToAddu(m_plan));
    m_addu->m_nSide = kSideAllied;

    // The second route differs only in its one point, which is enough for RoutesEqual to tell it
    // from the dangerous one.
    CRute* other = AddRoute(m_britain->m_SurfaceRoutes, m_britain, m_addu, CPoint(410, 310));
    // The header holds a route of its own, copied here, so a dangerous route has to be recognised
    // by its content.
    doc.m_SinarioHeader.m_DangerousRoute = *m_route;
    // The plan may draw between routes, and one call could miss the dangerous one by luck. Twenty
    // seeds make an unfiltered choice very likely to show up.
    for (unsigned seed = 1; seed <= 20; ++seed) {
        SeedRandom(seed);
        ASSERT_TRUE(CAlliedTransferFleets(doc).PlanTransferToAddu(m_plan));
        EXPECT_TRUE(RoutesEqual(m_plan.launch.route, *other));
    }
    // With the other route gone only the dangerous one is left.
    m_britain->m_SurfaceRoutes.RemoveRoute(*other);
    EXPECT_FALSE(CAlliedTransferFleets(doc).PlanTransferToAddu(m_plan));
}

// --- to the battle area

class BattleAreaTransferTest : public TransferFleetTest {
protected:
    // The area is an Allied base with one route from the US coast. The classes differ in speed
    // because the plan forms a fast or a slow group, and mixes them only when neither has enough
    // large ships.
    BattleAreaTransferTest() {
        m_area = AddBase("戦区");
        doc.m_SinarioHeader.m_pBattleArea = m_area;
        m_us = Country(0);
        m_route = AddRoute(m_us->m_SurfaceRoutes, m_us, m_area, CPoint(500, 200));
        m_fastCapital = AddClass(kHeavyCruiser, 6, kFast);
        m_slowCapital = AddClass(kBattleship, 9, kSlow);
        m_fastCarrier = AddClass(kFleetCarrier, 10, kFast);
        m_fastCarrier->m_nMaxAircraft = 40;
        // Repair ships are slow and fill the places in the slow group that the battleships leave
        // open.
        m_repair = AddClass(kRepairShip, 4, kSlow);
        m_destroyer = AddClass(kDestroyer, 2);
        m_tanker = AddClass(kTanker, 3, kSlow);
    }

    // Zero for whatever a test does not name; the names must be given in this order.
    struct Group {
        int cruisers = 0;
        int carriers = 0;
        int battleships = 0;
        int repairShips = 0;
        int destroyers = 0;
        int tankers = 0;
    };
    // The group's ships at home, named CA1… (fast), CV1… (fast), BB1… (slow), AR1…, DD1…, AO1….
    void AtHome(const Group& group) {
        AddShips("CA", group.cruisers, m_fastCapital, m_us);
        AddShips("CV", group.carriers, m_fastCarrier, m_us);
        AddShips("BB", group.battleships, m_slowCapital, m_us);
        AddShips("AR", group.repairShips, m_repair, m_us);
        AddShips("DD", group.destroyers, m_destroyer, m_us);
        AddShips("AO", group.tankers, m_tanker, m_us);
    }

    CBase* m_area;
    CCountry* m_us;
    CRute* m_route;
    CClass* m_fastCapital;
    CClass* m_slowCapital;
    CClass* m_fastCarrier;
    CClass* m_repair;
    CClass* m_destroyer;
    CClass* m_tanker;
};

TEST_F(BattleAreaTransferTest, FastGroupTakesAllButThreeEscortsAndATankerPerTenLargeShips) {
    // Three fast large ships are enough for a fast group, even though the slow battleships are
    // more numerous. Three large ships take one tanker, and 10 - 3 = 7 escorts go while the
    // battleships stay home.
    AtHome({.cruisers = 2, .carriers = 1, .battleships = 5, .destroyers = 10, .tankers = 3});
    ASSERT_TRUE(CAlliedTransferFleets(doc).PlanTransferToBattleArea(m_plan));
    EXPECT_EQ(Names(m_plan.ships), "CV1,CA1,CA2,DD1,DD2,DD3,DD4,DD5,DD6,DD7,AO1");
    ExpectTransferLaunch(m_us, m_area, *m_route, true);
}

TEST_F(BattleAreaTransferTest, SlowGroupFillsItsPlacesWithRepairShips) {
    // Two fast cruisers are one short of a fast group, so the slow group is formed and the
    // cruisers stay behind.
    AtHome({.cruisers = 2, .battleships = 9, .repairShips = 12, .destroyers = 6, .tankers = 3});
    ASSERT_TRUE(CAlliedTransferFleets(doc).PlanTransferToBattleArea(m_plan));
    // 9 battleships and 11 repair ships make 20 large ships: two tankers; 6 − 3 escorts.
    EXPECT_EQ(m_plan.ships.CountBattleships(), 9);
    // Repair ships are counted in this category. Of the twelve, eleven fit, since 20 - 9 = 11
    // places are left; the tankers are outside the twenty and are checked by type below.
    EXPECT_EQ(m_plan.ships.CountOfCategory(kShipCategoryOther), 11);
    EXPECT_EQ(m_plan.ships.CountCruisers(), 0);
    EXPECT_EQ(m_plan.ships.CountSmallShips(), 3);
    EXPECT_EQ(m_plan.ships.CountOfType(kTanker), 2);
}

TEST_F(BattleAreaTransferTest, ThirtyEscortsSailWithWhateverLargeShipsThereAre) {
    // One fast and one slow large ship make neither group. More than thirty escorts still let the
    // two sail together.
    AtHome({.cruisers = 1, .battleships = 1, .destroyers = 31, .tankers = 3});
    ASSERT_TRUE(CAlliedTransferFleets(doc).PlanTransferToBattleArea(m_plan));
    // Fewer than three of a speed: the mixed organisation, 31 − 15 escorts and two tankers.
    EXPECT_EQ(m_plan.ships.CountBattleships(), 1);
    EXPECT_EQ(m_plan.ships.CountCruisers(), 1);
    // The mixed organisation leaves fifteen escorts at home instead of the three that a fast or
    // slow group leaves.
    EXPECT_EQ(m_plan.ships.CountSmallShips(), 16);
    EXPECT_EQ(m_plan.ships.CountOfType(kTanker), 2);
}

TEST_F(BattleAreaTransferTest, EscortsAloneStayHomeWhenTheAreaHoldsForty) {
    AtHome({.destroyers = 30, .tankers = 2});
    // 39 fit destroyers and a damaged one lie in the area. Only the fit ones count, so it is still
    // one below forty and the escorts may sail alone.
    AddShips("d", 39, m_destroyer, m_area);
    Damage(*AddShip("x", m_destroyer, m_area));
    ASSERT_TRUE(CAlliedTransferFleets(doc).PlanTransferToBattleArea(m_plan));
    // 30 - 15 = 15: escorts that sail alone also leave fifteen behind.
    EXPECT_EQ(m_plan.ships.CountSmallShips(), 15);
    // The fortieth fit destroyer closes the area to escorts alone. Nothing changed at home, so the
    // refusal comes from the area only.
    AddShip("d40", m_destroyer, m_area);
    EXPECT_FALSE(CAlliedTransferFleets(doc).PlanTransferToBattleArea(m_plan));
    // A large ship takes them along.
    AddShip("CA", m_fastCapital, m_us);
    // One cruiser at home lifts the limit of forty: that limit holds only for a fleet without
    // large ships.
    EXPECT_TRUE(CAlliedTransferFleets(doc).PlanTransferToBattleArea(m_plan));
}

TEST_F(BattleAreaTransferTest, NothingSailsWithoutTwoTankersABaseAsAreaOrARoute) {
    // Three fast cruisers and thirty escorts are enough by any of the rules, so the tankers alone
    // decide the first two calls.
    AtHome({.cruisers = 3, .destroyers = 30});
    AddShip("AO1", m_tanker, m_us);
    // A damaged tanker does not make up the second one. Two fit tankers must be in port even for a
    // fleet that takes only one along.
    Damage(*AddShip("AO2", m_tanker, m_us));
    EXPECT_FALSE(CAlliedTransferFleets(doc).PlanTransferToBattleArea(m_plan));
    AddShip("AO3", m_tanker, m_us);
    EXPECT_TRUE(CAlliedTransferFleets(doc).PlanTransferToBattleArea(m_plan));
    // A country can be entered as the battle area too, but the transfer accepts only a base. The
    // null case below is a separate one, with no area entered.
    doc.m_SinarioHeader.m_pBattleArea = m_us;
    EXPECT_FALSE(CAlliedTransferFleets(doc).PlanTransferToBattleArea(m_plan));
    doc.m_SinarioHeader.m_pBattleArea = nullptr;
    EXPECT_FALSE(CAlliedTransferFleets(doc).PlanTransferToBattleArea(m_plan));
    doc.m_SinarioHeader.m_pBattleArea = m_area;
    // The only route to the area becomes the dangerous one, which leaves none to sail by.
    doc.m_SinarioHeader.m_DangerousRoute = *m_route;
    EXPECT_FALSE(CAlliedTransferFleets(doc).PlanTransferToBattleArea(m_plan));
}

// --- supply convoys

class SupplyFleetTest : public TransferFleetTest {
protected:
    // Sets up one corps type for each kind and the classes of a convoy. The stock, ships and
    // target bases are left to the tests, because those decide whether a convoy sails.
    SupplyFleetTest() {
        m_us = Country(0);
        for (int kind = kCorpsKindAttack; kind <= kCorpsKindMaintenance; ++kind) {
            auto type = std::make_unique<CCorps>();
            type->m_nKind = kind;
            type->m_nWeight = 10;
            // The kind serves directly as the index, so this relies on the four kinds being
            // numbered 0 to 3. The array below holds plain pointers; the document owns the types
            // once they are released to it.
            m_types[kind] = type.get();
            doc.m_CorpsArray.Add(type.release());
        }
        m_transport = AddClass(kTransport, 3, kSlow);
        // Level 3 makes a transport fit for a convoy. The slower kind with level 1 is passed over
        // even if it has more steps.
        m_transport->m_nTransportLevel = 3;
        // Twenty steps an escort make the step budget easy to follow: five use up the 100 that a
        // port of size 2 allows.
        m_destroyer = AddClass(kDestroyer, 20);
        m_tanker = AddClass(kTanker, 4, kSlow);
        m_escortLarge = AddClass(kHeavyCruiser, 6);
        m_escortLarge->m_bLargeEscort = 1;
    }

    // A base of the supply level short of combat troops (status 1) or engineers (status 2).
    CBase* AddTarget(const char* name, int level, int status = 1) {
        CBase* base = AddBase(name);
        base->m_nReinforceLevel = level;
        // Port size 2 gives a budget of 100 escort steps and lets a large escort come along. A
        // test that wants the small port lowers it to 1.
        base->m_nPortSize = 2;
        // An establishment of ten with no units present is what makes the base short. Index 0
        // gives status 1 and index 3 gives status 2.
        base->m_nLandEstablishment[status == 2 ? 3 : 0] = 10;
        AddRoute(m_us->m_SurfaceRoutes, m_us, base, CPoint(100 + level, 100));
        return base;
    }
    void Stock(int attack, int defence, int engineers, int maintenance) {
        // The order must be that of the corps kinds, since the loop uses the position as the kind.
        // A count of zero adds no entry at all.
        const int counts[] = {attack, defence, engineers, maintenance};
        for (int kind = 0; kind < 4; ++kind)
            if (counts[kind] > 0) m_us->AddCorpsStock(m_types[kind], counts[kind]);
    }
    // Two fast transports, five escorts of 20 steps and a tanker at home.
    void Convoy() {
        AddShips("AP", 2, m_transport, m_us);
        AddShips("DD", 5, m_destroyer, m_us);
        AddShip("AO", m_tanker, m_us);
    }
    // Writes each base as name:status in the order offered, so one comparison covers the order,
    // the status and the length of the list. The two arrays run in parallel, with statuses[i]
    // belonging to bases[i].
    std::string Candidates() {
        CBaseArray bases;
        CDWordArray statuses;
        CAlliedTransferFleets(doc).CollectSupplyCandidates(bases, statuses);
        std::string text;
        for (int i = 0; i < bases.GetSize(); ++i)
            text += std::string(i ? "," : "") + bases.GetAtOrNull(i)->GetName().GetString() + ":" +
                    std::to_string(statuses[i]);
        return text;
    }

    CCountry* m_us = nullptr;
    CCorps* m_types[4] = {};
    CClass* m_transport;
    CClass* m_destroyer;
    CClass* m_tanker;
    CClass* m_escortLarge;
    CAlliedTransferFleets::AlliedSupplyPlan m_supply;
};

TEST_F(SupplyFleetTest, CandidatesComeBySupplyLevelWithTheirStatus) {
    // Only level 1 to 3 can be listed here. Candidates are looked up level by level, one base for
    // each, and the first missing level ends the search, so E at level 5 is not reached.
    CBase* first = AddTarget("A", 1);
    CBase* second = AddTarget("B", 2, 2);
    CBase* third = AddTarget("C", 3);
    AddTarget("C2", 3); // a second base of a level is never offered
    AddTarget("E", 5);  // level 4 is missing: the list ends at 3
    EXPECT_EQ(Candidates(), "A:1,B:2,C:1");

    // Lost convoys of the last ten turns go to the end; older ones are forgotten.
    doc.m_SinarioHeader.m_nTurn = 30;
    // The loss is recorded with the current turn, which is why the turn is set first.
    doc.m_SinarioHeader.RecordLostConvoyTarget(first);
    // 40 - 30 = 10 turns, which still counts as recent, so A moves behind C. One turn later the
    // difference is 11 and A is back in its place.
    doc.m_SinarioHeader.m_nTurn = 40;
    EXPECT_EQ(Candidates(), "B:2,C:1,A:1");
    doc.m_SinarioHeader.m_nTurn = 41;
    EXPECT_EQ(Candidates(), "A:1,B:2,C:1");

    // Nothing to do: not Allied, a transport in port, or a convoy on its way.
    first->m_nSide = kSideNeutral;
    AddShip("AP", m_transport, third);
    CTF* convoy = doc.CreateFleet();
    convoy->SetOwner(kSideAllied);
    convoy->SetMoveMode(kMoveModeAlliedReinforce);
    // The route's end marks B as the convoy's destination. Each of the three bases now has a
    // different reason to need nothing, yet all stay listed in order, with status 0.
    convoy->m_Move.m_pEnd = second;
    EXPECT_EQ(Candidates(), "A:0,B:0,C:0");
}

TEST_F(SupplyFleetTest, ATransportAfloatAtABaseOrInAFleetInItsPortTakesTheBaseOffTheList) {
    CBase* first = AddTarget("A", 1);
    CBase* second = AddTarget("B", 2, 2);
    CBase* third = AddTarget("C", 3);
    // A sunk transport is no longer a transport in port, so A keeps its status 1.
    AddShip("sunk", m_transport, first)->m_nState = kShipStateSunk;
    CTF* inPort = doc.CreateFleet();
    inPort->SetOwner(kSideAllied);
    // The transport belongs to the fleet and not to the base, but the fleet lies in the port of B
    // and so counts for it.
    inPort->SetPortBase(second);
    AddShip("AP", m_transport, inPort);
    AddShip("DD", m_destroyer, third);
    // This fleet has neither a port nor a convoy's move mode, so its transport must not change the
    // status of any base.
    CTF* atSea = doc.CreateFleet();
    atSea->SetOwner(kSideAllied);
    AddShip("AP2", m_transport, atSea);
    EXPECT_EQ(Candidates(), "A:1,B:0,C:1");
}

TEST_F(SupplyFleetTest, BaseShortOfEngineersNeverGetsTypeC) {
    CBase* target = AddTarget("A", 1, 2);
    Convoy();
    // Type D needs five engineers in each of two transports, ten in all, and nine are one short.
    // The 100 defence units would be enough for type C, which must not be used as a substitute
    // here.
    Stock(100, 100, 9, 100);
    EXPECT_FALSE(CAlliedTransferFleets(doc).PlanSupplyFleet(m_supply));
    // The entry with nine is removed first, so that exactly ten are in stock afterwards. Defence
    // and maintenance units stay at 100.
    m_us->m_Corps.RemoveEntry(m_us->m_Corps.FindKind(kCorpsKindEngineer));
    Stock(0, 0, 10, 0);
    ASSERT_TRUE(CAlliedTransferFleets(doc).PlanSupplyFleet(m_supply));
    EXPECT_EQ(m_supply.fleet.launch.target, target);
    // Type D: 15 defence and 5 engineers, then 5 engineers and 15 maintenance units.
    EXPECT_EQ(m_supply.kinds[0][0], kCorpsKindDefence);
    EXPECT_EQ(m_supply.counts[0][0], 15);
    EXPECT_EQ(m_supply.kinds[0][1], kCorpsKindEngineer);
    EXPECT_EQ(m_supply.counts[0][1], 5);
    EXPECT_EQ(m_supply.kinds[1][0], kCorpsKindEngineer);
    EXPECT_EQ(m_supply.counts[1][0], 5);
    EXPECT_EQ(m_supply.kinds[1][1], kCorpsKindMaintenance);
    EXPECT_EQ(m_supply.counts[1][1], 15);
}

TEST_F(SupplyFleetTest, TypeCCarriesTwentyDefenceUnitsATransportOrAttackUnitsOverLand) {
    CBase* target = AddTarget("A", 1);
    Convoy();
    struct Case {
        const char* what;
        int attack, defence;
        bool landNeighbour;
        bool sails;
        int kind;
    };
    // Two transports of twenty units need 40 of one kind, so 39 is one short in each case. Defence
    // units come first and attack units replace them, but with a land neighbour only attack units
    // will do.
    const Case cases[] = {
        {"defence units", 0, 40, false, true, kCorpsKindDefence},
        {"39 defence units: attack units", 40, 39, false, true, kCorpsKindAttack},
        {"a land neighbour: attack units", 40, 100, true, true, kCorpsKindAttack},
        {"a land neighbour and 39 attack units", 39, 100, true, false, 0},
    };
    CBase* neighbour = AddBase("隣");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Stock only adds, so the units of the case before have to go first. Removing entry 0
        // until none is left empties the list.
        while (m_us->m_Corps.GetSize() > 0)
            m_us->m_Corps.RemoveEntry(0);
        Stock(c.attack, c.defence, 0, 0);
        // Set to null as well as to the neighbour, because the same base is used in every case.
        target->m_pNeighbour[0] = c.landNeighbour ? neighbour : nullptr;
        ASSERT_EQ(CAlliedTransferFleets(doc).PlanSupplyFleet(m_supply), c.sails);
        if (!c.sails) continue;
        for (int t = 0; t < 2; ++t) {
            EXPECT_EQ(m_supply.kinds[t][0], c.kind);
            EXPECT_EQ(m_supply.counts[t][0], 20);
            // The second slot stays empty: type C fills a transport with a single kind.
            EXPECT_EQ(m_supply.counts[t][1], 0);
        }
    }
}

TEST_F(SupplyFleetTest, ScenarioThreeAlwaysTakesTheFirstCandidate) {
    CBase* first = AddTarget("A", 1);
    AddTarget("B", 2);
    CBase* third = AddTarget("C", 3);
    Convoy();
    Stock(0, 200, 0, 0);
    doc.m_SinarioHeader.m_nSinarioNumber = 3;
    // A draw among three candidates would hardly give the first one thirty times running, so this
    // shows that scenario 3 does not draw.
    for (unsigned seed = 1; seed <= 30; ++seed) {
        SeedRandom(seed);
        ASSERT_TRUE(CAlliedTransferFleets(doc).PlanSupplyFleet(m_supply));
        EXPECT_EQ(m_supply.fleet.launch.target, first);
    }
    // Other scenarios draw among the first three.
    doc.m_SinarioHeader.m_nSinarioNumber = 1;
    // A draw of 2 is the third candidate, counted from zero. The plan must make this its first
    // draw after the seeding for the test to hold.
    SeedWhere([] { return RandomBelow(3) == 2; });
    ASSERT_TRUE(CAlliedTransferFleets(doc).PlanSupplyFleet(m_supply));
    EXPECT_EQ(m_supply.fleet.launch.target, third);
}

TEST_F(SupplyFleetTest, ConvoyOfTheStrongestTransportsAndTankerWithEscortsWithinTheStepBudget) {
    CBase* target = AddTarget("A", 1);
    CClass* bigTransport = AddClass(kTransport, 5, kSlow);
    bigTransport->m_nTransportLevel = 3;
    // Nine steps would make this the strongest transport, but its level is too low. It must lose
    // to the level 3 transports despite its steps.
    CClass* slowTransport = AddClass(kTransport, 9, kSlow);
    slowTransport->m_nTransportLevel = 1;
    AddShip("AP1", m_transport, m_us);
    AddShip("AP2", bigTransport, m_us);
    AddShip("AP3", bigTransport, m_us);
    AddShip("slow", slowTransport, m_us);
    AddShip("AO1", m_tanker, m_us);
    // The tanker with eight steps is added after the one with four, so taking the first found
    // would give AO1.
    AddShip("AO2", AddClass(kTanker, 8, kSlow), m_us);
    // Escorts of 30, 20, 40 and 20 steps: 20 + 20 + 30 stay within 100, 40 more would not.
    AddShip("DD30", AddClass(kDestroyer, 30), m_us);
    AddShip("DD20a", m_destroyer, m_us);
    AddShip("DD40", AddClass(kDestroyer, 40), m_us);
    AddShip("DD20b", m_destroyer, m_us);
    AddShip("CL6", m_escortLarge, m_us);
    // Transports and tanker are chosen by most steps, escorts by fewest. This larger cruiser is
    // therefore the one left at home, and CL6 goes.
    AddShip("CL9", AddClass(kHeavyCruiser, 9), m_us)->m_pClass->m_bLargeEscort = 1;
    Stock(0, 40, 0, 0);

    ASSERT_TRUE(CAlliedTransferFleets(doc).PlanSupplyFleet(m_supply));
    // The destroyers go in order of rising steps and not in the order they were added. 20 + 20 +
    // 30 = 70, and DD40 would make 110. The large escort comes last.
    EXPECT_EQ(Names(m_supply.fleet.ships), "AP2,AP3,AO2,DD20a,DD20b,DD30,CL6");
    EXPECT_STREQ(m_supply.transports[0]->m_strOwnName.GetString(), "AP2");
    EXPECT_STREQ(m_supply.transports[1]->m_strOwnName.GetString(), "AP3");
    EXPECT_STREQ(m_supply.tanker->m_strOwnName.GetString(), "AO2");
    EXPECT_EQ(m_supply.fleet.launch.port, m_us);
    EXPECT_EQ(m_supply.fleet.launch.target, target);
    EXPECT_EQ(m_supply.fleet.launch.mode, kMoveModeAlliedReinforce);
    EXPECT_TRUE(m_supply.fleet.launch.loadAircraft);
    EXPECT_EQ(m_supply.fleet.launch.route.m_pEnd, target);

    // A small port: a budget of 80 and no escort large ship.
    target->m_nPortSize = 1;
    // The 70 steps also fit within 80, so the destroyers stay the same and the cruiser is the only
    // ship to drop out.
    ASSERT_TRUE(CAlliedTransferFleets(doc).PlanSupplyFleet(m_supply));
    EXPECT_EQ(Names(m_supply.fleet.ships), "AP2,AP3,AO2,DD20a,DD20b,DD30");
}

TEST_F(SupplyFleetTest, NothingSailsShortOfTransportsEscortsOrTanker) {
    AddTarget("A", 1);
    Stock(0, 40, 0, 0);
    AddShip("AP1", m_transport, m_us);
    // Kept, like the tanker and the second transport below, so that the test can spoil just this
    // ship later while everything else stays sufficient.
    CShip* escort = AddShip("DD1", m_destroyer, m_us);
    AddShip("DD2", m_destroyer, m_us);
    CShip* tanker = AddShip("AO", m_tanker, m_us);
    EXPECT_FALSE(CAlliedTransferFleets(doc).PlanSupplyFleet(m_supply)); // one transport
    CShip* second = AddShip("AP2", m_transport, m_us);
    EXPECT_TRUE(CAlliedTransferFleets(doc).PlanSupplyFleet(m_supply));
    Damage(*second);
    EXPECT_FALSE(CAlliedTransferFleets(doc).PlanSupplyFleet(m_supply)); // a damaged one does not count
    AddShip("AP3", m_transport, m_us);
    EXPECT_TRUE(CAlliedTransferFleets(doc).PlanSupplyFleet(m_supply));
    // 20 + 90 steps exceed the budget of 100: one escort is too few.
    escort->m_pClass = AddClass(kDestroyer, 90);
    // The ship carries its own step count besides its class, so both have to be raised for it to
    // weigh 90.
    escort->m_nUpperSteps = 90;
    EXPECT_FALSE(CAlliedTransferFleets(doc).PlanSupplyFleet(m_supply));
    AddShip("DD3", m_destroyer, m_us);
    // Now two escorts of 20 steps fit, 40 in all, and the one of 90 stays home. Two escorts are
    // therefore the least a convoy needs.
    EXPECT_TRUE(CAlliedTransferFleets(doc).PlanSupplyFleet(m_supply));
    Damage(*tanker);
    EXPECT_FALSE(CAlliedTransferFleets(doc).PlanSupplyFleet(m_supply)); // no undamaged tanker
}

TEST_F(SupplyFleetTest, ToTheBattleAreaOnlyWithALargeShipAndRoomForEscorts) {
    CBase* target = AddTarget("A", 1);
    doc.m_SinarioHeader.m_pBattleArea = target;
    Convoy();
    Stock(0, 40, 0, 0);
    // The same ships and stock would do for an ordinary base. The target is refused only because
    // it is the battle area and no large escort is at home.
    EXPECT_FALSE(CAlliedTransferFleets(doc).PlanSupplyFleet(m_supply)); // no escort large ship
    AddShip("CL", m_escortLarge, m_us);
    EXPECT_TRUE(CAlliedTransferFleets(doc).PlanSupplyFleet(m_supply));
    // The convoy itself is still complete here; it is the crowd of destroyers already lying at the
    // target that turns it away.
    AddShips("d", 41, m_destroyer, target);
    EXPECT_FALSE(CAlliedTransferFleets(doc).PlanSupplyFleet(m_supply));
}

// --- sailing

TEST_F(TransferFleetTest, SingaporeShipsLeaveForLinggaOnlyInTheThirdPeriodOfDecember1941) {
    CBase* singapore = AddBase("ｼﾝｶﾞﾎﾟｰﾙ");
    CBase* lingga = AddLinggaRoute(singapore);
    AddShips("D", 2, AddClass(kDestroyer, 2), singapore);
    AlliedStepRecorder steps(doc);
    // The periods just before and just after the third, with ships, route and both bases ready, so
    // only the date can hold the fleet back.
    for (const int period : {2, 4}) {
        SCOPED_TRACE(period);
        doc.m_SinarioHeader.m_nTurn = DateToTurn(1941, 12, period);
        EXPECT_EQ(CAlliedTransferFleets(doc).DepartTransferFleet(), 0);
        EXPECT_EQ(CountAt(singapore), 2);
    }
    doc.m_SinarioHeader.m_nTurn = DateToTurn(1941, 12, 3);
    ASSERT_EQ(CAlliedTransferFleets(doc).DepartTransferFleet(), 1);
    ASSERT_EQ(doc.m_TFArray.GetSize(), 1);
    CTF* fleet = doc.m_TFArray.GetAtOrNull(0);
    EXPECT_EQ(NamesAt(fleet), "D1,D2");
    EXPECT_EQ(CountAt(singapore), 0);
    EXPECT_EQ(fleet->GetMoveMode(), kMoveModeAlliedTransfer);
    EXPECT_EQ(fleet->GetPortBase(), singapore);
    // The fleet keeps the base it left in a field of its own, besides the port it is lying in
    // until the posted move step runs.
    EXPECT_EQ(fleet->m_pDeparture, singapore);
    EXPECT_EQ(fleet->m_pTarget, lingga);
    EXPECT_TRUE(steps.PostedOnce(TurnStep::AlliedSeaMove, fleet));
}

TEST_F(TransferFleetTest, BangkokShipsLeaveForLinggaWhileBangkokIsAllied) {
    // Bangkok has ships and a route from the start, and only its side is wrong. No date is set
    // here, as its transfer is not tied to a period the way Singapore's is.
    CBase* bangkok = AddBase("ﾊﾞﾝｺｸ", kSideJapan);
    AddLinggaRoute(bangkok);
    AddShips("D", 2, AddClass(kDestroyer, 2), bangkok);
    AlliedStepRecorder steps(doc);
    EXPECT_EQ(CAlliedTransferFleets(doc).DepartTransferFleet(), 0);
    bangkok->m_nSide = kSideAllied;
    ASSERT_EQ(CAlliedTransferFleets(doc).DepartTransferFleet(), 1);
    EXPECT_EQ(NamesAt(doc.m_TFArray.GetAtOrNull(0)), "D1,D2");
}

TEST_F(AdduTransferTest, TransferToAdduSailsBeforeTheOthers) {
    // Eight escorts are the fewest that may sail to Addu without a large ship.
    AddShips("DD", 8, m_destroyer, m_britain);
    // Ships waiting in Bangkok sail only when no other transfer does.
    CBase* bangkok = AddBase("ﾊﾞﾝｺｸ");
    CBase* lingga = AddLinggaRoute(bangkok);
    AddShips("b", 2, m_destroyer, bangkok);
    AlliedStepRecorder steps(doc);
    // Both transfers are possible now, and one call sends a single fleet. The order in which the
    // destinations are tried therefore decides, and Addu comes first.
    ASSERT_EQ(CAlliedTransferFleets(doc).DepartTransferFleet(), 1);
    CTF* fleet = doc.m_TFArray.GetAtOrNull(0);
    EXPECT_EQ(fleet->m_pTarget, m_addu);
    EXPECT_EQ(fleet->GetPortBase(), m_britain);
    EXPECT_EQ(CountAt(fleet), 8);
    EXPECT_EQ(CountAt(bangkok), 2);
    // Britain is empty after the first fleet, so this call finds nothing for Addu and goes on to
    // Bangkok.
    ASSERT_EQ(CAlliedTransferFleets(doc).DepartTransferFleet(), 1);
    EXPECT_EQ(doc.m_TFArray.GetAtOrNull(1)->m_pTarget, lingga);
}

// Builds a convoy that is ready to sail and gives its first transport an earlier cargo. That lets
// the tests see whether a refused departure has already touched the stock or the holds.
class SupplySailingTest : public SupplyFleetTest {
protected:
    // The ten attack units are too few to be used, so the convoy has to draw on the fifty defence
    // units and the loading shows in one number.
    void SetUp() override {
        m_target = AddTarget("A", 1);
        Convoy();
        Stock(10, 50, 0, 0);
        // What the ships carried before: ammunition in the first transport.
        CCarryList& cargo = *Ship("AP1")->m_pCargo;
        cargo.AddAmount(cargo.FindOrAddMaterial(kMaterialAmmunition), CCarryList::kNotMoved, 7);
    }
    // Returns null for an unknown name, and the callers use the result without a check, so ask
    // only for ships that the setup has made.
    CShip* Ship(const char* name) {
        for (int i = 0; i < doc.m_ShipArray.GetSize(); ++i)
            if (CShip* ship = doc.m_ShipArray.GetAtOrNull(i); ship->m_strOwnName == name) return ship;
        return nullptr;
    }
    static std::string Cargo(const CShip& ship) {
        CString text;
        ship.m_pCargo->FormatCargo(text);
        return text.GetString();
    }
    // Lists the home stock as kind:count in the order of its entries, so that a change of amount,
    // order or number of entries shows in one comparison.
    std::string StockText() const {
        std::string text;
        for (int i = 0; i < m_us->m_Corps.GetSize(); ++i)
            text += std::string(i ? "," : "") + std::to_string(m_us->m_Corps.GetType(i)->m_nKind) + ":" +
                    std::to_string(m_us->m_Corps.GetCount(i));
        return text;
    }

    // Nothing went aboard: the home stock as it was, the first transport's cargo as it was, and no
    // fuel in the tanker.
    void ExpectNothingLoaded(const std::string& cargoBefore) {
        // This is the stock laid in by SetUp, so the helper suits only tests that leave that stock
        // alone.
        EXPECT_EQ(StockText(), "0:10,1:50");
        EXPECT_EQ(Cargo(*Ship("AP1")), cargoBefore);
        // An index of -1 means that the tanker has no fuel entry at all, not an entry with zero.
        EXPECT_EQ(Ship("AO")->m_pCargo->FindMaterial(kMaterialFuel), -1);
    }

    CBase* m_target = nullptr;
};

TEST_F(SupplySailingTest, ConvoyLoadsFromTheHomeStockAndSails) {
    AlliedStepRecorder steps(doc);
    ASSERT_EQ(CAlliedTransferFleets(doc).DepartSupplyFleet(), 1);
    ASSERT_EQ(doc.m_TFArray.GetSize(), 1);
    CTF* fleet = doc.m_TFArray.GetAtOrNull(0);
    // The order is the one in which the ships were made, with the tanker last, and not the order
    // of the plan.
    EXPECT_EQ(NamesAt(fleet), "AP1,AP2,DD1,DD2,DD3,DD4,DD5,AO");
    EXPECT_EQ(fleet->GetMoveMode(), kMoveModeAlliedReinforce);
    EXPECT_EQ(fleet->m_pTarget, m_target);
    EXPECT_EQ(fleet->GetPortBase(), m_us);
    EXPECT_TRUE(steps.PostedOnce(TurnStep::AlliedSeaMove, fleet));
    // 40 of the 50 defence units went aboard, 20 a transport; the ammunition was unloaded.
    EXPECT_EQ(StockText(), "0:10,1:10");
    for (const char* name : {"AP1", "AP2"}) {
        const CCarryList& cargo = *Ship(name)->m_pCargo;
        // The units are in entry 0 although the ammunition was aboard before, so the hold is
        // emptied before it is loaded.
        EXPECT_EQ(cargo.GetCorps(0), m_types[kCorpsKindDefence]) << name;
        EXPECT_EQ(cargo.GetAmount(0, CCarryList::kNotMoved), 20) << name;
        EXPECT_EQ(cargo.FindMaterial(kMaterialAmmunition), -1) << name;
    }
    const CCarryList& fuel = *Ship("AO")->m_pCargo;
    EXPECT_EQ(fuel.GetAmount(fuel.FindMaterial(kMaterialFuel), CCarryList::kNotMoved), 10000);
}

TEST_F(SupplySailingTest, ConvoyWithoutAFleetNumberLeavesStockAndCargoAsTheyWere) {
    // Every Allied fleet number is taken by a fleet at sea.
    for (int number = 0; number < 99; ++number) {
        CTF* fleet = doc.CreateFleet();
        fleet->SetOwner(kSideAllied);
        fleet->m_nNumber = number;
    }
    const std::string stock = StockText();
    const std::string cargo = Cargo(*Ship("AP1"));
    AlliedStepRecorder steps(doc);
    EXPECT_EQ(CAlliedTransferFleets(doc).DepartSupplyFleet(), 0);
    EXPECT_EQ(StockText(), stock);
    ExpectNothingLoaded(cargo);
    const CCarryList& first = *Ship("AP1")->m_pCargo;
    // The seven are still aboard, so neither unloading nor loading may happen before the fleet is
    // certain to sail. Otherwise a refused convoy would lose cargo and home stock.
    EXPECT_EQ(first.GetAmount(first.FindMaterial(kMaterialAmmunition), CCarryList::kNotMoved), 7);
    EXPECT_EQ(Ship("AP2")->m_pCargo->GetCorpsCount(), 0);
    EXPECT_EQ(CountAt(m_us), 8);
    EXPECT_EQ(doc.m_TFArray.GetSize(), 99);
    EXPECT_TRUE(steps.posts.empty());
}

TEST_F(BattleAreaTransferTest, BattleAreaTransferStaysHomeWhenItWouldBeSeen) {
    AtHome({.cruisers = 3, .destroyers = 6, .tankers = 2});
    // Ships, tankers and route are all sufficient, so only the risk of being seen can keep the
    // fleet in port.
    CBase* watcher = WatchTheRoute(*m_route);
    AlliedStepRecorder steps(doc);
    EXPECT_EQ(CAlliedTransferFleets(doc).DepartTransferFleet(), 0);
    EXPECT_EQ(doc.m_TFArray.GetSize(), 0);
    EXPECT_EQ(CountAt(m_us), 11);
    // Only a Japanese base counts as a watcher. Its place and its patrol radius stay as they were.
    watcher->m_nSide = kSideAllied;
    ASSERT_EQ(CAlliedTransferFleets(doc).DepartTransferFleet(), 1);
    CTF* fleet = doc.m_TFArray.GetAtOrNull(0);
    EXPECT_EQ(fleet->m_pTarget, m_area);
    // Three cruisers, 6 - 3 = 3 escorts and one tanker for up to ten large ships; the second
    // tanker is required in port but stays there.
    EXPECT_EQ(CountAt(fleet), 3 + 3 + 1);
}

TEST_F(SupplySailingTest, ConvoyThatWouldBeSeenLoadsNothing) {
    // Route 0 is the one that AddTarget laid to the only target, so the convoy has no other way to
    // go.
    CBase* watcher = WatchTheRoute(*m_us->m_SurfaceRoutes.GetRoute(0));
    // Taken before the attempt, so the check compares with the cargo that SetUp put aboard.
    const std::string cargo = Cargo(*Ship("AP1"));
    AlliedStepRecorder steps(doc);
    EXPECT_EQ(CAlliedTransferFleets(doc).DepartSupplyFleet(), 0);
    ExpectNothingLoaded(cargo);
    EXPECT_EQ(doc.m_TFArray.GetSize(), 0);
    EXPECT_TRUE(steps.posts.empty());
    // With no radius the base sees nothing, though it is still Japanese and still beside the
    // route. The same convoy then loads and sails.
    watcher->m_nPatrolRadius = 0;
    EXPECT_EQ(CAlliedTransferFleets(doc).DepartSupplyFleet(), 1);
    // Two transports take twenty defence units each, 50 - 40 = 10, and the attack units are
    // untouched.
    EXPECT_EQ(StockText(), "0:10,1:10");
}

} // namespace
