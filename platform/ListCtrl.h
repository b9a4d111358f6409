#pragma once
// CListCtrl: the list view ("SysListView32") in report view. The control (columns, rows and
// their cells, states, scrolling, the header child) lives in the class procedure of
// ListViewControl.cpp; this wrapper only sends its messages, so GetDlgItem(id) may be cast to it
// and the game may derive from it.
//
// What the owner hears (WM_NOTIFY): LVN_ITEMCHANGING (non-zero refuses) and LVN_ITEMCHANGED for
// every state change, from the keyboard, the mouse or SetItemState; NM_CLICK, NM_DBLCLK and
// NM_RCLICK with an NMITEMACTIVATE (iItem -1 off the rows), NM_CLICK when the button comes up;
// NM_RETURN for Enter; LVN_KEYDOWN before the control acts on a key; LVN_COLUMNCLICK for a click
// on a column title; and the header's own HDN_ notifications (a non-zero answer to
// HDN_BEGINTRACK or HDN_ITEMCHANGING refuses the drag or the change).
//
// Owner-drawn rows (LVS_OWNERDRAWFIXED): WM_MEASUREITEM once there is a row to show (again after
// WM_SETFONT), then WM_DRAWITEM for every row painted, with the row's bounds, ODS_SELECTED and
// ODS_FOCUS, and the row's data as itemData. Such rows count as selected across their full width.
#include "platform/HeaderCtrl.h"
#include "platform/ListCtrlDefs.h"
#include "platform/String.h"
#include "platform/Wnd.h"

class CListCtrl : public CWnd {
    DECLARE_DYNAMIC(CListCtrl)
public:
    BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id);
    using CWnd::CreateEx;
    BOOL CreateEx(DWORD exStyle, DWORD style, const CRect& rect, CWnd* parent, UINT id);

    // ---- colours (CLR_NONE: the text background is left as it is)
    BOOL SetBkColor(COLORREF color);
    COLORREF GetBkColor() const;
    BOOL SetTextColor(COLORREF color);
    COLORREF GetTextColor() const;
    BOOL SetTextBkColor(COLORREF color);
    COLORREF GetTextBkColor() const;
    // LVS_EX_ styles; answers the previous ones.
    DWORD SetExtendedStyle(DWORD exStyle);
    DWORD GetExtendedStyle() const;

    // ---- columns
    int InsertColumn(int column, const LVCOLUMN* info);
    // width -1 leaves the width out; subItem -1 takes the column's index.
    int InsertColumn(int column, const char* heading, int format = LVCFMT_LEFT, int width = -1, int subItem = -1);
    BOOL DeleteColumn(int column);
    BOOL GetColumn(int column, LVCOLUMN* info) const;
    BOOL SetColumn(int column, const LVCOLUMN* info);
    int GetColumnWidth(int column) const;
    // Also LVSCW_AUTOSIZE and LVSCW_AUTOSIZE_USEHEADER.
    BOOL SetColumnWidth(int column, int width);
    CHeaderCtrl* GetHeaderCtrl() const;

    // ---- rows
    int GetItemCount() const;
    // The index the row went in at, -1 on failure.
    int InsertItem(const LVITEM* item);
    int InsertItem(int index, const char* text);
    BOOL DeleteItem(int index);
    BOOL DeleteAllItems();
    BOOL GetItem(LVITEM* item) const;
    BOOL SetItem(const LVITEM* item);
    CString GetItemText(int index, int subItem) const;
    int GetItemText(int index, int subItem, char* buffer, int size) const;
    BOOL SetItemText(int index, int subItem, const char* text);
    DWORD_PTR GetItemData(int index) const;
    BOOL SetItemData(int index, DWORD_PTR data);
    // index -1: every row.
    BOOL SetItemState(int index, UINT state, UINT mask);
    BOOL SetItemState(int index, LVITEM* item);
    UINT GetItemState(int index, UINT mask) const;
    UINT GetSelectedCount() const;
    // The next row after start (-1: from the first) with the LVNI_ state, or -1.
    int GetNextItem(int start, int flags) const;
    int FindItem(LVFINDINFO* info, int start = -1) const;
    BOOL SortItems(PFNLVCOMPARE compare, DWORD_PTR data);

    // ---- view
    BOOL EnsureVisible(int index, BOOL partialOk);
    BOOL Scroll(CSize size);
    int GetTopIndex() const;
    int GetCountPerPage() const;
    // code: LVIR_BOUNDS, LVIR_ICON, LVIR_LABEL or LVIR_SELECTBOUNDS; client coordinates.
    BOOL GetItemRect(int index, CRect* rect, UINT code) const;
    BOOL GetSubItemRect(int index, int subItem, int code, CRect& rect) const;
    // The row at a client point, -1 for none; flags gets the LVHT_ answer.
    int HitTest(CPoint pt, UINT* flags = nullptr) const;
    int HitTest(LVHITTESTINFO* info) const;
    int SubItemHitTest(LVHITTESTINFO* info);
    BOOL RedrawItems(int first, int last);
    BOOL Update(int index);
    int GetStringWidth(const char* text) const;
};

// The "SysListView32" system class (and the header it uses); RegisterStandardControls calls it.
void RegisterListViewClass();
