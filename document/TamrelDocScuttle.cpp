// The player scuttles one of his ships from its data sheet.
#include "core/TurnPhases.h"
#include "document/TamrelDoc.h"
#include "model/BasePoint.h"

bool CTamrelDoc::CanScuttleShip(const CShip& ship) {
    if (ship.m_nAllegiance != kSideJapan) return false;
    return !(IsSF(ship.m_pLocation) && IsCountry(ship.m_pLocation->GetPortBase()));
}

bool CTamrelDoc::ScuttleShip(CShip* ship) {
    if (!ship || m_SinarioHeader.m_nPhase != TurnPhase::Operation || !CanScuttleShip(*ship)) return false;
    if (m_ShipArray.IndexOfObject(ship) < 0) return false;
    RemoveShip(ship);
    RemoveEmptyForces();
    return true;
}
