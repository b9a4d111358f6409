#include "editors/ManualShipEditRules.h"

#include <algorithm>

#include "model/Class.h"
#include "model/ClassArray.h"
#include "model/Ship.h"
#include "model/ShipArray.h"

namespace {

using ShipBounds = std::optional<ManualFieldBounds>;

int ShipUpperSteps(const CShip& ship) { return ship.m_nUpperSteps; }
ShipBounds ShipUpperStepsBounds(const CShip& ship) {
    if (!ship.m_pClass) return std::nullopt;
    return ManualFieldBounds{0, ship.m_pClass->m_nUpperSteps};
}
void StoreShipUpperSteps(CShip& ship, int value) { ship.m_nUpperSteps = value; }

// A slot's uses stop at what the class loads for it; an empty slot takes only 0.
template <int Slot> int ShipWeaponUses(const CShip& ship) { return ship.m_nWeaponUses[Slot]; }
template <int Slot> ShipBounds ShipWeaponUsesBounds(const CShip& ship) {
    if (!ship.m_pClass) return std::nullopt;
    return ManualFieldBounds{0, ship.m_pClass->m_nUses[Slot]};
}
template <int Slot> void StoreShipWeaponUses(CShip& ship, int value) { ship.m_nWeaponUses[Slot] = value; }

using ShipPage = CManualShipEditRules;

template <int Slot> constexpr ShipPage::Field ShipWeaponUsesField() {
    return {ShipPage::kWeaponUses[Slot], ShipWeaponUses<Slot>,
            ShipWeaponUsesBounds<Slot>,  "武装使用回数は０から%sの範囲に設定してください",
            ManualNamedBound::High,      StoreShipWeaponUses<Slot>};
}

const ShipPage::Field kManualShipFields[] = {
    {ShipPage::kUpperSteps, ShipUpperSteps, ShipUpperStepsBounds, "上部ステップは０から%sの範囲に設定してください",
     ManualNamedBound::High, StoreShipUpperSteps},
    ShipWeaponUsesField<0>(),
    ShipWeaponUsesField<1>(),
    ShipWeaponUsesField<2>(),
    ShipWeaponUsesField<3>(),
};

} // namespace

void CManualShipEditRules::CollectShips(const CShipArray& ships, std::vector<CShip*>& out) {
    out.clear();
    for (int i = 0; i < ships.GetSize(); ++i) {
        CShip* ship = ships.GetAtOrNull(i);
        if (ship && ship->m_nAllegiance == 0) out.push_back(ship);
    }
}

void CManualShipEditRules::CollectClasses(const CClassArray& classes, std::vector<CClass*>& out) {
    out.clear();
    for (int i = 0; i < classes.GetSize(); ++i) {
        CClass* shipClass = classes.GetAtOrNull(i);
        if (shipClass && shipClass->m_nNationality == kClassNationJapan) out.push_back(shipClass);
    }
}

int CManualShipEditRules::ClassItem(const CShip& ship, std::span<CClass* const> classes) {
    const auto found = std::find(classes.begin(), classes.end(), ship.m_pClass);
    return !ship.m_pClass || found == classes.end() ? -1 : static_cast<int>(found - classes.begin());
}

std::span<const CManualShipEditRules::Field> CManualShipEditRules::Fields() { return kManualShipFields; }

const CManualShipEditRules::Field* CManualShipEditRules::FindField(UINT id) {
    const auto* found = std::find_if(std::begin(kManualShipFields), std::end(kManualShipFields),
                                     [id](const Field& field) { return field.id == id; });
    return found == std::end(kManualShipFields) ? nullptr : found;
}

ManualEditVerdict CManualShipEditRules::Accept(const Field& field, CShip& ship, int value) {
    ManualEditVerdict verdict = CheckManualValue(field.bounds(ship), value, field.message, field.named);
    if (verdict.accepted) field.store(ship, value);
    return verdict;
}

bool CManualShipEditRules::ChangeClass(CShip& ship, CClass* chosen) {
    if (!chosen || chosen == ship.m_pClass) return false;
    ship.m_pClass = chosen;
    ship.ReinitFromClass();
    return true;
}
