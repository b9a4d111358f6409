#include "editors/ShipEditRules.h"

#include "document/TamrelDoc.h"
#include "model/AirList.h"
#include "model/CarryList.h"
#include "model/Class.h"
#include "model/CorpsArray.h"
#include "model/Materials.h"
#include "model/Ship.h"

int CShipEditRules::GetCargoKindItem(const CCarryList& cargo, int slot, const CCorpsArray& types) {
    if (const CCorps* type = cargo.GetCorps(slot)) {
        const int index = types.IndexOfObject(type);
        if (index >= 0) return kFirstTypeItem + index;
    }
    const int material = cargo.GetMaterial(slot);
    if (material >= 0 && material < kMaterialCount) return material;
    return kFirstTypeItem + types.GetSize();
}

void CShipEditRules::SetCargoKindItem(CCarryList& cargo, int slot, int item, const CCorpsArray& types) {
    if (item >= 0 && item < kMaterialCount) {
        cargo.SetSlotContents(slot, nullptr, item);
        return;
    }
    cargo.SetSlotContents(slot, types.GetAtOrNull(item - kFirstTypeItem), kMaterialNone);
}

void CShipEditRules::ApplyClassLoadLists(CShip& ship) {
    const CClass* shipClass = ship.m_pClass;
    if (!shipClass) return;
    if (shipClass->m_nMaxAircraftTypes > 0)
        ship.CreateAirList(shipClass->m_nMaxAircraftTypes);
    else
        ship.DeleteAirList();
    if (shipClass->m_nMaxCargoKinds > 0)
        ship.CreateCargoList(shipClass->m_nMaxCargoKinds);
    else
        ship.DeleteCargo();
}

void CShipEditRules::RecountForceTotals(CTamrelDoc& doc) {
    doc.RecountShipSteps(nullptr);
    doc.RecountShipTypes(nullptr);
    doc.RecountFleetAircraft();
    doc.RecountSubForceAircraft();
    doc.RecountFleetCargo();
    doc.RecountSubForceCargo();
    doc.UpdateFleetSpeeds();
    doc.UpdateSubForceSpeeds();
    doc.UpdateFleetRanges();
    doc.UpdateSubForceRanges();
}

int CShipEditRules::GetIndexAfterDelete(int index, int shipsLeft) { return index < shipsLeft ? index : shipsLeft - 1; }
