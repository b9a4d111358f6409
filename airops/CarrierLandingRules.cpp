/*
 * Keeps a table of landed counts per ship and returning slot, and derives the rest from it: what
 * is left of the group, the ships' working air groups and the refusals. The count table changes
 * only through Try and ClearAll, and both end in Refresh, which rebuilds the lists from their
 * sources, applies the landings and then judges refusals. The distributions are loops over Try, so
 * each step sees the result of the one before. Commit alone writes to the ships' own air groups.
 */
#include "airops/CarrierLandingRules.h"

#include <algorithm>

#include "model/Air.h"
#include "model/Class.h"
#include "model/Ship.h"
#include "model/TF.h"

CCarrierLandingRules::CCarrierLandingRules(CTF* fleet, const CShipArray& allShips, const CAirList& returning)
    : m_pFleet(fleet) {
    allShips.CollectShipsAt(fleet, &m_ships);
    // Must come before any landing is recorded: a ship's index in the sorted array is also its row
    // in the working lists, counts and refusals.
    m_ships.SortByClassKey();
    m_returning.Copy(returning);
    // The count and refusal tables have four columns, one per returning slot.
    m_returning.m_nCapacity = std::min(m_returning.m_nCapacity, kReturningSlots);
    Refresh();
}

int CCarrierLandingRules::UsedShips() const { return std::min(m_ships.GetSize(), kMaxShips); }

int CCarrierLandingRules::GetShipCount() const { return UsedShips(); }

CShip* CCarrierLandingRules::GetShip(int ship) const {
    return ship >= 0 && ship < UsedShips() ? m_ships.GetAtOrNull(ship) : nullptr;
}

const CAirList* CCarrierLandingRules::GetShipAir(int ship) const {
    return ship >= 0 && ship < UsedShips() ? &m_shipAir[ship] : nullptr;
}

CAir* CCarrierLandingRules::GetReturningType(int slot) const {
    return slot >= 0 && slot < kReturningSlots ? m_returning.GetAir(slot) : nullptr;
}

int CCarrierLandingRules::GetLanded(int ship, int slot) const { return IsPair(ship, slot) ? m_landed[ship][slot] : 0; }

int CCarrierLandingRules::GetRefusal(int ship, int slot) const {
    return IsPair(ship, slot) ? m_landRefusal[ship][slot] : 0;
}

int CCarrierLandingRules::GetLandedInShipSlot(int ship, int shipSlot) const {
    const CAirList* list = GetShipAir(ship);
    const CAir* type = list ? list->GetAir(shipSlot) : nullptr;
    // An empty ship slot must stop here, or its null type would match every empty returning slot.
    if (!type) return 0;
    int landed = 0;
    for (int k = 0; k < kReturningSlots; ++k) {
        if (m_returning.GetAir(k) == type) landed += m_landed[ship][k];
    }
    return landed;
}

void CCarrierLandingRules::ResetWorkingLists() {
    m_remaining.Copy(m_returning);
    const int ships = UsedShips();
    for (int i = 0; i < ships; ++i) {
        const CShip* ship = m_ships.GetAtOrNull(i);
        if (ship && ship->m_pAirList) {
            m_shipAir[i].Copy(*ship->m_pAirList);
        } else {
            m_shipAir[i] = CAirList(0);
        }
    }
}

// Needs freshly reset lists; run twice on the same lists, it would count each landing twice.
void CCarrierLandingRules::ApplyLandings() {
    const int ships = UsedShips();
    for (int i = 0; i < ships; ++i) {
        for (int k = 0; k < kReturningSlots; ++k) {
            const int n = m_landed[i][k];
            CAir* type = m_returning.GetAir(k);
            if (n == 0 || !type) continue;
            m_remaining.SubtractCount(k, CAirList::kNotMoved, n);
            const int slot = m_shipAir[i].FindOrAddSlot(type);
            if (slot >= 0) m_shipAir[i].AddCount(slot, CAirList::kMoved, n);
        }
    }
}

// Runs after the landings because a landed type occupies a slot: it can take a ship's last empty
// one, and other new types are then refused there until it is withdrawn.
void CCarrierLandingRules::UpdateRefusals() {
    const int ships = UsedShips();
    for (int k = 0; k < kReturningSlots; ++k) {
        const CAir* type = m_remaining.GetAir(k);
        for (int i = 0; i < ships; ++i) {
            int& refusal = m_landRefusal[i][k];
            refusal = 0;
            const CShip* ship = m_ships.GetAtOrNull(i);
            if (!type || !ship) continue;
            if (!ship->CanOperateAircraft()) {
                refusal = kRefuseDeckDamaged;
                continue;
            }
            refusal = ship->m_pClass ? ship->m_pClass->CheckAircraftLanding(*type) : kRefuseDeckDamaged;
            if (refusal == 0 && m_shipAir[i].FindSlotOrEmpty(type) < 0) refusal = kRefuseTooManyTypes;
        }
    }
}

void CCarrierLandingRules::Refresh() {
    ResetWorkingLists();
    ApplyLandings();
    UpdateRefusals();
}

int CCarrierLandingRules::MaxLandable(int ship, int slot) {
    const CShip* owner = GetShip(ship);
    if (!owner || !IsPair(ship, slot) || !owner->m_pClass) return 0;
    // Moved and unmoved aircraft both take up room. With a maximum of 72, 60 aboard and 20 left to
    // land, the answer is 12.
    const int room = owner->m_pClass->m_nMaxAircraft - m_shipAir[ship].GetTotal(CAirList::kBoth);
    return std::max(std::min(room, m_remaining.GetCount(slot, CAirList::kNotMoved)), 0);
}

// Empties the pair first so that most is a total, not an addition. With a maximum of 72, 62 of its
// own, 6 landed and 8 left, a direct call gives 4; with the 6 withdrawn it gives 10. The pair is
// not range-checked here, so callers must do it.
template <class Choose> int CCarrierLandingRules::Try(int ship, int slot, Choose choose) {
    const int old = m_landed[ship][slot];
    m_landed[ship][slot] = 0;
    ResetWorkingLists();
    ApplyLandings();
    const int most = MaxLandable(ship, slot);
    m_landed[ship][slot] = choose(old, most);
    Refresh();
    return m_landed[ship][slot];
}

int CCarrierLandingRules::SetLanding(int ship, int slot, int value) {
    if (!GetShip(ship) || !IsPair(ship, slot) || !m_returning.GetAir(slot)) return 0;
    if (m_landRefusal[ship][slot] != 0) return m_landed[ship][slot];
    return Try(ship, slot,
               [value](int, int most) { return value != kAsManyAsPossible && most >= value ? value : most; });
}

void CCarrierLandingRules::FillByType() {
    const int ships = UsedShips();
    for (int k = 0; k < kReturningSlots; ++k) {
        if (!m_returning.GetAir(k)) continue;
        for (int i = 0; i < ships; ++i) {
            if (m_landRefusal[i][k] == 0) Try(i, k, [](int, int most) { return most; });
        }
    }
}

// Five aircraft over three empty, roomy ships go 1, 1, 1 and then 2, 2, 1. A pass that lands
// nothing ends the loop.
void CCarrierLandingRules::SpreadByType() {
    const int ships = UsedShips();
    for (int k = 0; k < kReturningSlots; ++k) {
        if (!m_returning.GetAir(k)) continue;
        bool added = true;
        while (added) {
            added = false;
            for (int i = 0; i < ships; ++i) {
                if (m_remaining.GetCount(k, CAirList::kNotMoved) <= 0) break;
                if (m_landRefusal[i][k] != 0) continue;
                const int before = m_landed[i][k];
                if (Try(i, k, [](int old, int most) { return old < most ? old + 1 : old; }) > before) added = true;
            }
        }
    }
}

// From no landings, a ship with room for 5 and two types of 10 takes 3 and 2.
void CCarrierLandingRules::FillByShip() {
    const int ships = UsedShips();
    for (int i = 0; i < ships; ++i) {
        bool added = true;
        while (added) {
            added = false;
            for (int k = 0; k < kReturningSlots; ++k) {
                if (!m_returning.GetAir(k) || m_landRefusal[i][k] != 0) continue;
                const int before = m_landed[i][k];
                if (Try(i, k, [](int old, int most) { return old < most ? old + 1 : old; }) > before) added = true;
            }
        }
    }
}

void CCarrierLandingRules::ClearAll() {
    for (auto& row : m_landed)
        std::fill(std::begin(row), std::end(row), 0);
    Refresh();
}

// Belongs last: the counts stay set, so a later Refresh would add the landings again to the groups
// written here.
void CCarrierLandingRules::Commit() {
    const int ships = UsedShips();
    for (int i = 0; i < ships; ++i) {
        CShip* ship = m_ships.GetAtOrNull(i);
        if (ship && ship->m_pAirList) ship->m_pAirList->Copy(m_shipAir[i]);
    }
}
