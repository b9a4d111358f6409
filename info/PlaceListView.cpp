#include "info/PlaceListView.h"

#include "model/Base.h"
#include "model/ObjectChangedNotice.h"
#include "model/Ship.h"
#include "platform/ListCtrlDefs.h"
#include "shell/FrameAccess.h"
#include "shell/MainFrame.h"

IMPLEMENT_DYNAMIC(CPlaceListView, COverviewListView)

void CPlaceListView::FillRows() {
    CollectPlaces(m_places);
    CHoverListCtrl& list = GetList();
    for (int row = 0; row < m_places.GetRowCount(); ++row)
        AddRow(reinterpret_cast<DWORD_PTR>(m_places.GetPlace(row)));
    if (list.GetItemCount() > 0) list.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

void CPlaceListView::RefillRows() {
    GetList().DeleteAllItems();
    FillRows();
    Invalidate(FALSE);
}

void CPlaceListView::OnObjectChanged(int kind, CObject* object) {
    if (kind != kObjectChangedShipRemoving && kind != kObjectChangedForceRemoving) return;
    const int row = m_places.RemovePlace(object);
    if (row >= 0) GetList().DeleteItem(row);
}

void CPlaceListView::FormatCell(int row, int column, CString& text) const {
    text.Empty();
    const int notMoved = m_places.GetNotMoved(row);
    const int moved = m_places.GetMoved(row);
    switch (column) {
    case 0:
        return m_places.GetPlaceText(row, text);
    case 1:
        return text.Format("%d", notMoved);
    case 2:
        return text.Format("%d", moved);
    case 3:
        return text.Format("%d", notMoved + moved);
    default:
        return;
    }
}

void CPlaceListView::OpenRowSheet(int row) { OpenPlaceSheet(GetRowPlace(row)); }

void OpenPlaceSheet(CObject* place) {
    CMainFrame* frame = GetMainFrame();
    if (!frame || !place) return;
    if (auto* base = dynamic_cast<CBase*>(place))
        frame->ShowBaseData(base);
    else if (auto* ship = dynamic_cast<CShip*>(place))
        frame->ShowShipData(ship);
}
