#include "model/ShipSpeeds.h"

#include "model/BasePoint.h"
#include "model/Class.h"
#include "model/Ship.h"
#include "model/ShipArray.h"

void FormatShipSpeeds(const CShipArray& ships, const CShip& ship, CString& text) {
    const int classSpeed = ship.m_pClass ? ship.m_pClass->m_nSpeed : 0;
    if (ship.IsInDockOrSunk()) {
        text.Format("%2d:--:--", classSpeed);
    } else if (!IsTF(ship.m_pLocation) && !IsSF(ship.m_pLocation)) {
        text.Format("%2d:%2d:--", classSpeed, ship.GetBattleSpeed());
    } else {
        text.Format("%2d:%2d:%2d", classSpeed, ship.GetBattleSpeed(), ships.GetMinBattleSpeedAt(ship.m_pLocation));
    }
}
