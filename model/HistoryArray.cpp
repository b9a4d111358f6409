/*
 * Keeps the game's history as an owned array of entries in the order they were added. AddEntry
 * appends an entry, creates the detail objects its type needs and raises m_bOpen; the caller fills
 * the entry, and CloseEntry then tests it against the header's thresholds and either leaves it or
 * deletes it. Paging, measuring, drawing and text output stop at GetClosedCount, so an entry still
 * being filled stays out of them. The header from SetContext is shared with the entries, which are
 * given it again after loading. Loaded entries also need FixupPointers before their links can be
 * used.
 */
#include "model/HistoryArray.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "model/AirBombingInfo.h"
#include "model/BaseArray.h"
#include "model/LandBattleInfo.h"
#include "model/SinarioHeader.h"

IMPLEMENT_SERIAL(CHistoryArray, CObArrayOwner, 1)

namespace {

constexpr int kNearestBaseRangeKm = 10000;
constexpr int kThresholds[3] = {50, 100, 200};
constexpr int kBytePixels = 8;

// Maps a setting to a force size: 0 gives 50, 1 gives 100, 2 gives 200. The clamp keeps a stray
// value inside the table, so -1 reads as 50 and 7 as 200.
int Threshold(int choice) { return kThresholds[std::clamp(choice, 0, 2)]; }

// Closing rule of an entry: true keeps it.
bool Retained(const CHistory& entry, const CSinarioHeader* header) {
    if (!header) return true;
    // With recording switched off each closed entry is dropped, production and uprisings included,
    // because this test comes before the one by type.
    if (!header->m_bHistoryRecording) return false;
    const int land = Threshold(header->m_nHistoryLandThreshold);
    const int air = Threshold(header->m_nHistoryAirThreshold);
    const int sea = Threshold(header->m_nHistorySeaThreshold);
    const CAirBombingInfo* raid = entry.m_pAirBombing.get();
    switch (entry.m_nType) {
    case CHistory::kLandAttack:
    case CHistory::kLandDefence: {
        const CLandBattleInfo* battle = entry.m_pLandBattle.get();
        if (!battle) return false;
        // One side reaching the threshold is enough. With a threshold of 100, forces of 80 against
        // 120 are kept, while 80 against 90 stay only if the battle had an outcome.
        return battle->m_nJapanForces >= land || battle->m_nAlliedForces >= land ||
               battle->m_nOutcome != CLandBattleInfo::kOutcomeNone;
    }
    case CHistory::kSeaBattle:
        // A sunk ship keeps a sea battle however few were engaged, even when there are no raid
        // figures to compare.
        if (entry.HasSunkShips()) return true;
        return raid && (raid->m_nJapanEngaged >= sea || raid->m_nAlliedEngaged >= sea);
    case CHistory::kRaidOnBase:
    case CHistory::kAlliedRaidOnBase:
    case CHistory::kRaidOnFleet:
    case CHistory::kAlliedRaidOnFleet: {
        if (!raid) return false;
        // Relies on the order of the type numbers: 5 and 6 are raids on bases and use the air
        // threshold, 7 and 8 are raids on fleets and use the sea threshold.
        const int t = entry.m_nType <= CHistory::kAlliedRaidOnBase ? air : sea;
        return raid->m_nJapanEngaged >= t || raid->m_nAlliedEngaged >= t || entry.HasSunkShips();
    }
    case CHistory::kSubmarineBattle:
    case CHistory::kBombardment:
    case CHistory::kCommissioning: return entry.HasSunkShips();
    // Uprisings, production, mobilisation and types without a case of their own are kept whatever
    // their size.
    default: return true;
    }
}

} // namespace

void CHistoryArray::SetContext(const CSinarioHeader* header, const CBaseArray* mainBases) {
    m_pHeader = header;
    m_pMainBases = mainBases;
    // Entries hold their own copy of the header pointer, so those already in the array must be
    // updated too, or they would go on following the old header.
    for (int i = 0; i < GetSize(); ++i)
        if (CHistory* entry = GetAtOrNull(i)) entry->m_pHeader = header;
}

void CHistoryArray::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        SerializeElements(ar);
        return;
    }
    // The open flag is not saved and loading leaves it alone.
    SerializeElements(ar);
    // The header pointer is not saved. Without this step a loaded entry would have none and would
    // be shown in mode 0.
    for (int i = 0; i < GetSize(); ++i)
        if (CHistory* entry = GetAtOrNull(i)) entry->m_pHeader = m_pHeader;
}

void CHistoryArray::FixupPointers(CArchive& ar, const IPointIndex& points, const CClassArray& classes,
                                  const CAirArray& airTypes, const CCorpsArray& corpsTypes) {
    for (int i = 0; i < GetSize(); ++i)
        if (CHistory* entry = GetAtOrNull(i)) entry->FixupPointers(ar, points, classes, airTypes, corpsTypes);
}

// Returns the new entry for the caller to fill; the array owns it. Close or drop an open entry
// first: once another is added behind it, the earlier one counts as closed without having passed
// the retention test.
CHistory* CHistoryArray::AddEntry(int type, CBasePoint* object) {
    m_bOpen = 1;
    auto entry = std::make_unique<CHistory>();
    entry->m_pHeader = m_pHeader;
    const int turn = m_pHeader ? m_pHeader->m_nTurn : 0;
    const CHistory* last = GetSize() > 0 ? GetAtOrNull(GetSize() - 1) : nullptr;
    // Compares with the last entry only, which is enough because entries are appended as the turns
    // pass. An empty history also starts a new turn.
    entry->m_bFirstOfTurn = !last || last->m_nTurn != turn ? 1 : 0;
    entry->m_nTurn = turn;
    entry->m_pSubject = object;
    entry->m_nType = type;
    auto nearestBase = [&]() -> CBasePoint* {
        // Events at sea are filed under the nearest main base within range instead of the object
        // passed in. The subject is null when there is no object or no base list.
        return object && m_pMainBases ? m_pMainBases->FindNearestInRange(*object, kNearestBaseRangeKm) : nullptr;
    };
    switch (type) {
    case CHistory::kLandAttack:
    case CHistory::kLandDefence: entry->m_pLandBattle = std::make_unique<CLandBattleInfo>(); break;
    case CHistory::kSeaBattle:
    case CHistory::kRaidOnFleet:
    case CHistory::kAlliedRaidOnFleet:
        entry->m_pSubject = nearestBase();
        entry->m_pAirBombing = std::make_unique<CAirBombingInfo>();
        break;
    case CHistory::kSubmarineBattle: entry->m_pSubject = nearestBase(); break;
    case CHistory::kRaidOnBase:
    case CHistory::kAlliedRaidOnBase: entry->m_pAirBombing = std::make_unique<CAirBombingInfo>(); break;
    case CHistory::kNavyAircraftProduction:
    case CHistory::kArmyAircraftProduction: entry->GetAircraftList(); break;
    case CHistory::kTankProduction: entry->GetTankList(); break;
    case CHistory::kMobilisation: entry->GetUnitList(); break;
    default: break;
    }
    // Counted before the entry is added and after its subject has been settled, so the third sea
    // battle near one base gets 3. Counting the original object would number it apart from its
    // neighbours.
    entry->m_nOrdinal = CountSameEntries(type, entry->m_pSubject) + 1;
    Add(entry.get());
    return entry.release();
}

CHistory* CHistoryArray::GetOpenEntry() const {
    return m_bOpen && GetSize() > 0 ? GetAtOrNull(GetSize() - 1) : nullptr;
}

void CHistoryArray::CloseEntry() {
    if (!m_bOpen) return;
    // The test runs while m_bOpen is still set, because GetOpenEntry returns null once the flag is
    // cleared.
    if (const CHistory* entry = GetOpenEntry(); entry && !Retained(*entry, m_pHeader)) RemoveLastEntry();
    m_bOpen = 0;
}

int CHistoryArray::CountSameEntries(int type, const CBasePoint* object) const {
    int n = 0;
    // Subjects are compared by pointer, so entries with a null subject count together. A dropped
    // entry is no longer counted, and its ordinal goes to the next of its kind.
    for (int i = 0; i < GetSize(); ++i)
        if (const CHistory* entry = GetAtOrNull(i); entry && entry->m_nType == type && entry->m_pSubject == object) ++n;
    return n;
}

// Leaves m_bOpen alone. Both callers here clear it afterwards; otherwise the entry before the
// removed one would pass for the open one.
void CHistoryArray::RemoveLastEntry() {
    if (GetSize() > 0) RemoveOwnedElementAt(GetSize() - 1);
}

void CHistoryArray::DropOpenEntry() {
    if (GetOpenEntry()) RemoveLastEntry();
    m_bOpen = 0;
}

void CHistoryArray::DeleteAll() { DeleteOwnedElements(); }

int CHistoryArray::GetClosedCount() const { return GetSize() - (GetOpenEntry() ? 1 : 0); }

void CHistoryArray::PaginateHistory(int firsts[kMaxPages], int counts[kMaxPages]) const {
    std::fill(firsts, firsts + kMaxPages, -1);
    std::fill(counts, counts + kMaxPages, -1);
    firsts[0] = 0;
    counts[0] = 0;
    int page = 0;
    int height = 0;
    const int shown = GetClosedCount();
    for (int i = 0; i < shown; ++i) {
        CSize size;
        if (const CHistory* entry = GetAtOrNull(i)) entry->MeasureEntry(size);
        // An entry is not split between pages. With 31990 pixels used, an entry of 32 would reach
        // 32022, so it becomes the first of the next page and the height starts again from 0.
        if (height + size.cy > kMaxPageHeight) {
            if (page + 1 >= kMaxPages) return; // the rest is on no page
            ++page;
            firsts[page] = i;
            counts[page] = 0;
            height = 0;
        }
        height += size.cy;
        ++counts[page];
    }
}

void CHistoryArray::MeasureEntryRange(int first, int count, CSize& size) const {
    size = CSize(0, 0);
    // The end is worked out from first as given, before the start is raised to 0: first -2 with
    // count 5 covers entries 0 to 2.
    const int end = std::min(first + count, GetClosedCount());
    for (int i = std::max(first, 0); i < end; ++i) {
        CSize entrySize;
        if (const CHistory* entry = GetAtOrNull(i)) entry->MeasureEntry(entrySize);
        size.cx = std::max<int>(size.cx, entrySize.cx * kBytePixels);
        size.cy += entrySize.cy;
    }
}

void CHistoryArray::DrawEntryRange(TextLines& lines, const CRect& clip, int first, int count) const {
    const int end = std::min(first + count, GetClosedCount());
    int y = 0;
    for (int i = std::max(first, 0); i < end; ++i) {
        const CHistory* entry = GetAtOrNull(i);
        if (!entry) continue;
        CSize size;
        entry->MeasureEntry(size);
        // Entries outside the clip still add to y, so positions do not depend on what is visible.
        // For a clip top of 100, an entry at y 80 and 32 high reaches 112 and is drawn from -20,
        // partly above the edge.
        if (y + size.cy > clip.top && y < clip.bottom) {
            CPoint point(0 - clip.left, y - clip.top);
            entry->DrawEntry(lines, point);
        }
        y += size.cy;
    }
}

void CHistoryArray::WriteText(CArchive& ar) const {
    const int shown = GetClosedCount();
    for (int i = 0; i < shown; ++i)
        if (const CHistory* entry = GetAtOrNull(i)) entry->WriteEntryText(ar);
}
