/*
 * Picks the ships in port that a raid finds: for a strategic bombing of one of the two given ports
 * on the west coast they come from country 0, otherwise from the target base itself.
 */
#include "air/RaidShipsInPort.h"

#include "air/AirForce.h"
#include "model/Base.h"
#include "model/CountryArray.h"
#include "model/ShipArray.h"

void CollectRaidShipsInPort(const CAirForce& group, const CShipArray& ships, const CCountryArray& countries,
                            const CBasePoint* surfacePort, const CBasePoint* submarinePort, CShipArray& out) {
    const CBasePoint* target = group.m_pTarget;
    if (!target) return;
    // IsBase must be tested before the cast, since a target may be another kind of point.
    if (group.IsStrategicBombing() && IsBase(target) && static_cast<const CBase*>(target)->IsOnWestCoast()) {
        const bool surface = target == surfacePort;
        if (surface || target == submarinePort) {
            if (const CBasePoint* homeland = countries.GetAtOrNull(0))
                ships.CollectSurfaceOrSubmarinesAt(homeland, out, surface);
            // Returns even when country 0 is absent, so these two ports never fall through to the
            // ordinary collection below.
            return;
        }
    }
    ships.CollectShipsAtBase(target, &out);
}
