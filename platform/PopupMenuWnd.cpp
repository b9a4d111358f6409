/*
 * Turns a menu's items into a column of rectangles, sizes a pop-up window to fit them and paints
 * them. Open keeps the layout it computed, and hit tests, selection and painting all use the
 * item's index into it. The menu's data is looked up anew at each paint, so texts and states are
 * current while the rectangles stay as they were at Open.
 */
#include "platform/PopupMenuWnd.h"

#include <algorithm>

#include "platform/FontEngine.h"
#include "platform/GdiObjects.h"
#include "platform/MenuPainter.h"
#include "platform/MenuStore.h"
#include "platform/NonClientPainter.h"
#include "platform/PaintDC.h"

namespace {

// The raised two-pixel edge and one pixel of face around the items.
constexpr int kFrame = 3;
constexpr int kCheckColumn = 18; // the check mark's column before the text
constexpr int kArrowColumn = 16; // the sub-menu arrow's column after the text
constexpr int kAccelGap = 16;    // between the longest text and the accelerator column
constexpr int kSeparatorHeight = 8;

// A row is the font's height plus 6 pixels, or 18 pixels when there is no font instance.
int ItemHeight() {
    const CFontInstance* font = MenuFont().GetInstance();
    return (font ? font->Height() : 12) + 6;
}

} // namespace

CPopupMenuWnd::CPopupMenuWnd(HMENU menu) : m_menu(menu) {}

CPopupMenuWnd::~CPopupMenuWnd() = default;

// The first pass stacks the rows and finds the widest label and accelerator; the second sets the
// right edges, which are known only then. Separators get a rectangle too, so index i is the menu's
// item i. Two items 18 high around a separator have their tops at 3, 21 and 29, and the window is
// 50 high. A menu that is not found gives no rows and a size of 40 by 6.
CPopupMenuWnd::Layout CPopupMenuWnd::ComputeLayout(HMENU menu) {
    Layout layout;
    const MenuData* data = menustore::Find(menu);
    int labelWidth = 0;
    int accelWidth = 0;
    int y = kFrame;
    const int height = ItemHeight();
    if (data) {
        for (const MenuItem& item : data->items) {
            const int h = (item.flags & MF_SEPARATOR) ? kSeparatorHeight : height;
            layout.items.emplace_back(kFrame, y, 0, y + h);
            y += h;
            if (item.flags & MF_SEPARATOR) continue;
            labelWidth = std::max(labelWidth, MenuTextWidth(menustore::Label(item.text)));
            CString accel = menustore::AccelText(item.text);
            if (!accel.IsEmpty()) accelWidth = std::max(accelWidth, MenuTextWidth(accel, false));
        }
    }
    // The gap counts only when some item has an accelerator: a label of 80 and an accelerator of
    // 40 make 18 + 80 + 16 + 40 + 16 = 170, the label alone 114.
    const int inner = kCheckColumn + labelWidth + (accelWidth ? kAccelGap + accelWidth : 0) + kArrowColumn;
    layout.size = CSize(inner + 2 * kFrame, y + kFrame);
    for (CRect& r : layout.items)
        r.right = layout.size.cx - kFrame;
    layout.textLeft = kFrame + kCheckColumn;
    layout.accelRight = layout.size.cx - kFrame - kArrowColumn;
    return layout;
}

CSize CPopupMenuWnd::Measure(HMENU menu) { return ComputeLayout(menu).size; }

BOOL CPopupMenuWnd::Open(CPoint topLeft) {
    // Must come first: the window takes its size from the layout, and the paint that UpdateWindow
    // asks for reads the rectangles.
    m_layout = ComputeLayout(m_menu);
    if (!CreateEx(WS_EX_TOOLWINDOW, nullptr, "", WS_POPUP, topLeft.x, topLeft.y, m_layout.size.cx, m_layout.size.cy,
                  nullptr, nullptr))
        return FALSE;
    ShowWindow(SW_SHOWNA);
    UpdateWindow();
    return TRUE;
}

int CPopupMenuWnd::ItemFromPoint(CPoint screenPt) const {
    CPoint pt = screenPt;
    ScreenToClient(&pt);
    for (size_t i = 0; i < m_layout.items.size(); ++i) {
        // PtInRect leaves out the right and bottom edges, so a point where two rows meet belongs
        // to the lower one alone. The frame around the rows gives -1.
        if (m_layout.items[i].PtInRect(pt)) return static_cast<int>(i);
    }
    return -1;
}

CRect CPopupMenuWnd::ItemRectScreen(int index) const {
    // An index of -1, as ItemFromPoint gives for no item, yields an empty rectangle.
    if (index < 0 || static_cast<size_t>(index) >= m_layout.items.size()) return CRect();
    CRect r = m_layout.items[static_cast<size_t>(index)];
    ClientToScreen(&r);
    return r;
}

void CPopupMenuWnd::SetSelection(int index) {
    if (index == m_selected) return;
    const int old = m_selected;
    m_selected = index;
    // Just the row losing the highlight and the row gaining it need painting. An index outside the
    // layout is still stored, but highlights nothing.
    for (int i : {old, index}) {
        if (i < 0 || static_cast<size_t>(i) >= m_layout.items.size()) continue;
        CRect r = m_layout.items[static_cast<size_t>(i)];
        InvalidateRect(&r, FALSE);
    }
    // Shown at once: the menu loop may not come back to painting before the next key.
    UpdateWindow();
}

// Claims the background as erased without drawing, because OnPaint fills the whole client area
// itself.
BOOL CPopupMenuWnd::OnEraseBkgnd(CDC*) { return TRUE; }

void CPopupMenuWnd::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(client, kNcFace);
    CRect edge = client;
    DrawWindowEdge(dc, edge);

    const MenuData* data = menustore::Find(m_menu);
    if (!data) return;
    // The menu may have gained or lost items since Open; the smaller count keeps both lists in
    // range.
    const size_t count = std::min(data->items.size(), m_layout.items.size());
    for (size_t i = 0; i < count; ++i) {
        const MenuItem& item = data->items[i];
        const CRect& r = m_layout.items[i];
        if (item.flags & MF_SEPARATOR) {
            // A dark line with a light one below it, in the middle of the row: a separator at 21,
            // 8 high, has them at 24 and 25.
            const int y = r.top + r.Height() / 2 - 1;
            dc.FillSolidRect(r.left + 1, y, r.Width() - 2, 1, kNcShadow);
            dc.FillSolidRect(r.left + 1, y + 1, r.Width() - 2, 1, kNcHighlight);
            continue;
        }
        const UINT state = menustore::ItemState(*data, item);
        const bool greyed = (state & (MF_GRAYED | MF_DISABLED)) != 0;
        const bool selected = static_cast<int>(i) == m_selected;
        MenuTextLook look = selected ? (greyed ? MenuTextLook::SelectedGreyed : MenuTextLook::Selected)
                                     : (greyed ? MenuTextLook::Greyed : MenuTextLook::Normal);
        if (selected) dc.FillSolidRect(r, kNcActiveCaption);
        const COLORREF ink = MenuTextColor(look);
        if (state & MF_CHECKED) {
            CRect box(r.left, r.top, r.left + kCheckColumn, r.bottom);
            // The light copy, one pixel right and down, goes first so that the mark itself covers
            // it. A selected greyed item gets none.
            if (look == MenuTextLook::Greyed) {
                CRect light = box;
                light.OffsetRect(1, 1);
                DrawMenuCheckMark(dc, light, kNcHighlight);
            }
            DrawMenuCheckMark(dc, box, ink);
        }
        // Label and accelerator share this rectangle, one drawn from the left and one from the
        // right; the widths measured at Open keep them apart.
        CRect text(m_layout.textLeft, r.top, m_layout.accelRight, r.bottom);
        DrawMenuText(dc, menustore::Label(item.text), text, DT_LEFT | DT_VCENTER | DT_SINGLELINE, look);
        CString accel = menustore::AccelText(item.text);
        if (!accel.IsEmpty()) {
            DrawMenuText(dc, accel, text, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX, look);
        }
        if (item.flags & MF_POPUP) {
            CRect box(r.right - kArrowColumn, r.top, r.right, r.bottom);
            DrawMenuArrow(dc, box, ink);
        }
    }
}
