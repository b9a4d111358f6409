/*
 * Moves fuel from the cargo of a force's carriers into its ships and can take it back. Open has to
 * come first: it fills both lists and pushes a snapshot for each ship, which Reset restores and
 * End drops, so a Reset belongs before End. The two bulk orders share RefuelWhere, while the
 * static functions only work out the amount for a single transfer.
 */
#include "naval/SeaSupply.h"

#include <algorithm>

#include "model/CarryList.h"
#include "model/Class.h"
#include "model/ClassTables.h"
#include "model/ShipCategory.h"

void CSeaSupply::Open(const CShipArray& allShips, const CClassArray& classes, const CBasePoint* force) {
    allShips.CollectShipsAt(force, &m_ships);
    m_ships.SortByClass(classes);
    m_carriers.RemoveAll();
    m_ships.SelectFuelCarriers(m_carriers);
    m_carriers.SortByClass(classes);
    m_nSelectedCarrier = 0;
    for (int i = 0; i < m_ships.GetSize(); ++i)
        if (CShip* ship = m_ships.GetAtOrNull(i)) ship->PushSnapshot();
}

void CSeaSupply::SelectCarrier(int row) {
    if (row >= 0 && row < m_carriers.GetSize()) m_nSelectedCarrier = row;
}

namespace {

// Negative when a ship holds more than its class allows, and 0 without a class, so RefuelWhere
// passes over both.
int ShipRoom(const CShip& ship) { return ship.m_pClass ? ship.m_pClass->m_nMaxFuel - ship.m_nFuel : 0; }

} // namespace

// The carrier index runs on across the ships: if carrier 0 runs dry halfway through the second
// ship, carrier 1 finishes that ship and goes on to the third. The carrier chosen in the list
// plays no part.
template <class Pred> void CSeaSupply::RefuelWhere(Pred&& takes) {
    int carrier = 0;
    if (!HasCarrier()) return;
    for (int i = 0; i < m_ships.GetSize(); ++i) {
        CShip* ship = m_ships.GetAtOrNull(i);
        // A ship with no room left takes nothing (one above its class's maximum would give fuel away).
        if (!ship || !takes(*ship) || ShipRoom(*ship) <= 0) continue;
        // 0: the carrier ran dry before the ship was full.
        while (ship->RefuelFrom(*m_carriers.GetAtOrNull(carrier), -1) == 0) {
            if (++carrier >= m_carriers.GetSize()) return;
        }
    }
}

void CSeaSupply::RefuelAll() {
    RefuelWhere([](const CShip&) { return true; });
}

void CSeaSupply::RefuelSmallShips() {
    RefuelWhere([](const CShip& ship) { return GroupOf(ship) == kShipGroupSmall; });
}

void CSeaSupply::Reset() {
    for (int i = 0; i < m_ships.GetSize(); ++i)
        if (CShip* ship = m_ships.GetAtOrNull(i)) ship->RestoreNewestSnapshot();
}

void CSeaSupply::End() {
    for (int i = 0; i < m_ships.GetSize(); ++i)
        if (CShip* ship = m_ships.GetAtOrNull(i)) ship->DropSnapshots();
    for (int i = 0; i < m_carriers.GetSize(); ++i) {
        CShip* carrier = m_carriers.GetAtOrNull(i);
        if (carrier && carrier->m_pCargo) carrier->m_pCargo->Compact();
    }
}

int CSeaSupply::GetMaxTransfer(const CShip& receiver, const CShip& supplier) {
    // Room for 300 and a cargo of 120 give 120; the negative room of an overfull ship becomes 0.
    return std::max(0, std::min(ShipRoom(receiver), supplier.GetFuelCargo()));
}

int CSeaSupply::ClampRequest(const CShip& receiver, const CShip& supplier, int request) {
    const int most = GetMaxTransfer(receiver, supplier);
    // The test for -1 has to come before the clamp below, which would turn it into 0.
    if (request == -1 || request >= most) return most;
    // Below 0 the transfer would run backwards, from the ship into the carrier's cargo.
    return std::max(0, request);
}
