#include "naval/ShipListsDlg.h"
#include "resources/ResourceIds.h"

#include "core/CheckFlags.h"
#include "model/ShipArray.h"
#include "naval/ForceShipRows.h"
#include "platform/Cursor.h"
#include "platform/DC.h"
#include "shell/FrameAccess.h"
#include "shell/FrameSheets.h"
#include "shell/HoverListBox.h"
#include "shell/ShipContextMenu.h"

IMPLEMENT_DYNAMIC(CShipListsDlg, CPortPictureDlg)

CShipListsDlg::~CShipListsDlg() = default;

CTamrelDoc* CShipListsDlg::FrameDocument() { return GetFrameDocument(); }

void CShipListsDlg::CreateList(CHoverListBox& list, DWORD style, const CRect& rect, UINT id) {
    list.Create(style, rect, this, id);
    list.m_hoverMode = 1;
    list.m_secondClickReport = 1;
}

void CShipListsDlg::FocusListUnder(CPoint point, std::initializer_list<std::pair<CHoverListBox*, CRect>> lists) {
    for (auto [list, rect] : lists)
        if (rect.PtInRect(point) && list->GetSafeHwnd() && CWnd::GetFocus() != list) list->SetFocus();
}

void CShipListsDlg::FollowRowsUnderPointer() {
    CPoint cursor;
    GetCursorPos(&cursor);
    SetCursorPos(cursor.x, cursor.y);
}

void CShipListsDlg::OnContextMenu(CWnd* wnd, CPoint point) {
    CShip* ship = nullptr;
    auto* list = dynamic_cast<CHoverListBox*>(wnd);
    if (list && list->GetSafeHwnd()) {
        if (const CShipArray* ships = ShipsOf(*list))
            ship = ships->GetAtOrNull(ForceShipRows::ContextMenuRow(*list, point));
    }
    if (ship) {
        switch (TrackShipContextMenu(*this, *ship, point, false)) {
        case ID_SHOW_SHIP:
            ShowShipDataSheet(ship);
            return;
        case ID_CLOSE_MENU:
            return OnCancel();
        default:
            return;
        }
    }
    if (CheckFlags[RIGHTCLICK]) return OnCancel();
    CPortPictureDlg::OnContextMenu(wnd, point);
}

HBRUSH CShipListsDlg::OnCtlColor(CDC* dc, CWnd*, UINT) {
    dc->SetTextColor(kRowText);
    dc->SetBkColor(kRowBack);
    return static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
}
