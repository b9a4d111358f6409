#include "airops/AirOrderRules.h"

#include "model/Air.h"
#include "model/Base.h"
#include "model/CorpsTables.h"

void CAirOrderRules::TakeFrom(const CBase& base) {
    m_list.Copy(base.m_AirList);
    const int slot = base.m_CorpsList.FindKind(kCorpsKindMaintenance);
    if (slot < 0) {
        SetMaintenanceUnits(0, 0);
        return;
    }
    SetMaintenanceUnits(base.m_CorpsList.GetCount(slot, CCorpsList::kNotMoved),
                        base.m_CorpsList.GetCount(slot, CCorpsList::kMoved));
}

void CAirOrderRules::GiveTo(CBase& base) const { base.m_AirList.Copy(m_list); }

void CAirOrderRules::SetMaintenanceUnits(int notMoved, int moved) {
    m_nMaintenanceNotMoved = notMoved;
    m_nMaintenanceMoved = moved;
}

bool CAirOrderRules::HasType(int row) const {
    return row >= 0 && row < AirOrderLayout::kRowCount && m_list.GetAir(row) != nullptr;
}

bool CAirOrderRules::CanMoveUp(int row) const { return row > 0 && HasType(row); }

bool CAirOrderRules::CanMoveDown(int row) const { return HasType(row) && row < m_list.GetTypeCount() - 1; }

bool CAirOrderRules::MoveUp(int row) {
    if (!CanMoveUp(row)) return false;
    m_list.SwapSlots(row, row - 1);
    return true;
}

bool CAirOrderRules::MoveDown(int row) {
    if (!CanMoveDown(row)) return false;
    m_list.SwapSlots(row, row + 1);
    return true;
}

CAirOrderRules::RowTexts CAirOrderRules::GetRowTexts(int row) const {
    using namespace AirOrderLayout;
    RowTexts texts;
    const CAir* type = HasType(row) ? m_list.GetAir(row) : nullptr;
    if (!type) return texts;
    texts[kColumnName] = type->m_strName;
    type->GetTypeName(texts[kColumnKind]);
    m_list.FormatCount(row, CAirList::kNotMoved, texts[kColumnNotMoved]);
    m_list.FormatCount(row, CAirList::kMoved, texts[kColumnMoved]);
    type->FormatMaintenance(texts[kColumnMaintenance]);
    return texts;
}

CAirOrderRules::MaintenanceTexts CAirOrderRules::GetMaintenanceTexts() const {
    MaintenanceTexts texts;
    texts[0].Format("%d", m_nMaintenanceNotMoved);
    texts[1].Format("%d", m_nMaintenanceMoved);
    texts[2].Format("%d", (m_nMaintenanceNotMoved + m_nMaintenanceMoved) * kPointsPerMaintenanceUnit);
    return texts;
}
