/*
 * Works out what a fleet's ships can put ashore at a base and keeps the result consistent while
 * the player edits it. The per-ship, per-row entries are the real state. The force and the cargo
 * copies are derived from them, rebuilt from the untouched ships after each change. Reasons and
 * the OK state are then read off that force, so they have to be refreshed after the rebuild, not
 * before. The ships' own cargo comes into play again only at the end, when the entries become a
 * plan and the plan is unloaded.
 */
#include "land/LandingOrganizeRules.h"

#include <algorithm>

#include "model/Base.h"
#include "model/Corps.h"
#include "model/Materials.h"
#include "model/Ship.h"
#include "model/ShipArray.h"

void CLandingOrganizeRules::CollectShips(const CShipArray& all, const CBasePoint* fleet, CShipArray& out) {
    all.CollectShipsAt(fleet, &out);
    out.KeepCargoCapable();
    out.RemoveTankersAndAuxCarriers();
}

// Null ships and ships without cargo are skipped, so an index here can differ from the index in
// the array passed in.
CLandingOrganizeRules::CLandingOrganizeRules(const CBase& target, const CShipArray& ships,
                                             const CCorpsList* paratroops)
    : m_target(target), m_pParatroops(paratroops) {
    for (int i = 0; i < ships.GetSize(); ++i) {
        CShip* ship = ships.GetAtOrNull(i);
        if (!ship || !ship->m_pCargo) continue;
        m_ships.emplace_back();
        m_ships.back().ship = ship;
    }
    m_garrison.CopyFromList(target.m_CorpsList);
    m_garrison.SetAmmo(CCorpsListPlus::kUnlimitedAmmo);
    if (!m_ships.empty()) {
        m_current = 0;
        // Starts on the first ship whose first slot is filled: with slot 0 empty on ship 0 and
        // loaded on ship 1, the current ship is 1. If none qualifies, ship 0 stays current.
        const auto loaded = std::find_if(m_ships.begin(), m_ships.end(),
                                         [](const ShipEntries& s) { return !s.ship->m_pCargo->IsSlotEmpty(0); });
        if (loaded != m_ships.end()) m_current = static_cast<int>(loaded - m_ships.begin());
    }
    Recompute();
    UpdateReasons();
}

CShip* CLandingOrganizeRules::GetShip(int index) const {
    return index >= 0 && index < GetShipCount() ? m_ships[static_cast<size_t>(index)].ship : nullptr;
}

void CLandingOrganizeRules::Select(int index) {
    if (index < 0 || index >= GetShipCount()) return;
    m_current = index;
    UpdateReasons();
}

const CCarryList& CLandingOrganizeRules::GetCargoCopy(int ship) const {
    // A static list, so that a reference can still be returned for an index out of range, such as
    // when there are no ships.
    static const CCarryList none(0);
    return ship >= 0 && ship < GetShipCount() ? m_ships[static_cast<size_t>(ship)].cargo : none;
}

bool CLandingOrganizeRules::HasRow(int row) const {
    return row >= 0 && row < kCargoRows && !GetCargoCopy(m_current).IsSlotEmpty(row);
}

int CLandingOrganizeRules::GetEntry(int ship, int row) const {
    if (ship < 0 || ship >= GetShipCount() || row < 0 || row >= kCargoRows) return 0;
    return m_ships[static_cast<size_t>(ship)].entries[static_cast<size_t>(row)];
}

int CLandingOrganizeRules::GetReason(int row) const { return HasRow(row) ? m_reasons[row] : 0; }

bool CLandingOrganizeRules::JoinsBattle() const { return m_target.GetBattleAttacker() != nullptr; }

int CLandingOrganizeRules::Capacity() const { return m_target.GetUnitCapacity(); }

void CLandingOrganizeRules::SetUpForce() {
    // A battle going on takes precedence: its attacker is the starting force and the paratroops
    // are then ignored. Paratroops start with no ammunition, so it has to come from the ships.
    if (const CCorpsListPlus* attacker = m_target.GetBattleAttacker()) {
        m_force.Copy(*attacker);
    } else if (m_pParatroops) {
        m_force.CopyFromList(*m_pParatroops);
        m_force.SetAmmo(0);
    } else {
        m_force.Clear();
    }
}

// Starts over from the base force and the ships' real cargo, so repeated calls never count an
// entry twice. With 30 aboard and an entry of 12, the force gains 12 and the cargo copy keeps 18.
void CLandingOrganizeRules::Recompute() {
    SetUpForce();
    for (ShipEntries& s : m_ships) {
        s.cargo.Copy(*s.ship->m_pCargo);
        for (int row = 0; row < kCargoRows; ++row) {
            const int entry = s.entries[static_cast<size_t>(row)];
            if (entry == 0) continue;
            if (CCorps* type = s.cargo.GetCorps(row))
                m_force.AddCount(m_force.FindOrAdd(type), CCorpsList::kNotMoved, entry);
            else if (s.cargo.GetMaterial(row) == kMaterialAmmunition)
                m_force.AddAmmo(entry);
            s.cargo.SubtractAmount(row, CCarryList::kNotMoved, entry);
        }
    }
}

void CLandingOrganizeRules::UpdateReasons() {
    const CCarryList& cargo = GetCargoCopy(m_current);
    for (int row = 0; row < kCargoRows; ++row) {
        int reason = 0;
        if (const CCorps* type = cargo.GetCorps(row)) {
            // Tested against the force with all ships' entries in it, so an entry on one ship can
            // decide whether a type on another still finds a slot.
            if (!type->IsAttackKind())
                reason = kReasonNotForInvasion;
            else if (m_force.FindSlot(type) == -1)
                reason = kReasonTooManyKinds;
        } else if (!cargo.IsSlotEmpty(row) && cargo.GetMaterial(row) != kMaterialAmmunition) {
            reason = kReasonTooManyKinds;
        }
        m_reasons[row] = reason;
    }
}

void CLandingOrganizeRules::UpdateOk() {
    // The force includes the battle's attacker or the paratroops, so those count here even with no
    // entries made.
    const bool units = m_force.GetTotal(CCorpsList::kBoth) != 0;
    const bool ammo = m_force.GetAmmo() != 0;
    m_bOkEnabled = JoinsBattle() ? units || ammo : units && ammo;
}

// Judges by what is aboard, not by what was entered: Counts means the ships and the base force
// could satisfy OK and only the entries are missing. Cargo that has already moved does not count.
CLandingOrganizeRules::OkLack CLandingOrganizeRules::GetOkLack() const {
    if (m_bOkEnabled) return OkLack::None;
    // Before any entry the force is the battle's or the paratroops' alone.
    CCorpsListPlus base;
    if (const CCorpsListPlus* attacker = m_target.GetBattleAttacker())
        base.Copy(*attacker);
    else if (m_pParatroops)
        base.CopyFromList(*m_pParatroops);
    bool units = base.GetTotal(CCorpsList::kBoth) != 0;
    bool ammo = base.GetAmmo() > 0;
    for (const ShipEntries& s : m_ships) {
        const CCarryList& cargo = *s.ship->m_pCargo;
        for (int row = 0; row < kCargoRows; ++row) {
            if (cargo.GetAmount(row, CCarryList::kNotMoved) <= 0) continue;
            if (const CCorps* type = cargo.GetCorps(row))
                units = units || type->IsAttackKind();
            else if (cargo.GetMaterial(row) == kMaterialAmmunition)
                ammo = true;
        }
    }
    if (!units && !ammo) return OkLack::UnitsAndAmmoAboard;
    if (!JoinsBattle() && !units) return OkLack::UnitsAboard;
    if (!JoinsBattle() && !ammo) return OkLack::AmmoAboard;
    return OkLack::Counts;
}

// Expects the row's own entry to be zero and the force recomputed; otherwise that entry would
// reduce both the amount available and the room. With 40 aboard, capacity 100 and 75 in the force,
// the limit is 25.
int CLandingOrganizeRules::LimitOf(int ship, int row) const {
    const CCarryList& cargo = GetCargoCopy(ship);
    const int available = cargo.GetAmount(row, CCarryList::kNotMoved);
    const int room = cargo.GetCorps(row) ? Capacity() - m_force.GetTotal(CCorpsList::kBoth) : kMaxAmmo - m_force.GetAmmo();
    return std::max(0, std::min(available, std::max(0, room)));
}

int CLandingOrganizeRules::GetLimit(int row) {
    if (!IsRowEnabled(row)) return 0;
    int& entry = m_ships[static_cast<size_t>(m_current)].entries[static_cast<size_t>(row)];
    const int kept = entry;
    // Takes the entry out for the measurement, then puts it back. With an entry of 12 from 30
    // aboard and a force of 50 at capacity 50, the limit is 12; measured with the entry in place
    // it would be 0.
    entry = 0;
    Recompute();
    const int limit = LimitOf(m_current, row);
    entry = kept;
    Recompute();
    return limit;
}

int CLandingOrganizeRules::Apply(int row, int value) {
    if (!IsRowEnabled(row)) {
        UpdateOk();
        return 0;
    }
    int& entry = m_ships[static_cast<size_t>(m_current)].entries[static_cast<size_t>(row)];
    entry = 0;
    Recompute();
    const int limit = LimitOf(m_current, row);
    // The value replaces the old entry. With a limit of 25, a request for 40 gives 25 and one for
    // 10 gives 10. The result is returned so that the caller can show the corrected number.
    entry = value == kMaximum || value > limit ? limit : std::max(0, value);
    Recompute();
    UpdateReasons();
    UpdateOk();
    return entry;
}

// Discards the earlier entries and fills in ship order, so the first ships win when room is short:
// at capacity 50 with an empty force, loads of 30 and 40 give 30 and 20. The force grows inside
// the loop so that each row sees the room left.
void CLandingOrganizeRules::TakeAll() {
    for (ShipEntries& s : m_ships)
        s.entries = {};
    Recompute();
    for (ShipEntries& s : m_ships) {
        for (int row = 0; row < kCargoRows; ++row) {
            const int available = std::max(0, s.cargo.GetAmount(row, CCarryList::kNotMoved));
            int take = 0;
            if (s.cargo.GetMaterial(row) == kMaterialAmmunition) {
                take = std::min(available, std::max(0, kMaxAmmo - m_force.GetAmmo()));
                m_force.AddAmmo(take);
            } else if (CCorps* type = s.cargo.GetCorps(row); type && type->IsAttackKind() && m_force.FindSlot(type) != -1) {
                take = std::min(available, std::max(0, Capacity() - m_force.GetTotal(CCorpsList::kBoth)));
                m_force.AddCount(m_force.FindOrAdd(type), CCorpsList::kNotMoved, take);
            }
            s.entries[static_cast<size_t>(row)] = take;
        }
    }
    // The loop did not reduce the cargo copies; this rebuild brings them in line with the new
    // entries.
    Recompute();
    UpdateReasons();
    UpdateOk();
}

std::unique_ptr<LandingPlan> CLandingOrganizeRules::TakeLandingPlan() const {
    auto plan = std::make_unique<LandingPlan>();
    plan->m_Entries.reserve(m_ships.size());
    for (const ShipEntries& s : m_ships) {
        // Ships and entries are parallel lists, so ships with nothing entered are added too.
        plan->m_Ships.Add(s.ship);
        plan->m_Entries.push_back(s.entries);
    }
    return plan;
}

// Holds only what the ships land: unlike the force shown, it starts empty, without the battle's
// attacker or the paratroops.
std::unique_ptr<CCorpsListPlus> CLandingOrganizeRules::TakeLandingForce() const {
    auto force = std::make_unique<CCorpsListPlus>();
    TakeLandingPlan()->Unload(*force);
    return force;
}
