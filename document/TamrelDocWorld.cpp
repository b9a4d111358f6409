// What the ships' link passes, the fleets and submarine forces and the industrial power ask of the
// document. The sea checks over the land mask live with the detection rules.
#include "document/TamrelDoc.h"
#include "model/CarryList.h"
#include "model/Class.h"
#include "model/ClassTables.h"
#include "model/HullTable.h"
#include "model/TF.h"

ShipLinkTargets CTamrelDoc::GetShipLinkTargets() const {
    ShipLinkTargets targets;
    targets.points = this;
    targets.classes = &m_ClassArray;
    targets.ships = &m_ShipArray;
    targets.airTypes = &m_AirArray;
    targets.corpsTypes = &m_CorpsArray;
    return targets;
}

int CTamrelDoc::GetCountryIndex(const CBasePoint* point) const {
    return point ? m_CountryArray.IndexOfObject(point) : -1;
}

int CTamrelDoc::CalcTargetValue(CBasePoint* point) {
    int value = 0;
    for (int i = 0; i < m_ShipArray.GetSize(); ++i) {
        const CShip* ship = m_ShipArray.GetAtOrNull(i);
        if (!ship || !point || ship->m_pLocation != point || !ship->m_pClass) continue;
        if (ship->m_pClass->GetRoleCategory() == kShipCategorySmall) continue;
        const int steps = GetHullLowerSteps(ship->m_pClass->m_nHullId) + ship->m_pClass->m_nUpperSteps;
        // A transport is worth ten times its steps while it carries attack, security or armour units.
        if (ship->m_pCargo)
            value += ship->m_pCargo->HasCombatCorps() ? 10 * steps : 0;
        else
            value += steps;
    }
    return value;
}

int CTamrelDoc::CountMerchantsOfFleetsAt(int countryIndex) const {
    const CBasePoint* country = m_CountryArray.GetAtOrNull(countryIndex);
    if (!country) return -1;
    bool anyFleet = false;
    int merchants = 0;
    for (int i = 0; i < m_TFArray.GetSize(); ++i) {
        const CTF* fleet = m_TFArray.GetAtOrNull(i);
        if (!fleet || fleet->m_pPortBase != country) continue;
        anyFleet = true;
        CShipArray aboard;
        m_ShipArray.CollectShipsAt(fleet, &aboard);
        merchants += aboard.CountMerchantShips();
    }
    return anyFleet ? merchants : -1;
}
