#pragma once
// CTreeCtrl: the tree view ("SysTreeView32"). The control (the items, their states, the caret,
// scrolling) lives in the class procedure of TreeViewControl.cpp; this wrapper only sends its
// messages, so GetDlgItem(id) may be cast to it and the game may derive from it.
//
// What the owner hears (WM_NOTIFY with an NMTREEVIEW): TVN_ITEMEXPANDING before an item opens or
// closes (non-zero refuses; the owner may insert the children now), TVN_ITEMEXPANDED after it;
// TVN_SELCHANGING (non-zero refuses) and TVN_SELCHANGED when the caret moves, with the cause in
// action; TVN_KEYDOWN before the control acts on a key; NM_DBLCLK before a double click toggles
// the item. An item shows a +/- button when it has children, or when its cChildren says so.
#include "platform/ListCtrlDefs.h"
#include "platform/String.h"
#include "platform/Wnd.h"

class CTreeCtrl : public CWnd {
    DECLARE_DYNAMIC(CTreeCtrl)
public:
    BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id);

    // ---- items
    HTREEITEM InsertItem(LPTVINSERTSTRUCT insert);
    HTREEITEM InsertItem(const char* text, HTREEITEM parent = TVI_ROOT, HTREEITEM insertAfter = TVI_LAST);
    HTREEITEM InsertItem(UINT mask, const char* text, int image, int selectedImage, UINT state, UINT stateMask,
                         LPARAM lParam, HTREEITEM parent, HTREEITEM insertAfter);
    BOOL DeleteItem(HTREEITEM item);
    BOOL DeleteAllItems();
    UINT GetCount() const;
    BOOL GetItem(TVITEM* item) const;
    BOOL SetItem(TVITEM* item);
    CString GetItemText(HTREEITEM item) const;
    BOOL SetItemText(HTREEITEM item, const char* text);
    DWORD_PTR GetItemData(HTREEITEM item) const;
    BOOL SetItemData(HTREEITEM item, DWORD_PTR data);
    UINT GetItemState(HTREEITEM item, UINT mask) const;
    BOOL SetItemState(HTREEITEM item, UINT state, UINT mask);
    BOOL ItemHasChildren(HTREEITEM item) const;
    BOOL SortChildren(HTREEITEM item);

    // ---- navigation (TVGN_ codes)
    HTREEITEM GetNextItem(HTREEITEM item, UINT code) const;
    HTREEITEM GetRootItem() const;
    HTREEITEM GetChildItem(HTREEITEM item) const;
    HTREEITEM GetNextSiblingItem(HTREEITEM item) const;
    HTREEITEM GetPrevSiblingItem(HTREEITEM item) const;
    HTREEITEM GetParentItem(HTREEITEM item) const;
    HTREEITEM GetSelectedItem() const;
    HTREEITEM GetFirstVisibleItem() const;
    HTREEITEM GetNextVisibleItem(HTREEITEM item) const;
    HTREEITEM GetPrevVisibleItem(HTREEITEM item) const;

    // ---- state and view
    // TVE_EXPAND, TVE_COLLAPSE (| TVE_COLLAPSERESET) or TVE_TOGGLE; FALSE when nothing changed.
    BOOL Expand(HTREEITEM item, UINT code);
    // Makes the item the caret (null: none), opening its ancestors and scrolling it into view.
    BOOL SelectItem(HTREEITEM item);
    BOOL Select(HTREEITEM item, UINT code);
    BOOL SelectSetFirstVisible(HTREEITEM item);
    BOOL EnsureVisible(HTREEITEM item);
    // textOnly: the label, else the whole row; FALSE when a closed ancestor hides the item.
    BOOL GetItemRect(HTREEITEM item, CRect* rect, BOOL textOnly) const;
    HTREEITEM HitTest(CPoint pt, UINT* flags = nullptr) const;
    HTREEITEM HitTest(TVHITTESTINFO* info) const;
    UINT GetVisibleCount() const;
    UINT GetIndent() const;
    void SetIndent(UINT indent);
    // -1 returns to the font's height; answers the previous height.
    int SetItemHeight(int height);
    int GetItemHeight() const;
    // CLR_NONE is the control's own colour; both answer the previous colour.
    COLORREF SetBkColor(COLORREF color);
    COLORREF GetBkColor() const;
    COLORREF SetTextColor(COLORREF color);
    COLORREF GetTextColor() const;
};

// The "SysTreeView32" system class; RegisterStandardControls calls it.
void RegisterTreeViewClass();
