// The list box class ("ListBox") and the drop-down list of combo boxes ("ComboLBox"): one class
// procedure serves both. The drop-down form belongs to a combo box: it reports to the box instead
// of a parent, lets the box's parent draw and colour its items, and while it is down shows a
// highlighted item apart from the selection until the user chooses.
#include <algorithm>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/ClassProc.h"
#include "platform/ControlDefs.h"
#include "platform/DC.h"
#include "platform/DropDownList.h"
#include "platform/ListBox.h"
#include "platform/NonClientPainter.h"
#include "platform/PaintDC.h"
#include "platform/Sjis.h"
#include "platform/StandardControls.h"
#include "platform/WindowManager.h"
#include "platform/Wnd.h"

namespace {

// Pixels left free before the text of a plain item.
constexpr int kTextMargin = 2;
// The system's wheel setting: lines per notch.
constexpr int kWheelLines = 3;
// Item heights are kept in a byte, as the system keeps them.
constexpr int kMaxItemHeight = 255;
// The classic selection colours are the active caption's.
constexpr COLORREF kSelectionFace = kNcActiveCaption;
constexpr COLORREF kSelectionText = kNcActiveCaptionText;
constexpr COLORREF kDisabledText = kNcShadow;

// Works on the ASCII range alone, so the result does not depend on the locale and bytes from 0x80
// up pass unchanged.
unsigned char FoldAscii(unsigned char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - 'a' + 'A') : c;
}

// The order of the system's ANSI list boxes: bytes compared unsigned, ASCII letters folded to
// capitals, but never the second byte of a double-byte character (it may look like a letter).
int CompareItemText(std::string_view a, std::string_view b) {
    // One flag serves both strings, because the loop goes on only while their bytes are equal.
    // After the lead byte 0x83, the second bytes 0x61 and 0x41 are compared as they are and
    // differ, although as letters they would fold together.
    bool trail = false;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        unsigned char ca = static_cast<unsigned char>(a[i]);
        unsigned char cb = static_cast<unsigned char>(b[i]);
        if (!trail) {
            ca = FoldAscii(ca);
            cb = FoldAscii(cb);
        }
        if (ca != cb) return ca < cb ? -1 : 1;
        // A second byte that falls in the lead byte range must not start another character, hence
        // the test of the old flag.
        trail = !trail && IsSjisLeadByte(ca);
    }
    if (a.size() == b.size()) return 0;
    // When one text is the beginning of the other, the shorter comes first: "AB" before "ABC".
    return a.size() < b.size() ? -1 : 1;
}

// May be null when no window manager exists, so callers test it before use.
CWindowManager* Wm() { return CWindowManager::Current(); }

int WindowId(HWND hwnd) {
    const CWindowManager::Window* w = Wm() ? Wm()->Find(hwnd) : nullptr;
    return w ? w->id : 0;
}

// The coordinates are signed: during a captured drag the mouse may be left of or above the client
// area.
CPoint PointFromParam(LPARAM lParam) { return CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)); }

// One row of the list. Lists with strings fill text and leave data at 0 until LB_SETITEMDATA;
// lists without strings take data from the adding message and leave text empty.
struct Item {
    CString text;
    std::uintptr_t data = 0;
    int height = 0; // variable-height lists only
};

// The state and behaviour of one list window. Messages change m_cur, m_caret, m_hot or m_top; the
// selecting paths take a Snapshot first and hand it to Refresh, which redraws only what differs. A
// message sent to the owner may destroy this window, so methods keep the handle in a local and
// test it with IsWindow before touching members again.
class CListBoxProc : public CClassProc {
public:
    explicit CListBoxProc(bool dropDown) : m_dropDown(dropDown) {}

    LRESULT WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override {
        switch (message) {
        case WM_NCCREATE:
            m_hwnd = hwnd;
            // m_style is a copy taken at creation and not updated later, so the style tests below
            // answer for the style the window was created with.
            if (const auto* cs = reinterpret_cast<const CREATESTRUCT*>(lParam)) m_style = static_cast<DWORD>(cs->style);
            return SystemDefWindowProc(hwnd, message, wParam, lParam);
        case WM_CREATE:
            return OnCreate(reinterpret_cast<const CREATESTRUCT*>(lParam));
        case WM_SIZE:
            OnSize();
            return 0;
        case WM_PAINT:
            Paint();
            return 0;
        case WM_ERASEBKGND:
            return TRUE; // painting covers the whole client area
        case WM_ENABLE:
            ::InvalidateRect(m_hwnd, nullptr, FALSE);
            return 0;
        case WM_SETFONT:
            // The font must be stored first, since FontHeight asks for it back. Passing 0 for
            // lParam keeps the redraw request out of the default handling; it is honoured below,
            // after the geometry has been brought up to date.
            SystemDefWindowProc(hwnd, message, wParam, 0);
            // Owner-drawn lists keep the height their owner gave them.
            if (!OwnerDraw()) {
                m_itemHeight = FontHeight();
                m_top = ClampTop(m_top);
                UpdateScrollBars();
            }
            if (lParam) ::InvalidateRect(m_hwnd, nullptr, FALSE);
            return 0;
        case WM_GETDLGCODE:
            // Inside a dialog this keeps the arrow keys and typed characters for the list instead
            // of letting the dialog use them for navigation.
            return DLGC_WANTARROWS | DLGC_WANTCHARS;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            OnFocus(message == WM_SETFOCUS);
            return 0;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            if (m_dropDown) return DropDownButtonDown(PointFromParam(lParam));
            OnButtonDown(PointFromParam(lParam), message == WM_LBUTTONDBLCLK);
            return 0;
        case WM_MOUSEMOVE:
            OnMouseMove(PointFromParam(lParam), wParam);
            return 0;
        case WM_LBUTTONUP:
            OnButtonUp(PointFromParam(lParam));
            return 0;
        case WM_CAPTURECHANGED:
            OnCaptureChanged();
            return 0;
        case WM_MOUSEACTIVATE:
            // The drop-down list never takes the activation (nor the focus) from the combo box.
            if (m_dropDown) return MA_NOACTIVATE;
            return SystemDefWindowProc(hwnd, message, wParam, lParam);
        case WM_MOUSEWHEEL:
            OnWheel(GET_WHEEL_DELTA_WPARAM(wParam));
            return 0;
        case WM_VSCROLL:
        case WM_HSCROLL:
            OnScroll(message == WM_VSCROLL ? SB_VERT : SB_HORZ, static_cast<UINT>(LOWORD(wParam)));
            return 0;
        case WM_KEYDOWN:
            // A drop-down list does not act on keys sent to its own window; its movement keys and
            // characters arrive as DLM_KEY and DLM_CHAR.
            if (!m_dropDown && OnKeyDown(static_cast<UINT>(wParam))) return 0;
            return SystemDefWindowProc(hwnd, message, wParam, lParam);
        case WM_CHAR:
            if (!m_dropDown) OnChar(static_cast<unsigned char>(wParam));
            return 0;

        case LB_ADDSTRING:
            return AddItem(lParam);
        case LB_INSERTSTRING: {
            const int index = static_cast<int>(wParam);
            // An index equal to the count is allowed and appends, as -1 does.
            if (index < -1 || index > Count()) return LB_ERR;
            return InsertItem(index < 0 ? Count() : index, lParam);
        }
        case LB_DELETESTRING:
            return DeleteItem(static_cast<int>(wParam));
        case LB_RESETCONTENT:
            ResetContent();
            return LB_OKAY;
        case LB_GETCOUNT:
            return Count();
        case LB_GETCURSEL:
            return m_cur;
        case LB_SETCURSEL:
            return SetCurSel(static_cast<int>(wParam));
        case LB_GETSEL: {
            const int index = static_cast<int>(wParam);
            return Valid(index) ? (index == m_cur ? 1 : 0) : LB_ERR;
        }
        case LB_GETCARETINDEX:
            return m_caret;
        case LB_SETCARETINDEX:
            return SetCaret(static_cast<int>(wParam));
        case LB_GETTOPINDEX:
            return m_top;
        case LB_SETTOPINDEX: {
            const int index = static_cast<int>(wParam);
            // An empty list accepts any index from 0 up; SetTop then clamps it to 0.
            if (index < 0 || (index >= Count() && Count() > 0)) return LB_ERR;
            SetTop(index);
            return LB_OKAY;
        }
        case LB_GETTEXT:
            return GetText(static_cast<int>(wParam), reinterpret_cast<char*>(lParam));
        case LB_GETTEXTLEN: {
            const int index = static_cast<int>(wParam);
            if (!Valid(index)) return LB_ERR;
            // A list without strings answers the size of the item value, which is what GetText
            // copies for it.
            return HasStrings() ? m_items[static_cast<size_t>(index)].text.GetLength()
                                : static_cast<int>(sizeof(std::uintptr_t));
        }
        case LB_FINDSTRING:
        case LB_FINDSTRINGEXACT:
            return Find(static_cast<int>(wParam), lParam, message == LB_FINDSTRINGEXACT);
        case LB_SELECTSTRING: {
            const int index = Find(static_cast<int>(wParam), lParam, false);
            if (index < 0) return LB_ERR;
            return SetCurSel(index);
        }
        case LB_GETITEMDATA: {
            const int index = static_cast<int>(wParam);
            return Valid(index) ? static_cast<LRESULT>(m_items[static_cast<size_t>(index)].data) : LB_ERR;
        }
        case LB_SETITEMDATA: {
            const int index = static_cast<int>(wParam);
            if (!Valid(index)) return LB_ERR;
            m_items[static_cast<size_t>(index)].data = static_cast<std::uintptr_t>(lParam);
            return LB_OKAY;
        }
        case LB_GETITEMHEIGHT: {
            const int index = static_cast<int>(wParam);
            if (!Variable()) return m_itemHeight;
            return Valid(index) ? m_items[static_cast<size_t>(index)].height : LB_ERR;
        }
        case LB_SETITEMHEIGHT:
            // Only the low word of lParam carries the height.
            return SetItemHeight(static_cast<int>(wParam), LOWORD(static_cast<std::uintptr_t>(lParam)));
        case LB_GETITEMRECT: {
            const int index = static_cast<int>(wParam);
            auto* rect = reinterpret_cast<CRect*>(lParam);
            if (!Valid(index) || !rect) return LB_ERR;
            *rect = ItemRect(index);
            return LB_OKAY;
        }
        case LB_ITEMFROMPOINT: {
            bool outside = false;
            const int index = NearestItem(PointFromParam(lParam), outside);
            // The index shares the result with the flag, so it has 16 bits; -1 for an empty list
            // turns into 0xFFFF.
            return MAKELPARAM(index < 0 ? 0xFFFF : index, outside ? 1 : 0);
        }
        case LB_SETCOLUMNWIDTH:
            // 0 or less makes ColumnWidth fall back to the whole client width.
            m_columnWidth = static_cast<int>(wParam);
            m_top = ClampTop(m_top);
            UpdateScrollBars();
            ::InvalidateRect(m_hwnd, nullptr, FALSE);
            return LB_OKAY;

        case DLM_ATTACH:
            m_combo = reinterpret_cast<HWND>(wParam);
            // The owner is the combo box's parent, so measuring, colouring and drawing go straight
            // there and not through the box.
            m_owner = Wm() ? Wm()->GetParent(m_combo) : nullptr;
            return 0;
        case DLM_SHOW:
            m_dropped = true;
            // The highlight starts on the selection. m_cur stays as it was until DLM_HIDE confirms
            // the choice, so cancelling needs no undo.
            m_hot = m_cur;
            m_tracking = false;
            m_wheel = 0;
            // The selection opens at the top of the list, or as high as the list can scroll.
            if (m_hot >= 0) SetTop(m_hot);
            ::InvalidateRect(m_hwnd, nullptr, FALSE);
            return 0;
        case DLM_HIDE:
            // A nonzero wParam accepts the highlight as the new selection; otherwise it is
            // dropped. With no highlight the old selection stays.
            if (wParam && m_hot >= 0) m_cur = m_caret = m_hot;
            m_dropped = false;
            m_tracking = false;
            ::InvalidateRect(m_hwnd, nullptr, FALSE);
            return 0;
        case DLM_KEY:
            // The answer tells the sender whether the key was a movement key.
            return Navigate(static_cast<UINT>(wParam)) ? TRUE : FALSE;
        case DLM_CHAR:
            JumpToChar(static_cast<unsigned char>(wParam));
            return 0;
        case DLM_HITTEST:
            return HitTest(PointFromParam(lParam));
        default:
            return SystemDefWindowProc(hwnd, message, wParam, lParam);
        }
    }

private:
    // ---- style
    bool OwnerDraw() const { return (m_style & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0; }
    // A multi-column list lines its items up in rows, so all of them share one height.
    bool Variable() const { return (m_style & LBS_OWNERDRAWVARIABLE) && !MultiColumn(); }
    // Plain lists hold strings whatever their style says; owner-drawn ones do so only with
    // LBS_HASSTRINGS.
    bool HasStrings() const { return !OwnerDraw() || (m_style & LBS_HASSTRINGS); }
    bool MultiColumn() const { return (m_style & LBS_MULTICOLUMN) != 0; }
    bool NoSel() const { return (m_style & LBS_NOSEL) != 0; }
    bool Notifies() const { return (m_style & LBS_NOTIFY) != 0; }
    int Count() const { return static_cast<int>(m_items.size()); }
    bool Valid(int index) const { return index >= 0 && index < Count(); }

    // ---- geometry (client coordinates)
    CRect Client() const {
        // Without a window manager the client area counts as empty; the methods below that divide
        // by sizes raise their results to at least 1 to cope with that.
        if (!Wm()) return CRect();
        CRect screen = Wm()->GetClientRectScreen(m_hwnd);
        return CRect(0, 0, screen.Width(), screen.Height());
    }
    int ItemHeight(int index) const { return Variable() ? m_items[static_cast<size_t>(index)].height : m_itemHeight; }
    // Division by m_itemHeight is sound because every place that sets it keeps it at 1 or more:
    // FontHeight, Measure and SetItemHeight. A list lower than one item still has one row.
    int Rows() const { return std::max(1, Client().Height() / m_itemHeight); }
    int ColumnWidth() const { return m_columnWidth > 0 ? m_columnWidth : std::max(1, Client().Width()); }
    int VisibleColumns() const { return std::max(1, Client().Width() / ColumnWidth()); }

    // How many items from the top are wholly visible (at least one).
    int PageCount() const {
        if (MultiColumn()) return Rows() * VisibleColumns();
        const int height = Client().Height();
        if (!Variable()) return std::max(1, height / m_itemHeight);
        int n = 0;
        // Adds heights from the top item until one no longer fits. With a client height of 50 and
        // items of 20, the sums 20 and 40 fit and 60 does not, so the page is 2.
        for (int k = m_top, y = 0; k < Count(); ++k, ++n) {
            y += ItemHeight(k);
            if (y > height) break;
        }
        return std::max(1, n);
    }
    int LastFullyVisible() const { return std::min(m_top + PageCount(), Count()) - 1; }

    // The top index that shows the last item at the bottom.
    int MaxTop() const {
        const int count = Count();
        if (count == 0) return 0;
        if (MultiColumn()) {
            const int rows = Rows();
            // Columns are rounded up. Ten items in 4 rows make 3 columns; with 2 of them visible
            // the last top index is (3 - 2) * 4 = 4.
            const int columns = (count + rows - 1) / rows;
            return std::max(0, columns - VisibleColumns()) * rows;
        }
        const int height = Client().Height();
        if (!Variable()) return std::max(0, count - std::max(1, height / m_itemHeight));
        // Walks back from the end while the items still fit. If the last item alone is taller than
        // the client area, top stays at count and is brought back to the last item.
        int top = count;
        for (int sum = 0; top > 0 && sum + ItemHeight(top - 1) <= height; --top)
            sum += ItemHeight(top - 1);
        return std::min(top, count - 1);
    }
    int ClampTop(int top) const {
        top = std::clamp(top, 0, MaxTop());
        // The top item of a multi-column list must begin a column: with 4 rows, 6 becomes 4.
        if (MultiColumn()) top -= top % Rows();
        return top;
    }

    CRect ItemRect(int index) const {
        if (MultiColumn()) {
            const int rows = Rows();
            const int offset = index - m_top;
            // Items before the top one need rounding away from zero. With 4 rows, offset -1 gives
            // column -1 and row 3, the bottom of the column just left of the view.
            const int column = offset >= 0 ? offset / rows : -((-offset + rows - 1) / rows);
            const int row = offset - column * rows;
            const int width = ColumnWidth();
            return CRect(column * width, row * m_itemHeight, (column + 1) * width, (row + 1) * m_itemHeight);
        }
        int y = 0;
        if (!Variable()) {
            y = (index - m_top) * m_itemHeight;
        } else if (index >= m_top) {
            for (int k = m_top; k < index; ++k)
                y += ItemHeight(k);
        } else {
            // The heights are subtracted, so an item above the top one gets a negative y.
            for (int k = index; k < m_top; ++k)
                y -= ItemHeight(k);
        }
        return CRect(0, y, Client().Width(), y + ItemHeight(index));
    }

    // The item nearest to a point, as LB_ITEMFROMPOINT answers it: outside when the point lies
    // outside the client area or below the last item. -1 for an empty list.
    int NearestItem(CPoint pt, bool& outside) const {
        const CRect client = Client();
        outside = !client.PtInRect(pt);
        if (Count() == 0) {
            outside = true;
            return -1;
        }
        // Pulling the point into the client area first makes the search below give the nearest
        // item for points outside too.
        const int x = std::clamp(pt.x, 0, std::max(client.Width() - 1, 0));
        const int y = std::clamp(pt.y, 0, std::max(client.Height() - 1, 0));
        if (MultiColumn()) {
            const int rows = Rows();
            // The row is limited because a strip lower than one item may remain under the last
            // row. With top 4, 4 rows, column width 50 and item height 16, the point (60, 20)
            // gives 4 + 1 * 4 + 1 = 9.
            const int index = m_top + (x / ColumnWidth()) * rows + std::min(y / m_itemHeight, rows - 1);
            if (index < Count()) return index;
            outside = true;
            return Count() - 1;
        }
        // bottom is the lower edge of item k, so the first item whose edge lies below y holds the
        // point.
        for (int k = m_top, bottom = 0; k < Count(); ++k) {
            bottom += ItemHeight(k);
            if (y < bottom) return k;
        }
        outside = true;
        return Count() - 1;
    }
    // The item whose rectangle holds a client point, or -1.
    int HitTest(CPoint pt) const {
        if (!Client().PtInRect(pt)) return -1;
        bool outside = false;
        const int index = NearestItem(pt, outside);
        // The rectangle is tested again because NearestItem counts the strip under the last row of
        // a multi-column list as part of that row.
        return (index >= 0 && !outside && ItemRect(index).PtInRect(pt)) ? index : -1;
    }

    // ---- what is shown: while the drop-down list is down, its highlight stands in for the
    // selection and the caret.
    struct Shown {
        // The selected item and the item with the focus rectangle, as displayed at one moment; -1
        // for none. Refresh compares two of these.
        int sel;
        int caret;
    };
    int ShownSel() const { return m_dropped ? m_hot : m_cur; }
    int ShownCaret() const { return m_dropped ? m_hot : m_caret; }
    // The drop-down list never has the focus itself, so it shows the focus rectangle for as long
    // as it is down.
    bool FocusShown() const { return m_dropDown ? m_dropped : m_focused; }
    Shown Snapshot() const { return {ShownSel(), ShownCaret()}; }

    // ---- creation and size
    LRESULT OnCreate(const CREATESTRUCT* cs) {
        // A list created without WS_CHILD keeps a null owner and so sends no notifications.
        if (!m_dropDown && (m_style & WS_CHILD) && cs) m_owner = cs->hwndParent;
        m_vscroll = (m_style & WS_VSCROLL) != 0;
        m_hscroll = (m_style & WS_HSCROLL) != 0;
        // This stands for plain lists; it also gives the drop-down list a usable height until its
        // combo box sets one.
        m_itemHeight = FontHeight();
        // A drop-down list is measured by its combo box, which knows the owner.
        if (OwnerDraw() && !Variable() && !m_dropDown) {
            // The local copy of the handle is needed because the owner may destroy the list while
            // it answers WM_MEASUREITEM. Answering -1 then makes the creation fail.
            const HWND hwnd = m_hwnd;
            const int height = Measure(0, 0);
            if (!::IsWindow(hwnd)) return -1;
            m_itemHeight = height;
        }
        UpdateScrollBars();
        return 0;
    }

    void OnSize() {
        // m_sizing stops the SetWindowPos below from starting this again through its own WM_SIZE,
        // and m_inScrollUpdate leaves out the size changes caused by a scroll bar coming or going.
        if (!m_sizing && !m_inScrollUpdate && !Variable() && !m_dropDown && !(m_style & LBS_NOINTEGRALHEIGHT)) {
            // Whole items only: the list gives back the part of a row that would show cut off.
            const int height = Client().Height();
            // With a client height of 100 and items of 16, 4 pixels are left over and the window
            // shrinks by 4 to show exactly 6 items. A list no higher than one item is left alone.
            const int extra = height % m_itemHeight;
            if (height > m_itemHeight && extra && Wm()) {
                const CRect window = Wm()->GetWindowRectScreen(m_hwnd);
                m_sizing = true;
                // The surplus is taken from the whole window's height, so borders and scroll bars
                // keep their share.
                Wm()->SetWindowPos(m_hwnd, nullptr, 0, 0, window.Width(), window.Height() - extra,
                                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
                m_sizing = false;
            }
        }
        m_top = ClampTop(m_top);
        UpdateScrollBars();
        ::InvalidateRect(m_hwnd, nullptr, FALSE);
    }

    // The window's own scroll bar, for lists created with one: a single column scrolls by items
    // vertically, a multi-column list by columns horizontally.
    void UpdateScrollBars() {
        const bool horizontal = MultiColumn();
        // SetScrollInfo can change the client size and so lead back here through OnSize; the flag
        // stops that nested call. Lists created without the matching scroll bar style have nothing
        // to update.
        if (m_inScrollUpdate || !Wm() || !(horizontal ? m_hscroll : m_vscroll)) return;
        m_inScrollUpdate = true;
        // A bar that comes or goes changes the client area, and with it the range: settle it.
        for (int pass = 0; pass < 3; ++pass) {
            // The size before the update is compared with the size after it; the limit of three
            // passes ends the loop even if the bar keeps switching on and off.
            const CSize before = Client().Size();
            m_top = ClampTop(m_top);
            SCROLLINFO info;
            info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
            if (m_style & LBS_DISABLENOSCROLL) info.fMask |= SIF_DISABLENOSCROLL;
            const int count = Count();
            if (horizontal) {
                const int rows = Rows();
                const int columns = (count + rows - 1) / rows;
                info.nMax = std::max(columns - 1, 0);
                // As for items below, but in columns: the bar of a multi-column list counts
                // columns, and OnScroll multiplies by the rows to get back to an item index.
                info.nPage = static_cast<UINT>(columns > 0 ? columns - MaxTop() / rows : 0);
                info.nPos = m_top / rows;
            } else {
                info.nMax = std::max(count - 1, 0);
                // The page is derived from MaxTop so that the thumb's last position is exactly
                // MaxTop, also with items of different heights. Ten items with MaxTop 7 give nMax
                // 9 and nPage 3, so the last position is 9 - 3 + 1 = 7.
                info.nPage = static_cast<UINT>(count > 0 ? count - MaxTop() : 0);
                info.nPos = m_top;
            }
            Wm()->SetScrollInfo(m_hwnd, horizontal ? SB_HORZ : SB_VERT, info, true);
            // A client size that did not change means the range just set is right.
            if (!::IsWindow(m_hwnd) || Client().Size() == before) break;
        }
        m_inScrollUpdate = false;
    }

    bool SetTop(int top) {
        top = ClampTop(top);
        // The answer matters to Refresh, which skips drawing single items when the whole list has
        // been invalidated by a scroll.
        if (top == m_top) return false;
        m_top = top;
        UpdateScrollBars();
        ::InvalidateRect(m_hwnd, nullptr, FALSE);
        return true;
    }

    // Scrolls so that the item is wholly visible; true when the list scrolled.
    bool EnsureVisible(int index) {
        if (!Valid(index)) return false;
        if (MultiColumn()) {
            const int rows = Rows();
            const int column = index / rows;
            const int first = m_top / rows;
            const int visible = VisibleColumns();
            if (column < first) return SetTop(column * rows);
            // Scrolls just far enough to make the column the last visible one: column 5 with 3
            // visible columns puts column 3 first.
            if (column >= first + visible) return SetTop((column - visible + 1) * rows);
            return false;
        }
        if (index < m_top) return SetTop(index);
        const int height = Client().Height();
        if (ItemRect(index).bottom <= height) return false;
        int top = index;
        // Walks back from the item so that it ends up at the bottom of the view. Item 5 with
        // heights of 20 in a client area of 50 leaves room for one more, so top is 4. An item
        // taller than the view becomes the top one itself.
        for (int sum = ItemHeight(index); top > 0 && sum + ItemHeight(top - 1) <= height; --top)
            sum += ItemHeight(top - 1);
        return SetTop(top);
    }

    // ---- drawing
    // The control's font, else the GUI font, as every control draws without one.
    CFont* Font() const {
        // The font is kept by the default window procedure, not here, so it is asked for each
        // time.
        auto* font = reinterpret_cast<CFont*>(SystemDefWindowProc(m_hwnd, WM_GETFONT, 0, 0));
        return font ? font : static_cast<CFont*>(GetStockObject(DEFAULT_GUI_FONT));
    }
    int FontHeight() const {
        CDC dc;
        if (CFont* font = Font()) dc.SelectObject(font);
        TEXTMETRIC metrics;
        dc.GetTextMetrics(&metrics);
        // At least 1, because the result is used as a divisor.
        return std::max(1, static_cast<int>(metrics.tmHeight));
    }
    // To the owner the items of a drop-down list belong to the combo box, so its messages carry
    // the box's type, id and window.
    UINT ControlType() const { return m_dropDown ? ODT_COMBOBOX : ODT_LISTBOX; }
    HWND ControlWindow() const { return m_dropDown ? m_combo : m_hwnd; }

    // The control's font and the owner's colours; the background brush.
    CBrush* PrepareDC(CDC& dc) const {
        if (CFont* font = Font()) dc.SelectObject(font);
        // These defaults are set before the owner is asked, so whatever it sets on the DC wins.
        // Without a brush from the owner the background is white. The owner's handler may destroy
        // the list, so callers test the window afterwards.
        dc.SetTextColor(RGB(0, 0, 0));
        dc.SetBkColor(RGB(255, 255, 255));
        LRESULT brush = 0;
        if (m_owner) {
            brush = ::SendMessage(m_owner, WM_CTLCOLORLISTBOX, reinterpret_cast<WPARAM>(&dc),
                                  reinterpret_cast<LPARAM>(m_hwnd));
        }
        return brush ? reinterpret_cast<CBrush*>(brush) : static_cast<CBrush*>(GetStockObject(WHITE_BRUSH));
    }

    UINT ItemState(int index) const {
        UINT state = 0;
        // The shown values are used, not m_cur and m_caret, so a dropped list reports its
        // highlight as selected.
        if (index == ShownSel()) state |= ODS_SELECTED;
        if (FocusShown() && index == ShownCaret()) state |= ODS_FOCUS;
        if (!::IsWindowEnabled(m_hwnd)) state |= ODS_DISABLED;
        return state;
    }

    // The owner draws; the caller checks afterwards that the list still exists.
    void SendDrawItem(CDC& dc, int index, UINT action, const CRect& rect) const {
        DRAWITEMSTRUCT draw;
        draw.CtlType = ControlType();
        draw.CtlID = static_cast<UINT>(WindowId(ControlWindow()));
        draw.itemID = static_cast<UINT>(index);
        draw.itemAction = action;
        draw.itemState = ItemState(index);
        draw.hwndItem = ControlWindow();
        draw.hDC = &dc;
        draw.rcItem = rect;
        draw.itemData = m_items[static_cast<size_t>(index)].data;
        // Saving and restoring the DC keeps fonts, colours and modes the owner selects from
        // carrying over to the next item. After the send only the local dc and saved are touched,
        // since the list may be gone.
        const int saved = dc.SaveDC();
        ::SendMessage(m_owner, WM_DRAWITEM, draw.CtlID, reinterpret_cast<LPARAM>(&draw));
        dc.RestoreDC(saved);
    }

    void DrawPlainItem(CDC& dc, int index, const CRect& rect, COLORREF textColour) const {
        const bool selected = index == ShownSel();
        // An unselected item fills nothing and relies on Paint having covered the client area with
        // the background brush.
        if (selected) dc.FillSolidRect(rect, kSelectionFace);
        dc.SetBkMode(TRANSPARENT);
        // The disabled colour takes precedence over the selection's text colour.
        if (!::IsWindowEnabled(m_hwnd)) {
            dc.SetTextColor(kDisabledText);
        } else {
            dc.SetTextColor(selected ? kSelectionText : textColour);
        }
        CRect text = rect;
        text.left += kTextMargin;
        dc.DrawText(m_items[static_cast<size_t>(index)].text, &text, DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER);
        if (FocusShown() && index == ShownCaret()) dc.DrawFocusRect(rect);
    }

    void Paint() {
        const HWND hwnd = m_hwnd;
        CPaintDC dc(CWnd::FromHandle(hwnd));
        // Without a DC there is nothing to draw on.
        if (!dc.IsAttached()) return;
        CBrush* brush = PrepareDC(dc);
        if (!::IsWindow(hwnd)) return;
        const CRect client = Client();
        // Erasing does nothing in this class, so the background is laid down here, including the
        // part below the last item.
        dc.FillRect(client, brush);
        // The owner's colour is read once, because drawing a plain item changes the DC's text
        // colour for those that follow.
        const COLORREF textColour = dc.GetTextColor();
        const CRect paint = dc.m_ps.rcPaint;
        // Count() is read again on each round, so an owner that removes items while drawing does
        // not make the loop run past the end.
        for (int k = m_top; k < Count(); ++k) {
            const CRect rect = ItemRect(k);
            // In several columns, items follow one another downwards and then to the right, so
            // only an item starting past the right edge ends the loop; in one column it is the
            // bottom edge.
            if (MultiColumn() ? rect.left >= client.right : rect.top >= client.bottom) break;
            CRect visible;
            if (!visible.IntersectRect(rect, paint)) continue;
            if (OwnerDraw()) {
                SendDrawItem(dc, k, ODA_DRAWENTIRE, rect);
                if (!::IsWindow(hwnd)) return;
            } else {
                DrawPlainItem(dc, k, rect, textColour);
            }
        }
        // An empty list still shows where the keyboard is; an owner-drawn one has no item to draw it.
        if (Count() == 0 && FocusShown() && !OwnerDraw()) dc.DrawFocusRect(CRect(0, 0, client.Width(), m_itemHeight));
    }

    // Draws one item at once, as the system does when only its state changed.
    void DrawItemNow(int index, UINT action) {
        if (!Valid(index) || !::IsWindowVisible(m_hwnd)) return;
        const CRect rect = ItemRect(index);
        CRect visible;
        if (!visible.IntersectRect(rect, Client())) return;
        // A plain item waits for the next WM_PAINT. An owner-drawn one is drawn straight away,
        // since only that way does the owner learn the action.
        if (!OwnerDraw()) {
            ::InvalidateRect(m_hwnd, &rect, FALSE);
            return;
        }
        const HWND hwnd = m_hwnd;
        CClientDC dc(CWnd::FromHandle(hwnd));
        PrepareDC(dc);
        // Asking the owner for colours may have destroyed the list or removed the item.
        if (!::IsWindow(hwnd) || !Valid(index)) return;
        SendDrawItem(dc, index, action, rect);
    }

    // Brings the screen up to the state after a change: the item made visible (when asked), and
    // each item whose selection changed drawn again, or only its focus rectangle when that alone
    // moved. A scroll repaints everything anyway.
    void Refresh(const Shown& before, int ensure) {
        const HWND hwnd = m_hwnd;
        // ensure is -1 when nothing needs to be brought into view.
        if (ensure >= 0 && EnsureVisible(ensure)) return;
        const Shown after = Snapshot();
        // The old places come before the new ones, so the former item is cleared before the next
        // is marked. Moving selection and caret from 2 to 3 gives 2, 2, 3, 3, and the search below
        // skips the repeats, so each item is drawn once.
        const int items[4] = {before.caret, before.sel, after.sel, after.caret};
        for (int n = 0; n < 4; ++n) {
            const int k = items[n];
            if (!Valid(k) || std::find(items, items + n, k) != items + n) continue;
            // True when the item gained or lost the selection. That redraw carries the focus state
            // as well, so a change of focus is looked at only when the selection stayed.
            const bool selection = (k == before.sel) != (k == after.sel);
            const bool focus = FocusShown() && ((k == before.caret) != (k == after.caret));
            if (selection) {
                DrawItemNow(k, ODA_SELECT);
            } else if (focus) {
                DrawItemNow(k, ODA_FOCUS);
            }
            if (!::IsWindow(hwnd)) return;
        }
    }

    // ---- notifications (the caller must not touch the list after one unless it still exists)
    void Notify(int code) {
        // A drop-down list tells its combo box instead, through NotifySelChange and DLM_END, so it
        // sends no WM_COMMAND.
        if (m_dropDown || !m_owner) return;
        ::SendMessage(m_owner, WM_COMMAND, MAKEWPARAM(WindowId(m_hwnd), code), reinterpret_cast<LPARAM>(m_hwnd));
    }
    void NotifySelChange() {
        if (m_dropDown) {
            // While it is down the list only highlights; the box reports when the user chooses.
            if (!m_dropped) ::SendMessage(m_combo, DLM_SELCHANGED, 0, 0);
            return;
        }
        // Without LBS_NOTIFY the owner hears of neither selection changes nor double clicks; the
        // focus notifications in OnFocus do not depend on that style.
        if (Notifies()) Notify(LBN_SELCHANGE);
    }

    // The user moved to an item: the caret goes there, and the selection too (or the highlight of
    // a dropped list).
    void SelectByUser(int index) {
        if (!Valid(index)) return;
        const HWND hwnd = m_hwnd;
        const Shown before = Snapshot();
        if (m_dropped) {
            // While the list is down only the highlight moves; the selection and the caret change
            // when the choice is accepted.
            m_hot = index;
        } else {
            m_caret = index;
            if (!NoSel()) m_cur = index;
        }
        Refresh(before, index);
        if (!::IsWindow(hwnd)) return;
        // Compared with the selection before the change, so choosing the selected item again
        // reports nothing.
        if (!NoSel() && before.sel != index) NotifySelChange();
    }

    // ---- items
    int Measure(int index, std::uintptr_t data) {
        MEASUREITEMSTRUCT measure;
        measure.CtlType = ControlType();
        measure.CtlID = static_cast<UINT>(WindowId(ControlWindow()));
        measure.itemID = static_cast<UINT>(index);
        measure.itemWidth = static_cast<UINT>(Client().Width());
        // The font height is the starting value, and stays if there is no owner or the owner
        // leaves the field alone.
        measure.itemHeight = static_cast<UINT>(FontHeight());
        measure.itemData = data;
        if (m_owner) ::SendMessage(m_owner, WM_MEASUREITEM, measure.CtlID, reinterpret_cast<LPARAM>(&measure));
        // The lower limit of 1 protects the divisions by the item height and keeps each item at a
        // height that can be seen and hit.
        return std::clamp(static_cast<int>(measure.itemHeight), 1, kMaxItemHeight);
    }

    int AddItem(LPARAM lParam) {
        int index = Count();
        if ((m_style & LBS_SORT) && HasStrings()) {
            const char* text = lParam ? reinterpret_cast<const char*>(lParam) : "";
            // Searches for the first item that sorts after the new text, so a string equal to
            // existing ones goes behind them. Adding "bob" to "Al", "Bob", "Cy" gives index 2.
            const auto after = std::find_if(m_items.begin(), m_items.end(), [text](const Item& item) {
                return CompareItemText(item.text.str(), text) > 0;
            });
            index = static_cast<int>(after - m_items.begin());
        }
        return InsertItem(index, lParam);
    }

    int InsertItem(int index, LPARAM lParam) {
        Item item;
        if (HasStrings()) {
            item.text = lParam ? reinterpret_cast<const char*>(lParam) : "";
        } else {
            item.data = static_cast<std::uintptr_t>(lParam);
        }
        // Only used by variable lists, which replace it with the owner's measure below.
        item.height = m_itemHeight;
        if (Variable()) {
            const HWND hwnd = m_hwnd;
            item.height = Measure(index, item.data);
            if (!::IsWindow(hwnd)) return LB_ERR;
            // The owner may have removed items while measuring, which could leave the index past
            // the end.
            index = std::min(index, Count());
        }
        // Marks at or after the new item move with their items: inserting at 1 takes a selection
        // of 3 to 4. A mark of -1 is below any index and stays.
        for (int* v : {&m_cur, &m_hot, &m_caret}) {
            if (*v >= index) ++*v;
        }
        // The first item added gets the caret, so the keyboard has a place to start from without
        // anything being selected.
        if (m_caret < 0) m_caret = 0;
        m_items.insert(m_items.begin() + index, std::move(item));
        UpdateScrollBars();
        ::InvalidateRect(m_hwnd, nullptr, FALSE);
        return index;
    }

    int DeleteItem(int index) {
        if (!Valid(index)) return LB_ERR;
        m_items.erase(m_items.begin() + index);
        // A deleted selection or highlight is cleared, not passed on to a neighbour. Marks further
        // down move up by one.
        for (int* v : {&m_cur, &m_hot}) {
            if (*v == index) {
                *v = -1;
            } else if (*v > index) {
                --*v;
            }
        }
        // Unlike the selection, the caret stays at its index and so passes to the following item.
        // If the last item went, it moves to the new last one, and to -1 once the list is empty.
        if (m_caret > index) --m_caret;
        m_caret = std::min(m_caret, Count() - 1);
        // The items in view stay in view.
        if (index < m_top) --m_top;
        m_top = ClampTop(m_top);
        UpdateScrollBars();
        ::InvalidateRect(m_hwnd, nullptr, FALSE);
        return Count();
    }

    void ResetContent() {
        m_items.clear();
        m_cur = m_hot = m_caret = -1;
        m_top = 0;
        UpdateScrollBars();
        ::InvalidateRect(m_hwnd, nullptr, FALSE);
    }

    int SetCurSel(int index) {
        // A list without selection refuses every index, -1 included.
        if (NoSel()) return LB_ERR;
        if (index != -1 && !Valid(index)) return LB_ERR;
        const Shown before = Snapshot();
        m_cur = index;
        // A combo box shows no caret of its own: its keys start from the selection, or from the top.
        if (index >= 0 || m_dropDown) m_caret = index;
        // While the list is down the highlight is what shows, so it has to follow a selection set
        // by message.
        if (m_dropped) m_hot = index;
        Refresh(before, index);
        return index; // -1 is LB_ERR, as the system answers a cleared selection
    }

    int SetCaret(int index) {
        if (!Valid(index)) return LB_ERR;
        const Shown before = Snapshot();
        m_caret = index;
        Refresh(before, index);
        return LB_OKAY;
    }

    int SetItemHeight(int index, int height) {
        // Heights out of range are refused here, not clamped as the owner's measure is; a height
        // of 0 would break the divisions.
        if (height <= 0 || height > kMaxItemHeight) return LB_ERR;
        if (Variable()) {
            if (!Valid(index)) return LB_ERR;
            m_items[static_cast<size_t>(index)].height = height;
        } else {
            m_itemHeight = height;
        }
        // Another item height changes how many items fit, so the old top index may now be too far
        // down.
        m_top = ClampTop(m_top);
        UpdateScrollBars();
        ::InvalidateRect(m_hwnd, nullptr, FALSE);
        return LB_OKAY;
    }

    int GetText(int index, char* buffer) const {
        if (!Valid(index) || !buffer) return LB_ERR;
        const Item& item = m_items[static_cast<size_t>(index)];
        if (!HasStrings()) {
            // The raw bytes of the item value are copied, without a terminating zero.
            std::memcpy(buffer, &item.data, sizeof item.data);
            return static_cast<int>(sizeof item.data);
        }
        // The extra byte is the terminating zero, so the buffer needs one more than the length
        // answered.
        std::memcpy(buffer, item.text.GetString(), static_cast<size_t>(item.text.GetLength()) + 1);
        return item.text.GetLength();
    }

    // Lists without strings compare the item values with lParam.
    bool Matches(int index, LPARAM lParam, bool exact) const {
        const Item& item = m_items[static_cast<size_t>(index)];
        if (!HasStrings()) return item.data == static_cast<std::uintptr_t>(lParam);
        const std::string_view text = lParam ? reinterpret_cast<const char*>(lParam) : "";
        std::string_view candidate = item.text.str();
        if (!exact) {
            // A prefix search cuts the item to the length of the text searched for, and an item
            // shorter than that cannot match. An empty text matches every item.
            if (candidate.size() < text.size()) return false;
            candidate = candidate.substr(0, text.size());
        }
        return CompareItemText(candidate, text) == 0;
    }

    int Find(int startAfter, LPARAM lParam, bool exact) const {
        const int count = Count();
        // The starting item itself is tried last: with 5 items and startAfter 3 the order is 4, 0,
        // 1, 2, 3. An index out of range starts at the top.
        const int first = (startAfter < 0 || startAfter >= count) ? 0 : startAfter + 1;
        for (int n = 0; n < count; ++n) {
            const int k = (first + n) % count;
            if (Matches(k, lParam, exact)) return k;
        }
        return LB_ERR;
    }

    // ---- keyboard
    bool OnKeyDown(UINT vk) {
        const HWND hwnd = m_hwnd;
        if ((m_style & LBS_WANTKEYBOARDINPUT) && m_owner) {
            // The owner may take the key (-2), leave it to us (-1) or name the item to go to.
            const LRESULT answer = ::SendMessage(m_owner, WM_VKEYTOITEM, MAKEWPARAM(static_cast<int>(vk), ShownCaret()),
                                                 reinterpret_cast<LPARAM>(hwnd));
            // True is answered even when the list is gone, so the caller does not go on to the
            // default handling with it.
            if (!::IsWindow(hwnd) || answer == -2) return true;
            if (answer >= 0) {
                SelectByUser(static_cast<int>(answer));
                return true;
            }
        }
        return Navigate(vk);
    }

    void OnChar(unsigned char ch) {
        const HWND hwnd = m_hwnd;
        // Only lists without strings ask the owner about characters; lists with strings look for
        // the text themselves in JumpToChar.
        if ((m_style & LBS_WANTKEYBOARDINPUT) && !HasStrings() && m_owner) {
            const LRESULT answer =
                ::SendMessage(m_owner, WM_CHARTOITEM, MAKEWPARAM(ch, ShownCaret()), reinterpret_cast<LPARAM>(hwnd));
            if (!::IsWindow(hwnd) || answer == -2) return;
            if (answer >= 0) {
                SelectByUser(static_cast<int>(answer));
                return;
            }
        }
        JumpToChar(ch);
    }

    // The movement keys; false for any other key.
    bool Navigate(UINT vk) {
        const int count = Count();
        const int caret = ShownCaret();
        // Left and right move by a whole column of items. In a single column they move by one,
        // just like up and down.
        const int rows = MultiColumn() ? Rows() : 1;
        // In a single column a page is one item short of what fits, so the former edge item stays
        // in view: 10 visible items give a step of 9.
        const int page = MultiColumn() ? PageCount() : std::max(PageCount() - 1, 1);
        int target = 0;
        switch (vk) {
        case VK_UP:
            target = caret - 1;
            break;
        case VK_DOWN:
            target = caret + 1;
            break;
        case VK_LEFT:
            target = caret - rows;
            break;
        case VK_RIGHT:
            target = caret + rows;
            break;
        case VK_PRIOR:
            // First to the top of the page, then a page further.
            target = (!MultiColumn() && caret > m_top) ? m_top : caret - page;
            break;
        case VK_NEXT: {
            const int last = LastFullyVisible();
            // The first press goes to the bottom of the page, later ones further. With top 0 and
            // 10 visible items, a caret on 3 goes to 9, and the next press takes it to 18.
            target = (!MultiColumn() && caret < last) ? last : caret + page;
            break;
        }
        case VK_HOME:
            target = 0;
            break;
        case VK_END:
            target = count - 1;
            break;
        default:
            return false;
        }
        // The key still counts as handled in an empty list.
        if (count == 0) return true;
        // With nothing selected the first arrow selects the item that has the focus rectangle.
        const bool arrow = vk == VK_UP || vk == VK_DOWN || vk == VK_LEFT || vk == VK_RIGHT;
        // A new list has its caret on 0 and no selection, so the first Down selects item 0 and not
        // 1.
        if (arrow && ShownSel() < 0 && !NoSel() && Valid(caret)) target = caret;
        // Movement stops at the ends and does not wrap round.
        SelectByUser(std::clamp(target, 0, count - 1));
        return true;
    }

    // A typed character goes to the next item that starts with it; a double-byte character is
    // matched whole, its lead byte waiting for the second.
    void JumpToChar(unsigned char ch) {
        if (!HasStrings() || Count() == 0) return;
        // Room for two bytes and the terminating zero.
        char text[3] = {};
        if (m_lead) {
            // The waiting lead byte is used up whether or not a match is found, so the next
            // character starts afresh.
            text[0] = static_cast<char>(m_lead);
            text[1] = static_cast<char>(ch);
            m_lead = 0;
        } else if (IsSjisLeadByte(ch)) {
            m_lead = ch;
            return;
        } else if (ch < 0x20 || ch == 0x7F) {
            // Control characters such as Enter, Escape and Backspace never search.
            return;
        } else {
            text[0] = static_cast<char>(ch);
        }
        // Searching starts after the current item and wraps round, so typing the same character
        // again steps through all items that begin with it.
        const int index = Find(ShownCaret(), reinterpret_cast<LPARAM>(text), false);
        if (index >= 0) SelectByUser(index);
    }

    // ---- mouse
    void OnButtonDown(CPoint pt, bool doubleClick) {
        const HWND hwnd = m_hwnd;
        // Changing the focus notifies the owner, which may destroy the list, hence the test after
        // it.
        if (::GetFocus() != hwnd) {
            ::SetFocus(hwnd);
            if (!::IsWindow(hwnd)) return;
        }
        // With the capture the list keeps getting mouse moves when a drag leaves its window, which
        // is what DragTo needs.
        if (Wm()) Wm()->SetCapture(hwnd);
        m_tracking = true;
        bool outside = false;
        const int index = NearestItem(pt, outside);
        // The nearest item is taken, so a click below the last item selects the last one. An empty
        // list gives -1, which SelectByUser ignores.
        SelectByUser(index);
        if (!::IsWindow(hwnd)) return;
        // A double click counts only on an item itself, not in the empty space below.
        if (doubleClick && Notifies() && HitTest(pt) >= 0) Notify(LBN_DBLCLK);
    }

    void OnMouseMove(CPoint pt, WPARAM keys) {
        if (m_dropDown && m_dropped && Client().PtInRect(pt)) {
            // The drop-down list highlights what the mouse is over, button or not.
            const int index = HitTest(pt);
            if (index >= 0 && index != m_hot) SelectByUser(index);
            return;
        }
        // Past the edges of a dropped list the mouse moves the highlight only with the left button
        // held; an ordinary list follows from button down to button up.
        const bool dragging = m_dropDown ? (m_dropped && (keys & MK_LBUTTON)) : m_tracking;
        if (dragging && Wm() && Wm()->GetCapture() == m_hwnd) DragTo(pt);
    }

    // Dragging past an edge moves one item further, scrolling.
    void DragTo(CPoint pt) {
        const CRect client = Client();
        int index = 0;
        if (!MultiColumn() && pt.y < 0) {
            // Each mouse move above the list goes back by one item from the caret, and the refresh
            // scrolls it into view.
            index = std::max(ShownCaret() - 1, 0);
        } else if (!MultiColumn() && pt.y >= client.Height()) {
            // The first item not wholly visible is chosen, which makes the list scroll down by it.
            index = std::min(LastFullyVisible() + 1, Count() - 1);
        } else {
            bool outside = false;
            index = NearestItem(pt, outside);
        }
        // Staying on the same item must not redraw or notify again.
        if (Valid(index) && index != ShownSel()) SelectByUser(index);
    }

    void OnButtonUp(CPoint pt) {
        if (m_dropDown) {
            if (!m_dropped) return;
            const int index = HitTest(pt);
            // Releasing the button away from any item leaves the list down, so the user can still
            // choose.
            if (index < 0) return;
            const HWND hwnd = m_hwnd;
            // The highlight is set first, because DLM_END with TRUE asks the box to close and
            // accept what is highlighted.
            SelectByUser(index);
            if (::IsWindow(hwnd)) ::SendMessage(m_combo, DLM_END, TRUE, 0);
            return;
        }
        if (!m_tracking) return;
        // Cleared before the capture is released, so the WM_CAPTURECHANGED that follows finds the
        // drag already over.
        m_tracking = false;
        if (Wm() && Wm()->GetCapture() == m_hwnd) ::ReleaseCapture();
    }

    LRESULT DropDownButtonDown(CPoint pt) {
        if (!m_dropped) return 0;
        // A press inside only highlights; the choice is made when the button comes up. A press
        // below the last item does nothing.
        if (Client().PtInRect(pt)) {
            const int index = HitTest(pt);
            if (index >= 0) SelectByUser(index);
            return 0;
        }
        if (!Wm()) return 0;
        // The point is converted to screen coordinates, since the window rectangle and the hit
        // test use those.
        const CPoint screen = pt + Wm()->ClientOrigin(m_hwnd);
        if (Wm()->GetWindowRectScreen(m_hwnd).PtInRect(screen)) {
            // The list's own scroll bar works while the list holds the capture.
            const LPARAM at = MAKELPARAM(screen.x, screen.y);
            const LRESULT hit = SystemDefWindowProc(m_hwnd, WM_NCHITTEST, 0, at);
            if (hit == HTVSCROLL || hit == HTHSCROLL) SystemDefWindowProc(m_hwnd, WM_NCLBUTTONDOWN, hit, at);
            return 0;
        }
        // A click anywhere else closes the list unchanged, and goes no further.
        ::SendMessage(m_combo, DLM_END, FALSE, 0);
        return 0;
    }

    void OnCaptureChanged() {
        if (!m_dropDown) {
            m_tracking = false;
            return;
        }
        // Something else took the mouse: the list cannot stay down.
        if (m_dropped && Wm() && Wm()->GetCapture() != m_hwnd) ::SendMessage(m_combo, DLM_END, FALSE, 0);
    }

    void OnWheel(int delta) {
        // Small deltas are added up until they make a notch: two of 80 give 160, one notch of 120,
        // and 40 is kept for the next message.
        m_wheel += delta;
        const int notches = m_wheel / WHEEL_DELTA;
        m_wheel -= notches * WHEEL_DELTA;
        // A positive delta means turning the wheel away from the user and lowers the top index.
        // Several columns move by one column per notch.
        if (notches) SetTop(m_top - notches * (MultiColumn() ? Rows() : kWheelLines));
    }

    void OnScroll(int bar, UINT code) {
        // A single column answers only to the vertical bar, and a multi-column list only to the
        // horizontal one.
        if ((bar == SB_HORZ) != MultiColumn()) return;
        const int line = MultiColumn() ? Rows() : 1;
        switch (code) {
        case SB_LINEUP:
            SetTop(m_top - line);
            break;
        case SB_LINEDOWN:
            SetTop(m_top + line);
            break;
        case SB_PAGEUP: {
            if (MultiColumn()) {
                SetTop(m_top - PageCount());
                break;
            }
            // Back by as many items as fit above.
            const int height = Client().Height();
            int top = m_top;
            for (int sum = 0; top > 0 && sum + ItemHeight(top - 1) <= height; --top)
                sum += ItemHeight(top - 1);
            // If the item above is taller than the view none fits, and the list still goes back by
            // one so that the command cannot get stuck.
            SetTop(top == m_top ? top - 1 : top);
            break;
        }
        case SB_PAGEDOWN:
            SetTop(m_top + PageCount());
            break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: {
            SCROLLINFO info;
            info.fMask = SIF_TRACKPOS;
            // The bar counts columns in a multi-column list, and line converts its position into
            // an item index.
            if (Wm() && Wm()->GetScrollInfo(m_hwnd, bar, info)) SetTop(info.nTrackPos * line);
            break;
        }
        case SB_TOP:
            SetTop(0);
            break;
        case SB_BOTTOM:
            SetTop(MaxTop());
            break;
        default:
            break;
        }
    }

    void OnFocus(bool focused) {
        const HWND hwnd = m_hwnd;
        m_focused = focused;
        // Losing the focus in the middle of a drag ends the drag, so later mouse moves do not go
        // on selecting.
        if (!focused && m_tracking) {
            m_tracking = false;
            if (Wm() && Wm()->GetCapture() == hwnd) ::ReleaseCapture();
        }
        if (!m_dropDown) {
            if (Valid(m_caret)) {
                // Draws the caret's item in its new state, with or without the focus rectangle,
                // which depends on m_focused set above.
                DrawItemNow(m_caret, ODA_FOCUS);
            } else if (Count() == 0) {
                ::InvalidateRect(hwnd, nullptr, FALSE);
            }
        }
        // The owner may have destroyed the list while drawing the item, so the handle is tested
        // before the notification.
        if (::IsWindow(hwnd)) Notify(focused ? LBN_SETFOCUS : LBN_KILLFOCUS);
    }

    const bool m_dropDown;
    HWND m_hwnd = nullptr;
    HWND m_owner = nullptr; // who measures, draws, colours and hears about the items
    HWND m_combo = nullptr; // the drop-down list's combo box
    DWORD m_style = 0;
    bool m_vscroll = false;
    bool m_hscroll = false;
    std::vector<Item> m_items;
    // The height of every item unless the list is variable; at least 1, as it is used as a
    // divisor.
    int m_itemHeight = 1;
    int m_columnWidth = 0;
    // Index of the first item shown. ClampTop keeps it within 0 to MaxTop, and at the start of a
    // column in a multi-column list.
    int m_top = 0;
    // The selected item, or -1.
    int m_cur = -1;
    // The item the keyboard moves from; it may differ from the selection, and is -1 in an empty
    // list.
    int m_caret = -1;
    // The highlighted item of a dropped list, shown in place of both m_cur and m_caret.
    int m_hot = -1;
    bool m_dropped = false;
    bool m_focused = false;
    // True from a button press in an ordinary list until the release, the loss of the capture or
    // the loss of the focus.
    bool m_tracking = false;
    bool m_sizing = false;
    bool m_inScrollUpdate = false;
    // Wheel movement not yet worth a full notch.
    int m_wheel = 0;
    // First byte of a double-byte character still waiting for its second, or 0.
    unsigned char m_lead = 0;
};

} // namespace

// Registers both window classes on the same procedure; the flag given to the factory decides which
// form a window takes. CS_DBLCLKS is needed for the double click messages the procedure handles.
// Each window gets its own procedure object, and with it its own state.
void RegisterListBoxClass() {
    SystemClassInfo list;
    list.classStyle = CS_DBLCLKS;
    list.factory = [] { return std::unique_ptr<CClassProc>(std::make_unique<CListBoxProc>(false)); };
    list.wrapper = [] { return std::unique_ptr<CWnd>(std::make_unique<CListBox>()); };
    RegisterSystemClass(WC_LISTBOX, list);

    SystemClassInfo dropDown;
    dropDown.classStyle = CS_DBLCLKS;
    dropDown.factory = [] { return std::unique_ptr<CClassProc>(std::make_unique<CListBoxProc>(true)); };
    dropDown.wrapper = [] { return std::unique_ptr<CWnd>(std::make_unique<CListBox>()); };
    RegisterSystemClass(WC_COMBOLBOX, dropDown);
}

// ---------------------------------------------------------------------------------------------
// CListBox

BOOL CListBox::Create(DWORD style, const CRect& rect, CWnd* parent, UINT id) {
    return CWnd::Create(WC_LISTBOX, nullptr, style, rect, parent, id);
}

// The wrapper keeps no state of its own: each call is a message to the window, so errors come back
// as the control's LB_ERR.
LRESULT CListBox::Send(UINT message, WPARAM wParam, LPARAM lParam) const {
    return ::SendMessage(m_hWnd, message, wParam, lParam);
}

int CListBox::GetCount() const { return static_cast<int>(Send(LB_GETCOUNT)); }
int CListBox::GetCurSel() const { return static_cast<int>(Send(LB_GETCURSEL)); }
int CListBox::SetCurSel(int index) { return static_cast<int>(Send(LB_SETCURSEL, static_cast<WPARAM>(index))); }
int CListBox::GetSel(int index) const { return static_cast<int>(Send(LB_GETSEL, static_cast<WPARAM>(index))); }
int CListBox::GetCaretIndex() const { return static_cast<int>(Send(LB_GETCARETINDEX)); }
int CListBox::SetCaretIndex(int index, BOOL scroll) {
    return static_cast<int>(Send(LB_SETCARETINDEX, static_cast<WPARAM>(index), scroll ? 0 : 1));
}
int CListBox::GetTopIndex() const { return static_cast<int>(Send(LB_GETTOPINDEX)); }
int CListBox::SetTopIndex(int index) { return static_cast<int>(Send(LB_SETTOPINDEX, static_cast<WPARAM>(index))); }

int CListBox::AddString(const char* text) {
    return static_cast<int>(Send(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)));
}
int CListBox::InsertString(int index, const char* text) {
    return static_cast<int>(Send(LB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text)));
}
int CListBox::DeleteString(UINT index) { return static_cast<int>(Send(LB_DELETESTRING, index)); }
void CListBox::ResetContent() { Send(LB_RESETCONTENT); }

int CListBox::GetText(int index, char* buffer) const {
    return static_cast<int>(Send(LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer)));
}
void CListBox::GetText(int index, CString& text) const {
    const int length = GetTextLen(index);
    if (length < 0) {
        text.Empty();
        return;
    }
    // The buffer is never smaller than an item value, which is what a list without strings copies,
    // and has one byte more for the terminating zero.
    std::vector<char> buffer(static_cast<size_t>(std::max(length, static_cast<int>(sizeof(std::uintptr_t)))) + 1);
    const int got = GetText(index, buffer.data());
    // The length is passed on explicitly because the bytes of an item value may contain zeros; a
    // failed call gives an empty string.
    text = CString(buffer.data(), std::max(got, 0));
}
int CListBox::GetTextLen(int index) const { return static_cast<int>(Send(LB_GETTEXTLEN, static_cast<WPARAM>(index))); }

int CListBox::FindString(int startAfter, const char* text) const {
    return static_cast<int>(Send(LB_FINDSTRING, static_cast<WPARAM>(startAfter), reinterpret_cast<LPARAM>(text)));
}
int CListBox::FindStringExact(int startAfter, const char* text) const {
    return static_cast<int>(Send(LB_FINDSTRINGEXACT, static_cast<WPARAM>(startAfter), reinterpret_cast<LPARAM>(text)));
}
int CListBox::SelectString(int startAfter, const char* text) {
    return static_cast<int>(Send(LB_SELECTSTRING, static_cast<WPARAM>(startAfter), reinterpret_cast<LPARAM>(text)));
}

DWORD_PTR CListBox::GetItemData(int index) const {
    // An invalid index comes back as LB_ERR converted to unsigned, which looks the same as an item
    // value with all bits set.
    return static_cast<DWORD_PTR>(Send(LB_GETITEMDATA, static_cast<WPARAM>(index)));
}
int CListBox::SetItemData(int index, DWORD_PTR data) {
    return static_cast<int>(Send(LB_SETITEMDATA, static_cast<WPARAM>(index), static_cast<LPARAM>(data)));
}
void* CListBox::GetItemDataPtr(int index) const { return reinterpret_cast<void*>(GetItemData(index)); }
int CListBox::SetItemDataPtr(int index, void* data) { return SetItemData(index, reinterpret_cast<DWORD_PTR>(data)); }

int CListBox::GetItemHeight(int index) const {
    return static_cast<int>(Send(LB_GETITEMHEIGHT, static_cast<WPARAM>(index)));
}
int CListBox::SetItemHeight(int index, UINT height) {
    return static_cast<int>(
        Send(LB_SETITEMHEIGHT, static_cast<WPARAM>(index), MAKELPARAM(static_cast<int>(height), 0)));
}
int CListBox::GetItemRect(int index, CRect* rect) const {
    return static_cast<int>(Send(LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(rect)));
}
UINT CListBox::ItemFromPoint(CPoint pt, BOOL& outside) const {
    // Both coordinates travel as 16-bit halves of one parameter, and the control reads them back
    // as signed numbers.
    const auto answer = static_cast<std::uintptr_t>(Send(LB_ITEMFROMPOINT, 0, MAKELPARAM(pt.x, pt.y)));
    outside = HIWORD(answer) ? TRUE : FALSE;
    return static_cast<UINT>(LOWORD(answer));
}
void CListBox::SetColumnWidth(int width) { Send(LB_SETCOLUMNWIDTH, static_cast<WPARAM>(width)); }
