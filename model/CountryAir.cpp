/*
 * Removes, counts, sorts and traces the aircraft types of a home stock. Types and counts sit in
 * two parallel arrays, where one index names both halves of an entry, so whatever moves one must
 * move the other. Removing an entry shifts the index of those behind it.
 */
#include "model/CountryAir.h"

#include <utility>

#include "core/DebugTrace.h"
#include "model/Air.h"
#include "platform/String.h"

IMPLEMENT_SERIAL(CCountryAir, CObject, 1)

namespace {
constexpr int kMoveMissionRow = 0;
// A range this long means the type has no move mission at all; it never takes a place.
constexpr int kNoRange = 1000000;

bool IsNewModel(const CAir* type) { return type && type->m_nDevelopment == kAirStateNewModel; }
} // namespace

int CCountryAir::RemoveStock(const CAir* type, int n) {
    const int i = FindType(type);
    if (i < 0) return 0;
    SubCount(i, n);
    // The result tells whether the type has just left the stock: 1 when its last aircraft went, 0
    // when some remain or it was not there.
    if (GetCount(i) != 0) return 0;
    RemoveEntry(i);
    return 1;
}

int CCountryAir::GetNewFighterStock() const {
    int total = 0;
    for (int i = 0; i < GetSize(); ++i) {
        const CAir* t = GetType(i);
        // IsNewModel is false for a null type, so it must stand before the role test.
        if (IsNewModel(t) && t->m_nRole == kAirRoleFighter) total += GetCount(i);
    }
    return total;
}

int CCountryAir::GetNewBomberStock() const {
    int total = 0;
    for (int i = 0; i < GetSize(); ++i) {
        const CAir* t = GetType(i);
        if (IsNewModel(t) && t->m_nRole == kAirRoleBomber && !t->m_bPby) total += GetCount(i);
    }
    return total;
}

void CCountryAir::RemoveNonNewTypes() {
    // Going backwards keeps the indexes still to be visited valid while entries are removed.
    // Entries without a type go too.
    for (int i = GetSize() - 1; i >= 0; --i)
        if (!IsNewModel(GetType(i))) RemoveEntry(i);
}

// Selection sort, shortest range first. Types without a move mission are not chosen and so end up
// behind the rest: ranges of 900, none and 400 become 400, 900 and none.
void CCountryAir::SortByMoveRange() {
    auto rangeOf = [this](int i) {
        const CAir* t = GetType(i);
        return t ? t->GetMission(kMoveMissionRow).m_nRange : kNoRange;
    };
    for (int pos = 0; pos < GetSize(); ++pos) {
        int best = -1;
        int bestRange = kNoRange;
        for (int i = pos; i < GetSize(); ++i) {
            if (rangeOf(i) < bestRange) {
                best = i;
                bestRange = rangeOf(i);
            }
        }
        // No candidate means that only entries without a range are left, or that the right one is
        // already in place.
        if (best < 0 || best == pos) continue;
        std::swap(m_types[static_cast<size_t>(pos)], m_types[static_cast<size_t>(best)]);
        std::swap(m_counts[static_cast<size_t>(pos)], m_counts[static_cast<size_t>(best)]);
    }
}

void CCountryAir::TraceStock(int channel, int indent) const {
    for (int i = 0; i < GetSize(); ++i) {
        const CAir* t = GetType(i);
        CString line;
        line.Format("%*s %12s ｽﾄｯｸ%5d", indent, "", t ? t->m_strShortName.GetString() : "", GetCount(i));
        DebugTrace(channel, line);
    }
}
