// The computer's look at fleets and scouting targets: the fleet to strike, what the fleet holds,
// and where to scout.
#include <memory>

#include "air/AirOrganize.h"
#include "air/AirPlanningWorld.h"
#include "model/AppHelpers.h"
#include "model/Base.h"
#include "model/BaseArray.h"
#include "model/Class.h"
#include "model/ClassTables.h"
#include "model/HullTable.h"
#include "model/Ship.h"
#include "model/ShipArray.h"
#include "model/ShipCategory.h"
#include "model/TF.h"
#include "model/TFArray.h"
#include "model/Weather.h"

namespace {

// A deck this thick shrugs off the small bombs.
constexpr int kHeavyDeckArmour = 16;

// PointDistance counts in map cells; multiplying by kCellKm gives kilometres, the unit of the
// range arguments below.
int DistanceKm(const CBasePoint& a, const CBasePoint& b) {
    return PointDistance(a.GetPosition(), b.GetPosition()) * CBaseArray::kCellKm;
}

} // namespace

// Draws the spotted fleets in random order without putting any back and takes the first that
// passes the weather and distance tests, so the usable fleets are equally likely. Success also
// sets m_nDistance and clears m_nTargetStrength; on failure both keep their old values.
CTF* CAirOrganize::FindTargetFleet(int range, const AirPlanningWorld& world) {
    if (!m_pSource) return nullptr;
    CObArray candidates;
    world.fleets.CollectSpottedAtSea(kSideJapan, m_pSource->GetPosition(), range / CBaseArray::kCellKm, candidates);
    while (candidates.GetSize() > 0) {
        const int pick = RandomBelow(candidates.GetSize());
        auto* fleet = dynamic_cast<CTF*>(candidates.GetAt(pick));
        // Removing the pick before the tests is what ends the loop: a rejected fleet shortens the
        // list too.
        candidates.RemoveAt(pick);
        if (!fleet || !world.weather.IsNoWorseThan(*fleet, kWeatherRoughSea)) continue;
        const int distance = DistanceKm(*m_pSource, *fleet);
        if (distance > range) continue;
        m_nDistance = distance;
        m_nTargetStrength = 0;
        return fleet;
    }
    return nullptr;
}

// allHeavy starts at 1 and is cleared by a deck under 16. It therefore stays 1 without a target or
// with no ships there, and alone does not prove that a heavy ship is present.
void CAirOrganize::SurveyTargetFleet(int& allHeavy, const AirPlanningWorld& world) {
    m_nTargetCarriers = 0;
    m_nTargetSteps = 0;
    allHeavy = 1;
    if (!m_pTarget) return;
    CShipArray ships;
    world.ships.CollectShipsAt(m_pTarget, &ships);
    for (int i = 0; i < ships.GetSize(); ++i) {
        const CShip* ship = ships.GetAtOrNull(i);
        if (!ship || !ship->m_pClass) continue;
        const CClass& shipClass = *ship->m_pClass;
        if (shipClass.m_nDeckArmour < kHeavyDeckArmour) allHeavy = 0;
        m_nTargetSteps += shipClass.m_nUpperSteps + GetHullLowerSteps(shipClass.m_nHullId);
        const int category = shipClass.GetRoleCategory();
        // The category alone is not enough: a carrier or tender that cannot operate aircraft is
        // left out of the count.
        if (ship->CanOperateAircraft() && (category == kShipCategoryCarrier || category == kShipCategorySeaplaneTender))
            ++m_nTargetCarriers;
    }
}

// Puts Japanese bases and detected Japanese fleets into one pool and draws evenly from it. Unlike
// FindTargetFleet it filters first, draws once and changes no member.
CBasePoint* CAirOrganize::PickReconTarget(int range, const AirPlanningWorld& world) const {
    if (!m_pSource) return nullptr;
    CObArray candidates;
    auto consider = [&](CBasePoint* point) {
        if (point && !point->IsScouted() && world.weather.IsNoWorseThan(*point, kWeatherRoughSea) &&
            DistanceKm(*m_pSource, *point) <= range)
            candidates.Add(point);
    };
    for (int i = 0; i < world.bases.GetSize(); ++i)
        if (CBase* base = world.bases.GetAtOrNull(i); base && base->IsJapanese()) consider(base);
    CObArray fleets;
    world.fleets.CollectBySide(kSideJapan, fleets);
    for (int i = 0; i < fleets.GetSize(); ++i)
        if (auto* fleet = dynamic_cast<CTF*>(fleets.GetAt(i)); fleet && fleet->m_bDetected) consider(fleet);
    if (candidates.GetSize() == 0) return nullptr;
    return dynamic_cast<CBasePoint*>(candidates.GetAt(RandomBelow(candidates.GetSize())));
}
