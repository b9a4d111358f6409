#include "shell/CheckReportWnd.h"

#include <algorithm>
#include <cstring>

#include "core/DebugTrace.h"
#include "platform/DC.h"
#include "platform/PaintDC.h"
#include "platform/WinApp.h"
#include "shell/RegisteredMessages.h"

IMPLEMENT_DYNCREATE(CCheckReportWnd, CWnd)

namespace {

constexpr COLORREF kReportText = RGB(0, 0, 0);
constexpr COLORREF kReportBack = RGB(255, 255, 255);
constexpr int kReportFontHeight = 12;
// What is left of the wheel's turns past a scroll is kept modulo half a notch.
constexpr int kWheelCarry = WHEEL_DELTA / 2;

CRect DefaultReportRect(CPoint topLeft) {
    return CRect(topLeft, CSize(GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2));
}

} // namespace

BOOL CCheckReportWnd::CreateReport(const char* title, const CRect& rect) {
    const char* className = ReportWindowClassName();
    if (!className) {
        RegisterReportWindowClass();
        className = ReportWindowClassName();
    }
    if (!CreateEx(WS_EX_CLIENTEDGE, className, title ? title : "", WS_OVERLAPPEDWINDOW | WS_HSCROLL | WS_VSCROLL,
                  rect.left, rect.top, rect.Width(), rect.Height(), nullptr, nullptr))
        return FALSE;
    // Trace windows stay out of the player's way: behind everything, never taking the keyboard.
    SetWindowPos(HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    return TRUE;
}

int CCheckReportWnd::OnCreate(LPCREATESTRUCT cs) {
    if (CWnd::OnCreate(cs) == -1) return -1;
    m_font.CreateFont(-kReportFontHeight, 0, 0, 0, FW_DONTCARE, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                      OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, "ＭＳ ゴシック");
    CClientDC dc(this);
    CFont* old = dc.SelectObject(&m_font);
    const CSize cell = dc.GetTextExtent("0", 1);
    dc.SelectObject(old);
    m_nCharWidth = std::max(cell.cx, 1);
    m_nLineHeight = std::max(cell.cy, 1);
    m_bCreated = TRUE;
    return 0;
}

void CCheckReportWnd::OnDestroy() {
    // The chain goes from the tail up; only the head is known to the main window's registry.
    if (m_pNext) {
        CCheckReportWnd* next = m_pNext;
        m_pNext = nullptr;
        next->DestroyWindow();
    }
    if (m_pPrev) m_pPrev->m_pNext = nullptr;
    if (m_bHead) {
        if (CWnd* main = AfxGetMainWnd())
            main->SendMessage(GetCloseMessage(), reinterpret_cast<WPARAM>(this), reinterpret_cast<LPARAM>(m_hWnd));
    }
    CWnd::OnDestroy();
}

void CCheckReportWnd::PostNcDestroy() { delete this; }

CCheckReportWnd* CCheckReportWnd::ChainTail() {
    CCheckReportWnd* w = this;
    while (w->m_pNext)
        w = w->m_pNext;
    return w;
}

CCheckReportWnd* CCheckReportWnd::ChainHead() {
    CCheckReportWnd* w = this;
    while (w->m_pPrev)
        w = w->m_pPrev;
    return w;
}

void CCheckReportWnd::AppendLine(const char* text) {
    CCheckReportWnd* w = this;
    while (w->GetLineCount() >= kMaxReportLines && w->m_pNext)
        w = w->m_pNext;
    if (w->GetLineCount() >= kMaxReportLines) {
        CCheckReportWnd* next = w->OpenContinuation();
        if (!next) return;
        w = next;
    }
    // Room for every line at once, so a burst of lines never moves the ones already kept.
    if (w->m_lines.empty()) w->m_lines.reserve(kMaxReportLines);
    w->m_lines.emplace_back(text ? text : "");
    w->m_bChanged = TRUE;
}

void CCheckReportWnd::AppendToLastLine(const char* text) {
    CCheckReportWnd* w = ChainTail();
    if (w->m_lines.empty()) {
        w->m_lines.reserve(kMaxReportLines);
        w->m_lines.emplace_back(text ? text : "");
    } else {
        w->m_lines.back() += text ? text : "";
    }
    w->m_bChanged = TRUE;
}

CCheckReportWnd* CCheckReportWnd::OpenContinuation() {
    Refresh(FALSE);
    CString title;
    GetWindowText(title);
    title += "+";
    CPoint corner(0, 0);
    ClientToScreen(&corner);
    CRect rect = DefaultReportRect(corner);
    if (rect.right > GetSystemMetrics(SM_CXSCREEN) || rect.bottom > GetSystemMetrics(SM_CYSCREEN))
        rect = DefaultReportRect(CPoint(0, 0));
    auto* next = new CCheckReportWnd;
    next->m_bHead = FALSE;
    next->m_pPrev = this;
    if (!next->CreateReport(title, rect)) {
        delete next;
        return nullptr;
    }
    m_pNext = next;
    return next;
}

BOOL CCheckReportWnd::MeasureChanged(CSize& extent) const {
    size_t longest = 0;
    for (const CString& line : m_lines)
        longest = std::max(longest, static_cast<size_t>(line.GetLength()));
    extent = CSize(static_cast<int>(longest) * m_nCharWidth, GetLineCount());
    return extent != m_extent;
}

BOOL CCheckReportWnd::Refresh(BOOL idle) {
    CSize extent;
    if (!idle) {
        if (m_pNext) m_pNext->Refresh(FALSE);
        if (m_bChanged) {
            m_bChanged = FALSE;
            if (MeasureChanged(extent)) {
                m_extent = extent;
                UpdateScrollBars(FALSE);
                Invalidate();
            }
        }
        return TRUE;
    }
    // An unchanged extent keeps the mark, so the window is measured again at the next idle call.
    if (m_bChanged && MeasureChanged(extent)) {
        m_extent = extent;
        m_bChanged = FALSE;
        UpdateScrollBars(FALSE);
        Invalidate();
        return TRUE;
    }
    return m_pNext ? m_pNext->Refresh(TRUE) : FALSE;
}

void CCheckReportWnd::Clear() {
    if (m_pNext) {
        CCheckReportWnd* next = m_pNext;
        m_pNext = nullptr;
        next->DestroyWindow();
    }
    std::vector<CString>().swap(m_lines);
    m_extent = CSize(0, 0);
    m_nHorzPos = 0;
    m_nVertPos = 0;
    // Shown emptied at once rather than with the next line.
    UpdateScrollBars(FALSE);
    Invalidate();
}

int CCheckReportWnd::VisibleLines() const {
    CRect client;
    GetClientRect(&client);
    return m_nLineHeight > 0 ? client.Height() / m_nLineHeight : 0;
}

void CCheckReportWnd::UpdateScrollBars(BOOL adjust) {
    CRect client;
    GetClientRect(&client);
    UpdateScrollBar(SB_HORZ, m_extent.cx, client.Width(), m_bHorzOn, m_nHorzPos, adjust);
    UpdateScrollBar(SB_VERT, m_extent.cy, VisibleLines(), m_bVertOn, m_nVertPos, adjust);
}

// One bar: on from 0 when the extent outgrows the page, its range kept in step, its page and
// position only when adjusting; off (and disabled) when the page holds everything.
void CCheckReportWnd::UpdateScrollBar(int bar, int extent, int page, BOOL& on, int& pos, BOOL adjust) {
    SCROLLINFO si{};
    if (extent > page) {
        si.nMin = 0;
        si.nMax = extent - 1;
        if (!on) {
            on = TRUE;
            pos = 0;
            si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
            si.nPage = static_cast<UINT>(page);
            si.nPos = 0;
        } else {
            si.fMask = SIF_RANGE;
            if (adjust) {
                si.fMask |= SIF_PAGE | SIF_POS;
                si.nPage = static_cast<UINT>(page);
                pos = std::min(pos, extent - page);
                si.nPos = pos;
            }
        }
    } else {
        pos = 0;
        on = FALSE;
        si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
    }
    SetScrollInfo(bar, &si);
}

void CCheckReportWnd::OnSize(UINT type, int cx, int cy) {
    CWnd::OnSize(type, cx, cy);
    if (m_bCreated) UpdateScrollBars(TRUE);
}

BOOL CCheckReportWnd::OnEraseBkgnd(CDC*) { return TRUE; }

void CCheckReportWnd::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    CFont* old = dc.SelectObject(&m_font);
    const UINT oldAlign = dc.SetTextAlign(TA_UPDATECP);
    dc.SetTextColor(kReportText);
    dc.SetBkColor(kReportBack);
    dc.SetBkMode(OPAQUE);
    int y = 0;
    for (int i = m_nVertPos; i < GetLineCount() && y < client.bottom; ++i, y += m_nLineHeight) {
        dc.MoveTo(-m_nHorzPos, y);
        const CString& line = m_lines[static_cast<size_t>(i)];
        dc.TextOut(0, 0, line);
        const int end = std::max(dc.GetCurrentPosition().x, 0);
        if (end < client.right) dc.FillSolidRect(end, y, client.right - end, m_nLineHeight, kReportBack);
    }
    if (y < client.bottom) dc.FillSolidRect(0, y, client.right, client.bottom - y, kReportBack);
    dc.SetTextAlign(oldAlign);
    dc.SelectObject(old);
}

CScrolledTextWnd::ScrollSteps CCheckReportWnd::VertSteps() const { return {1, VisibleLines()}; }

CScrolledTextWnd::ScrollSteps CCheckReportWnd::HorzSteps() const {
    CRect client;
    GetClientRect(&client);
    return {m_nCharWidth, client.Width()};
}

void CCheckReportWnd::MoveVert(int target, ScrollMove move) {
    if (move == ScrollMove::Thumb) {
        SetVertPos(target);
    } else if (move == ScrollMove::Back) {
        SetVertPos(std::max(target, 0));
    } else {
        // On only while lines below the window remain, never past the last one at the bottom.
        target = std::min(target, GetLineCount() - VisibleLines());
        if (target > m_nVertPos) SetVertPos(target);
    }
}

void CCheckReportWnd::MoveHorz(int target, ScrollMove move) {
    if (move == ScrollMove::Thumb) {
        SetHorzPos(target);
        return;
    }
    CRect client;
    GetClientRect(&client);
    SetHorzPos(std::clamp(target, 0, std::max(m_extent.cx - client.Width(), 0)));
}

void CCheckReportWnd::OnKeyDown(UINT nChar, UINT repeatCount, UINT flags) {
    switch (nChar) {
    case VK_UP:
        OnVScroll(SB_LINEUP, 0, nullptr);
        break;
    case VK_DOWN:
        OnVScroll(SB_LINEDOWN, 0, nullptr);
        break;
    case VK_PRIOR:
        OnVScroll(SB_PAGEUP, 0, nullptr);
        break;
    case VK_NEXT:
        OnVScroll(SB_PAGEDOWN, 0, nullptr);
        break;
    default:
        CWnd::OnKeyDown(nChar, repeatCount, flags);
        break;
    }
}

BOOL CCheckReportWnd::OnMouseWheel(UINT flags, short delta, CPoint pt) {
    if (ScrollWheelLines(delta, kWheelCarry)) return TRUE;
    return CWnd::OnMouseWheel(flags, delta, pt);
}

void CCheckReportWnd::OnContextMenu(CWnd* wnd, CPoint point) {
    CRect client;
    GetClientRect(&client);
    ClientToScreen(&client);
    if (client.PtInRect(point)) {
        PostMessage(WM_CLOSE);
        return;
    }
    CWnd::OnContextMenu(wnd, point);
}

void CCheckReportWnd::OnClose() { ChainHead()->DestroyWindow(); }
