/*
 * Plans a transfer between a ship and a base on working copies, then carries it out on the live
 * objects. SetValue stores a row's amount, and Recompute rebuilds the copies of cargo, garrison
 * and stocks from the ship and base and replays the stored amounts, so a plan is never adjusted in
 * place. GetMaximum measures a row on a probe copy of the whole object. Execute applies the same
 * amounts to the real ship and base, clears them and recomputes.
 */
#include "industry/CarryLoadRules.h"

#include <algorithm>

#include "model/Base.h"
#include "model/Class.h"
#include "model/Corps.h"
#include "model/Ship.h"

namespace {

// Index of the not-moved half in stocks, counts and cargo amounts; kMoved is the other half.
constexpr int kNot = 0;
constexpr int kMoved = 1;

} // namespace

CCarryLoadRules::CCarryLoadRules(CShip& ship, CBase& base, bool unload)
    : m_ship(ship), m_base(base), m_bUnload(unload), m_cargo(0) {
    // The working copies must be filled before the flag below is worked out from them.
    Recompute();
    if (m_bUnload) {
        // All amounts are still 0 here, so each slot is judged on its own, not after the other one
        // has been put ashore.
        for (int k = 0; k < kUnloadRows; ++k)
            if (!m_cargo.IsSlotEmpty(k) && k < GetCargoSlots() && GetMaximum(kUnloadRowId + k) > 0)
                m_bCanUnloadAll = true;
    }
}

int CCarryLoadRules::GetCargoSlots() const { return m_ship.m_pCargo ? m_ship.m_pCargo->m_nSlotCount : 0; }

// A ship without a class has capacity 0, so Room leaves it nothing to load.
int CCarryLoadRules::GetCapacity() const { return m_ship.m_pClass ? m_ship.m_pClass->m_nMaxCargo : 0; }

int CCarryLoadRules::GetStock(int material, int half) const {
    return material >= 0 && material < kMaterialCount && (half == kNot || half == kMoved) ? m_nStock[material][half]
                                                                                          : 0;
}

// Leaves the row's position within its group in index, or -1 for an unknown id. Id 1103 is 103
// past the material rows, which is out of range, and 3 past the unit rows, so it gives Unit with
// index 3.
CCarryLoadRules::Row CCarryLoadRules::KindOf(int id, int& index) const {
    index = id - kMaterialRowId;
    if (index >= 0 && index < kMaterialRows) return Row::Material;
    index = id - kUnitRowId;
    if (index >= 0 && index < kUnitRows) return Row::Unit;
    index = id - kUnloadRowId;
    if (index >= 0 && index < kUnloadRows) return Row::Unload;
    index = -1;
    return Row::None;
}

bool CCarryLoadRules::IsModeRow(int id) const {
    int index;
    const Row kind = KindOf(id, index);
    return m_bUnload ? kind == Row::Unload : kind == Row::Material || kind == Row::Unit;
}

// Finds rows of both modes; callers that must keep to the current mode check IsModeRow first.
CCarryLoadRules::Entry* CCarryLoadRules::Find(int id) {
    int index;
    switch (KindOf(id, index)) {
    case Row::Material:
        return &m_material[index];
    case Row::Unit:
        return &m_unit[index];
    case Row::Unload:
        return &m_unload[index];
    default:
        return nullptr;
    }
}

int CCarryLoadRules::GetAmount(int id) const {
    const Entry* entry = Find(id);
    return entry ? entry->amount : 0;
}

int CCarryLoadRules::GetShownValue(int id) const {
    const Entry* entry = Find(id);
    return entry ? entry->shown : 0;
}

int CCarryLoadRules::GetRefusal(int id) const {
    const Entry* entry = Find(id);
    return entry && IsModeRow(id) ? entry->refusal : 0;
}

// Uses the working cargo, so amounts already entered in other rows reduce the room.
int CCarryLoadRules::Room() const { return GetCapacity() - m_cargo.GetTotalWeight(); }

int CCarryLoadRules::GetMaximum(int id) const {
    if (!IsModeRow(id)) return 0;
    // Every other row as it stands, this one at 0.
    CCarryLoadRules probe(*this);
    // Find cannot return null here, because IsModeRow has accepted the id.
    probe.Find(id)->amount = 0;
    // Rebuilding gives back the weight and stock this row held; otherwise its present amount would
    // count against its own maximum.
    probe.Recompute();
    int index;
    const Row kind = KindOf(id, index);
    int maximum = 0;
    if (kind == Row::Material) {
        // A unit of material takes one ton: with 200 in stock and room for 120 the maximum is 120.
        maximum = std::min(probe.m_nStock[index][kNot], probe.Room());
    } else if (kind == Row::Unit) {
        // Whole units only: room 50, weight 20 and 4 ready give min(2, 4) = 2.
        const CCorps* type = m_base.m_CorpsList.GetCorps(index);
        const int ready = m_base.m_CorpsList.GetCount(index, kNot);
        const int room = probe.Room();
        // A type that weighs nothing still needs a ship with room left.
        if (type) maximum = type->m_nWeight > 0 ? std::min(room / type->m_nWeight, ready) : room >= 0 ? ready : 0;
    } else if (index < GetCargoSlots()) {
        const int ready = probe.m_cargo.GetAmount(index, kNot);
        if (const CCorps* type = probe.m_cargo.GetCorps(index)) {
            // A type with no place in the garrison, counting what the other row puts ashore, keeps
            // the maximum at 0.
            if (probe.m_garrison.FindSlot(type) >= 0) {
                const int room = std::max(0, m_base.GetUnitCapacity() - probe.m_garrison.GetTotal(CCorpsList::kBoth));
                maximum = std::min(room, ready);
            }
        } else if (const int material = probe.m_cargo.GetMaterial(index); material != kMaterialNone) {
            // Both unload rows may hold the same material, and the probe's stock already includes
            // the other row's share of the limit.
            maximum = std::min(std::max(0, CBase::kMaxStock - probe.m_nStock[material][kMoved]), ready);
        }
    }
    // An overloaded ship has negative room, which must come out as 0.
    return std::max(0, maximum);
}

int CCarryLoadRules::SetValue(int id, int value) {
    Entry* entry = IsModeRow(id) ? Find(id) : nullptr;
    if (!entry) return 0;
    entry->amount = 0;
    Recompute();
    // Never negative, which the clamp below needs for a valid range.
    const int maximum = GetMaximum(id);
    if (value == kMaximum) {
        entry->amount = maximum;
        // The display keeps the request while amount holds the real number. That number is not
        // raised later if another row is lowered.
        entry->shown = kMaximum;
    } else {
        entry->amount = entry->shown = std::clamp(value, 0, maximum);
    }
    Recompute();
    return entry->amount;
}

bool CCarryLoadRules::CanExecute() const {
    const auto moves = [](const Entry& entry) { return entry.amount != 0; };
    if (m_bUnload) return std::any_of(std::begin(m_unload), std::end(m_unload), moves);
    return std::any_of(std::begin(m_material), std::end(m_material), moves) ||
           std::any_of(std::begin(m_unit), std::end(m_unit), moves);
}

// Starts again from the live ship and base each time, so repeated calls do not apply an amount
// twice.
void CCarryLoadRules::Recompute() {
    if (m_ship.m_pCargo)
        m_cargo.Copy(*m_ship.m_pCargo);
    else
        m_cargo = CCarryList(0);
    m_garrison.Copy(m_base.m_CorpsList);
    for (int material = 0; material < kMaterialCount; ++material)
        for (int half : {kNot, kMoved})
            m_nStock[material][half] = m_base.GetStock(material, half);

    if (!m_bUnload) {
        for (int i = 0; i < kMaterialRows; ++i) {
            const int amount = m_material[i].amount;
            if (amount == 0) continue;
            m_cargo.AddAmount(m_cargo.FindOrAddMaterial(i), kNot, amount);
            m_nStock[i][kNot] -= amount;
        }
        for (int j = 0; j < kUnitRows; ++j) {
            const int amount = m_unit[j].amount;
            if (amount == 0) continue;
            m_cargo.AddAmount(m_cargo.FindOrAddCorps(m_base.m_CorpsList.GetCorps(j)), kNot, amount);
            m_garrison.SubCount(j, kNot, amount);
        }
    } else {
        // The working cargo is not compacted, so slot k keeps matching unload row k.
        for (int k = 0; k < kUnloadRows; ++k) {
            const int amount = m_unload[k].amount;
            if (amount == 0) continue;
            m_cargo.SubtractAmount(k, kNot, amount);
            if (CCorps* type = m_cargo.GetCorps(k)) {
                m_garrison.AddCount(m_garrison.FindOrAdd(type), kMoved, amount);
            } else if (const int material = m_cargo.GetMaterial(k); material != kMaterialNone) {
                m_nStock[material][kMoved] += amount;
            }
        }
    }
    // Comes last because the refusals are read from the finished working cargo and garrison.
    UpdateRefusals();
}

// The class's own refusal takes precedence; the slot check runs only when the class returned 0.
void CCarryLoadRules::UpdateRefusals() {
    // Cleared first, since empty garrison slots and unload rows without a problem are not written
    // again below.
    for (Entry& entry : m_material)
        entry.refusal = 0;
    for (Entry& entry : m_unit)
        entry.refusal = 0;
    for (Entry& entry : m_unload)
        entry.refusal = 0;
    const CClass* shipClass = m_ship.m_pClass;
    if (!m_bUnload) {
        for (int i = 0; i < kMaterialRows; ++i) {
            int code = shipClass ? shipClass->CheckMaterialLoading(i) : 0;
            if (code == 0 && m_cargo.FindSlotForMaterial(i) < 0) code = kRefuseCargoKinds;
            m_material[i].refusal = code;
        }
        for (int j = 0; j < kUnitRows; ++j) {
            const CCorps* type = m_base.m_CorpsList.GetCorps(j);
            if (!type) continue;
            int code = shipClass ? shipClass->CheckCorpsLoading(*type) : 0;
            if (code == 0 && m_cargo.FindSlotForCorps(type) < 0) code = kRefuseCargoKinds;
            m_unit[j].refusal = code;
        }
    } else {
        // Limited to the slots the ship really has; a ship with one slot has only row 0 checked.
        for (int k = 0; k < std::min(kUnloadRows, GetCargoSlots()); ++k) {
            const CCorps* type = m_cargo.GetCorps(k);
            if (type && m_garrison.FindSlot(type) < 0) m_unload[k].refusal = kRefuseGarrisonKinds;
        }
    }
}

bool CCarryLoadRules::Execute() {
    if (!m_ship.m_pCargo || !CanExecute()) return false;
    // Taken before anything moves, so that it holds the state undo returns to.
    m_ship.PushSnapshot();
    CCarryList& cargo = *m_ship.m_pCargo;
    CCorpsList& garrison = m_base.m_CorpsList;
    if (m_bUnload) {
        for (int k = 0; k < kUnloadRows; ++k) {
            const int amount = m_unload[k].amount;
            if (amount == 0) continue;
            if (CCorps* type = cargo.GetCorps(k)) {
                const int slot = garrison.FindOrAdd(type);
                // A type without a place ashore stays aboard.
                if (slot < 0) continue;
                garrison.AddCount(slot, kMoved, amount);
            } else {
                m_base.AddStock(cargo.GetMaterial(k), kMoved, amount);
            }
            cargo.SubtractAmount(k, kNot, amount);
        }
        // Waits until both rows are done, because closing up the cargo could shift the slot that k
        // names.
        cargo.Compact();
    } else {
        for (int i = 0; i < kMaterialRows; ++i) {
            const int amount = m_material[i].amount;
            if (amount == 0) continue;
            const int slot = cargo.FindOrAddMaterial(i);
            if (slot < 0) continue;
            cargo.AddAmount(slot, kNot, amount);
            m_base.SubStock(i, kNot, amount);
        }
        for (int j = 0; j < kUnitRows; ++j) {
            const int amount = m_unit[j].amount;
            if (amount == 0) continue;
            const int slot = cargo.FindOrAddCorps(garrison.GetCorps(j));
            if (slot < 0) continue;
            cargo.AddAmount(slot, kNot, amount);
            garrison.SubCount(j, kNot, amount);
        }
        // Likewise only after the loop, since j counts garrison slots as they stood when the
        // amounts were entered.
        garrison.Compact();
    }
    m_ship.m_nState = kShipStateMoved;
    // The amounts are now part of the live state; left in place, Recompute would apply them a
    // second time.
    for (Entry& entry : m_material)
        entry = Entry{};
    for (Entry& entry : m_unit)
        entry = Entry{};
    for (Entry& entry : m_unload)
        entry = Entry{};
    Recompute();
    return true;
}

bool CCarryLoadRules::UnloadAll() {
    if (!m_bUnload) return false;
    // Earlier entries are dropped so that they do not limit the maxima taken below.
    for (Entry& entry : m_unload)
        entry = Entry{};
    Recompute();
    // Each SetValue recomputes before the next: with garrison room for 5, a first slot landing 3
    // leaves the second at most 2.
    for (int k = 0; k < kUnloadRows; ++k)
        if (k < GetCargoSlots() && !m_cargo.IsSlotEmpty(k)) SetValue(kUnloadRowId + k, kMaximum);
    return Execute();
}
