// The list view ("SysListView32") in report view: rows of cells under a column header, selection
// and focus states with their notifications, owner-drawn rows, scrolling through the window's own
// scroll bars, and the keys and clicks of the classic control.
//
// The header is a child window at the top of the client area; the rows fill the rest. Vertical
// scrolling goes by whole rows (the scroll position is the top row), horizontal by pixels.
#include <algorithm>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/ClassProc.h"
#include "platform/CommonControlSupport.h"
#include "platform/DC.h"
#include "platform/FontEngine.h"
#include "platform/HeaderCtrl.h"
#include "platform/ListCtrl.h"
#include "platform/ListCtrlDefs.h"
#include "platform/PaintDC.h"
#include "platform/SettlingLayout.h"
#include "platform/String.h"
#include "platform/WindowManager.h"
#include "platform/Wnd.h"

namespace {

// Both margins are taken off at the two sides of a cell in DrawRow, and SetColumnWidth adds them
// back when it sizes a column to its text, so the two must use the same values.
constexpr int kLabelMargin = 2;   // text inset of the first column
constexpr int kCellMargin = 6;    // text inset of the other columns
constexpr int kHeaderPadding = 6; // header height over the font's height
constexpr int kRowPadding = 2;    // row height over the font's height
constexpr int kWheelLines = 3;    // rows per wheel notch
// Pixels moved by the left and right keys and by the line arrows of the horizontal scroll bar.
constexpr int kHorizontalLine = 8;

// Holds the whole state of a list view window and answers its messages. WindowProc unpacks a
// message and hands it to one of the methods below. Those that change rows or columns edit the
// vectors first, then call Layout to clamp the scroll position and refresh bars and header, then
// invalidate. Anything sent to the owner can delete rows or destroy the window, so code that goes
// on after a send tests a local copy of the handle with IsWindow and checks its indexes again.
class CListViewProc : public CClassProc {
public:
    LRESULT WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // The position in m_columns decides which cell text is shown. subItem is stored and handed
    // back by GetColumn but plays no part in finding a text.
    struct Column {
        int fmt = LVCFMT_LEFT;
        int width = 0;
        CString text;
        int subItem = 0;
    };
    struct Item {
        // May be shorter than m_columns. SetItemText grows it on demand and CellText supplies the
        // empty string past its end.
        std::vector<CString> texts; // by column; missing ones are empty
        UINT state = 0;
        LPARAM lParam = 0;
    };

    int Count() const { return static_cast<int>(m_items.size()); }
    bool ValidItem(int index) const { return index >= 0 && index < Count(); }
    bool ValidColumn(int index) const { return index >= 0 && index < static_cast<int>(m_columns.size()); }
    DWORD Style() const { return ControlStyle(m_hwnd); }
    // Owner-drawn rows count as full-row even without the extended style, so a click on any column
    // of theirs selects.
    bool FullRow() const { return (Style() & LVS_OWNERDRAWFIXED) || (m_exStyle & LVS_EX_FULLROWSELECT); }
    bool Alive() const { return ::IsWindow(m_hwnd) != FALSE; }

    // ---- geometry
    int HeaderHeight() const;
    // Not const: it fills m_rowHeight and may send WM_MEASUREITEM to the parent, which can run any
    // owner code.
    int RowHeight();
    CRect RowsArea() const;
    int TotalWidth() const;
    int ColumnLeft(int column) const;
    // Counts rows that fit whole and can be 0 in a very low window, hence the std::max(..., 1) at
    // the callers that step or clamp by it.
    int CountPerPage();
    CRect RowBounds(int index);
    CRect CellRect(int index, int column);
    int HitTest(LVHITTESTINFO& info, bool subItems);
    void Layout();
    void UpdateScrollBars();
    void PlaceHeader();
    void EnsureHeader();
    void SetTop(int top);
    void SetScrollX(int x);
    BOOL EnsureVisible(int index, bool partialOk);
    void InvalidateItem(int index);
    void InvalidateRows();

    // ---- painting
    void Paint();
    void DrawRow(CDC& dc, int index, const CRect& paint);
    const CString& CellText(const Item& item, int column) const;

    // ---- columns
    LRESULT InsertColumn(int index, const LVCOLUMN* column);
    BOOL DeleteColumn(int index);
    BOOL SetColumnWidth(int index, int width);
    BOOL GetColumn(int index, LVCOLUMN* column) const;
    BOOL SetColumn(int index, const LVCOLUMN* column);
    void SyncHeaderItem(int index);

    // ---- items
    LRESULT InsertItem(const LVITEM* item);
    BOOL DeleteItem(int index);
    BOOL DeleteAllItems();
    BOOL GetItem(LVITEM* item) const;
    BOOL SetItem(const LVITEM* item);
    BOOL SetItemText(int index, int subItem, const char* text);
    int CopyItemText(int index, LVITEM* item) const;
    // Changes the masked state bits of one item with LVN_ITEMCHANGING (non-zero refuses) and
    // LVN_ITEMCHANGED; keeps one focused item, and one selected item with LVS_SINGLESEL.
    bool ChangeState(int index, UINT state, UINT mask);
    void SelectOnly(int index);
    void DeselectAll();
    int GetNextItem(int start, UINT flags) const;
    int FindItem(int start, const LVFINDINFO* info) const;
    BOOL SortItems(PFNLVCOMPARE compare, LPARAM data);
    int SelectedCount() const;

    // ---- input
    void OnButtonDown(UINT message, WPARAM keys, CPoint pt);
    void OnButtonUp(UINT message, WPARAM wParam, LPARAM lParam);
    void OnKeyDown(WPARAM vk, LPARAM lParam);
    void OnScroll(int bar, int code);
    void OnWheel(int delta);
    LRESULT OnHeaderNotify(WPARAM wParam, NMHEADER* nm);
    LRESULT SendActivate(int code, int item, int subItem, CPoint pt, UINT keys);

    // Set by WindowProc at the start of every message, before any method reads it.
    HWND m_hwnd = nullptr;
    HWND m_header = nullptr;
    std::unique_ptr<CHeaderCtrl> m_headerObject;
    std::vector<Column> m_columns;
    std::vector<Item> m_items;
    DWORD m_exStyle = 0;
    // CLR_NONE here or in m_textBkColor means that the fill is left out when painting.
    COLORREF m_bkColor = kControlWindow;
    COLORREF m_textColor = kControlText;
    COLORREF m_textBkColor = kControlWindow;
    // Index of the first row shown. Layout and SetTop keep it between 0 and the row count less one
    // page, so the last page stays full when there are enough rows.
    int m_top = 0;
    // Pixels the columns are shifted to the left; header and cells both subtract it.
    int m_scrollX = 0;
    int m_rowHeight = 0; // 0 until measured
    // Wheel movement not yet turned into rows, in units of 1/WHEEL_DELTA row; OnWheel leaves less
    // than one row here.
    int m_wheelRest = 0;
    // Layout does its work through this object, because showing or hiding a scroll bar can alter
    // the client size that the same work depends on.
    CSettlingLayout m_layout;
    // A counter instead of a flag, so that a nested change does not end the outer one's silence.
    // OnHeaderNotify returns at once while it is not zero.
    int m_syncingHeader = 0; // header notifications caused by our own changes are not the user's
    // A press inside the control, reported as a click when the button comes up.
    UINT m_pressButton = 0;
    // Row under the press, -1 when it hit none. DeleteItem moves it along or clears it when rows
    // go before the release.
    int m_pressItem = -1;
    int m_pressSubItem = 0;
    CPoint m_pressPt;
    UINT m_pressKeys = 0;
};

// ---------------------------------------------------------------------------------------------
// Geometry

int CListViewProc::HeaderHeight() const {
    // Without a header the rows start at 0. Otherwise a font 13 high gives 13 + 6 = 19, used both
    // as the height of the header window and as the top of RowsArea, which keeps the two flush.
    if (Style() & LVS_NOCOLUMNHEADER) return 0;
    return ControlFontInstance(m_hwnd).Height() + kHeaderPadding;
}

// Measured once and then taken from m_rowHeight until WM_SETFONT sets that back to 0. A font 13
// high gives rows of 13 + 2 = 15, which is also the suggestion an owner gets in itemHeight and may
// overwrite.
int CListViewProc::RowHeight() {
    if (m_rowHeight > 0) return m_rowHeight;
    int height = ControlFontInstance(m_hwnd).Height() + kRowPadding;
    if (Style() & LVS_OWNERDRAWFIXED) {
        // The owner usually measures its font after making the control, so it is asked only once
        // there is a row to show; until then the font decides.
        if (m_items.empty()) return height;
        MEASUREITEMSTRUCT measure;
        measure.CtlType = ODT_LISTVIEW;
        measure.CtlID = static_cast<UINT>(ControlId(m_hwnd));
        measure.itemHeight = static_cast<UINT>(height);
        // The handle is copied because the owner may destroy the window while it answers; the test
        // after the send then needs no member.
        const HWND hwnd = m_hwnd;
        if (HWND parent = ControlParent(hwnd)) {
            ::SendMessage(parent, WM_MEASUREITEM, measure.CtlID, reinterpret_cast<LPARAM>(&measure));
        }
        if (!::IsWindow(hwnd)) return height;
        // Paint, HitTest, CountPerPage and LVM_SCROLL divide by the row height, so an owner's
        // answer of 0 must not get through.
        height = std::max(static_cast<int>(measure.itemHeight), 1);
    }
    m_rowHeight = height;
    return height;
}

CRect CListViewProc::RowsArea() const {
    CRect client = ControlClientRect(m_hwnd);
    // In a client area lower than the header the top is cut to the bottom, giving an empty area
    // instead of one turned upside down.
    client.top = std::min(HeaderHeight(), client.bottom);
    return client;
}

int CListViewProc::TotalWidth() const {
    int width = 0;
    for (const Column& c : m_columns)
        width += c.width;
    return width;
}

// Left edge in client coordinates, negative for columns scrolled out. With widths 50, 80 and 40
// and m_scrollX 30, column 2 starts at -30 + 50 + 80 = 100.
int CListViewProc::ColumnLeft(int column) const {
    int x = -m_scrollX;
    for (int i = 0; i < column && i < static_cast<int>(m_columns.size()); ++i)
        x += m_columns[static_cast<size_t>(i)].width;
    return x;
}

// An area 100 high with rows of 15 gives 6; the seventh row, cut by the bottom edge, is not
// counted.
int CListViewProc::CountPerPage() { return std::max(RowsArea().Height(), 0) / RowHeight(); }

// Works for rows out of view as well; those above the top row get a position above the area. With
// the area at 19, rows of 15 and m_top 3, row 5 spans 19 + 2 * 15 = 49 to 64. The width is that of
// the columns, not of the client area.
CRect CListViewProc::RowBounds(int index) {
    const CRect area = RowsArea();
    const int height = RowHeight();
    const int top = area.top + (index - m_top) * height;
    return CRect(-m_scrollX, top, TotalWidth() - m_scrollX, top + height);
}

// The column must be valid, since it indexes m_columns directly; callers check it or loop over the
// columns.
CRect CListViewProc::CellRect(int index, int column) {
    CRect r = RowBounds(index);
    r.left = ColumnLeft(column);
    r.right = r.left + m_columns[static_cast<size_t>(column)].width;
    return r;
}

// Reads info.pt and fills in the rest. The result is the row or -1, and on every miss iItem is -1
// and iSubItem 0. With subItems the column hit is reported; without it the question is whether the
// point stands for the row as a whole, so iSubItem stays 0.
int CListViewProc::HitTest(LVHITTESTINFO& info, bool subItems) {
    const CRect client = ControlClientRect(m_hwnd);
    info.flags = 0;
    info.iItem = -1;
    info.iSubItem = 0;
    // These flags combine: a point left of and above the client area gets both. They matter while
    // the mouse is captured or when a caller asks about a point outside.
    if (info.pt.y < 0) info.flags |= LVHT_ABOVE;
    if (info.pt.y >= client.bottom) info.flags |= LVHT_BELOW;
    if (info.pt.x < 0) info.flags |= LVHT_TOLEFT;
    if (info.pt.x >= client.right) info.flags |= LVHT_TORIGHT;
    if (info.flags) return -1;
    info.flags = LVHT_NOWHERE;
    const CRect area = RowsArea();
    if (info.pt.y < area.top) return -1; // on the header
    // With the area at 19, rows of 15 and m_top 3, a point at y 50 gives 3 + 31 / 15 = row 5. The
    // space under the last row yields an index past the end, which the next test turns into a
    // miss.
    const int row = m_top + (info.pt.y - area.top) / RowHeight();
    if (!ValidItem(row)) return -1;
    int column = -1;
    for (int c = 0; c < static_cast<int>(m_columns.size()); ++c) {
        const int left = ColumnLeft(c);
        // The right edge belongs to the next column, so neighbours do not overlap and a column of
        // width 0 cannot be hit.
        if (info.pt.x >= left && info.pt.x < left + m_columns[static_cast<size_t>(c)].width) {
            column = c;
            break;
        }
    }
    // Right of the last column is a miss even with full-row selection.
    if (column < 0) return -1;
    // Without full-row selection only the first column stands for the row.
    if (!subItems && column > 0 && !FullRow()) return -1;
    info.flags = LVHT_ONITEMLABEL;
    info.iItem = row;
    info.iSubItem = subItems ? column : 0;
    return row;
}

// Does nothing while the header window exists, so it can be called from WM_CREATE, InsertColumn
// and LVM_GETHEADER alike.
void CListViewProc::EnsureHeader() {
    if (m_header && ::IsWindow(m_header)) return;
    DWORD style = WS_CHILD;
    // With LVS_NOCOLUMNHEADER the header is still created, just not visible, so the column
    // messages have a window to go to.
    if (!(Style() & LVS_NOCOLUMNHEADER)) style |= WS_VISIBLE;
    if (!(Style() & LVS_NOSORTHEADER)) style |= HDS_BUTTONS;
    // Created with no size; PlaceHeader gives it its place at the end of Layout.
    m_header = CreateWindowEx(0, WC_HEADER, "", style, 0, 0, 0, 0, m_hwnd, 0);
    if (!m_header) return;
    ::SendMessage(m_header, WM_SETFONT, reinterpret_cast<WPARAM>(ControlFont(m_hwnd)), FALSE);
    // A real header object, so that GetHeaderCtrl hands out what it says it does.
    m_headerObject = std::make_unique<CHeaderCtrl>();
    m_headerObject->SubclassWindow(m_header);
}

void CListViewProc::PlaceHeader() {
    if (!m_header || !::IsWindow(m_header)) return;
    // The window is shifted by the scroll offset, so its titles move with the cells. Columns of
    // 500 in a client area of 300, scrolled by 40, give -40 to max(500, 340) - 40 = 460. Columns
    // of 200, not scrolled, give 0 to 300.
    const CRect client = ControlClientRect(m_hwnd);
    // The header runs on past the last column to the right edge, as an empty title.
    const CRect want(-m_scrollX, 0, std::max(TotalWidth(), client.Width() + m_scrollX) - m_scrollX, HeaderHeight());
    CWindowManager* wm = CWindowManager::Current();
    const CWindowManager::Window* w = wm ? wm->Find(m_header) : nullptr;
    // A header already in place is left alone, which spares a move and a repaint on every Layout.
    if (!w || w->rect == want) return;
    CWnd::FromHandle(m_header)->MoveWindow(want, TRUE);
}

// Publishes range, page and position of both bars. m_top and m_scrollX must be clamped before, as
// Layout does.
void CListViewProc::UpdateScrollBars() {
    CWindowManager* wm = CWindowManager::Current();
    if (!wm || (Style() & LVS_NOSCROLL)) return;
    const HWND hwnd = m_hwnd;
    SCROLLINFO vertical;
    vertical.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    vertical.nMin = 0;
    // The range includes its maximum, hence the -1. Ten rows with a page of 6 give 0 to 9, and the
    // furthest position is 9 - 6 + 1 = 4, the same limit that Layout and SetTop clamp to.
    vertical.nMax = std::max(Count() - 1, 0);
    vertical.nPage = static_cast<UINT>(std::max(CountPerPage(), 1));
    vertical.nPos = m_top;
    wm->SetScrollInfo(hwnd, SB_VERT, vertical, true);
    // Setting a scroll bar can send messages, so the window is checked before the members are used
    // for the second bar.
    if (!::IsWindow(hwnd)) return;
    SCROLLINFO horizontal;
    horizontal.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    horizontal.nMin = 0;
    // Same scheme in pixels: columns of 500 in a client width of 300 give 0 to 499 with a page of
    // 300, so the furthest offset is 200.
    horizontal.nMax = std::max(TotalWidth() - 1, 0);
    horizontal.nPage = static_cast<UINT>(std::max(ControlClientRect(hwnd).Width(), 1));
    horizontal.nPos = m_scrollX;
    wm->SetScrollInfo(hwnd, SB_HORZ, horizontal, true);
}

// To be called after any change to rows, columns, font or size. It brings the scroll position back
// into range first, since UpdateScrollBars publishes it, and places the header last.
void CListViewProc::Layout() {
    const bool settled = m_layout.Run(m_hwnd, [this] {
        const int perPage = CountPerPage();
        // After rows are deleted the list moves up to fill the page: with 10 rows and a page of 6,
        // an m_top of 7 becomes 4. With fewer rows than a page the limit is 0.
        m_top = std::clamp(m_top, 0, std::max(Count() - std::max(perPage, 1), 0));
        m_scrollX = std::clamp(m_scrollX, 0, std::max(TotalWidth() - ControlClientRect(m_hwnd).Width(), 0));
        UpdateScrollBars();
    });
    // The header is placed from the final client width and scroll offset, so it waits until the
    // layout reports that it has settled.
    if (settled) PlaceHeader();
}

// Takes any value and clamps it, so callers may pass m_top - 1 at the top or the row count to
// reach the end.
void CListViewProc::SetTop(int top) {
    top = std::clamp(top, 0, std::max(Count() - std::max(CountPerPage(), 1), 0));
    if (top == m_top) return;
    m_top = top;
    if (!(Style() & LVS_NOSCROLL)) {
        SCROLLINFO info;
        // Just the position is passed; range and page stay as UpdateScrollBars set them.
        info.fMask = SIF_POS;
        info.nPos = m_top;
        if (CWindowManager* wm = CWindowManager::Current()) wm->SetScrollInfo(m_hwnd, SB_VERT, info, true);
    }
    InvalidateRows();
}

void CListViewProc::SetScrollX(int x) {
    x = std::clamp(x, 0, std::max(TotalWidth() - ControlClientRect(m_hwnd).Width(), 0));
    if (x == m_scrollX) return;
    m_scrollX = x;
    // With LVS_NOSCROLL the offset still changes and the content still moves; just the bar is left
    // out.
    if (!(Style() & LVS_NOSCROLL)) {
        SCROLLINFO info;
        info.fMask = SIF_POS;
        info.nPos = m_scrollX;
        if (CWindowManager* wm = CWindowManager::Current()) wm->SetScrollInfo(m_hwnd, SB_HORZ, info, true);
    }
    // The header is a window of its own that invalidating the rows does not reach, so it has to be
    // moved along with them.
    PlaceHeader();
    InvalidateRows();
}

// Scrolls no further than needed: a row above the page becomes the top row, a row below it becomes
// the last whole row, and one already in view moves nothing.
BOOL CListViewProc::EnsureVisible(int index, bool partialOk) {
    if (!ValidItem(index)) return FALSE;
    const int perPage = CountPerPage();
    if (index < m_top) {
        SetTop(index);
    } else if (index >= m_top + perPage) {
        // A row cut by the bottom edge stays where it is when a part of it is enough.
        const bool partlyShown = index == m_top + perPage && RowBounds(index).top < RowsArea().bottom;
        // The row is put at the bottom of the page: index 12 with a page of 6 gives a top of 7,
        // showing rows 7 to 12. A page of 0 counts as 1, which makes the row itself the top.
        if (!(partialOk && partlyShown)) SetTop(index - std::max(perPage, 1) + 1);
    }
    return TRUE;
}

void CListViewProc::InvalidateItem(int index) {
    if (!ValidItem(index)) return;
    CRect row = RowBounds(index);
    const CRect area = RowsArea();
    // Widened to the full width of the area, beyond the columns. The intersection then keeps the
    // header out and leaves nothing to invalidate for a row out of view.
    row.left = area.left;
    row.right = area.right;
    row = row & area;
    if (!row.IsRectEmpty()) ::InvalidateRect(m_hwnd, &row, TRUE);
}

void CListViewProc::InvalidateRows() {
    const CRect area = RowsArea();
    if (!area.IsRectEmpty()) ::InvalidateRect(m_hwnd, &area, TRUE);
}

// ---------------------------------------------------------------------------------------------
// Painting

const CString& CListViewProc::CellText(const Item& item, int column) const {
    // Static, because the function returns a reference that must outlive the call.
    static const CString empty;
    return column < static_cast<int>(item.texts.size()) ? item.texts[static_cast<size_t>(column)] : empty;
}

// Fills the part to be painted with the background and draws the rows that touch it, from the
// first such row down.
void CListViewProc::Paint() {
    const HWND hwnd = m_hwnd;
    // Made before any early return, because its begin and end of painting are what mark the window
    // as painted; without them WM_PAINT would keep coming.
    CPaintDC dc(CWnd::FromHandle(hwnd));
    const CRect area = RowsArea();
    const CRect paint = dc.m_ps.rcPaint & area;
    if (paint.IsRectEmpty()) return;
    // May ask the owner for the row height, which is why the window is checked again before
    // anything is drawn.
    const int height = RowHeight();
    if (!::IsWindow(hwnd)) return;
    // Keeps rows, and whatever an owner draws, off the header strip.
    dc.IntersectClipRect(area);
    if (m_bkColor != CLR_NONE) dc.FillSolidRect(paint, m_bkColor);
    dc.SelectObject(ControlFont(hwnd));
    // With the area at 19 and rows of 15, a paint rectangle starting at 49 begins (49 - 19) / 15 =
    // 2 rows below the top row, so the rows above it are skipped.
    const int first = m_top + (paint.top - area.top) / height;
    // The count is read again on each pass, since an owner drawing a row may change the list.
    for (int i = first; i < Count(); ++i) {
        const CRect row = RowBounds(i);
        if (row.top >= paint.bottom) break;
        DrawRow(dc, i, paint);
        if (!::IsWindow(hwnd)) return;
    }
}

void CListViewProc::DrawRow(CDC& dc, int index, const CRect& paint) {
    const Item& item = m_items[static_cast<size_t>(index)];
    const bool focused = ControlHasFocus(m_hwnd);
    // Without the focus a selection is hidden, though kept in the state, unless LVS_SHOWSELALWAYS
    // is set.
    const bool selected = (item.state & LVIS_SELECTED) && (focused || (Style() & LVS_SHOWSELALWAYS));
    const bool focusShown = focused && (item.state & LVIS_FOCUSED);
    const CRect bounds = RowBounds(index);

    if (Style() & LVS_OWNERDRAWFIXED) {
        DRAWITEMSTRUCT draw;
        draw.CtlType = ODT_LISTVIEW;
        draw.CtlID = static_cast<UINT>(ControlId(m_hwnd));
        draw.itemID = static_cast<UINT>(index);
        draw.itemAction = ODA_DRAWENTIRE;
        draw.itemState = (selected ? UINT{ODS_SELECTED} : 0u) | (focusShown ? UINT{ODS_FOCUS} : 0u);
        draw.hwndItem = m_hwnd;
        draw.hDC = &dc;
        // The whole row across all columns; its left is negative when the list is scrolled
        // sideways.
        draw.rcItem = bounds;
        draw.itemData = static_cast<std::uintptr_t>(item.lParam);
        // Saved and restored around the owner's drawing, so that fonts, colours or clipping it
        // leaves behind do not reach the next row.
        const int saved = dc.SaveDC();
        if (HWND parent = ControlParent(m_hwnd)) {
            ::SendMessage(parent, WM_DRAWITEM, draw.CtlID, reinterpret_cast<LPARAM>(&draw));
        }
        dc.RestoreDC(saved);
        // The owner draws everything in its row, including selection and focus. The item reference
        // is not used after the send, as the owner may have changed the vector it points into.
        return;
    }

    // The inactive pair comes into play for rows that stay marked under LVS_SHOWSELALWAYS while
    // another window has the focus.
    const COLORREF highlight = focused ? kControlHighlight : kControlInactiveHighlight;
    const COLORREF highlightText = focused ? kControlHighlightText : kControlText;
    dc.SetBkMode(TRANSPARENT);
    for (int c = 0; c < static_cast<int>(m_columns.size()); ++c) {
        const CRect cell = CellRect(index, c);
        // Skips columns of no width and those outside the part being painted.
        if (cell.IsRectEmpty() || cell.right <= paint.left || cell.left >= paint.right) continue;
        // Without full-row selection just the first column is highlighted, the same part of the
        // row that HitTest accepts for selecting.
        const bool lit = selected && (c == 0 || FullRow());
        if (lit) {
            dc.FillSolidRect(cell, highlight);
        } else if (m_textBkColor != CLR_NONE) {
            dc.FillSolidRect(cell, m_textBkColor);
        }
        const CString& text = CellText(item, c);
        if (text.IsEmpty()) continue;
        CRect inside = cell;
        const int margin = c == 0 ? kLabelMargin : kCellMargin;
        // Taken off both sides: a first column 50 wide leaves 46 for text, another column 38. A
        // column of 12 or less beyond the first has no room left and shows no text.
        inside.DeflateRect(margin, 0);
        if (inside.IsRectEmpty()) continue;
        UINT align = DT_LEFT;
        const int fmt = m_columns[static_cast<size_t>(c)].fmt & LVCFMT_JUSTIFYMASK;
        if (fmt == LVCFMT_RIGHT) align = DT_RIGHT;
        if (fmt == LVCFMT_CENTER) align = DT_CENTER;
        dc.SetTextColor(lit ? highlightText : m_textColor);
        // Clipping can only be narrowed by IntersectClipRect. Without the restore after the text,
        // the next cell would be cut down to the overlap with this one, which is nothing.
        const int saved = dc.SaveDC();
        dc.IntersectClipRect(inside);
        // DT_NOPREFIX shows an ampersand in the text as it is instead of underlining the letter
        // after it.
        dc.DrawText(text, &inside, align | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        dc.RestoreDC(saved);
    }
    // Drawn after the cells, whose fills would otherwise cover it.
    if (focusShown && !m_columns.empty()) dc.DrawFocusRect(FullRow() ? bounds : CellRect(index, 0));
}

// ---------------------------------------------------------------------------------------------
// Columns

void CListViewProc::SyncHeaderItem(int index) {
    if (!m_header || !ValidColumn(index)) return;
    const Column& c = m_columns[static_cast<size_t>(index)];
    HDITEM item;
    item.mask = HDI_TEXT | HDI_WIDTH | HDI_FORMAT;
    item.cxy = c.width;
    item.pszText = const_cast<char*>(c.text.GetString());
    item.fmt = (c.fmt & LVCFMT_JUSTIFYMASK) | HDF_STRING;
    // The header answers a change with notifications. Counted as our own, they neither reach the
    // owner nor write the width back through OnHeaderNotify.
    ++m_syncingHeader;
    ::SendMessage(m_header, HDM_SETITEM, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    --m_syncingHeader;
}

// Returns the position the column got, or -1 for a null column or a negative index. An index past
// the end appends: 10 with three columns becomes 3.
LRESULT CListViewProc::InsertColumn(int index, const LVCOLUMN* column) {
    if (!column || index < 0) return -1;
    index = std::min(index, static_cast<int>(m_columns.size()));
    Column c;
    if (column->mask & LVCF_FMT) c.fmt = column->fmt;
    if (column->mask & LVCF_WIDTH) c.width = std::max(column->cx, 0);
    if ((column->mask & LVCF_TEXT) && column->pszText) c.text = column->pszText;
    c.subItem = (column->mask & LVCF_SUBITEM) ? column->iSubItem : index;
    m_columns.insert(m_columns.begin() + index, c);
    for (Item& item : m_items) {
        // Texts from this position on move right with their columns. Texts "a", "b" and a new
        // column 1 become "a", "", "b". A row whose texts end before the position needs nothing,
        // as missing ones read as empty.
        if (static_cast<int>(item.texts.size()) > index) item.texts.insert(item.texts.begin() + index, CString());
    }
    EnsureHeader();
    if (m_header) {
        HDITEM hd;
        hd.mask = HDI_TEXT | HDI_WIDTH | HDI_FORMAT;
        hd.cxy = c.width;
        // Points into the local copy c, which lives until after the send.
        hd.pszText = const_cast<char*>(c.text.GetString());
        hd.fmt = (c.fmt & LVCFMT_JUSTIFYMASK) | HDF_STRING;
        ++m_syncingHeader;
        ::SendMessage(m_header, HDM_INSERTITEM, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&hd));
        --m_syncingHeader;
    }
    Layout();
    InvalidateRows();
    return index;
}

BOOL CListViewProc::DeleteColumn(int index) {
    if (!ValidColumn(index)) return FALSE;
    m_columns.erase(m_columns.begin() + index);
    for (Item& item : m_items) {
        // The counterpart of InsertColumn: the cell goes with its column and later texts move
        // left; shorter rows have nothing to remove.
        if (static_cast<int>(item.texts.size()) > index) item.texts.erase(item.texts.begin() + index);
    }
    if (m_header) {
        ++m_syncingHeader;
        ::SendMessage(m_header, HDM_DELETEITEM, static_cast<WPARAM>(index), 0);
        --m_syncingHeader;
    }
    Layout();
    InvalidateRows();
    return TRUE;
}

// Takes a width in pixels or one of the two negative LVSCW_ values, which are worked out from the
// text. Any other negative width ends as 0.
BOOL CListViewProc::SetColumnWidth(int index, int width) {
    if (!ValidColumn(index)) return FALSE;
    const CFontInstance& font = ControlFontInstance(m_hwnd);
    const int margin = 2 * (index == 0 ? kLabelMargin : kCellMargin);
    // Measures the cells and not the title. A list without rows therefore gets just the margins: 4
    // for the first column, 12 for another.
    if (width == LVSCW_AUTOSIZE) {
        width = 0;
        for (const Item& item : m_items)
            width = std::max(width, TextWidthIn(font, CellText(item, index).GetString()));
        width += margin;
    } else if (width == LVSCW_AUTOSIZE_USEHEADER) {
        width = TextWidthIn(font, m_columns[static_cast<size_t>(index)].text.GetString()) + 2 * kCellMargin;
        // Adding m_scrollX to ColumnLeft gives the position in the unscrolled list. With columns
        // of 100 and 80 before it and a client width of 300, the last column gets at least 300 -
        // 180 = 120.
        if (index == static_cast<int>(m_columns.size()) - 1) {
            // The last column takes what is left of the client width.
            const int left = ColumnLeft(index) + m_scrollX;
            width = std::max(width, ControlClientRect(m_hwnd).Width() - left);
        }
    }
    m_columns[static_cast<size_t>(index)].width = std::max(width, 0);
    SyncHeaderItem(index);
    Layout();
    InvalidateRows();
    return TRUE;
}

// The mask says which fields to fill; the others are left as the caller had them.
BOOL CListViewProc::GetColumn(int index, LVCOLUMN* column) const {
    if (!column || !ValidColumn(index)) return FALSE;
    const Column& c = m_columns[static_cast<size_t>(index)];
    if (column->mask & LVCF_FMT) column->fmt = c.fmt;
    if (column->mask & LVCF_WIDTH) column->cx = c.width;
    if (column->mask & LVCF_SUBITEM) column->iSubItem = c.subItem;
    // Columns are shown in the order they are stored, so the order is the index.
    if (column->mask & LVCF_ORDER) column->iOrder = index;
    if ((column->mask & LVCF_TEXT) && column->pszText && column->cchTextMax > 0) {
        // One place is kept for the terminator, so a long title is cut: a buffer of 5 takes "Addr"
        // from "Address".
        const int n = std::min(column->cchTextMax - 1, c.text.GetLength());
        std::memcpy(column->pszText, c.text.GetString(), static_cast<size_t>(n));
        column->pszText[n] = '\0';
    }
    return TRUE;
}

BOOL CListViewProc::SetColumn(int index, const LVCOLUMN* column) {
    if (!column || !ValidColumn(index)) return FALSE;
    Column& c = m_columns[static_cast<size_t>(index)];
    if (column->mask & LVCF_FMT) c.fmt = column->fmt;
    if (column->mask & LVCF_WIDTH) c.width = std::max(column->cx, 0);
    if (column->mask & LVCF_SUBITEM) c.subItem = column->iSubItem;
    // A null text clears the title, since the mask asked for the text to be set.
    if (column->mask & LVCF_TEXT) c.text = column->pszText ? column->pszText : "";
    SyncHeaderItem(index);
    Layout();
    InvalidateRows();
    return TRUE;
}

// ---------------------------------------------------------------------------------------------
// Items

LRESULT CListViewProc::InsertItem(const LVITEM* item) {
    // Just whole rows can be inserted; the other cells are filled afterwards with SetItemText. An
    // index past the end appends.
    if (!item || item->iSubItem != 0 || item->iItem < 0) return -1;
    const int index = std::min(item->iItem, Count());
    Item added;
    if ((item->mask & LVIF_TEXT) && item->pszText) added.texts.emplace_back(item->pszText);
    if (item->mask & LVIF_PARAM) added.lParam = item->lParam;
    // Of the state bits named by stateMask, a new row takes over selected and focused and drops
    // the rest.
    if (item->mask & LVIF_STATE) added.state = item->state & item->stateMask & (LVIS_SELECTED | LVIS_FOCUSED);
    // A row that comes in focused or selected takes that over silently, as one row holds each.
    for (Item& other : m_items) {
        if (added.state & LVIS_FOCUSED) other.state &= ~LVIS_FOCUSED;
        if ((added.state & LVIS_SELECTED) && (Style() & LVS_SINGLESEL)) other.state &= ~LVIS_SELECTED;
    }
    m_items.insert(m_items.begin() + index, std::move(added));
    Layout();
    InvalidateRows();
    return index;
}

// The row's state goes with it, and no other row takes over the selection or the focus.
BOOL CListViewProc::DeleteItem(int index) {
    if (!ValidItem(index)) return FALSE;
    m_items.erase(m_items.begin() + index);
    // With a press on row 5, deleting row 3 makes it 4, and deleting row 5 makes it -1. The second
    // test then fails, because index is at least 0.
    if (m_pressItem == index) m_pressItem = -1;
    if (m_pressItem > index) --m_pressItem;
    Layout();
    InvalidateRows();
    return TRUE;
}

BOOL CListViewProc::DeleteAllItems() {
    m_items.clear();
    // The horizontal offset is kept, as the columns are still there.
    m_top = 0;
    m_pressItem = -1;
    Layout();
    InvalidateRows();
    return TRUE;
}

BOOL CListViewProc::SetItemText(int index, int subItem, const char* text) {
    // With no columns yet, subitem 0 is still accepted, so a row can get its text before the first
    // column exists.
    if (!ValidItem(index) || subItem < 0 || subItem >= std::max(static_cast<int>(m_columns.size()), 1)) return FALSE;
    Item& item = m_items[static_cast<size_t>(index)];
    if (static_cast<int>(item.texts.size()) <= subItem) item.texts.resize(static_cast<size_t>(subItem) + 1);
    item.texts[static_cast<size_t>(subItem)] = text ? text : "";
    // A text changes neither row height nor column width, so one row is repainted and no Layout is
    // needed.
    InvalidateItem(index);
    return TRUE;
}

// Returns the number of characters copied without the terminator, cut to the buffer. An invalid
// row writes an empty string and returns 0.
int CListViewProc::CopyItemText(int index, LVITEM* item) const {
    if (!item || !item->pszText || item->cchTextMax <= 0) return 0;
    // The two branches differ in kind, so the result is a temporary copy, which the reference
    // keeps alive to the end of the function.
    const CString& text = ValidItem(index) ? CellText(m_items[static_cast<size_t>(index)], item->iSubItem) : CString();
    const int n = std::min(item->cchTextMax - 1, text.GetLength());
    std::memcpy(item->pszText, text.GetString(), static_cast<size_t>(n));
    item->pszText[n] = '\0';
    return n;
}

BOOL CListViewProc::GetItem(LVITEM* item) const {
    if (!item || !ValidItem(item->iItem)) return FALSE;
    const Item& it = m_items[static_cast<size_t>(item->iItem)];
    if (item->mask & LVIF_TEXT) CopyItemText(item->iItem, item);
    if (item->mask & LVIF_PARAM) item->lParam = it.lParam;
    // Bits outside stateMask come back as 0.
    if (item->mask & LVIF_STATE) item->state = it.state & item->stateMask;
    return TRUE;
}

BOOL CListViewProc::SetItem(const LVITEM* item) {
    if (!item || !ValidItem(item->iItem)) return FALSE;
    const int index = item->iItem;
    if (item->mask & LVIF_TEXT) {
        if (!SetItemText(index, item->iSubItem, item->pszText)) return FALSE;
    }
    // lParam and state belong to the row as a whole, so for another subitem they are ignored.
    if (item->iSubItem == 0) {
        if (item->mask & LVIF_PARAM) m_items[static_cast<size_t>(index)].lParam = item->lParam;
        if (item->mask & LVIF_STATE) ChangeState(index, item->state, item->stateMask);
    }
    return TRUE;
}

// Returns true when the row has the wanted state at the end, also when it had it before and
// nothing was sent. It returns false for an invalid row, a refusal, or a window or row that went
// away during a notification.
bool CListViewProc::ChangeState(int index, UINT state, UINT mask) {
    mask &= LVIS_SELECTED | LVIS_FOCUSED | LVIS_CUT | LVIS_DROPHILITED;
    if (!ValidItem(index)) return false;
    const HWND hwnd = m_hwnd;
    NMLISTVIEW nm;
    nm.iItem = index;
    nm.uChanged = LVIF_STATE;
    nm.uOldState = m_items[static_cast<size_t>(index)].state;
    // Bits outside the mask keep their value: a selected row given LVIS_FOCUSED with mask
    // LVIS_FOCUSED ends up selected and focused.
    nm.uNewState = (nm.uOldState & ~mask) | (state & mask);
    nm.lParam = m_items[static_cast<size_t>(index)].lParam;
    if (nm.uNewState == nm.uOldState) return true;
    if (SendControlNotify(hwnd, nm.hdr, LVN_ITEMCHANGING)) return false;
    // The handler of LVN_ITEMCHANGING may have deleted rows or the window.
    if (!::IsWindow(hwnd) || !ValidItem(index)) return false;
    // Only once this row may change do the others give up the focus or the single selection.
    const UINT gained = nm.uNewState & ~nm.uOldState;
    for (int j = 0; j < Count(); ++j) {
        if (j == index) continue;
        const UINT other = m_items[static_cast<size_t>(j)].state;
        UINT drop = 0;
        if ((gained & LVIS_FOCUSED) && (other & LVIS_FOCUSED)) drop |= LVIS_FOCUSED;
        if ((gained & LVIS_SELECTED) && (Style() & LVS_SINGLESEL) && (other & LVIS_SELECTED)) drop |= LVIS_SELECTED;
        if (drop) {
            // Calls itself with a state of 0, so that call gains no bits and goes no deeper. The
            // other row thus sends its own pair of notifications before this row changes.
            ChangeState(j, 0, drop);
            if (!::IsWindow(hwnd)) return false;
        }
    }
    if (!ValidItem(index)) return false;
    Item& item = m_items[static_cast<size_t>(index)];
    // Both states are worked out again, because handlers run for this row or the others may have
    // changed it since the first reading.
    nm.uOldState = item.state;
    nm.uNewState = (item.state & ~mask) | (state & mask);
    // Stored before LVN_ITEMCHANGED goes out, so an owner that asks for the state in its handler
    // gets the new one.
    item.state = nm.uNewState;
    InvalidateItem(index);
    SendControlNotify(hwnd, nm.hdr, LVN_ITEMCHANGED);
    return ::IsWindow(hwnd) != FALSE;
}

// Clears the other rows first, so the owner hears of the deselections before the new selection. A
// row already selected and focused sends nothing itself.
void CListViewProc::SelectOnly(int index) {
    const HWND hwnd = m_hwnd;
    for (int j = 0; j < Count(); ++j) {
        if (j != index && (m_items[static_cast<size_t>(j)].state & LVIS_SELECTED)) {
            ChangeState(j, 0, LVIS_SELECTED);
            if (!::IsWindow(hwnd)) return;
        }
    }
    // If the owner refuses the row or the window is gone, the list does not scroll.
    if (!ChangeState(index, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED)) return;
    EnsureVisible(index, false);
}

// Leaves the focused bit alone, so the arrow keys go on from the same row.
void CListViewProc::DeselectAll() {
    const HWND hwnd = m_hwnd;
    for (int j = 0; j < Count(); ++j) {
        if (m_items[static_cast<size_t>(j)].state & LVIS_SELECTED) {
            ChangeState(j, 0, LVIS_SELECTED);
            if (!::IsWindow(hwnd)) return;
        }
    }
}

// The search leaves out start itself, so -1 begins at row 0 and passing each result back in walks
// through the matches.
int CListViewProc::GetNextItem(int start, UINT flags) const {
    const UINT want = flags & (LVNI_FOCUSED | LVNI_SELECTED);
    // A row must have all the bits asked for; with neither flag given want is 0 and the very next
    // row matches.
    auto matches = [&](int j) { return (m_items[static_cast<size_t>(j)].state & want) == want; };
    if (flags & LVNI_ABOVE) {
        // Upward from start 5 the first row looked at is 4. A start past the end begins at the
        // last row.
        for (int j = std::min(start, Count()) - 1; j >= 0; --j) {
            if (matches(j)) return j;
        }
        return -1;
    }
    for (int j = std::max(start + 1, 0); j < Count(); ++j) {
        if (matches(j)) return j;
    }
    return -1;
}

// Like GetNextItem, it begins after start. LVFI_PARAM takes precedence over the text flags, and
// text is compared in the first column without regard to ASCII case.
int CListViewProc::FindItem(int start, const LVFINDINFO* info) const {
    if (!info || m_items.empty()) return -1;
    auto matches = [&](const Item& item) {
        if (info->flags & LVFI_PARAM) return item.lParam == info->lParam;
        if (!(info->flags & (LVFI_STRING | LVFI_PARTIAL)) || !info->psz) return false;
        const std::string_view wanted(info->psz);
        std::string_view text(CellText(item, 0).GetString(), static_cast<size_t>(CellText(item, 0).GetLength()));
        // Cut to the length wanted, a partial match becomes a plain comparison: "Readme" against
        // "read" compares "Read". A text shorter than the one wanted stays shorter and does not
        // match.
        if (info->flags & LVFI_PARTIAL) text = text.substr(0, std::min(text.size(), wanted.size()));
        return EqualsIgnoringAsciiCase(text, wanted);
    };
    // -1 gives 0, and the last row or anything beyond gives the count, which leaves the first loop
    // empty.
    const int from = std::clamp(start + 1, 0, Count());
    for (int j = from; j < Count(); ++j) {
        if (matches(m_items[static_cast<size_t>(j)])) return j;
    }
    // The second pass ends with the start row itself, so it is found when nothing else matches.
    if (info->flags & LVFI_WRAP) {
        for (int j = 0; j < from; ++j) {
            if (matches(m_items[static_cast<size_t>(j)])) return j;
        }
    }
    return -1;
}

// Sorts by the rows' lParam values, which are what the comparison gets, not texts or indexes. Just
// an array of indexes is rearranged while the comparison runs; the rows move once at the end.
BOOL CListViewProc::SortItems(PFNLVCOMPARE compare, LPARAM data) {
    if (!compare) return FALSE;
    // A merge of index runs: stable, and safe with a comparison that is not a strict order.
    std::vector<int> order(m_items.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<int>(i);
    // Copied up front, so the comparison's arguments do not depend on m_items while owner code
    // runs.
    std::vector<LPARAM> keys;
    keys.reserve(m_items.size());
    for (const Item& item : m_items)
        keys.push_back(item.lParam);
    std::vector<int> merged(order.size());
    // Each pass merges neighbouring sorted runs of this width into runs twice as long. Five rows
    // take widths 1, 2 and 4, the last merging rows 0 to 3 with row 4.
    for (size_t width = 1; width < order.size(); width *= 2) {
        for (size_t lo = 0; lo < order.size(); lo += 2 * width) {
            // Runs at the end may be short or absent. When mid equals hi there is no right run,
            // and the left one is copied as it is.
            const size_t mid = std::min(lo + width, order.size());
            const size_t hi = std::min(lo + 2 * width, order.size());
            size_t a = lo;
            size_t b = mid;
            size_t out = lo;
            while (a < mid && b < hi) {
                // The right run goes first only when the left value is greater, so equal rows keep
                // their order.
                const bool takeRight =
                    compare(keys[static_cast<size_t>(order[a])], keys[static_cast<size_t>(order[b])], data) > 0;
                merged[out++] = takeRight ? order[b++] : order[a++];
            }
            while (a < mid)
                merged[out++] = order[a++];
            while (b < hi)
                merged[out++] = order[b++];
        }
        order.swap(merged);
    }
    // The comparison may not change the list, but a careless one could: sort what is there now.
    if (order.size() != m_items.size()) return FALSE;
    // order holds the old index for each new place: 2, 0, 1 puts old row 2 first. Whole rows are
    // moved, so selection and focus travel with them.
    std::vector<Item> sorted;
    sorted.reserve(m_items.size());
    for (int i : order)
        sorted.push_back(std::move(m_items[static_cast<size_t>(i)]));
    m_items.swap(sorted);
    InvalidateRows();
    return TRUE;
}

int CListViewProc::SelectedCount() const {
    return static_cast<int>(
        std::count_if(m_items.begin(), m_items.end(), [](const Item& i) { return (i.state & LVIS_SELECTED) != 0; }));
}

// ---------------------------------------------------------------------------------------------
// Input

LRESULT CListViewProc::SendActivate(int code, int item, int subItem, CPoint pt, UINT keys) {
    NMITEMACTIVATE nm;
    nm.iItem = item;
    nm.iSubItem = subItem;
    nm.ptAction = pt;
    nm.lParam = ValidItem(item) ? m_items[static_cast<size_t>(item)].lParam : 0;
    nm.uKeyFlags = keys;
    return SendControlNotify(m_hwnd, nm.hdr, code);
}

void CListViewProc::OnButtonDown(UINT message, WPARAM keys, CPoint pt) {
    const HWND hwnd = m_hwnd;
    // The focus change notifies both windows concerned, and a handler may destroy this one.
    if (::GetFocus() != hwnd) {
        ::SetFocus(hwnd);
        if (!::IsWindow(hwnd)) return;
    }
    // The owner hears of the cell under the mouse; only the row's own part selects it.
    LVHITTESTINFO info;
    info.pt = pt;
    // Two tests, because they can differ: a press on column 2 without full-row selection reports
    // that cell, while the second test misses and the selection is cleared.
    const int item = HitTest(info, true);
    const int subItem = item >= 0 ? info.iSubItem : 0;
    LVHITTESTINFO rowInfo;
    rowInfo.pt = pt;
    const int selecting = HitTest(rowInfo, false);
    if (selecting >= 0) {
        SelectOnly(selecting);
    } else {
        DeselectAll();
    }
    if (!::IsWindow(hwnd)) return;
    // A double click is reported on the press and records none, so the release after it does not
    // count as another click.
    if (message == WM_LBUTTONDBLCLK || message == WM_RBUTTONDBLCLK) {
        SendActivate(message == WM_LBUTTONDBLCLK ? NM_DBLCLK : NM_RDBLCLK, item, subItem, pt, static_cast<UINT>(keys));
        return;
    }
    // The click is reported on release with the cell, point and keys of the press, so these are
    // kept until then.
    m_pressButton = message;
    m_pressItem = item;
    m_pressSubItem = subItem;
    m_pressPt = pt;
    m_pressKeys = static_cast<UINT>(keys);
    // With the mouse captured, a release outside the window still arrives here and ends the press.
    CWnd::FromHandle(hwnd)->SetCapture();
}

void CListViewProc::OnButtonUp(UINT message, WPARAM wParam, LPARAM lParam) {
    const UINT down = message == WM_LBUTTONUP ? WM_LBUTTONDOWN : WM_RBUTTONDOWN;
    // A release whose press was not recorded here, such as the one after a double click, is no
    // click. For the right button the default handling still runs, as it is what brings up the
    // context menu.
    if (m_pressButton != down) {
        if (message == WM_RBUTTONUP) SystemDefWindowProc(m_hwnd, message, wParam, lParam);
        return;
    }
    const HWND hwnd = m_hwnd;
    // Cleared before the capture is released, since that sends WM_CAPTURECHANGED to this window;
    // the cell and point of the press stay readable.
    m_pressButton = 0;
    if (::GetCapture() == hwnd) ::ReleaseCapture();
    if (!::IsWindow(hwnd)) return;
    if (message == WM_LBUTTONUP) {
        SendActivate(NM_CLICK, m_pressItem, m_pressSubItem, m_pressPt, m_pressKeys);
        return;
    }
    // The context menu comes after the right click unless the owner took the click.
    if (SendActivate(NM_RCLICK, m_pressItem, m_pressSubItem, m_pressPt, m_pressKeys)) return;
    if (::IsWindow(hwnd)) SystemDefWindowProc(hwnd, message, wParam, lParam);
}

// The owner hears of the key first, then the key picks a target row that SelectOnly selects,
// focuses and scrolls into view. Shift and Ctrl are not looked at. Left, right, Return and unknown
// keys return before that.
void CListViewProc::OnKeyDown(WPARAM vk, LPARAM lParam) {
    const HWND hwnd = m_hwnd;
    NMLVKEYDOWN key;
    key.wVKey = static_cast<WORD>(vk);
    key.flags = static_cast<UINT>(HIWORD(static_cast<std::uintptr_t>(lParam)));
    SendControlNotify(hwnd, key.hdr, LVN_KEYDOWN);
    if (!::IsWindow(hwnd)) return;
    // Read after LVN_KEYDOWN, because the owner may have moved the focus or changed the rows in
    // its handler.
    const int focus = GetNextItem(-1, LVNI_FOCUSED);
    const int perPage = std::max(CountPerPage(), 1);
    // -1 in an empty list. Whatever target comes out then is not a valid item and the final test
    // drops it.
    const int last = Count() - 1;
    int target = -1;
    switch (vk) {
    case VK_UP:
        target = focus < 0 ? 0 : std::max(focus - 1, 0);
        break;
    case VK_DOWN:
        target = focus < 0 ? 0 : std::min(focus + 1, last);
        break;
    case VK_HOME:
        target = 0;
        break;
    case VK_END:
        target = last;
        break;
    // With m_top 10 and a page of 6, a focus on row 13 goes to 10 and the next press to 10 - 5 =
    // 5. One row stays in common between the two pages.
    case VK_PRIOR:
        // The first page step goes to the top of the page, the next ones a page further.
        target = focus < 0 ? 0 : (focus != m_top ? m_top : std::max(focus - (perPage - 1), 0));
        break;
    case VK_NEXT: {
        // The last whole row shown: with m_top 10 and a page of 6 that is 15. From there the next
        // press goes to 20, or to the last row if that comes first.
        const int bottom = std::min(m_top + perPage - 1, last);
        target = focus < 0 ? 0 : (focus != bottom ? bottom : std::min(focus + (perPage - 1), last));
        break;
    }
    case VK_SPACE:
        // Selects the focused row again, for instance after DeselectAll; with no focused row the
        // target stays -1.
        target = focus;
        break;
    case VK_LEFT:
        SetScrollX(m_scrollX - kHorizontalLine);
        return;
    case VK_RIGHT:
        SetScrollX(m_scrollX + kHorizontalLine);
        return;
    case VK_RETURN: {
        NMHDR header;
        SendControlNotify(hwnd, header, NM_RETURN);
        return;
    }
    default:
        SystemDefWindowProc(hwnd, WM_KEYDOWN, vk, lParam);
        return;
    }
    if (ValidItem(target)) SelectOnly(target);
}

// Turns a scroll bar code into a new position and leaves clamping, bar and repaint to SetTop or
// SetScrollX.
void CListViewProc::OnScroll(int bar, int code) {
    SCROLLINFO info;
    // Fetched for nTrackPos, the position of the dragged thumb, which is used in place of the
    // 16-bit position that comes in the message.
    info.fMask = SIF_ALL;
    if (CWindowManager* wm = CWindowManager::Current()) wm->GetScrollInfo(m_hwnd, bar, info);
    if (bar == SB_VERT) {
        const int page = std::max(CountPerPage(), 1);
        switch (code) {
        case SB_LINEUP:
            SetTop(m_top - 1);
            break;
        case SB_LINEDOWN:
            SetTop(m_top + 1);
            break;
        case SB_PAGEUP:
            SetTop(m_top - page);
            break;
        case SB_PAGEDOWN:
            SetTop(m_top + page);
            break;
        case SB_TOP:
            SetTop(0);
            break;
        case SB_BOTTOM:
            // One past the last row on purpose; SetTop cuts it back to the last full page.
            SetTop(Count());
            break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
            SetTop(info.nTrackPos);
            break;
        default:
            break;
        }
        return;
    }
    const int page = std::max(ControlClientRect(m_hwnd).Width(), 1);
    switch (code) {
    case SB_LINELEFT:
        SetScrollX(m_scrollX - kHorizontalLine);
        break;
    case SB_LINERIGHT:
        SetScrollX(m_scrollX + kHorizontalLine);
        break;
    case SB_PAGELEFT:
        SetScrollX(m_scrollX - page);
        break;
    case SB_PAGERIGHT:
        SetScrollX(m_scrollX + page);
        break;
    case SB_LEFT:
        SetScrollX(0);
        break;
    case SB_RIGHT:
        // Likewise beyond the limit, cut back by SetScrollX to the widest offset.
        SetScrollX(TotalWidth());
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        SetScrollX(info.nTrackPos);
        break;
    default:
        break;
    }
}

void CListViewProc::OnWheel(int delta) {
    // Partial turns add up, so a fine-grained wheel scrolls as far as a notched one.
    m_wheelRest += delta * kWheelLines;
    // A notch of 120 times 3 gives 360 / 120 = 3 rows. A wheel sending 30 adds 90 at a time: no
    // row at first, then one row for each of the next three, so four such steps also make 3 rows.
    const int lines = m_wheelRest / WHEEL_DELTA;
    m_wheelRest -= lines * WHEEL_DELTA;
    // A positive delta, the wheel turned away from the user, moves toward the first row.
    if (lines) SetTop(m_top - lines);
}

// Passes the header's notification on to the list's parent, then follows the user's change in the
// list itself. The parent's answer is returned to the header, which is how a refusal gets there.
LRESULT CListViewProc::OnHeaderNotify(WPARAM wParam, NMHEADER* nm) {
    const HWND hwnd = m_hwnd;
    if (m_syncingHeader) return 0;
    HWND parent = ControlParent(hwnd);
    // The owner sees the header's own notifications too, and may refuse a drag or a change.
    const LRESULT answer = parent ? ::SendMessage(parent, WM_NOTIFY, wParam, reinterpret_cast<LPARAM>(nm)) : 0;
    if (!::IsWindow(hwnd)) return answer;
    switch (nm->hdr.code) {
    case HDN_ITEMCHANGED:
        if (ValidColumn(nm->iItem) && nm->pitem && (nm->pitem->mask & HDI_WIDTH)) {
            // The header already has this width, so it is taken over here without SyncHeaderItem.
            m_columns[static_cast<size_t>(nm->iItem)].width = std::max(nm->pitem->cxy, 0);
            Layout();
            InvalidateRows();
        }
        break;
    case HDN_ITEMCLICK:
        if (ValidColumn(nm->iItem)) {
            NMLISTVIEW click;
            // A column click concerns no row; the column number travels in iSubItem.
            click.iItem = -1;
            click.iSubItem = nm->iItem;
            SendControlNotify(hwnd, click.hdr, LVN_COLUMNCLICK);
        }
        break;
    default:
        break;
    }
    return answer;
}

// ---------------------------------------------------------------------------------------------

LRESULT CListViewProc::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Set before anything else, as the methods take the window from this member.
    m_hwnd = hwnd;
    // Worked out for every message but meaningful just for the mouse ones. The macros keep the
    // sign, so points left of or above the window come out negative.
    const CPoint pt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    switch (message) {
    case WM_CREATE:
        EnsureHeader();
        Layout();
        return 0;
    case WM_SIZE:
        Layout();
        ::InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    case WM_PAINT:
        Paint();
        return 0;
    case WM_ERASEBKGND:
        return TRUE; // the paint fills every row and the space below them
    case WM_SETFONT:
        // The default handling stores the font first; the header and the new row height are then
        // based on it.
        SystemDefWindowProc(hwnd, message, wParam, lParam);
        if (m_header) ::SendMessage(m_header, WM_SETFONT, wParam, lParam);
        if (!::IsWindow(hwnd)) return 0;
        // Forces a new measurement, and with owner-drawn rows a new WM_MEASUREITEM, before Layout
        // works out the page.
        m_rowHeight = 0;
        Layout();
        ::InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    case WM_GETDLGCODE:
        // Inside a dialog this brings the arrow keys here instead of letting them move between
        // controls.
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETFOCUS:
    case WM_KILLFOCUS: {
        // Highlight colours and focus rectangle depend on the focus. Invalidated before the
        // notification, after which the window may be gone.
        InvalidateRows();
        NMHDR header;
        SendControlNotify(hwnd, header, message == WM_SETFOCUS ? NM_SETFOCUS : NM_KILLFOCUS);
        return 0;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
        OnButtonDown(message, wParam, pt);
        return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
        OnButtonUp(message, wParam, lParam);
        return 0;
    case WM_CAPTURECHANGED:
        // When another window takes the capture the press is dropped, and a later release is no
        // click.
        if (reinterpret_cast<HWND>(lParam) != hwnd) m_pressButton = 0;
        return 0;
    case WM_KEYDOWN:
        OnKeyDown(wParam, lParam);
        return 0;
    case WM_VSCROLL:
    case WM_HSCROLL:
        OnScroll(message == WM_VSCROLL ? SB_VERT : SB_HORZ, LOWORD(wParam));
        return 0;
    case WM_MOUSEWHEEL:
        OnWheel(GET_WHEEL_DELTA_WPARAM(wParam));
        return TRUE;
    case WM_NOTIFY: {
        auto* nm = reinterpret_cast<NMHDR*>(lParam);
        // Just the header's notifications are handled; those of any other child get 0.
        if (nm && m_header && nm->hwndFrom == m_header) return OnHeaderNotify(wParam, reinterpret_cast<NMHEADER*>(nm));
        return 0;
    }

    case LVM_GETBKCOLOR:
        return static_cast<LRESULT>(m_bkColor);
    case LVM_SETBKCOLOR:
        m_bkColor = static_cast<COLORREF>(lParam);
        ::InvalidateRect(hwnd, nullptr, TRUE);
        return TRUE;
    case LVM_GETTEXTCOLOR:
        return static_cast<LRESULT>(m_textColor);
    case LVM_SETTEXTCOLOR:
        m_textColor = static_cast<COLORREF>(lParam);
        ::InvalidateRect(hwnd, nullptr, TRUE);
        return TRUE;
    case LVM_GETTEXTBKCOLOR:
        return static_cast<LRESULT>(m_textBkColor);
    case LVM_SETTEXTBKCOLOR:
        m_textBkColor = static_cast<COLORREF>(lParam);
        ::InvalidateRect(hwnd, nullptr, TRUE);
        return TRUE;
    case LVM_GETITEMCOUNT:
        return Count();
    case LVM_GETITEM:
        return GetItem(reinterpret_cast<LVITEM*>(lParam));
    case LVM_SETITEM:
        return SetItem(reinterpret_cast<const LVITEM*>(lParam));
    case LVM_INSERTITEM:
        return InsertItem(reinterpret_cast<const LVITEM*>(lParam));
    case LVM_DELETEITEM:
        return DeleteItem(static_cast<int>(wParam));
    case LVM_DELETEALLITEMS:
        return DeleteAllItems();
    case LVM_GETNEXTITEM:
        return GetNextItem(static_cast<int>(wParam), static_cast<UINT>(lParam));
    case LVM_FINDITEM:
        return FindItem(static_cast<int>(wParam), reinterpret_cast<const LVFINDINFO*>(lParam));
    case LVM_GETITEMRECT:
    case LVM_GETSUBITEMRECT: {
        auto* rect = reinterpret_cast<CRect*>(lParam);
        const int index = static_cast<int>(wParam);
        if (!rect || !ValidItem(index)) return FALSE;
        // The caller passes the wanted part in left and the subitem in top of the rectangle that
        // also receives the result, so both are read before it is overwritten.
        const int code = rect->left;
        const int subItem = message == LVM_GETSUBITEMRECT ? rect->top : 0;
        // A subitem beyond the first gets its cell whatever the code says; subitem 0 is answered
        // by the code like the row itself.
        if (subItem > 0) {
            if (!ValidColumn(subItem)) return FALSE;
            *rect = CellRect(index, subItem);
            return TRUE;
        }
        const CRect bounds = RowBounds(index);
        // Without columns the label is an empty strip at the row's left edge, as CellRect would
        // have no column to index.
        const CRect label =
            m_columns.empty() ? CRect(bounds.left, bounds.top, bounds.left, bounds.bottom) : CellRect(index, 0);
        switch (code) {
        case LVIR_BOUNDS:
            *rect = bounds;
            break;
        // Rows have no icons here, so the icon part has no width.
        case LVIR_ICON:
            *rect = CRect(bounds.left, bounds.top, bounds.left, bounds.bottom);
            break;
        case LVIR_LABEL:
            *rect = label;
            break;
        case LVIR_SELECTBOUNDS:
            *rect = FullRow() ? bounds : label;
            break;
        default:
            return FALSE;
        }
        return TRUE;
    }
    case LVM_GETSTRINGWIDTH:
        return lParam ? TextWidthIn(ControlFontInstance(hwnd), reinterpret_cast<const char*>(lParam)) : 0;
    case LVM_HITTEST:
    case LVM_SUBITEMHITTEST: {
        auto* info = reinterpret_cast<LVHITTESTINFO*>(lParam);
        if (!info) return -1;
        return HitTest(*info, message == LVM_SUBITEMHITTEST);
    }
    case LVM_ENSUREVISIBLE:
        return EnsureVisible(static_cast<int>(wParam), lParam != 0);
    case LVM_SCROLL: {
        const int dx = static_cast<int>(wParam);
        const int dy = static_cast<int>(lParam);
        const int height = RowHeight();
        int rows = dy / height;
        // dy is in pixels but rows scroll whole. With rows of 15, 40 moves by 2, and 5, which
        // would round to nothing, still moves by one.
        if (rows == 0 && dy != 0) rows = dy > 0 ? 1 : -1;
        SetTop(m_top + rows);
        SetScrollX(m_scrollX + dx);
        return TRUE;
    }
    case LVM_REDRAWITEMS:
        for (int i = std::max(static_cast<int>(wParam), 0); i <= static_cast<int>(lParam) && i < Count(); ++i)
            InvalidateItem(i);
        return TRUE;
    case LVM_UPDATE:
        InvalidateItem(static_cast<int>(wParam));
        return TRUE;
    case LVM_GETCOLUMN:
        return GetColumn(static_cast<int>(wParam), reinterpret_cast<LVCOLUMN*>(lParam));
    case LVM_SETCOLUMN:
        return SetColumn(static_cast<int>(wParam), reinterpret_cast<const LVCOLUMN*>(lParam));
    case LVM_INSERTCOLUMN:
        return InsertColumn(static_cast<int>(wParam), reinterpret_cast<const LVCOLUMN*>(lParam));
    case LVM_DELETECOLUMN:
        return DeleteColumn(static_cast<int>(wParam));
    case LVM_GETCOLUMNWIDTH:
        return ValidColumn(static_cast<int>(wParam)) ? m_columns[wParam].width : 0;
    case LVM_SETCOLUMNWIDTH:
        // Sign-extended from 16 bits, so that the negative values survive: 0xFFFF becomes -1,
        // which is LVSCW_AUTOSIZE.
        return SetColumnWidth(static_cast<int>(wParam), static_cast<int>(static_cast<short>(LOWORD(lParam))));
    case LVM_GETHEADER:
        EnsureHeader();
        return reinterpret_cast<LRESULT>(m_header);
    case LVM_GETTOPINDEX:
        return m_items.empty() ? 0 : m_top;
    case LVM_GETCOUNTPERPAGE:
        return CountPerPage();
    case LVM_SETITEMSTATE: {
        const auto* item = reinterpret_cast<const LVITEM*>(lParam);
        if (!item) return FALSE;
        const int index = static_cast<int>(static_cast<std::intptr_t>(wParam));
        // An index of -1 applies the change to every row, with the notifications of each.
        if (index != -1) return ChangeState(index, item->state, item->stateMask);
        for (int j = 0; j < Count(); ++j) {
            ChangeState(j, item->state, item->stateMask);
            if (!::IsWindow(hwnd)) return FALSE;
        }
        return TRUE;
    }
    case LVM_GETITEMSTATE:
        return ValidItem(static_cast<int>(wParam)) ? (m_items[wParam].state & static_cast<UINT>(lParam)) : 0;
    case LVM_GETITEMTEXT:
        return CopyItemText(static_cast<int>(wParam), reinterpret_cast<LVITEM*>(lParam));
    case LVM_SETITEMTEXT: {
        const auto* item = reinterpret_cast<const LVITEM*>(lParam);
        return item ? SetItemText(static_cast<int>(wParam), item->iSubItem, item->pszText) : FALSE;
    }
    case LVM_SORTITEMS:
        return SortItems(reinterpret_cast<PFNLVCOMPARE>(lParam), static_cast<LPARAM>(wParam));
    case LVM_GETSELECTEDCOUNT:
        return SelectedCount();
    case LVM_SETEXTENDEDLISTVIEWSTYLE: {
        const DWORD old = m_exStyle;
        // A mask of 0 stands for all bits, replacing the whole extended style. Otherwise just the
        // masked bits change: LVS_EX_FULLROWSELECT in both parameters turns that on and leaves the
        // rest.
        const DWORD mask = wParam ? static_cast<DWORD>(wParam) : 0xFFFFFFFFu;
        m_exStyle = (m_exStyle & ~mask) | (static_cast<DWORD>(lParam) & mask);
        ::InvalidateRect(hwnd, nullptr, TRUE);
        return static_cast<LRESULT>(old);
    }
    case LVM_GETEXTENDEDLISTVIEWSTYLE:
        return static_cast<LRESULT>(m_exStyle);
    default:
        return SystemDefWindowProc(hwnd, message, wParam, lParam);
    }
}

} // namespace

// Makes the list view class known, together with the header class that EnsureHeader creates its
// child from.
void RegisterListViewClass() {
    RegisterHeaderClass();
    SystemClassInfo info;
    // Windows without CS_DBLCLKS get a second plain press instead of the double-click messages
    // that OnButtonDown reports.
    info.classStyle = CS_DBLCLKS;
    // Each call makes a fresh CListViewProc, so rows, columns and scroll position are not shared
    // between the objects it hands out.
    info.factory = [] { return std::unique_ptr<CClassProc>(std::make_unique<CListViewProc>()); };
    info.wrapper = [] { return std::unique_ptr<CWnd>(std::make_unique<CListCtrl>()); };
    RegisterSystemClass(WC_LISTVIEW, info);
}
