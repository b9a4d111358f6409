#include "naval/ShipTargetList.h"

#include "core/DebugTrace.h"
#include "model/AppHelpers.h"
#include "model/Ship.h"

IMPLEMENT_DYNAMIC(CShipTargetList, CObject)

void CShipTargetList::AddFire(CShip* ship, int weaponKey, int rounds) {
    int index = m_targets.IndexOfObject(ship);
    if (index < 0) {
        m_targets.Add(ship);
        m_fire.push_back(std::make_unique<CWeaponList>());
        index = m_targets.GetSize() - 1;
    }
    CWeaponList& fire = *m_fire[static_cast<size_t>(index)];
    fire.AddCount(fire.FindOrAdd(weaponKey), rounds);
}

void CShipTargetList::NextFire(CShip*& ship, int& weaponKey, int& rounds) {
    ship = nullptr;
    if (m_nCursor < 0) {
        if (m_targets.GetSize() == 0) return;
        m_nCursor = RandomBelow(m_targets.GetSize());
    }
    CWeaponList& fire = *m_fire[static_cast<size_t>(m_nCursor)];
    ship = m_targets.GetAtOrNull(m_nCursor);
    if (fire.GetSize() > 0) {
        weaponKey = fire.GetKey(0);
        rounds = fire.GetCount(0);
        fire.RemoveAt(0);
    }
    if (fire.GetSize() == 0) {
        RemoveTargetAt(m_nCursor);
        m_nCursor = -1;
    }
}

void CShipTargetList::RemoveTarget(const CShip* ship) {
    const int index = m_targets.IndexOfObject(ship);
    if (index >= 0) RemoveTargetAt(index);
    m_nCursor = -1;
}

void CShipTargetList::Clear() {
    m_targets.RemoveAll();
    m_fire.clear();
    m_nCursor = -1;
}

void CShipTargetList::Trace(int channel, int /*indent*/) const {
    for (const auto& fire : m_fire) {
        CString text;
        fire->Describe(text);
        DebugTrace(channel, text);
    }
}

void CShipTargetList::RemoveTargetAt(int index) {
    m_targets.RemoveAt(index);
    m_fire.erase(m_fire.begin() + index);
}
