// The tree view ("SysTreeView32"): items in a hierarchy, each row showing its item indented by
// depth with the +/- button and the dotted lines of the classic look, expansion on demand through
// TVN_ITEMEXPANDING, one selected item (the caret) with TVN_SELCHANGING / TVN_SELCHANGED, the
// keys and clicks of the classic control, and scrolling through the window's own scroll bars.
//
// Vertical scrolling goes by whole rows (the scroll position is the first shown row of the
// expanded items, in display order), horizontal by pixels.
#include <algorithm>
#include <cstring>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/ClassProc.h"
#include "platform/CommonControlSupport.h"
#include "platform/DC.h"
#include "platform/FontEngine.h"
#include "platform/ListCtrlDefs.h"
#include "platform/PaintDC.h"
#include "platform/SettlingLayout.h"
#include "platform/String.h"
#include "platform/TreeCtrl.h"
#include "platform/WindowManager.h"
#include "platform/Wnd.h"

namespace {

// Width in pixels of one hierarchy level until TVM_SETINDENT replaces it. A level's column holds
// the connector lines and the button, and the label starts where the last column ends.
constexpr int kDefaultIndent = 19;
constexpr int kRowPadding = 3; // row height over the font's height
// An odd size leaves a true centre pixel, which DrawButton relies on to keep the plus and minus
// strokes symmetrical.
constexpr int kButtonSize = 9;
constexpr int kLabelPadding = 2; // room around the text inside its highlight
// Rows scrolled for one full wheel notch.
constexpr int kWheelLines = 3;
// Pixels moved by one horizontal line step, since the horizontal position counts pixels and not
// rows.
constexpr int kHorizontalLine = 8;
constexpr COLORREF kLineColour = kNcShadow;

// Three-way comparison that folds only the ASCII letters a to z to upper case; other bytes compare
// by raw value. Because folding goes upwards, '_' (0x5F) sorts after 'Z' (0x5A). When one text is
// a prefix of the other the shorter comes first, so "abc" against "ABCD" gives -1.
int CompareTextIgnoringCase(const CString& a, const CString& b) {
    const int n = std::min(a.GetLength(), b.GetLength());
    for (int i = 0; i < n; ++i) {
        // The unsigned type matters: with a signed char, bytes from 0x80 up would be negative and
        // sort before the ASCII characters.
        unsigned char x = static_cast<unsigned char>(a[i]);
        unsigned char y = static_cast<unsigned char>(b[i]);
        if (x >= 'a' && x <= 'z') x = static_cast<unsigned char>(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z') y = static_cast<unsigned char>(y - 'a' + 'A');
        if (x != y) return x < y ? -1 : 1;
    }
    return a.GetLength() == b.GetLength() ? 0 : (a.GetLength() < b.GetLength() ? -1 : 1);
}

// Holds the state of one tree window and answers its messages. WindowProc dispatches to the item,
// input and painting methods; changes to the items end in StructureChanged, which drops the cached
// row list, clamps the scroll position and repaints. Notifications run owner code that may delete
// items or destroy the window, so the methods keep a local HWND and a handle across such calls,
// then test IsWindow and look the handle up again before they touch the item.
class CTreeViewProc : public CClassProc {
public:
    LRESULT WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // One item. Its parent's children vector owns it through a unique_ptr, so its address stays
    // the same while siblings are inserted, removed or sorted around it, and raw Node pointers
    // remain usable until the item itself is destroyed.
    struct Node {
        // The value handed out as the HTREEITEM. It comes from a counter and not from the address,
        // so the handle of a deleted item is simply not found.
        std::uintptr_t id = 0;
        CString text;
        UINT state = 0;
        LPARAM lParam = 0;
        bool childrenGiven = false; // cChildren was set: it decides the button, not the children
        int cChildren = 0;
        // Top-level items point to m_root, whose own parent is null. Walks up the tree therefore
        // end at m_root or at null, depending on whether the root matters to them.
        Node* parent = nullptr;
        std::vector<std::unique_ptr<Node>> children;
        // Any change of text or font must set this back to -1, or the label rectangle and the
        // horizontal range keep the old width.
        int textWidth = -1; // measured on demand
    };
    // One line of the display order. Depth is 0 for a top-level item, whether or not the style
    // reserves a column in front of it.
    struct Row {
        Node* node;
        int depth;
    };

    // The hidden root and a null pointer both become a null handle, so callers can pass a parent
    // or the caret without testing it first.
    HTREEITEM Handle(const Node* node) const {
        return node && node != &m_root ? reinterpret_cast<HTREEITEM>(node->id) : nullptr;
    }
    Node* Find(HTREEITEM item) const;
    // A count given by the owner wins over the real children. This lets an item show a button
    // while it is still empty, so that the owner can fill it during TVN_ITEMEXPANDING.
    bool HasChildren(const Node* node) const {
        return node->childrenGiven ? node->cChildren != 0 : !node->children.empty();
    }
    bool Expanded(const Node* node) const { return (node->state & TVIS_EXPANDED) != 0; }
    DWORD Style() const { return ControlStyle(m_hwnd); }
    int NodeCount() const { return static_cast<int>(m_nodes.size()); }

    // ---- rows and geometry
    const std::vector<Row>& Rows();
    int RowOf(const Node* node);
    int ItemHeight() const;
    int Levels(int depth) const;
    int TextWidth(Node* node);
    int ContentWidth(); // the widest row, indent and label, for the horizontal scroll bar
    CRect LabelRect(int row);
    int VisibleCount() const;
    int HitTest(TVHITTESTINFO& info);
    void Layout();
    void UpdateScrollBars();
    void SetTop(int top);
    void SetScrollX(int x);
    void EnsureVisible(Node* node);
    void StructureChanged();
    void Invalidate() { ::InvalidateRect(m_hwnd, nullptr, TRUE); }

    // ---- painting
    void Paint();
    void DrawDottedLine(CDC& dc, int x1, int y1, int x2, int y2);
    void DrawButton(CDC& dc, CPoint centre, bool expanded);

    // ---- items
    HTREEITEM Insert(const TVINSERTSTRUCT* insert);
    BOOL Delete(HTREEITEM item);
    void Forget(Node* node);
    BOOL Expand(Node* node, UINT code);
    // Moves the caret with TVN_SELCHANGING (non-zero refuses) and TVN_SELCHANGED.
    bool Select(Node* node, UINT action);
    void ShowAncestors(Node* node);
    HTREEITEM GetNext(HTREEITEM item, UINT code);
    BOOL GetItem(TVITEM* item) const;
    BOOL SetItem(const TVITEM* item);
    void FillItem(const Node* node, TVITEM& item) const;
    void SortChildren(Node* node, bool recurse);

    // ---- input
    void OnButtonDown(CPoint pt, bool doubleClick);
    void OnKeyDown(WPARAM vk, LPARAM lParam);
    void OnScroll(int bar, int code);

    HWND m_hwnd = nullptr;
    // Invisible parent of the top-level items. It has no entry in m_nodes and gets no row; its id
    // stays 0.
    Node m_root;
    // Finds the item for a handle without owning it. Each entry has to go before its Node is
    // destroyed, which is the job of Forget.
    std::unordered_map<std::uintptr_t, Node*> m_nodes;
    // Starts at 1 because 0 would be the null handle.
    std::uintptr_t m_nextId = 1;
    // The selected item or null. TVIS_SELECTED has to be set on this item and no other, which is
    // why Insert and SetItem strip that bit from what the owner passes.
    Node* m_caret = nullptr;
    // Cache built by Rows. It holds raw pointers, so it may be used only while m_rowsValid is true
    // and must be invalidated when items go away, move, open or close.
    std::vector<Row> m_rows;
    bool m_rowsValid = false;
    // Index into m_rows of the first row shown, not a pixel offset.
    int m_top = 0;
    int m_scrollX = 0;
    int m_indent = kDefaultIndent;
    int m_itemHeight = -1; // -1: from the font
    COLORREF m_bkColor = CLR_DEFAULT;
    COLORREF m_textColor = CLR_DEFAULT;
    // Wheel movement not yet turned into whole rows, in wheel units times kWheelLines. It keeps
    // its sign.
    int m_wheelRest = 0;
    CSettlingLayout m_layout;
};

// Turns a handle from outside into an item, or null when the handle is null or no longer known.
// This lookup is also how the other methods learn whether an item survived a notification.
CTreeViewProc::Node* CTreeViewProc::Find(HTREEITEM item) const {
    if (!item) return nullptr;
    auto it = m_nodes.find(reinterpret_cast<std::uintptr_t>(item));
    return it == m_nodes.end() ? nullptr : it->second;
}

// ---------------------------------------------------------------------------------------------
// Rows and geometry

const std::vector<CTreeViewProc::Row>& CTreeViewProc::Rows() {
    // The list is rebuilt only after an invalidation, so painting and hit testing can call this
    // freely. The returned reference is to the member itself: its contents change when a later
    // call rebuilds it.
    if (m_rowsValid) return m_rows;
    m_rows.clear();
    // Depth-first through the expanded items, without recursion.
    std::vector<std::pair<const Node*, size_t>> stack{{&m_root, 0}};
    // Each stack entry is a parent and the index of its next child. With A open over A1 and
    // followed by B, the rows come out as A at depth 0, A1 at depth 1 and B at depth 0, the depth
    // being the stack size less one.
    while (!stack.empty()) {
        auto& [parent, next] = stack.back();
        if (next >= parent->children.size()) {
            stack.pop_back();
            continue;
        }
        Node* child = parent->children[next++].get();
        m_rows.push_back({child, static_cast<int>(stack.size()) - 1});
        // This has to stay the last statement of the loop: growing the stack may move its entries,
        // which leaves the references parent and next dangling.
        if (Expanded(child) && !child->children.empty()) stack.emplace_back(child, 0);
    }
    m_rowsValid = true;
    return m_rows;
}

// Linear search in display order. The result is -1 for an item inside a closed ancestor, which
// callers take to mean that it has no place on screen.
int CTreeViewProc::RowOf(const Node* node) {
    const auto& rows = Rows();
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].node == node) return static_cast<int>(i);
    }
    return -1;
}

// A positive height set by the owner is used as it is. Otherwise the font's height plus padding
// applies, but at least 11 pixels so the button fits. The result is above zero in both cases, so
// callers can divide by it.
int CTreeViewProc::ItemHeight() const {
    if (m_itemHeight > 0) return m_itemHeight;
    return std::max(ControlFontInstance(m_hwnd).Height() + kRowPadding, kButtonSize + 2);
}

// Number of indent columns in front of the label. With TVS_LINESATROOT and either lines or
// buttons, even a top-level item gets a column, so depth 0 gives 1; otherwise depth 0 gives 0 and
// there is no room for a button.
int CTreeViewProc::Levels(int depth) const {
    const bool rootDecorated = (Style() & TVS_LINESATROOT) && (Style() & (TVS_HASLINES | TVS_HASBUTTONS));
    return depth + (rootDecorated ? 1 : 0);
}

int CTreeViewProc::TextWidth(Node* node) {
    if (node->textWidth < 0) node->textWidth = TextWidthIn(ControlFontInstance(m_hwnd), node->text.GetString());
    return node->textWidth;
}

// Client rectangle of a row's label, after both scroll offsets. The row must be a valid index into
// Rows. With an indent of 19, two levels and no horizontal scroll the label starts at x = 38. Rows
// outside the view give rectangles outside the client area.
CRect CTreeViewProc::LabelRect(int row) {
    const Row& r = Rows()[static_cast<size_t>(row)];
    const int height = ItemHeight();
    const int left = Levels(r.depth) * m_indent - m_scrollX;
    const int top = (row - m_top) * height;
    return CRect(left, top, left + TextWidth(r.node) + 2 * kLabelPadding, top + height);
}

// Counts whole rows only: 100 pixels at a row height of 16 give 6. A very low window gives 0, so
// code that needs a page size raises it to at least 1.
int CTreeViewProc::VisibleCount() const { return ControlClientRect(m_hwnd).Height() / ItemHeight(); }

// Fills in flags and hItem and returns the row, or -1 when no item is hit. Points outside the
// client area may combine two flags, such as above and to the left.
int CTreeViewProc::HitTest(TVHITTESTINFO& info) {
    const CRect client = ControlClientRect(m_hwnd);
    info.flags = 0;
    info.hItem = nullptr;
    if (info.pt.y < 0) info.flags |= TVHT_ABOVE;
    if (info.pt.y >= client.bottom) info.flags |= TVHT_BELOW;
    if (info.pt.x < 0) info.flags |= TVHT_TOLEFT;
    if (info.pt.x >= client.right) info.flags |= TVHT_TORIGHT;
    if (info.flags) return -1;
    const int row = m_top + info.pt.y / ItemHeight();
    if (row >= static_cast<int>(Rows().size())) {
        info.flags = TVHT_NOWHERE;
        return -1;
    }
    const Row& r = Rows()[static_cast<size_t>(row)];
    const CRect label = LabelRect(row);
    const int levels = Levels(r.depth);
    // The button answers over the whole last column before the label, not just over its drawn box.
    // With two levels and an indent of 19 that is x from 19 to 37, and the label begins at 38.
    const int buttonLeft = (levels - 1) * m_indent - m_scrollX;
    const bool button = (Style() & TVS_HASBUTTONS) && levels > 0 && HasChildren(r.node);
    if (button && info.pt.x >= buttonLeft && info.pt.x < buttonLeft + m_indent) {
        info.flags = TVHT_ONITEMBUTTON;
    } else if (info.pt.x < label.left) {
        info.flags = TVHT_ONITEMINDENT;
    } else if (info.pt.x < label.right) {
        info.flags = TVHT_ONITEMLABEL;
    } else {
        info.flags = TVHT_ONITEMRIGHT;
    }
    info.hItem = Handle(r.node);
    return row;
}

int CTreeViewProc::ContentWidth() {
    int widest = 0;
    for (const Row& r : Rows())
        widest = std::max(widest, Levels(r.depth) * m_indent + TextWidth(r.node) + 2 * kLabelPadding);
    return widest;
}

// Publishes the row count and content width as scroll ranges. The maximum is inclusive, so 10 rows
// give nMax 9, and with a page of 4 the last position is 6, the same limit that Layout and SetTop
// use.
void CTreeViewProc::UpdateScrollBars() {
    CWindowManager* wm = CWindowManager::Current();
    if (!wm) return;
    const HWND hwnd = m_hwnd;
    const int rows = static_cast<int>(Rows().size());
    SCROLLINFO vertical;
    vertical.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    vertical.nMax = std::max(rows - 1, 0);
    vertical.nPage = static_cast<UINT>(std::max(VisibleCount(), 1));
    vertical.nPos = m_top;
    wm->SetScrollInfo(hwnd, SB_VERT, vertical, true);
    // Setting the first bar can lead to other code running, so the window is tested through the
    // local handle before any member is read again.
    if (!::IsWindow(hwnd)) return;
    SCROLLINFO horizontal;
    horizontal.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    horizontal.nMax = std::max(ContentWidth() - 1, 0);
    horizontal.nPage = static_cast<UINT>(std::max(ControlClientRect(hwnd).Width(), 1));
    horizontal.nPos = m_scrollX;
    wm->SetScrollInfo(hwnd, SB_HORZ, horizontal, true);
}

void CTreeViewProc::Layout() {
    m_layout.Run(m_hwnd, [this] {
        const int rows = static_cast<int>(Rows().size());
        // Brings the position back into range after rows vanished or the window grew. With 10 rows
        // and 4 visible the highest top is 6; when everything fits it is 0.
        m_top = std::clamp(m_top, 0, std::max(rows - std::max(VisibleCount(), 1), 0));
        m_scrollX = std::clamp(m_scrollX, 0, std::max(ContentWidth() - ControlClientRect(m_hwnd).Width(), 0));
        UpdateScrollBars();
    });
}

// Common end point of vertical scrolling. Callers may pass values outside the range, because they
// are clamped here; an unchanged position returns early without a repaint.
void CTreeViewProc::SetTop(int top) {
    const int rows = static_cast<int>(Rows().size());
    top = std::clamp(top, 0, std::max(rows - std::max(VisibleCount(), 1), 0));
    if (top == m_top) return;
    m_top = top;
    SCROLLINFO info;
    info.fMask = SIF_POS;
    info.nPos = m_top;
    if (CWindowManager* wm = CWindowManager::Current()) wm->SetScrollInfo(m_hwnd, SB_VERT, info, true);
    Invalidate();
}

void CTreeViewProc::SetScrollX(int x) {
    SCROLLINFO info;
    info.fMask = SIF_RANGE | SIF_PAGE;
    if (CWindowManager* wm = CWindowManager::Current()) wm->GetScrollInfo(m_hwnd, SB_HORZ, info);
    // Uses the range already stored in the scroll bar, which saves a walk over the rows. Content
    // of 300 pixels in a client width of 200 gives nMax 299 and page 200, so the limit is 100, as
    // in Layout.
    x = std::clamp(x, 0, std::max(info.nMax + 1 - static_cast<int>(info.nPage), 0));
    if (x == m_scrollX) return;
    m_scrollX = x;
    info.fMask = SIF_POS;
    info.nPos = m_scrollX;
    if (CWindowManager* wm = CWindowManager::Current()) wm->SetScrollInfo(m_hwnd, SB_HORZ, info, true);
    Invalidate();
}

// Opens the ancestors, then scrolls by the least amount that shows the row. With 5 visible rows
// and the top at 0, row 7 moves the top to 3, so rows 3 to 7 are shown. If an ancestor stays
// closed the item has no row and nothing scrolls.
void CTreeViewProc::EnsureVisible(Node* node) {
    const HWND hwnd = m_hwnd;
    ShowAncestors(node);
    if (!::IsWindow(hwnd) || !Find(Handle(node))) return;
    const int row = RowOf(node);
    if (row < 0) return;
    const int count = std::max(VisibleCount(), 1);
    if (row < m_top) {
        SetTop(row);
    } else if (row >= m_top + count) {
        SetTop(row - count + 1);
    }
}

void CTreeViewProc::StructureChanged() {
    // Must come before Layout, which reads the rows to compute the scroll limits.
    m_rowsValid = false;
    Layout();
    Invalidate();
}

// ---------------------------------------------------------------------------------------------
// Painting

void CTreeViewProc::DrawDottedLine(CDC& dc, int x1, int y1, int x2, int y2) {
    // Every other pixel, on the same checkerboard everywhere so that lines meet cleanly.
    if (x1 == x2) {
        // The end coordinate is excluded, so callers add 1 where the last pixel has to be drawn.
        for (int y = std::min(y1, y2); y < std::max(y1, y2); ++y) {
            // Adding the scroll offsets ties the dot pattern to the content instead of the window,
            // so the dots move with the items when the view scrolls.
            if (((x1 + y + m_top * ItemHeight() + m_scrollX) & 1) == 0) dc.SetPixel(x1, y, kLineColour);
        }
    } else {
        for (int x = std::min(x1, x2); x < std::max(x1, x2); ++x) {
            if (((x + y1 + m_top * ItemHeight() + m_scrollX) & 1) == 0) dc.SetPixel(x, y1, kLineColour);
        }
    }
}

void CTreeViewProc::DrawButton(CDC& dc, CPoint centre, bool expanded) {
    const int half = kButtonSize / 2;
    // With a size of 9, half is 4 and the box runs from centre - 4 up to, but not including,
    // centre + 5.
    const CRect box(centre.x - half, centre.y - half, centre.x - half + kButtonSize, centre.y - half + kButtonSize);
    dc.FillSolidRect(box, kControlWindow);
    CBrush frame(kNcShadow);
    dc.FrameRect(box, &frame);
    dc.FillSolidRect(CRect(centre.x - 2, centre.y, centre.x + 3, centre.y + 1), kControlText);
    // The horizontal bar alone is the minus sign; a closed item gets the vertical bar as well,
    // which makes it a plus.
    if (!expanded) dc.FillSolidRect(CRect(centre.x, centre.y - 2, centre.x + 1, centre.y + 3), kControlText);
}

void CTreeViewProc::Paint() {
    const HWND hwnd = m_hwnd;
    // Created before the empty-area test on purpose: its constructor and destructor do the
    // BeginPaint and EndPaint that mark the window as painted, without which WM_PAINT would keep
    // coming.
    CPaintDC dc(CWnd::FromHandle(hwnd));
    const CRect client = ControlClientRect(hwnd);
    const CRect paint = dc.m_ps.rcPaint & client;
    if (paint.IsRectEmpty()) return;
    const COLORREF background = m_bkColor == CLR_DEFAULT ? kControlWindow : m_bkColor;
    const COLORREF textColour = m_textColor == CLR_DEFAULT ? kControlText : m_textColor;
    dc.FillSolidRect(paint, background);
    dc.SelectObject(ControlFont(hwnd));
    dc.SetBkMode(TRANSPARENT);
    const DWORD style = Style();
    const bool focused = ControlHasFocus(hwnd);
    const int height = ItemHeight();
    const auto& rows = Rows();
    // Starts at the first row touching the damaged area and stops below it, so the cost follows
    // the painted area and not the number of items.
    for (int row = m_top + paint.top / height; row < static_cast<int>(rows.size()); ++row) {
        const int top = (row - m_top) * height;
        if (top >= paint.bottom) break;
        Node* node = rows[static_cast<size_t>(row)].node;
        const int depth = rows[static_cast<size_t>(row)].depth;
        const int levels = Levels(depth);
        const int middle = top + height / 2;
        if ((style & TVS_HASLINES) && levels > 0) {
            // The column of this item's own connector, then the columns of ancestors with more
            // siblings below, whose lines pass through this row.
            const int x = (levels - 1) * m_indent + m_indent / 2 - m_scrollX;
            // The first top-level item has nothing above it, so its vertical line starts at the
            // middle of the row. An item without a next sibling ends its line at the middle, which
            // forms the corner.
            const bool firstAtRoot = node->parent == &m_root && node == m_root.children.front().get();
            const bool hasNext = node->parent->children.back().get() != node;
            DrawDottedLine(dc, x, firstAtRoot ? middle : top, x, hasNext ? top + height : middle + 1);
            DrawDottedLine(dc, x, middle, levels * m_indent - m_scrollX, middle);
            int column = levels - 2;
            // Walks up one ancestor per column, right to left. For an item at depth 2 with a root
            // column, its own connector is in column 2, its parent's line in column 1 and its
            // grandparent's in column 0. Without the root column, the top-level ancestor would
            // land at -1 and the loop stops.
            for (const Node* up = node->parent; up && up != &m_root && column >= 0; up = up->parent, --column) {
                const bool upHasNext = up->parent->children.back().get() != up;
                if (upHasNext) {
                    const int ux = column * m_indent + m_indent / 2 - m_scrollX;
                    DrawDottedLine(dc, ux, top, ux, top + height);
                }
            }
        }
        if ((style & TVS_HASBUTTONS) && levels > 0 && HasChildren(node)) {
            DrawButton(dc, CPoint((levels - 1) * m_indent + m_indent / 2 - m_scrollX, middle), Expanded(node));
        }
        const CRect label = LabelRect(row);
        // Without focus the caret is highlighted only under TVS_SHOWSELALWAYS, and then in the
        // inactive colour with normal text.
        const bool selected = node == m_caret && (focused || (style & TVS_SHOWSELALWAYS));
        if (selected) dc.FillSolidRect(label, focused ? kControlHighlight : kControlInactiveHighlight);
        dc.SetTextColor(selected && focused ? kControlHighlightText : textColour);
        CRect text = label;
        text.DeflateRect(kLabelPadding, 0);
        dc.DrawText(node->text, &text, DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        if (node == m_caret && focused) dc.DrawFocusRect(label);
    }
}

// ---------------------------------------------------------------------------------------------
// Items

HTREEITEM CTreeViewProc::Insert(const TVINSERTSTRUCT* insert) {
    if (!insert) return nullptr;
    Node* parent = (!insert->hParent || insert->hParent == TVI_ROOT) ? &m_root : Find(insert->hParent);
    if (!parent) return nullptr;
    auto node = std::make_unique<Node>();
    const TVITEM& item = insert->item;
    node->id = m_nextId++;
    node->parent = parent;
    if ((item.mask & TVIF_TEXT) && item.pszText) node->text = item.pszText;
    if (item.mask & TVIF_PARAM) node->lParam = item.lParam;
    // The selected bit is dropped because selection has to go through Select, which keeps m_caret
    // in step and notifies the owner. TVIS_EXPANDED is accepted, so an item can be inserted
    // already open.
    if (item.mask & TVIF_STATE) node->state = item.state & item.stateMask & ~TVIS_SELECTED;
    if (item.mask & TVIF_CHILDREN) {
        node->childrenGiven = true;
        node->cChildren = item.cChildren;
    }
    auto& siblings = parent->children;
    // The end is the default position, and it also stands when hInsertAfter is null or names an
    // item that is not a child of this parent.
    size_t at = siblings.size();
    const HTREEITEM after = insert->hInsertAfter;
    if (after == TVI_FIRST) {
        at = 0;
    } else if (after == TVI_SORT) {
        // After every sibling that does not sort later, so equal names keep their order.
        at = 0;
        // Expects the siblings to be in order already: with "a" and "c" present, "b" stops at
        // index 1. In an unsorted list the item lands before the first sibling that sorts later.
        while (at < siblings.size() && CompareTextIgnoringCase(siblings[at]->text, node->text) <= 0)
            ++at;
    } else if (after && after != TVI_LAST) {
        for (size_t i = 0; i < siblings.size(); ++i) {
            if (Handle(siblings[i].get()) == after) at = i + 1;
        }
    }
    // The plain pointer is taken before the move empties the unique_ptr.
    Node* raw = node.get();
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(at), std::move(node));
    m_nodes[raw->id] = raw;
    StructureChanged();
    return Handle(raw);
}

// Removes the handles of an item and its whole subtree from the map but frees nothing. It reads
// the nodes, so it has to run before they are destroyed, and it leaves m_caret for the caller to
// handle.
void CTreeViewProc::Forget(Node* node) {
    for (auto& child : node->children)
        Forget(child.get());
    m_nodes.erase(node->id);
}

// Deletes one item with its subtree, or the whole tree for null or TVI_ROOT. Clearing the tree
// sends no notification; deleting a single item sends TVN_SELCHANGED when the caret had to move to
// another item.
BOOL CTreeViewProc::Delete(HTREEITEM item) {
    const HWND hwnd = m_hwnd;
    if (!item || item == TVI_ROOT) {
        m_root.children.clear();
        m_nodes.clear();
        m_caret = nullptr;
        m_top = 0;
        StructureChanged();
        return TRUE;
    }
    Node* node = Find(item);
    if (!node) return FALSE;
    bool caretInside = false;
    // Starts at the caret itself, so this covers deleting the selected item as well as one of its
    // ancestors.
    for (const Node* n = m_caret; n; n = n->parent) {
        if (n == node) caretInside = true;
    }
    Node* parent = node->parent;
    auto& siblings = parent->children;
    const auto it = std::find_if(siblings.begin(), siblings.end(), [node](const auto& p) { return p.get() == node; });
    Node* successor = nullptr;
    if (caretInside) {
        // The caret moves to a neighbour, else to the parent, as the user would expect to stay close.
        if (it + 1 != siblings.end()) {
            successor = (it + 1)->get();
        } else if (it != siblings.begin()) {
            successor = (it - 1)->get();
        } else if (parent != &m_root) {
            successor = parent;
        }
    }
    // The old handle and data are saved now because the caret's node may be destroyed below, yet
    // the notification still has to report them.
    const HTREEITEM oldHandle = Handle(m_caret);
    const LPARAM oldParam = m_caret ? m_caret->lParam : 0;
    Forget(node);
    // Cleared before the erase so that the layout and notification code never sees a caret
    // pointing to a destroyed node.
    if (caretInside) m_caret = nullptr;
    siblings.erase(it);
    StructureChanged();
    if (!::IsWindow(hwnd)) return TRUE;
    if (caretInside && successor) {
        // The move has already been forced by the deletion, so TVN_SELCHANGING is not sent: there
        // is nothing left for the owner to refuse.
        successor->state |= TVIS_SELECTED;
        m_caret = successor;
        NMTREEVIEW nm;
        nm.action = TVC_UNKNOWN;
        nm.itemOld.mask = TVIF_HANDLE | TVIF_PARAM;
        nm.itemOld.hItem = oldHandle;
        nm.itemOld.lParam = oldParam;
        FillItem(successor, nm.itemNew);
        SendControlNotify(hwnd, nm.hdr, TVN_SELCHANGED);
    }
    return TRUE;
}

// Opens the closed ancestors from the outermost inwards. The chain is stored as handles, since
// every Expand runs owner code that may delete items further down the chain. An owner may refuse
// an opening, so callers cannot assume that the item is visible afterwards.
void CTreeViewProc::ShowAncestors(Node* node) {
    const HWND hwnd = m_hwnd;
    std::vector<HTREEITEM> chain;
    for (Node* up = node ? node->parent : nullptr; up && up != &m_root; up = up->parent)
        chain.push_back(Handle(up));
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        Node* up = Find(*it);
        if (up && !Expanded(up)) Expand(up, TVE_EXPAND);
        if (!::IsWindow(hwnd)) return;
    }
}

// Opens, closes or toggles an item. It returns FALSE when nothing is to be done or the owner
// refuses, and otherwise sends TVN_ITEMEXPANDED once the new layout is in place.
BOOL CTreeViewProc::Expand(Node* node, UINT code) {
    if (!node) return FALSE;
    const HWND hwnd = m_hwnd;
    // Keeps the action bits and drops modifiers such as TVE_COLLAPSERESET, which is tested
    // separately on code further down.
    UINT action = code & TVE_TOGGLE;
    if (action == TVE_TOGGLE) action = Expanded(node) ? TVE_COLLAPSE : TVE_EXPAND;
    if (action == TVE_EXPAND && (Expanded(node) || !HasChildren(node))) return FALSE;
    if (action == TVE_COLLAPSE && !Expanded(node)) return FALSE;
    if (action != TVE_EXPAND && action != TVE_COLLAPSE) return FALSE;
    const HTREEITEM handle = Handle(node);
    NMTREEVIEW nm;
    nm.action = action;
    FillItem(node, nm.itemNew);
    // The owner may refuse, or fill the children in now that they are wanted.
    if (SendControlNotify(hwnd, nm.hdr, TVN_ITEMEXPANDING)) return FALSE;
    // The node is looked up again because the owner may have deleted it while handling the
    // notification.
    if (!::IsWindow(hwnd) || !(node = Find(handle))) return FALSE;
    if (action == TVE_EXPAND) {
        node->state |= TVIS_EXPANDED | TVIS_EXPANDEDONCE;
    } else {
        node->state &= ~TVIS_EXPANDED;
        // Select below may ask for row numbers before StructureChanged runs, so the rows must
        // already reflect the closed item.
        m_rowsValid = false;
        // A caret hidden by the collapse comes up to the collapsed item.
        bool hidden = false;
        for (const Node* n = m_caret ? m_caret->parent : nullptr; n; n = n->parent) {
            if (n == node) hidden = true;
        }
        if (hidden) {
            // The owner can refuse this move through TVN_SELCHANGING, in which case the caret
            // stays on a hidden item.
            Select(node, TVC_UNKNOWN);
            if (!::IsWindow(hwnd) || !(node = Find(handle))) return TRUE;
        }
        // A reset also destroys the children, so the next opening finds the item empty and the
        // owner can fill it again. Handles are forgotten first, then the nodes are freed.
        if (code & TVE_COLLAPSERESET) {
            for (const Node* n = m_caret ? m_caret->parent : nullptr; n; n = n->parent) {
                if (n == node) m_caret = nullptr; // the owner kept it inside: it goes with the children
            }
            for (auto& child : node->children)
                Forget(child.get());
            node->children.clear();
            node->state &= ~TVIS_EXPANDEDONCE;
        }
    }
    // Invalidates once more even after a collapse, because Select may have rebuilt the rows while
    // the children still existed.
    StructureChanged();
    if (!::IsWindow(hwnd)) return FALSE;
    FillItem(node, nm.itemNew);
    SendControlNotify(hwnd, nm.hdr, TVN_ITEMEXPANDED);
    return TRUE;
}

// Describes an item for a notification. A null node gives a null handle with zero state and data,
// which is how "no selection" is reported. The text is not included, as the mask shows.
void CTreeViewProc::FillItem(const Node* node, TVITEM& item) const {
    item.mask = TVIF_HANDLE | TVIF_STATE | TVIF_PARAM;
    item.hItem = Handle(node);
    item.state = node ? node->state : 0;
    item.stateMask = 0xFFFF;
    item.lParam = node ? node->lParam : 0;
}

// Moves the caret, or clears it when node is null. It returns true when the caret is where it was
// asked to be, including when it was there already; that case only scrolls and sends nothing.
bool CTreeViewProc::Select(Node* node, UINT action) {
    const HWND hwnd = m_hwnd;
    if (node == m_caret) {
        if (node) EnsureVisible(node);
        return true;
    }
    const HTREEITEM handle = Handle(node);
    if (node) {
        ShowAncestors(node);
        if (!::IsWindow(hwnd) || !(node = Find(handle))) return false;
    }
    NMTREEVIEW nm;
    nm.action = action;
    FillItem(m_caret, nm.itemOld);
    FillItem(node, nm.itemNew);
    // The owner is shown the state the item will have, although the bit is set on the node only
    // after approval.
    if (node) nm.itemNew.state |= TVIS_SELECTED;
    if (SendControlNotify(hwnd, nm.hdr, TVN_SELCHANGING)) return false;
    if (!::IsWindow(hwnd)) return false;
    // Both ends are read afresh after the owner's turn: the target by its handle, the old caret
    // from m_caret. A null handle is a valid request to clear the selection, so only a handle that
    // no longer resolves is a failure.
    node = Find(handle);
    if (handle && !node) return false;
    if (m_caret) m_caret->state &= ~TVIS_SELECTED;
    m_caret = node;
    if (node) {
        node->state |= TVIS_SELECTED;
        EnsureVisible(node);
        if (!::IsWindow(hwnd)) return false;
    }
    Invalidate();
    // Reads m_caret and not node, because EnsureVisible may have opened ancestors and so run owner
    // code that changed the selection.
    FillItem(m_caret, nm.itemNew);
    SendControlNotify(hwnd, nm.hdr, TVN_SELCHANGED);
    return true;
}

HTREEITEM CTreeViewProc::GetNext(HTREEITEM item, UINT code) {
    // TVI_ROOT names no item; the codes that accept it, such as TVGN_CHILD, test for it
    // themselves.
    Node* node = (item == TVI_ROOT) ? nullptr : Find(item);
    // Finds the item's index by scanning its parent's children, then steps by +1 or -1; past
    // either end it gives null.
    auto siblingAt = [](const Node* n, int step) -> Node* {
        const auto& siblings = n->parent->children;
        for (size_t i = 0; i < siblings.size(); ++i) {
            if (siblings[i].get() != n) continue;
            const std::ptrdiff_t j = static_cast<std::ptrdiff_t>(i) + step;
            return j >= 0 && j < static_cast<std::ptrdiff_t>(siblings.size()) ? siblings[static_cast<size_t>(j)].get()
                                                                              : nullptr;
        }
        return nullptr;
    };
    const auto& rows = Rows();
    switch (code) {
    case TVGN_ROOT:
        return m_root.children.empty() ? nullptr : Handle(m_root.children.front().get());
    case TVGN_CARET:
        return Handle(m_caret);
    case TVGN_CHILD: {
        const Node* parent = (!item || item == TVI_ROOT) ? &m_root : node;
        return parent && !parent->children.empty() ? Handle(parent->children.front().get()) : nullptr;
    }
    case TVGN_NEXT:
        return node ? Handle(siblingAt(node, 1)) : nullptr;
    case TVGN_PREVIOUS:
        return node ? Handle(siblingAt(node, -1)) : nullptr;
    case TVGN_PARENT:
        // For a top-level item the parent is the hidden root, which Handle turns into null.
        return node ? Handle(node->parent) : nullptr;
    case TVGN_FIRSTVISIBLE:
        return m_top < static_cast<int>(rows.size()) ? Handle(rows[static_cast<size_t>(m_top)].node) : nullptr;
    case TVGN_LASTVISIBLE:
        // This is the last row of all opened items, even if it is scrolled out of view.
        return rows.empty() ? nullptr : Handle(rows.back().node);
    case TVGN_NEXTVISIBLE:
    case TVGN_PREVIOUSVISIBLE: {
        // "Visible" here means having a row, not being on screen. An item under a closed ancestor
        // has neither a next nor a previous one.
        const int row = node ? RowOf(node) : -1;
        if (row < 0) return nullptr;
        const int next = row + (code == TVGN_NEXTVISIBLE ? 1 : -1);
        return next >= 0 && next < static_cast<int>(rows.size()) ? Handle(rows[static_cast<size_t>(next)].node)
                                                                 : nullptr;
    }
    default:
        return nullptr;
    }
}

// Copies the fields chosen by the mask into the caller's structure, whose hItem selects the item.
// Fields outside the mask are left untouched.
BOOL CTreeViewProc::GetItem(TVITEM* item) const {
    if (!item) return FALSE;
    const Node* node = Find(item->hItem);
    if (!node) return FALSE;
    if (item->mask & TVIF_PARAM) item->lParam = node->lParam;
    if (item->mask & TVIF_STATE) item->state = node->state & item->stateMask;
    if (item->mask & TVIF_CHILDREN)
        item->cChildren = node->childrenGiven ? node->cChildren : (HasChildren(node) ? 1 : 0);
    if ((item->mask & TVIF_TEXT) && item->pszText && item->cchTextMax > 0) {
        // The buffer size includes the terminator: with cchTextMax of 4, "Hello" is returned as
        // "Hel" and the zero byte.
        const int n = std::min(item->cchTextMax - 1, node->text.GetLength());
        std::memcpy(item->pszText, node->text.GetString(), static_cast<size_t>(n));
        item->pszText[n] = '\0';
    }
    return TRUE;
}

// Changes the fields chosen by the mask. Setting TVIS_EXPANDED this way opens or closes the item
// without the expand notifications.
BOOL CTreeViewProc::SetItem(const TVITEM* item) {
    if (!item) return FALSE;
    Node* node = Find(item->hItem);
    if (!node) return FALSE;
    if (item->mask & TVIF_TEXT) {
        node->text = item->pszText ? item->pszText : "";
        node->textWidth = -1;
    }
    if (item->mask & TVIF_PARAM) node->lParam = item->lParam;
    if (item->mask & TVIF_STATE) {
        // Selection goes through the caret; the other bits are taken as they come.
        const UINT mask = item->stateMask & ~TVIS_SELECTED;
        // Bits outside the mask keep their old value, and bits inside it are replaced, so a bit in
        // the mask that is clear in state gets cleared.
        node->state = (node->state & ~mask) | (item->state & mask);
    }
    if (item->mask & TVIF_CHILDREN) {
        // Once the owner has given a count, it decides the button from then on; inserting or
        // deleting children does not change it.
        node->childrenGiven = true;
        node->cChildren = item->cChildren;
    }
    StructureChanged();
    return TRUE;
}

void CTreeViewProc::SortChildren(Node* node, bool recurse) {
    // Sorting moves the owning pointers and not the nodes, so the handle map and the caret stay
    // valid. The cached row order does not, so the caller has to run StructureChanged afterwards.
    std::stable_sort(node->children.begin(), node->children.end(),
                     [](const auto& a, const auto& b) { return CompareTextIgnoringCase(a->text, b->text) < 0; });
    if (recurse) {
        for (auto& child : node->children)
            SortChildren(child.get(), true);
    }
}

// ---------------------------------------------------------------------------------------------
// Input

void CTreeViewProc::OnButtonDown(CPoint pt, bool doubleClick) {
    const HWND hwnd = m_hwnd;
    if (::GetFocus() != hwnd) {
        ::SetFocus(hwnd);
        // Taking the focus sends notifications, so the window may be gone by now.
        if (!::IsWindow(hwnd)) return;
    }
    TVHITTESTINFO info;
    info.pt = pt;
    if (HitTest(info) < 0) return;
    Node* node = Find(info.hItem);
    if (info.flags & TVHT_ONITEMBUTTON) {
        // Applies to the double click too, so each of two quick clicks on the button toggles the
        // item.
        Expand(node, TVE_TOGGLE);
        return;
    }
    // With TVS_FULLROWSELECT the indent and the space right of the label count as the item.
    const bool onItem = (info.flags & TVHT_ONITEM) ||
                        ((Style() & TVS_FULLROWSELECT) && (info.flags & (TVHT_ONITEMINDENT | TVHT_ONITEMRIGHT)));
    if (!onItem) return;
    if (!doubleClick) {
        Select(node, TVC_BYMOUSE);
        return;
    }
    NMHDR header;
    if (SendControlNotify(hwnd, header, NM_DBLCLK)) return;
    if (!::IsWindow(hwnd)) return;
    if (Node* again = Find(info.hItem)) Expand(again, TVE_TOGGLE);
}

// Reports the key to the owner, then works out a target row or acts on the caret directly. The
// result of TVN_KEYDOWN is not used, so the owner cannot suppress the key through it.
void CTreeViewProc::OnKeyDown(WPARAM vk, LPARAM lParam) {
    const HWND hwnd = m_hwnd;
    NMTVKEYDOWN key;
    key.wVKey = static_cast<WORD>(vk);
    key.flags = static_cast<UINT>(HIWORD(static_cast<std::uintptr_t>(lParam)));
    SendControlNotify(hwnd, key.hdr, TVN_KEYDOWN);
    if (!::IsWindow(hwnd)) return;
    const auto& rows = Rows();
    if (rows.empty()) {
        SystemDefWindowProc(hwnd, WM_KEYDOWN, vk, lParam);
        return;
    }
    const int last = static_cast<int>(rows.size()) - 1;
    const int row = m_caret ? RowOf(m_caret) : -1;
    // One row less than a full page, so a row of context remains: with 6 visible rows a page key
    // moves by 5.
    const int page = std::max(VisibleCount() - 1, 1);
    int target = -2; // -2: no move
    switch (vk) {
    case VK_UP:
        target = row < 0 ? 0 : std::max(row - 1, 0);
        break;
    case VK_DOWN:
        target = row < 0 ? 0 : std::min(row + 1, last);
        break;
    case VK_HOME:
        target = 0;
        break;
    case VK_END:
        target = last;
        break;
    case VK_PRIOR:
        target = row < 0 ? 0 : std::max(row - page, 0);
        break;
    case VK_NEXT:
        target = row < 0 ? 0 : std::min(row + page, last);
        break;
    case VK_LEFT:
    case VK_BACK:
        // Left closes an open item first and moves to the parent on the next press. Backspace goes
        // straight to the parent. On a closed top-level item neither does anything.
        if (!m_caret) {
            target = 0;
        } else if (vk == VK_LEFT && Expanded(m_caret) && HasChildren(m_caret)) {
            Expand(m_caret, TVE_COLLAPSE);
        } else if (m_caret->parent != &m_root) {
            Select(m_caret->parent, TVC_BYKEYBOARD);
        }
        break;
    case VK_RIGHT:
        if (!m_caret) {
            // Mirrors the left key: the first press opens the item, the next one moves to its
            // first child.
            target = 0;
        } else if (HasChildren(m_caret) && !Expanded(m_caret)) {
            Expand(m_caret, TVE_EXPAND);
        } else if (Expanded(m_caret) && !m_caret->children.empty()) {
            Select(m_caret->children.front().get(), TVC_BYKEYBOARD);
        }
        break;
    case VK_ADD:
        if (m_caret) Expand(m_caret, TVE_EXPAND);
        break;
    case VK_SUBTRACT:
        if (m_caret) Expand(m_caret, TVE_COLLAPSE);
        break;
    default:
        SystemDefWindowProc(hwnd, WM_KEYDOWN, vk, lParam);
        return;
    }
    // The -2 of keys that have already done their work, or moved nothing, fails the first test.
    if (target >= 0 && ::IsWindow(hwnd) && target < static_cast<int>(Rows().size())) {
        Select(Rows()[static_cast<size_t>(target)].node, TVC_BYKEYBOARD);
    }
}

// Turns a scroll bar code into a new position in rows or pixels. Steps may overshoot at either
// end, because SetTop and SetScrollX clamp them.
void CTreeViewProc::OnScroll(int bar, int code) {
    SCROLLINFO info;
    info.fMask = SIF_ALL;
    if (CWindowManager* wm = CWindowManager::Current()) wm->GetScrollInfo(m_hwnd, bar, info);
    const bool vertical = bar == SB_VERT;
    const int position = vertical ? m_top : m_scrollX;
    const int line = vertical ? 1 : kHorizontalLine;
    const int page = vertical ? std::max(VisibleCount(), 1) : std::max(ControlClientRect(m_hwnd).Width(), 1);
    int next = position;
    switch (code) {
    case SB_LINEUP:
        next = position - line;
        break;
    case SB_LINEDOWN:
        next = position + line;
        break;
    case SB_PAGEUP:
        next = position - page;
        break;
    case SB_PAGEDOWN:
        next = position + page;
        break;
    case SB_TOP:
        next = 0;
        break;
    case SB_BOTTOM:
        // Deliberately beyond the last valid position: with 10 rows and 4 visible this is 9, and
        // SetTop reduces it to 6.
        next = info.nMax;
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        // Taken from the scroll info because the position carried in the scroll message itself has
        // only 16 bits.
        next = info.nTrackPos;
        break;
    default:
        return;
    }
    if (vertical) {
        SetTop(next);
    } else {
        SetScrollX(next);
    }
}

// ---------------------------------------------------------------------------------------------

LRESULT CTreeViewProc::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // The other methods reach the window through this member, so it has to be set before any of
    // them runs.
    m_hwnd = hwnd;
    const CPoint pt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    switch (message) {
    case WM_SIZE:
        Layout();
        Invalidate();
        return 0;
    case WM_PAINT:
        Paint();
        return 0;
    case WM_ERASEBKGND:
        return TRUE; // the paint fills everything
    case WM_SETFONT:
        // The default handling goes first so that the new font is in place when the widths and the
        // row height are worked out again.
        SystemDefWindowProc(hwnd, message, wParam, lParam);
        for (auto& [id, node] : m_nodes)
            node->textWidth = -1;
        Layout();
        Invalidate();
        return 0;
    case WM_GETDLGCODE:
        // Inside a dialog the arrow keys would otherwise move the focus between controls and not
        // reach the tree.
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETFOCUS:
    case WM_KILLFOCUS: {
        // The highlight colour and the focus rectangle depend on the focus, so both changes need a
        // repaint.
        Invalidate();
        NMHDR header;
        SendControlNotify(hwnd, header, message == WM_SETFOCUS ? NM_SETFOCUS : NM_KILLFOCUS);
        return 0;
    }
    case WM_LBUTTONDOWN:
        OnButtonDown(pt, false);
        return 0;
    case WM_LBUTTONDBLCLK:
        OnButtonDown(pt, true);
        return 0;
    case WM_KEYDOWN:
        OnKeyDown(wParam, lParam);
        return 0;
    case WM_VSCROLL:
    case WM_HSCROLL:
        OnScroll(message == WM_VSCROLL ? SB_VERT : SB_HORZ, LOWORD(wParam));
        return 0;
    case WM_MOUSEWHEEL: {
        m_wheelRest += GET_WHEEL_DELTA_WPARAM(wParam) * kWheelLines;
        const int lines = m_wheelRest / WHEEL_DELTA;
        // Keeps the remainder for high-resolution wheels. A delta of 50 gives 150, which is one
        // row with 30 left over; a negative delta works the same way in the other direction.
        m_wheelRest -= lines * WHEEL_DELTA;
        if (lines) SetTop(m_top - lines);
        return TRUE;
    }

    case TVM_INSERTITEM:
        return reinterpret_cast<LRESULT>(Insert(reinterpret_cast<const TVINSERTSTRUCT*>(lParam)));
    case TVM_DELETEITEM:
        return Delete(reinterpret_cast<HTREEITEM>(lParam));
    case TVM_EXPAND:
        return Expand(Find(reinterpret_cast<HTREEITEM>(lParam)), static_cast<UINT>(wParam));
    case TVM_GETITEMRECT: {
        // The item's handle comes in the first bytes of the rectangle, as the classic call has it.
        auto* rect = reinterpret_cast<CRect*>(lParam);
        if (!rect) return FALSE;
        HTREEITEM item = nullptr;
        // The rectangle is both input and output, so the handle is copied out before the result
        // overwrites it.
        std::memcpy(&item, rect, sizeof(item));
        Node* node = Find(item);
        const int row = node ? RowOf(node) : -1;
        if (row < 0) return FALSE;
        CRect r = LabelRect(row);
        if (!wParam) {
            r.left = 0;
            r.right = ControlClientRect(hwnd).right;
        }
        *rect = r;
        return TRUE;
    }
    case TVM_GETCOUNT:
        return NodeCount();
    case TVM_GETINDENT:
        return m_indent;
    case TVM_SETINDENT:
        // The lower limit of 11 pixels keeps the button inside its column.
        m_indent = std::max(static_cast<int>(wParam), kButtonSize + 2);
        StructureChanged();
        return 0;
    case TVM_GETNEXTITEM:
        return reinterpret_cast<LRESULT>(GetNext(reinterpret_cast<HTREEITEM>(lParam), static_cast<UINT>(wParam)));
    case TVM_SELECTITEM: {
        const HTREEITEM item = reinterpret_cast<HTREEITEM>(lParam);
        Node* node = Find(item);
        // A null handle clears the selection, whereas a handle that is no longer known is an
        // error.
        if (item && !node) return FALSE;
        if (wParam == TVGN_CARET) return Select(node, TVC_UNKNOWN);
        if (wParam == TVGN_FIRSTVISIBLE && node) {
            ShowAncestors(node);
            if (!::IsWindow(hwnd) || !(node = Find(item))) return FALSE;
            SetTop(RowOf(node));
            return TRUE;
        }
        return FALSE;
    }
    case TVM_GETITEM:
        return GetItem(reinterpret_cast<TVITEM*>(lParam));
    case TVM_SETITEM:
        return SetItem(reinterpret_cast<const TVITEM*>(lParam));
    case TVM_GETVISIBLECOUNT:
        return VisibleCount();
    case TVM_HITTEST: {
        auto* info = reinterpret_cast<TVHITTESTINFO*>(lParam);
        if (!info) return 0;
        HitTest(*info);
        return reinterpret_cast<LRESULT>(info->hItem);
    }
    case TVM_SORTCHILDREN: {
        const HTREEITEM item = reinterpret_cast<HTREEITEM>(lParam);
        Node* node = (!item || item == TVI_ROOT) ? &m_root : Find(item);
        if (!node) return FALSE;
        SortChildren(node, wParam != 0);
        StructureChanged();
        return TRUE;
    }
    case TVM_ENSUREVISIBLE: {
        Node* node = Find(reinterpret_cast<HTREEITEM>(lParam));
        if (!node) return FALSE;
        EnsureVisible(node);
        return TRUE;
    }
    case TVM_SETITEMHEIGHT: {
        const int old = ItemHeight();
        // Read as a signed 16-bit value, so a height passed as -1 arrives as 0xFFFF, becomes -1
        // again and selects the font's height.
        const int height = static_cast<int>(static_cast<short>(LOWORD(wParam)));
        m_itemHeight = height > 0 ? height : -1;
        StructureChanged();
        return old;
    }
    case TVM_GETITEMHEIGHT:
        return ItemHeight();
    case TVM_SETBKCOLOR:
    case TVM_SETTEXTCOLOR: {
        COLORREF& colour = message == TVM_SETBKCOLOR ? m_bkColor : m_textColor;
        const COLORREF old = colour;
        // Outside the control CLR_NONE stands for its own colour, while inside that is stored as
        // CLR_DEFAULT. The return value and the two getters translate it back.
        colour = static_cast<COLORREF>(lParam) == CLR_NONE ? CLR_DEFAULT : static_cast<COLORREF>(lParam);
        Invalidate();
        return static_cast<LRESULT>(old == CLR_DEFAULT ? CLR_NONE : old);
    }
    case TVM_GETBKCOLOR:
        return static_cast<LRESULT>(m_bkColor == CLR_DEFAULT ? CLR_NONE : m_bkColor);
    case TVM_GETTEXTCOLOR:
        return static_cast<LRESULT>(m_textColor == CLR_DEFAULT ? CLR_NONE : m_textColor);
    case TVM_GETITEMSTATE: {
        // Here the handle is in wParam and the mask in lParam, unlike the other item messages.
        const Node* node = Find(reinterpret_cast<HTREEITEM>(wParam));
        return node ? static_cast<LRESULT>(node->state & static_cast<UINT>(lParam)) : 0;
    }
    default:
        return SystemDefWindowProc(hwnd, message, wParam, lParam);
    }
}

} // namespace

void RegisterTreeViewClass() {
    SystemClassInfo info;
    // Without CS_DBLCLKS the window would get a second WM_LBUTTONDOWN in place of
    // WM_LBUTTONDBLCLK, and double clicks could not toggle items.
    info.classStyle = CS_DBLCLKS;
    // Makes a new object on each call, since the items, caret and scroll position are members and
    // belong to a single window.
    info.factory = [] { return std::unique_ptr<CClassProc>(std::make_unique<CTreeViewProc>()); };
    info.wrapper = [] { return std::unique_ptr<CWnd>(std::make_unique<CTreeCtrl>()); };
    RegisterSystemClass(WC_TREEVIEW, info);
}
