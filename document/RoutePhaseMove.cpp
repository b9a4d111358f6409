#include "document/RoutePhaseMove.h"

#include <vector>

#include "core/DebugTrace.h"
#include "document/AlliedTurnDriver.h"
#include "document/TamrelDoc.h"
#include "model/AppHelpers.h"
#include "model/Base.h"
#include "model/SF.h"
#include "model/Ship.h"
#include "model/ShipArray.h"
#include "model/TF.h"

namespace {

// The trace channel of the program's own faults.
constexpr int kProgramFaultTraceChannel = 0;

// Torpedo shots (uses × working mounts of the first weapon) a patrol needs to stay out.
constexpr int kPatrolShotsNeeded = 50;
// The counter of a force heading home; two turns off a harbour are the most it waits.
constexpr int kPatrolHeadingHome = 10;
constexpr int kPatrolLongestWait = 2;
// The edge cells of the map's rows: east towards the first country, west for every other end.
constexpr int kEastEdgeX = 798;
constexpr int kWestEdgeX = 1;

bool IsRouteMode(const CBasePoint& force, bool submarine) {
    const int mode = force.GetMoveMode();
    if (mode == kMoveModeRoute || mode == kMoveModeWaypoints) return true;
    return !submarine &&
           (mode == kMoveModeAlliedReinforce || mode == kMoveModeAlliedReturn || mode == kMoveModeAlliedTransfer);
}

template <class TForce> bool IsStillToMove(const TForce* force, int side, bool submarine) {
    return force && force->GetSide() == side && !force->IsSeaCommandDone() && force->IsAtSea() &&
           IsRouteMode(*force, submarine);
}

std::vector<CBasePoint*> CollectStillToMove(const CTamrelDoc& doc, int side) {
    std::vector<CBasePoint*> forces;
    for (int i = 0; i < doc.m_TFArray.GetSize(); ++i)
        if (CTF* fleet = doc.m_TFArray.GetAtOrNull(i); IsStillToMove(fleet, side, false)) forces.push_back(fleet);
    for (int i = 0; i < doc.m_SFArray.GetSize(); ++i)
        if (CSF* force = doc.m_SFArray.GetAtOrNull(i); IsStillToMove(force, side, true)) forces.push_back(force);
    return forces;
}

} // namespace

RoutePhaseStep ExecuteNextMove(CTamrelDoc& doc, bool alliedBegun, IAlliedPlayer* allies) {
    RoutePhaseStep step;
    std::vector<CBasePoint*> forces = CollectStillToMove(doc, kSideJapan);
    if (forces.empty()) {
        forces = CollectStillToMove(doc, kSideAllied);
        if (forces.empty()) return step;
        step.alliedMovesBegin = !alliedBegun;
    }
    const int count = static_cast<int>(forces.size());
    CBasePoint* force = forces[static_cast<size_t>(RandomBelow(count * 10) / 10)];
    if (force->GetSide() != kSideJapan) {
        if (IsSF(force)) {
            auto* subs = static_cast<CSF*>(force);
            StepSubmarinePatrol(doc, *subs);
            if (subs->IsSeaCommandDone()) {
                step.next = TurnStep::RouteMove;
                return step;
            }
        } else {
            auto* fleet = static_cast<CTF*>(force);
            if (allies && allies->PlanRoutePhaseFleet(doc, *fleet)) {
                // The player has posted the fleet's move: nothing more to post here.
                step.next.reset();
                return step;
            }
            if (!allies) {
                CString text;
                text.Format("連合軍のコンピュータープレイヤーがいないため%sは航路を進みません",
                            fleet->GetDisplayName().GetString());
                DebugTrace(kProgramFaultTraceChannel, text);
            }
            fleet->SetSeaCommandDone();
            step.next = TurnStep::RouteMove;
            return step;
        }
    }
    force->BeginMove();
    step.next = TurnStep::AnimateMove;
    step.force = force;
    return step;
}

bool IsJapaneseOffshorePoint(const CTamrelDoc& doc, CPoint cell) {
    for (int i = 0; i < doc.m_BaseArray.GetSize(); ++i) {
        const CBase* base = doc.m_BaseArray.GetAtOrNull(i);
        if (base && base->GetSide() == kSideJapan && base->GetOffshorePoint() == cell) return true;
    }
    return false;
}

void StepSubmarinePatrol(CTamrelDoc& doc, CSF& force) {
    if (force.GetMoveMode() == kMoveModeRoute) CheckSubmarineReturn(doc, force);
    if (force.GetMoveMode() != kMoveModeRoute || force.m_nAmbushCounter == kPatrolHeadingHome) return;
    if (force.m_nAmbushCounter != kPatrolLongestWait && IsJapaneseOffshorePoint(doc, force.GetPosition())) {
        force.SetSeaCommandDone();
        ++force.m_nAmbushCounter;
    } else {
        force.m_nAmbushCounter = 0;
    }
}

void CheckSubmarineReturn(CTamrelDoc& doc, CSF& force) {
    CShipArray boats;
    doc.m_ShipArray.CollectShipsAt(&force, &boats);
    int shots = 0;
    for (int i = 0; i < boats.GetSize(); ++i)
        if (const auto* boat = static_cast<const CShip*>(boats.GetAt(i)))
            shots += boat->m_nWeaponUses[0] * boat->GetEffectiveMounts(0);
    if (shots >= kPatrolShotsNeeded) return;
    force.m_nAmbushCounter = kPatrolHeadingHome;
    if (force.GetMoveMode() == kMoveModeWaypoints) return;
    CBasePoint* end = force.m_Move.m_pEnd;
    const bool east = end && end == doc.m_CountryArray.GetAtOrNull(0);
    const CPoint here = force.GetPosition();
    const CPoint edge(east ? kEastEdgeX : kWestEdgeX, here.y);
    if (!doc.IsSeaSegment(edge, here)) return;
    force.SetMoveMode(kMoveModeWaypoints);
    force.m_Move.Clear();
    force.m_Move.AddPoint(here);
    force.m_Move.AddPoint(edge);
    force.m_Move.m_pStart = nullptr;
    force.m_Move.m_pEnd = end;
    force.m_Move.SetSegmentIndex(-1);
}
