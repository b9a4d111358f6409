#include "airops/AirborneCorpsRules.h"

#include <algorithm>
#include <climits>

#include "model/AirList.h"
#include "model/Corps.h"
#include "model/CorpsTables.h"

namespace {

constexpr int kCannotFlyWeight = -1;

int ToInt(long long value) { return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX)); }

CString Number(int n) {
    CString text;
    text.Format("%d", n);
    return text;
}

} // namespace

CAirborneCorpsRules::CAirborneCorpsRules(const CCorpsList* garrison, const CAirList* aircraft)
    : m_pGarrison(garrison), m_pAircraft(aircraft) {
    Recompute();
}

CCorps* CAirborneCorpsRules::TypeOf(int row) const {
    return m_pGarrison && row >= 0 && row < kRows ? m_pGarrison->GetCorps(row) : nullptr;
}

bool CAirborneCorpsRules::HasRow(int row) const { return TypeOf(row) != nullptr; }

int CAirborneCorpsRules::GetRefusal(int row) const {
    const CCorps* type = TypeOf(row);
    if (!type) return 0;
    if (type->m_nKind != kCorpsKindAirborne) return kRefuseNotAirborne;
    if (type->m_nAirTransportWeight == kCannotFlyWeight) return kRefuseCannotFly;
    return 0;
}

int CAirborneCorpsRules::GetChosen(int row) const { return row >= 0 && row < kRows ? m_chosen[row] : 0; }

void CAirborneCorpsRules::Recompute() {
    long long units = 0;
    long long weight = 0;
    m_capacity = m_pAircraft ? m_pAircraft->GetTransportCapacity() : 0;
    m_remaining.Clear();
    if (m_pGarrison) m_remaining.Copy(*m_pGarrison);
    for (int row = 0; row < kRows; ++row) {
        m_remaining.SubCount(row, CCorpsList::kNotMoved, m_chosen[row]);
        const CCorps* type = TypeOf(row);
        if (m_chosen[row] == 0 || !type) continue;
        units += m_chosen[row];
        weight += static_cast<long long>(m_chosen[row]) * std::max(type->m_nAirTransportWeight, 0);
    }
    m_unitsChosen = ToInt(units);
    m_weightChosen = ToInt(weight);
}

const char* CAirborneCorpsRules::GetGreyOkText() const {
    if (HasChoice()) return nullptr;
    for (int row = 0; row < kRows; ++row)
        if (GetMaxCount(row) > 0) return "降下する部隊数を入力してください";
    return "降下できる部隊がいません";
}

int CAirborneCorpsRules::GetMaxCount(int row) const {
    const CCorps* type = TypeOf(row);
    if (!type || GetRefusal(row) != 0) return 0;
    // The row's own choice counts neither against its units nor against the capacity.
    const int units = std::max(m_remaining.GetCount(row, CCorpsList::kNotMoved) + m_chosen[row], 0);
    const int weight = type->m_nAirTransportWeight;
    if (weight <= 0) return units;
    const long long otherWeight =
        static_cast<long long>(m_weightChosen) - static_cast<long long>(m_chosen[row]) * weight;
    const long long room = std::max<long long>(static_cast<long long>(m_capacity) - otherWeight, 0);
    return ToInt(std::min<long long>(units, room / weight));
}

int CAirborneCorpsRules::SetCount(int row, int requested) {
    if (row < 0 || row >= kRows) return 0;
    m_chosen[row] = 0;
    Recompute();
    const int maximum = GetMaxCount(row);
    if (requested == kMaximum || requested > maximum)
        m_chosen[row] = maximum;
    else
        m_chosen[row] = std::max(requested, 0);
    Recompute();
    return m_chosen[row];
}

CString CAirborneCorpsRules::GetNameText(int row) const {
    const CCorps* type = TypeOf(row);
    return type ? type->m_strShortName : CString();
}

CString CAirborneCorpsRules::GetRemainingText(int row) const {
    return HasRow(row) ? Number(m_remaining.GetCount(row, CCorpsList::kNotMoved)) : CString();
}

CString CAirborneCorpsRules::GetMovedText(int row) const {
    return HasRow(row) ? Number(m_remaining.GetCount(row, CCorpsList::kMoved)) : CString();
}

CString CAirborneCorpsRules::GetWeightText(int row) const {
    CString text;
    if (const CCorps* type = TypeOf(row)) type->GetAirTransportNumberText(text);
    return text;
}

CString CAirborneCorpsRules::GetUnitsChosenText() const { return Number(m_unitsChosen); }

CString CAirborneCorpsRules::FormatTenths(int tenths) {
    CString text;
    text.Format("%d.%d", tenths / 10, tenths % 10);
    return text;
}

std::unique_ptr<CCorpsList> CAirborneCorpsRules::TakeTroops() const {
    auto troops = std::make_unique<CCorpsList>();
    for (int row = 0; row < kRows; ++row) {
        CCorps* type = TypeOf(row);
        if (!type || m_chosen[row] == 0) continue;
        const int slot = troops->FindOrAdd(type);
        troops->AddCount(slot, CCorpsList::kNotMoved, m_chosen[row]);
    }
    return troops;
}
