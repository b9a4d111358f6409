// The computer's own missions from a task force that carry no bombs: the interceptors that rise
// against a raid, the patrol of the battleships' and cruisers' seaplanes, and their scouting.
#include <algorithm>

#include "air/AirMissionCodes.h"
#include "air/AirOrganizeForce.h"
#include "air/AirPlanningWorld.h"
#include "air/BomberList.h"
#include "air/ResponseLevel.h"
#include "core/CheckFlags.h"
#include "core/FlaggedTrace.h"
#include "model/Air.h"
#include "model/AirTables.h"
#include "model/AppHelpers.h"
#include "model/BaseArray.h"
#include "model/Class.h"
#include "model/ClassTables.h"
#include "model/Ship.h"
#include "model/ShipCategory.h"
#include "model/SinarioHeader.h"

namespace {

constexpr int kAirOperationChannel = 21;
// A scouting flight takes one to three aircraft.
constexpr int kMostScouts = 3;

// The seaplanes of battleships and cruisers patrol and scout.
bool IsBattleshipOrCruiser(const CShip& ship) {
    const int category = CategoryOf(ship);
    return category == kShipCategoryBattleship || category == kShipCategoryCruiser;
}

} // namespace

// Callers may dereference GetShip(ship) once this is true, because the null test comes first.
bool CAirOrganizeForce::IsFlyingShip(int ship) const {
    const CShip* owner = GetShip(ship);
    return owner && owner->m_pAirList && owner->CanOperateAircraft();
}

// Cuts n to what the ship's uncommitted fuel can lift, without booking anything. With 100 fuel
// aboard, 60 already needed and 2 aircraft of this slot booked at 10 each, 100 - 60 + 20 = 60 is
// free, so at most 6 may fly. A type whose m_nFuel is 0 is not limited by fuel, which also avoids
// dividing by zero.
int CAirOrganizeForce::CapByFuel(int ship, int slot, int n) const {
    const CAir* type = GetSlotAir(ship, slot);
    const CShip* owner = GetShip(ship);
    if (!type || !owner) return 0;
    if (type->m_nFuel > 0) {
        // The slot's own earlier assignment gives its fuel back first.
        const int fuelLeft = owner->m_nFuel - m_fuelNeeded[ship] + m_assigned[ship][slot] * type->m_nFuel;
        n = std::min(n, fuelLeft / type->m_nFuel);
    }
    // The free fuel goes negative when the need already exceeds the ship's stock, so the result is
    // held at zero.
    return std::max(n, 0);
}

// Replaces the slot's assignment instead of adding to it, and returns the number the slot now
// holds, which planners take off their budget. Only the difference is charged to m_fuelNeeded:
// going from 2 to 6 aircraft at 10 fuel each adds 40.
int CAirOrganizeForce::AssignWithinFuel(int ship, int slot, int n, int row) {
    n = CapByFuel(ship, slot, n);
    const CAir* type = GetSlotAir(ship, slot);
    if (!type) return 0;
    m_fuelNeeded[ship] += (n - m_assigned[ship][slot]) * type->m_nFuel;
    m_assigned[ship][slot] = n;
    m_loadout[ship][slot] = row;
    return n;
}

// Matches by pointer and returns the first slot that holds the type. A null type gives -1, so
// empty slots are not mistaken for a match.
int CAirOrganizeForce::FindShipSlot(int ship, const CAir* type) const {
    for (int j = 0; j < kShipSlots; ++j)
        if (type && GetSlotAir(ship, j) == type) return j;
    return -1;
}

void CAirOrganizeForce::TraceOrganised() const {
    FlaggedTrace(CFUSAAIROPERATION, kAirOperationChannel, "%*s編成後データ", 4, "");
    // TraceAssignment is not given the flag, so it is tested here.
    if (CheckFlags[CFUSAAIROPERATION]) TraceAssignment(kAirOperationChannel, 6);
}

// Hands out carrier fighters ship by ship and slot by slot until one budget shared by the whole
// force runs out. Without a response level the budget is kUnlimitedAmount. Earlier ships are drawn
// on first, so later ones may send nothing.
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
            // The first empty slot ends the ship's list, so types must be stored without gaps.
            if (!type) break;
            if (type->m_nKind != kAirKindCarrierFighter) continue;
            if (m_nMission == kAirMissionInterceptNight && !type->m_bNightFlight) continue;
            // The number is settled before a group slot is claimed, so a type with nothing ready
            // or no fuel takes up no place in the group.
            const int n = CapByFuel(i, j, std::min(m_shipAir[i].GetCount(j, CAirList::kNotMoved), budget));
            if (n <= 0) continue;
            const int group = m_airGroup.FindOrAddLoadoutSlot(type, kMissionIntercept);
            // A type without room in the group is passed over, and the search goes on with the
            // next slot.
            if (group < 0) continue;
            AssignWithinFuel(i, j, n, kMissionIntercept);
            m_airGroup.AddCount(group, CAirList::kNotMoved, n);
            budget -= n;
        }
    }
    Recompute();
}

// Draws on the first slot of each battleship or cruiser and succeeds only with exactly
// kPatrolAircraft machines. A smaller patrol returns false although its assignments have been
// made, so the result must be checked.
bool CAirOrganizeForce::PlanPatrol() {
    CopyShipLists();
    RecomputeFuel();
    int budget = kPatrolAircraft;
    const int ships = UsedShips();
    for (int i = 0; i < ships && budget > 0; ++i) {
        if (!IsFlyingShip(i)) continue;
        if (!IsBattleshipOrCruiser(*GetShip(i)) || !GetSlotAir(i, 0)) continue;
        const int ready = m_shipAir[i].GetCount(0, CAirList::kNotMoved);
        if (ready <= 0) continue;
        budget -= AssignWithinFuel(i, 0, std::min(ready, budget), kMissionRecon);
    }
    TraceOrganised();
    Recompute();
    // Nothing above adds to m_airGroup directly, so the total is read after Recompute.
    const int total = m_airGroup.GetTotal(CAirList::kNotMoved);
    FlaggedTrace(CFUSAAIROPERATION, kAirOperationChannel, "%*s総機数%d", 4, "", total);
    return total == kPatrolAircraft;
}

// Gathers candidates without booking aircraft or fuel. Dutch ships are left out.
void CAirOrganizeForce::CollectScoutPlanes(CBomberList& list) const {
    const int ships = UsedShips();
    for (int i = 0; i < ships; ++i) {
        if (!IsFlyingShip(i)) continue;
        const CShip& ship = *GetShip(i);
        if (!IsBattleshipOrCruiser(ship) || ship.m_pClass->m_nNationality == kClassNationDutch) continue;
        for (int j = 0; j < kShipSlots; ++j) {
            CAir* type = GetSlotAir(i, j);
            if (!type) break;
            const int ready = m_shipAir[i].GetCount(j, CAirList::kNotMoved);
            if (ready > 0) list.Add(type, ready, type->GetMission(kMissionRecon).m_nRange);
        }
    }
}

// Takes scouts in list order, so the caller's sorting decides which types go first. m_nDistance
// must already be the distance to the chosen target, since types with a shorter range are skipped.
void CAirOrganizeForce::AssignScouts(const CBomberList& list) {
    int budget = RandomBelow(kMostScouts) + 1;
    const int ships = UsedShips();
    for (int e = 0; e < list.GetSize() && budget > 0; ++e) {
        const CAir* type = list.GetType(e);
        if (!type || list.GetRange(e) < m_nDistance) continue;
        for (int i = 0; i < ships && budget > 0; ++i) {
            if (!IsFlyingShip(i)) continue;
            const int j = FindShipSlot(i, type);
            if (j < 0) continue;
            budget -=
                AssignWithinFuel(i, j, std::min(m_shipAir[i].GetCount(j, CAirList::kNotMoved), budget), kMissionRecon);
        }
    }
}

// Uses m_nDistance twice: first as the range within which to look for a target, then as the real
// distance that AssignScouts checks. A false return may leave m_nDistance and m_pTarget changed.
bool CAirOrganizeForce::PlanReconnaissance(const AirPlanningWorld& world) {
    CopyShipLists();
    RecomputeFuel();
    CBomberList list;
    CollectScoutPlanes(list);
    FlaggedTrace(CFUSAAIROPERATION, kAirOperationChannel, "%*s爆撃機リスト", 4, "");
    if (CheckFlags[CFUSAAIROPERATION]) list.Trace(kAirOperationChannel, 6);
    if (list.GetTotal() == 0) return false;
    list.SortByRange();
    FlaggedTrace(CFUSAAIROPERATION, kAirOperationChannel, "%*s距離ソート後", 4, "");
    if (CheckFlags[CFUSAAIROPERATION]) list.Trace(kAirOperationChannel, 6);
    const int range = list.GetRangeForThree();
    if (range == -1) return false;
    m_nDistance = range;
    FlaggedTrace(CFUSAAIROPERATION, kAirOperationChannel, "%*s航続%dで設定", 4, "", range);
    CBasePoint* target = PickReconTarget(range, world);
    if (!target || !m_pSource) return false;
    m_pTarget = target;
    m_nDistance = PointDistance(m_pSource->GetPosition(), target->GetPosition()) * CBaseArray::kCellKm;
    FlaggedTrace(CFUSAAIROPERATION, kAirOperationChannel, "%*s目標は%s", 4, "", target->GetName().GetString());
    // Tested before AssignScouts, so a refused target ties up no aircraft or fuel.
    if (world.header.IsRecentReconTarget(target)) {
        FlaggedTrace(CFUSAAIROPERATION, kAirOperationChannel, "%*s前に偵察しているからやめ", 4, "");
        return false;
    }
    AssignScouts(list);
    TraceOrganised();
    Recompute();
    const int total = m_airGroup.GetTotal(CAirList::kNotMoved);
    FlaggedTrace(CFUSAAIROPERATION, kAirOperationChannel, "%*s総機数%d", 4, "", total);
    // Any scout at all is enough here, unlike the patrol with its fixed number.
    return total > 0;
}
