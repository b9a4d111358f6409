// Three departures of the Allied sea thinking: the strike fleet that sails from the battle area
// against a Japanese base of its sector, the carrier fleet that raids out of home waters while the
// battle area is the home country, and the return fleet that brings ships home from the rear bases
// or the damaged and the spare escorts from the front.
#include <algorithm>

#include "ai/AlliedBaseQueries.h"
#include "ai/AlliedFleetMovement.h"
#include "ai/AlliedSeaThinking.h"
#include "ai/AlliedShipsAfloat.h"
#include "ai/AlliedStrikeFleets.h"
#include "core/CheckFlags.h"
#include "core/FlaggedTrace.h"
#include "document/TamrelDoc.h"
#include "model/Base.h"
#include "model/Country.h"
#include "model/Rute.h"
#include "model/Weather.h"

namespace {

constexpr int kFlag = CFUSASEASAIL;
constexpr int kChannel = 14;

// The usual group: carriers up to six, then capital ships up to twenty ships in all.
constexpr int kGroupCarriers = 6;
constexpr int kGroupLargeShips = 20;
constexpr int kGroupSmallShips = 20;
constexpr int kGroupMerchants = 20;

// What a carrier raid needs before it sails fast or slow.
constexpr int kFastCarriersNeeded = 2;
constexpr int kFastCapitalNeeded = 6;
constexpr int kSlowEscortCarriersNeeded = 4;
constexpr int kSlowBattleshipsNeeded = 2;
constexpr int kRaidSmallShipsNeeded = 8;
constexpr int kRaidTankersNeeded = 2;
constexpr int kFastCarrierAircraftNeeded = 100;
// Four escorts stay home; a tanker goes with every ten large ships.
constexpr int kRaidSmallShipsKept = 4;
constexpr int kLargeShipsPerTanker = 10;

// The front keeps forty fresh escorts.
constexpr int kFrontEscortsKept = 40;

constexpr char kRearAnchorage[] = "ﾘﾝｶﾞ";
constexpr char kNorthAnchorage[] = "ｱｯｽﾞ";

int PickFrom(const CShipArray& candidates, int n, CShipArray& out, bool alternating) {
    if (n <= 0) return 0;
    CShipArray left;
    left.CopyList(candidates);
    return alternating ? left.PickAlternating(n, out) : left.PickStrongest(n, out);
}

// The base may send ships off: on the Allied side and not under a typhoon.
bool CanSendShips(CBase* base, CWeather& weather) {
    return base && base->GetSide() == kSideAllied && weather.AtUnit(*base) != kWeatherTyphoon;
}

} // namespace

// --- strike fleet

int CAlliedStrikeFleets::DepartStrikeFleet() {
    FlaggedTrace(kFlag, kChannel, "%*s☆打撃艦隊出港", 2, "");
    CBasePoint* area = m_doc.m_SinarioHeader.m_pBattleArea;
    if (!area || !IsBase(area)) {
        FlaggedTrace(kFlag, kChannel, "%*s重点根拠地がないか重点が本土のためなし", 4, "");
        return 0;
    }
    if (!m_doc.m_Weather.IsNoWorseThan(*area, kWeatherCloudy)) {
        FlaggedTrace(kFlag, kChannel, "%*s重点根拠地悪天候のためなし", 4, "");
        return 0;
    }
    CBase* areaBase = static_cast<CBase*>(area);
    CBase* target = SearchTarget(m_doc.m_BaseArray, *areaBase, m_doc.m_Weather);
    if (!target) return 0;

    const AlliedShipsAfloat afloat(m_doc, area);
    const AirGroupRules& rules = afloat.rules;
    const CShipArray& here = afloat.ships;
    CShipArray fastCarriers, fastCapital, slowCarriers, slowCapital, carriers, capital;
    here.SelectFastCarriers(true, fastCarriers, rules);
    here.SelectFastCapitalShips(true, fastCapital);
    here.SelectSlowCarriers(true, slowCarriers, rules);
    here.SelectSlowCapitalShips(true, slowCapital);
    here.SelectReadyCarriers(true, carriers, rules);
    here.SelectCapitalShips(true, capital);

    // Fast ships picked alternating, then the slow ones, then both together, strongest first.
    struct Try {
        const CShipArray& carriers;
        const CShipArray& capital;
        bool alternating;
    };
    const Try tries[] = {
        {fastCarriers, fastCapital, true}, {slowCarriers, slowCapital, false}, {carriers, capital, false}};
    CShipArray group;
    int carrierOnly = 0;
    bool viable = false;
    for (const Try& t : tries) {
        group.RemoveAll();
        const int c = PickFrom(t.carriers, kGroupCarriers, group, t.alternating);
        PickFrom(t.capital, kGroupLargeShips - c, group, t.alternating);
        if (group.IsMajorForce(carrierOnly)) {
            viable = true;
            break;
        }
    }
    if (!viable) return 0;

    CShipArray small;
    here.SelectUsableSmallWarships(true, small);
    small.PickStrongest(kGroupSmallShips, group);

    const CRute* route = areaBase->m_SurfaceRutes.PickRandomRouteTo(target);
    if (!route) return 0;
    CAlliedSeaThinking::AlliedFleetLaunch launch =
        CAlliedSeaThinking::AlliedFleetLaunch::FromPort(area, target, kMoveModeAlliedStrike, *route, group);
    launch.carrierOnly = carrierOnly;
    return CAlliedSeaThinking(m_doc).LaunchAlliedFleet(launch) ? 1 : 0;
}

// --- carrier fleet

int CAlliedStrikeFleets::DepartCarrierFleet() {
    FlaggedTrace(kFlag, kChannel, "%*s☆機動艦隊出港", 2, "");
    CBasePoint* area = m_doc.m_SinarioHeader.m_pBattleArea;
    if (!area || IsBase(area)) {
        FlaggedTrace(kFlag, kChannel, "%*sPACFがない又はPACFが根拠地の為なし", 4, "");
        return 0;
    }
    const AlliedShipsAfloat afloat(m_doc, area);
    const AirGroupRules& rules = afloat.rules;
    const CShipArray& here = afloat.ships;
    CShipArray carriers, capital, small, tankers;
    here.SelectFastStrikeCarriers(true, carriers, rules);
    here.SelectFastCapitalShips(true, capital);
    here.SelectUsableSmallWarships(true, small);
    here.SelectTankers(true, tankers);
    FlaggedTrace(kFlag, kChannel, "%*s空母%d 大型艦%d(戦艦%d) 駆逐艦%d タンカー%d", 4, "", carriers.GetSize(),
                 capital.GetSize(), capital.CountBattleships(), small.GetSize(), tankers.GetSize());

    CShipArray group;
    bool fast = false;
    if (carriers.GetSize() >= kFastCarriersNeeded && capital.GetSize() >= kFastCapitalNeeded &&
        small.GetSize() >= kRaidSmallShipsNeeded && tankers.GetSize() >= kRaidTankersNeeded) {
        const int c = carriers.PickAlternating(kGroupCarriers, group);
        if (group.GetCarrierCapacity() >= kFastCarrierAircraftNeeded) {
            capital.PickAlternating(kGroupLargeShips - c, group);
            FlaggedTrace(kFlag, kChannel, "%*s高速編成", 4, "");
            fast = true;
        }
    }
    if (!fast) {
        group.RemoveAll();
        here.SelectEscortCarriers(true, carriers, rules);
        here.SelectSlowCapitalShips(true, capital);
        if (carriers.GetSize() < kSlowEscortCarriersNeeded || capital.CountBattleships() < kSlowBattleshipsNeeded ||
            small.GetSize() < kRaidSmallShipsNeeded || tankers.GetSize() < kRaidTankersNeeded) {
            FlaggedTrace(kFlag, kChannel, "%*s編成不可", 4, "");
            return 0;
        }
        const int c = carriers.PickStrongest(kGroupCarriers, group);
        capital.PickStrongest(kGroupLargeShips - c, group);
        FlaggedTrace(kFlag, kChannel, "%*s低速編成", 4, "");
    }
    const int large = group.CountLargeShips();
    small.PickStrongest(std::min(kGroupSmallShips, small.GetSize() - kRaidSmallShipsKept), group);
    tankers.PickStrongest(large / kLargeShipsPerTanker, group);

    CBase* target = fast ? SearchFastTarget(m_doc.m_BaseArray) : SearchSlowTarget(m_doc.m_BaseArray);
    if (!target) return 0;
    FlaggedTrace(kFlag, kChannel, "%*s目標%s", 4, "", target->GetDisplayName().GetString());

    // The raid sails from the home waters on the target's way home, whichever country that is.
    const CRute* danger = &m_doc.m_SinarioHeader.m_DangerousRoute;
    const CRute* homeRoute = target->m_SurfaceRutes.PickRandomHomeRoute(danger, 0);
    if (!homeRoute || !IsCountry(homeRoute->m_pEnd)) return 0;
    auto* home = static_cast<CCountry*>(homeRoute->m_pEnd);
    const CRute* route = home->m_SurfaceRoutes.PickRandomOtherRouteTo(target, danger);
    if (!route || !CAlliedFleetMovement(m_doc).CanSailUndetected(*route, group)) return 0;
    CAlliedSeaThinking::AlliedFleetLaunch launch =
        CAlliedSeaThinking::AlliedFleetLaunch::FromPort(home, target, kMoveModeAlliedManoeuvre, *route, group);
    launch.loadAircraft = true;
    return CAlliedSeaThinking(m_doc).LaunchAlliedFleet(launch) ? 1 : 0;
}

// --- return fleet

int CAlliedStrikeFleets::PickWithdrawalGroup(CBase* base, CShipArray& out) {
    out.RemoveAll();
    if (!CanSendShips(base, m_doc.m_Weather)) return 0;
    const AlliedShipsAfloat afloat(m_doc, base);
    const AirGroupRules& rules = afloat.rules;
    const CShipArray& here = afloat.ships;
    CShipArray list, large;
    here.SelectReadyCarriers(false, list, rules);
    const int c = list.PickStrongest(kGroupCarriers, out);
    here.SelectCapitalShips(false, large);
    here.SelectRepairShips(false, list);
    large.AppendList(list);
    here.SelectLargeTransports(false, list);
    large.AppendList(list);
    large.PickStrongest(kGroupLargeShips - c, out);
    here.SelectUsableSmallWarships(false, list);
    list.PickStrongest(kGroupSmallShips, out);
    here.SelectUsableMerchantHulls(false, list);
    list.PickStrongest(kGroupMerchants, out);
    return out.GetSize() > 0 ? 1 : 0;
}

int CAlliedStrikeFleets::PickDamagedReturnGroup(CBase* base, CShipArray& out) {
    out.RemoveAll();
    if (!CanSendShips(base, m_doc.m_Weather)) return 0;
    const AlliedShipsAfloat afloat(m_doc, base);
    const AirGroupRules& rules = afloat.rules;
    const CShipArray& here = afloat.ships;
    CShipArray list, large;
    const int spare = here.CountSmallShipsOverCapital();
    here.SelectUnfitCarriers(list, rules);
    const int c = list.PickStrongest(kGroupCarriers, out);
    here.SelectDamagedCapitalShips(large);
    here.SelectLargeTransports(false, list);
    large.AppendList(list);
    here.SelectDamagedRepairShips(list);
    large.AppendList(list);
    large.PickStrongest(kGroupLargeShips - c, out);
    here.SelectDamagedSmallShips(list);
    const int damagedSmall = list.PickStrongest(kGroupSmallShips, out);
    here.SelectUsableMerchantHulls(false, list);
    list.PickStrongest(kGroupMerchants, out);
    if (out.GetSize() == 0) return 0;
    // Fresh escorts see the damaged ships home, as many as the base can spare.
    const int escorts = std::min(spare, kGroupSmallShips - damagedSmall);
    if (escorts > 0) {
        here.SelectUsableSmallWarships(true, list);
        list.PickWeakest(escorts, out);
    }
    return 1;
}

int CAlliedStrikeFleets::PickSurplusEscorts(CBase* base, CShipArray& out) {
    out.RemoveAll();
    if (!base) return 0;
    CShipArray here, fresh;
    m_doc.m_ShipArray.CollectAfloatShipsAt(base, &here);
    const int undamaged = here.CountUndamagedSmallShips();
    const int spare = here.CountSmallShipsOverCapital();
    if (undamaged <= kFrontEscortsKept || spare <= 0) return 0;
    here.SelectUsableSmallWarships(true, fresh);
    return fresh.PickWeakest(std::min(spare, undamaged - kFrontEscortsKept), out) > 0 ? 1 : 0;
}

int CAlliedStrikeFleets::DepartReturnFleet() {
    FlaggedTrace(kFlag, kChannel, "%*s☆帰港艦隊出港", 2, "");
    CBasePoint* area = m_doc.m_SinarioHeader.m_pBattleArea;
    CBase* source = nullptr;
    CShipArray group;
    if (area) {
        CBaseArray rear;
        CollectReinforcementTargetsDescending(m_doc.m_BaseArray, &rear);
        if (CBase* rearAnchorage = m_doc.m_BaseArray.FindByName(kRearAnchorage)) rear.Add(rearAnchorage);
        for (int i = 0; i < rear.GetSize() && !source; ++i) {
            CBase* base = rear.GetAtOrNull(i);
            // The battle area keeps its fleet: it only sends its damaged and its spare escorts.
            if (base && base != area && PickWithdrawalGroup(base, group)) source = base;
        }
        if (!source && IsBase(area)) {
            CBase* front = static_cast<CBase*>(area);
            if (PickDamagedReturnGroup(front, group) || PickSurplusEscorts(front, group)) source = front;
        }
    }
    if (!source) {
        CBase* north = m_doc.m_BaseArray.FindByName(kNorthAnchorage);
        if (north && PickDamagedReturnGroup(north, group)) source = north;
    }
    if (!source) return 0;

    const CRute* route = source->m_SurfaceRutes.PickRandomHomeRoute(&m_doc.m_SinarioHeader.m_DangerousRoute, 0);
    if (!route) return 0;
    return CAlliedSeaThinking(m_doc).LaunchAlliedFleet(CAlliedSeaThinking::AlliedFleetLaunch::FromPort(
               source, route->m_pEnd, kMoveModeAlliedReturn, *route, group))
               ? 1
               : 0;
}
