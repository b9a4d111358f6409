// The computer's bombing from one of its bases: against a Japanese fleet at sea, a Japanese base,
// or a factory base of the home islands (from the bases within reach of Tokyo, or from the western
// US bases with their long-range bombers). Each routine fixes how far the strike can reach, finds
// the target, assigns bombers and escorts slot by slot and picks the loadout rows; the caller
// launches the strike when the routine says it is worth flying and deletes the organiser otherwise.
#include <algorithm>

#include "air/AirMissionCodes.h"
#include "air/AirOrganizeBase.h"
#include "air/AirPlanningWorld.h"
#include "air/BomberKeyTypes.h"
#include "air/BomberList.h"
#include "air/StrategicTargetTable.h"
#include "core/CheckFlags.h"
#include "core/DebugTrace.h"
#include "core/FlaggedTrace.h"
#include "model/Air.h"
#include "model/AirListPlus.h"
#include "model/AirTables.h"
#include "model/Base.h"
#include "model/TF.h"

namespace {

// FlaggedTrace and TraceOrganisation both write to this channel, so the titles and the tables
// below them stay together.
constexpr int kAirOperationChannel = 21;

// Airfields a bomber needs: heavy bombers the largest, seaplanes none.
constexpr int kAirfieldForBombers = 60;
constexpr int kAirfieldForHeavyBombers = 100;
// PBYs a base keeps for its patrols, more at a large PBY base.
constexpr int kPbyKeptSmall = 12;
constexpr int kPbyKeptLarge = 24;
// A strong base is struck with everything in reach, a weak one with at most this many bombers.
constexpr int kBombersForStrongBase = 10000;
constexpr int kBombersForWeakBase = 80;
// A base with this many fighters is escorted against whatever the bombers' number.
constexpr int kFightersWorthEscort = 20;
// How far from Tokyo a heavy bomber raids Japan: the long-range type, the B36s and the rest.
constexpr int kStrategicReachLongRange = 3000;
constexpr int kStrategicReachB36 = 8000;
constexpr int kStrategicReach = 2000;
// The western bases' raids reach every target.
constexpr int kWesternBomberRange = 10000;
// A strategic raid needs this many heavy bombers at the base, and every raid this many aircraft.
constexpr int kStrategicBombersNeeded = 50;
constexpr int kStrikeAircraftNeeded = 10;
// The chooser's bombing kinds.
constexpr int kChosenHighAltitude = 2;
constexpr int kChosenNight = 3;
// Accepted by the western routine alone; OrganizeStrategicBombing turns a day raid down.
constexpr int kChosenDay = 4;

// The format has to begin with %*s and hold no other conversion: indent is its width and the empty
// string its text. Lines that print values call FlaggedTrace directly.
void Trace(const char* format, int indent) { FlaggedTrace(CFUSAAIROPERATION, kAirOperationChannel, format, indent, ""); }

void TraceList(const char* title, int indent, const CBomberList& list) {
    Trace(title, indent);
    // The list's own Trace is given a channel but no flag, so the flag is tested here; otherwise
    // the table would be asked for without its title.
    if (CheckFlags[CFUSAAIROPERATION]) list.Trace(kAirOperationChannel, indent + 2);
}

// The stage's title and the organiser after it.
void TraceStage(const CAirOrganizeBase& organiser, const char* title) {
    Trace(title, 4);
    if (CheckFlags[CFUSAAIROPERATION]) organiser.TraceOrganisation(kAirOperationChannel, 6);
}

// A mobility of 0 marks a loadout row the type does not have. Callers test this before they rely
// on the row's range.
bool RowExists(const CAir& type, int row) { return type.GetMission(row).m_nMobility != 0; }

int RowRange(const CAir& type, int row) { return type.GetMission(row).m_nRange; }

// The row exists and its range covers the distance.
bool RowReaches(const CAir& type, int row, int distance) {
    // The limit is inclusive: a row of range 800 serves a distance of 800 but not 801.
    return RowExists(type, row) && RowRange(type, row) >= distance;
}

bool Bomb1CarriesTorpedo(const CAir& type) {
    return RowExists(type, kMissionBomb1) && type.GetMission(kMissionBomb1).m_nBombType == kBombTorpedo;
}

} // namespace

// --- collecting

int CAirOrganizeBase::PbyKeep() const {
    // Without a base the smaller reserve of 12 applies.
    const CBase* base = GetBase();
    return base && base->m_bPbyRelay ? kPbyKeptLarge : kPbyKeptSmall;
}

// Lists slots with unmoved aircraft and a 爆撃１ row of positive range. The target is not known yet,
// so no distance is tested; the list serves to find out how far a strike could go.
void CAirOrganizeBase::CollectBombers(CBomberList& list) const {
    const CBase* base = GetBase();
    const int airfield = base ? base->GetAirfield() : 0;
    for (int slot = 0; slot < kSlots; ++slot) {
        CAir* type = m_AirList.GetAir(slot);
        if (!type || type->m_nRole != kAirRoleBomber || type->m_bSunderland) continue;
        if (!RowExists(*type, kMissionBomb1) || RowRange(*type, kMissionBomb1) <= 0) continue;
        const int ready = m_AirList.GetCount(slot, CAirList::kNotMoved);
        if (ready <= 0) continue;
        // A PBY slot counts only when it has more ready than the reserve: with a reserve of 12, 12
        // ready are passed over and 13 are listed.
        if (type->m_bPby && ready - PbyKeep() <= 0) continue;
        // The kind decides the field: 100 for heavy bombers, 0 for seaplanes, 60 for the rest. A
        // base with an airfield of 80 therefore lists light bombers and seaplanes but no heavy
        // bombers.
        const int needed = type->m_nKind == kAirKindHeavyBomber ? kAirfieldForHeavyBombers
                           : type->m_nKind == kAirKindSeaplane  ? 0
                                                                : kAirfieldForBombers;
        if (airfield < needed) continue;
        list.Add(type, ready, RowRange(*type, kMissionBomb1));
    }
}

void CAirOrganizeBase::CollectFighters(CBomberList& list) const {
    const CBase* base = GetBase();
    // One test for the whole base, as no fighter is listed from a smaller field whatever its kind.
    if (!base || base->GetAirfield() < kAirfieldForBombers) return;
    for (int slot = 0; slot < kSlots; ++slot) {
        CAir* type = m_AirList.GetAir(slot);
        const int ready = m_AirList.GetCount(slot, CAirList::kNotMoved);
        // The 爆撃１ range is listed without asking whether the row exists or reaches; AssignEscorts
        // and AddCannonFighters test that with RowReaches before they take the type.
        if (type && type->m_nRole == kAirRoleFighter && ready > 0) list.Add(type, ready, RowRange(*type, kMissionBomb1));
    }
}

// Here m_nDistance must still be the base's distance from Tokyo, set before
// OrganizeStrategicBombing is called. That routine later replaces it with the distance to the
// chosen target.
void CAirOrganizeBase::CollectStrategicBombers(CBomberList& list, const BomberKeyTypes& keys) const {
    for (int slot = 0; slot < kSlots; ++slot) {
        CAir* type = m_AirList.GetAir(slot);
        if (!type || type->m_nKind != kAirKindHeavyBomber) continue;
        if (!RowExists(*type, kMissionBomb1) || RowRange(*type, kMissionBomb1) <= 0) continue;
        const int ready = m_AirList.GetCount(slot, CAirList::kNotMoved);
        if (ready <= 0) continue;
        // The long-range test comes first, then the B36 mark, then the general limit. At 2500 from
        // Tokyo a plain heavy bomber (2000) drops out, while a long-range type (3000) and a B36
        // (8000) stay.
        const int reach = keys.IsLongRangeHeavy(type) ? kStrategicReachLongRange
                          : type->m_bB36              ? kStrategicReachB36
                                                      : kStrategicReach;
        if (m_nDistance > reach) continue;
        list.Add(type, ready, RowRange(*type, kMissionBomb1));
    }
}

void CAirOrganizeBase::CollectWesternBombers(CBomberList& list) const {
    for (int slot = 0; slot < kSlots; ++slot) {
        CAir* type = m_AirList.GetAir(slot);
        const int ready = m_AirList.GetCount(slot, CAirList::kNotMoved);
        // The fixed range stands in for the type's own row, so neither this list nor
        // AssignWesternBombers asks whether a row reaches the target.
        if (type && type->m_bB36 && ready > 0) list.Add(type, ready, kWesternBomberRange);
    }
}

// --- assigning

bool CAirOrganizeBase::AssignToGroup(CAirList& group, int slot, int n, int loadout) {
    CAir* type = m_AirList.GetAir(slot);
    // The group's capacity is what enforces the type limit. A type already in the group gets its
    // old slot back; a negative result means no room, and the return comes before anything is
    // changed.
    const int groupSlot = group.FindOrAddSlot(type);
    if (groupSlot < 0) return false;
    // The old count is taken out first, so n replaces it instead of adding to it. When 12 fighters
    // go as escorts and AddCannonFighters then takes all 30, the group holds 30, not 42, the same
    // as m_nAssigned.
    group.SubtractCount(groupSlot, CAirList::kNotMoved, group.GetCount(groupSlot, CAirList::kNotMoved));
    group.AddCount(groupSlot, CAirList::kNotMoved, n);
    m_nAssigned[slot] = n;
    m_nLoadout[slot] = loadout;
    return true;
}

// AssignToGroup and the loadout routines write the arrays directly, which leaves the totals, the
// supplies and the range out of date. Each routine that changes a count or a row ends with this
// call.
void CAirOrganizeBase::FinishAssignment() {
    RecountAssigned();
    RecomputeSupplies();
    UpdateRange();
}

void CAirOrganizeBase::AssignBombers(CAirList& group, bool allHeavy) {
    const CBase* base = GetBase();
    const int airfield = base ? base->GetAirfield() : 0;
    int need = 0;
    // Against a base the wish is 10000 or 80 bombers by its strength. Against a fleet it is half
    // the surveyed steps, rounded down: 61 steps ask for 30 bombers, and 1 step asks for none.
    if (m_nTargetClass == kTargetClassFree)
        need = m_nTargetStrength == kBombingTargetStrong ? kBombersForStrongBase : kBombersForWeakBase;
    else
        need = m_nTargetSteps / 2;
    // Reset before the passes because the escort rules read it afterwards, even when no bomber is
    // found.
    m_nBombersAssigned = 0;
    // Light bombers first, then carrier bombers, heavy bombers and the PBYs the base can spare.
    for (int pass = 0; pass < 4 && need > 0; ++pass) {
        // The pass fixes the kind and the slot order decides within it. With 80 needed, 50 light
        // bombers and 40 carrier bombers ready, all 50 light ones go and 30 of the carrier
        // bombers.
        for (int slot = 0; slot < kSlots && need > 0; ++slot) {
            const CAir* type = m_AirList.GetAir(slot);
            // A slot served in an earlier pass is left alone, as AssignToGroup would replace its
            // count.
            if (!type || m_nAssigned[slot] > 0) continue;
            int n = m_AirList.GetCount(slot, CAirList::kNotMoved);
            switch (pass) {
            case 0:
                if (type->m_nKind != kAirKindLightBomber || airfield < kAirfieldForBombers) continue;
                break;
            case 1:
                if (type->m_nKind != kAirKindCarrierBomber || airfield < kAirfieldForBombers) continue;
                break;
            case 2:
                if (type->m_nKind != kAirKindHeavyBomber || airfield < kAirfieldForHeavyBombers) continue;
                break;
            default:
                if (!type->m_bPby) continue;
                // Aircraft that have moved still count towards the reserve. With 20 ready, 4 moved
                // and a reserve of 12, the limit is min(20, 24 - 12) = 12.
                n = std::min(n, m_AirList.GetCount(slot, CAirList::kBoth) - PbyKeep());
                break;
            }
            if (n <= 0) continue;
            // With allHeavy set, only types whose 爆撃１ row carries a torpedo may go, PBYs included.
            if (allHeavy && !Bomb1CarriesTorpedo(*type)) continue;
            if (!RowReaches(*type, kMissionBomb1, m_nDistance)) continue;
            const int take = std::min(n, need);
            // A fifth type ends all the passes, not just this one, even if a later slot holds a
            // type already in the group. The totals are brought up to date before leaving.
            if (!AssignToGroup(group, slot, take, kMissionBomb1)) {
                FinishAssignment();
                return;
            }
            m_nBombersAssigned += take;
            need -= take;
        }
    }
    FinishAssignment();
}

// Runs after AssignBombers, since the number of escorts follows from m_nBombersAssigned. The early
// returns can leave out FinishAssignment because nothing has been assigned by then.
void CAirOrganizeBase::AssignEscorts(const CBomberList& fighters, CAirList& group) {
    int escorts = 0;
    if (m_nTargetClass == kTargetClassFree) {
        // A target that is not a base gives null here and gets no escort.
        const auto* target = dynamic_cast<const CBase*>(m_pTarget);
        if (!target || target->GetAirfield() < kAirfieldForBombers) return;
        const int defenders = target->m_AirList.CountFighterRole();
        // The escort is dropped only when the defenders are both under a quarter of the bombers
        // and fewer than 20. For 80 bombers, 19 defenders (76 < 80) bring none, while 20 bring up
        // to 160 fighters.
        if (defenders * 4 < m_nBombersAssigned && defenders < kFightersWorthEscort) return;
        escorts = 2 * m_nBombersAssigned;
    } else {
        // Against a fleet only carriers call for an escort, then one fighter for each bomber.
        if (m_nTargetCarriers == 0) return;
        escorts = m_nBombersAssigned;
    }
    for (int i = 0; i < fighters.GetSize() && escorts > 0; ++i) {
        const CAir* type = fighters.GetType(i);
        // The list holds types in sorted order, so each has to be traced back to its slot in the
        // base's copy; the counts are kept by slot.
        const int slot = m_AirList.FindSlot(type);
        if (!type || slot < 0 || m_nAssigned[slot] > 0) continue;
        if (!RowReaches(*type, kMissionBomb1, m_nDistance)) continue;
        const int take = std::min(m_AirList.GetCount(slot, CAirList::kNotMoved), escorts);
        if (take <= 0) continue;
        if (!AssignToGroup(group, slot, take, kMissionBomb1)) break;
        escorts -= take;
    }
    FinishAssignment();
}

// Adds every ready cannon-armed fighter that reaches, whether or not AssignEscorts found an escort
// worthwhile. It must follow AssignEscorts: it does not skip slots already assigned but raises
// them to their full ready count.
void CAirOrganizeBase::AddCannonFighters(const CBomberList& fighters, CAirList& group) {
    if (m_nTargetClass != kTargetClassFree) return;
    for (int i = 0; i < fighters.GetSize(); ++i) {
        const CAir* type = fighters.GetType(i);
        const int slot = m_AirList.FindSlot(type);
        if (!type || slot < 0 || type->m_nFixedCannonPower == 0) continue;
        if (!RowReaches(*type, kMissionBomb1, m_nDistance)) continue;
        const int ready = m_AirList.GetCount(slot, CAirList::kNotMoved);
        if (ready <= 0) continue;
        if (!AssignToGroup(group, slot, ready, kMissionBomb1)) break;
    }
    FinishAssignment();
}

// The group holds types while the rows are kept by slot, so a type's choice is written to every
// slot of the copy that holds it. Escorts are in the group too and go through the same choice.
void CAirOrganizeBase::ChooseFleetLoadouts(const CAirList& group) {
    Trace("%*s☆艦隊爆撃装備変更処理チェック", 4);
    for (int g = 0; g < group.m_nCapacity; ++g) {
        const CAir* type = group.GetAir(g);
        if (!type) continue;
        FlaggedTrace(CFUSAAIROPERATION, kAirOperationChannel, "%*s%sの装備", 6, "", type->m_strShortName.GetString());
        FlaggedTrace(CFUSAAIROPERATION, kAirOperationChannel, "%*s装備２機動力%d", 8, "",
                     type->GetMission(kMissionBomb2).m_nMobility);
        // The bomb's name is fetched only when it will be traced.
        if (CheckFlags[CFUSAAIROPERATION]) {
            CString bomb;
            type->GetBombName(kMissionBomb1, bomb);
            FlaggedTrace(CFUSAAIROPERATION, kAirOperationChannel, "%*s装備１武装%s", 8, "", bomb.GetString());
        }
        FlaggedTrace(CFUSAAIROPERATION, kAirOperationChannel, "%*s装備２航続%d", 8, "", RowRange(*type, kMissionBomb2));
        // A torpedo stays a torpedo; otherwise the 爆撃２ row when it reaches.
        const bool second = !Bomb1CarriesTorpedo(*type) && RowReaches(*type, kMissionBomb2, m_nDistance);
        if (second) Trace("%*s装備２に変更", 8);
        for (int slot = 0; slot < kSlots; ++slot)
            if (m_AirList.GetAir(slot) == type) m_nLoadout[slot] = second ? kMissionBomb2 : kMissionBomb1;
    }
    // Supplies and range depend on the rows, so they are worked out again although no count has
    // changed.
    FinishAssignment();
}

// Unlike the choice against a fleet, a torpedo on 爆撃１ gives way to 爆撃２ whenever that row reaches.
void CAirOrganizeBase::ChooseRowsByRange(const CAirList& group) {
    for (int g = 0; g < group.m_nCapacity; ++g) {
        const CAir* type = group.GetAir(g);
        if (!type) continue;
        const int row = RowReaches(*type, kMissionBomb2, m_nDistance) ? kMissionBomb2 : kMissionBomb1;
        for (int slot = 0; slot < kSlots; ++slot)
            if (m_AirList.GetAir(slot) == type) m_nLoadout[slot] = row;
    }
    FinishAssignment();
}

// Takes all ready aircraft of each fitting slot, with no upper number. By now m_nDistance is the
// distance to the chosen target, so a type listed for its reach to Tokyo can still fall out here.
void CAirOrganizeBase::AssignStrategicBombers(CAirList& group) {
    m_nBombersAssigned = 0;
    for (int slot = 0; slot < kSlots; ++slot) {
        const CAir* type = m_AirList.GetAir(slot);
        if (!type || type->m_nKind != kAirKindHeavyBomber || m_nAssigned[slot] > 0) continue;
        if (!RowReaches(*type, kMissionBomb1, m_nDistance)) continue;
        const int ready = m_AirList.GetCount(slot, CAirList::kNotMoved);
        if (ready <= 0) continue;
        if (!AssignToGroup(group, slot, ready, kMissionBomb1)) break;
        m_nBombersAssigned += ready;
    }
    FinishAssignment();
}

void CAirOrganizeBase::AssignWesternBombers(CAirList& group) {
    m_nBombersAssigned = 0;
    for (int slot = 0; slot < kSlots; ++slot) {
        const CAir* type = m_AirList.GetAir(slot);
        if (!type || !type->m_bB36 || m_nAssigned[slot] > 0) continue;
        const int ready = m_AirList.GetCount(slot, CAirList::kNotMoved);
        if (ready <= 0) continue;
        if (!AssignToGroup(group, slot, ready, kMissionBomb1)) break;
        m_nBombersAssigned += ready;
    }
    FinishAssignment();
}

void CAirOrganizeBase::AssignStrategicEscorts(CAirList& group, const StrategicTargetCandidate& candidate, int kind) {
    const bool night = kind == kChosenNight;
    // Escorts only where the defenders could matter.
    const int defence = night ? candidate.nightFighters : candidate.highAltitudeFighters;
    // Integer arithmetic on purpose-built numbers: with 100 bombers, 49 defending fighters bring
    // no escort and 50 bring up to 100. At night only the candidate's night fighters count.
    if (defence * 2 < m_nBombersAssigned) return;
    int escorts = m_nBombersAssigned;
    // The outer loop sets the preference: land fighters from all slots are used up before carrier
    // fighters, and those before twin-engine fighters.
    for (const int fighterKind : {kAirKindLandFighter, kAirKindCarrierFighter, kAirKindTwinFighter}) {
        for (int slot = 0; slot < kSlots && escorts > 0; ++slot) {
            const CAir* type = m_AirList.GetAir(slot);
            if (!type || type->m_nKind != fighterKind || type->m_nNationality != kAirNationUsa) continue;
            // On a night raid a fighter also has to be able to fly at night.
            if (m_nAssigned[slot] > 0 || (night && !type->m_bNightFlight)) continue;
            if (!RowReaches(*type, kMissionBomb1, m_nDistance)) continue;
            const int take = std::min(m_AirList.GetCount(slot, CAirList::kNotMoved), escorts);
            if (take <= 0) continue;
            if (!AssignToGroup(group, slot, take, kMissionBomb1)) {
                FinishAssignment();
                return;
            }
            escorts -= take;
        }
    }
    FinishAssignment();
}

void CAirOrganizeBase::SetStrategicLoadouts() {
    for (int slot = 0; slot < kSlots; ++slot) {
        const CAir* type = m_AirList.GetAir(slot);
        if (!type) continue;
        // Only bombers that fly may change to 爆撃２, and only when it reaches. Escorts and idle
        // slots are put on 爆撃１.
        const bool second = type->m_nRole == kAirRoleBomber && m_nAssigned[slot] > 0 &&
                            RowReaches(*type, kMissionBomb2, m_nDistance);
        m_nLoadout[slot] = second ? kMissionBomb2 : kMissionBomb1;
    }
    FinishAssignment();
}

// --- the four strikes

bool CAirOrganizeBase::OrganizeFleetBombing(const AirPlanningWorld& world, const BomberKeyTypes& keys) {
    CBomberList bombers;
    CollectBombers(bombers);
    TraceList("%*s爆撃機リスト", 4, bombers);
    if (bombers.GetTotal() == 0) return false;
    bombers.SortByRange();
    TraceList("%*s距離ソート後", 4, bombers);
    const int range = bombers.GetRangeForTen(keys);
    if (range < 0) return false;
    // Set before the assignment because the row tests compare with m_nDistance. It is the strike's
    // reach, so a type with a shorter 爆撃１ range stays behind.
    m_nDistance = range;
    FlaggedTrace(CFUSAAIROPERATION, kAirOperationChannel, "%*s航続%dで設定", 4, "", range);

    CTF* fleet = FindTargetFleet(range, world);
    if (!fleet) return false;
    m_pTarget = fleet;
    FlaggedTrace(CFUSAAIROPERATION, kAirOperationChannel, "%*s目標%s", 4, "", fleet->GetName().GetString());
    int allHeavy = 0;
    // Must come before AssignBombers and AssignEscorts, which use the steps for the number of
    // bombers and the carriers to decide on an escort.
    SurveyTargetFleet(allHeavy, world);
    FlaggedTrace(CFUSAAIROPERATION, kAirOperationChannel, "%*s目標ステータス ｽﾃｯﾌﾟ%d 空母数%d", 4, "", m_nTargetSteps,
                 m_nTargetCarriers);

    CAirList group(kMaxTypes);
    AssignBombers(group, allHeavy != 0);
    TraceStage(*this, "%*s爆撃機編成後");
    CBomberList fighters;
    CollectFighters(fighters);
    TraceList("%*s戦闘機リスト", 4, fighters);
    fighters.SortFighters();
    TraceList("%*sソート後", 4, fighters);
    AssignEscorts(fighters, group);
    TraceStage(*this, "%*s戦闘機編成後");

    ChooseFleetLoadouts(group);
    TraceStage(*this, "%*s編成後データ");
    const int aircraft = group.GetTotal(CAirList::kNotMoved);
    FlaggedTrace(CFUSAAIROPERATION, kAirOperationChannel, "%*s総機数%d", 4, "", aircraft);
    // A fleet strike has no minimum of ten: one aircraft is enough to go on to the flak estimate,
    // which has the last word.
    return aircraft > 0 && EstimateFlak(aircraft, false, world);
}

bool CAirOrganizeBase::OrganizeTacticalBombing(const AirPlanningWorld& world, const BomberKeyTypes& keys) {
    CBomberList bombers;
    CollectBombers(bombers);
    TraceList("%*s爆撃機リスト", 4, bombers);
    if (bombers.GetTotal() == 0) return false;
    bombers.SortByRange();
    TraceList("%*s距離ソート後", 4, bombers);
    const int range = bombers.GetRangeForTen(keys);
    if (range < 0) return false;
    m_nDistance = range;
    FlaggedTrace(CFUSAAIROPERATION, kAirOperationChannel, "%*s航続%dで設定", 4, "", range);

    CBase* target = SearchBombingTarget(range, world);
    if (!target) return false;
    m_pTarget = target;
    FlaggedTrace(CFUSAAIROPERATION, kAirOperationChannel, "%*s目標%s ｱﾀｯｸﾚﾍﾞﾙ%d", 4, "", target->GetName().GetString(),
                 m_nTargetStrength);

    CAirList group(kMaxTypes);
    AssignBombers(group, false);
    TraceStage(*this, "%*s爆撃機編成後");
    CBomberList fighters;
    CollectFighters(fighters);
    TraceList("%*s戦闘機リスト", 4, fighters);
    fighters.SortFighters();
    TraceList("%*sソート後", 4, fighters);
    AssignEscorts(fighters, group);
    // Placed after the escorts so that its full counts replace theirs, and before the rows are
    // chosen so that these fighters get one too.
    AddCannonFighters(fighters, group);
    TraceStage(*this, "%*s戦闘機編成後");
    ChooseRowsByRange(group);
    TraceStage(*this, "%*s編成後データ");

    const int aircraft = group.GetTotal(CAirList::kNotMoved);
    FlaggedTrace(CFUSAAIROPERATION, kAirOperationChannel, "%*s総機数%d", 4, "", aircraft);
    // Fighters count as well: 6 bombers with 4 escorts make the ten.
    if (aircraft < kStrikeAircraftNeeded) return false;
    if (!EstimateFlak(aircraft, true, world) || !CheckTargetNotDecoy(aircraft, *target, world)) return false;
    // The worth check wants the strike as an air group, so one is built from the assignment just
    // for this test; the launch makes its own.
    CAirListPlus flying(kMaxTypes);
    AddAssignedAir(flying);
    return CheckBombingWorth(flying, *target, world);
}

bool CAirOrganizeBase::FinishStrategic(const CAirList& group, int mission) {
    const int aircraft = group.GetTotal(CAirList::kNotMoved);
    FlaggedTrace(CFUSAAIROPERATION, kAirOperationChannel, "%*s総機数%d", 4, "", aircraft);
    if (aircraft < kStrikeAircraftNeeded) return false;
    // The mission changes only once the strike is large enough; a refused raid keeps the old one.
    m_nMission = mission;
    return true;
}

bool CAirOrganizeBase::OrganizeStrategicBombing(IStrategicTargetChooser& chooser, const BomberKeyTypes& keys) {
    CBase* base = GetBase();
    if (!base) return false;
    CBomberList bombers;
    CollectStrategicBombers(bombers, keys);
    TraceList("%*s爆撃機リスト", 4, bombers);
    FlaggedTrace(CFUSAAIROPERATION, kAirOperationChannel, "%*s重爆総数(50未満は不可)%d", 4, "", bombers.GetTotal());
    // The total runs over all listed types, so 30 of one and 20 of another suffice.
    if (bombers.GetTotal() < kStrategicBombersNeeded) return false;

    StrategicTargetTable table;
    chooser.ChooseStrategicBombingTarget(*base, table, bombers, false);
    const StrategicTargetCandidate* chosen = table.GetChosen();
    const int kind = table.chosenMission;
    // Nothing of the organiser has been changed up to here, so a refusal leaves its distance and
    // target as they were.
    if (!chosen || (kind != kChosenHighAltitude && kind != kChosenNight)) return false;
    // Replaces the distance from Tokyo. It has to follow CollectStrategicBombers, which needs the
    // old value, and precede the assignment, which needs the new one.
    m_nDistance = chosen->distance;
    m_pTarget = chosen->base;

    CAirList group(kMaxTypes);
    AssignStrategicBombers(group);
    TraceStage(*this, "%*s爆撃機編成後");
    // Needs the bomber count from the step before, both for the threshold and for the number of
    // escorts.
    AssignStrategicEscorts(group, *chosen, kind);
    TraceStage(*this, "%*s戦闘機編成後");
    SetStrategicLoadouts();
    TraceStage(*this, "%*s編成後データ");
    return FinishStrategic(group, kind == kChosenNight ? kAirMissionNightBombing : kAirMissionHighAltitudeBombing);
}

bool CAirOrganizeBase::OrganizeWesternStrategicBombing(IStrategicTargetChooser& chooser) {
    CBase* base = GetBase();
    if (!base) return false;
    CBomberList bombers;
    CollectWesternBombers(bombers);
    TraceList("%*s爆撃機リスト", 4, bombers);
    FlaggedTrace(CFUSAAIROPERATION, kAirOperationChannel, "%*s重爆総数(50未満は不可)%d", 4, "", bombers.GetTotal());
    if (bombers.GetTotal() < kStrategicBombersNeeded) return false;

    StrategicTargetTable table;
    chooser.ChooseStrategicBombingTarget(*base, table, bombers, true);
    const StrategicTargetCandidate* chosen = table.GetChosen();
    if (!chosen) return false;
    int mission = 0;
    // The chooser's kind becomes one of the three strategic missions; any other value ends the
    // routine before target and distance are set.
    switch (table.chosenMission) {
    case kChosenHighAltitude: mission = kAirMissionStrategicHigh; break;
    case kChosenNight: mission = kAirMissionStrategicNight; break;
    case kChosenDay: mission = kAirMissionStrategicDay; break;
    default: return false;
    }
    m_nDistance = chosen->distance;
    m_pTarget = chosen->base;

    CAirList group(kMaxTypes);
    // No escort or loadout step follows, so the bombers keep the 爆撃１ row given here.
    AssignWesternBombers(group);
    TraceStage(*this, "%*s爆撃機編成後");
    return FinishStrategic(group, mission);
}

// Does not test the trace flag itself; TraceStage does so before calling it.
void CAirOrganizeBase::TraceOrganisation(int channel, int indent) const {
    CString line;
    for (int slot = 0; slot < kSlots; ++slot) {
        const CAir* type = m_AirList.GetAir(slot);
        if (!type) continue;
        line.Format("%*s%-12s 未%3d 済%3d 編%3d 任務%2d", indent, "", type->m_strShortName.GetString(),
                    m_AirList.GetCount(slot, CAirList::kNotMoved), m_AirList.GetCount(slot, CAirList::kMoved),
                    m_nAssigned[slot], m_nLoadout[slot]);
        DebugTrace(channel, line);
    }
}
