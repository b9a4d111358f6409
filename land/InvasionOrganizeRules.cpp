#include "land/InvasionOrganizeRules.h"

#include <algorithm>

#include "model/Base.h"
#include "model/Corps.h"
#include "model/CorpsTables.h"
#include "model/Materials.h"

namespace {

// The roads on which vehicles cannot invade.
constexpr int kThirdGradeRoad = 3;
constexpr int kFourthGradeRoad = 4;

bool StaysBehind(int kind) { return kind >= kCorpsKindDefence && kind <= kCorpsKindMilitia; }

} // namespace

CInvasionOrganizeRules::CInvasionOrganizeRules(CBase& source, CBase& target, const CCorpsList* paratroops,
                                               const CBase* paratroopBase)
    : m_sourceBase(source), m_targetBase(target), m_pParatroops(paratroops), m_pParatroopBase(paratroopBase) {
    m_garrison.Copy(target.m_CorpsList);
    Recompute();
}

bool CInvasionOrganizeRules::HasRow(int row) const {
    return row >= 0 && row < kRows && m_sourceBase.m_CorpsList.GetCorps(row) != nullptr;
}

int CInvasionOrganizeRules::GetEntry(int entry) const {
    return entry >= 0 && entry < kEntryCount ? m_entries[entry] : 0;
}

int CInvasionOrganizeRules::GetSourceAmmo(int half) const { return half == 0 || half == 1 ? m_ammo[half] : 0; }

bool CInvasionOrganizeRules::JoinsBattle() const { return m_targetBase.GetBattleAttacker() != nullptr; }

int CInvasionOrganizeRules::GetRowReason(int row) const {
    if (!HasRow(row)) return 0;
    const CCorps* type = m_sourceBase.m_CorpsList.GetCorps(row);
    if (StaysBehind(type->m_nKind)) return kReasonNoInvasion;
    if (type->m_nKind == kCorpsKindArmour) {
        const int grade = m_sourceBase.GetRoadGrade(&m_targetBase);
        if (grade == kThirdGradeRoad) return kReasonThirdGrade;
        if (grade == kFourthGradeRoad) return kReasonFourthGrade;
    }
    if (m_force.FindSlot(type) < 0) return kReasonTooManyTypes;
    return 0;
}

bool CInvasionOrganizeRules::HasUnitEntries() const {
    return std::any_of(m_entries, m_entries + kRows, [](int n) { return n != 0; });
}

bool CInvasionOrganizeRules::IsOkEnabled() const {
    const bool units = HasUnitEntries();
    const bool ammo = m_entries[kAmmunition] != 0;
    return JoinsBattle() ? units || ammo : units && ammo;
}

const char* CInvasionOrganizeRules::GetOkHint() const {
    if (IsOkEnabled()) return nullptr;
    const bool units = HasUnitEntries();
    const bool ammo = m_entries[kAmmunition] != 0;
    if (!JoinsBattle()) {
        if (!units && !ammo) return "部隊と弾薬を割り当ててください";
        if (!ammo) return "攻撃には弾薬の割り当てが必要です";
        if (!units) return "部隊を割り当ててください";
    }
    return "部隊か弾薬を割り当ててください";
}

void CInvasionOrganizeRules::Recompute() {
    const CCorpsList& garrison = m_sourceBase.m_CorpsList;
    m_source.Copy(garrison);
    m_ammo[CBase::kNotMoved] = m_sourceBase.GetStock(kMaterialAmmunition, CBase::kNotMoved);
    m_ammo[CBase::kMoved] = m_sourceBase.GetStock(kMaterialAmmunition, CBase::kMoved);
    // The paratroops taking off from the source are still counted in its garrison: they are not
    // there to march. Never below none.
    if (m_pParatroops && m_pParatroopBase == &m_sourceBase) {
        const int slot = m_source.FindKind(kCorpsKindAirborne);
        if (slot >= 0) {
            const int flying = std::min(m_pParatroops->GetCount(0, CCorpsList::kNotMoved),
                                        m_source.GetCount(slot, CCorpsList::kNotMoved));
            m_source.SubCount(slot, CCorpsList::kNotMoved, std::max(0, flying));
        }
    }
    if (const CCorpsListPlus* attached = m_targetBase.GetBattleAttacker())
        m_force.Copy(*attached);
    else if (m_pParatroops)
        m_force.CopyFromList(*m_pParatroops);
    else
        m_force.Clear();
    for (int row = 0; row < kRows; ++row) {
        if (!HasRow(row) || m_entries[row] == 0) continue;
        m_source.SubCount(row, CCorpsList::kNotMoved, m_entries[row]);
        const int slot = m_force.FindOrAdd(garrison.GetCorps(row));
        m_force.AddCount(slot, CCorpsList::kNotMoved, m_entries[row]);
    }
    m_ammo[CBase::kNotMoved] -= m_entries[kAmmunition];
    m_force.AddAmmo(m_entries[kAmmunition]);
}

int CInvasionOrganizeRules::LimitOf(int entry) const {
    if (entry == kAmmunition) {
        const int carried = std::max(0, m_force.GetAmmo());
        return std::max(0, std::min(m_ammo[CBase::kNotMoved], kMaxForceAmmo - carried));
    }
    // A row that may not invade takes nothing.
    if (!IsRowEnabled(entry)) return 0;
    const int room = std::max(0, m_targetBase.GetUnitCapacity() - m_force.GetTotal(CCorpsList::kBoth));
    return std::max(0, std::min(m_source.GetCount(entry, CCorpsList::kNotMoved), room));
}

int CInvasionOrganizeRules::GetLimit(int entry) {
    if (!IsEntry(entry)) return 0;
    const int kept = m_entries[entry];
    m_entries[entry] = 0;
    Recompute();
    const int limit = LimitOf(entry);
    m_entries[entry] = kept;
    Recompute();
    return limit;
}

int CInvasionOrganizeRules::Apply(int entry, int value) {
    if (!IsEntry(entry)) return 0;
    m_entries[entry] = 0;
    Recompute();
    const int limit = LimitOf(entry);
    m_entries[entry] = value == kMaximum || value > limit ? limit : std::max(0, value);
    Recompute();
    return m_entries[entry];
}

void CInvasionOrganizeRules::FormatSecurityFire(CString& text) const {
    text.Format("%d/%d", m_source.GetSecurityFire(true), m_sourceBase.GetRequiredOrderPower());
}

bool CInvasionOrganizeRules::GetRightRow(int row, bool garrison, CString& name, CString& count) const {
    name.Empty();
    count.Empty();
    if (row < 0 || row >= kRows) return false;
    if (garrison && !m_targetBase.IsScouted()) {
        name = kUnknownName;
        count = kUnknownCount;
        return false;
    }
    const CCorpsList& list = garrison ? m_garrison : static_cast<const CCorpsList&>(m_force);
    const CCorps* type = list.GetCorps(row);
    if (!type) return false;
    name = type->m_strShortName;
    list.GetCountText(row, garrison ? CCorpsList::kBoth : CCorpsList::kNotMoved, count);
    return true;
}

void CInvasionOrganizeRules::FormatRightAmmo(bool garrison, CString& text) const {
    if (garrison)
        text = kNoAmmoText;
    else
        m_force.FormatAmmo(text);
}

std::unique_ptr<CCorpsListPlus> CInvasionOrganizeRules::MakeForce() const {
    auto force = std::make_unique<CCorpsListPlus>();
    const CCorpsList& garrison = m_sourceBase.m_CorpsList;
    for (int row = 0; row < kRows; ++row) {
        CCorps* type = garrison.GetCorps(row);
        if (!type) continue;
        const int slot = force->FindOrAdd(type);
        if (m_entries[row] != 0) force->AddCount(slot, CCorpsList::kNotMoved, m_entries[row]);
    }
    force->AddAmmo(m_entries[kAmmunition]);
    return force;
}
