/*
 * Runs an owner-drawn report list inside a view, with optional page buttons above it and a totals
 * line below. The derived class supplies style, columns, rows and texts through virtual calls.
 * Rows hold only item data, and every cell's text is asked for when the row is drawn. A page
 * change, by mouse or by registered message, sets the page, rebuilds the columns from it, calls
 * OnPageChanged and then repaints. The hover flags link the mouse handlers to the painting: moving
 * sets them, and a click acts on them. Row clicks and Enter end in OpenRowSheet.
 */
#include "info/OverviewListView.h"

#include <algorithm>

#include "document/TamrelDoc.h"
#include "info/InfoFrame.h"
#include "info/InfoViewHelpers.h"
#include "platform/ControlDefs.h"
#include "platform/DC.h"
#include "platform/FrameWnd.h"
#include "platform/GdiObjects.h"
#include "platform/ListCtrlDefs.h"
#include "shell/FrameAccess.h"
#include "shell/RegisteredMessages.h"
#include "shell/TamrelApp.h"
#include "shell/WindowHelpers.h"

IMPLEMENT_DYNAMIC(COverviewListView, CView)

namespace {

constexpr COLORREF kOverviewBack = RGB(13, 79, 95);
constexpr COLORREF kOverviewRowText = RGB(255, 255, 255);
constexpr COLORREF kOverviewSelectedText = RGB(0, 255, 0);
constexpr COLORREF kOverviewTotalsText = RGB(255, 255, 0);
constexpr CPoint kOverviewFirstButton{6, 2};
constexpr int kOverviewButtonGap = 3;
// Rows of the switch picture counted from its top: the plain buttons lie at 0, the hovered at 25,
// the selected at 50, each as high as kButtonSize.
constexpr int kOverviewHoverImageY = 25;
constexpr int kOverviewSelectedImageY = 50;
constexpr int kOverviewNameInset = 3;
constexpr int kOverviewTotalsBand = 24;

} // namespace

COverviewListView::COverviewListView() = default;

COverviewListView::~COverviewListView() = default;

BOOL COverviewListView::PreCreateWindow(CREATESTRUCT& cs) {
    // OnDraw copies a bitmap over the whole client area; without this style each repaint would
    // cover the list.
    AddClipChildrenStyle(cs);
    return CView::PreCreateWindow(cs);
}

// Falls back to the frame's document when the view has none or one of another class.
CTamrelDoc* COverviewListView::GetTamrelDoc() const {
    if (auto* doc = dynamic_cast<CTamrelDoc*>(GetDocument())) return doc;
    return GetFrameDocument();
}

// The cap keeps each button index inside m_buttons and m_bHover. Without a picture name the count
// is 0, which switches off the button loops and the paging messages.
int COverviewListView::GetPageCount() const {
    const OverviewListStyle& style = GetListStyle();
    return style.switchPicture ? std::min(style.pageCount, kMaxPages) : 0;
}

// Whole cells are counted first, so an odd cell width loses a pixel only in the last half: 21
// halves of a 7 pixel cell give 10 * 7 + 3 = 73.
int COverviewListView::HalfCellsWidth(int halfCells) const {
    return halfCells / 2 * m_cell.cx + halfCells % 2 * (m_cell.cx / 2);
}

void COverviewListView::OnInitialUpdate() {
    CView::OnInitialUpdate();
    const OverviewListStyle& style = GetListStyle();
    m_list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_OWNERDRAWFIXED,
                  CRect(0, 0, 100, 100), this, style.controlId);
    m_list.SetBkColor(RGB(0, 0, 0));
    m_list.m_forwardMouse = 1;
    // The digit cell must be measured before a column is inserted, since HalfCellsWidth would give
    // 0 with the initial m_cell.
    MeasureZeroDigit(this, &FontGothic12, m_cell);
    m_list.InsertColumn(0, style.firstHeader, LVCFMT_LEFT, HalfCellsWidth(style.firstHalfCells));
    // The columns come before the rows, so OnBuildingColumns first runs while the list is still
    // empty.
    BuildColumns();
    FillRows();
    if (GetPageCount() > 0) {
        // Without the picture the buttons are plain panel; they still switch the pages.
        if (!m_switch.Load(style.switchPicture)) m_switch.Free();
        LayOutButtons();
    }
    m_list.SetFocus();
    if (auto* frame = dynamic_cast<CInfoFrame*>(GetParentFrame())) frame->CenterOnMainWindow();
    // Replaces the provisional 100 by 100 rectangle the list was created with.
    PlaceList();
    if (CFrameWnd* frame = GetParentFrame()) frame->PostMessage(GetTriggerMessage(), kTriggerFramePlaced, 0);
}

// With the default gap the left edges are 6, 6 + 94 + 3 = 103, then 200. A gap list that is too
// short is filled up with the default.
void COverviewListView::LayOutButtons() {
    const std::span<const int> gaps = GetListStyle().buttonGaps;
    int x = kOverviewFirstButton.x;
    for (int button = 0; button < GetPageCount(); ++button) {
        m_buttons[static_cast<size_t>(button)] = CRect(CPoint(x, kOverviewFirstButton.y), kButtonSize);
        const size_t gap = static_cast<size_t>(button);
        x += kButtonSize.cx + (gap < gaps.size() ? gaps[gap] : kOverviewButtonGap);
    }
}

// The two band placements end at the same height. With a client 300 high and edges of 2, the list
// ends at 30 + 243 or at 5 + 268, both 273, three pixels above the band that OnDraw starts at 276.
void COverviewListView::PlaceList() {
    CRect client;
    GetClientRect(&client);
    const int cx = GetSystemMetrics(SM_CXEDGE);
    const int cy = GetSystemMetrics(SM_CYEDGE);
    const int width = client.Width() - 2 * cx - 10;
    switch (GetListStyle().placement) {
    case OverviewListPlacement::BelowButtons:
        m_list.MoveWindow(5, 30, width, client.Height() - 2 * cy - 35);
        break;
    case OverviewListPlacement::BelowButtonsOverBand:
        m_list.MoveWindow(5, 30, width, client.Height() - 2 * cy - 53);
        break;
    case OverviewListPlacement::Whole:
        m_list.MoveWindow(5, 5, width, client.Height() - 2 * cy - 10);
        break;
    case OverviewListPlacement::OverBand:
        m_list.MoveWindow(5, 5, width, client.Height() - 2 * cy - 28);
        break;
    }
}

void COverviewListView::BuildColumns() {
    OnBuildingColumns();
    // Deleting column 1 moves the next one into its place, so the loop ends when only the name
    // column is left. Column 0 and the rows survive a page change.
    while (m_list.DeleteColumn(1)) {}
    int column = 1;
    for (const OverviewColumn& spec : GetPageColumns(GetPage()))
        m_list.InsertColumn(column++, spec.header, LVCFMT_CENTER, HalfCellsWidth(spec.halfCells) + spec.extraPixels);
}

// The item text stays empty because DrawRow gets its texts from FormatCell.
int COverviewListView::AddRow(DWORD_PTR data) {
    const int row = m_list.InsertItem(m_list.GetItemCount(), "");
    if (row >= 0) m_list.SetItemData(row, data);
    return row;
}

// Compares the raw item data and does not ask GetRowObject, so an override of that has no effect
// here. Stops at the first match, as the deletion shifts the later rows.
void COverviewListView::RemoveRowOf(const CObject* object) {
    for (int row = 0; row < m_list.GetItemCount(); ++row)
        if (reinterpret_cast<const CObject*>(m_list.GetItemData(row)) == object) {
            m_list.DeleteItem(row);
            return;
        }
}

// An index outside the list, such as the -1 of a failed search, gives null.
CObject* COverviewListView::GetRowObject(int row) const {
    if (row < 0 || row >= m_list.GetItemCount()) return nullptr;
    return reinterpret_cast<CObject*>(m_list.GetItemData(row));
}

CString COverviewListView::GetCellText(int row, int column) const {
    CString text;
    FormatCell(row, column, text);
    return text;
}

COLORREF COverviewListView::GetRowTextColor(int, BOOL selected) const {
    return selected ? kOverviewSelectedText : kOverviewRowText;
}

int COverviewListView::GetCellRightInset(int, UINT align) const { return align == DT_RIGHT ? RightInset() : 0; }

// With a digit cell 7 wide, HalfCellIn gives 3 pixels.
int COverviewListView::RightInset() const {
    switch (GetListStyle().rightEnd) {
    case OverviewRightEnd::ColumnEdge:
        return 0;
    case OverviewRightEnd::ThreePixelsIn:
        return 3;
    case OverviewRightEnd::HalfCellIn:
        return m_cell.cx / 2;
    }
    return 0;
}

// ---- rows

BOOL COverviewListView::OnEraseBkgnd(CDC*) { return NoEraseBackground(); }

void COverviewListView::OnMeasureItem(int id, MEASUREITEMSTRUCT* measureItem) {
    if (static_cast<UINT>(id) != GetListStyle().controlId || !measureItem) return CView::OnMeasureItem(id, measureItem);
    // Four pixels more than the digit's height; DrawRow centres the text vertically in them.
    measureItem->itemHeight = static_cast<UINT>(m_cell.cy + 4);
}

void COverviewListView::OnDrawItem(int id, DRAWITEMSTRUCT* drawItem) {
    if (static_cast<UINT>(id) != GetListStyle().controlId || !drawItem) return CView::OnDrawItem(id, drawItem);
    DrawRow(*drawItem);
}

void COverviewListView::DrawRow(const DRAWITEMSTRUCT& item) {
    CDC* dc = item.hDC;
    if (!dc) return;
    const CRect rect = item.rcItem;
    const int row = static_cast<int>(item.itemID);
    if (item.itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) {
        // The restore further down undoes the font and colours set here, and what DrawCellExtra
        // leaves changed in the DC.
        const int saved = dc->SaveDC();
        dc->SelectObject(&FontGothic12);
        // Selected rows get the same black ground, so only the text colour from GetRowTextColor
        // marks the selection.
        dc->FillSolidRect(rect, RGB(0, 0, 0));
        dc->SetBkMode(TRANSPARENT);
        dc->SetTextColor(GetRowTextColor(row, (item.itemState & ODS_SELECTED) ? TRUE : FALSE));
        int right = rect.left + m_list.GetColumnWidth(0);
        CRect cell(rect.left + kOverviewNameInset, rect.top, right, rect.bottom);
        CString text = GetCellText(row, 0);
        dc->DrawText(text, &cell, DT_LEFT | DT_SINGLELINE | DT_VCENTER);
        int column = 1;
        for (const OverviewColumn& spec : GetPageColumns(GetPage())) {
            const int left = right;
            // The widths are read from the list and not from the column specs, so a column the
            // user has dragged is drawn at its present width.
            right = left + m_list.GetColumnWidth(column);
            const CRect whole(left, rect.top, right, rect.bottom);
            cell = whole;
            // Only the text rectangle is narrowed; DrawCellExtra still receives the full cell.
            cell.right -= GetCellRightInset(column, spec.align);
            text = GetCellText(row, column);
            dc->DrawText(text, &cell, spec.align | DT_SINGLELINE | DT_VCENTER);
            DrawCellExtra(*dc, row, column, whole);
            ++column;
        }
        dc->RestoreDC(saved);
        if (item.itemState & ODS_FOCUS) dc->DrawFocusRect(rect);
    }
    // DrawFocusRect inverts pixels, so on a pure focus change a second call removes the rectangle
    // the first one drew.
    if (item.itemAction & ODA_FOCUS) dc->DrawFocusRect(rect);
}

// ---- painting and the page buttons

void COverviewListView::OnDraw(CDC* dc) {
    CRect client;
    GetClientRect(&client);
    CDC memory;
    memory.CreateCompatibleDC(dc);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(dc, client.Width(), client.Height());
    CBitmap* oldBitmap = memory.SelectObject(&bitmap);
    memory.FillSolidRect(client, kOverviewBack);
    if (m_switch.Is24Bit()) {
        // The source row is counted from the bottom. In a picture 75 high, the plain image starts
        // at 75 - 0 - 25 = 50, the hovered at 25 and the selected at 0. Each button has its own
        // column, 94 pixels wide.
        const int height = m_switch.Height();
        for (int button = 0; button < GetPageCount(); ++button) {
            const size_t index = static_cast<size_t>(button);
            int imageY = 0;
            if (button == GetPage())
                imageY = kOverviewSelectedImageY;
            else if (m_bHover[index])
                imageY = kOverviewHoverImageY;
            const CRect& place = m_buttons[index];
            // A DIB's rows run bottom-up.
            memory.SetDIBitsToDevice(place.left, place.top, static_cast<DWORD>(kButtonSize.cx),
                                     static_cast<DWORD>(kButtonSize.cy), kButtonSize.cx * button,
                                     height - imageY - kButtonSize.cy, 0, static_cast<UINT>(height), m_switch.Bits(),
                                     m_switch.Info(), DIB_RGB_COLORS);
        }
    }
    const OverviewListPlacement placement = GetListStyle().placement;
    if (placement == OverviewListPlacement::BelowButtonsOverBand || placement == OverviewListPlacement::OverBand) {
        const CString totals = GetTotalsText();
        if (!totals.IsEmpty()) {
            CFont* oldFont = memory.SelectObject(&FontGothic16);
            memory.SetBkMode(TRANSPARENT);
            memory.SetTextColor(kOverviewTotalsText);
            CRect band(3, client.bottom - kOverviewTotalsBand, client.right, client.bottom);
            memory.DrawText(totals, &band, DT_LEFT | DT_SINGLELINE | DT_VCENTER);
            memory.SelectObject(oldFont);
        }
    }
    dc->BitBlt(0, 0, client.Width(), client.Height(), &memory, 0, 0, SRCCOPY);
    // The bitmap is destroyed before the memory DC, so it must be deselected first.
    memory.SelectObject(oldBitmap);
}

void COverviewListView::OnMouseMove(UINT flags, CPoint point) {
    for (int button = 0; button < GetPageCount(); ++button) {
        const size_t index = static_cast<size_t>(button);
        const BOOL inside = m_buttons[index].PtInRect(point) ? TRUE : FALSE;
        // A button is repainted only when the pointer crosses its edge. The current page's button
        // is passed over, as it shows the selected image whatever its flag says.
        if (inside == m_bHover[index] || button == GetPage()) continue;
        m_bHover[index] = inside;
        InvalidateRect(&m_buttons[index], FALSE);
    }
    CView::OnMouseMove(flags, point);
}

void COverviewListView::OnLButtonDown(UINT flags, CPoint point) {
    for (int button = 0; button < GetPageCount(); ++button) {
        const size_t index = static_cast<size_t>(button);
        // The hover flag decides, not the click's point, so a click counts only after OnMouseMove
        // has marked the button.
        if (!m_bHover[index]) continue;
        SetPage(button);
        BuildColumns();
        OnPageChanged();
        // OnMouseMove skips this button now that its page is current, so the flag has to be
        // cleared here. Left set, it would show as hovered and take clicks once another page is
        // chosen.
        m_bHover[index] = FALSE;
        Invalidate(FALSE);
    }
    CView::OnLButtonDown(flags, point);
}

void COverviewListView::ShowPage(int page) {
    // Must come first, because BuildColumns reads the page back through GetPage.
    SetPage(page);
    BuildColumns();
    OnPageChanged();
    Invalidate(FALSE);
}

LRESULT COverviewListView::OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM) {
    const int count = GetPageCount();
    if (message != GetTriggerMessage() || count == 0) return 0;
    const int page = GetPage();
    // Paging wraps round: with 4 pages, previous from page 0 goes to 3 and next from page 3 goes
    // to 0.
    if (wParam == static_cast<WPARAM>(kTriggerListCtrlPrevious))
        ShowPage(page <= 0 ? count - 1 : page - 1);
    else if (wParam == static_cast<WPARAM>(kTriggerListCtrlNext))
        ShowPage(page + 1 >= count ? 0 : page + 1);
    return 0;
}

// ---- input

void COverviewListView::OnSetFocus(CWnd* oldWnd) {
    CView::OnSetFocus(oldWnd);
    // The focus can arrive before OnInitialUpdate has created the list, hence the check.
    // Afterwards the list takes the keys, so Esc normally arrives as LVN_KEYDOWN and not in
    // OnChar.
    if (m_list.GetSafeHwnd()) m_list.SetFocus();
}

void COverviewListView::OnContextMenu(CWnd* wnd, CPoint point) { CloseFrameOnRightClick(*this, wnd, point); }

void COverviewListView::OnChar(UINT nChar, UINT repeatCount, UINT flags) {
    if (GetListStyle().escapeCharCloses) return CloseFrameOnEscapeChar(*this, nChar);
    CView::OnChar(nChar, repeatCount, flags);
}

BOOL COverviewListView::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (!header || header->idFrom != GetListStyle().controlId) return CView::OnNotify(wParam, lParam, result);
    switch (header->code) {
    case NM_CLICK: {
        const auto& click = *reinterpret_cast<const NMITEMACTIVATE*>(lParam);
        // The index is -1 when the click hit no row.
        if (click.iItem != -1) OpenRowSheet(click.iItem);
        *result = 0;
        return TRUE;
    }
    case NM_RETURN:
        // With nothing selected, GetNextItem would return -1, so the count is checked before a
        // sheet is opened.
        if (m_list.GetSelectedCount() == 1) OpenRowSheet(m_list.GetNextItem(-1, LVNI_SELECTED));
        *result = 0;
        return TRUE;
    case LVN_KEYDOWN:
        // Where the style does not close on Esc, the key goes on to the base class like an
        // unhandled notice.
        if (!GetListStyle().escapeKeyCloses) break;
        *result = CloseFrameOnEscapeKey(*this, *reinterpret_cast<const NMLVKEYDOWN*>(lParam));
        return TRUE;
    case LVN_COLUMNCLICK:
        OnColumnClick(reinterpret_cast<const NMLISTVIEW*>(lParam)->iSubItem);
        *result = 0;
        return TRUE;
    default:
        break;
    }
    return CView::OnNotify(wParam, lParam, result);
}
