/*
 * Keeps a stack of land units as eight parallel slots of type pointer, not-moved count and moved
 * count, and does the arithmetic on them. Units come in through merging, cargo or the archive and
 * go out through subtraction, halving and the cuts by kind. Several of the removals end in
 * Compact, which shifts slots, so a slot index must not be kept across them. The saved indices
 * matter only around the archive: SerializeLinks translates between them and the pointers the rest
 * of the code works with.
 */
#include "model/CorpsList.h"

#include <algorithm>
#include <cstdint>

#include "core/CheckFlags.h"
#include "core/DebugTrace.h"
#include "model/CarryList.h"
#include "model/Corps.h"
#include "model/CorpsArray.h"
#include "model/LoadedRange.h"
#include "model/Materials.h"
#include "platform/Archive.h"

IMPLEMENT_SERIAL(CCorpsList, CObject, 1)

namespace {

// Compared with m_nKind; it matches the militia row of the table CreateDefaultKinds fills from.
constexpr int kMilitiaKind = 4;
// Equal to the militia number but compared with m_nTankKind, a different field, so the two
// constants must stay separate.
constexpr int kTroopTankKind = 4; // "部隊": a foot unit, not a tank
constexpr int kSovietNation = 2;
constexpr int kUpgradeTraceFlag = 11;
constexpr int kUpgradeTraceChannel = 2;
// Completion turns at or past these mean "never" to the vehicle searches.
constexpr int kNextVehicleBound = 1000000;
// RemoveOldestVehicle uses this lower bound and CutToTotal the higher one: a vehicle with
// completion turn 200000 can be cut down but is not dropped to free a slot.
constexpr int kOldestVehicleBound = 100000;
// Exclusive limit for a backward search without a starting type, so 9999 is the latest completion
// turn that search can return.
constexpr int kPrevVehicleStart = 10000;
constexpr int kHistoryLineHeight = 16;

// Sums are taken wide and wrap like the 32-bit counters they are.
int Wrap(long long value) { return static_cast<int>(value); }

// Adding stops at the cap, but never pulls down a count that data already put above it.
void AddCapped(int& count, int n) {
    const long long sum = static_cast<long long>(count) + n;
    // Only real additions are capped: 990 + 20 gives 999, and 1200 + 5 stays 1200. A negative n
    // takes the other branch, so 1200 - 100 gives 1100 and is not pulled to the cap.
    if (n > 0 && sum > CCorpsList::kMaxCount) {
        count = std::max(count, CCorpsList::kMaxCount);
    } else {
        count = Wrap(sum);
    }
}

// By the default table these are the attack, defence, militia and security troops; engineers,
// maintenance, airborne and armour stay out.
bool IsDefenceKind(int kind) { return kind == 0 || kind == 1 || kind == kMilitiaKind || kind == 6; }
// Relies on kinds 1 to 4 being consecutive, from defence troops to militia; renumbering the kinds
// would change what ClearNonAttackKinds clears.
bool IsNonAttackKind(int kind) { return kind >= 1 && kind <= kMilitiaKind; }

} // namespace

// --- persistence

void CCorpsList::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << std::int32_t{kRecordVersion};
        WriteSlots(ar);
        return;
    }
    std::int32_t version = 0;
    ar >> version;
    ReadSlots(ar);
}

// All eight slots are written, empty ones too, as index, not moved, moved: 24 integers after the
// version. ReadSlots must take them in this same order. The index is whatever the last link pass
// left, not one worked out from the pointer here.
void CCorpsList::WriteSlots(CArchive& ar) const {
    for (int slot = 0; slot < kMaxSlots; ++slot)
        ar << std::int32_t{m_nSavedIndex[slot]} << std::int32_t{m_nCount[slot][kNotMoved]}
           << std::int32_t{m_nCount[slot][kMoved]};
}

void CCorpsList::ReadSlots(CArchive& ar) {
    // Read into a fresh stack, so that a record breaking off midway leaves this one whole.
    CCorpsList t;
    for (int slot = 0; slot < kMaxSlots; ++slot) {
        ar >> t.m_nSavedIndex[slot];
        t.m_nCount[slot][kNotMoved] = LoadInRange(ar, -kMaxLoadedCount, kMaxLoadedCount);
        t.m_nCount[slot][kMoved] = LoadInRange(ar, -kMaxLoadedCount, kMaxLoadedCount);
    }
    // The assignment also brings over the fresh stack's null pointers, so the loaded counts have
    // no types and the totals read 0 until SerializeLinks has run.
    CCorpsList::operator=(t);
}

void CCorpsList::SerializeLinks(CArchive& ar, const CCorpsArray& types) {
    for (int slot = 0; slot < kMaxSlots; ++slot) {
        if (ar.IsStoring()) {
            // An empty slot is saved as -1, and loading relies on GetAtOrNull to turn that back
            // into null.
            m_nSavedIndex[slot] = m_pCorps[slot] ? types.IndexOfObject(m_pCorps[slot]) : -1;
        } else {
            m_pCorps[slot] = types.GetAtOrNull(m_nSavedIndex[slot]);
        }
    }
}

// --- structure

void CCorpsList::Clear() {
    for (int slot = 0; slot < kMaxSlots; ++slot) {
        m_pCorps[slot] = nullptr;
        EmptyCounts(slot);
    }
}

// The saved indices are not copied. A stack that has been loaded but not yet linked therefore
// needs operator=, which takes them along.
void CCorpsList::Copy(const CCorpsList& other) {
    for (int slot = 0; slot < kMaxSlots; ++slot) {
        m_pCorps[slot] = other.m_pCorps[slot];
        m_nCount[slot][kNotMoved] = other.m_nCount[slot][kNotMoved];
        m_nCount[slot][kMoved] = other.m_nCount[slot][kMoved];
    }
}

void CCorpsList::Merge(const CCorpsList& other) {
    for (int from = 0; from < kMaxSlots; ++from) {
        if (!other.m_pCorps[from]) continue;
        const int slot = FindOrAdd(other.m_pCorps[from]);
        // Later entries are still tried, since their type may already have a slot here.
        if (slot < 0) continue;
        AddCapped(m_nCount[slot][kNotMoved], other.m_nCount[from][kNotMoved]);
        AddCapped(m_nCount[slot][kMoved], other.m_nCount[from][kMoved]);
    }
}

int CCorpsList::FindOrAdd(CCorps* type) {
    const int slot = FindSlot(type);
    // A slot emptied through SetSlotType keeps its counts, so they are zeroed when it is claimed;
    // otherwise the new type would inherit units.
    if (slot >= 0 && !m_pCorps[slot]) {
        m_pCorps[slot] = type;
        EmptyCounts(slot);
    }
    return slot;
}

// Prefers the slot already holding the type, which keeps a type from being spread over two slots.
// A null type gets the first free slot.
int CCorpsList::FindSlot(const CCorps* type) const {
    const int held = FindType(type);
    if (held >= 0) return held;
    for (int slot = 0; slot < kMaxSlots; ++slot)
        if (!m_pCorps[slot]) return slot;
    return -1;
}

int CCorpsList::FindType(const CCorps* type) const {
    // Without this test null would match the first empty slot. SubtractList depends on it, as it
    // passes the null pointers of other's empty slots straight in.
    if (!type) return -1;
    for (int slot = 0; slot < kMaxSlots; ++slot)
        if (m_pCorps[slot] == type) return slot;
    return -1;
}

int CCorpsList::FindKind(int kind) const {
    for (int slot = 0; slot < kMaxSlots; ++slot)
        if (m_pCorps[slot] && m_pCorps[slot]->m_nKind == kind) return slot;
    return -1;
}

void CCorpsList::RemoveType(const CCorps* type) {
    if (!type) return;
    // The slot is left as a gap, with no Compact, so the other slot indices stay valid but
    // CountLeadingSlots now stops here.
    for (int slot = 0; slot < kMaxSlots; ++slot) {
        if (m_pCorps[slot] != type) continue;
        m_pCorps[slot] = nullptr;
        EmptyCounts(slot);
    }
}

int CCorpsList::CountLeadingSlots() const {
    int slot = 0;
    while (slot < kMaxSlots && m_pCorps[slot])
        ++slot;
    return slot;
}

void CCorpsList::Compact() {
    int to = 0;
    for (int from = 0; from < kMaxSlots; ++from) {
        // Since to never passes from, the slots can be moved in place: totals of 5, 0, 3 become 5,
        // 3 and the tail is emptied. The sum is taken wide so that it cannot overflow.
        if (static_cast<long long>(m_nCount[from][kNotMoved]) + m_nCount[from][kMoved] == 0) continue;
        // Saved indices do not move with the slot. Compacting between Serialize and SerializeLinks
        // would pair counts with the wrong types.
        m_pCorps[to] = m_pCorps[from];
        m_nCount[to][kNotMoved] = m_nCount[from][kNotMoved];
        m_nCount[to][kMoved] = m_nCount[from][kMoved];
        ++to;
    }
    for (; to < kMaxSlots; ++to) {
        m_pCorps[to] = nullptr;
        EmptyCounts(to);
    }
}

// --- counts

int CCorpsList::CountOf(int slot, int k) const {
    // The slot is not checked here, so callers pass a valid one; GetCount does the check for
    // outside use.
    if (k == kBoth) return Wrap(static_cast<long long>(m_nCount[slot][kNotMoved]) + m_nCount[slot][kMoved]);
    return IsCount(k) ? m_nCount[slot][k] : 0;
}

void CCorpsList::EmptyCounts(int slot) {
    m_nCount[slot][kNotMoved] = 0;
    m_nCount[slot][kMoved] = 0;
}

void CCorpsList::ClearCountsOf(int slot, int k) {
    if (k == kBoth) {
        EmptyCounts(slot);
    } else if (IsCount(k)) {
        m_nCount[slot][k] = 0;
    }
}

int CCorpsList::GetCount(int slot, int k) const { return IsSlot(slot) ? CountOf(slot, k) : 0; }

void CCorpsList::GetCountText(int slot, int k, CString& text) const { text.Format("%d", GetCount(slot, k)); }

void CCorpsList::SetSlotType(int slot, CCorps* type) {
    if (IsSlot(slot)) m_pCorps[slot] = type;
}

void CCorpsList::SetCount(int slot, int k, int n) {
    if (IsSlot(slot) && IsCount(k)) m_nCount[slot][k] = n;
}

void CCorpsList::AddCount(int slot, int k, int n) {
    if (IsSlot(slot) && IsCount(k)) AddCapped(m_nCount[slot][k], n);
}

void CCorpsList::SubCount(int slot, int k, int n) {
    if (IsSlot(slot) && IsCount(k)) m_nCount[slot][k] = Wrap(static_cast<long long>(m_nCount[slot][k]) - n);
}

void CCorpsList::UseCount(int slot, int k, int n) {
    if (!IsSlot(slot) || !IsCount(k)) return;
    const int left = Wrap(static_cast<long long>(m_nCount[slot][k]) - n);
    if (left >= 0) {
        m_nCount[slot][k] = left;
        return;
    }
    // 1 - k picks the other count, which works because the selectors are 0 and 1. With 3 not moved
    // and 10 moved, using 5 not-moved units leaves 0 and 8.
    int& other = m_nCount[slot][1 - k];
    other = Wrap(static_cast<long long>(other) + left);
    m_nCount[slot][k] = 0;
}

// The caller keeps n within the waiting units: marking 5 when only 3 wait leaves -2 not moved.
void CCorpsList::MarkMoved(int slot, int n) {
    if (!IsSlot(slot)) return;
    AddCapped(m_nCount[slot][kMoved], n);
    SubCount(slot, kNotMoved, n);
}

void CCorpsList::MarkAllMoved() {
    for (int slot = 0; slot < kMaxSlots; ++slot) {
        // Add first, then zero, or the waiting units would be lost. The cap applies to the sum:
        // 600 moved plus 500 waiting end as 999 moved.
        AddCapped(m_nCount[slot][kMoved], m_nCount[slot][kNotMoved]);
        m_nCount[slot][kNotMoved] = 0;
    }
}

void CCorpsList::ResetMoved() {
    for (int slot = 0; slot < kMaxSlots; ++slot) {
        AddCapped(m_nCount[slot][kNotMoved], m_nCount[slot][kMoved]);
        m_nCount[slot][kMoved] = 0;
    }
}

void CCorpsList::ClearCounts(int k) {
    for (int slot = 0; slot < kMaxSlots; ++slot)
        ClearCountsOf(slot, k);
}

void CCorpsList::HalveCounts() {
    for (int slot = 0; slot < kMaxSlots; ++slot) {
        if (!m_pCorps[slot]) continue;
        // The two counts are rounded up separately, so 3 and 3 become 2 and 2, a total of 4 rather
        // than 3.
        for (int& count : m_nCount[slot])
            count = Wrap((static_cast<long long>(count) + 1) / 2);
    }
    Compact();
}

// Pairs slots by index without comparing types, so both stacks must have the same layout, as a
// copy has before either is compacted. No Compact follows here, which keeps the layouts matched.
void CCorpsList::SubtractCounts(const CCorpsList& other) {
    for (int slot = 0; slot < kMaxSlots; ++slot) {
        SubCount(slot, kNotMoved, other.m_nCount[slot][kNotMoved]);
        SubCount(slot, kMoved, other.m_nCount[slot][kMoved]);
    }
}

void CCorpsList::SubtractFromMoved(const CCorpsList& other) {
    // Other's not-moved units come out of the moved count first, and UseCount takes the rest from
    // the waiting ones: with 4 moved and 6 waiting, removing 5 leaves 0 and 5. The closing Compact
    // may end the match of slot indices.
    for (int slot = 0; slot < kMaxSlots; ++slot)
        if (other.m_nCount[slot][kNotMoved] != 0) UseCount(slot, kMoved, other.m_nCount[slot][kNotMoved]);
    Compact();
}

// Other's moved units play no part, and types missing here are ignored. A count driven below 0
// keeps its slot unless the two counts cancel out.
void CCorpsList::SubtractList(const CCorpsList& other) {
    for (int from = 0; from < kMaxSlots; ++from) {
        const int slot = FindType(other.m_pCorps[from]);
        if (slot >= 0) SubCount(slot, kNotMoved, other.m_nCount[from][kNotMoved]);
    }
    Compact();
}

int CCorpsList::AddCargoUnits(const CCarryList& cargo, int k) {
    for (int from = 0; from < CCarryList::kMaxSlots; ++from) {
        CCorps* type = cargo.GetCorps(from);
        if (!type) continue;
        const int slot = FindOrAdd(type);
        if (slot < 0) return 0;
        // k chooses the count that receives the units here; the amount is read from the cargo's
        // not-moved side whatever k is.
        AddCount(slot, k, cargo.GetAmount(from, kNotMoved));
    }
    return 1;
}

// Unlike AddCargoUnits, a type without room is passed over and the rest still go in, with no sign
// to the caller that units were left out.
void CCorpsList::AddCargoUnitsIfRoom(const CCarryList& cargo) {
    for (int from = 0; from < CCarryList::kMaxSlots; ++from) {
        CCorps* type = cargo.GetCorps(from);
        if (!type) continue;
        const int slot = FindOrAdd(type);
        if (slot >= 0) AddCount(slot, kNotMoved, cargo.GetAmount(from, kNotMoved));
    }
}

int CCorpsList::SubtractCargoUnits(const CCarryList& cargo, int k) {
    for (int from = 0; from < CCarryList::kMaxSlots; ++from) {
        const CCorps* type = cargo.GetCorps(from);
        if (!type) continue;
        const int slot = FindType(type);
        if (slot < 0) return 0;
        SubCount(slot, k, cargo.GetAmount(from, kNotMoved));
    }
    return 1;
}

// --- totals

int CCorpsList::GetTotal(int k) const {
    long long total = 0;
    for (int slot = 0; slot < kMaxSlots; ++slot)
        if (m_pCorps[slot]) total += CountOf(slot, k);
    return Wrap(total);
}

int CCorpsList::GetKindTotal(int kind) const { return GetKindCount(kind, kBoth); }

void CCorpsList::GetKindTotalText(int kind, CString& text) const { text.Format("%d", GetKindTotal(kind)); }

int CCorpsList::GetKindCount(int kind, int k) const {
    long long total = 0;
    for (int slot = 0; slot < kMaxSlots; ++slot)
        if (m_pCorps[slot] && m_pCorps[slot]->m_nKind == kind) total += CountOf(slot, k);
    return Wrap(total);
}

// Selects by tank kind, not by the kind number the neighbouring totals use.
int CCorpsList::GetTroopTotal(int k) const {
    long long total = 0;
    for (int slot = 0; slot < kMaxSlots; ++slot)
        if (m_pCorps[slot] && m_pCorps[slot]->m_nTankKind == kTroopTankKind) total += CountOf(slot, k);
    return Wrap(total);
}

int CCorpsList::GetVehicleTotal(int k) const { return GetKindCount(kCorpsKindArmour, k); }

int CCorpsList::GetDefenceTroopTotal(int k) const {
    long long total = 0;
    for (int slot = 0; slot < kMaxSlots; ++slot)
        if (m_pCorps[slot] && IsDefenceKind(m_pCorps[slot]->m_nKind)) total += CountOf(slot, k);
    return Wrap(total);
}

int CCorpsList::GetAirborneCount(int k) const {
    // Reads the first airborne slot only, where GetKindCount would add up every slot of the kind.
    const int slot = FindKind(kCorpsKindAirborne);
    return slot < 0 ? 0 : CountOf(slot, k);
}

int CCorpsList::GetSecurityFire(bool includeMoved) const {
    long long fire = 0;
    for (int slot = 0; slot < kMaxSlots; ++slot) {
        if (!m_pCorps[slot]) continue;
        long long units = m_nCount[slot][kNotMoved];
        if (includeMoved) units += m_nCount[slot][kMoved];
        fire += units * m_pCorps[slot]->m_nSecurityFire;
    }
    // Only the top is capped, so the result can be negative. Ten units at 4 and five militia at -1
    // give 35; five militia alone give -5.
    return Wrap(std::min<long long>(fire, kMaxCount));
}

int CCorpsList::GetAntiAircraftFire() const {
    long long fire = 0;
    for (int slot = 0; slot < kMaxSlots; ++slot)
        if (m_pCorps[slot]) fire += static_cast<long long>(CountOf(slot, kBoth)) * m_pCorps[slot]->m_nAntiAirFire;
    return Wrap(fire);
}

// --- selection and removal by kind

void CCorpsList::ClearVehicles() { ClearKind(kCorpsKindArmour, kBoth); }

void CCorpsList::ClearNonAttackKinds(int k) {
    for (int slot = 0; slot < kMaxSlots; ++slot)
        if (m_pCorps[slot] && IsNonAttackKind(m_pCorps[slot]->m_nKind)) ClearCountsOf(slot, k);
}

// Zeroes counts but leaves the type in its slot, so indices stay valid; the slot goes only at the
// next Compact.
void CCorpsList::ClearKind(int kind, int k) {
    for (int slot = 0; slot < kMaxSlots; ++slot)
        if (m_pCorps[slot] && m_pCorps[slot]->m_nKind == kind) ClearCountsOf(slot, k);
}

int CCorpsList::FindNextVehicleByCompletion(const CCorps* type) const {
    // Without a starting type the search begins at -1, so a vehicle completed on turn 0 is found
    // too.
    const int after = type ? type->m_nCompletionTurn : -1;
    int best = -1;
    for (int slot = 0; slot < kMaxSlots; ++slot) {
        const CCorps* c = m_pCorps[slot];
        if (!c || c->m_nKind != kCorpsKindArmour) continue;
        const int turn = c->m_nCompletionTurn;
        // Strict comparisons keep the starting type from being returned and give equal turns to
        // the lower slot.
        if (turn > after && turn < kNextVehicleBound && (best < 0 || turn < m_pCorps[best]->m_nCompletionTurn))
            best = slot;
    }
    return best;
}

int CCorpsList::FindPrevVehicleByCompletion(const CCorps* type) const {
    const int before = type ? type->m_nCompletionTurn : kPrevVehicleStart;
    int best = -1;
    for (int slot = 0; slot < kMaxSlots; ++slot) {
        const CCorps* c = m_pCorps[slot];
        if (!c || c->m_nKind != kCorpsKindArmour) continue;
        const int turn = c->m_nCompletionTurn;
        // Negative completion turns are left out; among the rest the latest one before the start
        // wins.
        if (turn < before && turn > -1 && (best < 0 || turn > m_pCorps[best]->m_nCompletionTurn)) best = slot;
    }
    return best;
}

int CCorpsList::FindOldestVehicle(int bound, const CCorps* const* skip, int skipCount) const {
    int best = -1;
    for (int slot = 0; slot < kMaxSlots; ++slot) {
        const CCorps* c = m_pCorps[slot];
        if (!c || c->m_nKind != kCorpsKindArmour || c->m_nCompletionTurn >= bound) continue;
        // With the default arguments the range is empty, so find returns its end and nothing is
        // skipped.
        if (std::find(skip, skip + skipCount, c) != skip + skipCount) continue;
        if (best < 0 || c->m_nCompletionTurn < m_pCorps[best]->m_nCompletionTurn) best = slot;
    }
    return best;
}

int CCorpsList::RemoveFirstMilitia() {
    const int slot = FindKind(kMilitiaKind);
    if (slot < 0) return 0;
    // The units are given up along with the slot. The count must be zeroed first, because Compact
    // frees slots by their counts, not their types.
    EmptyCounts(slot);
    Compact();
    return 1;
}

int CCorpsList::RemoveOldestVehicle() {
    const int slot = FindOldestVehicle(kOldestVehicleBound);
    if (slot < 0) return 0;
    EmptyCounts(slot);
    Compact();
    return 1;
}

int CCorpsList::DropMilitiaOrOldestVehicle() { return RemoveFirstMilitia() ? 1 : RemoveOldestVehicle(); }

int CCorpsList::MakeRoomFor(CCorpsList& incoming) {
    for (;;) {
        // The trial runs on a copy, so a failed attempt claims no slots here. Each new type takes
        // a slot in the copy: with seven types held and two new ones coming, the first fits, the
        // second does not, and one drop follows before a new trial. Drops already made stay made
        // even when the result is 0.
        CCorpsList scratch(*this);
        bool fits = true;
        for (int from = 0; from < kMaxSlots && fits; ++from)
            if (incoming.m_pCorps[from]) fits = scratch.FindOrAdd(incoming.m_pCorps[from]) >= 0;
        if (fits) return 1;
        // Every drop compacts a slot away, so this ends; when nothing can go, the types simply
        // outnumber the slots.
        if (!incoming.RemoveFirstMilitia() && !RemoveFirstMilitia() && !incoming.RemoveOldestVehicle() &&
            !RemoveOldestVehicle())
            return 0;
    }
}

int CCorpsList::TakeExcess(int slot, int excess) {
    for (int k : {kMoved, kNotMoved}) {
        // The inner max keeps a negative count from being raised by a negative take. With 3 moved,
        // 10 waiting and an excess of 5, all 3 moved go, then 2 waiting, leaving 0 and 8.
        const int take = std::min(excess, std::max(0, m_nCount[slot][k]));
        m_nCount[slot][k] -= take;
        excess -= take;
    }
    return excess;
}

void CCorpsList::CutToTotal(int limit) {
    // Traced with a limit of 100 on 20 militia, 50 vehicles and 60 attack troops: the excess is
    // 30, the militia go entirely, the vehicles lose 10, and the attack troops are untouched.
    int excess = GetTotal(kBoth) - limit;
    if (excess <= 0) return;
    for (int slot = 0; slot < kMaxSlots && excess > 0; ++slot)
        if (m_pCorps[slot] && m_pCorps[slot]->m_nKind == kMilitiaKind) excess = TakeExcess(slot, excess);
    Compact();
    // Each vehicle type is cut once: a slot that gave all it could has nothing more to give, and
    // one left with negative counts would otherwise be picked forever.
    const CCorps* cut[kMaxSlots] = {};
    int cutCount = 0;
    while ((excess = GetTotal(kBoth) - limit) > 0 && cutCount < kMaxSlots) {
        const int slot = FindOldestVehicle(kNextVehicleBound, cut, cutCount);
        if (slot < 0) break;
        // The type is remembered, not the slot, because the Compact below can shift slots; it must
        // be noted before that call.
        cut[cutCount++] = m_pCorps[slot];
        TakeExcess(slot, excess);
        Compact();
    }
    for (int kind : {6, 2, 3, 1, 0}) {
        // Worked out again for each kind from the current total, so cutting stops once the limit
        // is met. Attack troops, kind 0, come last.
        excess = GetTotal(kBoth) - limit;
        if (excess <= 0) return;
        const int slot = FindKind(kind);
        if (slot < 0) continue;
        TakeExcess(slot, excess);
        Compact();
    }
}

void CCorpsList::UpgradeSovietTypes(const CCorpsArray& types) {
    bool merged = false;
    for (int slot = 0; slot < kMaxSlots; ++slot) {
        CCorps* old = m_pCorps[slot];
        if (!old || old->m_nNationality != kSovietNation || old->m_nDevelopmentStatus != kCorpsStatusOldModel) continue;
        CCorps* upgrade = types.FindDevelopedByCategory(old->m_nDevelopmentCategory);
        // A line without a new model keeps what it has.
        if (!upgrade) continue;
        if (CheckFlags[kUpgradeTraceFlag]) {
            CString line;
            line.Format("%sを%sに変更", old->m_strShortName.GetString(), upgrade->m_strShortName.GetString());
            DebugTrace(kUpgradeTraceChannel, line);
        }
        // A type keeps one slot: when the new model is already here, the old units join it.
        if (const int held = FindType(upgrade); held >= 0) {
            AddCount(held, kNotMoved, m_nCount[slot][kNotMoved]);
            AddCount(held, kMoved, m_nCount[slot][kMoved]);
            m_pCorps[slot] = nullptr;
            EmptyCounts(slot);
            merged = true;
        } else {
            // The counts stay in place under the new type. If two old models of one line are held,
            // the first becomes the new model here and the second then finds it and joins: 5 and 3
            // units end as 8 in one slot.
            m_pCorps[slot] = upgrade;
        }
    }
    // Left until the loop is over, since closing up inside it would shift an unvisited slot into a
    // position already passed.
    if (merged) Compact();
}

// --- texts

void CCorpsList::TraceContents(int channel, int indent) const {
    CString line;
    for (int slot = 0; slot < kMaxSlots; ++slot) {
        if (!m_pCorps[slot]) continue;
        line.Format("%*s%-13s %3d %3d", indent, "", m_pCorps[slot]->m_strShortName.GetString(),
                    m_nCount[slot][kNotMoved], m_nCount[slot][kMoved]);
        DebugTrace(channel, line);
    }
}

void CCorpsList::FormatHistoryLine(CString& text) const {
    text = "　　　";
    // Stopping at the first gap means no null type is dereferenced below, but types beyond a gap
    // are not printed; the stack should be compacted first.
    const int used = CountLeadingSlots();
    for (int slot = 0; slot < used; ++slot)
        text.AppendFormat(m_pCorps[slot]->IsVehicle() ? "%s×%d両 " : "%s×%d部隊 ",
                          m_pCorps[slot]->m_strShortName.GetString(), CountOf(slot, kBoth));
}

void CCorpsList::DrawHistoryLines(TextLines& lines, CPoint& point) const {
    CString text;
    FormatHistoryLine(text);
    lines.push_back({point, text});
    point.y += kHistoryLineHeight;
}

void CCorpsList::WriteHistoryText(CArchive& ar) const {
    CString text;
    FormatHistoryLine(text);
    text += "\r\n";
    // Written as raw text, without a length prefix or terminating zero, so the line break is what
    // separates entries.
    ar.Write(text.GetString(), static_cast<unsigned int>(text.GetLength()));
}

void CCorpsList::MeasureHistoryLines(CSize& size) const {
    // Measured on the line as drawn, so the window is as wide as the text whatever the counts.
    CString text;
    FormatHistoryLine(text);
    // Width is the maximum over the entries measured so far while height adds up, so one size can
    // be passed through several entries; each adds 32.
    size.cx = std::max(size.cx, text.GetLength());
    size.cy += 2 * kHistoryLineHeight;
}
