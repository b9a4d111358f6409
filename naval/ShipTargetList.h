#pragma once
// The fire a battle round has ordered, per target ship: the rounds each weapon group fires at it.
// Resolution takes the targets in random order and settles every group firing at one target
// before the next. Never saved.
#include <memory>
#include <vector>

#include "model/ShipArray.h"
#include "naval/WeaponList.h"
#include "platform/Object.h"

class CShip;

class CShipTargetList : public CObject {
    DECLARE_DYNAMIC(CShipTargetList)
public:
    CShipTargetList() = default;
    ~CShipTargetList() override = default;

    void AddFire(CShip* ship, int weaponKey, int rounds);
    // The next group's fire at the current target; ship null when nothing is left.
    void NextFire(CShip*& ship, int& weaponKey, int& rounds);
    // A sunk ship takes no more fire.
    void RemoveTarget(const CShip* ship);
    void ResetCursor() { m_nCursor = -1; }
    void Clear();
    // One line per target with what is still to be fired at it; indent is not used.
    void Trace(int channel, int indent) const;

    int GetTargetCount() const { return m_targets.GetSize(); }
    CShip* GetTarget(int index) const { return m_targets.GetAtOrNull(index); }
    const CWeaponList* GetFire(int index) const { return m_fire[static_cast<size_t>(index)].get(); }
    int GetCursor() const { return m_nCursor; }

private:
    void RemoveTargetAt(int index);

    int m_nCursor = -1;
    CShipArray m_targets; // not owning
    std::vector<std::unique_ptr<CWeaponList>> m_fire;
};
