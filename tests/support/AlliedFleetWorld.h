#pragma once
// A bare document for the Allied computer player's departures: the twelve countries, named bases,
// ship classes whose full steps are their upper steps (no hull), fresh fully fuelled ships and the
// routes between them. Ship names are their labels; Names lists a ship list by them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "document/TamrelDoc.h"
#include "model/Base.h"
#include "model/CarryList.h"
#include "model/Class.h"
#include "model/ClassTables.h"
#include "model/Rute.h"
#include "model/Ship.h"
#include "tests/support/HomeCountries.h"

class AlliedFleetWorld : public ::testing::Test {
protected:
    // Ship types the tests build.
    static constexpr int kFleetCarrier = 1;
    static constexpr int kBattleship = 4;
    static constexpr int kHeavyCruiser = 7;
    static constexpr int kRepairShip = 15;
    static constexpr int kDestroyer = 16;
    static constexpr int kSubmarine = 22;
    static constexpr int kTransport = 25;
    static constexpr int kTanker = 26;
    static constexpr int kFast = 30;
    static constexpr int kSlow = 20;

    AlliedFleetWorld() {
        AddHomeCountries(m_doc);
        m_doc.m_SinarioHeader.m_nSinarioNumber = 1;
        m_doc.m_SinarioHeader.m_nTurn = 0;
    }

    CCountry* Country(int index) const { return m_doc.m_CountryArray.GetAtOrNull(index); }

    CBase* AddBase(const char* name, int side = kSideAllied) {
        auto base = std::make_unique<CBase>();
        base->m_strName = name;
        base->m_nSide = side;
        m_doc.m_BaseArray.Add(base.get());
        return base.release();
    }

    // Full steps = steps; fuel 100.
    CClass* AddClass(int type, int steps, int speed = kFast, int nation = kClassNationUsa) {
        auto shipClass = std::make_unique<CClass>();
        shipClass->m_nType = type;
        shipClass->m_nUpperSteps = steps;
        shipClass->m_nHullId = -1;
        shipClass->m_nNationality = nation;
        shipClass->m_nSpeed = speed;
        shipClass->m_nMaxFuel = 100;
        shipClass->m_nFuelConsumption = 10;
        if (type == kTransport || type == kTanker) {
            shipClass->m_nMaxCargoKinds = 2;
            shipClass->m_nMaxCargo = 5000;
        }
        m_doc.m_ClassArray.Add(shipClass.get());
        return shipClass.release();
    }

    // A fresh, fully fuelled ship of the class, not moved, lying at the location.
    CShip* AddShip(const char* name, CClass* shipClass, CBasePoint* location) {
        auto ship = std::make_unique<CShip>();
        ship->m_nNameId = -1;
        ship->m_strOwnName = name;
        ship->m_pClass = shipClass;
        ship->m_pLocation = location;
        ship->m_nState = kShipStateNotMoved;
        ship->m_nUpperSteps = ship->GetFullUpperSteps();
        ship->m_nLowerSteps = ship->GetFullLowerSteps();
        ship->m_nFuel = shipClass->m_nMaxFuel;
        ship->m_nAllegiance = kSideAllied;
        if (shipClass->m_nMaxCargoKinds > 0) ship->m_pCargo = std::make_unique<CCarryList>(shipClass->m_nMaxCargoKinds);
        m_doc.m_ShipArray.Add(ship.get());
        return ship.release();
    }

    // n ships of the class named prefix1, prefix2, …
    std::vector<CShip*> AddShips(const std::string& prefix, int n, CClass* shipClass, CBasePoint* location) {
        std::vector<CShip*> ships;
        for (int i = 1; i <= n; ++i)
            ships.push_back(AddShip((prefix + std::to_string(i)).c_str(), shipClass, location));
        return ships;
    }

    // Half its upper steps shot away: damage level above 0.
    static void Damage(CShip& ship) { ship.m_nUpperSteps = ship.GetFullUpperSteps() / 2; }

    // A route of the list from start to end through one cell; returns it.
    static CRute* AddRoute(CRuteArray& routes, CBasePoint* start, CBasePoint* end, CPoint via) {
        auto route = std::make_unique<CRute>();
        route->m_pStart = start;
        route->m_pEnd = end;
        route->AddPoint(via);
        routes.Add(route.get());
        return route.release();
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
        m_doc.m_ShipArray.CollectShipsAt(point, &ships);
        return Names(ships);
    }
    int CountAt(const CBasePoint* point) const {
        CShipArray ships;
        m_doc.m_ShipArray.CollectShipsAt(point, &ships);
        return ships.GetSize();
    }

    CTamrelDoc m_doc;
};
