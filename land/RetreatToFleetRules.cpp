#include "land/RetreatToFleetRules.h"

#include <algorithm>

#include "core/Notice.h"
#include "model/Class.h"
#include "model/Corps.h"
#include "model/Materials.h"
#include "model/Ship.h"
#include "model/ShipArray.h"

void CRetreatToFleetRules::CollectShips(const CShipArray& all, const CBasePoint* fleet, CShipArray& out) {
    all.CollectShipsAt(fleet, &out);
    out.KeepCargoCapable();
    out.RemoveTankersAndAuxCarriers();
}

CRetreatToFleetRules::CRetreatToFleetRules(const CCorpsListPlus& units, const CShipArray& ships) : m_units(units) {
    for (int i = 0; i < ships.GetSize(); ++i) {
        CShip* ship = ships.GetAtOrNull(i);
        if (!ship || !ship->m_pCargo) continue;
        m_ships.emplace_back();
        m_ships.back().ship = ship;
    }
    m_selected = m_ships.empty() ? -1 : 0;
    Recompute();
    UpdateReasons();
}

CShip* CRetreatToFleetRules::GetShip(int index) const {
    return index >= 0 && index < GetShipCount() ? m_ships[index].ship : nullptr;
}

void CRetreatToFleetRules::Select(int index) {
    if (index < 0 || index >= GetShipCount()) return;
    m_selected = index;
    UpdateReasons();
}

bool CRetreatToFleetRules::HasRow(int row) const {
    return row == kAmmoRow || (row >= 0 && row < kUnitRows && m_units.GetCorps(row));
}

int CRetreatToFleetRules::GetEntry(int ship, int row) const {
    return ship >= 0 && ship < GetShipCount() && HasRow(row) ? m_ships[ship].entries[row] : 0;
}

int CRetreatToFleetRules::GetReason(int row) const { return HasRow(row) ? m_reasons[row] : 0; }

const CCarryList& CRetreatToFleetRules::GetCargoCopy(int ship) const {
    static const CCarryList none(0);
    return ship >= 0 && ship < GetShipCount() ? m_ships[ship].cargo : none;
}

bool CRetreatToFleetRules::IsDamaged(const CShip& ship) { return ship.GetDamageLevel() != 0; }

int CRetreatToFleetRules::Capacity(const CShip& ship) { return ship.m_pClass ? ship.m_pClass->m_nMaxCargo : 0; }

int CRetreatToFleetRules::RoomOf(const ShipEntries& s) {
    return std::max(0, Capacity(*s.ship) - s.cargo.GetTotalWeight());
}

int CRetreatToFleetRules::GetRoom(int ship) const {
    return ship >= 0 && ship < GetShipCount() ? RoomOf(m_ships[ship]) : 0;
}

int CRetreatToFleetRules::UnitsForRoom(int room, int weight) { return weight > 0 ? room / weight : room; }

int CRetreatToFleetRules::AmmoLeft() const { return m_unitsCopy.GetAmmo(); }

void CRetreatToFleetRules::Recompute() {
    m_unitsCopy.Copy(m_units);
    for (ShipEntries& s : m_ships) {
        s.cargo.Copy(*s.ship->m_pCargo);
        for (int row = 0; row < kUnitRows; ++row) {
            if (!HasRow(row) || s.entries[row] == 0) continue;
            s.cargo.AddAmount(s.cargo.FindOrAddCorps(m_units.GetCorps(row)), CCarryList::kNotMoved, s.entries[row]);
            m_unitsCopy.SubCount(row, CCorpsList::kNotMoved, s.entries[row]);
        }
        if (s.entries[kAmmoRow] != 0) {
            s.cargo.AddAmount(s.cargo.FindOrAddMaterial(kMaterialAmmunition), CCarryList::kNotMoved,
                              s.entries[kAmmoRow]);
            m_unitsCopy.UseAmmo(s.entries[kAmmoRow]);
        }
    }
}

void CRetreatToFleetRules::UpdateReasons() {
    for (int row = 0; row < kRows; ++row) {
        m_reasons[row] = 0;
        if (!HasRow(row)) continue;
        if (m_selected < 0) {
            m_reasons[row] = kReasonNoShip;
            continue;
        }
        const ShipEntries& s = m_ships[m_selected];
        if (IsDamaged(*s.ship)) {
            m_reasons[row] = kReasonDamaged;
        } else if (row == kAmmoRow) {
            m_reasons[row] = s.cargo.FindSlotForMaterial(kMaterialAmmunition) < 0 ? kReasonTooManyKinds : 0;
        } else if (s.cargo.FindSlotForCorps(m_units.GetCorps(row)) < 0) {
            m_reasons[row] = kReasonTooManyKinds;
        } else {
            m_reasons[row] = s.ship->m_pClass ? s.ship->m_pClass->CheckCorpsLoading(*m_units.GetCorps(row)) : 0;
        }
    }
}

int CRetreatToFleetRules::LimitOf(int row) const {
    if (!IsEnabled(row)) return 0;
    const ShipEntries& s = m_ships[m_selected];
    const int room = RoomOf(s);
    if (row == kAmmoRow) {
        const int left = AmmoLeft();
        return left == CCorpsListPlus::kUnlimitedAmmo ? room : std::max(0, std::min(room, left));
    }
    const int left = m_unitsCopy.GetCount(row, CCorpsList::kNotMoved);
    return std::max(0, std::min(left, UnitsForRoom(room, m_units.GetCorps(row)->m_nWeight)));
}

int CRetreatToFleetRules::GetLimit(int row) {
    if (m_selected < 0 || !HasRow(row)) return 0;
    int& entry = m_ships[m_selected].entries[row];
    const int kept = entry;
    entry = 0;
    Recompute();
    UpdateReasons();
    const int limit = LimitOf(row);
    entry = kept;
    Recompute();
    UpdateReasons();
    return limit;
}

int CRetreatToFleetRules::Apply(int row, int value) {
    if (m_selected < 0 || !HasRow(row)) return 0;
    int& entry = m_ships[m_selected].entries[row];
    entry = 0;
    Recompute();
    UpdateReasons();
    const int limit = LimitOf(row);
    entry = value == kMaximum || value > limit ? limit : std::max(0, value);
    Recompute();
    UpdateReasons();
    return entry;
}

void CRetreatToFleetRules::AutoLoad() {
    for (ShipEntries& s : m_ships)
        std::fill(std::begin(s.entries), std::end(s.entries), 0);
    Recompute();
    const auto load = [this](ShipEntries& s, int row, int slot, int n) {
        s.cargo.AddAmount(slot, CCarryList::kNotMoved, n);
        m_unitsCopy.SubCount(row, CCorpsList::kNotMoved, n);
        s.entries[row] = n;
    };
    const auto loadAmmo = [this](ShipEntries& s, int slot, int n) {
        s.cargo.AddAmount(slot, CCarryList::kNotMoved, n);
        m_unitsCopy.UseAmmo(n);
        s.entries[kAmmoRow] = n;
    };
    const auto ammoFor = [this](int room) {
        const int left = AmmoLeft();
        return left == CCorpsListPlus::kUnlimitedAmmo ? room : std::min(room, left);
    };
    for (ShipEntries& s : m_ships) {
        if (IsDamaged(*s.ship)) continue;
        const CClass* shipClass = s.ship->m_pClass;
        // Types already aboard are topped up whatever the class may take.
        for (int row = 0; row < kUnitRows; ++row) {
            CCorps* type = m_units.GetCorps(row);
            if (!type) continue;
            const int slot = s.cargo.FindCorps(type);
            const int left = m_unitsCopy.GetCount(row, CCorpsList::kNotMoved);
            if (slot < 0 || left <= 0) continue;
            const int n = std::min(left, UnitsForRoom(RoomOf(s), type->m_nWeight));
            if (n > 0) load(s, row, slot, n);
        }
        if (const int slot = s.cargo.FindMaterial(kMaterialAmmunition); slot >= 0 && AmmoLeft() != 0) {
            const int n = ammoFor(RoomOf(s));
            if (n > 0) loadAmmo(s, slot, n);
        }
        for (int row = 0; row < kUnitRows; ++row) {
            CCorps* type = m_units.GetCorps(row);
            if (!type || s.entries[row] != 0 || (shipClass && shipClass->CheckCorpsLoading(*type) != 0)) continue;
            const int left = m_unitsCopy.GetCount(row, CCorpsList::kNotMoved);
            if (left <= 0) continue;
            const int n = std::min(left, UnitsForRoom(RoomOf(s), type->m_nWeight));
            if (n <= 0) continue;
            const int slot = s.cargo.FindOrAddCorps(type);
            if (slot >= 0) load(s, row, slot, n);
        }
        if (s.entries[kAmmoRow] == 0 && (!shipClass || shipClass->CheckMaterialLoading(kMaterialAmmunition) == 0) &&
            RoomOf(s) > 0 && AmmoLeft() != 0) {
            const int n = ammoFor(RoomOf(s));
            const int slot = n > 0 ? s.cargo.FindOrAddMaterial(kMaterialAmmunition) : -1;
            if (slot >= 0) loadAmmo(s, slot, n);
        }
    }
    Recompute();
    UpdateReasons();
}

bool CRetreatToFleetRules::AnyEntry() const {
    for (const ShipEntries& s : m_ships)
        for (int entry : s.entries)
            if (entry != 0) return true;
    return false;
}

bool CRetreatToFleetRules::ConfirmEnd(bool ok) const {
    const bool allLost = !ok || !AnyEntry();
    if (!allLost || m_units.GetTotal(CCorpsList::kNotMoved) == 0) return true;
    Notice question;
    question.style = 1;
    question.caption = "設定終了";
    question.text = "撤退しない兵力は消滅しますが終了しますか？";
    return ShowNotice(question) == kNoticeYes;
}

void CRetreatToFleetRules::LoadShips() const {
    for (const ShipEntries& s : m_ships) {
        CCarryList* cargo = s.ship->m_pCargo.get();
        if (!cargo) continue;
        for (int row = 0; row < kUnitRows; ++row)
            if (HasRow(row) && s.entries[row] != 0)
                cargo->AddAmount(cargo->FindOrAddCorps(m_units.GetCorps(row)), CCarryList::kNotMoved, s.entries[row]);
        if (s.entries[kAmmoRow] != 0)
            cargo->AddAmount(cargo->FindOrAddMaterial(kMaterialAmmunition), CCarryList::kNotMoved,
                             s.entries[kAmmoRow]);
    }
}
