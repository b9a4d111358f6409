#include "land/CorpsDisbandRules.h"

#include <algorithm>
#include <climits>

#include "core/CheckFlags.h"
#include "model/Base.h"
#include "model/BasePoint.h"
#include "model/Corps.h"
#include "model/Materials.h"
#include "shell/NumberText.h"

namespace {

constexpr const char* kMaximumText = "最大";

} // namespace

CCorpsDisbandRules::CCorpsDisbandRules(CBase* base) : m_pBase(IsBase(base) ? base : nullptr) {
    if (m_pBase) m_capacity = m_pBase->GetUnitCapacity();
    Recompute();
}

bool CCorpsDisbandRules::IsOffered(const CBase& base) {
    if (base.m_CorpsList.GetTotal(CCorpsList::kBoth) <= 0) return false;
    return CheckFlags[CFDATAFREE] || base.IsFriendly();
}

void CCorpsDisbandRules::Recompute() {
    m_copy.Clear();
    if (!m_pBase) return;
    m_copy.Copy(m_pBase->m_CorpsList);
    for (int row = 0; row < kRows; ++row)
        if (m_entries[row] != 0) m_copy.UseCount(row, CCorpsList::kMoved, m_entries[row]);
}

bool CCorpsDisbandRules::HasRow(int row) const { return m_copy.GetCorps(row) != nullptr; }

int CCorpsDisbandRules::GetEntry(int row) const { return row >= 0 && row < kRows ? m_entries[row] : 0; }

int CCorpsDisbandRules::GetLimit(int row) const {
    if (!m_pBase || !HasRow(row)) return 0;
    return std::max(0, m_pBase->m_CorpsList.GetCount(row, CCorpsList::kBoth));
}

int CCorpsDisbandRules::Apply(int row, int value) {
    if (row < 0 || row >= kRows) return 0;
    const int limit = GetLimit(row);
    m_entries[row] = value == kMaximum ? limit : std::clamp(value, 0, limit);
    Recompute();
    return m_entries[row];
}

int CCorpsDisbandRules::ApplyText(int row, const std::string& text) {
    return Apply(row, text == kMaximumText ? kMaximum : CNumberText::Read(text));
}

bool CCorpsDisbandRules::HasAnythingToDisband() const {
    return std::any_of(std::begin(m_entries), std::end(m_entries), [](int entry) { return entry != 0; });
}

int CCorpsDisbandRules::GetIronRefund() const {
    long long iron = 0;
    for (int row = 0; row < kRows; ++row)
        if (const CCorps* type = m_copy.GetCorps(row)) iron += static_cast<long long>(m_entries[row]) * type->m_nIron;
    return static_cast<int>(std::clamp<long long>(iron, 0, CBase::kMaxStock));
}

void CCorpsDisbandRules::Disband() {
    if (!m_pBase) return;
    const int iron = GetIronRefund();
    m_copy.Compact();
    m_pBase->m_CorpsList.Copy(m_copy);
    m_pBase->AddStock(kMaterialIron, CBase::kMoved, iron);
    std::fill(std::begin(m_entries), std::end(m_entries), 0);
    Recompute();
}
