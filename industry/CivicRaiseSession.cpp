// The civic-level raises' working values and their spending.
#include "industry/CivicRaiseSession.h"

#include <algorithm>

#include "core/DebugTrace.h"
#include "model/Base.h"
#include "model/BaseArray.h"

namespace {

constexpr int kCivicTraceChannel = 0;
// The settlement sizes of the three groups of rows, with the first row of each.
constexpr int kGroupSizes[3] = {4, 3, 2};
// The groups start at rows 0, 5 and 13.
constexpr int kGroupFirst[3] = {0, CCivicRaiseSession::kLargeRows,
                                CCivicRaiseSession::kLargeRows + CCivicRaiseSession::kMediumRows};
constexpr int kGroupRows[3] = {CCivicRaiseSession::kLargeRows, CCivicRaiseSession::kMediumRows,
                               CCivicRaiseSession::kSmallRows};

} // namespace

void CCivicRaiseSession::Open(const CBaseArray& homeCities, int raises) {
    for (Row& row : m_rows)
        row = Row{};
    // Rows filled so far in each group.
    int used[3] = {};
    for (int i = 0; i < homeCities.GetSize(); ++i) {
        CBase* base = homeCities.GetAtOrNull(i);
        if (!base) continue;
        const auto group = std::find(std::begin(kGroupSizes), std::end(kGroupSizes), base->m_nSettlement);
        // A base of any other settlement size is skipped without a trace line.
        if (group == std::end(kGroupSizes)) continue;
        const auto g = static_cast<size_t>(group - std::begin(kGroupSizes));
        if (used[g] >= kGroupRows[g]) {
            CString line;
            line.Format("民度上昇に行がないため%sを除外", base->GetName().GetString());
            DebugTrace(kCivicTraceChannel, line.GetString());
            continue;
        }
        // The second city of size 3 lands in row 5 + 1 = 6.
        m_rows[kGroupFirst[g] + used[g]++].base = base;
    }
    // A negative number of raises counts as none.
    m_nGiven = std::max(raises, 0);
    // Needs the rows and m_nGiven in place, as it reads the levels from the bases and refills the
    // raises left.
    Reset();
}

CBase* CCivicRaiseSession::GetBase(int row) const { return row >= 0 && row < kRowCount ? m_rows[row].base : nullptr; }

bool CCivicRaiseSession::IsOwned(int row) const {
    const CBase* base = GetBase(row);
    return base && base->GetSide() == kSideJapan;
}

int CCivicRaiseSession::GetLevel(int row) const { return GetBase(row) ? m_rows[row].level : 0; }

void CCivicRaiseSession::FormatLevel(int row, CString& text) const {
    if (!GetBase(row))
        text.Empty();
    else if (IsOwned(row))
        text.Format("%d", m_rows[row].level);
    else
        text = "--";
}

bool CCivicRaiseSession::RaiseOneBase(int row) {
    if (m_nLeft <= 0 || !IsOwned(row) || m_rows[row].level >= kMaxLevel) return false;
    // The level stops at the limit but the raise is spent whole: 90 becomes 100, not 109.
    m_rows[row].level = std::min(m_rows[row].level + kOneBaseRaise, kMaxLevel);
    --m_nLeft;
    return true;
}

// Costs a single raise however many rows gain a level; rows already at 100 stay there.
bool CCivicRaiseSession::RaiseAllBases() {
    if (m_nLeft <= 0) return false;
    for (int row = 0; row < kRowCount; ++row)
        if (IsOwned(row)) m_rows[row].level = std::min(m_rows[row].level + 1, kMaxLevel);
    --m_nLeft;
    return true;
}

// Keeps the assignment of bases to rows and only reloads their levels.
void CCivicRaiseSession::Reset() {
    for (Row& row : m_rows)
        row.level = row.base ? row.base->m_nPublicOrder : 0;
    m_nLeft = m_nGiven;
}

// Rows not held by Japan are written too, with the level read at the last Reset, since no raise
// touches them. The session keeps its levels and raises afterwards.
void CCivicRaiseSession::Apply() const {
    for (const Row& row : m_rows)
        if (row.base) row.base->m_nPublicOrder = row.level;
}
