#include "land/DefenseOrganizeRules.h"

#include <algorithm>

#include "model/Base.h"
#include "model/CorpsListPlus.h"
#include "model/Materials.h"

CDefenseOrganizeRules::CDefenseOrganizeRules(const CBase& base, const CCorpsList* attackers,
                                             const CCorpsList* paratroops)
    : m_base(base) {
    if (attackers) m_attack.Copy(*attackers);
    m_attack.Compact();
    // The paratroops that landed fight with the attackers.
    if (paratroops) {
        if (CCorps* type = paratroops->GetCorps(0)) {
            const int slot = m_attack.FindOrAdd(type);
            m_attack.AddCount(slot, CCorpsList::kNotMoved, paratroops->GetCount(0, CCorpsList::kNotMoved));
        }
    }
    Recompute();
}

bool CDefenseOrganizeRules::HasRow(int row) const { return m_base.m_CorpsList.GetCorps(row) != nullptr; }

int CDefenseOrganizeRules::GetEntry(int entry) const {
    return entry >= 0 && entry < kEntryCount ? m_entries[entry] : 0;
}

int CDefenseOrganizeRules::GetLimit(int entry) const {
    if (entry == kAmmunition)
        return m_base.GetStock(kMaterialAmmunition, 0) + m_base.GetStock(kMaterialAmmunition, 1);
    if (!HasRow(entry)) return 0;
    return m_base.m_CorpsList.GetCount(entry, CCorpsList::kBoth);
}

int CDefenseOrganizeRules::Apply(int entry, int value) {
    if (entry < 0 || entry >= kEntryCount) return 0;
    m_entries[entry] = 0;
    const int limit = std::max(0, GetLimit(entry));
    m_entries[entry] = value == kMaximum || value > limit ? limit : std::max(0, value);
    Recompute();
    return m_entries[entry];
}

void CDefenseOrganizeRules::Recompute() {
    m_garrison.Copy(m_base.m_CorpsList);
    // What the moved count cannot cover comes from the not-moved count.
    for (int row = 0; row < kRows; ++row)
        if (m_entries[row] != 0) m_garrison.UseCount(row, CCorpsList::kMoved, m_entries[row]);
    int notMoved = m_base.GetStock(kMaterialAmmunition, 0);
    int moved = m_base.GetStock(kMaterialAmmunition, 1);
    const int fromMoved = std::min(std::max(moved, 0), m_entries[kAmmunition]);
    moved -= fromMoved;
    notMoved -= m_entries[kAmmunition] - fromMoved;
    m_ammunition[0] = notMoved;
    m_ammunition[1] = moved;
}

std::unique_ptr<CCorpsListPlus> CDefenseOrganizeRules::TakeDefenceForce() const {
    auto force = std::make_unique<CCorpsListPlus>();
    force->CopyFromList(m_base.m_CorpsList);
    force->ClearCounts(CCorpsList::kNotMoved);
    force->ClearCounts(CCorpsList::kMoved);
    for (int row = 0; row < kRows; ++row)
        if (HasRow(row)) force->AddCount(row, CCorpsList::kNotMoved, m_entries[row]);
    force->SetAmmo(m_entries[kAmmunition]);
    return force;
}
