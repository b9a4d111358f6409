#include "politics/HistoryView.h"

#include "document/TamrelDoc.h"
#include "info/InfoViewHelpers.h"
#include "platform/DC.h"
#include "platform/GdiObjects.h"
#include "politics/HistoryTextExport.h"
#include "shell/TamrelApp.h"

IMPLEMENT_DYNCREATE(CHistoryView, CScrollView)

namespace {

constexpr COLORREF kBackColour = RGB(0, 0, 0);
constexpr COLORREF kTextColour = RGB(255, 255, 255);

} // namespace

CTamrelDoc* CHistoryView::GetTamrelDoc() const { return dynamic_cast<CTamrelDoc*>(GetDocument()); }

const CHistoryArray* CHistoryView::Log() const {
    const CTamrelDoc* doc = GetTamrelDoc();
    return doc ? &doc->m_HistoryArray : nullptr;
}

void CHistoryView::SetScrollSizesOfShownPage() {
    const CHistoryArray* log = Log();
    SetScrollSizes(MM_TEXT, log ? m_pages.Measure(*log, m_pages.GetShownPage()) : CSize(0, 0));
}

void CHistoryView::OnInitialUpdate() {
    CScrollView::OnInitialUpdate();
    if (const CHistoryArray* log = Log()) m_pages.Start(*log);
    SetScrollSizesOfShownPage();
}

void CHistoryView::ShowPage(int page) {
    if (!m_pages.ShowPage(page)) return;
    SetScrollSizesOfShownPage();
    ScrollToPosition(CPoint(0, 0));
    Invalidate(FALSE);
}

void CHistoryView::Repaginate() {
    if (const CHistoryArray* log = Log()) m_pages.Repaginate(*log);
    SetScrollSizesOfShownPage();
    Invalidate(FALSE);
}

BOOL CHistoryView::ExportText(const char* path) {
    const CHistoryArray* log = Log();
    return log && HistoryTextExport::Export(*log, path);
}

BOOL CHistoryView::OnEraseBkgnd(CDC*) { return NoEraseBackground(); }

void CHistoryView::OnContextMenu(CWnd* wnd, CPoint point) { CloseFrameOnRightClick(*this, wnd, point); }

void CHistoryView::OnDraw(CDC* dc) {
    CRect client;
    GetClientRect(&client);
    if (client.IsRectEmpty()) return;
    CDC memory;
    memory.CreateCompatibleDC(dc);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(dc, client.Width(), client.Height());
    CBitmap* oldBitmap = memory.SelectObject(&bitmap);
    memory.FillSolidRect(client, kBackColour);
    CFont* oldFont = memory.SelectObject(&FontGothic16);
    memory.SetTextColor(kTextColour);
    memory.SetBkMode(TRANSPARENT);

    // The page's entries that meet the client area, moved to where the view is scrolled.
    const CPoint scroll = GetScrollPosition();
    const CRect visible = client + scroll;
    const int page = m_pages.GetShownPage();
    if (const CHistoryArray* log = Log(); log && m_pages.Exists(page)) {
        TextLines lines;
        log->DrawEntryRange(lines, visible, m_pages.GetFirst(page), m_pages.GetCount(page));
        for (const TextLine& line : lines)
            memory.TextOut(line.pos.x, line.pos.y, line.text);
    }

    dc->BitBlt(scroll.x, scroll.y, client.Width(), client.Height(), &memory, 0, 0, SRCCOPY);
    memory.SelectObject(oldFont);
    memory.SelectObject(oldBitmap);
}
