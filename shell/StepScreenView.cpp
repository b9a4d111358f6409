#include "shell/StepScreenView.h"

#include <algorithm>
#include <utility>

#include "core/CheckFlags.h"
#include "document/TamrelDoc.h"
#include "model/DibOps.h"
#include "model/RefusalTexts.h"
#include "platform/Cursor.h"
#include "platform/PaintDC.h"
#include "platform/Surface.h"
#include "platform/WinApp.h"
#include "shell/FrameAccess.h"
#include "shell/MessageDlg.h"
#include "shell/PictureDialog.h"
#include "shell/RegisteredMessages.h"
#include "shell/StepScreenBackgrounds.h"
#include "shell/TamrelApp.h"
#include "shell/WindowHelpers.h"

IMPLEMENT_DYNAMIC(CStepScreenView, CView)

namespace {

constexpr UINT kEscapeChar = 27;

} // namespace

CStepScreenView::CStepScreenView() = default;

CStepScreenView::~CStepScreenView() = default;

bool CStepScreenView::LoadBackground(const char* fileName, CSize atLeast) {
    const bool loaded = m_background.Load(fileName, atLeast);
    if (!loaded) m_background.CreateBlank(atLeast);
    BackgroundChanged();
    return loaded;
}

void CStepScreenView::BackgroundChanged() {
    // Converted when first painted: a screen that composes its background after loading it
    // converts the picture once.
    m_screen.reset();
    m_ownScreen.DeleteObject();
    m_bScreenStale = m_background.IsLoaded();
}

void CStepScreenView::ConvertStaleScreen() {
    if (!m_bScreenStale) return;
    m_bScreenStale = false;
    if (!m_background.IsLoaded()) return;
    // The background as its file holds it is shared with the screens before and after; a
    // composed one is the screen's own.
    if (m_background.IsShared()) {
        m_screen = CStepScreenBackgrounds::Instance().Converted(m_background);
    } else if (m_ownScreen.CreateFromDib(m_background.Info(), std::as_const(m_background).Bits())) {
        m_screen = m_ownScreen.GetSharedSurface();
    }
}

void CStepScreenView::BackgroundChanged(const CRect& area) {
    if (m_bScreenStale) return;
    // Only the screen's own conversion changes in place; a shared one is made again as its own.
    if (!m_ownScreen.GetSafeHandle() || !m_background.IsLoaded()) return BackgroundChanged();
    // A converted picture of another size is made again whole.
    m_ownScreen.UpdateFromDibRows(m_background.Info(), std::as_const(m_background).Bits(), area.top, area.bottom);
}

void CStepScreenView::CopyWithinBackground(const CRect& from, const CRect& to) {
    if (!m_background.Holds(from) || !m_background.Holds(to)) return;
    CopyDibRectWithin(m_background.Header(), m_background.Bits(), from, to);
}

void CStepScreenView::StartReveal() {
    if (CheckFlags[NOEFFECT] || !m_wipe.Start(*this, CScreenWipe::kOpeningTag)) FinishReveal();
}

void CStepScreenView::FinishReveal() {
    CRect client;
    GetClientRect(&client);
    // The timer goes with the band; a tick of it still queued is no longer the wipe's.
    m_wipe.ShowAll(client);
    Invalidate(FALSE);
    OnRevealed();
    RefreshHover();
}

BOOL CStepScreenView::OnEraseBkgnd(CDC*) {
    // The picture covers the view; during the reveal the screen before stays below the band.
    return TRUE;
}

HBRUSH CStepScreenView::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlType) {
    CView::OnCtlColor(dc, wnd, ctlType);
    return static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
}

void CStepScreenView::OnDraw(CDC* dc) {
    CRect client;
    GetClientRect(&client);
    if (m_bClosing) {
        // The band grows black over the screen; once it has reached the bottom all is black.
        CRect band = m_wipe.IsRunning() ? m_wipe.GetRevealed() : client;
        band.IntersectRect(band, client);
        if (m_wipe.IsRunning()) m_wipe.ResetTickCount();
        if (!band.IsRectEmpty()) dc->FillSolidRect(band, RGB(0, 0, 0));
        return;
    }
    const CRect& revealed = m_wipe.GetRevealed();
    const int bottom = IsRevealing() ? std::min(revealed.bottom, client.bottom) : client.bottom;
    const CSize shown(client.Width(), bottom - client.top);
    if (shown.cx <= 0 || shown.cy <= 0) return;
    if (IsRevealing()) m_wipe.ResetTickCount();
    // Only the part the paint may change, within what the reveal has uncovered, is drawn. The
    // window's surface is off the screen until it is composed, so the frame is put together right
    // there: the picture goes under everything at once.
    CRect area;
    dc->GetClipBox(&area);
    area.IntersectRect(area, CRect(CPoint(0, 0), shown));
    const int saved = dc->SaveDC();
    dc->IntersectClipRect(area);
    ConvertStaleScreen();
    static const CSurface kNoPicture;
    const CSurface& picture = m_screen ? *m_screen : kNoPicture;
    if (m_screen) {
        // Black where the picture does not reach.
        if (picture.Width() < shown.cx || picture.Height() < shown.cy) dc->FillSolidRect(area, RGB(0, 0, 0));
        dc->BitBlt(area.left, area.top, area.Width(), area.Height(), picture, area.left, area.top, SRCCOPY);
    } else {
        dc->FillSolidRect(area, RGB(0, 0, 0));
    }
    // Below the picture's visible part lies the strip, never shown.
    if (shown.cy > kStepScreenStripTop)
        dc->FillSolidRect(CRect(0, kStepScreenStripTop, shown.cx, shown.cy), RGB(0, 0, 0));
    for (int i = 0; i < m_buttons.GetCount(); ++i) {
        const StepButton& button = m_buttons[i];
        if (button.hover && button.enabled && m_screen) CopyFace(*dc, picture, button.drawn, button.face);
    }
    DrawScreen(*dc, picture);
    DrawLine(*dc, GetRefusalText(m_nNotice), m_noticeLine, kStepScreenNotice);
    dc->RestoreDC(saved);
}

void CStepScreenView::DrawScreen(CDC&, const CSurface&) {}

CTamrelDoc* CStepScreenView::Doc() const {
    if (auto* doc = dynamic_cast<CTamrelDoc*>(GetDocument())) return doc;
    return GetFrameDocument();
}

void CStepScreenView::DrawPicture(CDC& dc, const CPicture24& picture, CConvertedPicture& converted, CPoint at) {
    if (!picture.IsLoaded()) return;
    // A picture outside what the paint may change is not converted.
    if (!dc.RectVisible(CRect(at, CSize(picture.Width(), picture.Height())))) return;
    const CSurface* pixels = converted.Of(picture);
    if (!pixels) return;
    dc.BitBlt(at.x, at.y, picture.Width(), picture.Height(), *pixels, 0, 0, SRCCOPY);
}

void CStepScreenView::DrawLine(CDC& dc, const CString& text, const CRect& rect, COLORREF color, UINT align) {
    CFont* oldFont = dc.SelectObject(&FontGothic16);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(color);
    CRect place = rect;
    // A cell lower than the font gets the missing rows below it, so the glyphs show whole.
    const int missing = dc.GetTextExtent("0", 1).cy - place.Height();
    if (missing > 0) place.bottom += missing;
    // The text is cut to its cell: a cell outside what the paint may change shows nothing.
    if (dc.RectVisible(place)) dc.DrawText(text, &place, align | DT_VCENTER | DT_SINGLELINE);
    dc.SelectObject(oldFont);
}

void CStepScreenView::InvertRectangle(CDC& dc, const CRect& rect) {
    dc.BitBlt(rect.left, rect.top, rect.Width(), rect.Height(), nullptr, 0, 0, DSTINVERT);
}

void CStepScreenView::SetNotice(int code) {
    if (code == m_nNotice) return;
    m_nNotice = code;
    InvalidateRect(&m_noticeLine, FALSE);
}

void CStepScreenView::InvalidateRects(const std::vector<CRect>& rects) {
    for (const CRect& rect : rects)
        InvalidateRect(&rect, FALSE);
}

void CStepScreenView::UpdateHover(CPoint point) {
    InvalidateRects(m_buttons.Follow(point));
    SetNotice(m_buttons.NoticeAt(point));
}

void CStepScreenView::RefreshHover() {
    if (!AcceptsInput()) return;
    CPoint cursor;
    ::GetCursorPos(&cursor);
    ScreenToClient(&cursor);
    UpdateHover(cursor);
}

void CStepScreenView::BeginEnd() {
    m_bBusy = TRUE;
    InvalidateRects(m_buttons.ClearHover());
    UpdateWindow();
}

void CStepScreenView::PostNextStep(TurnStep step) {
    // Stopping the timer drops the queued TRIGGERs, so it goes before the step is posted.
    if (m_wipe.IsRunning()) {
        CRect client;
        GetClientRect(&client);
        m_wipe.ShowAll(client);
    }
    if (CWnd* main = AfxGetMainWnd()) ::PostStep(*main, step);
}

void CStepScreenView::PostNextStepAfterWipe(TurnStep step) {
    if (m_bClosing) return;
    if (m_wipe.IsRunning()) {
        CRect client;
        GetClientRect(&client);
        m_wipe.ShowAll(client);
    }
    m_bClosing = TRUE;
    m_closingStep = step;
    if (CheckFlags[NOEFFECT] || !m_wipe.Start(*this, CScreenWipe::kClosingTag)) {
        Invalidate(FALSE);
        PostNextStep(step);
    }
}

int CStepScreenView::ShowAnnouncement(const char* caption, int contentId) {
    CMessageDlg box(this);
    box.m_strCaption = caption;
    box.m_nStyle = 0;
    box.m_nDefaultButton = IDOK;
    box.m_bRestoreCursor = 1;
    box.m_bOwnerContent = 1;
    box.m_pContentOwner = this;
    box.m_nContentId = contentId;
    return static_cast<int>(box.DoModal());
}

CSize CStepScreenView::MeasureContent(int, CDC&, CFont&) { return CSize(0, 0); }

void CStepScreenView::PaintContent(int, CDC&, CFont&, const CRect&) {}

void CStepScreenView::OnTrigger(int, LPARAM) {}

void CStepScreenView::AnswerContent(MessageContentRecord& record) {
    CFont& font = record.font ? *record.font : FontGothic16;
    if (record.phase == 0) {
        CClientDC dc(record.dialog ? static_cast<CWnd*>(record.dialog) : this);
        const CSize size = MeasureContent(record.contentId, dc, font);
        record.rect = CRect(0, 0, size.cx, size.cy);
        return;
    }
    CDC* dc = record.drawDC ? record.drawDC : record.paintDC;
    if (dc) PaintContent(record.contentId, *dc, font, record.rect);
}

void CStepScreenView::OnMouseMove(UINT flags, CPoint point) {
    if (!AcceptsInput()) return;
    UpdateHover(point);
    CView::OnMouseMove(flags, point);
}

void CStepScreenView::OnLButtonDown(UINT, CPoint point) {
    if (!AcceptsInput()) return;
    OnClick(m_buttons.Clicked(), point);
}

void CStepScreenView::OnChar(UINT nChar, UINT repeatCount, UINT flags) {
    if (nChar != kEscapeChar) return CView::OnChar(nChar, repeatCount, flags);
    if (AcceptsInput()) EndStep();
}

void CStepScreenView::OnKeyDown(UINT nChar, UINT repeatCount, UINT flags) {
    if (nChar == VK_RETURN || nChar == VK_SPACE) {
        // A key pressed while the screen uncovers is not lost: the screen is there at once.
        if (IsRevealing()) {
            if (KeyEndsReveal()) FinishReveal();
            return;
        }
        if (AcceptsInput() && PressOk()) return;
    }
    CView::OnKeyDown(nChar, repeatCount, flags);
}

void CStepScreenView::OnContextMenu(CWnd* wnd, CPoint point) {
    if (!AcceptsInput()) return;
    if (CancelMode()) return;
    if (RightClickClosesFrame(*this, point)) return;
    CView::OnContextMenu(wnd, point);
}

LRESULT CStepScreenView::OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != GetTriggerMessage()) return CView::OnRegisteredMessage(message, wParam, lParam);
    switch (static_cast<int>(wParam)) {
    case kTriggerAnimationTick:
        if (m_wipe.OnTick(*this, lParam) == CScreenWipe::TickResult::Finished) {
            if (m_bClosing) {
                PostNextStep(m_closingStep);
                return 0;
            }
            OnRevealed();
            RefreshHover();
        }
        return 0;
    case kTriggerMessageBoxContent:
        if (lParam) AnswerContent(*reinterpret_cast<MessageContentRecord*>(lParam));
        return 0;
    default:
        OnTrigger(static_cast<int>(wParam), lParam);
        return 0;
    }
}
