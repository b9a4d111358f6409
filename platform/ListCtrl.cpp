/*
 * Drives a list view window by turning each call into one or more SendMessage calls on m_hWnd,
 * with a row or column index usually in wParam and a colour, rectangle or record pointer in
 * lParam. No rows, columns or colours are cached here, so every getter asks the control afresh and
 * the window must exist before any of these methods is useful. The convenience overloads fill a
 * local LVCOLUMN, LVITEM or LVHITTESTINFO and hand it to the overload that takes the record, whose
 * mask tells the control which fields count.
 */
#include "platform/ListCtrl.h"

#include <vector>

IMPLEMENT_DYNAMIC(CListCtrl, CWnd)

namespace {

// T is deduced with its const, so read-only records and strings pass through without a const_cast
// at each call. SendMessage returns only after the message is handled, which is why the methods
// below can pass the address of a local.
template <typename T> LPARAM Ptr(T* p) { return reinterpret_cast<LPARAM>(p); }

} // namespace

// The style goes through untouched: LVS_REPORT is not added, so the caller includes it to get
// columns. The window class must already be registered.
BOOL CListCtrl::Create(DWORD style, const CRect& rect, CWnd* parent, UINT id) {
    return CWnd::Create(WC_LISTVIEW, "", style, rect, parent, id);
}

// exStyle holds window extended styles; the LVS_EX_ ones go through SetExtendedStyle once the
// window exists.
BOOL CListCtrl::CreateEx(DWORD exStyle, DWORD style, const CRect& rect, CWnd* parent, UINT id) {
    return CWnd::CreateEx(exStyle, WC_LISTVIEW, "", style, rect, parent, id);
}

BOOL CListCtrl::SetBkColor(COLORREF color) {
    return static_cast<BOOL>(::SendMessage(m_hWnd, LVM_SETBKCOLOR, 0, static_cast<LPARAM>(color)));
}

COLORREF CListCtrl::GetBkColor() const { return static_cast<COLORREF>(::SendMessage(m_hWnd, LVM_GETBKCOLOR)); }

BOOL CListCtrl::SetTextColor(COLORREF color) {
    return static_cast<BOOL>(::SendMessage(m_hWnd, LVM_SETTEXTCOLOR, 0, static_cast<LPARAM>(color)));
}

COLORREF CListCtrl::GetTextColor() const { return static_cast<COLORREF>(::SendMessage(m_hWnd, LVM_GETTEXTCOLOR)); }

BOOL CListCtrl::SetTextBkColor(COLORREF color) {
    return static_cast<BOOL>(::SendMessage(m_hWnd, LVM_SETTEXTBKCOLOR, 0, static_cast<LPARAM>(color)));
}

COLORREF CListCtrl::GetTextBkColor() const { return static_cast<COLORREF>(::SendMessage(m_hWnd, LVM_GETTEXTBKCOLOR)); }

// wParam, the mask of styles to change, is 0, which stands for the whole set. To add a style, OR
// it with GetExtendedStyle first, or the others are dropped.
DWORD CListCtrl::SetExtendedStyle(DWORD exStyle) {
    return static_cast<DWORD>(::SendMessage(m_hWnd, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, static_cast<LPARAM>(exStyle)));
}

DWORD CListCtrl::GetExtendedStyle() const {
    return static_cast<DWORD>(::SendMessage(m_hWnd, LVM_GETEXTENDEDLISTVIEWSTYLE));
}

int CListCtrl::InsertColumn(int column, const LVCOLUMN* info) {
    return static_cast<int>(::SendMessage(m_hWnd, LVM_INSERTCOLUMN, static_cast<WPARAM>(column), Ptr(info)));
}

int CListCtrl::InsertColumn(int column, const char* heading, int format, int width, int subItem) {
    LVCOLUMN info;
    // The mask grows with the arguments given: heading and format alone make 0x5, a width of 80
    // makes it 0x7, and a subItem as well makes it 0xF.
    info.mask = LVCF_TEXT | LVCF_FMT;
    info.fmt = format;
    info.pszText = const_cast<char*>(heading ? heading : "");
    // Only -1 means "not given"; a width of 0 is sent as a real width.
    if (width != -1) {
        info.mask |= LVCF_WIDTH;
        info.cx = width;
    }
    if (subItem != -1) {
        info.mask |= LVCF_SUBITEM;
        info.iSubItem = subItem;
    }
    return InsertColumn(column, &info);
}

BOOL CListCtrl::DeleteColumn(int column) {
    return static_cast<BOOL>(::SendMessage(m_hWnd, LVM_DELETECOLUMN, static_cast<WPARAM>(column)));
}

// The caller sets info->mask to choose the fields and, for LVCF_TEXT, supplies pszText and
// cchTextMax.
BOOL CListCtrl::GetColumn(int column, LVCOLUMN* info) const {
    return static_cast<BOOL>(::SendMessage(m_hWnd, LVM_GETCOLUMN, static_cast<WPARAM>(column), Ptr(info)));
}

BOOL CListCtrl::SetColumn(int column, const LVCOLUMN* info) {
    return static_cast<BOOL>(::SendMessage(m_hWnd, LVM_SETCOLUMN, static_cast<WPARAM>(column), Ptr(info)));
}

int CListCtrl::GetColumnWidth(int column) const {
    return static_cast<int>(::SendMessage(m_hWnd, LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(column)));
}

// MAKELPARAM keeps the low 16 bits of the width, so LVSCW_AUTOSIZE (-1) travels as 0xFFFF and
// LVSCW_AUTOSIZE_USEHEADER (-2) as 0xFFFE.
BOOL CListCtrl::SetColumnWidth(int column, int width) {
    return static_cast<BOOL>(
        ::SendMessage(m_hWnd, LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(column), MAKELPARAM(width, 0)));
}

CHeaderCtrl* CListCtrl::GetHeaderCtrl() const {
    return static_cast<CHeaderCtrl*>(FromHandle(reinterpret_cast<HWND>(::SendMessage(m_hWnd, LVM_GETHEADER))));
}

int CListCtrl::GetItemCount() const { return static_cast<int>(::SendMessage(m_hWnd, LVM_GETITEMCOUNT)); }

int CListCtrl::InsertItem(const LVITEM* item) {
    return static_cast<int>(::SendMessage(m_hWnd, LVM_INSERTITEM, 0, Ptr(item)));
}

// Only the text is set; row data needs a later SetItemData. Use the returned index for that, as a
// sorted list may place the row elsewhere.
int CListCtrl::InsertItem(int index, const char* text) {
    LVITEM item;
    item.mask = LVIF_TEXT;
    item.iItem = index;
    item.pszText = const_cast<char*>(text ? text : "");
    return InsertItem(&item);
}

// Later rows move up by one, so a loop that deletes several should run from the highest index
// down.
BOOL CListCtrl::DeleteItem(int index) {
    return static_cast<BOOL>(::SendMessage(m_hWnd, LVM_DELETEITEM, static_cast<WPARAM>(index)));
}

BOOL CListCtrl::DeleteAllItems() { return static_cast<BOOL>(::SendMessage(m_hWnd, LVM_DELETEALLITEMS)); }

BOOL CListCtrl::GetItem(LVITEM* item) const {
    return static_cast<BOOL>(::SendMessage(m_hWnd, LVM_GETITEM, 0, Ptr(item)));
}

BOOL CListCtrl::SetItem(const LVITEM* item) {
    return static_cast<BOOL>(::SendMessage(m_hWnd, LVM_SETITEM, 0, Ptr(item)));
}

CString CListCtrl::GetItemText(int index, int subItem) const {
    // The message copies into a buffer of a given size, so grow it until the text fits.
    std::vector<char> buffer(256);
    for (;;) {
        const int n = GetItemText(index, subItem, buffer.data(), static_cast<int>(buffer.size()));
        // A count of size - 1 may mean the text was cut, so only a smaller one is accepted. A text
        // of 255 characters fills the first buffer, and a second pass with 512 confirms it.
        if (n < static_cast<int>(buffer.size()) - 1) return CString(buffer.data(), n);
        buffer.resize(buffer.size() * 2);
    }
}

// size counts the terminating zero. The row travels in wParam, so iItem and mask stay 0.
int CListCtrl::GetItemText(int index, int subItem, char* buffer, int size) const {
    LVITEM item;
    item.iSubItem = subItem;
    item.pszText = buffer;
    item.cchTextMax = size;
    return static_cast<int>(::SendMessage(m_hWnd, LVM_GETITEMTEXT, static_cast<WPARAM>(index), Ptr(&item)));
}

BOOL CListCtrl::SetItemText(int index, int subItem, const char* text) {
    LVITEM item;
    item.iSubItem = subItem;
    item.pszText = const_cast<char*>(text ? text : "");
    return static_cast<BOOL>(::SendMessage(m_hWnd, LVM_SETITEMTEXT, static_cast<WPARAM>(index), Ptr(&item)));
}

DWORD_PTR CListCtrl::GetItemData(int index) const {
    LVITEM item;
    item.mask = LVIF_PARAM;
    item.iItem = index;
    // A failed read and a stored value of 0 look the same to the caller.
    return GetItem(&item) ? static_cast<DWORD_PTR>(item.lParam) : 0;
}

BOOL CListCtrl::SetItemData(int index, DWORD_PTR data) {
    LVITEM item;
    item.mask = LVIF_PARAM;
    item.iItem = index;
    item.lParam = static_cast<LPARAM>(data);
    return SetItem(&item);
}

// Only bits in mask change: state LVIS_SELECTED (0x2) with mask 0x3 selects the row and also
// clears its focus.
BOOL CListCtrl::SetItemState(int index, UINT state, UINT mask) {
    LVITEM item;
    item.state = state;
    item.stateMask = mask;
    return SetItemState(index, &item);
}

BOOL CListCtrl::SetItemState(int index, LVITEM* item) {
    return static_cast<BOOL>(
        ::SendMessage(m_hWnd, LVM_SETITEMSTATE, static_cast<WPARAM>(static_cast<std::intptr_t>(index)), Ptr(item)));
}

UINT CListCtrl::GetItemState(int index, UINT mask) const {
    return static_cast<UINT>(
        ::SendMessage(m_hWnd, LVM_GETITEMSTATE, static_cast<WPARAM>(index), static_cast<LPARAM>(mask)));
}

UINT CListCtrl::GetSelectedCount() const { return static_cast<UINT>(::SendMessage(m_hWnd, LVM_GETSELECTEDCOUNT)); }

// To walk the selected rows, start with -1 and LVNI_SELECTED, then pass each result back as start
// until -1 comes back.
int CListCtrl::GetNextItem(int start, int flags) const {
    return static_cast<int>(::SendMessage(
        m_hWnd, LVM_GETNEXTITEM, static_cast<WPARAM>(static_cast<std::intptr_t>(start)), static_cast<LPARAM>(flags)));
}

int CListCtrl::FindItem(LVFINDINFO* info, int start) const {
    return static_cast<int>(
        ::SendMessage(m_hWnd, LVM_FINDITEM, static_cast<WPARAM>(static_cast<std::intptr_t>(start)), Ptr(info)));
}

// compare receives the rows' lParam values, not their indices, so set the item data beforehand.
// Indices held from before the sort may then name other rows.
BOOL CListCtrl::SortItems(PFNLVCOMPARE compare, DWORD_PTR data) {
    return static_cast<BOOL>(
        ::SendMessage(m_hWnd, LVM_SORTITEMS, static_cast<WPARAM>(data), reinterpret_cast<LPARAM>(compare)));
}

BOOL CListCtrl::EnsureVisible(int index, BOOL partialOk) {
    return static_cast<BOOL>(
        ::SendMessage(m_hWnd, LVM_ENSUREVISIBLE, static_cast<WPARAM>(index), static_cast<LPARAM>(partialOk)));
}

// Both distances are signed; negative ones scroll left or up.
BOOL CListCtrl::Scroll(CSize size) {
    return static_cast<BOOL>(::SendMessage(m_hWnd, LVM_SCROLL, static_cast<WPARAM>(static_cast<std::intptr_t>(size.cx)),
                                           static_cast<LPARAM>(size.cy)));
}

int CListCtrl::GetTopIndex() const { return static_cast<int>(::SendMessage(m_hWnd, LVM_GETTOPINDEX)); }

int CListCtrl::GetCountPerPage() const { return static_cast<int>(::SendMessage(m_hWnd, LVM_GETCOUNTPERPAGE)); }

BOOL CListCtrl::GetItemRect(int index, CRect* rect, UINT code) const {
    if (!rect) return FALSE;
    // left carries the LVIR_ code in and the rectangle's edge out, so it must be set before every
    // send. That write is also why null is turned away first.
    rect->left = static_cast<int>(code);
    return static_cast<BOOL>(::SendMessage(m_hWnd, LVM_GETITEMRECT, static_cast<WPARAM>(index), Ptr(rect)));
}

BOOL CListCtrl::GetSubItemRect(int index, int subItem, int code, CRect& rect) const {
    // Two inputs share the output rectangle here: left holds the part wanted, top the column.
    rect.left = code;
    rect.top = subItem;
    return static_cast<BOOL>(::SendMessage(m_hWnd, LVM_GETSUBITEMRECT, static_cast<WPARAM>(index), Ptr(&rect)));
}

int CListCtrl::HitTest(CPoint pt, UINT* flags) const {
    LVHITTESTINFO info;
    info.pt = pt;
    const int index = HitTest(&info);
    // The flags are filled in by the message, so they are copied only after the other overload
    // returns.
    if (flags) *flags = info.flags;
    return index;
}

int CListCtrl::HitTest(LVHITTESTINFO* info) const {
    return static_cast<int>(::SendMessage(m_hWnd, LVM_HITTEST, 0, Ptr(info)));
}

int CListCtrl::SubItemHitTest(LVHITTESTINFO* info) {
    return static_cast<int>(::SendMessage(m_hWnd, LVM_SUBITEMHITTEST, 0, Ptr(info)));
}

BOOL CListCtrl::RedrawItems(int first, int last) {
    return static_cast<BOOL>(
        ::SendMessage(m_hWnd, LVM_REDRAWITEMS, static_cast<WPARAM>(first), static_cast<LPARAM>(last)));
}

BOOL CListCtrl::Update(int index) {
    return static_cast<BOOL>(::SendMessage(m_hWnd, LVM_UPDATE, static_cast<WPARAM>(index)));
}

int CListCtrl::GetStringWidth(const char* text) const {
    return static_cast<int>(::SendMessage(m_hWnd, LVM_GETSTRINGWIDTH, 0, Ptr(text)));
}
