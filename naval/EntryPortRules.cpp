#include "naval/EntryPortRules.h"

#include "document/TamrelDoc.h"
#include "model/AppHelpers.h"
#include "model/Base.h"
#include "model/ForceOrganize.h"
#include "model/Ship.h"
#include "model/ShipArray.h"

namespace EntryPortRules {

bool FitsAnchorage(CTamrelDoc& doc, const CBase& base, int arrivingSteps, const CShipArray* leaving) {
    CShipArray lying;
    doc.m_ShipArray.CollectShipsAtBase(&base, &lying);
    int lyingSteps = 0;
    for (int i = 0; i < lying.GetSize(); ++i) {
        const auto* ship = static_cast<const CShip*>(lying.GetAt(i));
        if (!ship || (leaving && leaving->IndexOfObject(ship) >= 0)) continue;
        lyingSteps += ship->GetFullSteps();
    }
    return arrivingSteps <= base.GetPortStepCapacity() - lyingSteps;
}

std::vector<EntryPortCandidate> ListCandidates(CTamrelDoc& doc, const CForceOrganize* organiser, CBasePoint* force) {
    std::vector<EntryPortCandidate> out;
    if (!organiser && !force) return out;
    const CPoint centre = organiser ? organiser->GetCursorPoint() : force->GetPosition();
    const bool anyBase = organiser && organiser->GetMoveMode() != kMoveModeOperation;
    int arriving = 0;
    if (organiser) {
        arriving = organiser->GetShipSteps();
    } else {
        doc.RecountShipSteps(force);
        arriving = force->GetShipSteps();
    }
    const CShipArray* leaving = organiser ? organiser->GetShips() : nullptr;
    for (int i = 0; i < doc.m_BaseArray.GetSize(); ++i) {
        CBase* base = doc.m_BaseArray.GetAtOrNull(i);
        if (!base || PointDistance(centre, base->GetPosition()) > kSearchCells) continue;
        if (!anyBase && !base->IsFriendly()) continue;
        EntryPortCandidate candidate;
        candidate.base = base;
        if (!anyBase && !FitsAnchorage(doc, *base, arriving, leaving)) candidate.refusal = kRefuseAnchorageFull;
        out.push_back(candidate);
    }
    return out;
}

} // namespace EntryPortRules
