/*
 * Plans an air mission on a copy of a base's aircraft, then launches it from the base's own list.
 * Numbers and loadouts are kept per slot, and the supplies needed, the range and the total are
 * derived from them, so a change to either calls for recomputing. Loadouts belong before numbers,
 * because a slot's ammunition limit depends on its row. At launch the planned slot numbers are
 * applied directly to the base's list, so its slots must still match the copy.
 */
#include "air/AirOrganizeBase.h"

#include <algorithm>
#include <memory>

#include "air/AirForce.h"
#include "air/AirMissionCodes.h"
#include "air/ResponseLevel.h"
#include "model/Air.h"
#include "model/AirListPlus.h"
#include "model/AirTables.h"
#include "model/Base.h"
#include "model/Materials.h"
#include "model/RefusalTexts.h"

IMPLEMENT_SERIAL(CAirOrganizeBase, CAirOrganize, 1)

namespace {

// A stock already overdrawn by earlier launches limits as an empty one.
int ReadyStock(const CBase& base, int material) { return std::max(0, base.GetStock(material, CAirList::kNotMoved)); }

// A mission row with mobility 0 counts as one the type does not have.
bool HasRow(const CAir& type, int row) { return type.GetMission(row).m_nMobility != 0; }

} // namespace

// Replaces only the source and the aircraft list; numbers and loadouts already planned stay in
// their slots.
void CAirOrganizeBase::SetBase(CBase* base) {
    m_pSource = base;
    if (base)
        m_AirList.Copy(base->m_AirList);
    else
        m_AirList = CAirList();
}

// Null when there is no source, and also when the source is a base point of another kind.
CBase* CAirOrganizeBase::GetBase() const { return dynamic_cast<CBase*>(m_pSource); }

void CAirOrganizeBase::SetAssigned(int slot, int n) {
    if (!IsSlot(slot)) return;
    // The slot is emptied and the totals redone before its limit is asked for, or its own aircraft
    // would count against it. With fuel for 10 and 6 already assigned here, the limit would
    // otherwise come out as 4.
    m_nAssigned[slot] = 0;
    RecomputeSupplies();
    RecountAssigned();
    n = std::min({n, MaxAssignable(slot), m_AirList.GetCount(slot, CAirList::kNotMoved)});
    // The limit can be negative when other slots already exceed a cap, so it is raised to 0.
    m_nAssigned[slot] = std::max(n, 0);
    RecomputeSupplies();
    UpdateRange();
    RecountAssigned();
}

// Gives the room left beside the needs and total already counted, so the slot itself must be at 0
// for a full answer. The result may be negative; SetAssigned raises it to 0.
int CAirOrganizeBase::MaxAssignable(int slot) const {
    const CAir* type = m_AirList.GetAir(slot);
    const CBase* base = GetBase();
    if (!type || !base) return 0;
    // A type that burns no fuel is limited by the others alone.
    int most = kMaxPerSlot;
    if (type->m_nFuel > 0) most = (ReadyStock(*base, kMaterialFuel) - m_nFuelNeeded) / type->m_nFuel;
    // Ammunition needs are in hundredths of a stock unit. A stock of 3 is 300; less 120 already
    // needed, at 50 per aircraft, that leaves room for 180 / 50 = 3.
    if (const int ammunition = type->GetMissionAmmo(m_nLoadout[slot]); ammunition > 0)
        most = std::min(most, (ReadyStock(*base, kMaterialAmmunition) * 100 - m_nAmmunitionNeeded) / ammunition);
    most = std::min(most, kMaxPerSlot);
    if (m_pResponseLevel) most = std::min(most, m_pResponseLevel->m_nMaximum - m_nAssignedTotal);
    // The patrol's eight aircraft are shared by all slots, so those already assigned elsewhere are
    // taken off.
    if (m_nMission == kAirMissionPatrol) most = std::min(most, kPatrolAircraft - m_nAssignedTotal);
    return most;
}

void CAirOrganizeBase::RecountAssigned() {
    m_nAssignedTotal = 0;
    for (const int n : m_nAssigned)
        m_nAssignedTotal += n;
}

// The ammunition sum stays in hundredths here and is rounded up only when shown or spent.
void CAirOrganizeBase::RecomputeSupplies() {
    m_nFuelNeeded = 0;
    m_nAmmunitionNeeded = 0;
    for (int slot = 0; slot < kSlots; ++slot) {
        const CAir* type = m_AirList.GetAir(slot);
        if (!type || m_nAssigned[slot] == 0) continue;
        m_nFuelNeeded += m_nAssigned[slot] * type->m_nFuel;
        m_nAmmunitionNeeded += m_nAssigned[slot] * type->GetMissionAmmo(m_nLoadout[slot]);
    }
}

// The group flies as far as its shortest-ranged type. Rows with range 0 are ignored: 800, 0 and
// 500 give 500, and 0 remains only when no assigned row has a range.
void CAirOrganizeBase::UpdateRange() {
    m_nRange = 0;
    for (int slot = 0; slot < kSlots; ++slot) {
        const CAir* type = m_AirList.GetAir(slot);
        if (!type || m_nAssigned[slot] == 0) continue;
        const int range = type->GetMission(m_nLoadout[slot]).m_nRange;
        if (range != 0 && (m_nRange == 0 || range < m_nRange)) m_nRange = range;
    }
}

void CAirOrganizeBase::ClearAssigned() {
    std::fill(std::begin(m_nAssigned), std::end(m_nAssigned), 0);
    RecountAssigned();
    RecomputeSupplies();
    UpdateRange();
}

int CAirOrganizeBase::CountAssignedSlots() const {
    return static_cast<int>(
        std::count_if(std::begin(m_nAssigned), std::end(m_nAssigned), [](int n) { return n != 0; }));
}

bool CAirOrganizeBase::IsTypeLimitReached() const {
    return CountAssignedSlots() >= (m_nMission == kAirMissionPatrol ? kMaxPatrolTypes : kMaxTypes);
}

// Gives each slot the mission's usual row and, where it holds a type, a note on why the choice is
// limited. Needs and range are not recomputed here.
void CAirOrganizeBase::SetDefaultLoadouts(int mission) {
    for (int slot = 0; slot < kSlots; ++slot) {
        m_nLoadoutNote[slot] = kRefusalAllowed;
        const CAir* type = m_AirList.GetAir(slot);
        int row = kMissionBomb1;
        int note = kRefusalAllowed;
        const bool noRow3 = type && !HasRow(*type, kMissionBomb2);
        const bool row2Torpedo = type && type->GetMission(kMissionBomb1).m_nBombType == kBombTorpedo;
        // High-altitude bombing: a torpedo bomber drops bombs from its second bombing row.
        auto highAltitude = [&] {
            // Without a second bombing row there is nothing to switch to, so even a torpedo bomber
            // keeps its first row.
            if (noRow3)
                note = kRefuseNoBombing2;
            else if (row2Torpedo) {
                row = kMissionBomb2;
                note = kRefuseNoTorpedo;
            }
        };
        switch (mission) {
        case kAirMissionTransfer:
            row = kMissionMove;
            note = kRefuseFixedLoadout;
            break;
        case kAirMissionPatrol:
        case kAirMissionReconnaissance:
            row = kMissionRecon;
            note = kRefuseFixedLoadout;
            break;
        case kAirMissionInterceptHigh:
        case kAirMissionInterceptNight:
        case kAirMissionInterceptDay:
        case kAirMissionInterceptOther:
            row = kMissionIntercept;
            note = kRefuseFixedLoadout;
            break;
        case kAirMissionAirborne:
            row = kMissionAirborne;
            note = kRefuseFixedLoadout;
            break;
        case kAirMissionHighAltitudeBombing:
            highAltitude();
            break;
        case kAirMissionNightBombing:
            // A type that cannot fly at night keeps its first bombing row, and this reason takes
            // precedence over the loadout ones.
            if (type && !type->m_bNightFlight)
                note = kRefuseNoNightBombing;
            else
                highAltitude();
            break;
        case kAirMissionDayBombing:
        case kAirMissionCounterAttack:
            if (noRow3) note = kRefuseNoBombing2;
            break;
        default: // strategic bombing
            note = kRefuseNoBombing2;
            break;
        }
        m_nLoadout[slot] = row;
        if (type) m_nLoadoutNote[slot] = note;
    }
}

// Returns the first reason that applies. The airfield is judged before the mission, so a type that
// cannot take off is refused for that even if it also lacks the mission's row.
int CAirOrganizeBase::TypeRefusalFor(const CAir& type, int mission) const {
    const CBase* base = GetBase();
    const int airfield = base ? base->GetAirfield() : 0;
    // Without a base the airfield counts as 0, and only seaplanes pass. At size 80 smaller land
    // aircraft pass here, but large ones are refused by the next test.
    if (airfield < 60 && !type.IsSeaplane()) return kRefuseSeaplanesOnly;
    if (airfield < 100 && type.IsLargeAircraft() && !type.IsSeaplane()) return kRefuseHeavyBomber;
    auto strategic = [&]() -> int {
        if (type.m_nStrategicBombingLevel == 0) return kRefuseNoStrategicBombing;
        // The type's level must at least equal the base's: level 2 against a base of 3 is refused.
        if (base && type.m_nStrategicBombingLevel < base->m_nBombingLevel) return kRefuseStrategicGradeTooLow;
        return kRefusalAllowed;
    };
    switch (mission) {
    case kAirMissionPatrol:
        return HasRow(type, kMissionRecon) ? 0 : kRefuseNoPatrol;
    case kAirMissionHighAltitudeBombing:
    case kAirMissionDayBombing:
    case kAirMissionCounterAttack:
        return HasRow(type, kMissionBomb1) ? 0 : kRefuseNoBombing;
    case kAirMissionNightBombing:
        if (!HasRow(type, kMissionBomb1)) return kRefuseNoBombing;
        return type.m_bNightFlight ? 0 : kRefuseNoNightBombing;
    case kAirMissionInterceptHigh:
    case kAirMissionInterceptDay:
    case kAirMissionInterceptOther:
        return HasRow(type, kMissionIntercept) ? 0 : kRefuseNoInterception;
    case kAirMissionInterceptNight:
        if (!HasRow(type, kMissionIntercept)) return kRefuseNoInterception;
        return type.m_bNightFlight ? 0 : kRefuseNoNightInterception;
    case kAirMissionReconnaissance:
        return HasRow(type, kMissionRecon) ? 0 : kRefuseNoRecon;
    case kAirMissionAirborne:
        return HasRow(type, kMissionAirborne) ? 0 : kRefuseNoAirborne;
    case kAirMissionStrategicHigh:
    case kAirMissionStrategicDay:
        if (!HasRow(type, kMissionBomb1)) return kRefuseNoBombing;
        return strategic();
    case kAirMissionStrategicNight:
        if (!HasRow(type, kMissionBomb1)) return kRefuseNoBombing;
        if (!type.m_bNightFlight) return kRefuseNoNightBombing;
        return strategic();
    default: // a transfer: any type that may take off
        return kRefusalAllowed;
    }
}

void CAirOrganizeBase::CheckTypesForMission(int mission) {
    for (int slot = 0; slot < kSlots; ++slot) {
        const CAir* type = m_AirList.GetAir(slot);
        m_nTypeRefusal[slot] = type ? TypeRefusalFor(*type, mission) : kRefusalAllowed;
    }
}

bool CAirOrganizeBase::AssignPatrol(const CAir* type) {
    const int slot = type ? m_AirList.FindSlot(type) : -1;
    // All or nothing: a slot with 7 unmoved aircraft is refused and left unchanged.
    if (slot < 0 || m_AirList.GetCount(slot, CAirList::kNotMoved) < kPatrolAircraft) return false;
    m_nAssigned[slot] = kPatrolAircraft;
    m_nLoadout[slot] = kMissionRecon;
    return true;
}

int CAirOrganizeBase::GetRemaining(int slot) const {
    return m_AirList.GetCount(slot, CAirList::kNotMoved) - GetAssigned(slot);
}

// Rounds hundredths up to whole stock units, as the launch does: 101 shows as 2.
void CAirOrganizeBase::FormatAmmunition(CString& text) const { text.Format("%d", (m_nAmmunitionNeeded + 99) / 100); }

bool CAirOrganizeBase::HasAssignedTransports() const {
    for (int slot = 0; slot < kSlots; ++slot) {
        const CAir* type = m_AirList.GetAir(slot);
        if (type && m_nAssigned[slot] != 0 &&
            (type->m_nKind == kAirKindTransportFlyingBoat || type->m_nKind == kAirKindTransport))
            return true;
    }
    return false;
}

// Slots of the same type are merged and their loadouts dropped; AddAssignedAir keeps them apart by
// loadout.
void CAirOrganizeBase::CollectAssigned(CAirList& out) const {
    for (int slot = 0; slot < kSlots; ++slot) {
        CAir* type = m_AirList.GetAir(slot);
        if (!type || m_nAssigned[slot] == 0) continue;
        const int to = out.FindOrAddSlot(type);
        if (to >= 0) out.AddCount(to, CAirList::kNotMoved, m_nAssigned[slot]);
    }
}

void CAirOrganizeBase::AddAssignedAir(CAirListPlus& group) const {
    // The list's capacity may differ from the size of the planning arrays, so the loop stays
    // within both.
    const int slots = std::clamp(m_AirList.m_nCapacity, 0, kSlots);
    for (int slot = 0; slot < slots; ++slot) {
        CAir* type = m_AirList.GetAir(slot);
        if (!type || m_nAssigned[slot] == 0) continue;
        const int to = group.FindOrAddLoadoutSlot(type, m_nLoadout[slot]);
        if (to >= 0) group.AddCount(to, CAirList::kNotMoved, m_nAssigned[slot]);
    }
}

// Patrols, airborne drops and transfers with cargo are exempt from breakdowns.
bool CAirOrganizeBase::RollsForBreakdowns() const {
    if (m_nMission == kAirMissionPatrol || m_nMission == kAirMissionAirborne) return false;
    return !(m_nMission == kAirMissionTransfer && m_pCargo);
}

void CAirOrganizeBase::LaunchFromBase(CAirListPlus& group, CAirList& breakdowns) {
    CBase* base = GetBase();
    if (!base) return;
    CAirList& list = base->m_AirList;
    for (int slot = 0; slot < kSlots; ++slot) {
        if (!list.GetAir(slot) || m_nAssigned[slot] == 0) continue;
        // Set afresh for each slot: 0 where breakdowns are rolled for, -1 where they are not.
        int failed = RollsForBreakdowns() ? 0 : -1;
        list.Launch(slot, m_nAssigned[slot], failed, breakdowns);
    }
    // Must come before Compact, because the planned numbers and loadouts are matched to the list
    // by slot.
    group.AddFromList(list, m_nAssigned, m_nLoadout);
    RecountAssigned();
    // For the defined codes this is true only for a transfer, code 0.
    const bool transfer = m_nMission < kAirMissionPatrol || m_nMission > kAirMissionCounterAttack;
    if (!base->IsFriendly() || transfer) list.Compact();
    // Only a friendly base pays. Ammunition is rounded up once over the whole group, so needs of
    // 50 and 60 cost 2 units.
    if (base->IsFriendly()) base->SpendFuelAndAmmo(m_nFuelNeeded, (m_nAmmunitionNeeded + 99) / 100);
}

// The caller owns the returned force; null means the source is not a base.
CAirForce* CAirOrganizeBase::CreateAirForce() {
    CBase* base = GetBase();
    if (!base) return nullptr;
    auto force = std::make_unique<CAirForce>();
    force->m_pSource = base;
    force->m_nSide = base->GetSide();
    force->m_nMission = m_nMission;
    LaunchFromBase(force->m_Group, force->m_Breakdowns);
    return force.release();
}

// A null organiser gives false.
bool IsAirOrganizeBase(const CAirOrganize* organiser) {
    return organiser && organiser->IsKindOf(RUNTIME_CLASS(CAirOrganizeBase));
}
