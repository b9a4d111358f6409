#include "naval/SubmarineMissionArea.h"

#include "document/TamrelDoc.h"
#include "model/ClassTables.h"

namespace {

bool AreaHolds(const SpecialMissionArea& area, CPoint cell) {
    return cell.x >= area.left && cell.x < area.right && cell.y >= area.top && cell.y < area.bottom;
}

} // namespace

int CheckSpecialMissionArea(const CTamrelDoc& doc, const CSF& force) {
    int counts[kSpecialMissionAreaCount];
    doc.m_SFArray.CountJapaneseInMissionAreas(counts);
    CShipArray ships;
    doc.m_ShipArray.CollectShipsAt(&force, &ships);
    const int rangeKm = ships.GetMinRange() * kRangeStepKm;
    const CPoint cell = force.GetPosition();
    for (int k = 0; k < kSpecialMissionAreaCount; ++k) {
        const SpecialMissionNeeds& needs = kSpecialMissionNeeds[k];
        if (AreaHolds(kSpecialMissionAreas[k], cell) && rangeKm >= needs.minRangeKm && counts[k] < needs.maxForces)
            return k;
    }
    for (int k = 0; k < kSpecialMissionAreaCount; ++k) {
        if (!AreaHolds(kSpecialMissionAreas[k], cell)) continue;
        return rangeKm < kSpecialMissionNeeds[k].minRangeKm ? kMissionRangeShort : kMissionAreaFull + k;
    }
    return kMissionOutsideAreas;
}

int StartSpecialMission(CTamrelDoc& doc, CSF& force) {
    const int area = CheckSpecialMissionArea(doc, force);
    if (area < 0 || area >= kSpecialMissionAreaCount) return area;
    CBasePoint* country = doc.m_CountryArray.GetAtOrNull(kSpecialMissionAreas[area].country);
    // A scenario without the area's country has nowhere to send the force.
    if (!country) return kMissionOutsideAreas;
    force.SetPortBase(country);
    force.m_nPatrolRadius = 0;
    force.m_nMissionState = kMissionOutbound;
    force.m_nMissionTurns = 0;
    force.m_ptReturn = force.GetPosition();
    force.SetPosition(CPoint(-1, -1));
    return area;
}
