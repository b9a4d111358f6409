#include "info/ClassPositionListView.h"

#include "document/TamrelDoc.h"
#include "info/InfoViewHelpers.h"
#include "info/PlaceList.h"
#include "info/PlaceListView.h"
#include "info/PositionListStyle.h"
#include "model/ObjectChangedNotice.h"
#include "model/Ship.h"
#include "platform/ListCtrlDefs.h"

IMPLEMENT_DYNCREATE(CClassPositionListView, COverviewListView)

const OverviewListStyle& CClassPositionListView::GetListStyle() const { return kPositionListStyle; }

std::span<const OverviewColumn> CClassPositionListView::GetPageColumns(int) const { return {}; }

void CClassPositionListView::FillRows() {
    m_Ships.RemoveAll();
    const CTamrelDoc* doc = GetTamrelDoc();
    if (!doc || !m_pClass) return;
    CShipArray ofClass;
    doc->m_ShipArray.CollectShipsOfClass(m_pClass, ofClass);
    CString name;
    for (int i = 0; i < ofClass.GetSize(); ++i) {
        CShip* ship = ofClass.GetAtOrNull(i);
        if (!ship) continue;
        ship->GetShipName(name);
        if (name.IsEmpty()) continue;
        m_Ships.Add(ship);
        AddRow(reinterpret_cast<DWORD_PTR>(ship));
    }
    CHoverListCtrl& list = GetList();
    if (list.GetItemCount() > 0) list.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

void CClassPositionListView::SetClass(CClass* shipClass) {
    if (shipClass == m_pClass) return;
    m_pClass = shipClass;
    GetList().DeleteAllItems();
    FillRows();
    Invalidate(FALSE);
}

void CClassPositionListView::OnObjectChanged(int kind, CObject* object) {
    if (CloseFrameOnTypeRemoving(*this, kind, object, m_pClass)) return;
    if (kind != kObjectChangedShipRemoving) return;
    for (int row = 0; row < m_Ships.GetSize(); ++row) {
        if (m_Ships.GetAt(row) != object) continue;
        m_Ships.RemoveAt(row);
        GetList().DeleteItem(row);
        return;
    }
}

CObject* CClassPositionListView::GetRowObject(int row) const { return GetRowShip(row); }

void CClassPositionListView::FormatCell(int row, int column, CString& text) const {
    text.Empty();
    if (column == 0) FormatPlaceText(GetRowShip(row), text);
}

void CClassPositionListView::OpenRowSheet(int row) { OpenPlaceSheet(GetRowShip(row)); }
