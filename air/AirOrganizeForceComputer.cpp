// The computer's own missions from a task force that need no target: the interceptors that rise
// against a raid and the patrol of the battleships' and cruisers' seaplanes.
#include <algorithm>

#include "air/AirMissionCodes.h"
#include "air/AirOrganizeForce.h"
#include "air/ResponseLevel.h"
#include "core/CheckFlags.h"
#include "core/FlaggedTrace.h"
#include "model/Air.h"
#include "model/AirTables.h"
#include "model/ClassTables.h"
#include "model/Ship.h"
#include "model/ShipCategory.h"

namespace {

constexpr int kAirOperationChannel = 21;
constexpr int kAirKindCarrierFighter = 0;

} // namespace

bool CAirOrganizeForce::IsFlyingShip(int ship) const {
    const CShip* owner = GetShip(ship);
    return owner && owner->m_pAirList && owner->CanOperateAircraft();
}

int CAirOrganizeForce::CapByFuel(int ship, int slot, int n) const {
    const CAir* type = GetSlotAir(ship, slot);
    const CShip* owner = GetShip(ship);
    if (!type || !owner) return 0;
    if (type->m_nFuel > 0) {
        // The slot's own earlier assignment gives its fuel back first.
        const int fuelLeft = owner->m_nFuel - m_fuelNeeded[ship] + m_assigned[ship][slot] * type->m_nFuel;
        n = std::min(n, fuelLeft / type->m_nFuel);
    }
    return std::max(n, 0);
}

int CAirOrganizeForce::AssignWithinFuel(int ship, int slot, int n, int row) {
    n = CapByFuel(ship, slot, n);
    const CAir* type = GetSlotAir(ship, slot);
    if (!type) return 0;
    m_fuelNeeded[ship] += (n - m_assigned[ship][slot]) * type->m_nFuel;
    m_assigned[ship][slot] = n;
    m_loadout[ship][slot] = row;
    return n;
}

void CAirOrganizeForce::PlanInterception() {
    CopyShipLists();
    RecomputeFuel();
    RebuildAirGroup();
    int budget = m_pResponseLevel ? m_pResponseLevel->m_nMaximum : CResponseLevel::kUnlimitedAmount;
    const int ships = UsedShips();
    for (int i = 0; i < ships && budget > 0; ++i) {
        if (!IsFlyingShip(i)) continue;
        for (int j = 0; j < kShipSlots && budget > 0; ++j) {
            CAir* type = GetSlotAir(i, j);
            if (!type) break;
            if (type->m_nKind != kAirKindCarrierFighter) continue;
            if (m_nMission == kAirMissionInterceptNight && !type->m_bNightFlight) continue;
            const int n = CapByFuel(i, j, std::min(m_shipAir[i].GetCount(j, CAirList::kNotMoved), budget));
            if (n <= 0) continue;
            const int group = m_airGroup.FindOrAddLoadoutSlot(type, kMissionIntercept);
            if (group < 0) continue;
            AssignWithinFuel(i, j, n, kMissionIntercept);
            m_airGroup.AddCount(group, CAirList::kNotMoved, n);
            budget -= n;
        }
    }
    Recompute();
}

bool CAirOrganizeForce::PlanPatrol() {
    CopyShipLists();
    RecomputeFuel();
    int budget = kPatrolAircraft;
    const int ships = UsedShips();
    for (int i = 0; i < ships && budget > 0; ++i) {
        if (!IsFlyingShip(i)) continue;
        const int category = CategoryOf(*GetShip(i));
        if (category != kShipCategoryBattleship && category != kShipCategoryCruiser) continue;
        if (!GetSlotAir(i, 0)) continue;
        const int ready = m_shipAir[i].GetCount(0, CAirList::kNotMoved);
        if (ready <= 0) continue;
        budget -= AssignWithinFuel(i, 0, std::min(ready, budget), kMissionRecon);
    }
    FlaggedTrace(CFUSAAIROPERATION, kAirOperationChannel, "%*s編成後データ", 4, "");
    if (CheckFlags[CFUSAAIROPERATION]) TraceAssignment(kAirOperationChannel, 6);
    Recompute();
    const int total = m_airGroup.GetTotal(CAirList::kNotMoved);
    FlaggedTrace(CFUSAAIROPERATION, kAirOperationChannel, "%*s総機数%d", 4, "", total);
    return total == kPatrolAircraft;
}
