#include "info/PlaceList.h"

#include "document/TamrelDoc.h"
#include "model/Base.h"
#include "model/BasePoint.h"
#include "model/Ship.h"

namespace {

bool HasPlaceName(CObject* place) {
    if (IsBase(place)) return !static_cast<CBase*>(place)->GetDisplayName().IsEmpty();
    CString name;
    static_cast<const CShip*>(place)->GetShipName(name);
    return !name.IsEmpty();
}

} // namespace

void CPlaceList::CollectMaterial(const CTamrelDoc& doc, int material) {
    m_Places.RemoveAll();
    m_NotMoved.RemoveAll();
    m_Moved.RemoveAll();
    doc.FindMaterial(material, m_Places, m_NotMoved, m_Moved);
    Finish();
}

void CPlaceList::CollectAirType(const CTamrelDoc& doc, const CAir* type) {
    m_Places.RemoveAll();
    m_NotMoved.RemoveAll();
    m_Moved.RemoveAll();
    doc.FindAircraftType(type, m_Places, m_NotMoved, m_Moved);
    Finish();
}

void CPlaceList::CollectCorpsType(const CTamrelDoc& doc, const CCorps* type) {
    m_Places.RemoveAll();
    m_NotMoved.RemoveAll();
    m_Moved.RemoveAll();
    doc.FindCorpsType(type, m_Places, m_NotMoved, m_Moved);
    Finish();
}

void CPlaceList::Finish() {
    int notMoved = 0;
    int moved = 0;
    for (int i = 0; i < m_Places.GetSize(); ++i) {
        notMoved += static_cast<int>(m_NotMoved.GetAt(i));
        moved += static_cast<int>(m_Moved.GetAt(i));
    }
    m_strTotals.Format("未移動合計：%d 移動済合計：%d　全合計：%d", notMoved, moved, notMoved + moved);
    for (int i = m_Places.GetSize() - 1; i >= 0; --i) {
        if (HasPlaceName(m_Places.GetAt(i))) continue;
        m_Places.RemoveAt(i);
        m_NotMoved.RemoveAt(i);
        m_Moved.RemoveAt(i);
    }
}

CObject* CPlaceList::GetPlace(int row) const {
    return row >= 0 && row < m_Places.GetSize() ? m_Places.GetAt(row) : nullptr;
}

int CPlaceList::GetNotMoved(int row) const {
    return row >= 0 && row < m_NotMoved.GetSize() ? static_cast<int>(m_NotMoved.GetAt(row)) : 0;
}

int CPlaceList::GetMoved(int row) const {
    return row >= 0 && row < m_Moved.GetSize() ? static_cast<int>(m_Moved.GetAt(row)) : 0;
}

void CPlaceList::GetPlaceText(int row, CString& text) const { FormatPlaceText(GetPlace(row), text); }

int CPlaceList::RemovePlace(const CObject* object) {
    for (int i = 0; i < m_Places.GetSize(); ++i) {
        if (m_Places.GetAt(i) != object) continue;
        m_Places.RemoveAt(i);
        m_NotMoved.RemoveAt(i);
        m_Moved.RemoveAt(i);
        return i;
    }
    return -1;
}

void FormatPlaceText(CObject* place, CString& text) {
    text.Empty();
    if (!place) return;
    if (IsBase(place)) {
        text = static_cast<CBase*>(place)->GetDisplayName();
        return;
    }
    const auto* ship = static_cast<const CShip*>(place);
    ship->GetShipName(text);
    CBasePoint* location = ship->m_pLocation;
    if (!location) return;
    text += ":";
    text += location->GetDisplayName();
    if (!IsForce(location)) return;
    if (CBasePoint* port = location->GetPortBase())
        text += "(" + port->GetDisplayName() + ")";
    else
        text += "(洋上)";
}
