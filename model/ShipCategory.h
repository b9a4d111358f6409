#pragma once
// What the ship rules ask of a ship's class: its type, the role category of that type and the size
// group of the category. A ship without a class, or of a type outside the type table, answers -1.
#include "model/Class.h"
#include "model/Ship.h"

inline int TypeOf(const CShip& ship) { return ship.m_pClass ? ship.m_pClass->m_nType : -1; }

inline int CategoryOf(const CShip& ship) { return ship.m_pClass ? ship.m_pClass->GetRoleCategory() : -1; }

inline int GroupOf(const CShip& ship) {
    const int category = CategoryOf(ship);
    return category < 0 ? -1 : kShipGroupOfRoleCategory[category];
}
