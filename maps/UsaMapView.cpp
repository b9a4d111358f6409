#include "maps/UsaMapView.h"
#include "core/TurnSteps.h"

#include "airops/StrategicBombTargetDlg.h"
#include "core/CheckFlags.h"
#include "document/TamrelDoc.h"
#include "maps/UsaMapLayout.h"
#include "model/AppHelpers.h"
#include "model/Picture24.h"
#include "platform/DC.h"
#include "platform/WindowDefs.h"
#include "shell/FrameAccess.h"
#include "shell/FrameSteps.h"
#include "shell/RegisteredMessages.h"
#include "shell/TamrelApp.h"

IMPLEMENT_DYNCREATE(CUsaMapView, CView)

using namespace UsaMapLayout;

namespace {

constexpr COLORREF kValueColour = RGB(255, 255, 255);
constexpr COLORREF kValueBackground = RGB(0, 0, 0);

void CopyRect(CDC& to, CDC& from, const CRect& target, CPoint source) {
    to.BitBlt(target.left, target.top, target.Width(), target.Height(), &from, source.x, source.y, SRCCOPY);
}

// The target dialog answers the frame itself.
void RunStrategicTargetDialog(CWnd* parent) {
    CStrategicBombTargetDlg dlg(parent);
    dlg.DoModal();
}

} // namespace

Seam<CUsaMapView::TargetDialogRunner> CUsaMapView::s_pfnTargetDialog{"CUsaMapView::s_pfnTargetDialog",
                                                                     &RunStrategicTargetDialog};

CUsaMapView::CUsaMapView() = default;

CUsaMapView::~CUsaMapView() = default;

CTamrelDoc* CUsaMapView::Doc() const {
    if (auto* doc = dynamic_cast<CTamrelDoc*>(GetDocument())) return doc;
    return GetFrameDocument();
}

void CUsaMapView::OnInitialUpdate() {
    CView::OnInitialUpdate();
    if (CTamrelDoc* doc = Doc()) m_texts = UsaMapRules::FormatTexts(*doc);
    PreparePicture();
    if (CheckFlags[NOEFFECT]) {
        CRect client;
        GetClientRect(&client);
        m_wipe.ShowAll(client);
        if (m_nMode == kTargetMode) OpenTargetDialog();
        return;
    }
    // Without a timer the map is shown at once, and the target chosen over it.
    if (!m_wipe.Start(*this, CScreenWipe::kOpeningTag) && m_nMode == kTargetMode) OpenTargetDialog();
}

void CUsaMapView::PreparePicture() {
    m_picture.DeleteObject();
    CPicture24 picture;
    if (picture.LoadAnyDepth(kPicture) && picture.Covers(kPictureSize))
        m_picture.CreateFromDib(picture.Info(), picture.Bits());
    if (!m_picture.GetSafeHandle()) return;
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap* old = dc.SelectObject(&m_picture);
    if (m_nMode == kInformationMode) CopyRect(dc, dc, kButtonRect, kButtonNormalFace.TopLeft());
    CFont* oldFont = dc.SelectObject(&FontGothic12);
    dc.SetTextColor(kValueColour);
    dc.SetBkColor(kValueBackground);
    dc.SetBkMode(OPAQUE);
    for (int i = 0; i < UsaMapRules::kTextCount; ++i) {
        CRect box = kValueBoxes[i];
        dc.FillSolidRect(box, kValueBackground);
        const UINT format =
            i < kWeatherBoxCount ? DT_CENTER | DT_VCENTER | DT_SINGLELINE : DT_RIGHT | DT_VCENTER | DT_SINGLELINE;
        dc.DrawText(m_texts[static_cast<size_t>(i)], &box, format | DT_NOPREFIX);
    }
    dc.SelectObject(oldFont);
    dc.SelectObject(old);
}

BOOL CUsaMapView::OnEraseBkgnd(CDC*) {
    // The map slides down over what the screen before left.
    return TRUE;
}

void CUsaMapView::OnDraw(CDC* dc) {
    CRect shown;
    GetClientRect(&shown);
    if (m_wipe.IsRunning()) shown = m_wipe.GetRevealed();
    m_wipe.ResetTickCount();
    if (shown.IsRectEmpty() || !m_picture.GetSafeHandle()) return;
    CDC memory;
    memory.CreateCompatibleDC(dc);
    CBitmap* old = memory.SelectObject(&m_picture);
    const int saved = dc->SaveDC();
    dc->IntersectClipRect(shown);
    dc->BitBlt(0, 0, kMapSize.cx, kMapSize.cy, &memory, 0, 0, SRCCOPY);
    if (m_nMode == kInformationMode && m_bButtonLit) CopyRect(*dc, memory, kButtonRect, kButtonLitFace.TopLeft());
    dc->RestoreDC(saved);
    memory.SelectObject(old);
}

void CUsaMapView::OpenTargetDialog() { s_pfnTargetDialog(this); }

LRESULT CUsaMapView::OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != GetTriggerMessage() || static_cast<int>(wParam) != kTriggerAnimationTick)
        return CView::OnRegisteredMessage(message, wParam, lParam);
    if (m_wipe.OnTick(*this, lParam) == CScreenWipe::TickResult::Finished && m_nMode == kTargetMode) OpenTargetDialog();
    return 0;
}

void CUsaMapView::OnMouseMove(UINT flags, CPoint point) {
    if (m_nMode == kInformationMode && !m_wipe.IsRunning()) {
        const bool lit = kButtonRect.PtInRect(point) != FALSE;
        if (lit != m_bButtonLit) {
            m_bButtonLit = lit;
            InvalidateRect(&kButtonRect, FALSE);
        }
    }
    CView::OnMouseMove(flags, point);
}

void CUsaMapView::OnLButtonDown(UINT flags, CPoint point) {
    if (m_nMode == kInformationMode && !m_wipe.IsRunning() && kButtonRect.PtInRect(point)) {
        m_bButtonLit = false;
        InvalidateRect(&kButtonRect, FALSE);
        PostFrameStep(TurnStep::UsaMapClosed);
        return;
    }
    CView::OnLButtonDown(flags, point);
}

void CUsaMapView::OnRButtonDown(UINT flags, CPoint point) {
    if (CheckFlags[RIGHTCLICK]) {
        if (CWnd* frame = GetMainFrameWnd()) frame->PostMessage(WM_CLOSE);
        return;
    }
    CView::OnRButtonDown(flags, point);
}
