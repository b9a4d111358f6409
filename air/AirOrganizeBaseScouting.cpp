// The computer's scouting flights from a base: the patrol and the reconnaissance of one target.
#include <algorithm>

#include "air/AirOrganizeBase.h"
#include "air/AirPlanningWorld.h"
#include "air/BomberList.h"
#include "core/CheckFlags.h"
#include "core/FlaggedTrace.h"
#include "model/Air.h"
#include "model/AirTables.h"
#include "model/AppHelpers.h"
#include "model/Base.h"
#include "model/BaseArray.h"
#include "model/BasePoint.h"
#include "model/SinarioHeader.h"

namespace {

constexpr int kAirOperationChannel = 21;
constexpr int kScoutTraceIndent = 2;
constexpr int kScoutListIndent = 4;
// Light bombers, and the rest but heavy bombers and seaplanes, fly from a field of this scale;
// heavy bombers from one of kHeavyBomberAirfield.
constexpr int kMediumAirfield = 60;
constexpr int kHeavyBomberAirfield = 100;
// A reconnaissance sends one aircraft more than a draw below this.
constexpr int kReconAircraftDraw = 3;

// The "%*s" with an empty string prints kScoutTraceIndent blanks ahead of the text.
void TraceScout(const char* line) {
    FlaggedTrace(CFUSAAIROPERATION, kAirOperationChannel, "%*s%s", kScoutTraceIndent, "", line);
}

// The heading passes through FlaggedTrace, which is given the flag, but the list dumps itself, so
// the flag is tested here first.
void TraceList(const char* heading, const CBomberList& list) {
    TraceScout(heading);
    if (CheckFlags[CFUSAAIROPERATION]) list.Trace(kAirOperationChannel, kScoutListIndent);
}

// A missing base counts as scale 0, which fails both airfield limits: FitForRecon then refuses
// each type, while FitForPatrol still passes those that need no runway.
int Airfield(const CBase* base) { return base ? base->GetAirfield() : 0; }

// The flying boats and ship seaplanes are let through before the airfield is looked at, so the
// order of the tests matters. At scale 80 a light bomber may patrol and a heavy bomber may not; a
// C47 that reaches the last line is refused at whatever scale.
bool FitForPatrol(const CAir& type, int airfield) {
    if (type.m_bPby || type.m_bSunderland || type.m_nTakeoffClass == kAirTakeoffShipSeaplane) return true;
    if (type.m_nKind == kAirKindHeavyBomber) return airfield >= kHeavyBomberAirfield;
    if (type.m_nKind == kAirKindSeaplane) return true;
    return !type.m_bC47 && airfield >= kMediumAirfield;
}

bool FitForRecon(const CAir& type, int airfield) {
    if (type.m_nKind == kAirKindLightBomber) return airfield >= kMediumAirfield;
    if (type.m_nKind == kAirKindHeavyBomber) return airfield >= kHeavyBomberAirfield;
    return false;
}

} // namespace

// One type has to supply the whole patrol, so a slot with fewer than kPatrolAircraft ready is left
// out here. The range listed is that of the first bombing row, although the patrol later flies on
// the reconnaissance row.
void CAirOrganizeBase::CollectPatrolAircraft(CBomberList& list) const {
    const int airfield = Airfield(GetBase());
    for (int slot = 0; slot < kSlots; ++slot) {
        CAir* type = m_AirList.GetAir(slot);
        if (!type || type->m_nRole != kAirRoleBomber) continue;
        const int range = type->GetMission(kMissionBomb1).m_nRange;
        const int ready = m_AirList.GetCount(slot, CAirList::kNotMoved);
        if (range == 0 || ready < kPatrolAircraft || !FitForPatrol(*type, airfield)) continue;
        list.Add(type, ready, range);
    }
}

// Takes the first type in patrol order that can fill the patrol alone; types are not mixed.
// Nothing is assigned when it returns false.
bool CAirOrganizeBase::OrganizeComputerPatrol() {
    CBomberList list;
    CollectPatrolAircraft(list);
    TraceList("爆撃機リスト", list);
    if (list.GetSize() == 0) return false;
    list.SortForPatrol();
    TraceList("特殊ソート後", list);
    for (int i = 0; i < list.GetSize(); ++i) {
        // The list has its own order after the sort, so the position i is no slot number and the
        // slot must be looked up by type.
        const int slot = m_AirList.FindSlot(list.GetType(i));
        if (m_AirList.GetCount(slot, CAirList::kNotMoved) < kPatrolAircraft) continue;
        m_nAssigned[slot] = kPatrolAircraft;
        m_nLoadout[slot] = kMissionRecon;
        RecountAssigned();
        TraceScout("編成後データ");
        if (CheckFlags[CFUSAAIROPERATION]) TraceOrganisation(kAirOperationChannel, kScoutListIndent);
        return true;
    }
    return false;
}

// Unlike the patrol, one ready aircraft is enough here, only new models count, and the range
// listed is that of the reconnaissance row.
void CAirOrganizeBase::CollectReconAircraft(CBomberList& list) const {
    const int airfield = Airfield(GetBase());
    for (int slot = 0; slot < kSlots; ++slot) {
        CAir* type = m_AirList.GetAir(slot);
        const int ready = m_AirList.GetCount(slot, CAirList::kNotMoved);
        if (!type || type->m_nRole != kAirRoleBomber || ready <= 0) continue;
        if (type->m_nDevelopment != kAirStateNewModel || !FitForRecon(*type, airfield)) continue;
        list.Add(type, ready, type->GetMission(kMissionRecon).m_nRange);
    }
}

// Fills the drawn number from the front of the list, passing over types that cannot reach
// m_nDistance. With 3 wanted, 2 ready of the first type and 5 of the next, it sends 2 and 1. The
// caller must have set m_nDistance to the real distance of the target.
void CAirOrganizeBase::AssignRecon(const CBomberList& list, CAirList& group) {
    int wanted = RandomBelow(kReconAircraftDraw) + 1;
    for (int i = 0; i < list.GetSize() && wanted > 0; ++i) {
        CAir* type = list.GetType(i);
        if (list.GetRange(i) < m_nDistance) continue;
        const int slot = m_AirList.FindSlot(type);
        const int n = std::min(m_AirList.GetCount(slot, CAirList::kNotMoved), wanted);
        if (n <= 0) continue;
        // The place in the group is sought before the assignment is written, so a type that finds
        // none leaves no aircraft assigned.
        const int into = group.FindOrAddSlot(type);
        if (into < 0) break;
        group.AddCount(into, CAirList::kNotMoved, n);
        m_nAssigned[slot] = n;
        m_nLoadout[slot] = kMissionRecon;
        wanted -= n;
    }
}

bool CAirOrganizeBase::OrganizeReconnaissance(const AirPlanningWorld& world) {
    if (!m_pSource) return false;
    CBomberList list;
    CollectReconAircraft(list);
    TraceList("爆撃機リスト", list);
    if (list.GetSize() == 0) return false;
    list.SortByRange();
    TraceList("距離ソート後", list);
    const int reach = list.GetRangeForThree();
    if (reach < 0) return false;
    // For now the distance is the reach itself; it is replaced once a target is chosen.
    m_nDistance = reach;
    FlaggedTrace(CFUSAAIROPERATION, kAirOperationChannel, "%*s航続%dで設定", kScoutTraceIndent, "", reach);

    CBasePoint* target = PickReconTarget(reach, world);
    if (!target) return false;
    const CString name = target->GetDisplayName();
    FlaggedTrace(CFUSAAIROPERATION, kAirOperationChannel, "%*s目標は%s", kScoutTraceIndent, "", name.GetString());
    if (world.header.IsRecentReconTarget(target)) {
        TraceScout("前に偵察しているからやめ");
        return false;
    }
    // The target is stored only after it has passed the test for recent scouting.
    m_pTarget = target;
    // The point distance is turned into kilometres, the unit of the ranges AssignRecon compares it
    // with. This has to come before AssignRecon, which would otherwise test the types against the
    // reach.
    m_nDistance = PointDistance(m_pSource->GetPosition(), target->GetPosition()) * CBaseArray::kCellKm;

    CAirList group(kMaxTypes);
    AssignRecon(list, group);
    RecountAssigned();
    TraceScout("編成後データ");
    if (CheckFlags[CFUSAAIROPERATION]) TraceOrganisation(kAirOperationChannel, kScoutListIndent);
    FlaggedTrace(CFUSAAIROPERATION, kAirOperationChannel, "%*s総機数%d", kScoutTraceIndent, "", m_nAssignedTotal);
    return m_nAssignedTotal > 0;
}
