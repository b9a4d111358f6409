#include "document/ShipScuttle.h"

#include "core/TurnPhases.h"
#include "document/TamrelDoc.h"
#include "model/BasePoint.h"
#include "model/Ship.h"

bool CanScuttleShip(const CShip& ship) {
    if (ship.m_nAllegiance != kSideJapan) return false;
    return !(IsSF(ship.m_pLocation) && IsCountry(ship.m_pLocation->GetPortBase()));
}

bool ScuttleShip(CTamrelDoc& doc, CShip* ship) {
    if (!ship || doc.m_SinarioHeader.m_nPhase != TurnPhase::Operation || !CanScuttleShip(*ship)) return false;
    if (doc.m_ShipArray.IndexOfObject(ship) < 0) return false;
    doc.RemoveShip(ship);
    doc.RemoveEmptyForces();
    return true;
}
