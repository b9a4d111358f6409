#include "politics/SinarioInfoView.h"

#include <algorithm>
#include <cstdlib>

#include "core/CheckFlags.h"
#include "info/ClassHistoryWnd.h"
#include "info/InfoViewHelpers.h"
#include "model/AppHelpers.h"
#include "model/BitmapFile.h"
#include "model/DibOps.h"
#include "model/Picture24.h"
#include "platform/DC.h"
#include "politics/SinarioInfoLayout.h"
#include "shell/MainFrame.h"
#include "shell/PictureDialog.h"
#include "shell/RegisteredMessages.h"
#include "shell/TamrelApp.h"

IMPLEMENT_DYNCREATE(CSinarioInfoView, CView)

namespace {

using namespace SinarioInfoLayout;

// A picture this screen can copy rectangles out of or into: 24 bits, rows bottom-up; else empty.
bool LoadPlain(CPicture24& picture, const char* name) {
    if (picture.Load(name) && picture.IsBottomUp()) return true;
    picture.Free();
    return false;
}

} // namespace

CSinarioInfoView::CSinarioInfoView() = default;

CSinarioInfoView::~CSinarioInfoView() = default;

BOOL CSinarioInfoView::PreCreateWindow(CREATESTRUCT& cs) {
    // The text window is not painted over by the screen.
    AddClipChildrenStyle(cs);
    return CView::PreCreateWindow(cs);
}

void CSinarioInfoView::OnInitialUpdate() {
    CView::OnInitialUpdate();
    BuildPicture();
    m_head.ReadScenario(m_nScenario);
    if (!CheckFlags[NOEFFECT] && m_wipe.Start(*this, CScreenWipe::kOpeningTag)) return;
    CRect client;
    GetClientRect(&client);
    m_wipe.ShowAll(client);
    Invalidate(FALSE);
    CreateTextWindow();
}

void CSinarioInfoView::BuildPicture() {
    m_picture.DeleteObject();
    m_pictureSize = CSize(0, 0);
    m_nMapPicture = MapPictureNumber(m_nScenario);
    CPicture24 screen;
    if (!LoadPlain(screen, kPicture)) return;

    CString mapName;
    mapName.Format(kMapPictureFormat, m_nMapPicture);
    CPicture24 map;
    if (LoadPlain(map, mapName) && screen.Holds(kMapRect)) {
        // The bottom-left corners meet; a larger map is cut at its top and right.
        const CSize size(std::min(map.Width(), kMapRect.Width()), std::min(map.Height(), kMapRect.Height()));
        const CRect from(CPoint(0, map.Height() - size.cy), size);
        const CRect to(CPoint(kMapRect.left, kMapRect.bottom - size.cy), size);
        CopyDibRect(map.Header(), screen.Header(), map.Bits(), screen.Bits(), from, to);
    }

    CPicture24 titles;
    LoadPlain(titles, kTitleStrips);
    const CRect strip(CPoint(0, kTitleStripSize.cy * (m_nScenario - 1)), kTitleStripSize);
    if (m_nScenario >= 1 && titles.Holds(strip) && screen.Holds(kTitleRect))
        CopyDibRect(titles.Header(), screen.Header(), titles.Bits(), screen.Bits(), strip, kTitleRect);

    m_picture.CreateFromDib(reinterpret_cast<const BITMAPINFO*>(screen.Header()), screen.Bits());
    m_pictureSize = CSize(screen.Width(), screen.Height());
}

void CSinarioInfoView::CreateTextWindow() {
    if (m_pTextWnd) return;
    auto* window = new CClassHistoryWnd;
    window->m_strFileName = kTextFile;
    // A window that failed on its way up has deleted itself.
    if (!window->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, kTextWindowRect, this, kHistoryWndId)) return;
    m_pTextWnd = window;
    m_pTextWnd->SetSection(m_nScenario - 1);
    m_pTextWnd->SetFocus();
}

void CSinarioInfoView::OnDraw(CDC* dc) {
    CRect client;
    GetClientRect(&client);
    const CRect& revealed = m_wipe.GetRevealed();
    const CSize shown(client.Width(), std::min(revealed.bottom, client.bottom) - client.top);
    if (shown.cx > 0 && shown.cy > 0) {
        CPictureCanvas canvas(*dc, m_picture, shown, RGB(0, 0, 0));
        CDC& to = canvas.Canvas();
        CFont* oldFont = to.SelectObject(&FontGothic16);
        to.SetTextColor(RGB(255, 255, 255));
        to.SetBkColor(RGB(0, 0, 0));
        to.SetBkMode(OPAQUE);
        for (int i = 0; i < kTextCount; ++i) {
            CRect rect = kTextRects[i];
            to.DrawText(m_head.GetText(i), &rect, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        }
        to.SelectObject(oldFont);
        const CRect face(kBackHoverFace, kBackButton.Size());
        if (m_bBackHover && face.right <= m_pictureSize.cx && face.bottom <= m_pictureSize.cy)
            canvas.Face(kBackButton, kBackHoverFace);
    }
    m_wipe.ResetTickCount();
}

BOOL CSinarioInfoView::OnEraseBkgnd(CDC*) { return NoEraseBackground(); }

void CSinarioInfoView::OnMouseMove(UINT flags, CPoint point) {
    if (m_wipe.IsRunning()) return;
    FollowHover(*this, m_bBackHover, kBackButton, point);
    CView::OnMouseMove(flags, point);
}

void CSinarioInfoView::OnLButtonDown(UINT flags, CPoint point) {
    if (m_wipe.IsRunning()) return;
    if (m_bBackHover) {
        // Destroys this view: nothing of it is touched afterwards.
        if (auto* frame = dynamic_cast<CMainFrame*>(GetParentFrame())) frame->ReturnToSinarioSelectView();
        return;
    }
    CView::OnLButtonDown(flags, point);
}

void CSinarioInfoView::OnContextMenu(CWnd* wnd, CPoint point) {
    if (m_wipe.IsRunning()) return;
    CloseFrameOnRightClick(*this, wnd, point);
}

LRESULT CSinarioInfoView::OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != GetTriggerMessage()) return CView::OnRegisteredMessage(message, wParam, lParam);
    if (wParam == kTriggerAnimationTick && m_wipe.OnTick(*this, lParam) == CScreenWipe::TickResult::Finished)
        CreateTextWindow();
    return 0;
}
