#include "airops/FleetBombTargetRules.h"

#include <algorithm>

#include "model/Air.h"
#include "model/AirTables.h"
#include "model/ClassTables.h"
#include "model/RefusalTexts.h"
#include "model/ShipTypeCount.h"

namespace {

constexpr const char* kChosenMark = "☆";
constexpr const char* kAnyText = "任意";
constexpr const char* kAnyRangeText = "------";
constexpr const char* kNoAttackText = "不可";
constexpr int kNameColumns = 12;

// The combo items: the text, whether it carries a ship count, and the refusal when the fleet has
// no ship of the kind.
struct ShipKindItem {
    const char* text;
    int refusal;
};
constexpr ShipKindItem kKindItems[CFleetBombTargetRules::kKindCount] = {
    {"戦艦　(%d)", 139}, {"空母　(%d)", 140}, {"巡洋艦(%d)", 141},   {"小型艦(%d)", 143},
    {"潜水艦(%d)", 144}, {"その他(%d)", 146}, {"無指定", 0},        {"任意", 0},
};

int CountKind(const CShipTypeCount& tally, int kind) {
    switch (kind) {
    case 0:
        return tally.CountByCategory(kShipCategoryBattleship);
    case 1:
        return tally.CountByCategory(kShipCategoryCarrier);
    case 2:
        return tally.CountByCategory(kShipCategoryCruiser);
    case 3:
        return tally.CountByCategory(kShipCategorySmall);
    case 4:
        return tally.CountByCategory(kShipCategorySubmarine);
    case 5:
        // Transports and tankers, other ships, seaplane tenders and large transports.
        return tally.CountByCategory(kShipCategoryMerchant) + tally.CountByCategory(kShipCategoryOther) +
               tally.CountByCategory(kShipCategorySeaplaneTender) +
               tally.CountByCategory(kShipCategoryLargeTransport);
    default:
        return 0;
    }
}

bool IsCountedKind(int kind) { return kind >= 0 && kind < CFleetBombTargetRules::kKindUnspecified; }

} // namespace

CFleetBombTargetRules::CFleetBombTargetRules(const CAirListPlus& formation, const CShipTypeCount& tally,
                                             int fleetShips, int attackLimit)
    : m_nFleetShips(fleetShips), m_nAttackLimit(attackLimit) {
    m_Working.Copy(formation);
    m_Working.Compact();
    for (int place = 0; place < kUnitPlaces; ++place) {
        const CAir* type = m_Working.GetAir(place);
        if (!type) continue;
        const bool armed = type->GetMission(m_Working.GetLoadout(place)).m_nBombType != kBombNone;
        m_unitRefusals[static_cast<size_t>(place)] = armed ? 0 : kRefuseNoBombs;
        if (armed && m_nChosen < 0) m_nChosen = place;
    }
    for (int kind = 0; kind < kKindCount; ++kind) {
        const size_t k = static_cast<size_t>(kind);
        m_kindCounts[k] = CountKind(tally, kind);
        m_kindRefusals[k] = IsCountedKind(kind) && m_kindCounts[k] == 0 ? kKindItems[k].refusal : 0;
    }
    UpdateMaximum();
}

bool CFleetBombTargetRules::HasUnit(int place) const {
    return place >= 0 && place < kUnitPlaces && m_Working.GetAir(place) != nullptr;
}

CAir* CFleetBombTargetRules::GetUnitType(int place) const { return HasUnit(place) ? m_Working.GetAir(place) : nullptr; }

int CFleetBombTargetRules::GetUnitAircraft(int place) const {
    return HasUnit(place) ? m_Working.GetCount(place, CAirList::kNotMoved) : 0;
}

int CFleetBombTargetRules::GetUnitRefusal(int place) const {
    return HasUnit(place) ? m_unitRefusals[static_cast<size_t>(place)] : 0;
}

int CFleetBombTargetRules::ChooseUnit(int place) {
    if (!HasUnit(place) || place == m_nChosen) return 0;
    if (const int refusal = GetUnitRefusal(place)) return refusal;
    m_nChosen = place;
    UpdateMaximum();
    return 0;
}

CString CFleetBombTargetRules::UnitRowText(int place) const {
    const CAir* type = GetUnitType(place);
    if (!type) return CString();
    CString text;
    text.Format("%2s%-*s   %3d", place == m_nChosen ? kChosenMark : "", kNameColumns, type->m_strName.GetString(),
                GetUnitAircraft(place));
    return text;
}

CString CFleetBombTargetRules::BombLoadText() const {
    CString text;
    if (const CAir* type = GetUnitType(m_nChosen)) type->FormatMissionBombs(m_Working.GetLoadout(m_nChosen), text);
    return text;
}

CString CFleetBombTargetRules::KindText(int kind) const {
    if (kind < 0 || kind >= kKindCount) return CString();
    const size_t k = static_cast<size_t>(kind);
    if (!IsCountedKind(kind)) return CString(kKindItems[k].text);
    CString text;
    text.Format(kKindItems[k].text, m_kindCounts[k]);
    return text;
}

int CFleetBombTargetRules::GetKindRefusal(int kind) const {
    return kind >= 0 && kind < kKindCount ? m_kindRefusals[static_cast<size_t>(kind)] : 0;
}

void CFleetBombTargetRules::SetKind(int kind) {
    if (kind < 0 || kind >= kKindCount) return;
    m_nKind = kind;
    UpdateMaximum();
}

void CFleetBombTargetRules::UpdateMaximum() {
    m_nMaximum = std::max(0, std::min({m_nAttackLimit, m_nFleetShips, GetUnitAircraft(m_nChosen)}));
    if (m_nMaximum != 0) m_nCount = std::min(m_nCount, m_nMaximum);
}

void CFleetBombTargetRules::SetCount(int v) {
    if (v == 0 && m_nMaximum != 0) v = 1;
    if (v != -1 && m_nMaximum != kNoAttackLimit) v = std::min(v, m_nMaximum);
    m_nCount = v == -1 ? m_nMaximum : v;
}

CString CFleetBombTargetRules::RangeText() const {
    if (m_nMaximum == 0) return CString(kNoAttackText);
    if (m_nKind == kKindAny) return CString(kAnyRangeText);
    CString text;
    text.Format("%d～%d", 1, m_nMaximum);
    return text;
}

CString CFleetBombTargetRules::CountFieldText() const {
    if (m_nMaximum != 0 && m_nKind == kKindAny) return CString(kAnyText);
    CString text;
    text.Format("%d", m_nCount);
    return text;
}

CString CFleetBombTargetRules::StartRefusalText() const {
    const int refusal = GetKindRefusal(m_nKind);
    return refusal ? CString(GetRefusalText(refusal)) : CString();
}

int CFleetBombTargetRules::FormationSlot(const CAirListPlus& formation) const {
    const CAir* type = GetUnitType(m_nChosen);
    return type ? formation.FindLoadoutSlot(type, m_Working.GetLoadout(m_nChosen)) : -1;
}
