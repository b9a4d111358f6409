/*
 * Keeps aircraft in a fixed row of slots, each pairing a type with two counts: planes that have
 * not moved and planes that have. The slots only point at types that live in the type array, and a
 * saved record holds indexes instead. SerializeLinks therefore has to run before a list is stored,
 * to work out the indexes, and after it is loaded, to bring the pointers back. Some methods scan
 * the whole row and skip empty slots, while others stop at the first empty one, so the order of
 * slots and the gaps between them matter; Compact closes the gaps.
 */
#include "model/AirList.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "core/CheckFlags.h"
#include "core/DebugTrace.h"
#include "model/Air.h"
#include "model/AirArray.h"
#include "model/AppHelpers.h"
#include "model/LoadedRange.h"
#include "platform/Archive.h"
#include "platform/Exceptions.h"
#include "platform/File.h"

IMPLEMENT_SERIAL(CAirList, CObject, 1)

namespace {

constexpr int kKindCount = 11;
constexpr int kCarrierBomberKind = 6;
constexpr int kShipBomberGroupSize = 8;
constexpr int kAirProductCheckFlag = 11;
constexpr int kAirProductChannel = 2;
// Deletion numbers from here on mark types a base never gives up.
constexpr int kNeverDropped = 99;
// Completion turns from here on mean "never": such a type is not a candidate for the earliest.
constexpr int kNoCompletion = 100000;
constexpr int kNoTypeIndex = 10000;
constexpr const char* kSpecialFloatplaneName = "晴嵐水攻";

bool IsAirfieldClass(const CAir& type) { return type.m_nTakeoffClass == 0 || type.m_nTakeoffClass == 1; }

bool IsSpecialFloatplane(const CAir& type) { return type.m_strShortName == kSpecialFloatplaneName; }

// Characters a printed count takes up: 7 gives 1, 42 gives 2, 250 gives 3.
int DigitsForWidth(int count) { return count >= 100 ? 3 : count >= 10 ? 2 : 1; }

} // namespace

CAirList::CAirList(int capacity) : m_nCapacity(std::clamp(capacity, 0, kMaxSlots)) {}

// Clamped on every read, so the result can serve as a loop bound over the slot arrays without a
// further check.
int CAirList::UsableSlots() const { return std::clamp(m_nCapacity, 0, kMaxSlots); }

// Does not check the slot; callers pass a valid index. The saved index stays as it is until the
// next storing link pass.
void CAirList::EmptySlot(int slot) {
    m_pAir[slot] = nullptr;
    m_nCount[slot][kNotMoved] = 0;
    m_nCount[slot][kMoved] = 0;
}

// Searches the whole row, not just the usable slots, and skips empty ones, so the predicate can
// rely on a real type.
template <class Pred> int CAirList::FindFirst(Pred pred) const {
    for (int slot = 0; slot < kMaxSlots; ++slot) {
        if (m_pAir[slot] && pred(*m_pAir[slot])) return slot;
    }
    return -1;
}

template <class Pred> int CAirList::SumBoth(Pred pred) const {
    int sum = 0;
    for (int slot = 0; slot < kMaxSlots; ++slot) {
        if (m_pAir[slot] && pred(*m_pAir[slot])) sum += m_nCount[slot][kNotMoved] + m_nCount[slot][kMoved];
    }
    return sum;
}

// --- records

void CAirList::Serialize(CArchive& ar) {
    // Writes the saved indexes, not the pointers, so they are only as fresh as the last storing
    // pass of SerializeLinks.
    if (ar.IsStoring()) {
        ar << std::int32_t{kRecordVersion} << std::int32_t{m_nCapacity};
        for (int slot = 0; slot < kMaxSlots; ++slot) {
            ar << std::int32_t{m_nSavedIndex[slot]} << std::int32_t{m_nCount[slot][kNotMoved]}
               << std::int32_t{m_nCount[slot][kMoved]};
        }
        return;
    }

    std::int32_t version = 0;
    ar >> version;
    const int capacity = LoadInRange(ar, 0, kMaxSlots);
    // Read aside, so that a record breaking off midway leaves this list whole. The types come
    // back with the link pass.
    std::int32_t saved[kMaxSlots][3] = {};
    for (auto& slot : saved) {
        ar >> slot[0];
        // Negative counts are accepted, since DecrementCount, RemoveAircraft and Launch can leave
        // one behind; ClampAndCompact is what raises them to zero.
        slot[1] = LoadInRange(ar, -kMaxLoadedCount, kMaxLoadedCount);
        slot[2] = LoadInRange(ar, -kMaxLoadedCount, kMaxLoadedCount);
    }
    m_nCapacity = capacity;
    for (int slot = 0; slot < kMaxSlots; ++slot) {
        // Between here and the link pass the list has counts but no types. Totals that skip empty
        // slots read 0 in that time.
        m_pAir[slot] = nullptr;
        m_nSavedIndex[slot] = saved[slot][0];
        m_nCount[slot][kNotMoved] = saved[slot][1];
        m_nCount[slot][kMoved] = saved[slot][2];
    }
}

// The archive is asked only for its direction; nothing is read from it or written to it here. When
// storing, an empty slot gets index -1.
void CAirList::SerializeLinks(CArchive& ar, const CAirArray& types) {
    for (int slot = 0; slot < kMaxSlots; ++slot) {
        if (ar.IsStoring()) {
            m_nSavedIndex[slot] = m_pAir[slot] ? types.IndexOfObject(m_pAir[slot]) : -1;
        } else {
            m_pAir[slot] = types.GetAtOrNull(m_nSavedIndex[slot]);
        }
    }
}

// Leaves the saved indexes out. A copy made this way needs its own link pass before it can be
// stored.
CAirList& CAirList::Copy(const CAirList& other) {
    if (this == &other) return *this;
    m_nCapacity = other.m_nCapacity;
    for (int slot = 0; slot < kMaxSlots; ++slot) {
        m_pAir[slot] = other.m_pAir[slot];
        m_nCount[slot][kNotMoved] = other.m_nCount[slot][kNotMoved];
        m_nCount[slot][kMoved] = other.m_nCount[slot][kMoved];
    }
    return *this;
}

// With the saved indexes copied as well, the copy can be stored, or linked after loading, just as
// the source could.
void CAirList::CopyRecord(const CAirList& other) {
    Copy(other);
    for (int slot = 0; slot < kMaxSlots; ++slot)
        m_nSavedIndex[slot] = other.m_nSavedIndex[slot];
}

void CAirList::Clear() {
    for (int slot = 0; slot < kMaxSlots; ++slot)
        EmptySlot(slot);
}

// --- slots

int CAirList::FindSlot(const CAir* type) const {
    // Without this test a null type would match the first empty slot. SubtractList relies on the
    // -1 to pass over empty slots of the other list.
    if (!type) return -1;
    for (int slot = 0; slot < kMaxSlots; ++slot) {
        if (m_pAir[slot] == type) return slot;
    }
    return -1;
}

// A slot already holding the type wins over an empty one, so a type is not entered twice. The
// match may lie anywhere in the row, but an empty slot counts only within the capacity. A null
// type finds the first empty usable slot.
int CAirList::FindSlotOrEmpty(const CAir* type) const {
    const int found = FindSlot(type);
    if (found >= 0) return found;
    const int usable = UsableSlots();
    for (int slot = 0; slot < usable; ++slot) {
        if (!m_pAir[slot]) return slot;
    }
    return -1;
}

int CAirList::FindOrAddSlot(CAir* type) {
    if (!type) return -1;
    const int slot = FindSlotOrEmpty(type);
    if (slot >= 0 && !m_pAir[slot]) {
        // SetSlotType can take a type away and leave its counts standing, so they are cleared
        // before the new type moves in.
        EmptySlot(slot);
        m_pAir[slot] = type;
    }
    return slot;
}

int CAirList::FindOrAddSlotWithinLimit(CAir* type, int limit) {
    // Once the role holds exactly limit types, a type already here still gets its slot and a
    // newcomer gets -1. With a limit of 4 and four fighter types present, a fifth is turned away.
    return CountTypesOfRole(type) == limit ? FindSlot(type) : FindOrAddSlot(type);
}

int CAirList::FindPbySlot() const {
    return FindFirst([](const CAir& t) { return t.m_bPby != 0; });
}

int CAirList::FindSunderlandSlot() const {
    return FindFirst([](const CAir& t) { return t.m_bSunderland != 0; });
}

int CAirList::FindC47Slot() const {
    return FindFirst([](const CAir& t) { return t.m_bC47 != 0; });
}

int CAirList::FindNewModelSlot(int kind, int nationality, int start) const {
    // The start slot lets SortForAlliedUse search only behind the slots it has already filled. A
    // nationality of -1 accepts every nation.
    for (int slot = std::max(start, 0); slot < kMaxSlots; ++slot) {
        const CAir* t = m_pAir[slot];
        if (t && t->m_nKind == kind && (nationality == -1 || t->m_nNationality == nationality) &&
            t->m_nDevelopment == kAirStateNewModel)
            return slot;
    }
    return -1;
}

int CAirList::FindLatestOldModelSlot(int start, const CAirArray& types) const {
    // The starting index lies below -1, so an old model would be found even if its index came back
    // as -1.
    int best = -1, bestIndex = -2;
    for (int slot = std::max(start, 0); slot < kMaxSlots; ++slot) {
        const CAir* t = m_pAir[slot];
        if (!t || t->m_nDevelopment != kAirStateOldModel) continue;
        const int index = types.IndexOfObject(t);
        if (index > bestIndex) {
            best = slot;
            bestIndex = index;
        }
    }
    return best;
}

// Finds the nearest order below the given one: with orders 2, 4 and 5 in the slots and 5 asked
// for, the slot with 4 is returned. Equal orders leave the lower slot in place.
int CAirList::FindLowerOrderOfKind(int kind, int order) const {
    int best = -1;
    for (int slot = 0; slot < kMaxSlots; ++slot) {
        const CAir* t = m_pAir[slot];
        if (!t || t->m_nKind != kind || t->m_nDevelopmentOrder >= order) continue;
        if (best < 0 || t->m_nDevelopmentOrder > m_pAir[best]->m_nDevelopmentOrder) best = slot;
    }
    return best;
}

int CAirList::FindEarliestOld(int role) const {
    int best = -1, earliest = kNoCompletion;
    for (int slot = 0; slot < kMaxSlots; ++slot) {
        const CAir* t = m_pAir[slot];
        if (!t || t->m_nRole != role || t->m_nDevelopment != kAirStateOldModel) continue;
        // Strictly earlier, so of two types with the same turn the one in the lower slot is kept.
        if (t->m_nCompletionTurn < earliest) {
            best = slot;
            earliest = t->m_nCompletionTurn;
        }
    }
    return best;
}

int CAirList::FindEarliestOldBomberSlot() const { return FindEarliestOld(kAirRoleBomber); }

int CAirList::FindEarliestOldFighterSlot() const { return FindEarliestOld(kAirRoleFighter); }

// Counts the filled slots up to the first gap, not all filled slots: with types in slots 0, 1 and
// 3 the result is 2. Loops bounded by it may use the type pointer without a null test.
int CAirList::GetTypeCount() const {
    const int usable = UsableSlots();
    for (int slot = 0; slot < usable; ++slot) {
        if (!m_pAir[slot]) return slot;
    }
    return usable;
}

CAir* CAirList::FindPreviousType(const CAir* type, const CAirArray& types) const {
    // A null type sets no real upper limit, so the search starts from the highest index held.
    // Passing each result back in steps down to the next lower index, whatever the slot order.
    const int limit = type ? types.IndexOfObject(type) : kNoTypeIndex;
    CAir* best = nullptr;
    int bestIndex = 0;
    for (CAir* t : m_pAir) {
        if (!t) continue;
        const int index = types.IndexOfObject(t);
        if (index < limit && index > bestIndex) {
            best = t;
            bestIndex = index;
        }
    }
    return best;
}

// --- counts of one slot

int CAirList::GetCount(int slot, int k) const {
    // A slot of -1 reads as 0, so the result of a failed search can be passed straight in, as
    // GetPbyCount and GetB36Count do.
    if (!IsSlot(slot)) return 0;
    if (k == kBoth) return m_nCount[slot][kNotMoved] + m_nCount[slot][kMoved];
    return IsCount(k) ? m_nCount[slot][k] : 0;
}

// Changes the type alone; the counts of the slot stay and now belong to the new type.
void CAirList::SetSlotType(int slot, CAir* type) {
    if (IsSlot(slot)) m_pAir[slot] = type;
}

void CAirList::SetCount(int slot, int k, int n) {
    if (IsSlot(slot) && IsCount(k)) m_nCount[slot][k] = n;
}

void CAirList::AddCount(int slot, int k, int n) {
    if (!IsSlot(slot) || !IsCount(k)) return;
    int& count = m_nCount[slot][k];
    count += n;
    // Planes beyond the maximum are dropped, not carried over to the other count.
    if (count >= kMaxCount) count = kMaxCount;
}

void CAirList::SubtractCount(int slot, int k, int n) {
    if (!IsSlot(slot) || !IsCount(k)) return;
    int& count = m_nCount[slot][k];
    count -= n;
    // A shortfall is forgotten here. RemoveAircraft, in contrast, takes it from the other count.
    if (count <= 0) count = 0;
}

// Has no floor, so a count of 0 becomes -1.
void CAirList::DecrementCount(int slot, int k) {
    if (IsSlot(slot) && IsCount(k)) --m_nCount[slot][k];
}

void CAirList::RemoveAircraft(int slot, int k, int n) {
    if (!IsSlot(slot) || !IsCount(k)) return;
    int& count = m_nCount[slot][k];
    count -= n;
    if (count <= 0) {
        // The count is zero or negative here, so adding it takes the shortfall from the other
        // count of the pair. Removing 4 from 3 moved planes with 5 not moved leaves 0 moved and 4
        // not moved. Nothing stops the other count from going below zero when n exceeds both
        // together.
        m_nCount[slot][1 - k] += count;
        count = 0;
    }
}

// A loss of -1 stands for the whole slot. Any other number falls on the planes that have moved
// first, and RemoveAircraft takes the rest from those that have not.
void CAirList::RemoveLosses(int slot, int n) {
    if (!IsSlot(slot)) return;
    if (n == -1) {
        m_nCount[slot][kNotMoved] = 0;
        m_nCount[slot][kMoved] = 0;
        return;
    }
    RemoveAircraft(slot, kMoved, n);
}

// The saved indexes are not swapped, so they no longer match the slots until the next link pass.
void CAirList::SwapSlots(int i, int j) {
    if (!IsSlot(i) || !IsSlot(j)) return;
    std::swap(m_pAir[i], m_pAir[j]);
    std::swap(m_nCount[i], m_nCount[j]);
}

void CAirList::RemoveType(const CAir* type) {
    if (!type) return;
    for (int slot = 0; slot < kMaxSlots; ++slot) {
        // The emptied slot stays where it is, and GetTypeCount ends at it until Compact closes the
        // row.
        if (m_pAir[slot] == type) EmptySlot(slot);
    }
}

void CAirList::FormatCount(int slot, int k, CString& text) const { text.Format("%d", GetCount(slot, k)); }

// --- totals and queries

int CAirList::GetTotal(int k) const {
    int sum = 0;
    for (int slot = 0; slot < kMaxSlots; ++slot) {
        // Counts left in a slot without a type are not part of any total.
        if (m_pAir[slot]) sum += GetCount(slot, k);
    }
    return sum;
}

void CAirList::FormatTotal(CString& text) const { text.Format("%d", GetTotal(kBoth)); }

void CAirList::CountByRole(int out[2]) const {
    out[0] = out[1] = 0;
    // Ends at the first empty slot, so types behind a gap are not counted.
    for (int slot = 0; slot < kMaxSlots && m_pAir[slot]; ++slot) {
        const int role = m_pAir[slot]->m_nRole;
        // The role doubles as the index into out, which is why other roles have to be kept out.
        if (role == kAirRoleFighter || role == kAirRoleBomber) out[role] += GetCount(slot, kBoth);
    }
}

int CAirList::CountRolesPresent() const {
    int counts[2];
    CountByRole(counts);
    return (counts[0] != 0) + (counts[1] != 0);
}

void CAirList::CountByKind(int out[11], bool clear) const {
    // Without clearing, the figures are added to what the caller already holds, so several lists
    // can be summed into one array.
    if (clear) std::fill(out, out + kKindCount, 0);
    for (int slot = 0; slot < kMaxSlots; ++slot) {
        const CAir* t = m_pAir[slot];
        if (t && t->m_nKind >= 0 && t->m_nKind < kKindCount) out[t->m_nKind] += GetCount(slot, kBoth);
    }
}

void CAirList::CountByKindSplit(int out[22], bool clear) const {
    if (clear) std::fill(out, out + 2 * kKindCount, 0);
    for (int slot = 0; slot < kMaxSlots; ++slot) {
        const CAir* t = m_pAir[slot];
        if (!t || t->m_nKind < 0 || t->m_nKind >= kKindCount) continue;
        // The first eleven places take planes that have not moved, the next eleven those that
        // have: kind 6 goes to places 6 and 17.
        out[t->m_nKind] += m_nCount[slot][kNotMoved];
        out[kKindCount + t->m_nKind] += m_nCount[slot][kMoved];
    }
}

void CAirList::CountForDisplay(int out[3]) const {
    out[0] = out[1] = out[2] = 0;
    for (int slot = 0; slot < kMaxSlots; ++slot) {
        const CAir* t = m_pAir[slot];
        if (!t) continue;
        // Types outside the airfield classes go to the third figure whatever their role; the first
        // two split the rest by role.
        if (!IsAirfieldClass(*t)) {
            out[2] += GetCount(slot, kBoth);
        } else if (t->m_nRole == kAirRoleFighter || t->m_nRole == kAirRoleBomber) {
            out[t->m_nRole] += GetCount(slot, kBoth);
        }
    }
}

int CAirList::CountFighterRole() const {
    return SumBoth([](const CAir& t) { return t.m_nRole == kAirRoleFighter; });
}

// Adds to the values passed in without resetting them, so the caller sets the start. Only planes
// that have not moved count, and a type with both abilities is added to both figures.
void CAirList::CountSpecialFighters(int& highAltitude, int& night) const {
    for (int slot = 0; slot < kMaxSlots; ++slot) {
        const CAir* type = m_pAir[slot];
        if (!type || type->m_nRole == kAirRoleBomber) continue;
        if (type->m_bHighAltitude) highAltitude += m_nCount[slot][kNotMoved];
        if (type->m_bNightFlight) night += m_nCount[slot][kNotMoved];
    }
}

int CAirList::CountBomberRole() const {
    return SumBoth([](const CAir& t) { return t.m_nRole == kAirRoleBomber; });
}

int CAirList::CountFighters() const {
    return SumBoth([](const CAir& t) { return t.m_nRole == kAirRoleFighter && !t.IsSeaplane(); });
}

int CAirList::CountBombers() const {
    return SumBoth([](const CAir& t) { return t.m_nRole == kAirRoleBomber && !t.IsSeaplane(); });
}

int CAirList::CountSeaplanes() const {
    return SumBoth([](const CAir& t) { return t.IsSeaplane(); });
}

int CAirList::CountAirfieldAircraft() const {
    return SumBoth([](const CAir& t) { return IsAirfieldClass(t); });
}

int CAirList::CountBombersExceptPby() const {
    return SumBoth([](const CAir& t) { return t.m_nRole != kAirRoleFighter && !t.m_bPby; });
}

int CAirList::CountRegularBombers() const {
    return SumBoth(
        [](const CAir& t) { return t.m_nRole != kAirRoleFighter && !t.m_bPby && !t.m_bC47 && !t.m_bSunderland; });
}

// Counts slots, not planes, so a type with no aircraft left still takes a place until Compact
// removes it. The two patrol types are left out and do not use up the limit of
// FindOrAddSlotWithinLimit.
int CAirList::CountTypesOfRole(const CAir* type) const {
    if (!type) return 0;
    int n = 0;
    for (const CAir* t : m_pAir) {
        if (t && t->m_nRole == type->m_nRole && !t->m_bPby && !t->m_bSunderland) ++n;
    }
    return n;
}

int CAirList::CountOfTypes(CAir* const types[5], int k) const {
    const int used = GetTypeCount();
    int sum = 0;
    for (int slot = 0; slot < used; ++slot) {
        // Null entries among the five are harmless, because slots below the type count hold a type
        // and cannot match them.
        if (std::find(types, types + 5, m_pAir[slot]) != types + 5) sum += GetCount(slot, k);
    }
    return sum;
}

int CAirList::GetPbyCount(int k) const { return GetCount(FindPbySlot(), k); }

int CAirList::GetB36Count(int k) const {
    return GetCount(FindFirst([](const CAir& t) { return t.m_bB36 != 0; }), k);
}

int CAirList::GetC47ReadyCount() const { return GetCount(FindC47Slot(), kNotMoved); }

bool CAirList::HasReadyCarrierBombers() const {
    for (int slot = 0; slot < kMaxSlots; ++slot) {
        if (m_pAir[slot] && m_pAir[slot]->m_nKind == kCarrierBomberKind && m_nCount[slot][kNotMoved] > 0) return true;
    }
    return false;
}

bool CAirList::HasShipBomberGroup() const {
    for (int slot = 0; slot < kMaxSlots; ++slot) {
        const CAir* t = m_pAir[slot];
        if (!t || t->m_nRole != kAirRoleBomber) continue;
        const bool fromShips = t->m_nTakeoffClass == 0 || t->m_nTakeoffClass == 3 || t->m_nTakeoffClass == 4;
        // One type has to supply the whole group: 5 planes each of two types do not make one.
        if (fromShips && m_nCount[slot][kNotMoved] >= kShipBomberGroupSize) return true;
    }
    return false;
}

void CAirList::CountFighterCapabilities(int& highAltitude, int& night) const {
    for (int slot = 0; slot < kMaxSlots; ++slot) {
        const CAir* t = m_pAir[slot];
        if (!t || t->m_nRole == kAirRoleBomber) continue;
        if (t->m_bHighAltitude) highAltitude += m_nCount[slot][kNotMoved];
        if (t->m_bNightFlight) night += m_nCount[slot][kNotMoved];
    }
}

int CAirList::GetTransportCapacity() const {
    const int used = GetTypeCount();
    int sum = 0;
    // Only planes that have not moved carry anything. The loop bound guarantees a type in each
    // slot it visits.
    for (int slot = 0; slot < used; ++slot)
        sum += m_pAir[slot]->m_nTransportCapacity * m_nCount[slot][kNotMoved];
    return sum;
}

int CAirList::GetSpecialFloatplaneCount() const { return GetCount(FindFirst(IsSpecialFloatplane), kNotMoved); }

// The argument is the number wanted on entry and the number still missing on return: asking for 5
// with 3 ready takes those 3 and leaves 2.
void CAirList::TakeSpecialFloatplanes(int& n) {
    for (int slot = 0; slot < kMaxSlots; ++slot) {
        if (!m_pAir[slot] || !IsSpecialFloatplane(*m_pAir[slot])) continue;
        // Limited to the ready planes, so that RemoveAircraft does not reach into the moved ones
        // to make up the number.
        const int m = std::min(m_nCount[slot][kNotMoved], n);
        RemoveAircraft(slot, kNotMoved, m);
        n -= m;
    }
}

// --- checks

int CAirList::CheckTypeRoom(const CAirList& other) {
    for (CAir* t : other.m_pAir) {
        // More than a test: each type not yet here is given a slot with zero counts. Such slots go
        // at the next Compact if no planes arrive.
        if (t && FindOrAddSlot(t) < 0) return kRefuseTooManyTypes;
    }
    return 0;
}

int CAirList::CheckAirfield(int scale) const {
    for (const CAir* t : m_pAir) {
        // Seaplanes need no airfield and pass at any scale. For the others a scale of 60, for
        // example, admits ordinary types but refuses large ones.
        if (!t || t->IsSeaplane()) continue;
        if (scale < 40) return kRefuseAirfieldBelow40;
        if (scale < 80 && t->IsLargeAircraft()) return kRefuseAirfieldBelow80;
    }
    return 0;
}

int CAirList::CheckSeaplaneAnchorage(int hasAnchorage) const {
    if (hasAnchorage) return 0;
    return FindFirst([](const CAir& t) { return t.IsSeaplane(); }) >= 0 ? kRefuseNoAnchorage : 0;
}

// Planes the other list holds as moved arrive here as not moved, and the reverse.
// SubtractListSwapped crosses the counts in the same way.
int CAirList::AddListSwapped(const CAirList& other) {
    for (int from = 0; from < kMaxSlots; ++from) {
        if (!other.m_pAir[from]) continue;
        const int slot = FindOrAddSlot(other.m_pAir[from]);
        if (slot < 0) return kRefuseCannotUndoLoading;
        AddCount(slot, kNotMoved, other.m_nCount[from][kMoved]);
        AddCount(slot, kMoved, other.m_nCount[from][kNotMoved]);
    }
    return 0;
}

// --- list to list and maintenance

void CAirList::SubtractList(const CAirList& other) {
    // Types this list does not hold are skipped. A slot brought down to zero keeps its type until
    // Compact runs.
    for (int from = 0; from < kMaxSlots; ++from) {
        const int slot = FindSlot(other.m_pAir[from]);
        if (slot < 0) continue;
        SubtractCount(slot, kNotMoved, other.m_nCount[from][kNotMoved]);
        SubtractCount(slot, kMoved, other.m_nCount[from][kMoved]);
    }
}

void CAirList::SubtractListSwapped(const CAirList& other) {
    for (int from = 0; from < kMaxSlots; ++from) {
        const int slot = FindSlot(other.m_pAir[from]);
        if (slot < 0) continue;
        SubtractCount(slot, kNotMoved, other.m_nCount[from][kMoved]);
        SubtractCount(slot, kMoved, other.m_nCount[from][kNotMoved]);
    }
}

void CAirList::ResetMoved() {
    for (int slot = 0; slot < kMaxSlots; ++slot) {
        if (!m_pAir[slot]) continue;
        int& ready = m_nCount[slot][kNotMoved];
        int& moved = m_nCount[slot][kMoved];
        // Brings back only as many as fit under the maximum; the rest stay moved, so no plane is
        // lost. The lower bound of 0 keeps a negative moved count, or a ready count already over
        // the maximum, from shifting planes the other way.
        const int n = std::max(0, std::min(moved, kMaxCount - ready));
        ready += n;
        moved -= n;
    }
}

void CAirList::RestoreWithMaintenance(int points) {
    for (int slot = 0; slot < kMaxSlots; ++slot) {
        const CAir* t = m_pAir[slot];
        // A type that asks no maintenance points would come back for free without end; the data
        // never hold one, so it simply stays moved.
        if (!t || t->m_nMaintenancePoints <= 0) continue;
        // Points are spent in slot order, so the upper slots are served first. With 10 points, a
        // type asking 3 and 5 planes moved, 3 planes return, 9 points go and the last one passes
        // on to the next slot.
        const int n =
            std::min({points / t->m_nMaintenancePoints, m_nCount[slot][kMoved], kMaxCount - m_nCount[slot][kNotMoved]});
        if (n <= 0) continue;
        m_nCount[slot][kMoved] -= n;
        m_nCount[slot][kNotMoved] += n;
        points -= n * t->m_nMaintenancePoints;
    }
}

// The sum is formed in a wider type so that two large counts cannot overflow. It is the sum that
// decides: counts of 3 and -3 cancel out and the slot is dropped.
bool CAirList::IsKeptByCompact(int slot) const {
    return m_pAir[slot] && static_cast<long long>(m_nCount[slot][kNotMoved]) + m_nCount[slot][kMoved] != 0;
}

void CAirList::Resize(int capacity) {
    const int usable = std::clamp(capacity, 0, kMaxSlots);
    // When the list shrinks, the gaps are closed first, so that types behind a gap move forward
    // and are not cut off needlessly. Whatever still lies beyond the new capacity is lost along
    // with its planes.
    if (usable < UsableSlots()) Compact();
    for (int slot = usable; slot < kMaxSlots; ++slot)
        EmptySlot(slot);
    m_nCapacity = usable;
}

void CAirList::Compact() {
    // The target index never runs ahead of the slot being read, so nothing is overwritten before
    // it has been moved, and the types keep their relative order.
    int kept = 0;
    for (int slot = 0; slot < kMaxSlots; ++slot) {
        if (!IsKeptByCompact(slot)) continue;
        if (slot != kept) {
            m_pAir[kept] = m_pAir[slot];
            m_nCount[kept][kNotMoved] = m_nCount[slot][kNotMoved];
            m_nCount[kept][kMoved] = m_nCount[slot][kMoved];
        }
        ++kept;
    }
    for (int slot = kept; slot < kMaxSlots; ++slot)
        EmptySlot(slot);
}

void CAirList::ClampAndCompact() {
    for (int slot = 0; slot < kMaxSlots; ++slot) {
        if (!m_pAir[slot]) continue;
        // Raising negatives to zero has to come before Compact: counts of 3 and -3 then add up to
        // 3 and the slot survives.
        for (int& count : m_nCount[slot])
            count = std::max(count, 0);
    }
    Compact();
}

// Gives up one type of the same role, the one with the lowest deletion number; on a tie the lower
// slot goes. The argument only supplies the role, and that type may itself be chosen if it is in
// the list.
void CAirList::DropLowestPriorityType(const CAir* type) {
    if (!type) return;
    int best = -1;
    for (int slot = 0; slot < kMaxSlots; ++slot) {
        const CAir* t = m_pAir[slot];
        if (!t || t->m_nRole != type->m_nRole || t->m_bPby || t->m_bSunderland || t->m_bC47) continue;
        if (t->m_nPriorityDeletion >= kNeverDropped) continue;
        if (best < 0 || t->m_nPriorityDeletion < m_pAir[best]->m_nPriorityDeletion) best = slot;
    }
    if (best < 0) return;
    // Zero counts are what make Compact drop the slot.
    m_nCount[best][kNotMoved] = 0;
    m_nCount[best][kMoved] = 0;
    Compact();
}

void CAirList::SortForAlliedUse(const CAirArray& types) {
    // The Allied player reads its bases' lists from the top: patrol boats first, then the newest
    // fighters and bombers, then the old models from the most recent down.
    struct NewModelGroup {
        int kind;
        int nationality;
    };
    static constexpr NewModelGroup kNewModelOrder[] = {
        {1, kAirNationUsa},    {1, kAirNationBritain}, {1, kAirNationSoviet}, {2, -1},
        {5, kAirNationUsa},    {5, kAirNationSoviet},  {7, kAirNationUsa},    {7, kAirNationBritain},
        {7, kAirNationSoviet},
    };
    // The next slot to fill; everything before it is in its final place.
    int p = 0;
    if (const int pby = FindPbySlot(); pby >= 0) {
        SwapSlots(pby, 0);
        p = 1;
    }
    // Searched only after the first swap, which may have carried this type away from slot 0.
    if (const int sunderland = FindSunderlandSlot(); sunderland >= 0) {
        SwapSlots(sunderland, p);
        ++p;
    }
    for (const NewModelGroup& group : kNewModelOrder) {
        // The search starts at p, so a swap never disturbs a slot already placed. Each hit moves p
        // on by one, and a miss leaves it for the next group.
        for (int slot; p < kMaxSlots && (slot = FindNewModelSlot(group.kind, group.nationality, p)) >= 0; ++p)
            SwapSlots(slot, p);
    }
    // Types that are neither in the groups above nor old models end up behind these, in whatever
    // order the swaps left them.
    for (int slot; p < kMaxSlots && (slot = FindLatestOldModelSlot(p, types)) >= 0; ++p)
        SwapSlots(slot, p);
}

// Replaces each old Soviet model by the next one of its development line, provided that one is the
// current new model. The replacement is no longer an old model, so a slot advances one step at
// most per call.
void CAirList::UpgradeSovietTypes(const CAirArray& types) {
    bool merged = false;
    for (int slot = 0; slot < kMaxSlots; ++slot) {
        CAir* t = m_pAir[slot];
        if (!t || t->m_nNationality != kAirNationSoviet || t->m_nDevelopment != kAirStateOldModel) continue;
        CAir* next = types.FindByCategoryOrder(t->m_nDevelopmentCategory, t->m_nDevelopmentOrder + 1);
        if (!next || next->m_nDevelopment != kAirStateNewModel) continue;
        if (CheckFlags[kAirProductCheckFlag]) {
            CString line;
            line.Format("%sを%sに変更", t->m_strShortName.GetString(), next->m_strShortName.GetString());
            DebugTrace(kAirProductChannel, line);
        }
        // A type keeps one slot: when the new model is already here, the old planes join it.
        if (const int held = FindSlot(next); held >= 0) {
            AddCount(held, kNotMoved, m_nCount[slot][kNotMoved]);
            AddCount(held, kMoved, m_nCount[slot][kMoved]);
            EmptySlot(slot);
            merged = true;
        } else {
            // The counts stay in the slot, so the planes simply become the new type.
            m_pAir[slot] = next;
        }
    }
    // Only a merge leaves a gap. Without one the slot order is untouched, and types without planes
    // keep their slots.
    if (merged) Compact();
}

// Both numbers go in and come out. Count is the planes sent and returns those that got off; failed
// is -1 to rule out failures, anything else to allow them, and returns the number that stayed
// behind.
void CAirList::Launch(int slot, int& count, int& failed, CAirList& failedList) {
    CAir* type = GetAir(slot);
    if (!type) {
        count = 0;
        failed = 0;
        return;
    }
    // The whole formation leaves the ready planes, and the failures come back below as moved. With
    // 10 ready, 8 sent and 2 failing, 2 stay ready, 2 are added to the moved and count returns 6;
    // those 6 are then in neither count of this list.
    m_nCount[slot][kNotMoved] -= count;
    const int threshold = failed == -1 ? 0 : type->m_nFailureRate;
    failed = 0;
    // The leader always gets off; every other plane rolls, even when nothing can fail, so that
    // the sequence of draws does not depend on the settings.
    const int draws = count - 1;
    for (int i = 0; i < draws; ++i) {
        if (RandomBelow(100) < threshold) {
            --count;
            ++failed;
        }
    }
    m_nCount[slot][kMoved] += failed;
    // The failures are also noted in the second list, as not moved. If it has no slot for the
    // type, they still stand among the moved planes here.
    if (failed != 0) {
        const int spare = failedList.FindOrAddSlot(type);
        if (spare >= 0) failedList.AddCount(spare, kNotMoved, failed);
    }
}

// --- texts

void CAirList::FormatComposition(CString& text) const {
    // Adds to the text it is given, so a caller wanting only this line passes an empty string.
    CString part;
    if (const int n = CountFighters(); n != 0) {
        part.Format("戦 × %3d機 ", n);
        text += part;
    }
    if (const int n = CountBombers(); n != 0) {
        part.Format("爆 × %3d機 ", n);
        text += part;
    }
    if (const int n = CountSeaplanes(); n != 0) {
        part.Format("水 × %3d機 ", n);
        text += part;
    }
}

void CAirList::FormatCompositionTwoLines(CString& line1, CString& line2) const {
    // An empty line is the sign of a free place, so both lines should come in empty. With bombers
    // and seaplanes but no fighters, bombers take the first line and seaplanes the second.
    if (const int n = CountFighters(); n != 0) line1.Format("戦×%3d機 ", n);
    if (const int n = CountBombers(); n != 0) (line1.IsEmpty() ? line1 : line2).Format("爆×%3d機 ", n);
    if (const int n = CountSeaplanes(); n != 0) {
        if (line1.IsEmpty()) {
            line1.Format("水×%3d機 ", n);
        } else if (line2.IsEmpty()) {
            line2.Format("水×%3d機 ", n);
        }
    }
    if (line2.IsEmpty()) line2 = "        ";
}

void CAirList::TraceList(int channel, int indent) const {
    CString line;
    for (int slot = 0; slot < kMaxSlots; ++slot) {
        if (!m_pAir[slot]) continue;
        // The star takes its width from indent and pads an empty string, which yields that many
        // leading blanks.
        line.Format("%*s%12s 未%3d 済%3d", indent, "", m_pAir[slot]->m_strShortName.GetString(),
                    m_nCount[slot][kNotMoved], m_nCount[slot][kMoved]);
        DebugTrace(channel, line);
    }
}

void CAirList::GetReportLine(CString& text) const {
    text = "　　　";
    CString part;
    // Stops at the first empty slot, so a list with gaps should be compacted before it is
    // reported.
    const int used = GetTypeCount();
    for (int slot = 0; slot < used; ++slot) {
        part.Format("%s×%d機 ", m_pAir[slot]->m_strShortName.GetString(), GetCount(slot, kBoth));
        text += part;
    }
}

void CAirList::PaintReportLine(TextLines& lines, CPoint& pos) const {
    CString text;
    GetReportLine(text);
    lines.push_back({pos, text});
    // The position is the caller's own, so whatever is painted next continues below this line.
    pos.y += 16;
}

void CAirList::WriteReportLine(CArchive& ar) const {
    CString text;
    GetReportLine(text);
    text += "\r\n";
    ar.Write(text.GetString(), static_cast<unsigned int>(text.GetLength()));
}

void CAirList::MeasureReportLine(CSize& size) const {
    int width = 6;
    const int used = GetTypeCount();
    for (int slot = 0; slot < used; ++slot)
        width += m_pAir[slot]->m_strShortName.GetLength() + DigitsForWidth(m_nCount[slot][kNotMoved]) + 3;
    // Width keeps the largest value so far while height adds up, so one size can gather several
    // lists.
    size.cx = std::max(size.cx, width);
    size.cy += 32;
}
