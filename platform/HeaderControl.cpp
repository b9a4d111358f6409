// The column header ("SysHeader32"): a row of push-button-like titles whose dividers can be
// dragged. It keeps the titles, widths and formats; the list view above it follows the widths
// through the notifications.
#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/ClassProc.h"
#include "platform/CommonControlSupport.h"
#include "platform/DC.h"
#include "platform/HeaderCtrl.h"
#include "platform/ListCtrlDefs.h"
#include "platform/NonClientPainter.h"
#include "platform/PaintDC.h"
#include "platform/String.h"
#include "platform/Wnd.h"

namespace {

// How far from a divider the mouse may be to grab it.
constexpr int kDividerGrip = 4;
// The distance of the text from the left edge of a title; Paint takes part of it from the edge
// around the face.
constexpr int kTextMargin = 6;

// The state and behaviour of one header control. Messages enter through WindowProc; a button press
// starts either a divider drag (m_tracking) or a title press (m_pressed), and EndTracking is the
// common way out of both. Notifications run owner code that may delete items or destroy the
// window, so the handlers check the window and the index again before they go on.
class CHeaderProc : public CClassProc {
public:
    LRESULT WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    struct Item {
        CString text;
        int width = 0;
        int fmt = HDF_LEFT;
        LPARAM lParam = 0;
    };

    bool Valid(int index) const { return index >= 0 && index < static_cast<int>(m_items.size()); }
    // Positions are not stored: they are summed from the widths on demand, so a width change moves
    // the later titles without further bookkeeping.
    int ItemLeft(int index) const;
    CRect ItemRect(HWND hwnd, int index) const;
    int HitTest(HWND hwnd, CPoint pt, UINT& flags) const;
    LRESULT Notify(HWND hwnd, int code, int index, HDITEM* item);
    LRESULT Insert(HWND hwnd, int index, const HDITEM* item);
    BOOL Delete(HWND hwnd, int index);
    BOOL GetItem(int index, HDITEM* item) const;
    BOOL SetItem(HWND hwnd, int index, const HDITEM* item);
    // Changes a width with the changing/changed pair; false when the owner refused.
    bool ChangeWidth(HWND hwnd, int index, int width);
    void Paint(HWND hwnd);
    void OnButtonDown(HWND hwnd, CPoint pt, bool doubleClick);
    void OnMouseMove(HWND hwnd, CPoint pt);
    void OnButtonUp(HWND hwnd, CPoint pt);
    void EndTracking(HWND hwnd, bool notify);

    std::vector<Item> m_items;
    // Divider drag: the item being sized and where the divider sat under the mouse.
    int m_tracking = -1;
    // Mouse x minus divider x at the press; negative when the divider was grabbed from its left.
    int m_trackOffset = 0;
    // Button press: the item held down, and whether the mouse is still over it.
    int m_pressed = -1;
    bool m_pressedShown = false;
};

int CHeaderProc::ItemLeft(int index) const {
    int x = 0;
    // Stopping at the item count makes an index past the end give the right edge of the last
    // title.
    for (int i = 0; i < index && i < static_cast<int>(m_items.size()); ++i)
        x += m_items[static_cast<size_t>(i)].width;
    return x;
}

// The index must be valid, as it is used unchecked; callers test Valid first. The rectangle is in
// client coordinates and spans the full height.
CRect CHeaderProc::ItemRect(HWND hwnd, int index) const {
    const int left = ItemLeft(index);
    return CRect(left, 0, left + m_items[static_cast<size_t>(index)].width, ControlClientRect(hwnd).bottom);
}

// Returns the item index or -1, and sets flags to say which part was hit. Outside the client area
// the flags can combine, for instance above and to the left at once.
int CHeaderProc::HitTest(HWND hwnd, CPoint pt, UINT& flags) const {
    const CRect client = ControlClientRect(hwnd);
    flags = 0;
    if (pt.y < 0) flags |= HHT_ABOVE;
    if (pt.y >= client.bottom) flags |= HHT_BELOW;
    if (pt.x < 0) flags |= HHT_TOLEFT;
    if (pt.x >= client.right) flags |= HHT_TORIGHT;
    if (flags) return -1;
    // A divider wins over the title it borders: the first one within the grip from the left.
    int right = 0;
    for (int i = 0; i < static_cast<int>(m_items.size()); ++i) {
        right += m_items[static_cast<size_t>(i)].width;
        // With widths 50 and 30 the dividers lie at 50 and 80. An x from 46 to 53 grabs the first
        // and gives item 0, while 54 falls through to the title of item 1. The last divider can
        // also be grabbed from the empty strip just right of it.
        if (pt.x >= right - kDividerGrip && pt.x < right + kDividerGrip) {
            flags = HHT_ONDIVIDER;
            return i;
        }
    }
    int left = 0;
    for (int i = 0; i < static_cast<int>(m_items.size()); ++i) {
        const int width = m_items[static_cast<size_t>(i)].width;
        if (pt.x >= left && pt.x < left + width) {
            flags = HHT_ONHEADER;
            return i;
        }
        left += width;
    }
    flags = HHT_NOWHERE;
    return -1;
}

// Synchronous: the owner's answer comes back as the result, and for the codes that ask permission
// non-zero means no. The item pointer may be null for codes that carry no data.
LRESULT CHeaderProc::Notify(HWND hwnd, int code, int index, HDITEM* item) {
    NMHEADER nm;
    nm.iItem = index;
    nm.iButton = 0;
    nm.pitem = item;
    return SendControlNotify(hwnd, nm.hdr, code);
}

LRESULT CHeaderProc::Insert(HWND hwnd, int index, const HDITEM* item) {
    if (!item || index < 0) return -1;
    // An index past the end appends, so a caller may pass a large number to add at the end; the
    // result tells where it went.
    index = std::min(index, static_cast<int>(m_items.size()));
    Item added;
    if (item->mask & HDI_TEXT) added.text = item->pszText ? item->pszText : "";
    // Widths are kept from going negative here and in SetItem, so the left edges never decrease
    // from one title to the next.
    if (item->mask & HDI_WIDTH) added.width = std::max(item->cxy, 0);
    if (item->mask & HDI_FORMAT) added.fmt = item->fmt;
    if (item->mask & HDI_LPARAM) added.lParam = item->lParam;
    m_items.insert(m_items.begin() + index, added);
    ::InvalidateRect(hwnd, nullptr, TRUE);
    return index;
}

BOOL CHeaderProc::Delete(HWND hwnd, int index) {
    if (!Valid(index)) return FALSE;
    // The indices held by a drag or press would point at a different item after the erase, so the
    // action is dropped first, without HDN_ENDTRACK.
    if (m_tracking >= 0 || m_pressed >= 0) EndTracking(hwnd, false);
    m_items.erase(m_items.begin() + index);
    ::InvalidateRect(hwnd, nullptr, TRUE);
    return TRUE;
}

// Fills in just the fields named by the caller's mask and leaves the others as they were.
BOOL CHeaderProc::GetItem(int index, HDITEM* item) const {
    if (!item || !Valid(index)) return FALSE;
    const Item& it = m_items[static_cast<size_t>(index)];
    if (item->mask & HDI_WIDTH) item->cxy = it.width;
    if (item->mask & HDI_FORMAT) item->fmt = it.fmt;
    if (item->mask & HDI_LPARAM) item->lParam = it.lParam;
    if ((item->mask & HDI_TEXT) && item->pszText && item->cchTextMax > 0) {
        // cchTextMax counts the terminator: with room for 5, "Column" is copied as "Colu" and a
        // zero byte.
        const int n = std::min(item->cchTextMax - 1, it.text.GetLength());
        std::memcpy(item->pszText, it.text.GetString(), static_cast<size_t>(n));
        item->pszText[n] = '\0';
    }
    return TRUE;
}

// Asks the owner, applies the change, then reports it. A non-zero answer to HDN_ITEMCHANGING
// leaves the item untouched and makes the result FALSE.
BOOL CHeaderProc::SetItem(HWND hwnd, int index, const HDITEM* item) {
    if (!item || !Valid(index)) return FALSE;
    HDITEM change = *item;
    if (Notify(hwnd, HDN_ITEMCHANGING, index, &change)) return FALSE;
    // The owner's handler may have destroyed the window or deleted items. IsWindow comes first so
    // that no member is read once the window is gone.
    if (!::IsWindow(hwnd) || !Valid(index)) return FALSE;
    // The reference is taken after the notification, since an insert or delete in the handler
    // could have moved the items in memory.
    Item& it = m_items[static_cast<size_t>(index)];
    if (item->mask & HDI_TEXT) it.text = item->pszText ? item->pszText : "";
    if (item->mask & HDI_WIDTH) it.width = std::max(item->cxy, 0);
    if (item->mask & HDI_FORMAT) it.fmt = item->fmt;
    if (item->mask & HDI_LPARAM) it.lParam = item->lParam;
    ::InvalidateRect(hwnd, nullptr, TRUE);
    Notify(hwnd, HDN_ITEMCHANGED, index, &change);
    return TRUE;
}

bool CHeaderProc::ChangeWidth(HWND hwnd, int index, int width) {
    HDITEM item;
    item.mask = HDI_WIDTH;
    item.cxy = std::max(width, 0);
    return SetItem(hwnd, index, &item) != FALSE;
}

void CHeaderProc::Paint(HWND hwnd) {
    CWnd* wnd = CWnd::FromHandle(hwnd);
    CPaintDC dc(wnd);
    const CRect client = ControlClientRect(hwnd);
    dc.SelectObject(ControlFont(hwnd));
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(kControlText);
    int left = 0;
    for (size_t i = 0; i <= m_items.size(); ++i) {
        // One more face past the last title fills the rest of the strip.
        const bool filler = i == m_items.size();
        const int width = filler ? std::max(client.right - left, 0) : m_items[i].width;
        CRect cell(left, 0, left + width, client.bottom);
        // Advanced before the skip below, so hidden or zero-width titles still keep the later ones
        // in place.
        left += width;
        if (cell.IsRectEmpty() || !dc.RectVisible(cell)) continue;
        dc.FillSolidRect(cell, kNcFace);
        CRect inner = cell;
        const bool pressed = !filler && static_cast<int>(i) == m_pressed && m_pressedShown;
        if (pressed) {
            CBrush shadow(kNcShadow);
            dc.FrameRect(inner, &shadow);
            // A cell from 0 to 50 shrinks to 1 to 49 and shifts to 2 to 50. After the deflate by
            // kTextMargin - 2 the text runs from 6 to 46, so it starts at kTextMargin.
            inner.DeflateRect(1, 1);
            inner.OffsetRect(1, 1);
        } else {
            DrawWindowEdge(dc, inner);
        }
        if (filler || m_items[i].text.IsEmpty()) continue;
        CRect text = inner;
        text.DeflateRect(kTextMargin - 2, 0);
        if (text.IsRectEmpty()) continue;
        UINT align = DT_LEFT;
        if ((m_items[i].fmt & HDF_JUSTIFYMASK) == HDF_CENTER) align = DT_CENTER;
        if ((m_items[i].fmt & HDF_JUSTIFYMASK) == HDF_RIGHT) align = DT_RIGHT;
        // The clip is narrowed to this title so that long text does not run into its neighbour.
        // Without the restore the next titles would be clipped to this one as well.
        const int saved = dc.SaveDC();
        dc.IntersectClipRect(text);
        // DT_NOPREFIX draws an ampersand in a title as it is instead of underlining the next
        // letter.
        dc.DrawText(m_items[i].text, &text, align | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        dc.RestoreDC(saved);
    }
}

// Sorts a press into a divider drag or a title press. A double click only notifies and starts
// neither, so the release that follows it produces no second HDN_ITEMCLICK.
void CHeaderProc::OnButtonDown(HWND hwnd, CPoint pt, bool doubleClick) {
    UINT flags = 0;
    const int index = HitTest(hwnd, pt, flags);
    if (index < 0) return;
    if (flags & HHT_ONDIVIDER) {
        if (doubleClick) {
            Notify(hwnd, HDN_DIVIDERDBLCLICK, index, nullptr);
            return;
        }
        HDITEM item;
        item.mask = HDI_WIDTH;
        item.cxy = m_items[static_cast<size_t>(index)].width;
        if (Notify(hwnd, HDN_BEGINTRACK, index, &item)) return;
        // The handler of HDN_BEGINTRACK may have removed the item or the window, and the lines
        // below index m_items.
        if (!::IsWindow(hwnd) || !Valid(index)) return;
        m_tracking = index;
        // Remembering the grab point keeps the divider from jumping to the mouse. For an item from
        // 50 to 80 grabbed at 78 the offset is -2; moving to 100 then gives a width of 100 + 2 -
        // 50 = 52 and puts the divider at 102.
        m_trackOffset = pt.x - (ItemLeft(index) + m_items[static_cast<size_t>(index)].width);
        // Capture keeps moves and the release coming here when the mouse leaves the narrow strip.
        CWnd::FromHandle(hwnd)->SetCapture();
        return;
    }
    if (doubleClick) {
        Notify(hwnd, HDN_ITEMDBLCLICK, index, nullptr);
        return;
    }
    // Without the button style a title does not go down, and so never reports HDN_ITEMCLICK.
    if (!(ControlStyle(hwnd) & HDS_BUTTONS)) return;
    m_pressed = index;
    m_pressedShown = true;
    CWnd::FromHandle(hwnd)->SetCapture();
    ::InvalidateRect(hwnd, nullptr, FALSE);
}

void CHeaderProc::OnMouseMove(HWND hwnd, CPoint pt) {
    if (m_tracking >= 0 && Valid(m_tracking)) {
        const int index = m_tracking;
        // Dragging left past the item's own start stops at width 0.
        const int width = std::max(pt.x - m_trackOffset - ItemLeft(index), 0);
        // Moves that leave the width alone, such as purely vertical ones, send no notifications.
        if (width == m_items[static_cast<size_t>(index)].width) return;
        HDITEM item;
        item.mask = HDI_WIDTH;
        item.cxy = width;
        if (Notify(hwnd, HDN_TRACK, index, &item)) {
            // A non-zero answer to HDN_TRACK stops the drag; the width stays as the last accepted
            // move left it.
            if (::IsWindow(hwnd)) EndTracking(hwnd, true);
            return;
        }
        // The handler may have ended this drag, for example by deleting an item, which resets
        // m_tracking.
        if (!::IsWindow(hwnd) || m_tracking != index) return;
        // The columns follow the mouse at once rather than after the release.
        ChangeWidth(hwnd, index, width);
        return;
    }
    if (m_pressed >= 0 && Valid(m_pressed)) {
        // The title pops up while the mouse is off it and goes down again on return; the press
        // itself lasts until the release.
        const bool over = ItemRect(hwnd, m_pressed).PtInRect(pt);
        if (over != m_pressedShown) {
            m_pressedShown = over;
            ::InvalidateRect(hwnd, nullptr, FALSE);
        }
    }
}

void CHeaderProc::OnButtonUp(HWND hwnd, CPoint pt) {
    if (m_tracking >= 0) {
        EndTracking(hwnd, true);
        return;
    }
    if (m_pressed >= 0) {
        const int index = m_pressed;
        // Worked out before EndTracking, which clears the pressed item.
        const bool over = Valid(index) && ItemRect(hwnd, index).PtInRect(pt);
        EndTracking(hwnd, false);
        // Sent last, with the press already cleared and the capture released, so the owner may do
        // what it likes in the handler.
        if (over && ::IsWindow(hwnd)) Notify(hwnd, HDN_ITEMCLICK, index, nullptr);
    }
}

// Ends a drag or a press, whichever is active. With notify set, a drag also reports HDN_ENDTRACK
// with the final width, which the moves have already applied; a press reports nothing.
void CHeaderProc::EndTracking(HWND hwnd, bool notify) {
    const int tracking = m_tracking;
    // Cleared before the capture is released: WM_CAPTURECHANGED ends the action only while one is
    // recorded, so a message arriving during the release does not end it twice.
    m_tracking = -1;
    if (m_pressed >= 0) ::InvalidateRect(hwnd, nullptr, FALSE);
    m_pressed = -1;
    m_pressedShown = false;
    // Releases the capture only if this window holds it, so one taken by another window is left
    // alone.
    if (CWnd::GetCapture() && CWnd::GetCapture()->m_hWnd == hwnd) ::ReleaseCapture();
    if (notify && tracking >= 0 && Valid(tracking)) {
        HDITEM item;
        item.mask = HDI_WIDTH;
        item.cxy = m_items[static_cast<size_t>(tracking)].width;
        Notify(hwnd, HDN_ENDTRACK, tracking, &item);
    }
}

LRESULT CHeaderProc::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // The macros keep the sign, which matters during capture, when the mouse can be left of or
    // above the window. The point has meaning for the mouse messages only.
    const CPoint pt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    switch (message) {
    case HDM_GETITEMCOUNT:
        return static_cast<LRESULT>(m_items.size());
    case HDM_INSERTITEM:
        return Insert(hwnd, static_cast<int>(wParam), reinterpret_cast<const HDITEM*>(lParam));
    case HDM_DELETEITEM:
        return Delete(hwnd, static_cast<int>(wParam));
    case HDM_GETITEM:
        return GetItem(static_cast<int>(wParam), reinterpret_cast<HDITEM*>(lParam));
    case HDM_SETITEM:
        return SetItem(hwnd, static_cast<int>(wParam), reinterpret_cast<const HDITEM*>(lParam));
    case HDM_GETITEMRECT: {
        auto* rect = reinterpret_cast<CRect*>(lParam);
        if (!rect || !Valid(static_cast<int>(wParam))) return FALSE;
        *rect = ItemRect(hwnd, static_cast<int>(wParam));
        return TRUE;
    }
    case HDM_HITTEST: {
        auto* info = reinterpret_cast<HDHITTESTINFO*>(lParam);
        if (!info) return -1;
        info->iItem = HitTest(hwnd, info->pt, info->flags);
        return info->iItem;
    }
    case WM_PAINT:
        Paint(hwnd);
        return 0;
    case WM_ERASEBKGND:
        return TRUE; // the paint covers the whole strip
    case WM_LBUTTONDOWN:
        OnButtonDown(hwnd, pt, false);
        return 0;
    case WM_LBUTTONDBLCLK:
        OnButtonDown(hwnd, pt, true);
        return 0;
    case WM_MOUSEMOVE:
        OnMouseMove(hwnd, pt);
        return 0;
    case WM_LBUTTONUP:
        OnButtonUp(hwnd, pt);
        return 0;
    case WM_CAPTURECHANGED:
        // Capture lost to another window ends a drag with HDN_ENDTRACK and lifts a pressed title
        // without a click.
        if (reinterpret_cast<HWND>(lParam) != hwnd && (m_tracking >= 0 || m_pressed >= 0)) EndTracking(hwnd, true);
        return 0;
    case WM_SETFONT:
        SystemDefWindowProc(hwnd, message, wParam, lParam);
        ::InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    default:
        return SystemDefWindowProc(hwnd, message, wParam, lParam);
    }
}

} // namespace

void RegisterHeaderClass() {
    SystemClassInfo info;
    // Without CS_DBLCLKS the second press would arrive as a plain WM_LBUTTONDOWN and the
    // double-click notifications would not be sent.
    info.classStyle = CS_DBLCLKS;
    // Item list and drag state are members, so each call makes a new object.
    info.factory = [] { return std::unique_ptr<CClassProc>(std::make_unique<CHeaderProc>()); };
    info.wrapper = [] { return std::unique_ptr<CWnd>(std::make_unique<CHeaderCtrl>()); };
    RegisterSystemClass(WC_HEADER, info);
}
