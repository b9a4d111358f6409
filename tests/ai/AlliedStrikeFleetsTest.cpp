// The strike, carrier and return fleets of the Allied sea thinking: which ships go, from where, to
// what, and when none sails.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ai/AlliedStrikeFleets.h"
#include "model/Air.h"
#include "model/AirTables.h"
#include "model/Weather.h"
#include "tests/support/AlliedSeaWorld.h"

namespace {

using namespace allied_sea;

// --- strike fleet

class StrikeFleetTest : public AlliedSeaWorld {
public:
    void SetUp() override {
        front = AddBase("前線", kSideAllied, CPoint(100, 100));
        target = AddBase("目標", kSideJapan, CPoint(104, 100));
        target->m_nAirfield = 60;
        MakeCentre(*front, 1, {target});
        AddRoute(front->m_SurfaceRutes, front, target);
        doc.m_SinarioHeader.m_pBattleArea = front;
        destroyer = AddClass(kDestroyer, 4);
        AddShips(10, destroyer, front);
    }
    void SetWeatherAt(CBase& base, int code) { doc.m_Weather.m_anCode[CWeather::GetZoneOfObject(base)] = code; }
    // No fleet, and at the front only the ten destroyers.
    void ClearFront() {
        ClearFleets();
        for (int i = 0; i < doc.m_ShipArray.GetSize(); ++i) {
            CShip* ship = doc.m_ShipArray.GetAtOrNull(i);
            ship->m_pLocation = ship->m_pClass == destroyer ? front : nullptr;
        }
    }

    CBase* front = nullptr;
    CBase* target = nullptr;
    CClass* destroyer = nullptr;
};

TEST_F(StrikeFleetTest, SevenLargeShipsNeverSailEightDo) {
    CClass* battleship = AddClass(kBattleship, 40);
    AddShips(7, battleship, front);
    EXPECT_EQ(CAlliedStrikeFleets(doc).DepartStrikeFleet(), 0);
    ExpectNoFleet();
    EXPECT_EQ(ShipsIn(front).size(), 17u);

    AddShip(battleship, front);
    EXPECT_EQ(CAlliedStrikeFleets(doc).DepartStrikeFleet(), 1);
    CTF* fleet = SailedFleet();
    ASSERT_NE(fleet, nullptr);
    EXPECT_EQ(fleet->GetMoveMode(), kMoveModeAlliedStrike);
    EXPECT_EQ(fleet->m_pDeparture, front);
    EXPECT_EQ(fleet->m_pTarget, target);
    EXPECT_EQ(CountIn(fleet, kBattleship), 8);
    EXPECT_EQ(CountIn(fleet, kDestroyer), 10);
    EXPECT_TRUE(ShipsIn(front).empty());
    EXPECT_EQ(fleet->m_bStopShort, 0); // the carrier-only flag
}

TEST_F(StrikeFleetTest, CarriersAloneSailWithAHundredAircraftAboard) {
    auto air = std::make_unique<CAir>();
    struct Case {
        int lastCarrierAircraft; // the other five carry 16 each
        int sails;
    };
    for (const Case c : {Case{20, 1}, Case{19, 0}}) {
        SCOPED_TRACE(c.lastCarrierAircraft);
        ClearFront();
        CClass* carrier = AddClass(kFleetCarrier, 20, kFast, 30);
        CClass* cruiser = AddClass(kHeavyCruiser, 12);
        std::vector<CShip*> carriers = AddShips(6, carrier, front);
        for (size_t i = 0; i < carriers.size(); ++i)
            Embark(*carriers[i], air.get(), i + 1 < carriers.size() ? 16 : c.lastCarrierAircraft);
        AddShips(2, cruiser, front);

        EXPECT_EQ(CAlliedStrikeFleets(doc).DepartStrikeFleet(), c.sails);
        if (!c.sails) {
            ExpectNoFleet();
            continue;
        }
        CTF* fleet = SailedFleet();
        ASSERT_NE(fleet, nullptr);
        EXPECT_EQ(CountIn(fleet, kFleetCarrier), 6);
        EXPECT_EQ(CountIn(fleet, kHeavyCruiser), 2);
        EXPECT_EQ(fleet->m_bStopShort, 1); // the carrier-only flag
    }
}

TEST_F(StrikeFleetTest, TheFastShipsGoFirstThenTheSlowThenAllTogether) {
    struct Case {
        int fast;
        int slow;
        int fastSailing;
        int slowSailing;
    };
    // Nine fast ones make the first try; three fast ones leave it to the eight slow ones; four and
    // four only sail together.
    const Case cases[] = {{9, 8, 9, 0}, {3, 8, 0, 8}, {4, 4, 4, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fast << " fast, " << c.slow << " slow");
        ClearFront();
        CClass* fastClass = AddClass(kBattleship, 40, kFast);
        CClass* slowClass = AddClass(kBattleship, 40, kSlow);
        AddShips(c.fast, fastClass, front);
        AddShips(c.slow, slowClass, front);

        EXPECT_EQ(CAlliedStrikeFleets(doc).DepartStrikeFleet(), 1);
        CTF* fleet = SailedFleet();
        ASSERT_NE(fleet, nullptr);
        int fast = 0;
        int slow = 0;
        for (CShip* ship : ShipsIn(fleet)) {
            fast += ship->m_pClass == fastClass ? 1 : 0;
            slow += ship->m_pClass == slowClass ? 1 : 0;
        }
        EXPECT_EQ(fast, c.fastSailing);
        EXPECT_EQ(slow, c.slowSailing);
    }
}

TEST_F(StrikeFleetTest, NoneSailsWithoutAreaFairWeatherTargetOrRoute) {
    AddShips(8, AddClass(kBattleship, 40), front);
    struct Case {
        const char* what;
        void (*change)(StrikeFleetTest&);
    };
    const Case cases[] = {
        {"no battle area", [](StrikeFleetTest& t) { t.doc.m_SinarioHeader.m_pBattleArea = nullptr; }},
        {"home as the battle area", [](StrikeFleetTest& t) { t.doc.m_SinarioHeader.m_pBattleArea = t.Country(0); }},
        {"rain at the battle area", [](StrikeFleetTest& t) { t.SetWeatherAt(*t.front, kWeatherRain); }},
        {"the target has no airfield", [](StrikeFleetTest& t) { t.target->m_nAirfield = 59; }},
        {"no route to the target", [](StrikeFleetTest& t) { t.front->m_SurfaceRutes.DeleteOwnedElements(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StrikeFleetTest& t = *this;
        c.change(t);
        EXPECT_EQ(CAlliedStrikeFleets(doc).DepartStrikeFleet(), 0);
        ExpectNoFleet();
        EXPECT_EQ(ShipsIn(front).size(), 18u);
        // Back to the world in which the fleet sails.
        doc.m_SinarioHeader.m_pBattleArea = front;
        SetWeatherAt(*front, kWeatherCloudy);
        target->m_nAirfield = 60;
        if (front->m_SurfaceRutes.GetSize() == 0) AddRoute(front->m_SurfaceRutes, front, target);
    }
    EXPECT_EQ(CAlliedStrikeFleets(doc).DepartStrikeFleet(), 1);
}

// With no ship afloat at its place, no departure finds a group, and a pick leaves its list empty.
TEST_F(StrikeFleetTest, NoShipAfloatAtThePlaceSendsNothing) {
    for (int i = 0; i < doc.m_ShipArray.GetSize(); ++i)
        doc.m_ShipArray.GetAtOrNull(i)->m_pLocation = nullptr;
    CBase* elsewhere = AddBase("他", kSideAllied, CPoint(150, 100));
    AddShips(8, AddClass(kBattleship, 40), elsewhere);
    const struct {
        const char* what;
        bool picks; // fills the list it is given
        int (*depart)(StrikeFleetTest&, CShipArray&);
    } cases[] = {
        {"strike", false,
         [](StrikeFleetTest& t, CShipArray&) { return CAlliedStrikeFleets(t.doc).DepartStrikeFleet(); }},
        {"carrier raid from home", false,
         [](StrikeFleetTest& t, CShipArray&) {
             t.doc.m_SinarioHeader.m_pBattleArea = t.Country(0);
             return CAlliedStrikeFleets(t.doc).DepartCarrierFleet();
         }},
        {"withdrawal", true,
         [](StrikeFleetTest& t, CShipArray& out) {
             return CAlliedStrikeFleets(t.doc).PickWithdrawalGroup(t.front, out);
         }},
        {"damaged going home", true,
         [](StrikeFleetTest& t, CShipArray& out) {
             return CAlliedStrikeFleets(t.doc).PickDamagedReturnGroup(t.front, out);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CShipArray picked;
        picked.Add(ShipsIn(elsewhere)[0]);
        EXPECT_EQ(c.depart(*this, picked), 0);
        if (c.picks) { EXPECT_EQ(picked.GetSize(), 0) << "emptied first"; }
        ExpectNoFleet();
        EXPECT_EQ(ShipsIn(elsewhere).size(), 8u);
        doc.m_SinarioHeader.m_pBattleArea = front;
    }
}

// --- carrier fleet

class CarrierFleetTest : public AlliedSeaWorld {
public:
    void SetUp() override {
        home = Country(0);
        raidPort = Country(2);
        doc.m_SinarioHeader.m_pBattleArea = home;
        fastTarget = AddBase("速", kSideJapan, CPoint(200, 100));
        MakeCentre(*fastTarget, 3);
        slowTarget = AddBase("ﾊﾜｲ", kSideJapan, CPoint(300, 100));
        MakeCentre(*slowTarget, 20);
        for (CBase* target : {fastTarget, slowTarget}) {
            AddRoute(target->m_SurfaceRutes, target, raidPort);
            AddRoute(raidPort->m_SurfaceRoutes, raidPort, target);
        }
        AddShips(8, AddClass(kHeavyCruiser, 12, kFast), home);
        AddShips(10, AddClass(kDestroyer, 4), home);
        AddShips(2, AddClass(kTanker, 3, kSlow, 0, 1000), home);
        AddShips(4, AddClass(kEscortCarrier, 6, kSlow, 20), home);
        AddShips(2, AddClass(kBattleship, 40, kSlow), home);
    }

    CCountry* home = nullptr;
    CCountry* raidPort = nullptr;
    CBase* fastTarget = nullptr;
    CBase* slowTarget = nullptr;
};

TEST_F(CarrierFleetTest, AHundredAircraftOfCapacitySailFastNinetyNineSlow) {
    struct Case {
        int secondCarrierCapacity;
        bool fast;
    };
    for (const Case c : {Case{50, true}, Case{49, false}}) {
        SCOPED_TRACE(c.secondCarrierCapacity);
        AddShip(AddClass(kFleetCarrier, 20, kFast, 50), home);
        AddShip(AddClass(kFleetCarrier, 20, kFast, c.secondCarrierCapacity), home);

        EXPECT_EQ(CAlliedStrikeFleets(doc).DepartCarrierFleet(), 1);
        CTF* fleet = SailedFleet();
        ASSERT_NE(fleet, nullptr);
        EXPECT_EQ(fleet->GetMoveMode(), kMoveModeAlliedManoeuvre);
        // The raid sails from the home waters on the target's way home, not from the battle area.
        EXPECT_EQ(fleet->m_pDeparture, raidPort);
        // Ten destroyers: four stay at home.
        EXPECT_EQ(CountIn(fleet, kDestroyer), 6);
        if (c.fast) {
            EXPECT_EQ(fleet->m_pTarget, fastTarget);
            EXPECT_EQ(CountIn(fleet, kFleetCarrier), 2);
            EXPECT_EQ(CountIn(fleet, kHeavyCruiser), 8);
            EXPECT_EQ(CountIn(fleet, kEscortCarrier) + CountIn(fleet, kBattleship), 0);
            // Ten large ships take one tanker along.
            EXPECT_EQ(CountIn(fleet, kTanker), 1);
            EXPECT_EQ(ShipsIn(fleet).size(), 17u);
        } else {
            EXPECT_EQ(fleet->m_pTarget, slowTarget);
            EXPECT_EQ(CountIn(fleet, kEscortCarrier), 4);
            EXPECT_EQ(CountIn(fleet, kBattleship), 2);
            EXPECT_EQ(CountIn(fleet, kFleetCarrier) + CountIn(fleet, kHeavyCruiser) + CountIn(fleet, kTanker), 0);
            EXPECT_EQ(ShipsIn(fleet).size(), 12u);
        }
        // The next case starts from a full home again, without these carriers.
        for (CShip* ship : ShipsIn(fleet))
            ship->m_pLocation = ship->m_pClass->m_nType == kFleetCarrier ? nullptr : home;
        ClearFleets();
    }
}

// The fast raid wants 2 fleet carriers, 6 fast capital ships, 8 small warships and 2 tankers at
// home; one ship short of any of them leaves the slow raid (4 escort carriers and 2 battleships),
// which wants the same small warships and tankers.
TEST_F(CarrierFleetTest, TwoCarriersSixCapitalShipsEightSmallAndTwoTankersMakeTheFastRaid) {
    AddShip(AddClass(kFleetCarrier, 20, kFast, 50), home);
    AddShip(AddClass(kFleetCarrier, 20, kFast, 50), home);
    struct Case {
        int carriers, capital, small, tankers;
        CBase* CarrierFleetTest::*target; // null: none sails
    };
    const Case cases[] = {
        {2, 6, 8, 2, &CarrierFleetTest::fastTarget},
        {1, 6, 8, 2, &CarrierFleetTest::slowTarget},
        {2, 5, 8, 2, &CarrierFleetTest::slowTarget},
        {2, 6, 7, 2, nullptr},
        {2, 6, 8, 1, nullptr},
    };
    std::vector<CBasePoint*> where;
    for (int i = 0; i < doc.m_ShipArray.GetSize(); ++i)
        where.push_back(doc.m_ShipArray.GetAtOrNull(i)->m_pLocation);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.carriers << " carriers, " << c.capital << " capital, " << c.small
                                        << " small, " << c.tankers << " tankers");
        ClearFleets();
        for (int i = 0; i < doc.m_ShipArray.GetSize(); ++i)
            doc.m_ShipArray.GetAtOrNull(i)->m_pLocation = where[static_cast<size_t>(i)];
        // Of each type only the number of the case stays at home.
        int left[4] = {c.carriers, c.capital, c.small, c.tankers};
        for (CShip* ship : ShipsIn(home)) {
            const int type = ship->m_pClass->m_nType;
            const int index = type == kFleetCarrier   ? 0
                              : type == kHeavyCruiser ? 1
                              : type == kDestroyer    ? 2
                              : type == kTanker       ? 3
                                                      : -1;
            if (index < 0) continue;
            if (left[index] > 0) {
                --left[index];
            } else {
                ship->m_pLocation = nullptr;
            }
        }
        EXPECT_EQ(CAlliedStrikeFleets(doc).DepartCarrierFleet(), c.target ? 1 : 0);
        if (!c.target) {
            ExpectNoFleet();
            continue;
        }
        CTF* fleet = SailedFleet();
        ASSERT_NE(fleet, nullptr);
        EXPECT_EQ(fleet->m_pTarget, this->*c.target);
    }
}

TEST_F(CarrierFleetTest, NoneSailsFromABaseOrShortOfShipsOrRoutes) {
    AddShip(AddClass(kFleetCarrier, 20, kFast, 50), home);
    AddShip(AddClass(kFleetCarrier, 20, kFast, 50), home);
    struct Case {
        const char* what;
        void (*change)(CarrierFleetTest&);
    };
    const Case cases[] = {
        {"a base as the battle area", [](CarrierFleetTest& t) { t.doc.m_SinarioHeader.m_pBattleArea = t.fastTarget; }},
        {"no battle area", [](CarrierFleetTest& t) { t.doc.m_SinarioHeader.m_pBattleArea = nullptr; }},
        // Three escort carriers are too few for the slow raid, one fleet carrier for the fast one.
        {"one fleet carrier, three escort carriers",
         [](CarrierFleetTest& t) {
             bool fleetCarrierGone = false;
             bool escortCarrierGone = false;
             for (CShip* ship : t.ShipsIn(t.home)) {
                 bool& gone = ship->m_pClass->m_nType == kFleetCarrier ? fleetCarrierGone : escortCarrierGone;
                 if (gone || (ship->m_pClass->m_nType != kFleetCarrier && ship->m_pClass->m_nType != kEscortCarrier))
                     continue;
                 ship->m_pLocation = nullptr;
                 gone = true;
             }
         }},
        {"the target has no way home", [](CarrierFleetTest& t) { t.fastTarget->m_SurfaceRutes.DeleteOwnedElements(); }},
        {"the home waters have no way to the target",
         [](CarrierFleetTest& t) { t.raidPort->m_SurfaceRoutes.DeleteOwnedElements(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<CBasePoint*> where;
        for (int i = 0; i < doc.m_ShipArray.GetSize(); ++i)
            where.push_back(doc.m_ShipArray.GetAtOrNull(i)->m_pLocation);
        c.change(*this);
        EXPECT_EQ(CAlliedStrikeFleets(doc).DepartCarrierFleet(), 0);
        ExpectNoFleet();
        for (int i = 0; i < doc.m_ShipArray.GetSize(); ++i)
            doc.m_ShipArray.GetAtOrNull(i)->m_pLocation = where[static_cast<size_t>(i)];
        // Back to the world in which the raid sails.
        doc.m_SinarioHeader.m_pBattleArea = home;
        if (fastTarget->m_SurfaceRutes.GetSize() == 0) AddRoute(fastTarget->m_SurfaceRutes, fastTarget, raidPort);
        if (raidPort->m_SurfaceRoutes.GetSize() == 0) AddRoute(raidPort->m_SurfaceRoutes, raidPort, fastTarget);
    }
    EXPECT_EQ(CAlliedStrikeFleets(doc).DepartCarrierFleet(), 1);
}

// --- return fleet

class ReturnFleetTest : public AlliedSeaWorld {
public:
    void SetUp() override {
        front = AddBase("前線", kSideAllied);
        MakeCentre(*front, 1);
        AddRoute(front->m_SurfaceRutes, front, Country(0));
        doc.m_SinarioHeader.m_pBattleArea = front;
        destroyer = AddClass(kDestroyer, 4);
        cruiser = AddClass(kHeavyCruiser, 12);
    }
    CBase* AddRear(const char* name, int level, CPoint position = CPoint(100, 100)) {
        CBase* base = AddBase(name, kSideAllied, position);
        base->m_nReinforceLevel = level;
        AddRoute(base->m_SurfaceRutes, base, Country(1));
        return base;
    }

    CBase* front = nullptr;
    CClass* destroyer = nullptr;
    CClass* cruiser = nullptr;
};

TEST_F(ReturnFleetTest, FortyOneFreshEscortsWithFiveToSpareSendOneHome) {
    struct Case {
        int destroyers;
        int cruisers;
        size_t returning;
    };
    // Surplus 5 over 41; surplus 5 over 40; surplus 0 over 41; surplus 3 over 45.
    const Case cases[] = {{41, 36, 1}, {40, 35, 0}, {41, 41, 0}, {45, 42, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.destroyers << " destroyers, " << c.cruisers << " cruisers");
        for (CShip* ship : ShipsIn(front))
            ship->m_pLocation = nullptr;
        AddShips(c.destroyers, destroyer, front);
        AddShips(c.cruisers, cruiser, front);
        CShipArray picked;
        EXPECT_EQ(CAlliedStrikeFleets(doc).PickSurplusEscorts(front, picked), c.returning > 0 ? 1 : 0);
        EXPECT_EQ(static_cast<size_t>(picked.GetSize()), c.returning);

        EXPECT_EQ(CAlliedStrikeFleets(doc).DepartReturnFleet(), c.returning > 0 ? 1 : 0);
        if (c.returning == 0) {
            ExpectNoFleet();
            continue;
        }
        CTF* fleet = SailedFleet();
        ASSERT_NE(fleet, nullptr);
        EXPECT_EQ(fleet->GetMoveMode(), kMoveModeAlliedReturn);
        EXPECT_EQ(fleet->m_pDeparture, front);
        EXPECT_EQ(fleet->m_pTarget, Country(0));
        EXPECT_EQ(CountIn(fleet, kDestroyer), static_cast<int>(c.returning));
        EXPECT_EQ(ShipsIn(fleet).size(), c.returning);
        ClearFleets();
    }
}

TEST_F(ReturnFleetTest, TheDamagedLeaveTheFrontWithTheEscortsItCanSpare) {
    CClass* battleship = AddClass(kBattleship, 40);
    AddShips(2, battleship, front);
    CShip* hitCruiser = AddShip(cruiser, front);
    CShip* hitCruiser2 = AddShip(cruiser, front);
    Damage(*hitCruiser);
    Damage(*hitCruiser2);
    CShip* hitDestroyer = AddShip(destroyer, front);
    Damage(*hitDestroyer);
    // Eight fresh destroyers, the weakest with the fewest steps.
    std::vector<CShip*> fresh;
    for (int steps = 1; steps <= 8; ++steps)
        fresh.push_back(AddShip(AddClass(kDestroyer, steps), front));

    // Nine small warships against four capital ships spare five escorts.
    CShipArray picked;
    EXPECT_EQ(CAlliedStrikeFleets(doc).PickDamagedReturnGroup(front, picked), 1);
    ASSERT_EQ(picked.GetSize(), 8);
    EXPECT_EQ(picked.IndexOfObject(hitCruiser) >= 0 && picked.IndexOfObject(hitCruiser2) >= 0, true);
    EXPECT_GE(picked.IndexOfObject(hitDestroyer), 0);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(picked.IndexOfObject(fresh[static_cast<size_t>(i)]) >= 0, i < 5) << "fresh destroyer " << i;

    // Nothing damaged: no escort goes alone.
    for (CShip* ship : {hitCruiser, hitCruiser2, hitDestroyer})
        ship->m_pLocation = nullptr;
    EXPECT_EQ(CAlliedStrikeFleets(doc).PickDamagedReturnGroup(front, picked), 0);
    EXPECT_EQ(picked.GetSize(), 0);
}

TEST_F(ReturnFleetTest, RearBasesGoByLevelAndTheBattleAreaNeverWithdraws) {
    front->m_nReinforceLevel = 45;
    AddShips(3, cruiser, front);
    CBase* low = AddRear("後方三", 3);
    CBase* high = AddRear("後方七", 7);
    CBase* stormy = AddRear("後方九", 9, CPoint(600, 400));
    ASSERT_NE(CWeather::GetZoneOfObject(*stormy), CWeather::GetZoneOfObject(*high));
    AddShips(2, cruiser, low);
    AddShips(4, destroyer, high);
    AddShips(5, destroyer, stormy);
    doc.m_Weather.m_anCode[CWeather::GetZoneOfObject(*stormy)] = kWeatherTyphoon;

    EXPECT_EQ(CAlliedStrikeFleets(doc).DepartReturnFleet(), 1);
    CTF* fleet = SailedFleet();
    ASSERT_NE(fleet, nullptr);
    EXPECT_EQ(fleet->m_pDeparture, high);
    EXPECT_EQ(fleet->m_pTarget, Country(1));
    EXPECT_EQ(CountIn(fleet, kDestroyer), 4);
    EXPECT_EQ(ShipsIn(front).size(), 3u);
    EXPECT_EQ(ShipsIn(stormy).size(), 5u);
}

TEST_F(ReturnFleetTest, WithoutABattleAreaOnlyAttuSendsItsDamaged) {
    CBase* rear = AddRear("後方", 5);
    AddShips(3, cruiser, rear);
    CBase* attu = AddRear("ｱｯｽﾞ", 0);
    AddShips(4, destroyer, attu);
    CShip* damaged = AddShip(cruiser, attu);
    Damage(*damaged);
    doc.m_SinarioHeader.m_pBattleArea = nullptr;

    EXPECT_EQ(CAlliedStrikeFleets(doc).DepartReturnFleet(), 1);
    CTF* fleet = SailedFleet();
    ASSERT_NE(fleet, nullptr);
    EXPECT_EQ(fleet->m_pDeparture, attu);
    // The damaged cruiser with the three escorts Attu can spare: four small warships over one cruiser.
    EXPECT_EQ(CountIn(fleet, kHeavyCruiser), 1);
    EXPECT_EQ(CountIn(fleet, kDestroyer), 3);
    EXPECT_EQ(ShipsIn(rear).size(), 3u);
}

TEST_F(ReturnFleetTest, AnEnemyOrStormboundBaseSendsNothing) {
    CBase* rear = AddRear("後方", 5);
    AddShips(3, cruiser, rear);
    CShipArray picked;
    rear->m_nSide = kSideJapan;
    EXPECT_EQ(CAlliedStrikeFleets(doc).PickWithdrawalGroup(rear, picked), 0);
    rear->m_nSide = kSideAllied;
    doc.m_Weather.m_anCode[CWeather::GetZoneOfObject(*rear)] = kWeatherTyphoon;
    EXPECT_EQ(CAlliedStrikeFleets(doc).PickWithdrawalGroup(rear, picked), 0);
    EXPECT_EQ(picked.GetSize(), 0);
    doc.m_Weather.m_anCode[CWeather::GetZoneOfObject(*rear)] = kWeatherRain;
    EXPECT_EQ(CAlliedStrikeFleets(doc).PickWithdrawalGroup(rear, picked), 1);
    EXPECT_EQ(picked.GetSize(), 3);
}

} // namespace
