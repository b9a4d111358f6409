#include "naval/MountListRows.h"
#include "resources/ResourceIds.h"

#include "model/Class.h"
#include "model/RefusalTexts.h"
#include "model/Ship.h"
#include "naval/ShipFireList.h"
#include "platform/ControlDefs.h"
#include "platform/DC.h"
#include "shell/FrameSheets.h"
#include "shell/HoverListBox.h"
#include "shell/ShipContextMenu.h"

namespace MountListRows {

namespace {

constexpr COLORREF kText = RGB(255, 255, 255);
constexpr COLORREF kBack = RGB(0, 0, 0);
constexpr COLORREF kRefused = RGB(255, 0, 0);
constexpr COLORREF kSelected = RGB(0, 255, 255);

} // namespace

std::unique_ptr<CHoverListBox> Create(CWnd& owner, const CRect& place, UINT id, const CShipFireList* fire) {
    auto list = std::make_unique<CHoverListBox>();
    list->Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY |
                     LBS_WANTKEYBOARDINPUT | LBS_NOINTEGRALHEIGHT,
                 place, &owner, id);
    list->m_hoverMode = 1;
    list->SetFont(owner.GetFont());
    const int rows = fire ? fire->GetSize() : 0;
    for (int row = 0; row < rows; ++row)
        list->AddString("");
    list->SetCurSel(0);
    return list;
}

void DrawRow(DRAWITEMSTRUCT& item, CFont* font, const CShipFireList* fire, const Columns& columns) {
    CDC* dc = item.hDC;
    const CRect rect = item.rcItem;
    dc->FillSolidRect(rect, kBack);
    const int row = static_cast<int>(item.itemID);
    CShip* ship = fire && row >= 0 && row < fire->GetSize() ? fire->GetShip(row) : nullptr;
    if (ship) {
        CFont* oldFont = font ? dc->SelectObject(font) : nullptr;
        dc->SetBkMode(TRANSPARENT);
        dc->SetTextColor(fire->GetRefusal(row) != kRefusalAllowed ? kRefused
                         : fire->IsSelected(row)                  ? kSelected
                                                                  : kText);
        const auto column = [&](const CString& text, int left, int right, UINT align) {
            CRect cell(rect.left + left, rect.top, rect.left + right, rect.bottom);
            dc->DrawText(text, &cell, align | DT_VCENTER | DT_SINGLELINE);
        };
        CString type, name, damage, mounts, uses;
        if (ship->m_pClass) ship->m_pClass->GetTypeShortName(type);
        ship->GetShipName(name);
        ship->FormatDamage(damage);
        fire->FormatMounts(row, mounts);
        fire->FormatUses(row, uses);
        column(type, columns.type, columns.name, DT_LEFT);
        column(name, columns.name, columns.damage, DT_LEFT);
        column(damage, columns.damage, columns.mounts, DT_LEFT);
        column(mounts, columns.mounts, columns.mountsRight, DT_RIGHT);
        column(uses, columns.mountsRight, columns.usesRight, DT_RIGHT);
        if (oldFont) dc->SelectObject(oldFont);
    }
    if (item.itemState & ODS_FOCUS) dc->DrawFocusRect(rect);
}

int ContextMenuRow(CHoverListBox& list, CPoint& point) {
    if (point.x == -1 && point.y == -1) {
        const int row = list.GetCurSel();
        if (row < 0) return -1;
        CRect rect;
        list.GetWindowRect(&rect);
        point = rect.CenterPoint();
        return row;
    }
    CPoint client = point;
    list.ScreenToClient(&client);
    return list.HitTestItem(client);
}

bool ShowShipMenu(CWnd& owner, const CShipFireList* fire, int row, CPoint screen) {
    CShip* ship = fire ? fire->GetShip(row) : nullptr;
    if (!ship) return false;
    // An order has no port action to undo.
    const int command = TrackShipContextMenu(owner, *ship, screen, false);
    if (command == ID_SHOW_SHIP) ShowShipDataSheet(ship);
    return command == ID_CLOSE_MENU;
}

} // namespace MountListRows
