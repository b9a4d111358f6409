#include "naval/ForceShipSelection.h"

#include "model/Class.h"
#include "model/ClassTables.h"
#include "model/RefusalTexts.h"

namespace {

constexpr int kAllegianceJapan = 0;
constexpr int kMaxLargeShips = 20;
constexpr int kMaxSmallShips = 20;
constexpr int kMaxMerchantShips = 20;
constexpr int kMaxSubmarines = 10;
constexpr int kMaxFlightDecks = 6;

int SizeGroupOf(const CClass& shipClass) {
    if (shipClass.m_nType < 0 || shipClass.m_nType >= kShipTypeCount) return -1;
    return kShipGroupOfRoleCategory[kShipTypes[shipClass.m_nType].roleCategory];
}

} // namespace

int GetShipChoiceRefusal(const CShip& ship, bool chosen, int kind, const CShipArray& chosenShips) {
    if (ship.m_nState == kShipStateMoved) return kRefuseShipMoved;
    // Fuel can run below zero on a long leg: such a ship is as dry as one at zero.
    if (ship.m_nFuel <= 0) return kRefuseShipWithoutFuel;
    if (chosen || !ship.m_pClass) return kRefusalAllowed;
    const bool subForce = kind == 0;
    int code = kRefusalAllowed;
    if (ship.m_pClass->CanOperateAircraft()) {
        if (subForce)
            code = kRefuseSurfaceShipInSubForce;
        else if (chosenShips.CountFlightDeckShips() >= kMaxFlightDecks)
            code = kRefuseFlightDeckLimit;
    }
    // The size group's code, when it has one, outweighs the flight deck's.
    switch (SizeGroupOf(*ship.m_pClass)) {
    case kShipGroupWarship:
        if (subForce) return kRefuseSurfaceShipInSubForce;
        if (chosenShips.CountByGroup(kShipGroupWarship) >= kMaxLargeShips) return kRefuseLargeShipLimit;
        break;
    case kShipGroupSmall:
        if (subForce) return kRefuseSurfaceShipInSubForce;
        if (chosenShips.CountByGroup(kShipGroupSmall) >= kMaxSmallShips) return kRefuseSmallShipLimit;
        break;
    case kShipGroupSubmarine:
        if (!subForce) return kRefuseSubmarineInFleet;
        if (chosenShips.CountByGroup(kShipGroupSubmarine) >= kMaxSubmarines) return kRefuseSubmarineLimit;
        break;
    case kShipGroupMerchant:
        if (subForce) return kRefuseSurfaceShipInSubForce;
        if (chosenShips.CountByGroup(kShipGroupMerchant) >= kMaxMerchantShips) return kRefuseMerchantLimit;
        break;
    default:
        break;
    }
    return code;
}

CForceShipSelection::CForceShipSelection() : m_pChosen(std::make_unique<CShipArray>()) {}

CForceShipSelection::~CForceShipSelection() = default;

void CForceShipSelection::Collect(const CShipArray& ships, const CBasePoint* base, int kind,
                                  const CClassArray& classes) {
    m_nKind = kind;
    m_candidates.RemoveAll();
    ships.CollectSideShipsAtBase(kAllegianceJapan, base, &m_candidates);
    m_candidates.SortByClass(classes);
    if (kind == 0)
        m_candidates.KeepSubmarines();
    else
        m_candidates.RemoveSubmarines();
    m_chosen.assign(static_cast<size_t>(m_candidates.GetSize()), 0);
    m_codes.assign(static_cast<size_t>(m_candidates.GetSize()), 0);
    m_pChosen = std::make_unique<CShipArray>();
    Recount();
}

void CForceShipSelection::ChooseAgain(const CShipArray& ships) {
    for (int i = 0; i < ships.GetSize(); ++i) {
        CShip* ship = ships.GetAtOrNull(i);
        const int index = m_candidates.IndexOfObject(ship);
        if (index < 0 || m_chosen[static_cast<size_t>(index)]) continue;
        m_chosen[static_cast<size_t>(index)] = 1;
        m_pChosen->Add(ship);
    }
    Recount();
}

bool CForceShipSelection::IsChosen(int index) const {
    return index >= 0 && index < GetCount() && m_chosen[static_cast<size_t>(index)] != 0;
}

int CForceShipSelection::GetRefusal(int index) const {
    return index >= 0 && index < GetCount() ? m_codes[static_cast<size_t>(index)] : kRefusalAllowed;
}

bool CForceShipSelection::Toggle(int index) {
    CShip* ship = GetShip(index);
    if (!ship || GetRefusal(index) != kRefusalAllowed) return false;
    int& chosen = m_chosen[static_cast<size_t>(index)];
    chosen = !chosen;
    if (chosen)
        m_pChosen->Add(ship);
    else
        m_pChosen->RemoveShip(ship);
    Recount();
    return true;
}

std::vector<int> CForceShipSelection::Recount() {
    std::vector<int> changed;
    for (int i = 0; i < GetCount(); ++i) {
        const CShip* ship = GetShip(i);
        const int code = ship ? GetShipChoiceRefusal(*ship, IsChosen(i), m_nKind, *m_pChosen) : kRefusalAllowed;
        if (code != m_codes[static_cast<size_t>(i)]) changed.push_back(i);
        m_codes[static_cast<size_t>(i)] = code;
    }
    return changed;
}

std::unique_ptr<CShipArray> CForceShipSelection::TakeChosen() {
    std::unique_ptr<CShipArray> chosen = std::move(m_pChosen);
    m_pChosen = std::make_unique<CShipArray>();
    m_chosen.assign(m_chosen.size(), 0);
    Recount();
    return chosen;
}
