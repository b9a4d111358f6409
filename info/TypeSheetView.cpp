#include "info/TypeSheetView.h"

#include "info/InfoFrame.h"
#include "info/InfoViewHelpers.h"
#include "model/DibOps.h"
#include "platform/DC.h"
#include "platform/FrameWnd.h"
#include "platform/GdiObjects.h"
#include "shell/RegisteredMessages.h"

IMPLEMENT_DYNAMIC(CTypeSheetView, CView)

CTypeSheetView::CTypeSheetView(const Sheet& sheet) : m_layout(sheet) {}

CTypeSheetView::~CTypeSheetView() = default;

void CTypeSheetView::OnInitialUpdate() {
    CView::OnInitialUpdate();
    // A sheet picture that is missing or too small leaves a black sheet with the texts on it.
    if (!m_sheet.Load(m_layout.picture, m_layout.pictureSize)) m_sheet.CreateBlank(m_layout.pictureSize);
    BuildSheet();
    if (auto* frame = dynamic_cast<CInfoFrame*>(GetParentFrame())) frame->CenterOnMainWindow();
    if (CFrameWnd* frame = GetParentFrame()) frame->PostMessage(GetTriggerMessage(), kTriggerFramePlaced, 0);
}

void CTypeSheetView::CopyFace(CPicture24& picture, CPoint face, const CRect& at) {
    const CRect source(face, at.Size());
    if (!picture.Holds(source) || !picture.Holds(at)) return;
    CopyDibRectWithin(picture.Header(), picture.Bits(), source, at);
}

void CTypeSheetView::PaintSheet(CDC* dc, const CPicture24& shown, CSize size,
                                const std::function<void(CDC&)>& drawTexts) {
    CDC memory;
    memory.CreateCompatibleDC(dc);
    CBitmap bitmap;
    const int height = shown.Height();
    bitmap.CreateCompatibleBitmap(dc, shown.Width(), height);
    CBitmap* oldBitmap = memory.SelectObject(&bitmap);
    memory.SetDIBitsToDevice(0, 0, static_cast<DWORD>(shown.Width()), static_cast<DWORD>(height), 0, 0, 0,
                             static_cast<UINT>(height), shown.Bits(), shown.Info(), DIB_RGB_COLORS);
    drawTexts(memory);
    dc->BitBlt(0, 0, size.cx, size.cy, &memory, 0, 0, SRCCOPY);
    memory.SelectObject(oldBitmap);
}

void CTypeSheetView::RedrawNow() { RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW); }

void CTypeSheetView::InvalidateButton(int button) {
    CRect rect = m_layout.buttons[button];
    InvalidateRect(&rect, m_layout.eraseOnLight ? TRUE : FALSE);
}

void CTypeSheetView::Unlight(int button) {
    m_abLit[static_cast<size_t>(button)] = false;
    InvalidateButton(button);
    UpdateWindow();
}

void CTypeSheetView::ActivateParentFrame() {
    CFrameWnd* frame = GetParentFrame();
    if (frame && CWnd::GetActiveWindow() != frame) frame->SetActiveWindow();
}

void CTypeSheetView::OnMouseMove(UINT flags, CPoint point) {
    for (int button = 0; button < m_layout.buttonCount; ++button) {
        const bool lit = HitsButton(button, point);
        if (lit == IsLit(button)) continue;
        m_abLit[static_cast<size_t>(button)] = lit;
        InvalidateButton(button);
    }
    CView::OnMouseMove(flags, point);
}

void CTypeSheetView::OnLButtonDown(UINT flags, CPoint point) {
    if (IsLit(m_layout.close)) {
        if (CFrameWnd* frame = GetParentFrame()) frame->PostMessage(WM_CLOSE);
        return;
    }
    if (IsLit(m_layout.previous) || IsLit(m_layout.next)) {
        if (m_layout.stepActivatesFrame) ActivateParentFrame();
        if (IsLit(m_layout.previous))
            ShowPrevious();
        else
            ShowNext();
        if (m_layout.stepActivatesFrame) CView::OnLButtonDown(flags, point);
        m_repeat.Start(CStepRepeat::kFirstMs);
        return;
    }
    for (int button = 0; button < m_layout.buttonCount; ++button) {
        if (button == m_layout.close || button == m_layout.previous || button == m_layout.next) continue;
        if (IsLit(button)) return PressButton(button);
    }
    CView::OnLButtonDown(flags, point);
}

void CTypeSheetView::OnLButtonDblClk(UINT flags, CPoint point) {
    if (IsLit(m_layout.previous)) {
        ShowPrevious();
        m_repeat.Start(CStepRepeat::kFastMs);
        return;
    }
    if (IsLit(m_layout.next)) {
        ShowNext();
        m_repeat.Start(CStepRepeat::kFastMs);
        return;
    }
    CView::OnLButtonDblClk(flags, point);
}

void CTypeSheetView::OnLButtonUp(UINT flags, CPoint point) {
    m_repeat.Stop();
    CView::OnLButtonUp(flags, point);
}

void CTypeSheetView::OnTimer(UINT_PTR idEvent) {
    if (!m_repeat.IsTick(idEvent)) return CView::OnTimer(idEvent);
    if (IsLit(m_layout.previous))
        ShowPrevious();
    else if (IsLit(m_layout.next))
        ShowNext();
    else
        m_repeat.Stop();
}

void CTypeSheetView::OnChar(UINT nChar, UINT, UINT) { CloseFrameOnEscapeChar(*this, nChar); }

void CTypeSheetView::OnContextMenu(CWnd* wnd, CPoint point) { CloseFrameOnRightClick(*this, wnd, point); }

BOOL CTypeSheetView::OnEraseBkgnd(CDC*) { return NoEraseBackground(); }
