/*
 * Wraps a tree-view window: the methods turn their arguments into TVM_ messages, send them to
 * m_hWnd and cast the result back. The items and their text, state and data live in the window, so
 * nothing is cached here and the window must exist before the other methods are of use. Item
 * properties pass through GetItem and SetItem in a TVITEM whose mask names the fields that count.
 * Moving through the tree goes through GetNextItem, and selecting or scrolling to a given top item
 * through Select.
 */
#include "platform/TreeCtrl.h"

#include <cstring>
#include <vector>

IMPLEMENT_DYNAMIC(CTreeCtrl, CWnd)

namespace {

LPARAM ItemParam(HTREEITEM item) { return reinterpret_cast<LPARAM>(item); }

} // namespace

BOOL CTreeCtrl::Create(DWORD style, const CRect& rect, CWnd* parent, UINT id) {
    return CWnd::Create(WC_TREEVIEW, "", style, rect, parent, id);
}

HTREEITEM CTreeCtrl::InsertItem(LPTVINSERTSTRUCT insert) {
    return reinterpret_cast<HTREEITEM>(::SendMessage(m_hWnd, TVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(insert)));
}

HTREEITEM CTreeCtrl::InsertItem(const char* text, HTREEITEM parent, HTREEITEM insertAfter) {
    // Only TVIF_TEXT is set in the mask, so the zeros for images, state and lParam are not taken
    // as values.
    return InsertItem(TVIF_TEXT, text, 0, 0, 0, 0, 0, parent, insertAfter);
}

HTREEITEM CTreeCtrl::InsertItem(UINT mask, const char* text, int image, int selectedImage, UINT state, UINT stateMask,
                                LPARAM lParam, HTREEITEM parent, HTREEITEM insertAfter) {
    TVINSERTSTRUCT insert;
    insert.hParent = parent;
    insert.hInsertAfter = insertAfter;
    insert.item.mask = mask;
    // pszText is not const because the same structure also receives text; an insert only reads it.
    // Null becomes an empty string.
    insert.item.pszText = const_cast<char*>(text ? text : "");
    insert.item.iImage = image;
    insert.item.iSelectedImage = selectedImage;
    insert.item.state = state;
    insert.item.stateMask = stateMask;
    insert.item.lParam = lParam;
    return InsertItem(&insert);
}

BOOL CTreeCtrl::DeleteItem(HTREEITEM item) {
    return static_cast<BOOL>(::SendMessage(m_hWnd, TVM_DELETEITEM, 0, ItemParam(item)));
}

// TVM_DELETEITEM takes TVI_ROOT to mean the whole tree.
BOOL CTreeCtrl::DeleteAllItems() { return DeleteItem(TVI_ROOT); }

UINT CTreeCtrl::GetCount() const { return static_cast<UINT>(::SendMessage(m_hWnd, TVM_GETCOUNT)); }

// The caller fills in hItem and mask first, and for text also pszText and cchTextMax.
BOOL CTreeCtrl::GetItem(TVITEM* item) const {
    return static_cast<BOOL>(::SendMessage(m_hWnd, TVM_GETITEM, 0, reinterpret_cast<LPARAM>(item)));
}

BOOL CTreeCtrl::SetItem(TVITEM* item) {
    return static_cast<BOOL>(::SendMessage(m_hWnd, TVM_SETITEM, 0, reinterpret_cast<LPARAM>(item)));
}

CString CTreeCtrl::GetItemText(HTREEITEM item) const {
    // The message copies into a buffer of a given size, so grow it until the text fits.
    std::vector<char> buffer(256);
    for (;;) {
        TVITEM info;
        info.mask = TVIF_TEXT;
        info.hItem = item;
        info.pszText = buffer.data();
        info.cchTextMax = static_cast<int>(buffer.size());
        // A failed read gives an empty string, which a caller cannot tell from an item with empty
        // text.
        if (!GetItem(&info)) return CString();
        const int n = static_cast<int>(std::strlen(buffer.data()));
        // Text that fills the buffer may have been cut off, so one byte must stay spare: with 256
        // bytes, up to 254 are accepted, while 255 leads to another read with 512.
        if (n < static_cast<int>(buffer.size()) - 1) return CString(buffer.data(), n);
        buffer.resize(buffer.size() * 2);
    }
}

BOOL CTreeCtrl::SetItemText(HTREEITEM item, const char* text) {
    TVITEM info;
    info.mask = TVIF_TEXT;
    info.hItem = item;
    info.pszText = const_cast<char*>(text ? text : "");
    return SetItem(&info);
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM item) const {
    TVITEM info;
    info.mask = TVIF_PARAM;
    info.hItem = item;
    // 0 stands both for a failed read and for stored data of 0.
    return GetItem(&info) ? static_cast<DWORD_PTR>(info.lParam) : 0;
}

BOOL CTreeCtrl::SetItemData(HTREEITEM item, DWORD_PTR data) {
    TVITEM info;
    info.mask = TVIF_PARAM;
    info.hItem = item;
    info.lParam = static_cast<LPARAM>(data);
    return SetItem(&info);
}

// Unlike the other item messages here, this one carries the item in wParam, since lParam holds the
// mask.
UINT CTreeCtrl::GetItemState(HTREEITEM item, UINT mask) const {
    return static_cast<UINT>(
        ::SendMessage(m_hWnd, TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(item), static_cast<LPARAM>(mask)));
}

// Only the bits in mask change: state 0 with mask TVIS_BOLD clears bold and leaves the rest, such
// as the expanded state, alone.
BOOL CTreeCtrl::SetItemState(HTREEITEM item, UINT state, UINT mask) {
    TVITEM info;
    info.mask = TVIF_STATE;
    info.hItem = item;
    info.state = state;
    info.stateMask = mask;
    return SetItem(&info);
}

BOOL CTreeCtrl::ItemHasChildren(HTREEITEM item) const {
    TVITEM info;
    info.mask = TVIF_CHILDREN;
    info.hItem = item;
    return GetItem(&info) && info.cChildren != 0;
}

// Sorts the items directly below the given one; its own place among its siblings stays the same.
BOOL CTreeCtrl::SortChildren(HTREEITEM item) {
    return static_cast<BOOL>(::SendMessage(m_hWnd, TVM_SORTCHILDREN, 0, ItemParam(item)));
}

// The code says which relation to follow from item, and null comes back when there is no such
// item. The getters below that pass nullptr use codes that need no starting item.
HTREEITEM CTreeCtrl::GetNextItem(HTREEITEM item, UINT code) const {
    return reinterpret_cast<HTREEITEM>(::SendMessage(m_hWnd, TVM_GETNEXTITEM, code, ItemParam(item)));
}

HTREEITEM CTreeCtrl::GetRootItem() const { return GetNextItem(nullptr, TVGN_ROOT); }
HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM item) const { return GetNextItem(item, TVGN_CHILD); }
HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM item) const { return GetNextItem(item, TVGN_NEXT); }
HTREEITEM CTreeCtrl::GetPrevSiblingItem(HTREEITEM item) const { return GetNextItem(item, TVGN_PREVIOUS); }
HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM item) const { return GetNextItem(item, TVGN_PARENT); }
HTREEITEM CTreeCtrl::GetSelectedItem() const { return GetNextItem(nullptr, TVGN_CARET); }
HTREEITEM CTreeCtrl::GetFirstVisibleItem() const { return GetNextItem(nullptr, TVGN_FIRSTVISIBLE); }
HTREEITEM CTreeCtrl::GetNextVisibleItem(HTREEITEM item) const { return GetNextItem(item, TVGN_NEXTVISIBLE); }
HTREEITEM CTreeCtrl::GetPrevVisibleItem(HTREEITEM item) const { return GetNextItem(item, TVGN_PREVIOUSVISIBLE); }

BOOL CTreeCtrl::Expand(HTREEITEM item, UINT code) {
    return static_cast<BOOL>(::SendMessage(m_hWnd, TVM_EXPAND, code, ItemParam(item)));
}

BOOL CTreeCtrl::SelectItem(HTREEITEM item) { return Select(item, TVGN_CARET); }

// The code decides the effect: TVGN_CARET moves the selection, while TVGN_FIRSTVISIBLE scrolls the
// item to the top and leaves the selection as it is.
BOOL CTreeCtrl::Select(HTREEITEM item, UINT code) {
    return static_cast<BOOL>(::SendMessage(m_hWnd, TVM_SELECTITEM, code, ItemParam(item)));
}

BOOL CTreeCtrl::SelectSetFirstVisible(HTREEITEM item) { return Select(item, TVGN_FIRSTVISIBLE); }

// FALSE does not have to mean failure: the message reports TRUE only when it scrolled without
// expanding any item.
BOOL CTreeCtrl::EnsureVisible(HTREEITEM item) {
    return static_cast<BOOL>(::SendMessage(m_hWnd, TVM_ENSUREVISIBLE, 0, ItemParam(item)));
}

BOOL CTreeCtrl::GetItemRect(HTREEITEM item, CRect* rect, BOOL textOnly) const {
    if (!rect) return FALSE;
    static_assert(sizeof(CRect) >= sizeof(HTREEITEM), "the item handle travels inside the rectangle");
    // The message reads the item handle from the start of the rectangle and then writes the result
    // over it. After a FALSE return the rectangle may therefore still hold handle bytes and must
    // not be used as coordinates. Copying bytes avoids storing a pointer through a CRect, whose
    // alignment may be smaller.
    std::memcpy(static_cast<void*>(rect), &item, sizeof(item));
    return static_cast<BOOL>(
        ::SendMessage(m_hWnd, TVM_GETITEMRECT, static_cast<WPARAM>(textOnly), reinterpret_cast<LPARAM>(rect)));
}

// The point is in client coordinates. The flags say which part was hit, and are useful even when
// no item is returned; pass null to do without them.
HTREEITEM CTreeCtrl::HitTest(CPoint pt, UINT* flags) const {
    TVHITTESTINFO info;
    info.pt = pt;
    HTREEITEM item = HitTest(&info);
    if (flags) *flags = info.flags;
    return item;
}

HTREEITEM CTreeCtrl::HitTest(TVHITTESTINFO* info) const {
    return reinterpret_cast<HTREEITEM>(::SendMessage(m_hWnd, TVM_HITTEST, 0, reinterpret_cast<LPARAM>(info)));
}

// Counts the items that fit in the client area, not those in the tree, which GetCount gives.
UINT CTreeCtrl::GetVisibleCount() const { return static_cast<UINT>(::SendMessage(m_hWnd, TVM_GETVISIBLECOUNT)); }
UINT CTreeCtrl::GetIndent() const { return static_cast<UINT>(::SendMessage(m_hWnd, TVM_GETINDENT)); }
void CTreeCtrl::SetIndent(UINT indent) { ::SendMessage(m_hWnd, TVM_SETINDENT, indent); }

int CTreeCtrl::SetItemHeight(int height) {
    // Only the low 16 bits are sent: 24 stays 24, and -1 goes out as 0xFFFF instead of being
    // sign-extended across the whole WPARAM.
    return static_cast<int>(::SendMessage(m_hWnd, TVM_SETITEMHEIGHT, static_cast<WPARAM>(height & 0xFFFF)));
}

int CTreeCtrl::GetItemHeight() const { return static_cast<int>(::SendMessage(m_hWnd, TVM_GETITEMHEIGHT)); }

// Returns the previous colour, so a caller can put it back later; SetTextColor works the same way.
COLORREF CTreeCtrl::SetBkColor(COLORREF color) {
    return static_cast<COLORREF>(::SendMessage(m_hWnd, TVM_SETBKCOLOR, 0, static_cast<LPARAM>(color)));
}

COLORREF CTreeCtrl::GetBkColor() const { return static_cast<COLORREF>(::SendMessage(m_hWnd, TVM_GETBKCOLOR)); }

COLORREF CTreeCtrl::SetTextColor(COLORREF color) {
    return static_cast<COLORREF>(::SendMessage(m_hWnd, TVM_SETTEXTCOLOR, 0, static_cast<LPARAM>(color)));
}

COLORREF CTreeCtrl::GetTextColor() const { return static_cast<COLORREF>(::SendMessage(m_hWnd, TVM_GETTEXTCOLOR)); }
