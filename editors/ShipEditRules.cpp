#include "editors/ShipEditRules.h"

#include "document/TamrelDoc.h"
#include "model/Air.h"
#include "model/AirArray.h"
#include "model/Class.h"
#include "model/ClassArray.h"
#include "model/CorpsArray.h"
#include "model/Materials.h"

namespace {

constexpr const char* kShipEditStateNames[] = {
    "建造前",    "入渠中",     "未移動",     "移動済",     "沈没",       "ﾊﾟﾅﾏ待機0",  "ﾊﾟﾅﾏ待機1",
    "ﾊﾟﾅﾏ待機2", "ﾊﾟﾅﾏ待機3",  "ﾊﾟﾅﾏ待機4",  "ﾊﾟﾅﾏ待機5",  "ﾊﾟﾅﾏ待機6",  "ﾊﾟﾅﾏ待機7",  "ﾊﾟﾅﾏ待機8",
    "ﾊﾟﾅﾏ待機9", "ﾊﾟﾅﾏ待機10", "ﾊﾟﾅﾏ待機11", "ﾊﾟﾅﾏ待機12", "ﾊﾟﾅﾏ待機13", "ﾊﾟﾅﾏ待機14", "ﾊﾟﾅﾏ待機15",
};

constexpr const char* kShipEditAllegianceNames[] = {"日本軍", "連合軍", "中立"};

constexpr const char* kShipEditDockWorkNames[] = {"新造",   "修理",     "改装",     "解体",        "出渠",
                                                  "未工事", "工事再開", "緊急工事", "緊急工事解除"};

} // namespace

std::span<const char* const> CShipEditRules::StateNames() { return kShipEditStateNames; }

std::span<const char* const> CShipEditRules::AllegianceNames() { return kShipEditAllegianceNames; }

std::span<const char* const> CShipEditRules::DockWorkNames() { return kShipEditDockWorkNames; }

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

int CShipEditRules::GetAirTypeItem(const CAirList& aircraft, int slot, const CAirArray& types) {
    const int index = types.IndexOfObject(aircraft.GetAir(slot));
    return index >= 0 ? index : types.GetSize();
}

void CShipEditRules::SetAirTypeItem(CAirList& aircraft, int slot, int item, const CAirArray& types) {
    aircraft.SetSlotType(slot, types.GetAtOrNull(item));
}

bool CShipEditRules::ChooseClass(CTamrelDoc& doc, CShip& ship, int item) {
    CClass* shipClass = doc.m_ClassArray.GetAtOrNull(item);
    if (!shipClass) return false;
    ship.m_pClass = shipClass;
    ApplyClassLoadLists(ship);
    RecountForceTotals(doc);
    return true;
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
