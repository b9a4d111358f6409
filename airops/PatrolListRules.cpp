#include "airops/PatrolListRules.h"

#include <algorithm>

#include "air/PatrolArray.h"
#include "model/Air.h"
#include "model/Base.h"
#include "model/Materials.h"

using namespace PatrolListLayout;

namespace {

CString Number(const char* format, int n) {
    CString text;
    text.Format(format, n);
    return text;
}

int AircraftOfType(const CBase& base, const CAir* type) {
    const int slot = type ? base.m_AirList.FindSlot(type) : -1;
    return slot < 0 ? 0 : base.m_AirList.GetCount(slot, CAirList::kBoth);
}

} // namespace

int CPatrolListRules::GetCount() const { return m_patrols.GetSize(); }

PatrolListRow CPatrolListRules::GetRow(int index) const {
    PatrolListRow row;
    const CPatrol* patrol = m_patrols.GetAtOrNull(index);
    if (!patrol) return row;
    CBase* base = patrol->m_pBase;
    const CAir* type = patrol->m_pAir;
    if (base) row.cells[kColumnBase] = base->GetDisplayName();
    if (type) row.cells[kColumnType] = type->m_strShortName;
    row.cells[kColumnAircraft] = Number("%d機", base ? AircraftOfType(*base, type) : 0);
    row.cells[kColumnRadius] = Number("%dkm ", type ? type->GetPatrolRadius() : 0);
    row.cells[kColumnFuel] = Number("%d", base ? std::max(0, base->GetStock(kMaterialFuel, CBase::kBoth)) : 0);
    row.cells[kColumnAirfield] = Number("%d", base ? base->GetAirfield() : 0);
    return row;
}

CString CPatrolListRules::DeleteQuestion(int index) const {
    const CPatrol* patrol = m_patrols.GetAtOrNull(index);
    if (!patrol) return CString();
    CString text;
    text.Format("%sの定期哨戒を削除します", patrol->m_pBase ? patrol->m_pBase->GetDisplayName().GetString() : "");
    return text;
}

bool CPatrolListRules::Delete(int index) {
    if (index < 0 || index >= m_patrols.GetSize()) return false;
    m_patrols.RemoveOwnedElementAt(index);
    return true;
}
