// The Allied landing fleet: which base it lands on, which organisation it takes, what it loads
// from the home stock, which heavy ships cover it, and that a landing that cannot sail leaves the
// home as it was.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "ai/AlliedLandingFleets.h"
#include "core/CheckFlags.h"
#include "model/CarryList.h"
#include "model/Corps.h"
#include "model/CorpsTables.h"
#include "model/Materials.h"
#include "model/TurnDate.h"
#include "model/Weather.h"
#include "tests/support/AlliedSeaWorld.h"
#include "tests/support/ScopedCheckFlag.h"
#include "tests/support/SeedWhere.h"
#include "tests/support/TraceCapture.h"

namespace {

using namespace allied_sea;

constexpr int kFastLevel = 3;
constexpr int kSlowLevel = 1;
// A fast transport's hold: 99 infantry of weight 1 and one ton of ammunition.
constexpr int kHold = 100;
constexpr int kTroopsAboard = kHold - 1;
constexpr int kTankerFuel = 50;
constexpr int kStock = 500;
// The vehicle kind of foot units, and of the tanks.
constexpr int kFootUnit = 4;
constexpr int kMediumTank = 0;

class LandingFleetTest : public AlliedSeaWorld {
public:
    void SetUp() override {
        home = Country(0);
        doc.m_SinarioHeader.m_pBattleArea = home;
        doc.m_SinarioHeader.m_nLastStrategicLandingTurn = -1;
        SetDate(1942, 1, 2);
        // Four units of anti-personnel and ten of anti-tank fire each, four times over with the
        // unlimited ammunition of a landing force.
        infantry = AddCorps(kCorpsKindAttack, 10, 100, 50);
        guard = AddCorps(kCorpsKindDefence, 10, 0, 100);
        home->AddCorpsStock(infantry, kStock);
        fastTransport = AddClass(kTransport, 3, kFast, 0, kHold);
        fastTransport->m_nTransportLevel = kFastLevel;
        slowTransport = AddClass(kTransport, 3, kSlow, 0, kHold);
        slowTransport->m_nTransportLevel = kSlowLevel;
        tanker = AddClass(kTanker, 3, kSlow, 0, kTankerFuel);
        destroyer = AddClass(kDestroyer, 4);
        AddShips(2, fastTransport, home);
        AddShip(tanker, home);
        AddShips(4, destroyer, home);
    }

    void SetDate(int year, int month, int period) { doc.m_SinarioHeader.m_nTurn = DateToTurn(year, month, period); }
    CCorps* AddCorps(int kind, int antiPersonnel, int antiTank, int durability) {
        auto type = std::make_unique<CCorps>();
        type->m_nKind = kind;
        type->m_nTankKind = kind == kCorpsKindArmour ? kMediumTank : kFootUnit;
        type->m_nAntiPersonnelFire = antiPersonnel;
        type->m_nAntiTankFire = antiTank;
        type->m_nDurability = durability;
        type->m_nWeight = 1;
        CCorps* made = type.get();
        doc.m_CorpsArray.Add(type.release());
        return made;
    }
    // A Japanese sector centre with a route to it from home.
    CBase* AddTarget(const char* name, int sector, bool centre = true) {
        CBase* base = AddBase(name, kSideJapan);
        if (centre) MakeCentre(*base, sector);
        AddRoute(home->m_SurfaceRoutes, home, base);
        return base;
    }
    static void Garrison(CBase& base, CCorps* type, int n) {
        base.m_CorpsList.AddCount(base.m_CorpsList.FindOrAdd(type), CCorpsList::kNotMoved, n);
    }
    // Vehicles whose durability gives each the defence factor wanted: 100, 66, 25 or 10.
    void GarrisonTanks(CBase& base, std::vector<int> factors) {
        for (int factor : factors) {
            const int durability = factor == 100 ? 95 : factor == 66 ? 87 : factor == 25 ? 65 : 5;
            Garrison(base, AddCorps(kCorpsKindArmour, 0, 0, durability), 1);
        }
    }
    int Stock() const { return home->m_Corps.GetCount(home->m_Corps.FindType(infantry)); }
    // Every ship home again and unloaded, the fleets gone, the stock full and no landing remembered.
    void ResetHome() {
        ClearFleets();
        for (int i = 0; i < doc.m_ShipArray.GetSize(); ++i) {
            CShip* ship = doc.m_ShipArray.GetAtOrNull(i);
            ship->m_pLocation = home;
            if (ship->m_pCargo) ship->m_pCargo->Clear();
        }
        home->m_Corps.SetCount(home->m_Corps.FindOrAddType(infantry), kStock);
        doc.m_SinarioHeader.m_pLastLandingTarget = nullptr;
        doc.m_SinarioHeader.m_pPrevLandingTarget = nullptr;
    }
    // The same after landings at `before` and then at `last`, with the random numbers seeded.
    void ResetAfterLandingsAt(CBase* last, CBase* before, unsigned seed) {
        ResetHome();
        doc.m_SinarioHeader.m_pLastLandingTarget = last;
        doc.m_SinarioHeader.m_pPrevLandingTarget = before;
        SeedRandom(seed);
    }

    CCountry* home = nullptr;
    CCorps* infantry = nullptr;
    CCorps* guard = nullptr;
    CClass* fastTransport = nullptr;
    CClass* slowTransport = nullptr;
    CClass* tanker = nullptr;
    CClass* destroyer = nullptr;
};

TEST_F(LandingFleetTest, TheSmallestOrganisationSailsLoadedFromTheHomeStock) {
    CBase* island = AddTarget("島", 5);
    ASSERT_FALSE(CWeather::IsNorthPacificClimate(*island));

    EXPECT_EQ(CAlliedLandingFleets(doc).DepartLandingFleet(), 1);
    CTF* fleet = SailedFleet();
    ASSERT_NE(fleet, nullptr);
    EXPECT_EQ(fleet->GetMoveMode(), kMoveModeAlliedLanding);
    EXPECT_EQ(fleet->m_pDeparture, home);
    EXPECT_EQ(fleet->m_pTarget, island);
    // Level 0: two fast transports, a tanker and four destroyers.
    EXPECT_EQ(CountIn(fleet, kTransport), 2);
    EXPECT_EQ(CountIn(fleet, kTanker), 1);
    EXPECT_EQ(CountIn(fleet, kDestroyer), 4);
    EXPECT_EQ(ShipsIn(fleet).size(), 7u);
    for (CShip* ship : ShipsIn(fleet)) {
        if (ship->m_pClass == fastTransport) {
            const CCarryList& cargo = *ship->m_pCargo;
            EXPECT_EQ(cargo.GetAmount(cargo.FindCorps(infantry), CCarryList::kNotMoved), kTroopsAboard);
            EXPECT_EQ(cargo.GetAmount(cargo.FindMaterial(kMaterialAmmunition), CCarryList::kNotMoved), 1);
        } else if (ship->m_pClass == tanker) {
            EXPECT_EQ(ship->m_pCargo->GetAmount(ship->m_pCargo->FindMaterial(kMaterialFuel), CCarryList::kNotMoved),
                      kTankerFuel);
        }
    }
    EXPECT_EQ(Stock(), kStock - 2 * kTroopsAboard);
    EXPECT_EQ(doc.m_SinarioHeader.m_pLastLandingTarget, island);

    // One landing fleet at a time.
    ResetHome();
    CTF* other = doc.CreateFleet();
    other->SetOwner(kSideAllied);
    other->SetMoveMode(kMoveModeAlliedLanding);
    EXPECT_EQ(CAlliedLandingFleets(doc).DepartLandingFleet(), 0);
    EXPECT_EQ(Fleets().size(), 1u);
}

TEST_F(LandingFleetTest, InJanuary1942ADefenceOfFourHundredAndOneIsTooMuchUnlessStrategic) {
    constexpr int kNever = -1;
    struct Case {
        const char* what;
        std::vector<int> tankFactors;
        bool strategic;
        int lastStrategicAgo; // turns since the last landing on the home islands
        int sails;
    };
    const std::vector<int> k400 = {100, 100, 100, 100};
    const std::vector<int> k401 = {100, 100, 100, 66, 25, 10};
    const Case cases[] = {
        {"400", k400, false, kNever, 1},
        {"401", k401, false, kNever, 0},
        {"401 on the home islands", k401, true, kNever, 1},
        {"401 on the home islands 20 turns after the last", k401, true, 20, 1},
        {"401 on the home islands 19 turns after the last", k401, true, 19, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetHome();
        doc.m_BaseArray.DeleteOwnedElements();
        home->m_SurfaceRoutes.DeleteOwnedElements();
        CBase* target = c.strategic ? AddTarget("横須賀", 0, false) : AddTarget("島", 5);
        GarrisonTanks(*target, c.tankFactors);
        CSinarioHeader& header = doc.m_SinarioHeader;
        header.m_nLastStrategicLandingTurn =
            c.lastStrategicAgo == kNever ? kNever : header.m_nTurn - c.lastStrategicAgo;
        const int lastStrategic = header.m_nLastStrategicLandingTurn;
        if (c.strategic) {
            // A long scenario, a lightly held capital, and four fast transports for level 2.
            header.m_nSinarioType = 5;
            AddBase("東京", kSideJapan);
            AddShips(2, fastTransport, home);
        }
        EXPECT_EQ(CAlliedLandingFleets(doc).DepartLandingFleet(), c.sails);
        if (!c.sails) {
            ExpectNoFleet();
            EXPECT_EQ(Stock(), kStock);
            EXPECT_EQ(header.m_nLastStrategicLandingTurn, lastStrategic);
            continue;
        }
        CTF* fleet = SailedFleet();
        ASSERT_NE(fleet, nullptr);
        EXPECT_EQ(fleet->m_pTarget, target);
        EXPECT_EQ(header.m_nLastStrategicLandingTurn, c.strategic ? header.m_nTurn : kNever);
    }
}

TEST_F(LandingFleetTest, InWinterTheNorthPacificIsLeftAlone) {
    // A cell of the map whose weather zone has the North Pacific climate.
    CPoint north(-1, -1);
    for (int y = 0; y < 500 && north.x < 0; y += 5)
        for (int x = 0; x < 800 && north.x < 0; x += 5)
            if (CWeather::GetZoneClimate(CWeather::GetZone(CPoint(x, y))) == kClimateNorthPacific) north = CPoint(x, y);
    ASSERT_GE(north.x, 0);
    CBase* island = AddTarget("北", 5);
    island->SetPosition(north);
    struct Case {
        int month;
        int sails;
    };
    for (const Case c : {Case{1, 0}, Case{12, 0}, Case{3, 1}, Case{11, 1}}) {
        SCOPED_TRACE(c.month);
        ResetHome();
        SetDate(1942, c.month, 2);
        EXPECT_EQ(CAlliedLandingFleets(doc).DepartLandingFleet(), c.sails);
    }
}

TEST_F(LandingFleetTest, TheLastTwoTargetsAreLeftOutOnlyWhenThreeRemain) {
    CBase* last = AddTarget("前回", 1);
    CBase* before = AddTarget("前々回", 2);
    CBase* third = AddTarget("三番", 3);
    std::set<CBasePoint*> targets;
    for (int seed = 1; seed <= 12; ++seed) {
        ResetAfterLandingsAt(last, before, seed);
        ASSERT_EQ(CAlliedLandingFleets(doc).DepartLandingFleet(), 1);
        targets.insert(Fleets()[0]->m_pTarget);
        // The new target becomes the last, the last the one before.
        EXPECT_EQ(doc.m_SinarioHeader.m_pLastLandingTarget, third);
        EXPECT_EQ(doc.m_SinarioHeader.m_pPrevLandingTarget, last);
    }
    EXPECT_EQ(targets, std::set<CBasePoint*>{third});

    // With two candidates left, the last target may be chosen again.
    third->m_nSide = kSideAllied;
    targets.clear();
    for (int seed = 1; seed <= 12; ++seed) {
        ResetAfterLandingsAt(last, before, seed);
        ASSERT_EQ(CAlliedLandingFleets(doc).DepartLandingFleet(), 1);
        targets.insert(Fleets()[0]->m_pTarget);
    }
    EXPECT_EQ(targets, (std::set<CBasePoint*>{last, before}));
}

TEST_F(LandingFleetTest, OnlyOddPeriodsBringCover) {
    AddTarget("島", 5);
    AddShips(6, destroyer, home);
    AddShips(2, AddClass(kEscortCarrier, 6, kSlow, 20), home);
    AddShips(3, AddClass(kHeavyCruiser, 12), home);
    AddShips(5, AddClass(kFleetCarrier, 20, kFast, 60), home);
    AddShips(2, AddClass(kBattleship, 40, kSlow), home);
    struct Case {
        int period;
        int destroyers, escortCarriers, cruisers, fleetCarriers, battleships;
    };
    // Odd: all ten destroyers; the two escort carriers, three cruisers, then four of the fleet
    // carriers (six carriers at most) and both battleships.
    const Case cases[] = {{2, 4, 0, 0, 0, 0}, {3, 10, 2, 3, 4, 2}, {10, 4, 0, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.period);
        ResetHome();
        SetDate(1942, 6, c.period);
        ASSERT_EQ(CAlliedLandingFleets(doc).DepartLandingFleet(), 1);
        CTF* fleet = SailedFleet();
        ASSERT_NE(fleet, nullptr);
        EXPECT_EQ(CountIn(fleet, kDestroyer), c.destroyers);
        EXPECT_EQ(CountIn(fleet, kEscortCarrier), c.escortCarriers);
        EXPECT_EQ(CountIn(fleet, kHeavyCruiser), c.cruisers);
        EXPECT_EQ(CountIn(fleet, kFleetCarrier), c.fleetCarriers);
        EXPECT_EQ(CountIn(fleet, kBattleship), c.battleships);
        EXPECT_EQ(CountIn(fleet, kTransport), 2);
    }
}

TEST_F(LandingFleetTest, TheLowestOrganisationThatWinsGoesSometimesOneHigher) {
    AddShips(2, fastTransport, home);
    AddShips(3, slowTransport, home);
    CBase* island = AddTarget("島", 5);
    struct Case {
        const char* what;
        int troops;
        int guards; // each of defence 100
        std::set<int> fastTransports;
    };
    // Fire against troops: 152 for level 0, 228 for level 1, 304 for level 2.
    const Case cases[] = {
        {"40 troops: level 1 has none, level 0 stays", 40, 0, {2}},
        {"60 troops: level 0, or level 1 by the draw", 60, 0, {2, 3}},
        {"defence 200: level 1, or level 2 by the draw", kStock, 2, {3, 4}},
        {"defence 300: level 2, never raised", kStock, 3, {4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        island->m_CorpsList.ClearCounts(CCorpsList::kBoth);
        if (c.guards > 0) Garrison(*island, guard, c.guards);
        std::set<int> seen;
        for (int seed = 1; seed <= 16; ++seed) {
            ResetHome();
            home->m_Corps.SetCount(home->m_Corps.FindType(infantry), c.troops);
            SeedRandom(seed);
            ASSERT_EQ(CAlliedLandingFleets(doc).DepartLandingFleet(), 1);
            seen.insert(CountIn(Fleets()[0], kTransport));
        }
        EXPECT_EQ(seen, c.fastTransports);
    }
}

// A draw below 50 raises the level of 60 troops from 0 (two fast transports) to 1 (three); a draw
// of exactly 50 does not.
TEST_F(LandingFleetTest, ARaiseDrawOfFiftyKeepsTheLevel) {
    AddShips(2, fastTransport, home);
    AddTarget("島", 5);
    struct Case {
        int draw;
        int transports;
    };
    for (const Case c : {Case{49, 3}, Case{50, 2}}) {
        SCOPED_TRACE(c.draw);
        ResetHome();
        home->m_Corps.SetCount(home->m_Corps.FindType(infantry), 60);
        // The raise is the first draw of the departure.
        SeedWhere([&] { return RandomBelow(100) == c.draw; });
        const ScopedCheckFlag traced(CFUSASEASAIL);
        TraceCapture traces(TraceCapture::Keep::TextLines);
        ASSERT_EQ(CAlliedLandingFleets(doc).DepartLandingFleet(), 1);
        EXPECT_EQ(CountIn(Fleets()[0], kTransport), c.transports);
        bool drawTraced = false;
        for (const std::string& line : traces.Lines(14))
            drawTraced = drawTraced || line.find("乱数" + std::to_string(c.draw)) != std::string::npos;
        EXPECT_TRUE(drawTraced);
    }
}

// An organisation needs 19 troops at home for each fast transport and 39 for each slow one: two
// fast transports (level 0) want 38, three slow ones (level 3, with six destroyers) 117.
TEST_F(LandingFleetTest, EachTransportWantsItsShareOfTheTroopsAtHome) {
    struct Case {
        const char* what;
        bool slowOnly;
        int troops;
        int sails;
    };
    const Case cases[] = {
        {"two fast, 38 troops", false, 38, 1},
        {"two fast, 37 troops", false, 37, 0},
        {"three slow, 117 troops", true, 117, 1},
        {"three slow, 116 troops", true, 116, 0},
    };
    AddShips(3, slowTransport, home);
    AddShips(2, destroyer, home);
    AddTarget("島", 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetHome();
        for (CShip* ship : ShipsIn(home))
            if ((ship->m_pClass == fastTransport && c.slowOnly) || (ship->m_pClass == slowTransport && !c.slowOnly))
                ship->m_pLocation = nullptr;
        home->m_Corps.SetCount(home->m_Corps.FindType(infantry), c.troops);
        EXPECT_EQ(CAlliedLandingFleets(doc).DepartLandingFleet(), c.sails);
        if (c.sails) {
            EXPECT_EQ(CountIn(Fleets()[0], kTransport), c.slowOnly ? 3 : 2);
        } else {
            ExpectNoFleet();
        }
    }
}

TEST_F(LandingFleetTest, FromLevelThreeOnTheLandingShipsCarryTheTanks) {
    // No fast transports: level 3, three slow transports and six destroyers, is the first that can
    // sail.
    for (CShip* ship : ShipsIn(home))
        if (ship->m_pClass == fastTransport) ship->m_pLocation = nullptr;
    AddShips(3, slowTransport, home);
    AddShips(2, destroyer, home);
    // Landing ships of ten tanks each. 300 tanks for 500 troops keep the tank ratio at 1.0: the
    // level wants 117 tanks, more than the three landing ships carry.
    CClass* landingShip = AddClass(kLargeTransport, 5, kSlow, 0, 100);
    AddShips(3, landingShip, home);
    CCorps* tank = AddCorps(kCorpsKindArmour, 0, 50, 80);
    tank->m_nWeight = 10;
    home->AddCorpsStock(tank, 300);
    AddTarget("島", 5);

    ASSERT_EQ(CAlliedLandingFleets(doc).DepartLandingFleet(), 1);
    CTF* fleet = SailedFleet();
    ASSERT_NE(fleet, nullptr);
    EXPECT_EQ(CountIn(fleet, kTransport), 3);
    EXPECT_EQ(CountIn(fleet, kTanker), 1);
    EXPECT_EQ(CountIn(fleet, kDestroyer), 6);
    EXPECT_EQ(CountIn(fleet, kLargeTransport), 3);
    for (CShip* ship : ShipsIn(fleet)) {
        if (ship->m_pClass != landingShip) continue;
        EXPECT_EQ(ship->m_pCargo->GetAmount(ship->m_pCargo->FindCorps(tank), CCarryList::kNotMoved), 10);
    }
    EXPECT_EQ(home->m_Corps.GetCount(home->m_Corps.FindType(tank)), 270);
    EXPECT_EQ(Stock(), kStock - 3 * kTroopsAboard);
}

TEST_F(LandingFleetTest, AFleetThatCannotSailLeavesStockAndShipsAsTheyWere) {
    CBase* island = AddTarget("島", 5);
    home->m_SurfaceRoutes.DeleteOwnedElements();
    // A route to somewhere else is no route to the target.
    AddRoute(home->m_SurfaceRoutes, home, AddBase("他", kSideAllied));
    EXPECT_EQ(CAlliedLandingFleets(doc).DepartLandingFleet(), 0);
    ExpectNoFleet();
    EXPECT_EQ(Stock(), kStock);
    EXPECT_EQ(ShipsIn(home).size(), 7u);
    for (CShip* ship : ShipsIn(home)) {
        const int weight = ship->m_pCargo ? ship->m_pCargo->GetTotalWeight() : 0;
        EXPECT_EQ(weight, 0);
    }
    EXPECT_EQ(doc.m_SinarioHeader.m_pLastLandingTarget, nullptr);

    // The same, sailing: the route was all that was missing.
    AddRoute(home->m_SurfaceRoutes, home, island);
    EXPECT_EQ(CAlliedLandingFleets(doc).DepartLandingFleet(), 1);
}

TEST_F(LandingFleetTest, NoneSailsWithoutAreaEscortsOrTarget) {
    CBase* island = AddTarget("島", 5);
    struct Case {
        const char* what;
        void (*change)(LandingFleetTest&, CBase&);
    };
    const Case cases[] = {
        {"no battle area", [](LandingFleetTest& t, CBase&) { t.doc.m_SinarioHeader.m_pBattleArea = nullptr; }},
        {"two destroyers",
         [](LandingFleetTest& t, CBase&) {
             std::vector<CShip*> ships = t.ShipsIn(t.home);
             int gone = 0;
             for (CShip* ship : ships)
                 if (ship->m_pClass == t.destroyer && gone < 2) {
                     ship->m_pLocation = nullptr;
                     ++gone;
                 }
         }},
        {"the target is Allied", [](LandingFleetTest&, CBase& target) { target.m_nSide = kSideAllied; }},
        {"37 troops at home",
         [](LandingFleetTest& t, CBase&) { t.home->m_Corps.SetCount(t.home->m_Corps.FindType(t.infantry), 37); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetHome();
        c.change(*this, *island);
        const int stock = Stock();
        EXPECT_EQ(CAlliedLandingFleets(doc).DepartLandingFleet(), 0);
        ExpectNoFleet();
        EXPECT_EQ(Stock(), stock);
        doc.m_SinarioHeader.m_pBattleArea = home;
        island->m_nSide = kSideJapan;
    }
    ResetHome();
    EXPECT_EQ(CAlliedLandingFleets(doc).DepartLandingFleet(), 1);
}

} // namespace
