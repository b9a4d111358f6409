#include "airops/FleetBombTargetRules.h"

#include <algorithm>

#include "airops/PortShipKinds.h"
#include "model/Air.h"
#include "model/AirTables.h"
#include "model/RefusalTexts.h"
#include "model/ShipTypeCount.h"

namespace {

constexpr const char* kChosenMark = "☆";
constexpr const char* kAnyText = "任意";
constexpr const char* kAnyRangeText = "------";
constexpr const char* kNoAttackText = "不可";
constexpr int kNameColumns = 12;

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
        m_kindCounts[k] = PortShipKinds::CountOf(tally, kind);
        m_kindRefusals[k] = m_kindCounts[k] == 0 ? PortShipKinds::RefusalWhenNone(kind) : 0;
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
    return PortShipKinds::Text(kind, m_kindCounts[static_cast<size_t>(kind)]);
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
