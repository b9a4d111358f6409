// The infantry mobilisation's rows, refusals, totals and the mobilisation itself.
#include "industry/MobilisationSession.h"

#include <algorithm>

#include "core/DebugTrace.h"
#include "model/Base.h"
#include "model/BaseArray.h"
#include "model/Corps.h"
#include "model/CorpsArray.h"
#include "model/CorpsTables.h"
#include "model/History.h"
#include "model/HistoryArray.h"
#include "model/Materials.h"

namespace {

// The order here is the order of the items in a large city's row, after item 0.
constexpr int kLargeKinds[CMobilisationSession::kLargeKindCount] = {
    kCorpsKindAttack, kCorpsKindDefence, kCorpsKindEngineer, kCorpsKindMaintenance, kCorpsKindAirborne};
constexpr int kMediumKinds[] = {kCorpsKindSecurity};
// The totals' kinds, in the order the screen lists them.
constexpr int kTotalKinds[CMobilisationSession::kTotalCount] = {
    kCorpsKindAttack, kCorpsKindDefence, kCorpsKindEngineer, kCorpsKindMaintenance, kCorpsKindAirborne,
    kCorpsKindSecurity};
constexpr int kMobilisationTraceChannel = 0;

// Both stock halves count, moved and not moved.
int IronHeld(const CBase& base) { return base.GetStock(kMaterialIron, CBase::kBoth); }

// The refusal of a unit item at the base: the iron of a whole batch, a free garrison slot, room.
int UnitRefusal(const CBase& base, CCorps& type) {
    // The whole batch must be covered, even where the free room would cut it: 3 iron a unit and a
    // batch of 1000 need 3000.
    if (type.m_nIron * type.m_nMobilization > IronHeld(base)) return CMobilisationSession::kRefusalIron;
    // FindOrAdd may take up a slot, so it is tried on a copy and the base's own list stays as it
    // was.
    CCorpsList trial;
    trial.Copy(base.m_CorpsList);
    if (trial.FindOrAdd(&type) < 0) return CMobilisationSession::kRefusalKindLimit;
    if (CMobilisationSession::FreeRoom(base) == 0) return CMobilisationSession::kRefusalNoRoom;
    return 0;
}

// Cities from index rows on have no row on the screen; they are only written to the trace.
void TraceLeftOut(const CBaseArray& cities, int rows) {
    for (int i = rows; i < cities.GetSize(); ++i)
        if (const CBase* base = cities.GetAtOrNull(i)) {
            CString line;
            line.Format("動員画面に行がないため%sを除外", base->GetName().GetString());
            DebugTrace(kMobilisationTraceChannel, line.GetString());
        }
}

} // namespace

void CMobilisationSession::Open(const CBaseArray& largeCities, const CBaseArray& mediumCities,
                                const CCorpsArray& types) {
    // Rows past the end of a short list aren't filled below, so clearing them first keeps bases
    // and choices of an earlier opening from showing through.
    for (Row& row : m_rows)
        row = Row{};
    for (int i = 0; i < kLargeRows && i < largeCities.GetSize(); ++i)
        FillRow(m_rows[i], largeCities.GetAtOrNull(i), types, kLargeKinds, kLargeKindCount);
    for (int i = 0; i < kMediumRows && i < mediumCities.GetSize(); ++i)
        FillRow(m_rows[kLargeRows + i], mediumCities.GetAtOrNull(i), types, kMediumKinds, 1);
    TraceLeftOut(largeCities, kLargeRows);
    TraceLeftOut(mediumCities, kMediumRows);
}

void CMobilisationSession::FillRow(Row& row, CBase* base, const CCorpsArray& types, const int* kinds,
                                   int kindCount) {
    row.base = base;
    if (!base) return;
    // Item 0 stands for no mobilisation and carries the city's own refusal. When that is set, the
    // row ends with this single item and no unit is offered.
    MobilisationItem& none = row.items[0];
    if (base->GetSide() != kSideJapan)
        none.refusal = kRefusalNotJapanese;
    else if (base->m_nPublicOrder < kMinCivicLevel)
        none.refusal = kRefusalCivicLevel;
    row.count = 1;
    if (none.refusal != 0) {
        none.text = "動員不可";
        return;
    }
    none.text = "動員なし";
    // A kind the game has no type of offers no item.
    for (int k = 0; k < kindCount; ++k) {
        CCorps* type = types.FindByKind(kinds[k]);
        if (!type) continue;
        // Items are packed without gaps, so an item's index doesn't tell its kind: if the game has
        // no defence type, the engineers move up to item 2. Read the kind from item.type.
        MobilisationItem& item = row.items[row.count++];
        item.type = type;
        item.text = type->m_strShortName;
        item.refusal = UnitRefusal(*base, *type);
    }
}

CBase* CMobilisationSession::GetBase(int row) const { return row >= 0 && row < kRowCount ? m_rows[row].base : nullptr; }

// The 0 for a row out of range also guards GetItem and Choose, which test the item against this
// count before they touch m_rows.
int CMobilisationSession::GetItemCount(int row) const { return row >= 0 && row < kRowCount ? m_rows[row].count : 0; }

const MobilisationItem* CMobilisationSession::GetItem(int row, int item) const {
    if (item < 0 || item >= GetItemCount(row)) return nullptr;
    return &m_rows[row].items[item];
}

int CMobilisationSession::GetChoice(int row) const { return row >= 0 && row < kRowCount ? m_rows[row].choice : 0; }

// A refused item may be chosen too; GetChosenRefusal then gives the reason and CanEnd holds the
// step back.
void CMobilisationSession::Choose(int row, int item) {
    if (item < 0 || item >= GetItemCount(row)) return;
    m_rows[row].choice = item;
}

void CMobilisationSession::ResetChoices() {
    for (Row& row : m_rows)
        row.choice = 0;
}

// Null for a row without items, where choice and count are both 0, so callers test the result.
const MobilisationItem* CMobilisationSession::Chosen(const Row& row) const {
    return row.choice < row.count ? &row.items[row.choice] : nullptr;
}

int CMobilisationSession::GetChosenRefusal(int row) const {
    const MobilisationItem* item = GetItem(row, GetChoice(row));
    return item ? item->refusal : 0;
}

bool CMobilisationSession::CanEnd() const {
    // Item 0 never blocks: a city that cannot mobilise still lets the step end.
    for (const Row& row : m_rows)
        if (row.choice != 0 && Chosen(row) && Chosen(row)->refusal != 0) return false;
    return true;
}

// Sums the full batches of the chosen units of one kind, leaving out refused ones.
int CMobilisationSession::GetTotal(int index) const {
    if (index < 0 || index >= kTotalCount) return 0;
    int total = 0;
    for (const Row& row : m_rows) {
        const MobilisationItem* item = Chosen(row);
        if (!item || !item->type || item->refusal != 0) continue;
        if (item->type->m_nKind == kTotalKinds[index]) total += item->type->m_nMobilization;
    }
    return total;
}

// A large city left on item 0 counts +1 and a medium city that mobilises -1; the other cases count
// nothing. Three large cities at rest and one medium city mobilising give 2.
int CMobilisationSession::GetCivicChange() const {
    int change = 0;
    for (int r = 0; r < kRowCount; ++r) {
        const Row& row = m_rows[r];
        if (!row.base) continue;
        const MobilisationItem* item = Chosen(row);
        if (IsLargeRow(r)) {
            if (row.choice == 0) ++change;
        } else if (row.choice != 0 && item && item->refusal == 0) {
            --change;
        }
    }
    return change;
}

int CMobilisationSession::GetIronUsed(int row) const {
    const MobilisationItem* item = GetItem(row, GetChoice(row));
    if (!item || !item->type || item->refusal != 0) return 0;
    // The base can be dereferenced because FillRow adds typed items only after its null test. With
    // 2 iron a unit, a batch of 1000 and room for 600, this gives 1200.
    return item->type->m_nIron * std::min(item->type->m_nMobilization, FreeRoom(*m_rows[row].base));
}

int CMobilisationSession::GetIronLeft(int row) const {
    const CBase* base = GetBase(row);
    return base ? IronHeld(*base) - GetIronUsed(row) : 0;
}

// A garrison above the capacity counts as no room, not as a negative number.
int CMobilisationSession::FreeRoom(const CBase& base) {
    return std::max(base.GetUnitCapacity() - base.m_CorpsList.GetTotal(CCorpsList::kBoth), 0);
}

// Adds as much of a batch as the base has room for and returns the number added, 0 when there is
// no slot or no room. Iron is charged for the units added, not for the whole batch.
int CMobilisationSession::MobiliseUnit(CBase& base, CCorps& type, CHistoryArray& history, bool record) {
    const int n = std::min(type.m_nMobilization, FreeRoom(base));
    const int slot = base.m_CorpsList.FindOrAdd(&type);
    if (slot < 0 || n <= 0) return 0;
    base.m_CorpsList.AddCount(slot, CCorpsList::kMoved, n);
    base.UseStock(kMaterialIron, CBase::kMoved, type.m_nIron * n);
    if (record) {
        // The first recorded unit opens the entry and later ones join it, until
        // ExecuteMobilisation closes it after its last row.
        CHistory* entry = history.GetOpenEntry();
        if (!entry) entry = history.AddEntry(CHistory::kMobilisation, nullptr);
        // The tally takes the type into a slot of its own, so each type keeps its own count.
        CCorpsList* tally = entry->GetUnitList();
        const int tallySlot = tally->FindOrAdd(&type);
        if (tallySlot >= 0) {
            tally->AddCount(tallySlot, CCorpsList::kNotMoved, n);
            // The type's running total grows only with recorded units that found a slot in the
            // tally.
            type.m_nTotalProduction += n;
        }
    }
    return n;
}

// Carries out the choices row by row and returns the counts. Refused choices are passed over here
// as well, so the result doesn't depend on CanEnd having been asked.
CMobilisationSession::Outcome CMobilisationSession::ExecuteMobilisation(CHistoryArray& history, bool record,
                                                            CBaseArray& homeBases) const {
    Outcome outcome;
    for (int r = 0; r < kRowCount; ++r) {
        const Row& row = m_rows[r];
        if (!row.base) continue;
        const MobilisationItem* item = Chosen(row);
        if (IsLargeRow(r) && row.choice == 0) {
            // Raises are only counted here; no public order is changed for them.
            ++outcome.raises;
            continue;
        }
        if (row.choice == 0 || !item || !item->type || item->refusal != 0) continue;
        if (!IsLargeRow(r)) ++outcome.securityBatches;
        MobiliseUnit(*row.base, *item->type, history, record);
    }
    history.CloseEntry();
    // Done once after all rows, with the number of medium cities that mobilised as the argument.
    // The caller's homeBases list itself is changed by RemoveNonJapanese, and only when there was
    // such a batch.
    if (outcome.securityBatches > 0) {
        homeBases.RemoveNonJapanese();
        homeBases.LowerPublicOrderAll(outcome.securityBatches);
    }
    return outcome;
}
