#include "land/LandMoveRules.h"

#include <algorithm>
#include <iterator>

#include "core/Notice.h"
#include "model/Base.h"
#include "model/Materials.h"
#include "shell/NumberText.h"

namespace {

constexpr const char* kMaximumText = "最大";
constexpr int kStockMaterials[2] = {kMaterialFuel, kMaterialAmmunition};

// What arrives of n on the road: all of it, or the larger half on a grade-5 road.
int Arriving(int n, int grade) { return grade == CLandMoveRules::kLossRoadGrade ? n - n / 2 : n; }

} // namespace

CLandMoveRules::CLandMoveRules(CBase& source, CBase& destination)
    : m_sourceBase(source), m_destinationBase(destination) {
    Recompute();
}

int CLandMoveRules::StockIndex(int material) {
    if (material == kMaterialFuel) return 0;
    if (material == kMaterialAmmunition) return 1;
    return -1;
}

bool CLandMoveRules::HasRow(int row) const {
    return row >= 0 && row < kRows && m_sourceBase.m_CorpsList.GetCorps(row) != nullptr;
}

int CLandMoveRules::GetEntry(int entry) const { return entry >= 0 && entry < kEntryCount ? m_entries[entry] : 0; }

bool CLandMoveRules::IsRowEnabled(int row) const {
    return HasRow(row) && m_destination.FindSlot(m_sourceBase.m_CorpsList.GetCorps(row)) >= 0;
}

bool CLandMoveRules::IsAnythingToMove() const {
    return std::any_of(std::begin(m_entries), std::end(m_entries), [](int n) { return n != 0; });
}

int CLandMoveRules::GetSourceStock(int material, int half) const {
    const int index = StockIndex(material);
    return index >= 0 && (half == 0 || half == 1) ? m_sourceStock[index][half] : 0;
}

int CLandMoveRules::GetDestinationStock(int material, int half) const {
    const int index = StockIndex(material);
    return index >= 0 && (half == 0 || half == 1) ? m_destinationStock[index][half] : 0;
}

int CLandMoveRules::GetRoadGrade() const { return m_sourceBase.GetRoadGradeOrOne(&m_destinationBase); }

void CLandMoveRules::Recompute() {
    const CCorpsList& garrison = m_sourceBase.m_CorpsList;
    m_source.Copy(garrison);
    m_destination.Copy(m_destinationBase.m_CorpsList);
    for (int row = 0; row < kRows; ++row) {
        if (!HasRow(row) || m_entries[row] == 0) continue;
        m_source.SubCount(row, CCorpsList::kNotMoved, m_entries[row]);
        const int slot = m_destination.FindOrAdd(garrison.GetCorps(row));
        m_destination.AddCount(slot, CCorpsList::kMoved, m_entries[row]);
    }
    for (int i = 0; i < 2; ++i) {
        const int material = kStockMaterials[i];
        for (int half = 0; half < 2; ++half) {
            m_sourceStock[i][half] = m_sourceBase.GetStock(material, half);
            m_destinationStock[i][half] = m_destinationBase.GetStock(material, half);
        }
        const int entry = m_entries[kFuel + i];
        m_sourceStock[i][CBase::kNotMoved] -= entry;
        m_destinationStock[i][CBase::kMoved] += entry;
    }
}

int CLandMoveRules::LimitOf(int entry) const {
    if (entry >= kFuel) {
        const int material = kStockMaterials[entry - kFuel];
        const int room = CBase::kMaxStock - m_destinationBase.GetStock(material, CBase::kMoved);
        return std::max(0, std::min(m_sourceBase.GetStock(material, CBase::kNotMoved), room));
    }
    // A type the destination has no slot for cannot go: it would have nowhere to arrive.
    if (!IsRowEnabled(entry)) return 0;
    const int room = m_destinationBase.GetUnitCapacity() - m_destination.GetTotal(CCorpsList::kBoth);
    return std::max(0, std::min(m_source.GetCount(entry, CCorpsList::kNotMoved), room));
}

int CLandMoveRules::GetLimit(int entry) {
    if (entry < 0 || entry >= kEntryCount || (entry < kRows && !HasRow(entry))) return 0;
    const int kept = m_entries[entry];
    m_entries[entry] = 0;
    Recompute();
    const int limit = LimitOf(entry);
    m_entries[entry] = kept;
    Recompute();
    return limit;
}

int CLandMoveRules::Apply(int entry, int value) {
    if (entry < 0 || entry >= kEntryCount || (entry < kRows && !HasRow(entry))) return 0;
    m_entries[entry] = 0;
    Recompute();
    const int limit = LimitOf(entry);
    m_entries[entry] = value == kMaximum || value > limit ? limit : std::max(0, value);
    Recompute();
    return m_entries[entry];
}

bool CLandMoveRules::ExecuteMove() {
    if (!IsAnythingToMove()) return false;
    const int grade = GetRoadGrade();
    if (grade == kLossRoadGrade) {
        Notice question;
        question.style = 1;
        question.caption = "５級道路";
        question.text = "５級道路の為、移動量の半分が損失します\n移動しますか？";
        if (ShowNotice(question) != kNoticeYes) return false;
    }
    CCorpsList& from = m_sourceBase.m_CorpsList;
    CCorpsList& to = m_destinationBase.m_CorpsList;
    for (int row = 0; row < kRows; ++row) {
        const int count = m_entries[row];
        if (count == 0 || !HasRow(row)) continue;
        const int slot = to.FindOrAdd(from.GetCorps(row));
        to.AddCount(slot, CCorpsList::kMoved, Arriving(count, grade));
        from.SubCount(row, CCorpsList::kNotMoved, count);
    }
    from.Compact();
    for (int i = 0; i < 2; ++i) {
        const int amount = m_entries[kFuel + i];
        m_sourceBase.SubStock(kStockMaterials[i], CBase::kNotMoved, amount);
        m_destinationBase.AddStock(kStockMaterials[i], CBase::kMoved, Arriving(amount, grade));
    }
    std::fill(std::begin(m_entries), std::end(m_entries), 0);
    Recompute();
    return true;
}

int CLandMoveRules::ReadTypedAmount(const std::string& text) {
    if (text.starts_with(kMaximumText)) return kMaximum;
    return std::max(0, CNumberText::Read(text));
}
