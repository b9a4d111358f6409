#include "naval/BombardmentOrder.h"

#include "model/ShipArray.h"

void CBombardmentOrder::CountFleetGuns(const CShipArray& allShips, const CBasePoint* fleet) {
    CShipArray atFleet;
    allShips.CollectShipsAt(fleet, &atFleet);
    CountGuns(atFleet);
}

void CBombardmentOrder::CountGuns(const CShipArray& ships) {
    int counts[CShipArray::kCalibreCount] = {};
    ships.CountGunsByCalibre(counts);
    for (int row = 0; row < kGunRows; ++row)
        m_guns[row] = counts[kTopCalibre - row];
}

int CBombardmentOrder::GetGunCount(int row) const { return row >= 0 && row < kGunRows ? m_guns[row] : 0; }

CString CBombardmentOrder::GetGunText(int row) const {
    CString text;
    text.Format("%d門", GetGunCount(row));
    return text;
}

int CBombardmentOrder::SetDistance(int value) {
    if (value == kMaximumRequest)
        value = kNearest;
    else if (value > kFarthest)
        value = kFarthest;
    m_nDistance = value;
    m_bOkEnabled = value >= kNearest && value <= kFarthest;
    return m_nDistance;
}
