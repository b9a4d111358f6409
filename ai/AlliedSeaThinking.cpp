// The Allied computer player at sea in the operation phase: whether a new fleet leaves port, and
// the launch every fleet type shares.
#include <vector>

#include "ai/AlliedFleetMovement.h"
#include "ai/AlliedLandingFleets.h"
#include "ai/AlliedSeaThinking.h"
#include "ai/AlliedShipsAfloat.h"
#include "ai/AlliedStrikeFleets.h"
#include "ai/AlliedSubmarineDepartures.h"
#include "ai/AlliedTransferFleets.h"
#include "core/CheckFlags.h"
#include "core/DebugTrace.h"
#include "core/FlaggedTrace.h"
#include "document/TamrelDoc.h"
#include "model/AppHelpers.h"
#include "model/Base.h"
#include "model/TF.h"
#include "model/Weather.h"

namespace {

// Starts at most one departure or course change per call for the Allied side. ThinkSea draws a
// pattern, which decides whether movements or departures come first and which row of the order
// table CheckFleetDepartures walks; the walk ends at the first type that sails. The interception
// departure is worked out here: InterceptFrom narrows the spotted enemy fleets, picks ships by
// speed group, chooses a target and builds a route. It then hands an AlliedFleetLaunch to
// LaunchAlliedFleet, which creates the fleet, moves the ships into it and posts the sea move step.
constexpr int kSeaTraceChannel = 14;
constexpr int kDayBattleOddsPercent = 50;

} // namespace

CAlliedSeaThinking::AlliedFleetLaunch CAlliedSeaThinking::AlliedFleetLaunch::FromPort(CBasePoint* port,
                                                                                      CBasePoint* target, int mode,
                                                                                      const CRute& route,
                                                                                      CShipArray& ships) {
    // Fields not set here keep their defaults: no aircraft are loaded and the day flag is drawn. A
    // caller that wants otherwise changes the result before launching.
    AlliedFleetLaunch launch;
    launch.port = port;
    launch.departure = port;
    launch.target = target;
    launch.mode = mode;
    launch.route = route;
    // Only the address is kept, so the caller's ship array must outlive the launch.
    launch.ships = &ships;
    return launch;
}

CTF* CAlliedSeaThinking::LaunchAlliedFleet(const AlliedFleetLaunch& launch) {
    // The number is claimed before anything is created or moved, so a failure here has nothing to
    // undo.
    const int number = m_doc.m_TFArray.PickFreeAlliedNumber();
    if (number < 0) {
        FlaggedTrace(CFUSASEASAIL, kSeaTraceChannel, "%*s艦隊番号なし", 4, "");
        return nullptr;
    }
    auto* fleet = new CTF;
    fleet->SetOwner(kSideAllied);
    fleet->m_nNumber = number;
    fleet->BuildName();
    fleet->SetPortBase(launch.port);
    fleet->m_pDeparture = launch.departure;
    fleet->m_pTarget = launch.target;
    fleet->SetMoveMode(launch.mode);
    fleet->SetPosition(CPoint(-1, -1));
    fleet->m_Move.SetRoute(launch.route);
    fleet->m_bStopShort = launch.carrierOnly;
    if (launch.ships) {
        // The ships join the fleet before it is added to the document and before the step recounts
        // below, which have to see the new locations.
        launch.ships->SetLocationAll(fleet);
        if (launch.loadAircraft) m_doc.LoadAlliedShipAircraft(*launch.ships, launch.mode);
    }
    m_doc.AddFleet(fleet);
    m_doc.RecountShipSteps(fleet);
    // The port has just lost these ships, so its steps are recounted as well as the fleet's.
    if (launch.port) m_doc.RecountShipSteps(launch.port);
    // A draw of 0 to 49 gives day, 50 to 99 night. A launch that fixes the flag uses up no random
    // number.
    const int day =
        launch.dayBattle == kDrawDayBattle ? (RandomBelow(100) < kDayBattleOddsPercent ? 1 : 0) : launch.dayBattle;
    fleet->SetDayBattle(day);
    fleet->BeginMove();
    // Posted last, when the fleet is complete and its move has begun. Without a poster the fleet
    // still exists and is returned.
    if (m_doc.m_pAlliedStepPoster) m_doc.m_pAlliedStepPoster->PostAlliedStep(TurnStep::AlliedSeaMove, fleet);
    return fleet;
}

namespace {

// The fleet types whose departures the sea thinking tries, and their orders by pattern.
enum class FleetType { Interception, Strike, Return, Carrier, Transfer, Supply, Landing };
constexpr int kPatternCount = 4;
constexpr int kFleetTypeCount = 7;
// The row is the pattern drawn in ThinkSea. Each row names all seven types once; a type left out
// of a row could not depart under that pattern.
constexpr FleetType kDepartureOrders[kPatternCount][kFleetTypeCount] = {
    {FleetType::Interception, FleetType::Strike, FleetType::Return, FleetType::Carrier, FleetType::Transfer,
     FleetType::Supply, FleetType::Landing},
    {FleetType::Strike, FleetType::Interception, FleetType::Return, FleetType::Landing, FleetType::Carrier,
     FleetType::Transfer, FleetType::Supply},
    {FleetType::Supply, FleetType::Landing, FleetType::Carrier, FleetType::Transfer, FleetType::Return,
     FleetType::Interception, FleetType::Strike},
    {FleetType::Interception, FleetType::Return, FleetType::Strike, FleetType::Transfer, FleetType::Supply,
     FleetType::Landing, FleetType::Carrier},
};

// An interception fleet: at most 6 carriers, capital ships up to 20 with the carriers, 20 small
// warships; a group of 9 fast or 9 slow ships sails on its own.
constexpr int kMaxCarriers = 6;
constexpr int kMaxLargeShips = 20;
constexpr int kMaxSmallShips = 20;
constexpr int kOwnGroupShips = 9;

// A route never holds the same cell twice in a row: a loaded game drops such a doubled point.
void AddDistinctPoint(CRute& route, CPoint point) {
    if (route.GetCount() == 0 || route.GetPoint(route.GetCount() - 1) != point) route.AddPoint(point);
}

void TraceSea(int indent, const char* text) { FlaggedTrace(CFUSASEASAIL, kSeaTraceChannel, "%*s%s", indent, "", text); }

void TraceFleetList(const CTFArray& fleets, int indent) {
    // Leaves early so that no display names are built while the trace flag is off.
    if (!CheckFlags[CFUSASEASAIL]) return;
    for (int i = 0; i < fleets.GetSize(); ++i)
        if (CTF* tf = fleets.GetAtOrNull(i))
            FlaggedTrace(CFUSASEASAIL, kSeaTraceChannel, "%*s%s", indent, "", tf->GetDisplayName().GetString());
}

} // namespace

int CAlliedSeaThinking::ThinkSea(CTF* fleet) {
    if (CheckFlags[CFUSASEAOPERATIONSKIP]) return 0;
    // Four equal chances: 0 to 24 gives pattern 0, 25 to 49 gives 1, and 99 gives 3.
    const int pattern = RandomBelow(100) / 25;
    // Pattern 0 tries movements before departures, the other three the reverse. The || skips the
    // second check once the first has acted, which keeps a call to one action.
    if (pattern == 0)
        return CAlliedFleetMovement(m_doc).CheckFleetMovements(fleet, pattern) || CheckFleetDepartures(fleet, pattern)
                   ? 1
                   : 0;
    return CheckFleetDepartures(fleet, pattern) || CAlliedFleetMovement(m_doc).CheckFleetMovements(fleet, pattern) ? 1
                                                                                                                   : 0;
}

int CAlliedSeaThinking::CheckFleetDepartures(CTF* fleet, int pattern) {
    // The range test also guards the index into kDepartureOrders.
    if (fleet || pattern < 0 || pattern >= kPatternCount) return 0;
    if (CheckFlags[CFUSASEASAIL]) {
        DebugTrace(kSeaTraceChannel, nullptr, "艦隊出港チェック");
        CBasePoint* area = m_doc.m_SinarioHeader.m_pBattleArea;
        FlaggedTrace(CFUSASEASAIL, kSeaTraceChannel, "%*s☆戦区中心点%s ﾊﾟﾀｰﾝ%d", 0, "",
                     area ? area->GetName().GetString() : "なし", pattern);
    }
    if (m_doc.m_TFArray.CountBySide(kSideAllied) < kMaxAlliedFleets) {
        for (const FleetType type : kDepartureOrders[pattern]) {
            switch (type) {
            case FleetType::Interception:
                if (DepartInterceptionFleet()) return 1;
                break;
            case FleetType::Strike:
                if (CAlliedStrikeFleets(m_doc).DepartStrikeFleet()) return 1;
                break;
            case FleetType::Return:
                if (CAlliedStrikeFleets(m_doc).DepartReturnFleet()) return 1;
                break;
            case FleetType::Carrier:
                if (CAlliedStrikeFleets(m_doc).DepartCarrierFleet()) return 1;
                break;
            case FleetType::Transfer:
                if (CAlliedTransferFleets(m_doc).DepartTransferFleet()) return 1;
                break;
            case FleetType::Supply:
                if (CAlliedTransferFleets(m_doc).DepartSupplyFleet()) return 1;
                break;
            case FleetType::Landing:
                if (CAlliedLandingFleets(m_doc).DepartLandingFleet()) return 1;
                break;
            }
        }
    }
    // Reached both when the fleet limit is met and when none of the seven types sailed.
    return CAlliedSubmarineDepartures(m_doc).DepartSubmarineForces();
}

int CAlliedSeaThinking::DepartInterceptionFleet() {
    TraceSea(2, "☆迎撃艦隊出港");
    CBasePoint* area = m_doc.m_SinarioHeader.m_pBattleArea;
    CBase* areaBase = area ? m_doc.GetBase(m_doc.GetBaseIndex(area)) : nullptr;
    // The battle area's own base goes first and is not asked for m_bFleetIntercept, unlike the
    // bases collected below.
    if (areaBase && InterceptFrom(*areaBase)) return 1;
    std::vector<CBase*> sources;
    for (int i = 0; i < m_doc.m_BaseArray.GetSize(); ++i) {
        CBase* base = m_doc.m_BaseArray.GetAtOrNull(i);
        if (!base || !base->m_bFleetIntercept) continue;
        // With a battle area set, the sector centres stay out of it.
        if (area && base->m_bBattleAreaCentre) continue;
        sources.push_back(base);
    }
    TraceSea(4, "迎撃元根拠地");
    for (CBase* base : sources)
        FlaggedTrace(CFUSASEASAIL, kSeaTraceChannel, "%*s%s", 6, "", base->GetName().GetString());
    while (!sources.empty()) {
        // An even draw of an index: with 3 bases the draw is 0 to 29, so 27 gives index 2, and the
        // result stays below the size.
        const int pick = RandomBelow(static_cast<int>(sources.size()) * 10) / 10;
        CBase* base = sources[static_cast<size_t>(pick)];
        // Erasing the drawn base means it is tried once and the loop must end.
        sources.erase(sources.begin() + pick);
        if (InterceptFrom(*base)) return 1;
    }
    return 0;
}

// Runs through its checks from base to enemy to ships and returns 0 at the first that fails. No
// ship changes location before the launch at the end, so the caller can simply try the next base.
int CAlliedSeaThinking::InterceptFrom(CBase& base) {
    FlaggedTrace(CFUSASEASAIL, kSeaTraceChannel, "%*s☆%s迎撃", 4, "", base.GetName().GetString());
    if (base.GetSide() != kSideAllied) {
        TraceSea(6, "連合ではない");
        return 0;
    }
    if (m_doc.m_Weather.IsTyphoonAt(base)) {
        TraceSea(6, "台風");
        return 0;
    }
    // The search range is measured from this centre, not from the base, and the same point serves
    // the reachability filter, the target choice and the route.
    const CPoint centre = base.m_ptFleetInterceptCentre;
    CObArray spotted;
    m_doc.m_TFArray.CollectSpottedAtSea(kSideJapan, centre, base.m_nFleetInterceptRange, spotted);
    CTFArray candidates;
    for (int i = 0; i < spotted.GetSize(); ++i)
        candidates.Add(static_cast<CTF*>(spotted.GetAt(i)));
    TraceSea(6, "迎撃範囲内艦隊");
    TraceFleetList(candidates, 8);
    candidates.RemoveUnworthyTargets();
    TraceSea(6, "非目標艦隊除外後");
    TraceFleetList(candidates, 8);
    candidates.RemoveUnreachableBySea(centre);
    if (candidates.GetSize() == 0) return 0;

    const AlliedShipsAfloat afloat(m_doc, &base);
    // A reference into afloat, as are the rules below, so afloat must live as long as they are
    // used.
    const CShipArray& atBase = afloat.ships;
    if (atBase.GetSize() == 0) return 0;
    const AirGroupRules& rules = afloat.rules;
    CShipArray fastCapital, fastCarriers, slowCapital, slowCarriers, small;
    atBase.SelectFastCapitalShips(true, fastCapital);
    atBase.SelectFastCarriers(true, fastCarriers, rules);
    atBase.SelectSlowCapitalShips(true, slowCapital);
    atBase.SelectSlowCarriers(true, slowCarriers, rules);
    atBase.SelectUsableSmallWarships(true, small);
    // Small warships count towards neither total; they only join whichever group is chosen.
    const int fast = fastCapital.GetSize() + fastCarriers.GetSize();
    const int slow = slowCapital.GetSize() + slowCarriers.GetSize();

    CShipArray chosen;
    int byValue = 1;
    // With no large ships the small warships sail alone, and byValue stays 1.
    if (fast == 0 && slow == 0) {
        if (small.GetSize() == 0) return 0;
    } else if ((fast >= kOwnGroupShips || slow >= kOwnGroupShips) && fast >= slow) {
        // The fast group wins ties: 9 fast and 9 slow ships end up here. Carriers come first and
        // use up part of the 20 places, so 4 carriers leave 16 for capital ships.
        const int carriers = fastCarriers.PickAlternating(kMaxCarriers, chosen);
        fastCapital.PickAlternating(kMaxLargeShips - carriers, chosen);
    } else if (fast >= kOwnGroupShips || slow >= kOwnGroupShips) {
        // Reached only when slow ships outnumber fast ones, such as 11 slow against 9 fast.
        byValue = 0;
        const int carriers = slowCarriers.PickStrongest(kMaxCarriers, chosen);
        slowCapital.PickStrongest(kMaxLargeShips - carriers, chosen);
    } else {
        // Neither group has 9 ships, so both are pooled: 8 fast and 8 slow make 16 to pick from.
        // From here the fast lists hold the slow ships too.
        byValue = 0;
        fastCarriers.AppendList(slowCarriers);
        fastCapital.AppendList(slowCapital);
        const int carriers = fastCarriers.PickStrongest(kMaxCarriers, chosen);
        fastCapital.PickStrongest(kMaxLargeShips - carriers, chosen);
    }
    small.PickStrongest(kMaxSmallShips, chosen);
    FlaggedTrace(CFUSASEASAIL, kSeaTraceChannel, "%*s%sを迎撃", 6, "", byValue ? "ステップの多い目標" : "近い目標");

    // byValue carries over from the group choice above: 1 seeks a target with many steps, 0 a near
    // one.
    CTF* target = candidates.ChooseNearestTarget(centre, byValue);
    FlaggedTrace(CFUSASEASAIL, kSeaTraceChannel, "%*s迎撃目標%s", 6, "",
                 target ? target->GetDisplayName().GetString() : "なし");
    if (!target) return 0;

    CRute route;
    // Base, centre, target, in sailing order. If the target lies exactly on the centre, the route
    // gets two points instead of three.
    AddDistinctPoint(route, base.GetOffshorePoint());
    AddDistinctPoint(route, centre);
    AddDistinctPoint(route, target->GetPosition());
    route.m_pStart = &base;
    AlliedFleetLaunch launch = AlliedFleetLaunch::FromPort(&base, target, kMoveModeAlliedIntercept, route, chosen);
    // Night against carriers whose bombers could strike by day.
    CShipArray targetShips;
    m_doc.m_ShipArray.CollectShipsAt(target, &targetShips);
    // Setting the flag here replaces the default even draw.
    launch.dayBattle = targetShips.HasCarrierBombers() ? 0 : 1;
    FlaggedTrace(CFUSASEASAIL, kSeaTraceChannel, "%*s%s指定", 6, "", launch.dayBattle ? "昼戦" : "夜戦");
    // A null fleet, when no number is free, becomes 0, and DepartInterceptionFleet goes on to its
    // next base.
    return LaunchAlliedFleet(launch) ? 1 : 0;
}
