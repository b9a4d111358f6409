#pragma once
// A bare document for the Allied fleet departures: US ship classes and ships placed where the test
// wants them, bases with their sectors and sea routes, the home countries, and a poster that
// records the steps the rules hand on.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "document/TamrelDoc.h"
#include "model/AirList.h"
#include "model/AppHelpers.h"
#include "model/Base.h"
#include "model/Class.h"
#include "model/ClassTables.h"
#include "model/Country.h"
#include "model/Rute.h"
#include "model/Ship.h"
#include "model/TF.h"
#include "tests/support/AlliedStepRecorder.h"
#include "tests/support/HomeCountries.h"

namespace allied_sea {

// Ship types of the classes made here.
constexpr int kFleetCarrier = 1;
constexpr int kEscortCarrier = 3;
constexpr int kBattleship = 4;
constexpr int kHeavyCruiser = 7;
constexpr int kLargeTransport = 12;
constexpr int kDestroyer = 16;
constexpr int kTransport = 25;
constexpr int kTanker = 26;

constexpr int kFast = 30;
constexpr int kSlow = 20;
constexpr int kFuel = 100;
// No hull of the table: the full steps are the upper steps alone.
constexpr int kNoHull = -1;

class AlliedSeaWorld : public ::testing::Test {
public:
    AlliedSeaWorld() {
        AddHomeCountries(doc);
        SeedRandom(51);
    }

    CCountry* Country(int id) const { return doc.m_CountryArray.GetAtOrNull(id); }

    // A US class of the type with the upper steps given, its speed, aircraft and cargo.
    CClass* AddClass(int type, int upperSteps, int speed = kFast, int aircraft = 0, int cargo = 0) {
        auto shipClass = std::make_unique<CClass>();
        shipClass->m_nType = type;
        shipClass->m_nNationality = kClassNationUsa;
        shipClass->m_nUpperSteps = upperSteps;
        shipClass->m_nHullId = kNoHull;
        shipClass->m_nSpeed = speed;
        shipClass->m_nMaxFuel = kFuel;
        shipClass->m_nFuelConsumption = 1;
        shipClass->m_nMaxAircraft = aircraft;
        shipClass->m_nMaxAircraftTypes = aircraft > 0 ? 3 : 0;
        shipClass->m_nMaxCargo = cargo;
        shipClass->m_nMaxCargoKinds = cargo > 0 ? 3 : 0;
        CClass* made = shipClass.get();
        doc.m_ClassArray.Add(shipClass.release());
        return made;
    }

    // An Allied ship of the class, fully fuelled and undamaged, lying at the point.
    CShip* AddShip(CClass* shipClass, CBasePoint* at) {
        auto ship = std::make_unique<CShip>();
        ship->m_pClass = shipClass;
        ship->InitFromClass();
        ship->m_nAllegiance = kSideAllied;
        ship->m_nState = kShipStateNotMoved;
        ship->m_pLocation = at;
        CShip* made = ship.get();
        doc.AddShip(ship.release());
        return made;
    }
    std::vector<CShip*> AddShips(int n, CClass* shipClass, CBasePoint* at) {
        std::vector<CShip*> ships;
        for (int i = 0; i < n; ++i)
            ships.push_back(AddShip(shipClass, at));
        return ships;
    }
    // Damage level 1 or worse: a quarter of the upper steps gone.
    static void Damage(CShip& ship) { ship.m_nUpperSteps -= (ship.m_nUpperSteps + 3) / 4 + 1; }
    static void Embark(CShip& ship, CAir* type, int n) {
        ship.m_pAirList->AddCount(ship.m_pAirList->FindOrAddSlot(type), CAirList::kNotMoved, n);
    }

    CBase* AddBase(const char* name, int side, CPoint position = CPoint(100, 100)) {
        auto base = std::make_unique<CBase>();
        base->m_strName = name;
        base->m_nSide = side;
        base->SetPosition(position);
        CBase* made = base.get();
        doc.m_BaseArray.Add(base.release());
        return made;
    }
    static void MakeCentre(CBase& centre, int number, std::vector<CBase*> members = {}) {
        centre.m_bBattleAreaCentre = 1;
        centre.m_nBattleAreaNumber = number;
        for (size_t i = 0; i < members.size(); ++i)
            centre.m_pMember[i] = members[i];
    }

    // A two-cell route between the points, owned by the list it is added to.
    static CRute* AddRoute(CRuteArray& routes, CBasePoint* from, CBasePoint* to, CPoint a = CPoint(10, 10),
                           CPoint b = CPoint(11, 10)) {
        auto route = std::make_unique<CRute>();
        route->m_pStart = from;
        route->m_pEnd = to;
        route->AddPoint(a);
        route->AddPoint(b);
        CRute* made = route.get();
        routes.Add(route.release());
        return made;
    }

    // The fleets of the document, and the ships lying in one.
    std::vector<CTF*> Fleets() const {
        std::vector<CTF*> fleets;
        for (int i = 0; i < doc.m_TFArray.GetSize(); ++i)
            fleets.push_back(static_cast<CTF*>(doc.m_TFArray.GetAt(i)));
        return fleets;
    }
    std::vector<CShip*> ShipsIn(const CBasePoint* force) const {
        std::vector<CShip*> ships;
        for (int i = 0; i < doc.m_ShipArray.GetSize(); ++i)
            if (CShip* ship = doc.m_ShipArray.GetAtOrNull(i); ship && ship->m_pLocation == force) ships.push_back(ship);
        return ships;
    }
    int CountIn(const CBasePoint* force, int type) const {
        int n = 0;
        for (CShip* ship : ShipsIn(force))
            n += ship->m_pClass->m_nType == type ? 1 : 0;
        return n;
    }
    // The one fleet that sailed, with its step posted; fails the test otherwise.
    CTF* SailedFleet() {
        EXPECT_EQ(Fleets().size(), 1u);
        if (Fleets().size() != 1) return nullptr;
        CTF* fleet = Fleets()[0];
        EXPECT_TRUE(recorder.PostedOnce(TurnStep::AlliedSeaMove, fleet));
        EXPECT_EQ(fleet->GetOwner(), kSideAllied);
        EXPECT_EQ(fleet->GetPortBase(), fleet->m_pDeparture);
        return fleet;
    }
    // The fleets go; their ships are left without a location, and the posted steps are forgotten.
    void ClearFleets() {
        for (CTF* fleet : Fleets())
            for (CShip* ship : ShipsIn(fleet))
                ship->m_pLocation = nullptr;
        doc.m_TFArray.DeleteOwnedElements();
        recorder.Clear();
    }
    void ExpectNoFleet() {
        EXPECT_TRUE(Fleets().empty());
        EXPECT_TRUE(recorder.posts.empty());
    }

    CTamrelDoc doc;
    AlliedStepRecorder recorder{doc};
};

} // namespace allied_sea
