// The Allied fleets at sea: each check keeps a fleet's course, gives it a new one or turns it back
// home, then begins its move and posts it. The route phase's sailing test looks ahead on a move
// of its own.
#include <vector>

#include "ai/AlliedFleetMovement.h"
#include "core/CheckFlags.h"
#include "core/DebugTrace.h"
#include "core/FlaggedTrace.h"
#include "document/RoutePhaseMove.h"
#include "document/TamrelDoc.h"
#include "model/AppHelpers.h"
#include "model/Base.h"
#include "model/CorpsListBattle.h"
#include "model/CorpsListPlus.h"
#include "model/ForceHelpers.h"
#include "model/LineStepper.h"
#include "model/SF.h"
#include "model/TF.h"
#include "model/Weather.h"

namespace {

constexpr int kSeaTraceChannel = 14;
constexpr int kOperationTraceChannel = 20;

constexpr int kPatternCount = 4;
constexpr int kModesChecked = 4;
constexpr int kMovementOrders[kPatternCount][kModesChecked] = {
    {kMoveModeAlliedIntercept, kMoveModeAlliedStrike, kMoveModeAlliedManoeuvre, kMoveModeAlliedLanding},
    {kMoveModeAlliedStrike, kMoveModeAlliedIntercept, kMoveModeAlliedManoeuvre, kMoveModeAlliedLanding},
    {kMoveModeAlliedManoeuvre, kMoveModeAlliedLanding, kMoveModeAlliedIntercept, kMoveModeAlliedStrike},
    {kMoveModeAlliedLanding, kMoveModeAlliedIntercept, kMoveModeAlliedStrike, kMoveModeAlliedManoeuvre},
};

// A strike group sails on with 6 large ships and an armed battleship, or 100 aircraft aboard.
constexpr int kMinStrikeLargeShips = 6;
constexpr int kMinStrikeAircraft = 100;
// A landing goes ahead only while its fire beats this part of the garrison's defence.
constexpr double kLandingDefenceMargin = 0.6;
// A force that lands from the sea meets the garrison with the approach bonus of a landing.
constexpr int kLandingApproachBonus = 10;
// A fleet without a home looks for an interception base this far away at most.
constexpr int kHomeSearchKm = 10000;
// Anyone this close sees the ships in weather no worse than snow.
constexpr int kCloseSightCells = 6;

// The bases whose harbour a transfer fleet always reaches.
constexpr const char* kSafeTransferPorts[] = {"ﾘﾝｶﾞ", "ｱｯｽﾞ"};

// A route never holds the same cell twice in a row: a loaded game drops such a doubled point.
void AddDistinctPoint(CRute& route, CPoint point) {
    if (route.GetCount() == 0 || route.GetPoint(route.GetCount() - 1) != point) route.AddPoint(point);
}

void TraceSea(int indent, const char* text) { FlaggedTrace(CFUSASEASAIL, kSeaTraceChannel, "%*s%s", indent, "", text); }

void TraceFleet(const char* format, CTF& fleet) {
    FlaggedTrace(CFUSASEASAIL, kSeaTraceChannel, format, 2, "", fleet.GetDisplayName().GetString());
}

// One turn's move of the slowest of the ships, in cells.
int TurnMoveOf(const CShipArray& ships) { return GetMoveAllowanceForSpeed(ships.GetMinCruiseSpeed()); }

void ShipsOf(CTF& fleet, CShipArray& ships) {
    ships.RemoveAll();
    CollectForceShips(fleet, ships);
}

void PostStep(CTamrelDoc& doc, TurnStep step, CBasePoint* force) {
    if (doc.m_pAlliedStepPoster) doc.m_pAlliedStepPoster->PostAlliedStep(step, force);
}

// Begins the fleet's move for this turn and hands it to the map.
void SailOn(CTamrelDoc& doc, CTF& fleet, TurnStep step) {
    fleet.BeginMove();
    PostStep(doc, step, &fleet);
}

// The route sailed the other way, from the fleet's place on it.
void ReverseRoute(CTF& fleet) {
    fleet.m_Move.Reverse();
    fleet.m_Move.SetSegmentIndex(-1);
}

// Home along the route it came by, as a return fleet; the return check posts its move.
void TurnBack(CTamrelDoc& doc, CTF& fleet, int routePhase) {
    ReverseRoute(fleet);
    fleet.m_pDeparture = fleet.m_Move.m_pStart;
    fleet.m_pTarget = fleet.m_Move.m_pEnd;
    fleet.SetMoveMode(kMoveModeAlliedReturn);
    CAlliedFleetMovement(doc).CheckReturnMovement(fleet, routePhase);
}

} // namespace

int CAlliedFleetMovement::CheckFleetMovements(CTF* fleet, int pattern) {
    if (pattern < 0 || pattern >= kPatternCount) return 0;
    if (CheckFlags[CFUSASEASAIL]) {
        DebugTrace(kSeaTraceChannel, nullptr, "艦隊出港チェック");
        FlaggedTrace(CFUSASEASAIL, kSeaTraceChannel, "%*sﾊﾟﾀｰﾝ%d", 0, "", pattern);
    }
    for (const int mode : kMovementOrders[pattern]) {
        CObArray candidates;
        if (fleet) {
            if (fleet->GetMoveMode() == mode && !fleet->IsSeaCommandDone()) candidates.Add(fleet);
        } else {
            m_doc.m_TFArray.CollectAlliedIdleByMode(mode, candidates);
        }
        while (candidates.GetSize() > 0) {
            const int pick = RandomBelow(candidates.GetSize());
            auto* candidate = static_cast<CTF*>(candidates.GetAt(pick));
            candidates.RemoveAt(pick);
            if (CheckFleetMovement(*candidate)) return 1;
        }
    }
    return 0;
}

int CAlliedFleetMovement::CheckFleetMovement(CTF& fleet) {
    const int mode = fleet.GetMoveMode();
    if (mode != kMoveModeAlliedLanding && m_doc.m_Weather.IsTyphoonAt(fleet)) return 0;
    switch (mode) {
    case kMoveModeAlliedIntercept:
        CheckInterceptionMovement(fleet);
        return 1;
    case kMoveModeAlliedStrike:
        CheckStrikeMovement(fleet);
        return 1;
    case kMoveModeAlliedReinforce:
        CheckSupplyMovement(fleet);
        return 1;
    case kMoveModeAlliedLanding:
        CheckLandingMovement(fleet);
        return 1;
    case kMoveModeAlliedReturn:
        CheckReturnMovement(fleet, 0);
        return 1;
    case kMoveModeAlliedTransfer:
        CheckTransferMovement(fleet, 0);
        return 1;
    case kMoveModeAlliedManoeuvre:
        CheckCarrierMovement(fleet);
        return 1;
    default:
        return 0;
    }
}

int CAlliedFleetMovement::CheckRoutePhaseMovement(CTF& fleet) {
    const int mode = fleet.GetMoveMode();
    if (mode != kMoveModeAlliedLanding && m_doc.m_Weather.IsTyphoonAt(fleet)) return 0;
    switch (mode) {
    case kMoveModeAlliedReinforce:
        CheckSupplyMovement(fleet);
        return 1;
    case kMoveModeAlliedReturn:
        CheckReturnMovement(fleet, 1);
        return 1;
    case kMoveModeAlliedTransfer:
        CheckTransferMovement(fleet, 1);
        return 1;
    default:
        return 0;
    }
}

int CAlliedFleetMovement::MoveUnmovedRoutes() {
    FlaggedTrace(CFUSAOPERATION, kOperationTraceChannel, "%*s未移動航路移動の移動", 0, "");
    for (const int mode : {kMoveModeAlliedReturn, kMoveModeAlliedTransfer}) {
        CObArray fleets;
        m_doc.m_TFArray.CollectAlliedIdleByMode(mode, fleets);
        while (fleets.GetSize() > 0) {
            const int pick = RandomBelow(fleets.GetSize());
            auto* fleet = static_cast<CTF*>(fleets.GetAt(pick));
            fleets.RemoveAt(pick);
            if (CheckFleetMovement(*fleet)) return 1;
        }
    }
    CObArray forces;
    m_doc.m_SFArray.CollectRouteMovers(kSideAllied, forces);
    if (forces.GetSize() == 0) return 0;
    auto* force = static_cast<CSF*>(forces.GetAt(RandomBelow(forces.GetSize())));
    StepSubmarinePatrol(m_doc, *force);
    if (force->IsSeaCommandDone()) return 0;
    force->BeginMove();
    PostStep(m_doc, TurnStep::AlliedSeaMove, force);
    return 1;
}

void CAlliedFleetMovement::CheckInterceptionMovement(CTF& fleet) {
    TraceFleet("%*s☆迎撃艦隊移動チェック %s", fleet);
    CTF* target = FindNewInterceptTarget(fleet);
    FlaggedTrace(CFUSASEASAIL, kSeaTraceChannel, "%*s迎撃目標%s", 4, "",
                 target ? target->GetDisplayName().GetString() : "無し");
    const CPoint here = fleet.GetPosition();
    if (target) {
        CRute route;
        route.AddPoint(here);
        route.AddPoint(target->GetPosition());
        fleet.m_Move.SetRoute(route);
        fleet.m_pTarget = target;
    } else {
        CBase* home = m_doc.GetBase(m_doc.GetBaseIndex(fleet.m_pTarget));
        if (!home) {
            home = m_doc.GetBase(m_doc.GetBaseIndex(fleet.m_pDeparture));
            if (!home) {
                int nearest = kHomeSearchKm / kKmPerCell + 1;
                for (int i = 0; i < m_doc.m_BaseArray.GetSize(); ++i) {
                    CBase* base = m_doc.m_BaseArray.GetAtOrNull(i);
                    if (!base || !base->m_bFleetIntercept) continue;
                    const int d = PointDistance(here, base->GetPosition());
                    if (d < nearest) {
                        nearest = d;
                        home = base;
                    }
                }
            }
            if (home) fleet.m_pTarget = home;
        }
        // Without any base to make for, the fleet sails on as it was.
        if (home) {
            CShipArray ships;
            ShipsOf(fleet, ships);
            const CPoint offshore = home->GetOffshorePoint();
            CRute route;
            AddDistinctPoint(route, here);
            if (PointDistance(here, offshore) > TurnMoveOf(ships) || !m_doc.IsSeaSegment(here, offshore))
                AddDistinctPoint(route, home->m_ptFleetInterceptCentre);
            AddDistinctPoint(route, offshore);
            route.m_pEnd = home;
            fleet.m_Move.SetRoute(route);
        }
    }
    SailOn(m_doc, fleet, TurnStep::AlliedSeaMove);
}

CTF* CAlliedFleetMovement::FindNewInterceptTarget(CTF& fleet) {
    if (m_doc.GetBaseIndex(fleet.m_pTarget) >= 0) return nullptr;
    CShipArray ships;
    ShipsOf(fleet, ships);
    if (ships.NeedsReturnToPort()) return nullptr;
    CBasePoint* area = m_doc.m_SinarioHeader.m_pBattleArea;
    if (area && area != fleet.m_pDeparture) return nullptr;
    CBase* departure = m_doc.GetBase(m_doc.GetBaseIndex(fleet.m_pDeparture));
    if (!departure) return nullptr;
    CObArray spotted;
    m_doc.m_TFArray.CollectSpottedAtSea(kSideJapan, departure->m_ptFleetInterceptCentre,
                                        departure->m_nFleetInterceptRange, spotted);
    CTFArray candidates;
    for (int i = 0; i < spotted.GetSize(); ++i)
        candidates.Add(static_cast<CTF*>(spotted.GetAt(i)));
    TraceSea(4, "迎撃範囲内艦隊");
    candidates.RemoveUnworthyTargets();
    TraceSea(4, "非目標艦隊除外後");
    const CPoint here = fleet.GetPosition();
    candidates.RemoveUnreachableBySea(here);
    candidates.RemoveAtPosition(here);
    TraceSea(4, "地形チェック後");
    return candidates.ChooseInterceptTarget(here, ships.GetFirepower(), TurnMoveOf(ships));
}

void CAlliedFleetMovement::CheckStrikeMovement(CTF& fleet) {
    TraceFleet("%*s☆打撃艦隊移動チェック %s", fleet);
    if (fleet.GetDestination() == fleet.m_Move.m_pEnd) {
        const int judged =
            fleet.GetDestination() && fleet.GetDestination()->GetOwner() != kSideJapan ? -1 : JudgeStrikeGroup(fleet);
        if (judged == -2) fleet.m_bStopShort = 1;
        // Turned back, it keeps its mode and sails the way it came.
        if (judged == -1) ReverseRoute(fleet);
    }
    SailOn(m_doc, fleet, TurnStep::AlliedSeaMove);
}

void CAlliedFleetMovement::CheckCarrierMovement(CTF& fleet) {
    TraceFleet("%*s☆機動艦隊移動チェック %s", fleet);
    if (fleet.GetDestination() == fleet.m_Move.m_pEnd) {
        const int judged =
            fleet.GetDestination() && fleet.GetDestination()->GetOwner() != kSideJapan ? -1 : JudgeStrikeGroup(fleet);
        if (judged == -2) fleet.m_bStopShort = 1;
        if (judged == -1) {
            CBasePoint* departure = fleet.m_pDeparture;
            ReverseRoute(fleet);
            fleet.SetMoveMode(kMoveModeAlliedReturn);
            fleet.m_pDeparture = fleet.m_Move.m_pEnd;
            fleet.m_pTarget = departure;
            CheckReturnMovement(fleet, 0);
            return;
        }
    }
    SailOn(m_doc, fleet, TurnStep::AlliedSeaMove);
}

int CAlliedFleetMovement::JudgeStrikeGroup(CTF& fleet) {
    CShipArray ships;
    ShipsOf(fleet, ships);
    const int battleships = ships.CountArmedBattleships();
    const int aircraft = ships.CountCarrierAircraft();
    const int large = ships.CountLargeShips();
    if ((fleet.GetMoveMode() == kMoveModeAlliedStrike && large < kMinStrikeLargeShips) ||
        (battleships <= 0 && aircraft < kMinStrikeAircraft))
        return -1;
    if (battleships == 0) return -2;
    return 0;
}

void CAlliedFleetMovement::CheckReturnMovement(CTF& fleet, int routePhase) {
    TraceFleet("%*s☆帰港艦隊移動チェック %s", fleet);
    SailOn(m_doc, fleet, routePhase ? TurnStep::AnimateMove : TurnStep::AlliedSeaMove);
}

void CAlliedFleetMovement::CheckLandingMovement(CTF& fleet) {
    TraceFleet("%*s☆上陸艦隊移動チェック %s", fleet);
    CBase* target = m_doc.GetBase(m_doc.GetBaseIndex(fleet.GetDestination()));
    FlaggedTrace(CFUSASEASAIL, kSeaTraceChannel, "%*s上陸目標%s", 4, "",
                 fleet.GetDestination() ? fleet.GetDestination()->GetName().GetString() : "なし");
    if (!target || target->GetOwner() != kSideJapan) {
        TraceSea(4, "目標が日本領でないので帰港へチェンジ");
        TurnBackToReturn(fleet);
        return;
    }
    CShipArray ships;
    ShipsOf(fleet, ships);
    CCorpsListPlus aboard;
    ships.AddCargoToCorpsListPlus(aboard);
    aboard.SetAmmo(CCorpsListPlus::kUnlimitedAmmo);

    CCorpsListBattle defence;
    defence.SetFromList(target->m_CorpsList);
    defence.ResetDurability();
    const int ratio = target->GetFortificationRatio(defence.GetTroopTotal(CCorpsList::kBoth));
    defence.AdjustDurability(CBase::GetFortificationDefence(ratio) + target->GetTerrainBonusFor(kWeatherFine) +
                             kLandingApproachBonus);
    defence.DurabilityToDefence();
    CCorpsListBattle attack;
    attack.SetFromPlus(aboard);
    attack.ResetDurability();
    attack.DurabilityToDefence();
    TraceSea(4, "上陸目標戦力");
    if (CheckFlags[CFUSASEASAIL]) defence.TraceList(kSeaTraceChannel, 6);
    TraceSea(4, "上陸艦隊戦力");
    if (CheckFlags[CFUSASEASAIL]) attack.TraceList(kSeaTraceChannel, 6);

    int unitFire = attack.GetAntiPersonnelPowerWithAmmo(CCorpsList::kBoth);
    int tankFire = attack.GetAntiTankPowerWithAmmo(CCorpsList::kBoth, m_doc.m_SinarioHeader.m_bBazooka, 0, 0);
    FlaggedTrace(CFUSASEASAIL, kSeaTraceChannel, "%*s艦隊攻撃力 部隊%d 戦車%d", 4, "", unitFire, tankFire);
    attack.SetTargetShares(defence, CCorpsList::kBoth);
    unitFire = attack.ScaleByUnitShare(unitFire);
    tankFire = attack.ScaleByTankShare(tankFire);
    FlaggedTrace(CFUSASEASAIL, kSeaTraceChannel, "%*s艦隊攻撃力 部隊%d 戦車%d 比率 部隊%d 戦車%d", 4, "", unitFire,
                 tankFire, attack.m_nUnitShare, attack.m_nTankShare);
    const int unitDefence = defence.GetUnitDefence(false);
    const int tankDefence = defence.GetTankDefence();
    FlaggedTrace(CFUSASEASAIL, kSeaTraceChannel, "%*s根拠地防御 部隊%d 戦車%d", 4, "", unitDefence, tankDefence);

    const bool unitsHold = static_cast<int>(unitDefence * kLandingDefenceMargin) >= unitFire;
    const bool tanksHold = static_cast<int>(tankDefence * kLandingDefenceMargin) >= tankFire;
    const bool units = attack.m_nUnitShare != 0;
    const bool tanks = attack.m_nTankShare != 0;
    const bool tooStrong = (units && tanks && (unitsHold || tanksHold)) || (units && !tanks && unitsHold) ||
                           (!units && tanks && tanksHold);
    if (tooStrong) {
        TraceSea(4, "帰港へチェンジ");
        TurnBackToReturn(fleet);
        return;
    }
    if (!ships.HasAmmunitionCargo()) {
        TraceSea(4, "弾なし　帰港へチェンジ");
        TurnBackToReturn(fleet);
        return;
    }
    SailOn(m_doc, fleet, TurnStep::AlliedSeaMove);
}

void CAlliedFleetMovement::CheckSupplyMovement(CTF& fleet) {
    TraceFleet("%*s☆補充艦隊移動チェック %s", fleet);
    CShipArray ships;
    ShipsOf(fleet, ships);
    CBasePoint* destination = fleet.GetDestination();
    const int owner = destination ? destination->GetOwner() : kSideJapan;
    if (ships.CountMerchantShips() > 0 && (owner == kSideAllied || owner == kSideNeutral)) {
        SailOn(m_doc, fleet, TurnStep::AnimateMove);
        return;
    }
    TurnBack(m_doc, fleet, 1);
}

void CAlliedFleetMovement::CheckTransferMovement(CTF& fleet, int routePhase) {
    TraceFleet("%*s☆回航艦隊移動チェック %s", fleet);
    CBasePoint* destination = fleet.GetDestination();
    if (destination) {
        for (const char* port : kSafeTransferPorts) {
            if (destination->GetName() == port) {
                // In the operation phase the move is an Allied action like any other (87): the
                // plain animation (93) would hand the phase back to the player with the Allied
                // turn unfinished, and the same fleet would be moved again at every phase end.
                SailOn(m_doc, fleet, routePhase ? TurnStep::AnimateMove : TurnStep::AlliedSeaMove);
                return;
            }
        }
    }
    if (destination != m_doc.m_SinarioHeader.m_pBattleArea) {
        TurnBack(m_doc, fleet, 1);
        return;
    }
    SailOn(m_doc, fleet, routePhase ? TurnStep::AnimateMove : TurnStep::AlliedSeaMove);
}

void CAlliedFleetMovement::TurnBackToReturn(CTF& fleet) { TurnBack(m_doc, fleet, 0); }

int CAlliedFleetMovement::CanSailUndetected(const CRute& route, const CShipArray& ships) {
    TraceSea(4, "出港チェック");
    CPoint end(-1, -1);
    int endReached = 0;
    {
        // The look-ahead walks a move of its own: another force's move may be in progress.
        CRuteMove::OwnStateScope own;
        CRuteMove move;
        move.SetRoute(route);
        CRuteMove::SetMoveAllowance(TurnMoveOf(ships));
        for (;;) {
            if (move.PeekNextPoint().x == kNoPointCoord) break;
            CPoint cell;
            move.Advance(cell);
            end = cell;
        }
        endReached = CRuteMove::IsEndReached();
    }
    FlaggedTrace(CFUSASEASAIL, kSeaTraceChannel, "%*s移動終了予定点 %d,%d", 6, "", end.x, end.y);
    if (endReached) {
        TraceSea(6, "ルートエンドだから出港");
        return 1;
    }
    if (end == CPoint(-1, -1)) {
        TraceSea(6, "移動終了予定点異常のため出港取り消し");
        return 0;
    }
    const int weatherAtEnd = m_doc.m_Weather.GetCodeAtPoint(end);
    const bool clearSight = CWeather::IsCodeNoWorseThan(weatherAtEnd, kWeatherRoughSea);
    // Worse than snow nobody sees anything.
    if (!clearSight && !CWeather::IsCodeNoWorseThan(weatherAtEnd, kWeatherSnow)) return 1;

    auto seenBy = [&](CBasePoint& observer) {
        FlaggedTrace(CFUSASEASAIL, kSeaTraceChannel, "%*s%sに発見されるからダメ", 6, "",
                     observer.GetName().GetString());
        return 0;
    };
    auto closeBy = [&](CBasePoint& observer, int d) {
        return d <= kCloseSightCells && m_doc.m_Weather.IsNoWorseThan(observer, kWeatherSnow);
    };
    for (int i = 0; i < m_doc.m_BaseArray.GetSize(); ++i) {
        CBase* base = m_doc.m_BaseArray.GetAtOrNull(i);
        if (!base || !base->IsJapaneseHeld()) continue;
        const int d = PointDistance(end, base->GetPosition());
        const int radius = base->m_nPatrolRadius;
        if ((radius != 0 && d <= radius && clearSight) || closeBy(*base, d)) return seenBy(*base);
    }
    for (int i = 0; i < m_doc.m_TFArray.GetSize(); ++i) {
        CTF* fleet = m_doc.m_TFArray.GetAtOrNull(i);
        if (!fleet || fleet->GetOwner() != kSideJapan || !fleet->IsAtSea()) continue;
        const int d = PointDistance(end, fleet->GetPosition());
        if ((d <= fleet->m_nPatrolRadius && m_doc.m_Weather.IsNoWorseThan(*fleet, kWeatherCloudy)) ||
            closeBy(*fleet, d))
            return seenBy(*fleet);
    }
    for (int i = 0; i < m_doc.m_SFArray.GetSize(); ++i) {
        CSF* force = m_doc.m_SFArray.GetAtOrNull(i);
        if (!force || force->GetOwner() != kSideJapan || !force->IsAtSea()) continue;
        const int d = PointDistance(end, force->GetPosition());
        if ((d <= force->m_nPatrolRadius && clearSight && m_doc.m_Weather.IsNoWorseThan(*force, kWeatherCloudy)) ||
            closeBy(*force, d))
            return seenBy(*force);
    }
    TraceSea(6, "発見されない出港よし");
    return 1;
}
