/*
 * Shows the ship-name pool in an owner-drawn list whose item positions are the pool indexes, so
 * the list's selection is the result without any conversion. The items hold no text: the drawing
 * code fetches each name from the pool when it is needed. Typed characters reach the dialog as
 * WM_CHARTOITEM, are gathered in a search text and answered with the pool entry to select. A timer
 * restarted by each accepted character empties that text after a pause.
 */
#include "editors/ShipNamePickDlg.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "model/ShipNameArray.h"
#include "platform/CommonControlSupport.h"
#include "platform/ControlDefs.h"
#include "platform/DC.h"
#include "platform/DataExchange.h"
#include "platform/ListBox.h"
#include "platform/ResourceTypes.h"
#include "shell/WindowHelpers.h"

IMPLEMENT_DYNAMIC(CShipNamePickDlg, CDialog)

namespace {

using PickDlg = CShipNamePickDlg;

// The column width in "0" digits when no pool name is longer.
constexpr int kPickEmptyColumnDigits = 14;

// The list has neither LBS_HASSTRINGS nor LBS_SORT: items are bare values and stay in the order
// they were added. LBS_WANTKEYBOARDINPUT is what makes such a list send WM_CHARTOITEM to the
// dialog.
const std::array<DialogItem, 3> kPickItems = {{
    {IDOK, WC_BUTTON, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 0, {250, 7, 50, 14}},
    {IDCANCEL, WC_BUTTON, "ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, 0, {250, 24, 50, 14}},
    {PickDlg::kList,
     WC_LISTBOX,
     nullptr,
     LBS_NOTIFY | LBS_OWNERDRAWFIXED | LBS_MULTICOLUMN | LBS_NOINTEGRALHEIGHT | LBS_WANTKEYBOARDINPUT | WS_BORDER |
         WS_HSCROLL | WS_TABSTOP,
     0,
     {7, 7, 236, 160}},
}};

const DialogTemplate kPickForm{PickDlg::kTemplateId,
                               {0, 0, 307, 174},
                               "ＭＳ ゴシック",
                               9,
                               "個艦名選択",
                               DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU,
                               0,
                               kPickItems};

// Letters, digits and bytes from 128 up take part in the search. Others, such as a space or
// Backspace, are left to the list.
bool IsTypeAheadChar(unsigned char ch) {
    return ch >= 0x80 || (ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z');
}

} // namespace

CShipNamePickDlg::CShipNamePickDlg(CWnd* parent) : CDialog(kPickForm, parent) {}

BEGIN_COMMAND_MAP(CShipNamePickDlg, CDialog)
ON_LBN_DBLCLK(CShipNamePickDlg::kList, OnListDoubleClick)
END_COMMAND_MAP()

BOOL CShipNamePickDlg::OnInitDialog() {
    // The exchange runs before the list is filled: nothing is selected at first.
    CDialog::OnInitDialog();
    auto* list = static_cast<CListBox*>(GetDlgItem(static_cast<int>(kList)));
    if (!list) return TRUE;
    const int count = GetShipNamePoolSize();
    int longest = 0;
    for (int i = 0; i < count; ++i) {
        // For a list without strings this argument is kept as the item's data and not read as
        // text, so the index can travel in place of a pointer.
        list->AddString(reinterpret_cast<const char*>(static_cast<std::uintptr_t>(i)));
        longest = std::max(longest, GetShipNamePoolText(i).GetLength());
    }
    CSize zero;
    MeasureZeroDigit(this, GetFont(), zero);
    // One digit's width per unit of name length: a longest name of 16 with a digit 6 pixels wide
    // gives 96 pixels. When there are no names, or just empty ones, the width is 14 * 6 = 84.
    list->SetColumnWidth((longest > 0 ? longest : kPickEmptyColumnDigits) * zero.cx);
    return TRUE;
}

void CShipNamePickDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    // Going out, -1 leaves the list without a selection; coming back, the selected position is the
    // pool index.
    DDX_LBIndex(dx, static_cast<int>(kList), m_nSelected);
}

// Takes the same way as the OK button, so the clicked entry is read back into m_nSelected.
void CShipNamePickDlg::OnListDoubleClick() { OnOK(); }

LRESULT CShipNamePickDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The result is a message answer: -1 asks the list for its default action, zero or more names
    // the item to select. The cast to unsigned char keeps bytes from 128 up positive for the range
    // test.
    if (message == WM_CHARTOITEM) return OnCharToList(static_cast<unsigned char>(LOWORD(wParam)));
    return CDialog::WindowProc(message, wParam, lParam);
}

LRESULT CShipNamePickDlg::OnCharToList(unsigned char ch) {
    // A double-byte character comes as its two bytes, each of them 128 or above.
    if (!IsTypeAheadChar(ch)) return -1;
    const char text[2] = {static_cast<char>(ch), '\0'};
    m_strTypeAhead += text;
    // Ends the running wait, so the half second counts from the latest character.
    if (m_nTimer) KillTimer(m_nTimer);
    // The search uses the whole text typed so far: "a" followed quickly by "b" looks for "ab", not
    // for "b".
    const int found = GetShipNamePool().FindByPrefix(m_strTypeAhead.GetString());
    m_nTimer = SetTimer(kTypeAheadTimer, kTypeAheadMs);
    return found;
}

void CShipNamePickDlg::OnTimer(UINT_PTR idEvent) {
    // A zero m_nTimer means that no wait is running; other timers belong to the base class.
    if (idEvent != m_nTimer || !m_nTimer) return CDialog::OnTimer(idEvent);
    // A window timer repeats until it is killed, and one expiry is enough here.
    KillTimer(m_nTimer);
    m_nTimer = 0;
    m_strTypeAhead.Empty();
}

void CShipNamePickDlg::OnMeasureItem(int id, MEASUREITEMSTRUCT* measureItem) {
    if (id != static_cast<int>(kList) || !measureItem) return CDialog::OnMeasureItem(id, measureItem);
    CSize zero;
    MeasureZeroDigit(this, GetFont(), zero);
    // Rows are two pixels lower than the digit, but at least one: a digit height of 12 gives 10, a
    // height of 2 gives 1 instead of 0.
    measureItem->itemHeight = static_cast<UINT>(std::max(zero.cy - 2, 1));
}

void CShipNamePickDlg::OnDrawItem(int id, DRAWITEMSTRUCT* drawItem) {
    if (id != static_cast<int>(kList) || !drawItem) return CDialog::OnDrawItem(id, drawItem);
    CDC* dc = drawItem->hDC;
    const CRect rect = drawItem->rcItem;
    const bool focus = (drawItem->itemState & ODS_FOCUS) != 0;
    // Both a full redraw and a change of selection alter the background, so the whole item is
    // painted again.
    if (drawItem->itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) {
        const bool selected = (drawItem->itemState & ODS_SELECTED) != 0;
        dc->FillSolidRect(rect, selected ? kControlHighlight : kControlWindow);
        dc->SetBkMode(TRANSPARENT);
        dc->SetTextColor(selected ? kControlHighlightText : kControlText);
        CFont* oldFont = dc->SelectObject(GetFont());
        CRect textRect = rect;
        dc->DrawText(GetShipNamePoolText(static_cast<int>(drawItem->itemID)), &textRect,
                     DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        // The device context is lent by the list and goes back with the font it came with.
        dc->SelectObject(oldFont);
        if (focus) dc->DrawFocusRect(rect);
    } else if (drawItem->itemAction & ODA_FOCUS) {
        // DrawFocusRect inverts pixels, so the same call draws the frame when focus arrives and
        // removes it when focus leaves. The branch above has just repainted the background and
        // therefore draws it only for a focused item.
        dc->DrawFocusRect(rect);
    }
}
