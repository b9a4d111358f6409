#pragma once
// A small world for fleet and submarine-force tests: it owns its ship classes, ships and
// countries, answers the force queries and registers itself for as long as it lives. The target
// values and the land between cells are what each test sets.
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "model/Class.h"
#include "model/ClassTables.h"
#include "model/Country.h"
#include "model/CountryArray.h"
#include "model/ForceWorld.h"
#include "model/PointIndex.h"
#include "model/Ship.h"
#include "model/ShipArray.h"
#include "model/Weather.h"
#include "platform/Document.h"
#include "tests/support/PointList.h"

namespace fleets {

class TestWorld : public IForceWorld {
public:
    TestWorld() {
        m_Ships.m_bOwnsElements = 1;
        m_Countries.m_bOwnsElements = 1;
        SetForceWorld(this);
    }
    ~TestWorld() { SetForceWorld(nullptr); }
    TestWorld(const TestWorld&) = delete;
    TestWorld& operator=(const TestWorld&) = delete;

    CShipArray& GetShips() override { return m_Ships; }
    const CWeather& GetWeather() const override { return m_Weather; }
    int GetCurrentTurn() const override { return m_nTurn; }
    bool ShowsEnemyNames() const override { return m_bShowNames; }
    int GetCountryIndex(const CBasePoint* point) const override { return m_Countries.IndexOfObject(point); }
    int CalcTargetValue(CBasePoint* point) override {
        auto it = m_values.find(point);
        return it == m_values.end() ? 0 : it->second;
    }
    bool IsSeaSegment(CPoint from, CPoint) override { return !m_landLocked.count(std::make_pair(from.x, from.y)); }

    // A class of the ship type; speed in knots, aircraft types and cargo kinds make the lists.
    CClass* MakeClass(int type, int speed = 30, int aircraftTypes = 0, int cargoKinds = 0, int maxCargo = 0) {
        auto shipClass = std::make_unique<CClass>();
        shipClass->m_nType = type;
        shipClass->m_nSpeed = speed;
        shipClass->m_nUpperSteps = 10;
        shipClass->m_nHullId = -1; // no hull steps: a ship's full steps are its upper steps
        shipClass->m_nMaxAircraftTypes = aircraftTypes;
        shipClass->m_nMaxCargoKinds = cargoKinds;
        shipClass->m_nMaxCargo = maxCargo;
        m_classes.push_back(std::move(shipClass));
        return m_classes.back().get();
    }
    // A fresh ship of the class afloat at the point.
    CShip* AddShip(CClass* shipClass, CBasePoint* at) {
        auto* ship = new CShip;
        ship->m_pClass = shipClass;
        ship->InitFromClass();
        ship->m_pLocation = at;
        ship->m_nState = kShipStateNotMoved;
        m_Ships.Add(ship);
        return ship;
    }
    // Countries 0 .. count - 1, their data ids their indices.
    void MakeCountries(int count) {
        for (int i = 0; i < count; ++i) {
            auto* country = new CCountry;
            country->m_nDataId = i;
            m_Countries.Add(country);
        }
    }
    CCountry* Country(int index) const { return m_Countries.GetAtOrNull(index); }
    void BlockFrom(CPoint cell) { m_landLocked.insert(std::make_pair(cell.x, cell.y)); }

    // Before the ships, which point at them.
    std::vector<std::unique_ptr<CClass>> m_classes;
    CShipArray m_Ships;
    CWeather m_Weather;
    CCountryArray m_Countries;
    int m_nTurn = 0;
    bool m_bShowNames = true;
    std::map<const CBasePoint*, int> m_values;

private:
    std::set<std::pair<int, int>> m_landLocked;
};

using PointList = CPointList;

} // namespace fleets
