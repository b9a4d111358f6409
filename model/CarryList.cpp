/*
 * Keeps a small cargo list in a fixed array of slots, each holding a land-unit type or a material
 * with a not-moved and a moved amount. Where a slot has a type pointer, that pointer takes
 * precedence over the material. Searches and totals cover only the slots in use, while clearing
 * and compacting run over the whole array. To save, FixupPointers must turn the pointers into
 * indices before Serialize writes them; to load, Serialize comes first and FixupPointers then
 * finds the types. Subtracting leaves slots with zero amounts behind until Compact drops them.
 */
#include "model/CarryList.h"

#include <algorithm>
#include <cstdint>

#include "core/DebugTrace.h"
#include "model/Corps.h"
#include "model/CorpsArray.h"
#include "model/LoadedRange.h"
#include "model/Materials.h"
#include "platform/Archive.h"

IMPLEMENT_SERIAL(CCarryList, CObject, 1)

namespace {

// Amounts are not capped, so sums are taken wide and wrap like the 32-bit counters they are.
int Wrap(long long value) { return static_cast<int>(value); }

bool IsCombatKind(int kind) {
    return kind == kCorpsKindAttack || kind == kCorpsKindSecurity || kind == kCorpsKindArmour;
}

} // namespace

CCarryList::CCarryList(int slotCount) : m_nSlotCount(std::clamp(slotCount, 0, kMaxSlots)) {}

// Clamped again on every use, as the loops index the arrays up to this count.
int CCarryList::UsedSlots() const { return std::clamp(m_nSlotCount, 0, kMaxSlots); }

// A zero amount does not make a slot empty: it still names its type or material.
bool CCarryList::IsSlotEmpty(int slot) const {
    return !IsSlot(slot) || (m_pCorps[slot] == nullptr && m_nMaterial[slot] == kMaterialNone);
}

// Leaves the amounts and the saved index as they were, so the caller sets the amounts separately.
void CCarryList::SetSlotContents(int slot, CCorps* type, int material) {
    if (!IsSlot(slot)) return;
    m_pCorps[slot] = type;
    m_nMaterial[slot] = material;
}

// Does no range check; callers pass a slot below kMaxSlots.
void CCarryList::EmptySlot(int slot) {
    m_pCorps[slot] = nullptr;
    m_nMaterial[slot] = kMaterialNone;
    m_nAmount[slot][kNotMoved] = 0;
    m_nAmount[slot][kMoved] = 0;
    m_nSavedIndex[slot] = -1;
}

// --- records

void CCarryList::Serialize(CArchive& ar) {
    // A record is the version and slot count, then per slot a flag, the type index or material,
    // and the two amounts. The index comes from m_nSavedIndex, not from the pointer.
    if (ar.IsStoring()) {
        const int used = UsedSlots();
        ar << std::int32_t{kRecordVersion} << std::int32_t{used};
        for (int slot = 0; slot < used; ++slot) {
            if (m_pCorps[slot]) {
                ar << std::int32_t{1} << std::int32_t{m_nSavedIndex[slot]};
            } else {
                ar << std::int32_t{0} << std::int32_t{m_nMaterial[slot]};
            }
            ar << std::int32_t{m_nAmount[slot][kNotMoved]} << std::int32_t{m_nAmount[slot][kMoved]};
        }
        return;
    }

    std::int32_t version = 0, slotCount = 0;
    ar >> version >> slotCount;
    // Must come before the list is built: the constructor would clamp a bad count silently, while
    // the loop below would still run to the raw value and past the arrays.
    if (slotCount < 0 || slotCount > kMaxSlots) {
        // An archive need not have a file behind it, so the name may be missing.
        const CFile* file = ar.GetFile();
        throw CArchiveException(CArchiveException::badIndex, file ? file->GetFilePath().GetString() : nullptr);
    }
    // Read into a fresh list, so that a record breaking off midway leaves this one whole. The
    // types come back with the link pass; until then a land-unit slot holds only its index.
    CCarryList t(slotCount);
    for (int slot = 0; slot < slotCount; ++slot) {
        std::int32_t isCorps = 0, value = 0;
        ar >> isCorps >> value;
        t.m_nAmount[slot][kNotMoved] = LoadInRange(ar, -kMaxLoadedAmount, kMaxLoadedAmount);
        t.m_nAmount[slot][kMoved] = LoadInRange(ar, -kMaxLoadedAmount, kMaxLoadedAmount);
        if (isCorps == 1) {
            t.m_nSavedIndex[slot] = value;
        } else {
            // The material indexes the stock tables.
            t.m_nMaterial[slot] = CheckLoaded(ar, value, kMaterialNone, kMaterialCount - 1);
        }
    }
    *this = t;
}

// Uses the archive only for its direction and reads or writes nothing. The type array must have
// the same order at saving and loading, since only positions are kept.
void CCarryList::FixupPointers(CArchive& ar, const CCorpsArray& types) {
    const int used = UsedSlots();
    for (int slot = 0; slot < used; ++slot) {
        if (ar.IsStoring()) {
            m_nSavedIndex[slot] = m_pCorps[slot] ? types.IndexOfObject(m_pCorps[slot]) : -1;
        } else {
            // A material slot needs a saved index that finds nothing, for a type found here would
            // take precedence over its material.
            m_pCorps[slot] = types.GetAtOrNull(m_nSavedIndex[slot]);
        }
    }
}

// Covers the unused slots too, but not the saved indices: a copy needs FixupPointers before it can
// be stored.
void CCarryList::Copy(const CCarryList& other) {
    m_nSlotCount = other.m_nSlotCount;
    for (int slot = 0; slot < kMaxSlots; ++slot) {
        m_pCorps[slot] = other.m_pCorps[slot];
        m_nMaterial[slot] = other.m_nMaterial[slot];
        m_nAmount[slot][kNotMoved] = other.m_nAmount[slot][kNotMoved];
        m_nAmount[slot][kMoved] = other.m_nAmount[slot][kMoved];
    }
}

// Keeps the slot count, so the list can be filled again at the same size.
void CCarryList::Clear() {
    for (int slot = 0; slot < kMaxSlots; ++slot)
        EmptySlot(slot);
}

// --- slots

int CCarryList::FindMaterial(int material) const {
    // Without this, the search for no material would match an empty slot.
    if (material == kMaterialNone) return -1;
    const int used = UsedSlots();
    for (int slot = 0; slot < used; ++slot) {
        if (!m_pCorps[slot] && m_nMaterial[slot] == material) return slot;
    }
    return -1;
}

int CCarryList::FindCorps(const CCorps* type) const {
    // Material slots hold a null type, so a null search would match them.
    if (!type) return -1;
    const int used = UsedSlots();
    for (int slot = 0; slot < used; ++slot) {
        if (m_pCorps[slot] == type) return slot;
    }
    return -1;
}

// Returns the count of used slots when all are taken, one past the last, not -1: four full slots
// give 4.
int CCarryList::FindFreeSlot() const {
    const int used = UsedSlots();
    for (int slot = 0; slot < used; ++slot) {
        if (IsSlotEmpty(slot)) return slot;
    }
    return used;
}

// A slot already holding the material comes before a free one, which keeps its amounts together.
// With neither, the answer is -1.
int CCarryList::FindSlotForMaterial(int material) const {
    if (material == kMaterialNone) return -1;
    const int slot = FindMaterial(material);
    if (slot != -1) return slot;
    const int free = FindFreeSlot();
    return free < UsedSlots() ? free : -1;
}

int CCarryList::FindSlotForCorps(const CCorps* type) const {
    if (!type) return -1;
    const int slot = FindCorps(type);
    if (slot != -1) return slot;
    const int free = FindFreeSlot();
    return free < UsedSlots() ? free : -1;
}

int CCarryList::FindOrAddMaterial(int material) {
    const int slot = FindSlotForMaterial(material);
    if (slot != -1 && IsSlotEmpty(slot)) {
        // Emptying first clears amounts left behind in the slot, so the new material starts from
        // 0.
        EmptySlot(slot);
        m_nMaterial[slot] = material;
    }
    return slot;
}

int CCarryList::FindOrAddCorps(CCorps* type) {
    const int slot = FindSlotForCorps(type);
    if (slot != -1 && IsSlotEmpty(slot)) {
        // As for materials, a newly entered type starts with both amounts at 0.
        EmptySlot(slot);
        m_pCorps[slot] = type;
    }
    return slot;
}

// --- amounts

int CCarryList::GetAmount(int slot, int k) const {
    if (!IsSlot(slot)) return 0;
    // The two stored columns are indexed by k itself; the sum of both is worked out and has no
    // column of its own.
    switch (k) {
    case kNotMoved:
    case kMoved:
        return m_nAmount[slot][k];
    case kBoth:
        return Wrap(static_cast<long long>(m_nAmount[slot][kNotMoved]) + m_nAmount[slot][kMoved]);
    default:
        return 0;
    }
}

void CCarryList::FormatAmount(int slot, int k, CString& text) const { text.Format("%d", GetAmount(slot, k)); }

void CCarryList::AddAmount(int slot, int k, int n) {
    // kBoth is refused here, because a sum could not be split between the columns.
    if (!IsSlot(slot) || (k != kNotMoved && k != kMoved)) return;
    m_nAmount[slot][k] = Wrap(static_cast<long long>(m_nAmount[slot][k]) + n);
}

void CCarryList::SubtractAmount(int slot, int k, int n) {
    if (!IsSlot(slot) || (k != kNotMoved && k != kMoved)) return;
    m_nAmount[slot][k] = Wrap(static_cast<long long>(m_nAmount[slot][k]) - n);
}

void CCarryList::SetAmount(int slot, int k, int n) {
    if (!IsSlot(slot) || (k != kNotMoved && k != kMoved)) return;
    m_nAmount[slot][k] = n;
}

// Matches by type or material, not by slot number, and skips what this list does not hold. Nothing
// stops at zero: 5 less 8 leaves -3.
void CCarryList::Subtract(const CCarryList& other) {
    const int otherUsed = other.UsedSlots();
    for (int from = 0; from < otherUsed; ++from) {
        if (other.IsSlotEmpty(from)) continue;
        const int slot = other.m_pCorps[from] ? FindCorps(other.m_pCorps[from]) : FindMaterial(other.m_nMaterial[from]);
        if (slot == -1) continue;
        SubtractAmount(slot, kNotMoved, other.m_nAmount[from][kNotMoved]);
        SubtractAmount(slot, kMoved, other.m_nAmount[from][kMoved]);
    }
}

void CCarryList::RemoveCorpsType(const CCorps* type) {
    // Null would match every material slot and wipe it.
    if (!type) return;
    for (int slot = 0; slot < kMaxSlots; ++slot) {
        if (m_pCorps[slot] == type) EmptySlot(slot);
    }
}

void CCarryList::ClearCorps() {
    for (int slot = 0; slot < kMaxSlots; ++slot) {
        if (m_pCorps[slot]) EmptySlot(slot);
    }
}

void CCarryList::ResetMoved() {
    const int used = UsedSlots();
    for (int slot = 0; slot < used; ++slot) {
        // The moved amount is added before it is cleared: 30 not moved and 20 moved become 50 and
        // 0.
        AddAmount(slot, kNotMoved, m_nAmount[slot][kMoved]);
        m_nAmount[slot][kMoved] = 0;
    }
}

// Closes the gaps and keeps the order: amounts 5, 0, 7 end up as 5, 7. The slot count does not
// change.
void CCarryList::Compact() {
    int kept = 0;
    for (int slot = 0; slot < kMaxSlots; ++slot) {
        // Judged on the sum, so a slot with everything in the moved column stays.
        if (IsSlotEmpty(slot) || GetAmount(slot, kBoth) == 0) continue;
        // kept never passes slot, so a move overwrites only entries already handled.
        if (kept != slot) {
            m_pCorps[kept] = m_pCorps[slot];
            m_nMaterial[kept] = m_nMaterial[slot];
            m_nAmount[kept][kNotMoved] = m_nAmount[slot][kNotMoved];
            m_nAmount[kept][kMoved] = m_nAmount[slot][kMoved];
            m_nSavedIndex[kept] = m_nSavedIndex[slot];
        }
        ++kept;
    }
    // Clears the tail, where moved entries would otherwise remain a second time.
    for (int slot = kept; slot < kMaxSlots; ++slot)
        EmptySlot(slot);
}

void CCarryList::Resize(int slotCount) {
    const int used = std::clamp(slotCount, 0, kMaxSlots);
    // Compacting first saves items from the slots about to go: with items in slots 0 and 5, a
    // resize to 2 keeps both. Items that still do not fit are lost.
    if (used < UsedSlots()) Compact();
    for (int slot = used; slot < kMaxSlots; ++slot)
        EmptySlot(slot);
    m_nSlotCount = used;
}

void CCarryList::UnloadUnits() {
    for (int slot = 0; slot < kMaxSlots; ++slot) {
        // Only the not-moved amount goes, so a type with moved units survives the Compact below.
        if (m_pCorps[slot]) m_nAmount[slot][kNotMoved] = 0;
    }
    Compact();
}

// --- totals

void CCarryList::TallyCorps(int out[2]) const {
    // Adds to what out already holds, so the caller clears it first. Armour goes to out[1], the
    // kinds below it to out[0].
    const int used = UsedSlots();
    for (int slot = 0; slot < used; ++slot) {
        const CCorps* type = m_pCorps[slot];
        if (!type || type->m_nKind < 0 || type->m_nKind > kCorpsKindArmour) continue;
        int& total = out[type->m_nKind == kCorpsKindArmour ? 1 : 0];
        total = Wrap(static_cast<long long>(total) + GetAmount(slot, kBoth));
    }
}

void CCarryList::TallyMaterials(int out[kMaterialCount]) const {
    const int used = UsedSlots();
    for (int slot = 0; slot < used; ++slot) {
        const int material = m_nMaterial[slot];
        // Also adds to the caller's totals; the range test guards the index into out.
        if (m_pCorps[slot] || material < 0 || material >= kMaterialCount) continue;
        out[material] = Wrap(static_cast<long long>(out[material]) + GetAmount(slot, kBoth));
    }
}

// Counts only units not yet moved, unlike TallyCorps, which takes both columns.
int CCarryList::GetCorpsCount() const {
    long long count = 0;
    const int used = UsedSlots();
    for (int slot = 0; slot < used; ++slot) {
        if (m_pCorps[slot]) count += m_nAmount[slot][kNotMoved];
    }
    return Wrap(count);
}

bool CCarryList::HasCombatCorps() const {
    const int used = UsedSlots();
    for (int slot = 0; slot < used; ++slot) {
        // Looks at the kind alone: a combat type with an amount of 0 still counts.
        if (m_pCorps[slot] && IsCombatKind(m_pCorps[slot]->m_nKind)) return true;
    }
    return false;
}

bool CCarryList::HasAmmunition() const {
    const int slot = FindMaterial(kMaterialAmmunition);
    // Ammunition in the moved column does not count.
    return slot != -1 && m_nAmount[slot][kNotMoved] != 0;
}

int CCarryList::GetTotalWeight() const {
    long long weight = 0;
    const int used = UsedSlots();
    for (int slot = 0; slot < used; ++slot) {
        // Both columns weigh, and a material weighs 1 per unit: 5 units of weight 3 and 20 of fuel
        // make 35.
        const long long both = static_cast<long long>(m_nAmount[slot][kNotMoved]) + m_nAmount[slot][kMoved];
        if (m_pCorps[slot]) {
            weight += m_pCorps[slot]->m_nWeight * both;
        } else if (m_nMaterial[slot] != kMaterialNone) {
            weight += both;
        }
    }
    return Wrap(weight);
}

void CCarryList::FormatTotalWeight(CString& text) const { text.Format("%d", GetTotalWeight()); }

// Works in tenths to avoid fractions and leaves moved amounts out. Three units at 15 tenths and 2
// of a material give 45 + 20 = 65, shown as 6.5.
int CCarryList::GetAirLoadTenths() const {
    long long tenths = 0;
    const int used = UsedSlots();
    for (int slot = 0; slot < used; ++slot) {
        const long long amount = m_nAmount[slot][kNotMoved];
        if (m_pCorps[slot]) {
            tenths += m_pCorps[slot]->m_nAirTransportWeight * amount;
        } else if (m_nMaterial[slot] != kMaterialNone) {
            tenths += amount * 10;
        }
    }
    return Wrap(tenths);
}

void CCarryList::FormatAirLoad(CString& text) const {
    const int tenths = GetAirLoadTenths();
    text.Format("%d.%d", tenths / 10, tenths % 10);
}

// --- texts

const char* CCarryList::GetItemName(int slot) const {
    // The slot is not checked here, so callers must pass a valid one. The pointer belongs to the
    // type's own string and must not be kept beyond it.
    if (m_pCorps[slot]) return m_pCorps[slot]->m_strShortName;
    const int material = m_nMaterial[slot];
    return material >= 0 && material < kMaterialCount ? kMaterialShortNames[material] : "";
}

// The format has to take a string and then an int, in that order.
void CCarryList::FormatItem(int slot, const char* format, CString& text) const {
    text.Format(format, GetItemName(slot), m_nAmount[slot][kNotMoved]);
}

void CCarryList::GetSlotName(int slot, CString& text) const {
    if (!IsSlot(slot)) {
        text.Empty();
    } else if (m_pCorps[slot]) {
        text = m_pCorps[slot]->m_strShortName;
    } else {
        const int material = m_nMaterial[slot];
        text = material >= 0 && material < kMaterialCount ? kMaterialNames[material] : "";
    }
}

void CCarryList::FormatCargo(CString& text) const {
    const int used = UsedSlots();
    CString item;
    // Stops at the first empty slot, so items behind a gap are left out unless the list was
    // compacted. Text already passed in is kept and added to.
    for (int slot = 0; slot < used && !IsSlotEmpty(slot); ++slot) {
        FormatItem(slot, "%s × %d", item);
        if (!text.IsEmpty()) text += " ";
        text += item;
    }
}

void CCarryList::FormatCargoTwoLines(CString& line1, CString& line2) const {
    const int used = UsedSlots();
    // Each item takes the first line still empty, so the caller passes both lines empty; from the
    // third item on nothing is shown.
    for (int slot = 0; slot < used && !IsSlotEmpty(slot); ++slot) {
        if (line1.IsEmpty()) {
            FormatItem(slot, "%s×%d", line1);
        } else if (line2.IsEmpty()) {
            FormatItem(slot, "%s×%d", line2);
        }
    }
}

void CCarryList::TraceCargo(int channel, int indent) const {
    const int used = UsedSlots();
    CString line;
    for (int slot = 0; slot < used; ++slot) {
        // Gaps are skipped here rather than ending the list, so the trace also shows items behind
        // them.
        if (IsSlotEmpty(slot)) continue;
        line.Format("%*s%-12s×%d", indent, "", GetItemName(slot), m_nAmount[slot][kNotMoved]);
        DebugTrace(channel, line);
    }
}
