// The new game's set-up over small worlds: the submarine placements and the order of their draws,
// the script of each scenario type, the header values it draws, and scenarios that lack what a
// script names.
#include "document/TamrelDoc.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <set>
#include <utility>
#include <vector>

#include "model/AppHelpers.h"
#include "model/Base.h"
#include "model/Class.h"
#include "model/Country.h"
#include "model/Rute.h"
#include "model/RuteArray.h"
#include "model/SF.h"
#include "model/Ship.h"
#include "model/TF.h"

namespace {

using Placement = void (CTamrelDoc::*)(CSF&);
// Pointers to the five placement methods let the tables below name a placement and call it on any
// force, so that a placement made by hand can be compared with what SetupNewGame does.
constexpr Placement kPlaceA = &CTamrelDoc::PlaceSubForceA;
constexpr Placement kPlaceB = &CTamrelDoc::PlaceSubForceB;
constexpr Placement kPlaceC = &CTamrelDoc::PlaceSubForceC;
constexpr Placement kPlaceD = &CTamrelDoc::PlaceSubForceD;
constexpr Placement kPlaceE = &CTamrelDoc::PlaceSubForceE;

// Fleet routes run along a row of their own from x = 0 to 200, and every fleet's ship sails 25
// cells a turn: a fleet placed n turns before the end of its route stands at x = 200 - 25n.
constexpr int kRouteLength = 200;
// This follows from the speed 0 that the fixture gives its ship class; change one and the other
// has to change too.
constexpr int kCellsPerTurn = 25;
// None of the start cells the tests expect is (1, 1), so a force still standing here has not been
// placed.
constexpr CPoint kLoadedPosition{1, 1};
// Enough set-ups for every random target and start cell to come up at least once, which the tests
// for types four and five check after their loops.
constexpr int kSeeds = 60;

// The first seed whose draws match, so that a case can ask for the branch it tests.
unsigned SeedWhere(const std::function<bool()>& drawsMatch) {
    for (unsigned seed = 1; seed < 100000; ++seed) {
        SeedRandom(seed);
        // The draws are taken inside drawsMatch right after seeding, so a caller that seeds with
        // the result gets the same draws again.
        if (drawsMatch()) return seed;
    }
    ADD_FAILURE() << "no seed gives these draws";
    // The failure is already recorded; a usable seed lets the calling test run on to its end.
    return 1;
}

// The list index of the route equal to this one; -1 when the list holds none.
int RouteIndexIn(const CRuteArray& list, const CRute& route) {
    for (int i = 0; i < list.GetSize(); ++i)
        if (const CRute* candidate = list.GetRoute(i); candidate && RoutesEqual(*candidate, route)) return i;
    // Routes are matched by content, because a force carries its own copy and not the list's
    // object.
    return -1;
}

// What the set-up may change on a force.
struct ForceState {
    CPoint position;
    // A copy, so that a snapshot taken before the set-up does not change with the force.
    CRute route;
    CBasePoint* target = nullptr;
    CBasePoint* departure = nullptr;
    int mode = 0;
};

// Routes are compared by content, but target and departure by address: a different base of the
// same name would not be equal.
bool operator==(const ForceState& a, const ForceState& b) {
    return a.position == b.position && RoutesEqual(a.route, b.route) && a.target == b.target &&
           a.departure == b.departure && a.mode == b.mode;
}

// GoogleTest finds this by its name and prints a state in words when a comparison fails.
void PrintTo(const ForceState& s, std::ostream* os) {
    *os << "at (" << s.position.x << ", " << s.position.y << "), route of " << s.route.GetCount() << " points, target "
        << s.target << ", departure " << s.departure << ", mode " << s.mode;
}

ForceState StateOf(const CTF& fleet) {
    return {fleet.m_ptPosition, CRute(fleet.m_Move), fleet.m_pTarget, fleet.m_pDeparture, fleet.m_nMoveMode};
}

// A submarine force's destination stands in the target field. No departure is read for it, so that
// field is null in every such snapshot and cannot make two of them differ.
ForceState StateOf(const CSF& force) {
    return {force.m_ptPosition, CRute(force.m_Move), force.m_pDestination, nullptr, force.m_nMoveMode};
}

// The order of the forces is kept, so index i of two snapshots is the same force.
template <class Force> std::vector<ForceState> StatesOf(const std::vector<Force*>& forces) {
    std::vector<ForceState> states;
    for (const Force* force : forces)
        states.push_back(StateOf(*force));
    return states;
}

// Builds small scenarios in m_doc and runs SetupNewGame on them. The usual order is countries,
// bases, routes and then forces, since routes hold pointers to the places they join. The tests
// keep the Allied forces in m_subs and m_fleets, in the order the scripts count them, and the
// Japanese ones apart.
class SetupTest : public ::testing::Test {
protected:
    SetupTest() {
        m_pShipClass = new CClass;
        m_pShipClass->m_nSpeed = 0; // 25 cells a turn
        m_pShipClass->m_nUpperSteps = 10;
        m_pShipClass->m_nHullId = -1;
        m_doc.m_ClassArray.Add(m_pShipClass);
    }

    // The home country (data id 0) is the second of the array, so that the steps that name the
    // first country and those that name the home country cannot stand in for each other.
    void MakeCountries(int count) {
        // There are three ids, so count may be at most 3. With three countries, Country(1) and
        // Home() are the same object.
        static constexpr int kDataIds[] = {4, 0, 2};
        for (int i = 0; i < count; ++i) {
            auto* country = new CCountry;
            country->m_nDataId = kDataIds[i];
            country->m_nSide = kSideAllied;
            m_doc.m_CountryArray.Add(country);
        }
    }
    CCountry* Country(int index) const { return m_doc.m_CountryArray.GetAtOrNull(index); }
    // Found by data id and not by index, so a test needs at least two countries before it uses
    // this.
    CCountry* Home() const { return m_doc.m_CountryArray.FindById(0); }

    // Route i of country c runs from (c, i) to (c, i + 100).
    void AddSubmarineRoutes(int country, int count) {
        // The country must have been made before its routes are added, as its pointer is used
        // unchecked.
        CCountry* holder = Country(country);
        for (int i = 0; i < count; ++i) {
            auto* route = new CRute;
            route->m_pStart = holder;
            // The points spell out country and index: route 3 of country 2 runs from (2, 3) to (2,
            // 103). No two routes are equal, so a match by content names exactly one.
            route->AddPoint(CPoint(country, i));
            route->AddPoint(CPoint(country, i + 100));
            holder->m_SubmarineRoutes.Add(route);
        }
    }

    CBase* AddBase(const char* name) {
        auto* base = new CBase;
        base->SetName(name);
        base->m_nSide = kSideJapan;
        m_doc.m_BaseArray.Add(base);
        return base;
    }
    // Gives null for a name not added yet; the test for type four relies on that to avoid adding a
    // base twice.
    CBase* Base(const char* name) const { return m_doc.m_BaseArray.FindByName(name); }

    CRute* AddFleetRoute(CBasePoint* from, CRuteArray& list, CBasePoint* to) {
        auto* route = new CRute;
        route->m_pStart = from;
        route->m_pEnd = to;
        route->AddPoint(CPoint(0, m_nextRow));
        route->AddPoint(CPoint(kRouteLength, m_nextRow));
        // Moving on a row after each route keeps every fleet route different by content, even two
        // between the same places. RouteIndexIn could not tell them apart otherwise.
        ++m_nextRow;
        list.Add(route);
        return route;
    }
    // Bases and countries keep their fleet routes in members of different names; these two
    // overloads pick the right one from the type of the start.
    CRute* AddFleetRoute(CBase* from, CBasePoint* to) { return AddFleetRoute(from, from->m_SurfaceRutes, to); }
    CRute* AddFleetRoute(CCountry* from, CBasePoint* to) { return AddFleetRoute(from, from->m_SurfaceRoutes, to); }

    // Allied forces, each after a Japanese one that the scripts must not count.
    void AddSubForces(int allied) {
        for (int i = 0; i < allied; ++i) {
            // The Japanese force goes in first, so Allied force k stands at index 2k + 1 of the
            // document's array. A script that counted by array index would hit the wrong force.
            m_japaneseSubs.push_back(AddSubForce(kSideJapan));
            m_subs.push_back(AddSubForce(kSideAllied));
        }
    }
    void AddFleets(int allied) {
        for (int i = 0; i < allied; ++i) {
            m_japaneseFleets.push_back(AddFleet(kSideJapan));
            m_fleets.push_back(AddFleet(kSideAllied));
        }
    }
    // Puts back the position, route and mode of the Allied submarine forces so that one world can
    // be set up many times. The Japanese forces need no reset because the tests expect them
    // unchanged.
    void ResetSubForces() {
        for (CSF* force : m_subs) {
            force->m_ptPosition = kLoadedPosition;
            force->m_Move.Clear();
            force->m_nMoveMode = kMoveModeOperation;
        }
    }

    void Setup(int type, unsigned seed) {
        m_doc.m_SinarioHeader.m_nSinarioType = type;
        // Seeding comes directly before the set-up, so its outcome depends on the seed and the
        // world alone and a test can replay the same draws.
        SeedRandom(seed);
        m_doc.SetupNewGame();
    }

    // Sent along a route of the list that ends at the target.
    static void ExpectSent(const CTF& fleet, const CRuteArray& list, CBasePoint* target) {
        // RouteIndexIn gives -1 for a route that is not in the list, which fails here.
        EXPECT_GE(RouteIndexIn(list, fleet.m_Move), 0);
        EXPECT_EQ(fleet.m_Move.m_pEnd, target);
        // Some callers pass the fleet's own m_pTarget. The check then says that the route ends at
        // the target the fleet was given, and the test compares the set of targets itself.
        EXPECT_EQ(fleet.m_pTarget, target);
    }
    // Two turns before the end is x = 200 - 25 * 2 = 150. The row comes from the fleet's own
    // route, so this holds whichever route was drawn.
    static CPoint TurnsBeforeEnd(const CTF& fleet, int turns) {
        return CPoint(kRouteLength - kCellsPerTurn * turns, fleet.m_Move.GetPoint(0).y);
    }

    CTamrelDoc m_doc;
    CClass* m_pShipClass = nullptr;
    std::vector<CSF*> m_subs;
    std::vector<CSF*> m_japaneseSubs;
    std::vector<CTF*> m_fleets;
    std::vector<CTF*> m_japaneseFleets;

private:
    CSF* AddSubForce(int side) {
        auto* force = new CSF;
        force->m_nSide = side;
        force->m_ptPosition = kLoadedPosition;
        m_doc.m_SFArray.Add(force);
        return force;
    }
    CTF* AddFleet(int side) {
        auto* fleet = new CTF;
        fleet->m_nSide = side;
        fleet->m_ptPosition = kLoadedPosition;
        m_doc.m_TFArray.Add(fleet);
        // The fleet gets a ship because its speed decides how far back along the route a number of
        // turns puts it.
        auto* ship = new CShip;
        ship->m_pClass = m_pShipClass;
        ship->InitFromClass();
        ship->m_pLocation = fleet;
        ship->m_nState = kShipStateNotMoved;
        m_doc.m_ShipArray.Add(ship);
        return fleet;
    }

    int m_nextRow = 300;
};

TEST_F(SetupTest, PlacementsDrawTheRouteThenTheStartCellOfItsArea) {
    MakeCountries(3);
    // Fourteen routes cover the highest index used for the first country, 13, and four cover the
    // highest for the third, 3.
    AddSubmarineRoutes(0, 14);
    AddSubmarineRoutes(2, 4);
    struct Case {
        const char* name;
        Placement place;
        // A draw below routeRange, divided by routeDivisor, gives the branch r. For D a draw of 57
        // out of 80 gives r = 5, which leads to route 11; the route number is not always r itself.
        int routeRange, routeDivisor, r;
        // The second draw, p, is taken below cellCount and picks the start cell within the area
        // that belongs to the route.
        int cellCount, p;
        int country, route;
        CPoint cell;
    } cases[] = {
        {"A", kPlaceA, 100, 50, 0, 7, 0, 0, 2, {527, 360}}, {"A", kPlaceA, 100, 50, 1, 7, 6, 0, 3, {413, 224}},
        {"B", kPlaceB, 100, 25, 1, 7, 1, 0, 1, {609, 360}}, {"B", kPlaceB, 100, 25, 2, 7, 0, 0, 8, {668, 492}},
        {"B", kPlaceB, 100, 25, 3, 7, 6, 0, 9, {583, 404}}, {"C", kPlaceC, 100, 25, 0, 7, 3, 2, 0, {84, 359}},
        {"C", kPlaceC, 100, 25, 3, 7, 4, 2, 3, {198, 390}}, {"D", kPlaceD, 80, 10, 0, 4, 0, 0, 0, {420, 205}},
        {"D", kPlaceD, 80, 10, 3, 4, 3, 0, 3, {480, 354}},  {"D", kPlaceD, 80, 10, 4, 4, 0, 0, 10, {600, 143}},
        {"D", kPlaceD, 80, 10, 5, 4, 2, 0, 11, {437, 90}},  {"D", kPlaceD, 80, 10, 7, 4, 1, 0, 13, {205, 374}},
        {"E", kPlaceE, 100, 25, 1, 4, 3, 2, 1, {84, 359}},  {"E", kPlaceE, 100, 25, 2, 4, 0, 2, 2, {289, 368}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " r " << c.r << " cell " << c.p);
        // The order of the two draws is part of what is tested: a placement that drew the cell
        // before the route would get other values from the same seed.
        const unsigned seed = SeedWhere(
            [&] { return RandomBelow(c.routeRange) / c.routeDivisor == c.r && RandomBelow(c.cellCount) == c.p; });
        // The search has used up the draws, so the seed is set again for the placement to see them
        // from the start.
        SeedRandom(seed);
        // The force is not in the document's array; a placement works on the force it is handed.
        CSF force;
        force.m_nSide = kSideAllied;
        (m_doc.*c.place)(force);
        EXPECT_TRUE(RoutesEqual(force.m_Move, *Country(c.country)->m_SubmarineRoutes.GetRoute(c.route)));
        EXPECT_EQ(force.GetPosition(), c.cell);
        EXPECT_EQ(force.GetMoveMode(), kMoveModeRoute);
    }
}

TEST_F(SetupTest, APlacementWithoutItsRouteLeavesTheForceAsLoaded) {
    // Routes 2 on of the first country are missing, and there is no third country at all.
    MakeCountries(2);
    // A takes route 2 or 3 of the first country, and C and E need the third country, so none of
    // them finds its route. B and D are left out below because they can draw route 0 or 1, which
    // exist.
    AddSubmarineRoutes(0, 2);
    AddSubForces(1);
    CSF& force = *m_subs[0];
    const ForceState loaded = StateOf(force);
    for (Placement place : {kPlaceA, kPlaceC, kPlaceE}) {
        for (unsigned seed = 1; seed <= 20; ++seed) {
            SeedRandom(seed);
            (m_doc.*place)(force);
            EXPECT_EQ(StateOf(force), loaded) << seed;
        }
    }
}

TEST_F(SetupTest, EachTypeSendsItsSubmarineForcesOutInForceOrder) {
    MakeCountries(3);
    AddSubmarineRoutes(0, 14);
    AddSubmarineRoutes(2, 4);
    // Type 1 sends out the most forces, 6 + 5 + 6 = 17, so with 18 at least one is left over for
    // every type.
    AddSubForces(18);
    const std::vector<ForceState> japanese = StatesOf(m_japaneseSubs);
    struct Step {
        Placement place;
        // How many forces in a row get this placement before the next step takes over.
        int forces;
    };
    struct Case {
        int type;
        std::vector<Step> steps;
    } cases[] = {
        {1, {{kPlaceA, 6}, {kPlaceB, 5}, {kPlaceC, 6}}},
        {2, {{kPlaceD, 7}, {kPlaceE, 3}}},
        {3, {{kPlaceD, 9}, {kPlaceE, 4}}},
        {4, {{kPlaceD, 12}, {kPlaceE, 3}}},
        {5, {{kPlaceD, 10}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type);
        ResetSubForces();
        // Taken after the reset, so it is the state an untouched force must still have after the
        // set-up.
        const ForceState loaded = StateOf(*m_subs[0]);
        Setup(c.type, 1234);
        const std::vector<ForceState> afterSetup = StatesOf(m_subs);

        // The same placements by hand, force after force from the same seed.
        ResetSubForces();
        // The same seed gives equal results only if the submarine placements take the first draws
        // of the set-up, force after force. A draw put in front of them, for a header value or a
        // fleet, would shift all the cells and routes.
        SeedRandom(1234);
        // The index runs on across the steps. For type 2, D takes forces 0 to 6 and E takes 7 to
        // 9.
        size_t k = 0;
        for (const Step& step : c.steps)
            for (int i = 0; i < step.forces; ++i)
                (m_doc.*step.place)(*m_subs[k++]);
        const std::vector<ForceState> byHand = StatesOf(m_subs);
        for (size_t i = 0; i < m_subs.size(); ++i) {
            EXPECT_EQ(afterSetup[i], byHand[i]) << "force " << i;
            // Forces beyond the last step keep their loaded state; for type 5 these are forces 10
            // to 17.
            if (i >= k) { EXPECT_EQ(afterSetup[i], loaded) << "force " << i; }
        }
        EXPECT_EQ(StatesOf(m_japaneseSubs), japanese);
    }
}

TEST_F(SetupTest, HeaderDrawsStayInTheirRangesAndReachBothEnds) {
    // Nothing but the header: a scenario without forces, countries or bases is set up all the same.
    using Field = std::function<int(const CSinarioHeader&)>;
    // Shared by the four types that draw this value. Type 4 is not in the table, as its own test
    // expects the value to stay as loaded.
    const Field landFactorTurn = [](const CSinarioHeader& h) { return h.m_nLandFactorTurn; };
    struct Case {
        int type;
        const char* what;
        Field field;
        // Both ends belong to the range.
        int low, high;
    } cases[] = {
        {1, "land factor turn", landFactorTurn, 30, 40},
        {1, "first surprise threshold", [](const CSinarioHeader& h) { return h.m_anSurpriseThreshold[0]; }, 2, 4},
        {1, "second surprise threshold", [](const CSinarioHeader& h) { return h.m_anSurpriseThreshold[1]; }, 7, 9},
        {2, "land factor turn", landFactorTurn, 10, 15},
        {3, "land factor turn", landFactorTurn, 10, 15},
        {5, "land factor turn", landFactorTurn, 10, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " " << c.what);
        std::set<int> seen;
        for (unsigned seed = 1; seed <= 300; ++seed) {
            Setup(c.type, seed);
            const int value = c.field(m_doc.m_SinarioHeader);
            EXPECT_GE(value, c.low);
            EXPECT_LE(value, c.high);
            seen.insert(value);
        }
        // Together with the two bounds this proves that each value came up: 30 to 40 must give 40
        // - 30 + 1 = 11 different ones.
        EXPECT_EQ(seen.size(), static_cast<size_t>(c.high - c.low + 1));
    }
}

TEST_F(SetupTest, ScenarioTypesOutsideOneToFiveAreLeftAsLoaded) {
    MakeCountries(3);
    AddSubmarineRoutes(0, 14);
    AddSubmarineRoutes(2, 4);
    AddSubForces(18);
    CBase* okinawa = AddBase("沖縄");
    CBase* nagoya = AddBase("名古屋");
    // These routes and places are ones that type five uses, and there are forces enough, so if
    // nothing changes it is because of the type and not because something was lacking.
    AddFleetRoute(okinawa, nagoya);
    AddFleetRoute(Home(), okinawa);
    AddFleets(12);
    CSinarioHeader& header = m_doc.m_SinarioHeader;
    // The values lie outside the ranges the scripts draw from, so a draw could not leave them as
    // they are by chance.
    header.m_nLandFactorTurn = 77;
    header.m_anSurpriseThreshold[0] = 11;
    header.m_anSurpriseThreshold[1] = 12;
    header.m_nCombatQuotaFactor = 20;
    const std::vector<ForceState> subs = StatesOf(m_subs);
    const std::vector<ForceState> fleets = StatesOf(m_fleets);
    for (int type : {0, 6, 7, -1}) {
        SCOPED_TRACE(testing::Message() << "type " << type);
        Setup(type, 99);
        // The next draw is taken now and compared below with the first draw of the same seed. They
        // are equal only if the set-up took none.
        const int next = RandomBelow(32768);
        EXPECT_EQ(StatesOf(m_subs), subs);
        EXPECT_EQ(StatesOf(m_fleets), fleets);
        EXPECT_EQ(header.m_nLandFactorTurn, 77);
        EXPECT_EQ(header.m_anSurpriseThreshold[0], 11);
        EXPECT_EQ(header.m_anSurpriseThreshold[1], 12);
        EXPECT_EQ(header.m_nCombatQuotaFactor, 20);
        // Not a single draw taken.
        SeedRandom(99);
        EXPECT_EQ(next, RandomBelow(32768));
    }
}

TEST_F(SetupTest, TypeThreeSendsTwoFleetsTowardsGuadalcanal) {
    MakeCountries(3);
    CBase* guadalcanal = AddBase("ｶﾞﾀﾞﾙｶﾅﾙ");
    CBase* noumea = AddBase("ﾆｭｰｶﾚﾄﾞﾆｱ");
    CBase* rabaul = AddBase("ﾗﾊﾞｳﾙ");
    // The first route of each list leads to Rabaul, so the script has to choose by destination and
    // not take the first it finds.
    AddFleetRoute(noumea, rabaul);
    AddFleetRoute(noumea, guadalcanal);
    AddFleetRoute(noumea, guadalcanal);
    AddFleetRoute(Country(0), rabaul);
    AddFleetRoute(Country(0), guadalcanal);
    AddFleetRoute(Country(0), guadalcanal);
    // The second fleet must use a route of the first country in the array. This one from the home
    // country would show up as index -1 in that list.
    AddFleetRoute(Home(), guadalcanal);
    AddFleets(3);
    // The first fleet has orders of its own that it keeps.
    m_fleets[0]->m_pTarget = rabaul;
    m_fleets[0]->m_pDeparture = noumea;
    m_fleets[0]->m_nMoveMode = kMoveModeWaypoints;
    // Taken after the first fleet was given its orders, so these count as its loaded state.
    const std::vector<ForceState> loaded = StatesOf(m_fleets);
    std::set<int> firstFleetRoutes;
    for (unsigned seed = 1; seed <= kSeeds; ++seed) {
        SCOPED_TRACE(seed);
        Setup(3, seed);
        const CTF& first = *m_fleets[0];
        firstFleetRoutes.insert(RouteIndexIn(noumea->m_SurfaceRutes, first.m_Move));
        EXPECT_EQ(first.m_Move.m_pEnd, guadalcanal);
        ForceState kept = StateOf(first);
        // The route is the one thing that may change on the first fleet. Putting the loaded one
        // back lets a single comparison cover position, target, departure and mode.
        kept.route = loaded[0].route;
        EXPECT_EQ(kept, loaded[0]);

        const CTF& second = *m_fleets[1];
        EXPECT_GE(RouteIndexIn(Country(0)->m_SurfaceRoutes, second.m_Move), 0);
        EXPECT_EQ(second.m_Move.m_pEnd, guadalcanal);
        // One turn before the end is x = 175. The second fleet gets a route and a position but
        // neither target nor departure.
        EXPECT_EQ(second.m_ptPosition, TurnsBeforeEnd(second, 1));
        EXPECT_EQ(second.m_pTarget, nullptr);
        EXPECT_EQ(second.m_pDeparture, nullptr);

        EXPECT_EQ(StateOf(*m_fleets[2]), loaded[2]);
    }
    // A random one of the routes there, not always the first.
    EXPECT_EQ(firstFleetRoutes, (std::set<int>{1, 2}));
}

TEST_F(SetupTest, TypeFourPutsNineFleetsUnderWay) {
    MakeCountries(3);
    static constexpr const char* kCentral[] = {"ﾄﾗｯｸ", "ﾏｰｶｽ", "ｻｲﾊﾟﾝ", "ｸﾞｧﾑ"};
    static constexpr const char* kForward[] = {"ﾋﾞｱｸ", "ﾎﾟﾅﾍﾟ", "ﾍﾟﾘﾘｭｰ"};
    CBase* eniwetok = AddBase("ｴﾆｳｪﾄｸ");
    for (const char* name : kCentral)
        AddFleetRoute(eniwetok, AddBase(name));
    for (const char* name : kForward)
        AddFleetRoute(Home(), AddBase(name));
    // Saipan was already added above, so its base is looked up first; a second base of that name
    // would make the targets ambiguous.
    for (const char* name : {"ｻｲﾊﾟﾝ", "ﾅｳﾙ", "ﾎﾛﾑｼﾛ"})
        AddFleetRoute(Home(), Base(name) ? Base(name) : AddBase(name));
    // A route to Saipan from the wrong country: the fifth fleet must take the one from the home
    // country instead.
    AddFleetRoute(Country(0), Base("ｻｲﾊﾟﾝ"));
    CBase* attu = AddBase("ｱｯｽﾞ");
    // The script uses routes 3 to 5 of Attu, so six are needed for all of them to exist.
    for (int i = 0; i < 6; ++i)
        AddFleetRoute(attu, Base("ﾎﾛﾑｼﾛ"));
    // Two start cells for each route, in route order. Route 4 is r = 1 and has the cells at 2 and
    // 3, (50, 388) and (97, 377).
    static constexpr CPoint kAttuCells[] = {{30, 388}, {65, 388}, {50, 388}, {97, 377}, {55, 388}, {87, 418}};
    // The script moves nine fleets, so the tenth shows that it stops there.
    AddFleets(10);
    const std::vector<ForceState> loaded = StatesOf(m_fleets);
    const std::vector<ForceState> japanese = StatesOf(m_japaneseFleets);
    CSinarioHeader& header = m_doc.m_SinarioHeader;
    header.m_nLandFactorTurn = 77;

    std::set<CBasePoint*> centralTargets, forwardTargets;
    std::set<std::pair<int, int>> attuCells;
    for (unsigned seed = 1; seed <= kSeeds; ++seed) {
        SCOPED_TRACE(seed);
        Setup(4, seed);
        // The first four fleets get a route and a target but stay where they were loaded, without
        // a departure.
        for (int k = 0; k < 4; ++k) {
            const CTF& fleet = *m_fleets[k];
            ExpectSent(fleet, eniwetok->m_SurfaceRutes, fleet.m_pTarget);
            centralTargets.insert(fleet.m_pTarget);
            EXPECT_EQ(fleet.m_pDeparture, nullptr);
            EXPECT_EQ(fleet.m_ptPosition, kLoadedPosition);
        }
        ExpectSent(*m_fleets[4], Home()->m_SurfaceRoutes, Base("ｻｲﾊﾟﾝ"));
        // This fleet starts two turns out, at x = 150; the three after it start one turn out, at x
        // = 175.
        EXPECT_EQ(m_fleets[4]->m_ptPosition, TurnsBeforeEnd(*m_fleets[4], 2));
        ExpectSent(*m_fleets[5], Home()->m_SurfaceRoutes, m_fleets[5]->m_pTarget);
        forwardTargets.insert(m_fleets[5]->m_pTarget);
        ExpectSent(*m_fleets[6], Home()->m_SurfaceRoutes, Base("ﾅｳﾙ"));
        ExpectSent(*m_fleets[7], Home()->m_SurfaceRoutes, Base("ﾎﾛﾑｼﾛ"));
        for (int k = 4; k < 8; ++k) {
            EXPECT_EQ(m_fleets[k]->m_pDeparture, Home()) << k;
            if (k > 4) { EXPECT_EQ(m_fleets[k]->m_ptPosition, TurnsBeforeEnd(*m_fleets[k], 1)) << k; }
        }

        // Fleet 8 starts on one of the two cells of the route it takes, routes 3 to 5.
        const CTF& north = *m_fleets[8];
        const int r = RouteIndexIn(attu->m_SurfaceRutes, north.m_Move) - 3;
        // The result is used as an array index next, so the test must stop here if the route is
        // outside 3 to 5.
        ASSERT_GE(r, 0);
        ASSERT_LE(r, 2);
        EXPECT_TRUE(north.m_ptPosition == kAttuCells[2 * r] || north.m_ptPosition == kAttuCells[2 * r + 1]);
        attuCells.insert({north.m_ptPosition.x, north.m_ptPosition.y});
        // Attu is both target and departure of this fleet, although its route ends elsewhere.
        // ExpectSent would therefore fail on it.
        EXPECT_EQ(north.m_pTarget, attu);
        EXPECT_EQ(north.m_pDeparture, attu);

        EXPECT_EQ(StateOf(*m_fleets[9]), loaded[9]);
        EXPECT_EQ(StatesOf(m_japaneseFleets), japanese);
        EXPECT_EQ(header.m_nCombatQuotaFactor, 30);
        EXPECT_EQ(header.m_nLandFactorTurn, 77);
    }
    // The size rules out any other target, and the loop below checks that each expected one was
    // drawn.
    EXPECT_EQ(centralTargets.size(), std::size(kCentral));
    for (const char* name : kCentral)
        EXPECT_EQ(centralTargets.count(Base(name)), 1u) << name;
    EXPECT_EQ(forwardTargets.size(), std::size(kForward));
    for (const char* name : kForward)
        EXPECT_EQ(forwardTargets.count(Base(name)), 1u) << name;
    // All six cells came up, so the route and the cell on it are both drawn.
    EXPECT_EQ(attuCells.size(), std::size(kAttuCells));
}

TEST_F(SetupTest, TypeFiveClosesInOnTheHomePorts) {
    MakeCountries(3);
    static constexpr const char* kPorts[] = {"名古屋", "横須賀", "鹿児島", "銚子", "佐世保"};
    CBase* okinawa = AddBase("沖縄");
    for (const char* name : kPorts)
        AddFleetRoute(okinawa, AddBase(name));
    AddFleetRoute(Home(), Base("鹿児島"));
    // Kept for fleets 4 and 6, which must take the first route from home to Okinawa. The second
    // one added below and the one from the first country must not be chosen.
    const CRute* firstToOkinawa = AddFleetRoute(Home(), okinawa);
    for (const char* name : {"佐世保", "名古屋"})
        AddFleetRoute(Home(), Base(name));
    AddFleetRoute(Home(), okinawa);
    for (const char* name : {"横須賀", "銚子"})
        AddFleetRoute(Home(), Base(name));
    AddFleetRoute(Country(0), okinawa);
    AddFleets(13);
    const std::vector<ForceState> loaded = StatesOf(m_fleets);

    std::set<CBasePoint*> okinawaTargets;
    std::set<CBasePoint*> pairTargets[3];
    // The targets allowed for fleets 9, 10 and 11 in turn: one fixed port, then two pairs from
    // which one is drawn.
    const std::set<CBasePoint*> pairs[3] = {
        {Base("鹿児島")}, {Base("佐世保"), Base("名古屋")}, {Base("横須賀"), Base("銚子")}};
    for (unsigned seed = 1; seed <= kSeeds; ++seed) {
        SCOPED_TRACE(seed);
        Setup(5, seed);
        // These seven fleets sail from Okinawa to a random port and keep their loaded position.
        // The numbers left out, 4 and 6, are still on their way to Okinawa.
        for (int k : {0, 1, 2, 3, 5, 7, 8}) {
            const CTF& fleet = *m_fleets[k];
            ExpectSent(fleet, okinawa->m_SurfaceRutes, fleet.m_pTarget);
            okinawaTargets.insert(fleet.m_pTarget);
            EXPECT_EQ(fleet.m_pDeparture, nullptr) << k;
            EXPECT_EQ(fleet.m_ptPosition, kLoadedPosition) << k;
        }
        // Fleet 4 stands three turns before the end, at x = 125, and fleet 6 five turns, at x =
        // 75.
        for (const auto& [k, turns] : {std::pair{4, 3}, std::pair{6, 5}}) {
            const CTF& fleet = *m_fleets[k];
            EXPECT_TRUE(RoutesEqual(fleet.m_Move, *firstToOkinawa)) << k;
            EXPECT_EQ(fleet.m_pTarget, okinawa) << k;
            EXPECT_EQ(fleet.m_pDeparture, Home()) << k;
            EXPECT_EQ(fleet.m_ptPosition, TurnsBeforeEnd(fleet, turns)) << k;
        }
        for (int i = 0; i < 3; ++i) {
            const CTF& fleet = *m_fleets[9 + i];
            ExpectSent(fleet, Home()->m_SurfaceRoutes, fleet.m_pTarget);
            EXPECT_EQ(pairs[i].count(fleet.m_pTarget), 1u) << i;
            pairTargets[i].insert(fleet.m_pTarget);
            EXPECT_EQ(fleet.m_pDeparture, Home()) << i;
            // Fleets 9 and 10 are one turn from their port, at x = 175, and fleet 11 two turns, at
            // x = 150.
            EXPECT_EQ(fleet.m_ptPosition, TurnsBeforeEnd(fleet, i < 2 ? 1 : 2)) << i;
        }
        // The script moves twelve fleets, 0 to 11; the thirteenth stays as loaded.
        EXPECT_EQ(StateOf(*m_fleets[12]), loaded[12]);
    }
    EXPECT_EQ(okinawaTargets.size(), std::size(kPorts));
    // Equal sets mean that both ports of a pair were drawn and no others.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(pairTargets[i], pairs[i]) << i;
}

TEST_F(SetupTest, FleetStepsWithoutTheirPlacesOrRoutesLeaveTheFleetsAsLoaded) {
    MakeCountries(3);
    AddFleets(13);
    const std::vector<ForceState> loaded = StatesOf(m_fleets);
    // Nothing is reset between the rounds, so a fleet changed by any type or seed would also fail
    // the rounds after it.
    for (int type : {3, 4, 5})
        for (unsigned seed = 1; seed <= 5; ++seed) {
            Setup(type, seed);
            EXPECT_EQ(StatesOf(m_fleets), loaded) << "no places, type " << type;
        }
    // The places exist now, but no route leads to them; Attu has only its first three routes.
    for (const char* name : {"ｶﾞﾀﾞﾙｶﾅﾙ", "ﾆｭｰｶﾚﾄﾞﾆｱ", "ｴﾆｳｪﾄｸ", "ﾄﾗｯｸ", "ﾏｰｶｽ", "ｻｲﾊﾟﾝ", "ｸﾞｧﾑ", "ﾋﾞｱｸ", "ﾎﾟﾅﾍﾟ",
                             "ﾍﾟﾘﾘｭｰ", "ﾅｳﾙ", "ﾎﾛﾑｼﾛ", "沖縄", "名古屋", "横須賀", "鹿児島", "銚子", "佐世保"})
        AddBase(name);
    CBase* attu = AddBase("ｱｯｽﾞ");
    // Routes 0 to 2 exist but the type four script takes 3 to 5, so its ninth fleet must be left
    // alone as well.
    for (int i = 0; i < 3; ++i)
        AddFleetRoute(attu, attu);
    for (int type : {3, 4, 5})
        for (unsigned seed = 1; seed <= 5; ++seed) {
            Setup(type, seed);
            EXPECT_EQ(StatesOf(m_fleets), loaded) << "no routes, type " << type;
        }
}

} // namespace
