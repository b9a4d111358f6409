/*
 * Keeps aircraft types with a count and a range, from which a caller reads how far a raid can
 * reach and in which order to assign types. Add fills the list, a sort puts it in order, and the
 * running-sum searches then walk it, so their answers depend on the sort done before. The sorts
 * are stable: applied one after another, a later one keeps the earlier order among equals.
 */
#include "air/BomberList.h"

#include <algorithm>

#include "air/BomberKeyTypes.h"
#include "core/DebugTrace.h"
#include "model/Air.h"
#include "model/AirTables.h"
#include "platform/String.h"

IMPLEMENT_SERIAL(CBomberList, CObject, 1)

namespace {

// A row whose mobility is 0 does not count, whatever bomb type it holds.
bool RowCarriesTorpedo(const CAir& type, int row) {
    const AirMissionRow& mission = type.GetMission(row);
    return mission.m_nMobility != 0 && mission.m_nBombType == kBombTorpedo;
}

// 0 twin-engine fighters, 1 land fighters, 2 the rest.
int FighterGroup(const CAir* type) {
    // An entry without a type ranks with the rest, so the sorts can handle null types.
    if (!type) return 2;
    if (type->m_nKind == kAirKindTwinFighter) return 0;
    if (type->m_nKind == kAirKindLandFighter) return 1;
    return 2;
}

// 0 PBYs, 1 Sunderlands, 2 ship-borne seaplanes, 3 the rest.
int PatrolGroup(const CAir* type) {
    if (!type) return 3;
    if (type->m_bPby) return 0;
    if (type->m_bSunderland) return 1;
    if (type->m_nTakeoffClass == kAirTakeoffShipSeaplane) return 2;
    return 3;
}

} // namespace

void CBomberList::Add(CAir* type, int count, int range) {
    for (Entry& entry : m_entries) {
        if (entry.type == type) {
            entry.count += count;
            return;
        }
    }
    m_entries.push_back({type, count, range});
}

void CBomberList::CopyFrom(const CBomberList& other) { m_entries = other.m_entries; }

CAir* CBomberList::GetType(int index) const { return index >= 0 && index < GetSize() ? m_entries[index].type : nullptr; }

int CBomberList::GetCount(int index) const { return index >= 0 && index < GetSize() ? m_entries[index].count : 0; }

int CBomberList::GetRange(int index) const { return index >= 0 && index < GetSize() ? m_entries[index].range : 0; }

int CBomberList::GetTotal() const {
    int total = 0;
    for (const Entry& entry : m_entries) total += entry.count;
    return total;
}

// Example with keys and 10 wanted: 8 half-weight aircraft at 3000 km, 4 others at 2500 and 5 at
// 2000 give sums of 4, 8 and 13, so the answer is 2000. It is the longest reach for that many only
// if the list was sorted by range first.
int CBomberList::RangeAtRunningSum(int wanted, const BomberKeyTypes* keys) const {
    int sum = 0;
    for (const Entry& entry : m_entries) {
        // Halving is done per entry, so a lone half-weight aircraft adds 0. Null keys mean plain
        // counts.
        sum += keys && keys->IsHalfWeight(entry.type) ? entry.count / 2 : entry.count;
        if (sum >= wanted) return entry.range;
    }
    return -1;
}

int CBomberList::GetRangeForTen(const BomberKeyTypes& keys) const { return RangeAtRunningSum(10, &keys); }

int CBomberList::GetRangeForThree() const { return RangeAtRunningSum(3, nullptr); }

int CBomberList::CountWithRange(int range) const {
    int total = 0;
    for (const Entry& entry : m_entries)
        if (entry.range >= range) total += entry.count;
    return total;
}

void CBomberList::SortByRange() {
    std::stable_sort(m_entries.begin(), m_entries.end(),
                     [](const Entry& a, const Entry& b) { return a.range > b.range; });
}

void CBomberList::SortTorpedoFirst() {
    std::stable_partition(m_entries.begin(), m_entries.end(), [](const Entry& entry) {
        // The null test sends an entry without a type to the rear part and protects the
        // dereference after it.
        return entry.type && (RowCarriesTorpedo(*entry.type, kMissionBomb1) || RowCarriesTorpedo(*entry.type, kMissionBomb2));
    });
}

void CBomberList::SortFighters() {
    // A type without a completion turn (-1) goes after the dated ones of its group.
    auto turn = [](const Entry& entry) { return entry.type && entry.type->m_nCompletionTurn > -1 ? entry.type->m_nCompletionTurn : -1; };
    std::stable_sort(m_entries.begin(), m_entries.end(), [&](const Entry& a, const Entry& b) {
        const int groupA = FighterGroup(a.type);
        const int groupB = FighterGroup(b.type);
        if (groupA != groupB) return groupA < groupB;
        // Descending order puts newer types first and lets the -1 of undated ones fall to the end
        // of the group.
        return turn(a) > turn(b);
    });
}

void CBomberList::SortForPatrol() {
    std::stable_sort(m_entries.begin(), m_entries.end(), [](const Entry& a, const Entry& b) {
        const int groupA = PatrolGroup(a.type);
        const int groupB = PatrolGroup(b.type);
        if (groupA != groupB) return groupA < groupB;
        // Only the last group compares ranges. For the others the answer is false both ways, which
        // marks them as equal and leaves them in list order.
        return groupA == 3 && a.range > b.range;
    });
}

void CBomberList::Trace(int channel, int indent) const {
    CString line;
    for (const Entry& entry : m_entries) {
        line.Format("%*s%-12s航続%5d 機数%4d", indent, "", entry.type ? entry.type->m_strShortName.GetString() : "",
                    entry.range, entry.count);
        DebugTrace(channel, line);
    }
}
