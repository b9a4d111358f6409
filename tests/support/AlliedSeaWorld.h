#pragma once
// A bare document for the Allied sea play: US ship classes and ships placed where the test wants
// them, bases with their sectors and sea routes, fleets at sea, the home countries, and a poster
// that records the steps the rules hand on. Ships made with a name are listed by it (Names).
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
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
#include "model/Weather.h"
#include "tests/support/AlliedStepRecorder.h"
#include "tests/support/HomeCountries.h"

namespace allied_sea {

// Ship types of the classes made here.
constexpr int kFleetCarrier = 1;
constexpr int kEscortCarrier = 3;
constexpr int kBattleship = 4;
constexpr int kHeavyCruiser = 7;
constexpr int kLargeTransport = 12;
constexpr int kRepairShip = 15;
constexpr int kDestroyer = 16;
constexpr int kSubmarine = 22;
constexpr int kTransport = 25;
constexpr int kTanker = 26;

constexpr int kFast = 30;
constexpr int kSlow = 20;
constexpr int kFuel = 100;
// No hull of the table: the full steps are the upper steps alone.
constexpr int kNoHull = -1;

// A ship class as a test wants it.
struct ShipClassSpec {
    int type = 0;
    int upperSteps = 0;
    int speed = kFast;
    int nation = kClassNationUsa;
    int maxFuel = kFuel;
    int fuelConsumption = 1;
    // A class that carries aircraft has three aircraft slots.
    int aircraft = 0;
    int cargo = 0;
    int cargoKinds = 0;
};

class AlliedSeaWorld : public ::testing::Test {
public:
    enum class Countries { Home, None };

    // The home countries, and the random numbers seeded with 51.
    AlliedSeaWorld() : AlliedSeaWorld(51, Countries::Home) {}
    AlliedSeaWorld(unsigned seed, Countries countries) {
        if (countries == Countries::Home) AddHomeCountries(doc);
        SeedRandom(seed);
    }

    CCountry* Country(int id) const { return doc.m_CountryArray.GetAtOrNull(id); }

    CClass* AddClass(const ShipClassSpec& spec) {
        auto shipClass = std::make_unique<CClass>();
        shipClass->m_nType = spec.type;
        shipClass->m_nNationality = spec.nation;
        shipClass->m_nUpperSteps = spec.upperSteps;
        shipClass->m_nHullId = kNoHull;
        shipClass->m_nSpeed = spec.speed;
        shipClass->m_nMaxFuel = spec.maxFuel;
        shipClass->m_nFuelConsumption = spec.fuelConsumption;
        shipClass->m_nMaxAircraft = spec.aircraft;
        shipClass->m_nMaxAircraftTypes = spec.aircraft > 0 ? 3 : 0;
        shipClass->m_nMaxCargo = spec.cargo;
        shipClass->m_nMaxCargoKinds = spec.cargoKinds;
        CClass* made = shipClass.get();
        doc.m_ClassArray.Add(shipClass.release());
        return made;
    }
    // A US class of the type with the upper steps given, its speed, aircraft and cargo (in three
    // kinds).
    CClass* AddClass(int type, int upperSteps, int speed = kFast, int aircraft = 0, int cargo = 0) {
        return AddClass({.type = type,
                         .upperSteps = upperSteps,
                         .speed = speed,
                         .aircraft = aircraft,
                         .cargo = cargo,
                         .cargoKinds = cargo > 0 ? 3 : 0});
    }
    // A US class of six upper steps at the speed, with fuel for any route: 500, none used.
    CClass* AddClassOfSpeed(int type, int speed, int aircraft = 0) {
        return AddClass({.type = type,
                         .upperSteps = 6,
                         .speed = speed,
                         .maxFuel = 500,
                         .fuelConsumption = 0,
                         .aircraft = aircraft});
    }

    // A ship of the class as it comes from the yard (fully fuelled and armed, undamaged, of the
    // class's side), not moved, lying at the point.
    CShip* AddShip(CClass* shipClass, CBasePoint* at) {
        auto ship = std::make_unique<CShip>();
        ship->m_pClass = shipClass;
        ship->InitFromClass();
        ship->m_nState = kShipStateNotMoved;
        ship->m_pLocation = at;
        CShip* made = ship.get();
        doc.AddShip(ship.release());
        return made;
    }
    // The same with a name of its own: the label Names lists it by.
    CShip* AddShip(const char* name, CClass* shipClass, CBasePoint* at) {
        CShip* ship = AddShip(shipClass, at);
        ship->m_nNameId = -1;
        ship->m_strOwnName = name;
        return ship;
    }
    std::vector<CShip*> AddShips(int n, CClass* shipClass, CBasePoint* at) {
        std::vector<CShip*> ships;
        for (int i = 0; i < n; ++i)
            ships.push_back(AddShip(shipClass, at));
        return ships;
    }
    // n ships of the class named prefix1, prefix2, …
    std::vector<CShip*> AddShips(const std::string& prefix, int n, CClass* shipClass, CBasePoint* at) {
        std::vector<CShip*> ships;
        for (int i = 1; i <= n; ++i)
            ships.push_back(AddShip((prefix + std::to_string(i)).c_str(), shipClass, at));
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
    // A base whose offshore point lies two cells west of it.
    CBase* AddPort(const char* name, int side, CPoint position) {
        CBase* base = AddBase(name, side, position);
        base->m_ptOffshore = CPoint(position.x - 2, position.y);
        return base;
    }
    // The base sends interception fleets at spotted fleets within the range of the centre.
    static void MakeInterceptionBase(CBase& base, CPoint centre, int range) {
        base.m_bFleetIntercept = 1;
        base.m_ptFleetInterceptCentre = centre;
        base.m_nFleetInterceptRange = range;
    }
    static void MakeCentre(CBase& centre, int number, std::vector<CBase*> members = {}) {
        centre.m_bBattleAreaCentre = 1;
        centre.m_nBattleAreaNumber = number;
        for (size_t i = 0; i < members.size(); ++i)
            centre.m_pMember[i] = members[i];
    }

    // A route between the points through the cells, owned by the list it is added to.
    static CRute* AddRoute(CRuteArray& routes, CBasePoint* from, CBasePoint* to, std::initializer_list<CPoint> cells) {
        auto route = std::make_unique<CRute>();
        route->m_pStart = from;
        route->m_pEnd = to;
        for (const CPoint& cell : cells)
            route->AddPoint(cell);
        CRute* made = route.get();
        routes.Add(route.release());
        return made;
    }
    // Through two cells, (10, 10) and (11, 10).
    static CRute* AddRoute(CRuteArray& routes, CBasePoint* from, CBasePoint* to) {
        return AddRoute(routes, from, to, {CPoint(10, 10), CPoint(11, 10)});
    }
    // Through one cell.
    static CRute* AddRoute(CRuteArray& routes, CBasePoint* from, CBasePoint* to, CPoint via) {
        return AddRoute(routes, from, to, {via});
    }

    // A fleet of the side at sea at the position, numbered by the count of fleets with it.
    CTF* AddFleetAtSea(int side, CPoint position) {
        CTF* fleet = doc.CreateFleet();
        fleet->SetOwner(side);
        fleet->m_nNumber = doc.m_TFArray.GetSize();
        fleet->SetPosition(position);
        return fleet;
    }

    void SetFineWeather() {
        for (int& code : doc.m_Weather.m_anCode)
            code = kWeatherFine;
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

    // Labels in list order.
    static std::string Names(const CShipArray& ships) {
        std::string names;
        for (int i = 0; i < ships.GetSize(); ++i) {
            const CShip* ship = ships.GetAtOrNull(i);
            names += std::string(i ? "," : "") + (ship ? ship->m_strOwnName.GetString() : "-");
        }
        return names;
    }
    // The labels of the ships lying at the point, and their number.
    std::string NamesAt(const CBasePoint* point) const {
        CShipArray ships;
        doc.m_ShipArray.CollectShipsAt(point, &ships);
        return Names(ships);
    }
    int CountAt(const CBasePoint* point) const {
        CShipArray ships;
        doc.m_ShipArray.CollectShipsAt(point, &ships);
        return ships.GetSize();
    }

    CTamrelDoc doc;
    AlliedStepRecorder recorder{doc};
};

} // namespace allied_sea
