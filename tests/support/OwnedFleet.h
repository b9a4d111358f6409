#pragma once
// Ships and classes a test owns, each ship of a class of its own; the array only points at them.
//
//     OwnedFleet fleet("艦%d");
//     fleet.Add(kDestroyer, kGun127, 4, 5); // four mounts, five uses left
//     fire.Build(kGun127, fleet.List());
#include <memory>
#include <vector>

#include "model/Class.h"
#include "model/ClassTables.h"
#include "model/Ship.h"
#include "model/ShipArray.h"

class OwnedFleet {
public:
    // nameFormat, taking the ship's index, gives each ship a name of its own; without it the
    // ships keep the default name.
    explicit OwnedFleet(const char* nameFormat = nullptr) : m_nameFormat(nameFormat) {}
    OwnedFleet(const OwnedFleet&) = delete;
    OwnedFleet& operator=(const OwnedFleet&) = delete;

    // A ship afloat with eight upper steps and one weapon in slot 0 with its mounts and uses.
    CShip* Add(int type, int weapon = kWeaponNone, int mounts = 0, int uses = 0) {
        auto shipClass = std::make_unique<CClass>();
        shipClass->m_nType = type;
        shipClass->m_nUpperSteps = 8;
        shipClass->m_nWeapon[0] = weapon;
        shipClass->m_nCount[0] = mounts;
        auto ship = std::make_unique<CShip>();
        ship->m_pClass = shipClass.get();
        ship->m_nUpperSteps = 8;
        ship->m_nWeaponUses[0] = uses;
        ship->m_nState = kShipStateNotMoved;
        if (m_nameFormat) {
            ship->m_nNameId = -1;
            ship->m_strOwnName.Format(m_nameFormat, static_cast<int>(m_ships.size()));
        }
        m_classes.push_back(std::move(shipClass));
        m_ships.push_back(std::move(ship));
        m_list.Add(m_ships.back().get());
        return m_ships.back().get();
    }
    void AddMany(int count, int type, int weapon = kWeaponNone, int mounts = 0, int uses = 0) {
        for (int i = 0; i < count; ++i)
            Add(type, weapon, mounts, uses);
    }
    const CShipArray& List() const { return m_list; }

private:
    const char* m_nameFormat;
    std::vector<std::unique_ptr<CClass>> m_classes;
    std::vector<std::unique_ptr<CShip>> m_ships;
    CShipArray m_list;
};
