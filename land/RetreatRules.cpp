#include "land/RetreatRules.h"

#include <algorithm>

#include "core/Notice.h"
#include "model/Base.h"

namespace {

constexpr int kGradeHalvingRoad = 5; // a march on a grade-5 road loses half

bool AskYes(const char* caption, const char* text) {
    Notice question;
    question.style = 1;
    question.caption = caption;
    question.text = text;
    return ShowNotice(question) == kNoticeYes;
}

} // namespace

CRetreatRules::CRetreatRules(const CBase& source, const CBase& destination, const CCorpsList& units)
    : m_sourceBase(source), m_destinationBase(destination), m_units(units) {
    Recompute();
    UpdateReasons();
}

bool CRetreatRules::HasRow(int row) const { return row >= 0 && row < kRows && m_units.GetCorps(row); }

int CRetreatRules::GetEntry(int row) const { return HasRow(row) ? m_entries[row] : 0; }

int CRetreatRules::GetLeft(int row) const {
    return HasRow(row) ? m_source.GetCount(row, CCorpsList::kNotMoved) : 0;
}

int CRetreatRules::GetUnitsLeft() const { return m_source.GetTotal(CCorpsList::kBoth); }

int CRetreatRules::GetReason(int row) const { return HasRow(row) ? m_reasons[row] : 0; }

int CRetreatRules::GetCapacity() const { return m_destinationBase.GetUnitCapacity(); }

void CRetreatRules::Recompute() {
    m_source.Copy(m_units);
    m_destination.Copy(m_destinationBase.m_CorpsList);
    for (int row = 0; row < kRows; ++row) {
        if (!HasRow(row) || m_entries[row] == 0) continue;
        m_source.SubCount(row, CCorpsList::kNotMoved, m_entries[row]);
        const int slot = m_destination.FindOrAdd(m_units.GetCorps(row));
        m_destination.AddCount(slot, CCorpsList::kMoved, m_entries[row]);
    }
}

void CRetreatRules::UpdateReasons() {
    for (int row = 0; row < kRows; ++row)
        m_reasons[row] =
            HasRow(row) && m_destination.FindSlot(m_units.GetCorps(row)) < 0 ? kReasonTooManyTypes : 0;
}

int CRetreatRules::LimitOf(int row) const {
    if (!IsEnabled(row)) return 0;
    const int room = std::max(0, GetCapacity() - m_destination.GetTotal(CCorpsList::kBoth));
    return std::max(0, std::min(m_source.GetCount(row, CCorpsList::kNotMoved), room));
}

int CRetreatRules::GetLimit(int row) {
    if (!HasRow(row)) return 0;
    const int entry = m_entries[row];
    m_entries[row] = 0;
    Recompute();
    const int limit = LimitOf(row);
    m_entries[row] = entry;
    Recompute();
    return limit;
}

int CRetreatRules::Apply(int row, int value) {
    if (!HasRow(row)) return 0;
    m_entries[row] = 0;
    Recompute();
    const int limit = LimitOf(row);
    m_entries[row] = value == kMaximum || value > limit ? limit : std::max(0, value);
    Recompute();
    UpdateReasons();
    return m_entries[row];
}

void CRetreatRules::ReloadDestination() {
    Recompute();
    UpdateReasons();
}

bool CRetreatRules::Accept() const {
    bool anyLeft = false;
    for (int row = 0; row < kRows; ++row)
        if (HasRow(row) && m_source.GetCount(row, CCorpsList::kBoth) != 0) anyLeft = true;
    if (!anyLeft) return true;
    if (!AskYes("設定終了", "撤退しない兵力は消滅しますが終了しますか？")) return false;
    if (m_sourceBase.GetRoadGradeOrOne(&m_destinationBase) == kGradeHalvingRoad &&
        !AskYes("５級道路", "５級道路の為、移動量の半分が損失します\n移動しますか？"))
        return false;
    return true;
}

void CRetreatRules::GetRetreatList(CCorpsList& out) const {
    out.Clear();
    for (int row = 0; row < kRows; ++row) {
        if (!HasRow(row) || m_entries[row] == 0) continue;
        const int slot = out.FindOrAdd(m_units.GetCorps(row));
        out.AddCount(slot, CCorpsList::kNotMoved, m_entries[row]);
    }
    out.Compact();
}
