// The computer's carrier strikes from a task force: against a Japanese fleet it finds, against a
// Japanese base, and the counter-attack on the fleet it has just met.
#include <algorithm>
#include <memory>

#include "air/AirMissionCodes.h"
#include "air/AirOrganizeForce.h"
#include "air/AirPlanningWorld.h"
#include "air/BomberKeyTypes.h"
#include "air/BomberList.h"
#include "air/ResponseLevel.h"
#include "core/CheckFlags.h"
#include "core/FlaggedTrace.h"
#include "model/Air.h"
#include "model/AirTables.h"
#include "model/AppHelpers.h"
#include "model/Base.h"
#include "model/BaseArray.h"
#include "model/Ship.h"
#include "model/ShipArray.h"
#include "model/TF.h"

namespace {

constexpr int kAirOperationChannel = 21;
// A strike flies four types at most.
constexpr int kStrikeTypes = 4;
// No maximum for an assignment.
constexpr int kNoMaximum = -1;
// A strike of this many or fewer is not worth flying.
constexpr int kSmallestStrike = 10;
// Escorts for a raid on a base: a field this size at least, and a defence worth the name.
constexpr int kEscortedAirfield = 60;
// Enough defenders to call for escorts however large the bomber force is.
constexpr int kDefendingFighters = 20;
// Bombers against a weak base and against a strong one.
constexpr int kWeakBaseBombers = 80;
// So high that ready aircraft, fuel and strike slots normally set the limit instead.
constexpr int kStrongBaseBombers = 10000;
// A counter-attack needs this share (per cent) of the target's high-angle guns in aircraft.
constexpr int kCounterAttackGunShare = 40;

void Trace(const char* format, int indent = 4) {
    FlaggedTrace(CFUSAAIROPERATION, kAirOperationChannel, format, indent, "");
}

void TraceNumber(const char* format, int n) { FlaggedTrace(CFUSAAIROPERATION, kAirOperationChannel, format, 4, "", n); }

void TraceName(const char* format, const CBasePoint& point) {
    FlaggedTrace(CFUSAAIROPERATION, kAirOperationChannel, format, 4, "", point.GetName().GetString());
}

void TraceList(const char* heading, const CBomberList& list) {
    Trace(heading);
    if (CheckFlags[CFUSAAIROPERATION]) list.Trace(kAirOperationChannel, 6);
}

void TraceStrike(const char* heading, const CAirList& strike) {
    Trace(heading);
    if (CheckFlags[CFUSAAIROPERATION]) strike.TraceList(kAirOperationChannel, 6);
}

int DistanceKm(const CBasePoint& a, const CBasePoint& b) {
    return PointDistance(a.GetPosition(), b.GetPosition()) * CBaseArray::kCellKm;
}

} // namespace

// The one way into a strike for bombers and escorts alike. It books the aircraft on the ship and
// counts the same number in the strike, so the two agree, and returns that number for the caller's
// budget. The load booked is provisional: the loadout step that follows may change it.
int CAirOrganizeForce::TakeForStrike(int ship, int slot, int budget, CAirList& strike) {
    CAir* type = GetSlotAir(ship, slot);
    // This looks for room without claiming it. The slot is added further down, once n is above
    // zero, so a type that cannot fly uses up none of the strike's few slots.
    if (!type || strike.FindSlotOrEmpty(type) < 0) return 0;
    const int n = CapByFuel(ship, slot, std::min(m_shipAir[ship].GetCount(slot, CAirList::kNotMoved), budget));
    if (n <= 0) return 0;
    AssignWithinFuel(ship, slot, n, kMissionBomb1);
    strike.AddCount(strike.FindOrAddSlot(type), CAirList::kNotMoved, n);
    return n;
}

// Changes the load in each matching slot of the force, including slots with no aircraft assigned.
// The fuel need stays right, because AssignWithinFuel charges by m_nFuel and not by load.
void CAirOrganizeForce::SetLoadoutOfType(const CAir* type, int row) {
    const int ships = UsedShips();
    for (int i = 0; i < ships; ++i)
        for (int j = 0; j < kShipSlots; ++j)
            if (type && GetSlotAir(i, j) == type) m_loadout[i][j] = row;
}

// Lists ready carrier bombers with the range of their first bomb load, which is the range the
// later distance checks go by.
void CAirOrganizeForce::CollectCarrierBombers(CBomberList& list) const {
    const int ships = UsedShips();
    for (int i = 0; i < ships; ++i) {
        if (!IsFlyingShip(i)) continue;
        for (int j = 0; j < kShipSlots; ++j) {
            CAir* type = GetSlotAir(i, j);
            if (!type) break;
            const int ready = m_shipAir[i].GetCount(j, CAirList::kNotMoved);
            if (ready > 0 && type->m_nKind == kAirKindCarrierBomber)
                list.Add(type, ready, type->GetMission(kMissionBomb1).m_nRange);
        }
    }
}

// Sends one bomber for every four steps of the target, so m_nTargetSteps must be known beforehand.
// A fleet of 90 steps asks for 22 bombers, or 15 when the maximum is 15; fewer than 4 steps ask
// for none. The list order decides who flies. m_nBombersAssigned is left for AssignEscorts and for
// sharing out the maximum.
void CAirOrganizeForce::AssignBombers(const CBomberList& list, CAirList& strike, int maximum, bool allHeavy) {
    strike.Clear();
    int budget = m_nTargetSteps / 4;
    // kNoMaximum is negative and must be ruled out first, or it would cut the budget below zero. A
    // maximum of 0 is a true limit and sends nothing.
    if (maximum != kNoMaximum && budget > maximum) budget = maximum;
    m_nBombersAssigned = 0;
    const int ships = UsedShips();
    for (int e = 0; e < list.GetSize() && budget > 0; ++e) {
        CAir* type = list.GetType(e);
        if (!type || list.GetRange(e) < m_nDistance) continue;
        // With allHeavy set, only types whose first load is a torpedo may go.
        if (allHeavy && type->GetMission(kMissionBomb1).m_nBombType != kBombTorpedo) continue;
        // A full strike ends the whole search at the first type that finds no room, even if a
        // later type already has a slot.
        if (strike.FindSlotOrEmpty(type) < 0) return;
        for (int i = 0; i < ships && budget > 0; ++i) {
            if (!IsFlyingShip(i)) continue;
            const int j = FindShipSlot(i, type);
            if (j < 0) continue;
            const int n = TakeForStrike(i, j, budget, strike);
            m_nBombersAssigned += n;
            budget -= n;
        }
    }
}

// Runs after the bombers are assigned, since both the strike's size and m_nBombersAssigned set its
// terms. Against a fleet with carriers it adds up to one fighter per aircraft in the strike;
// against a fleet without carriers it adds none.
void CAirOrganizeForce::AssignEscorts(CAirList& strike, int maximum) {
    const int strikeTotal = strike.GetTotal(CAirList::kNotMoved) + strike.GetTotal(CAirList::kMoved);
    int budget = strikeTotal;
    if (m_nTargetClass == kTargetClassFree) {
        // A raid on a base is escorted only against a field that can put up a defence.
        const auto* base = dynamic_cast<const CBase*>(m_pTarget);
        if (!base || base->GetAirfield() < kEscortedAirfield) return;
        const int fighters = base->m_AirList.CountFighterRole();
        // Escorts stay home only when the defenders are below both limits. Against 40 bombers, 10
        // fighters are enough to call for escorts; against 100 bombers a quarter would be 25, but
        // 20 already suffice.
        if (fighters < m_nBombersAssigned / 4 && fighters < kDefendingFighters) return;
        // A raid of 30 bombers may take up to 60 escorts.
        budget = 2 * strikeTotal;
    } else if (m_nTargetCarriers == 0) {
        return;
    }
    if (maximum != kNoMaximum && budget > maximum) budget = maximum;
    const int ships = UsedShips();
    for (int i = 0; i < ships && budget > 0; ++i) {
        if (!IsFlyingShip(i)) continue;
        for (int j = 0; j < kShipSlots && budget > 0; ++j) {
            const CAir* type = GetSlotAir(i, j);
            // An empty slot is skipped and does not end the search, unlike in
            // CollectCarrierBombers.
            if (!type || type->m_nRole != kAirRoleFighter) continue;
            if (type->GetMission(kMissionBomb1).m_nRange < m_nDistance) continue;
            budget -= TakeForStrike(i, j, budget, strike);
        }
    }
}

// Must follow both assignment steps, because TakeForStrike books the first load and would
// overwrite the choice made here. Escorts in the strike are treated by the same rule as bombers.
void CAirOrganizeForce::SetFleetStrikeLoadouts(const CAirList& strike) {
    for (int s = 0; s < kStrikeTypes; ++s) {
        const CAir* type = strike.GetAir(s);
        if (!type) continue;
        const AirMissionRow& second = type->GetMission(kMissionBomb2);
        // Torpedo bombers keep their torpedoes; bombers take the second load when it reaches.
        const bool secondLoad = second.m_nMobility != 0 &&
                                type->GetMission(kMissionBomb1).m_nBombType != kBombTorpedo &&
                                second.m_nRange >= m_nDistance;
        SetLoadoutOfType(type, secondLoad ? kMissionBomb2 : kMissionBomb1);
    }
}

// Fills the budget in list order without clearing the strike, so the caller passes an empty one.
// Against a weak base, two ships with 50 ready bombers each would send 50 and 30, fuel permitting.
void CAirOrganizeForce::AssignBaseBombers(const CBomberList& list, CAirList& strike) {
    int budget = m_nTargetStrength == kBombingTargetStrong ? kStrongBaseBombers : kWeakBaseBombers;
    m_nBombersAssigned = 0;
    const int ships = UsedShips();
    for (int e = 0; e < list.GetSize() && budget > 0; ++e) {
        const CAir* type = list.GetType(e);
        if (!type || list.GetRange(e) < m_nDistance) continue;
        for (int i = 0; i < ships && budget > 0; ++i) {
            if (!IsFlyingShip(i)) continue;
            const int j = FindShipSlot(i, type);
            if (j < 0) continue;
            const int n = TakeForStrike(i, j, budget, strike);
            m_nBombersAssigned += n;
            budget -= n;
        }
    }
}

// Range alone decides here: torpedo types are not held back as they are against a fleet.
void CAirOrganizeForce::SetBaseStrikeLoadouts(const CAirList& strike) {
    for (int s = 0; s < kStrikeTypes; ++s) {
        const CAir* type = strike.GetAir(s);
        if (!type) continue;
        const bool reaches = type->GetMission(kMissionBomb2).m_nRange >= m_nDistance;
        SetLoadoutOfType(type, reaches ? kMissionBomb2 : kMissionBomb1);
    }
}

// Finds its own target: the bombers' range limits the search, and the target's steps and carriers
// then size the strike. A false return can come after aircraft have been assigned, so it means the
// plan must not be used.
bool CAirOrganizeForce::PlanFleetStrike(const AirPlanningWorld& world, const BomberKeyTypes& keys) {
    CopyShipLists();
    RecomputeFuel();
    m_nTargetClass = kTargetClassShipsInPort;
    CBomberList list;
    CollectCarrierBombers(list);
    TraceList("%*s爆撃機リスト", list);
    if (list.GetTotal() == 0) return false;
    list.SortByRange();
    TraceList("%*s距離ソート後", list);
    const int range = list.GetRangeForTen(keys);
    if (range == -1) return false;
    m_nDistance = range;
    TraceNumber("%*s航続%dで設定", range);
    CTF* target = FindTargetFleet(range, world);
    if (!target) return false;
    m_pTarget = target;
    // The real distance replaces the search range before types are filtered by it. If the search
    // used 500 km and the fleet lies at 300, a bomber with a range of 350 may still join.
    m_nDistance = DistanceKm(*m_pSource, *target);
    TraceName("%*s目標%s", *target);
    int allHeavy = 0;
    SurveyTargetFleet(allHeavy, world);
    FlaggedTrace(CFUSAAIROPERATION, kAirOperationChannel, "%*s目標ステータス ｽﾃｯﾌﾟ%d 空母数%d", 4, "", m_nTargetSteps,
                 m_nTargetCarriers);
    // The order by range has served its purpose in GetRangeForTen. Sorting again puts torpedo
    // bombers first in line for the budget in AssignBombers.
    list.SortTorpedoFirst();
    TraceList("%*s爆撃リスト魚雷ソート後", list);
    CAirList strike(kStrikeTypes);
    AssignBombers(list, strike, kNoMaximum, allHeavy != 0);
    TraceStrike("%*s爆撃機編成後", strike);
    AssignEscorts(strike, kNoMaximum);
    TraceStrike("%*s戦闘機編成後", strike);
    SetFleetStrikeLoadouts(strike);
    TraceOrganised();
    Recompute();
    const int total = m_airGroup.GetTotal(CAirList::kNotMoved);
    TraceNumber("%*s総機数%d", total);
    // Eleven aircraft is the least that passes, and the flak is estimated only for a strike of
    // that size.
    return total > kSmallestStrike && EstimateFlak(total, false, world);
}

// Follows the same course as the fleet strike, but the target's strength sets the number of
// bombers and the list keeps its order by range. kTargetClassFree makes AssignEscorts judge the
// base's airfield and fighters instead of counting carriers.
bool CAirOrganizeForce::PlanBaseStrike(const AirPlanningWorld& world, const BomberKeyTypes& keys) {
    CopyShipLists();
    RecomputeFuel();
    m_nTargetClass = kTargetClassFree;
    CBomberList list;
    CollectCarrierBombers(list);
    TraceList("%*s爆撃機リスト", list);
    list.SortByRange();
    TraceList("%*s距離ソート後", list);
    const int range = list.GetRangeForTen(keys);
    if (range == -1) return false;
    m_nDistance = range;
    TraceNumber("%*s航続%dで設定", range);
    CBase* target = SearchBombingTarget(range, world);
    if (!target) return false;
    m_pTarget = target;
    m_nDistance = DistanceKm(*m_pSource, *target);
    FlaggedTrace(CFUSAAIROPERATION, kAirOperationChannel, "%*s目標%s ｱﾀｯｸﾚﾍﾞﾙ%d", 4, "", target->GetName().GetString(),
                 m_nTargetStrength);
    // Set once a target is found, so a failed search leaves the mission as it was.
    m_nMission = kAirMissionDayBombing;
    CAirList strike(kStrikeTypes);
    AssignBaseBombers(list, strike);
    TraceStrike("%*s爆撃機編成後", strike);
    AssignEscorts(strike, kNoMaximum);
    TraceStrike("%*s戦闘機編成後", strike);
    SetBaseStrikeLoadouts(strike);
    TraceOrganised();
    Recompute();
    const int total = m_airGroup.GetTotal(CAirList::kNotMoved);
    TraceNumber("%*s総機数%d", total);
    // The tests run from left to right and stop at the first failure.
    return total > kSmallestStrike && EstimateFlak(total, true, world) && CheckTargetNotDecoy(total, *target, world) &&
           CheckBombingWorth(m_airGroup, *target, world);
}

// The caller names the target, so no search is made, and the response level caps bombers and
// escorts together. Without a level there is no cap.
bool CAirOrganizeForce::PlanCounterAttack(CTF* target, CResponseLevel* level, const AirPlanningWorld& world,
                                          const BomberKeyTypes& keys) {
    CopyShipLists();
    RecomputeFuel();
    if (!target) return false;
    m_nTargetClass = kTargetClassShipsInPort;
    CBomberList list;
    CollectCarrierBombers(list);
    TraceList("%*s爆撃機リスト", list);
    if (list.GetTotal() == 0) return false;
    list.SortByRange();
    TraceList("%*s距離ソート後", list);
    const int range = list.GetRangeForTen(keys);
    // The range only shows here whether a strike can be formed; it is not kept as the distance.
    if (range == -1) return false;
    TraceNumber("%*s航続%dで設定", range);
    // The fleet is at hand: every range reaches it.
    m_nDistance = 0;
    m_nTargetStrength = 0;
    m_pTarget = target;
    TraceName("%*s目標%s", *target);
    int allHeavy = 0;
    SurveyTargetFleet(allHeavy, world);
    FlaggedTrace(CFUSAAIROPERATION, kAirOperationChannel, "%*s目標ステータス ｽﾃｯﾌﾟ%d 空母数%d", 4, "", m_nTargetSteps,
                 m_nTargetCarriers);
    list.SortTorpedoFirst();
    TraceList("%*s爆撃リスト魚雷ソート後", list);
    const int maximum = level ? level->m_nMaximum : kNoMaximum;
    TraceNumber("%*s反撃最大機数%d", maximum);
    CAirList strike(kStrikeTypes);
    AssignBombers(list, strike, maximum, allHeavy != 0);
    TraceStrike("%*s爆撃機編成後", strike);
    // Escorts get what the bombers leave: of 30 allowed, 18 bombers leave 12. If the bombers use
    // them all, the 0 left still bars escorts. kNoMaximum is passed on unchanged, since
    // subtracting from it would give a negative limit and no escorts.
    const int left = maximum == kNoMaximum ? kNoMaximum : maximum - m_nBombersAssigned;
    TraceNumber("%*s残り最大機数%d", left);
    AssignEscorts(strike, left);
    TraceStrike("%*s戦闘機編成後", strike);
    // With m_nDistance at 0, reach does not hold back the second load, so bombers without
    // torpedoes take it if its m_nMobility is not zero.
    SetFleetStrikeLoadouts(strike);
    TraceOrganised();
    Recompute();
    const int total = m_airGroup.GetTotal(CAirList::kNotMoved);
    TraceNumber("%*s総機数%d", total);
    if (total <= kSmallestStrike) return false;
    CShipArray targetShips;
    world.ships.CollectShipsAt(target, &targetShips);
    const int guns = targetShips.CountHighAngleGuns();
    TraceNumber("%*s目標対空砲火%d", guns);
    // 60 guns call for 24 aircraft. Up to 29 guns the result is at most 11, which the size test
    // above already ensures, so the guns begin to matter at 30.
    const int needed = guns * kCounterAttackGunShare / 100;
    TraceNumber("%*s目標対空砲火修正後%d", needed);
    return total >= needed;
}
