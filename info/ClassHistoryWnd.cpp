#include "info/ClassHistoryWnd.h"

#include <algorithm>

#include "info/HistoryTextReader.h"
#include "model/AppHelpers.h"
#include "platform/DC.h"
#include "platform/GdiObjects.h"
#include "platform/PaintDC.h"
#include "shell/TamrelApp.h"
#include "shell/WindowHelpers.h"

namespace {

constexpr const char* kDefaultFileName = "clshis.txt";
constexpr COLORREF kTextColour = RGB(255, 255, 255);
constexpr COLORREF kBackColour = RGB(0, 0, 0);
constexpr COLORREF kFrameColour = RGB(255, 255, 255);

} // namespace

void CClassHistoryWnd::PostNcDestroy() { delete this; }

int CClassHistoryWnd::OnCreate(LPCREATESTRUCT cs) {
    if (CWnd::OnCreate(cs) == -1) return -1;
    if (!m_pFont) m_pFont = &FontGothic16;
    CSize cell;
    MeasureZeroDigit(this, m_pFont, cell);
    m_layout.SetCell(cell.cx, cell.cy);
    // A section chosen before the window existed is shown now.
    if (LoadSection()) UpdateLayout();
    return 0;
}

BOOL CClassHistoryWnd::LoadSection() {
    if (m_nSection == -1) return FALSE;
    const CString path = MakeAppPath(m_strFileName.IsEmpty() ? kDefaultFileName : m_strFileName.GetString());
    CString refusal;
    std::vector<CString> lines = ReadHistorySectionFile(path, m_nSection, &refusal);
    // A file the game will not read says so in place of the text.
    if (!refusal.IsEmpty()) lines.assign(1, refusal);
    m_layout.SetLines(lines);
    return TRUE;
}

void CClassHistoryWnd::SetSection(int n) {
    if (n == m_nSection) return;
    m_nSection = n;
    if (LoadSection()) ShowFromTop();
}

void CClassHistoryWnd::SetText(const char* text) {
    m_layout.SetLines(SplitHistoryText(text));
    // The file's section is no longer shown: choosing it again reads it again.
    m_nSection = -1;
    ShowFromTop();
}

void CClassHistoryWnd::ShowFromTop() {
    m_nHorzPos = 0;
    m_nVertPos = 0;
    if (!m_hWnd) return;
    UpdateLayout();
    Invalidate(TRUE);
}

void CClassHistoryWnd::UpdateLayout() {
    m_bLaidOut = TRUE;
    // Showing or hiding a bar resizes the client area, which comes back here.
    if (m_bLayoutBusy) return;
    m_bLayoutBusy = TRUE;

    const int vertBarWidth = GetSystemMetrics(SM_CXVSCROLL);
    const int horzBarHeight = GetSystemMetrics(SM_CYHSCROLL);
    CRect client;
    GetClientRect(&client);
    int width = client.Width();
    int height = client.Height() - 1; // the top pixel row holds no text
    if (GetStyle() & WS_VSCROLL) width += vertBarWidth;
    if (GetStyle() & WS_HSCROLL) height += horzBarHeight;
    const HistoryArrangement a = m_layout.Arrange(width, height, vertBarWidth, horzBarHeight);
    m_bHorzBar = a.m_bHorzBar;
    m_bVertBar = a.m_bVertBar;

    // A needed bar spans the content with a page of the text area, its position kept inside;
    // without the bar the content starts at 0.
    auto setBar = [this](int bar, BOOL needed, int& pos, int content, int page) {
        SCROLLINFO si{};
        si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        if (needed) {
            pos = std::clamp(pos, 0, std::max(content - page, 0));
            si.nMax = content - 1;
            si.nPage = static_cast<UINT>(std::max(page, 0));
            si.nPos = pos;
        } else {
            pos = 0;
        }
        SetScrollInfo(bar, &si);
    };
    setBar(SB_VERT, m_bVertBar, m_nVertPos, m_layout.GetContentHeight(), a.m_nTextHeight);
    m_bWheelEnabled = m_bVertBar;
    setBar(SB_HORZ, m_bHorzBar, m_nHorzPos, m_layout.GetContentWidth(), a.m_nTextWidth);

    m_bLayoutBusy = FALSE;
}

void CClassHistoryWnd::OnSize(UINT type, int cx, int cy) {
    CWnd::OnSize(type, cx, cy);
    if (m_bLaidOut) UpdateLayout();
}

BOOL CClassHistoryWnd::OnEraseBkgnd(CDC* dc) {
    CRect client;
    GetClientRect(&client);
    dc->FillSolidRect(0, 0, client.Width(), 1, kBackColour);
    return TRUE;
}

void CClassHistoryWnd::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.IntersectClipRect(0, 1, client.right, client.bottom);
    dc.FillSolidRect(0, 1, client.right, client.bottom - 1, kBackColour);
    CFont* oldFont = dc.SelectObject(m_pFont);
    dc.SetTextColor(kTextColour);
    dc.SetBkColor(kBackColour);
    dc.SetBkMode(OPAQUE);

    const int charWidth = m_layout.GetCharWidth();
    const int lineHeight = m_layout.GetLineHeight();
    const std::vector<HistoryRow>& rows = m_layout.GetRows();
    const int top = 1 - m_nVertPos;
    const int first = std::max(m_nVertPos / lineHeight - 1, 0);
    for (int i = first; i < static_cast<int>(rows.size()); ++i) {
        const int y = top + i * lineHeight;
        if (y >= client.bottom) break;
        if (!rows[static_cast<size_t>(i)].m_bFrameMarker)
            dc.TextOut(-m_nHorzPos, y, rows[static_cast<size_t>(i)].m_strText);
    }
    // The frame runs from half a character left of the indented lines to half a character right
    // of the widest, from the middle of the opening "！" row to the middle of the closing one.
    CBrush frameBrush(kFrameColour);
    for (const HistoryFrame& frame : m_layout.GetFrames()) {
        const CRect box(charWidth / 2 - m_nHorzPos, top + frame.m_nOpenRow * lineHeight + lineHeight / 2,
                        frame.m_nWidestBytes * charWidth + charWidth / 2 - m_nHorzPos,
                        top + frame.m_nCloseRow * lineHeight + lineHeight / 2);
        if (box.bottom >= 0 && box.top < client.bottom) dc.FrameRect(box, &frameBrush);
    }
    dc.SelectObject(oldFont);
}

CScrolledTextWnd::ScrollSteps CClassHistoryWnd::VertSteps() const {
    CRect client;
    GetClientRect(&client);
    const int lineHeight = m_layout.GetLineHeight();
    return {lineHeight, lineHeight * (client.Height() / lineHeight)};
}

CScrolledTextWnd::ScrollSteps CClassHistoryWnd::HorzSteps() const {
    CRect client;
    GetClientRect(&client);
    return {m_layout.GetCharWidth(), client.Width()};
}

void CClassHistoryWnd::MoveVert(int target, ScrollMove) {
    const int pos = std::clamp(target, 0, std::max(GetScrollLimit(SB_VERT), 0));
    if (pos != m_nVertPos) SetVertPos(pos);
}

void CClassHistoryWnd::MoveHorz(int target, ScrollMove) {
    const int pos = std::clamp(target, 0, std::max(GetScrollLimit(SB_HORZ), 0));
    if (pos != m_nHorzPos) SetHorzPos(pos);
}

BOOL CClassHistoryWnd::OnMouseWheel(UINT, short delta, CPoint) {
    // The wheel scrolls only while the vertical bar shows; what is left of a whole notch waits.
    if (m_bWheelEnabled) ScrollWheelLines(delta, WHEEL_DELTA);
    return TRUE;
}
