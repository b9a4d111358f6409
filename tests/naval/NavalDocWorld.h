#pragma once
// A small game for the tests of the port and supply rules: a document with the base 呉 (and any
// others a test names), ship classes by type, and ships placed at a base or in a force. Each class
// carries 1000 fuel and burns 100 a range step unless the test says otherwise.
#include <memory>

#include "document/TamrelDoc.h"
#include "model/Base.h"
#include "model/CarryList.h"
#include "model/Class.h"
#include "model/ClassTables.h"
#include "model/SF.h"
#include "model/Ship.h"
#include "model/TF.h"

namespace naval_test {

inline constexpr int kTypeCarrier = 1;
inline constexpr int kTypeBattleship = 4;
inline constexpr int kTypeHeavyCruiser = 7;
inline constexpr int kTypeSubmarine = 22;

class NavalDocWorld {
public:
    NavalDocWorld() { kure = AddBase("呉", CPoint(300, 200)); }

    CBase* AddBase(const char* name, CPoint at) {
        auto base = std::make_unique<CBase>();
        base->m_strName = name;
        base->m_ptPosition = at;
        CBase* made = base.get();
        doc.m_BaseArray.Add(base.release());
        return made;
    }
    // One class per call, appended in the class order the lists sort by.
    CClass* MakeClass(int type, const char* name, int maxFuel = 1000) {
        auto shipClass = std::make_unique<CClass>();
        shipClass->m_strName = name;
        shipClass->m_nType = type;
        shipClass->m_nMaxFuel = maxFuel;
        shipClass->m_nFuelConsumption = 100;
        shipClass->m_nSpeed = 30;
        shipClass->m_nUpperSteps = 4;
        CClass* made = shipClass.get();
        doc.m_ClassArray.Add(shipClass.release());
        return made;
    }
    CShip* AddShip(CClass* shipClass, CBasePoint* at, int fuel = -1) {
        auto ship = std::make_unique<CShip>();
        ship->m_pClass = shipClass;
        ship->InitFromClass();
        ship->m_pLocation = at;
        ship->m_nState = kShipStateNotMoved;
        ship->m_nAllegiance = 0;
        ship->m_nFuel = fuel < 0 ? shipClass->m_nMaxFuel : fuel;
        CShip* made = ship.get();
        doc.m_ShipArray.Add(ship.release());
        return made;
    }
    // A ship carrying fuel as cargo in its first slot.
    CShip* AddTanker(CClass* shipClass, CBasePoint* at, int cargo) {
        CShip* ship = AddShip(shipClass, at);
        ship->m_pCargo = std::make_unique<CCarryList>(CCarryList::kMaxSlots);
        ship->m_pCargo->AddAmount(ship->m_pCargo->FindOrAddMaterial(kMaterialFuel), CCarryList::kNotMoved, cargo);
        return ship;
    }
    CTF* AddFleet(int number, CBasePoint* port) {
        auto fleet = std::make_unique<CTF>();
        fleet->m_nNumber = number;
        fleet->m_strName.Format("第%d艦隊", number + 1);
        fleet->SetPortBase(port);
        fleet->SetPosition(port ? CPoint(-1, -1) : CPoint(250, 150));
        CTF* made = fleet.get();
        doc.AddFleet(fleet.release());
        return made;
    }
    CSF* AddSubForce(int number, CBasePoint* port) {
        auto force = std::make_unique<CSF>();
        force->m_nNumber = number;
        force->m_strName.Format("第%d潜水隊", number + 1);
        force->SetPortBase(port);
        force->SetPosition(port ? CPoint(-1, -1) : CPoint(250, 150));
        CSF* made = force.get();
        doc.AddSubForce(force.release());
        return made;
    }

    CTamrelDoc doc;
    CBase* kure = nullptr;
};

} // namespace naval_test
