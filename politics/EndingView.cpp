#include "politics/EndingView.h"

#include <algorithm>

#include "core/CheckFlags.h"
#include "document/EndingPeaceTexts.h"
#include "document/TamrelDoc.h"
#include "info/ClassHistoryWnd.h"
#include "info/InfoViewHelpers.h"
#include "model/DibOps.h"
#include "model/Picture24.h"
#include "model/PointRectHelpers.h"
#include "platform/DC.h"
#include "politics/EndingLayout.h"
#include "shell/PictureDialog.h"
#include "shell/RegisteredMessages.h"

IMPLEMENT_DYNCREATE(CEndingView, CView)

namespace {

using namespace EndingLayout;

// A picture the screen can copy rectangles out of or into: 24 bits, rows bottom-up; else empty.
bool LoadPlain(CPicture24& picture, const char* name) {
    if (picture.Load(name) && picture.IsBottomUp()) return true;
    picture.Free();
    return false;
}

} // namespace

CEndingView::CEndingView() = default;

CEndingView::~CEndingView() = default;

BOOL CEndingView::PreCreateWindow(CREATESTRUCT& cs) {
    // The text window is not painted over by the screen.
    AddClipChildrenStyle(cs);
    return CView::PreCreateWindow(cs);
}

void CEndingView::OnInitialUpdate() {
    CView::OnInitialUpdate();
    auto* doc = dynamic_cast<CTamrelDoc*>(GetDocument());
    const EndingChoice choice = doc ? ChooseEnding(doc->m_SinarioHeader, doc->m_BaseArray, m_nEndingKind)
                                    : EndingChoice{kScenarioOverEnding, EndingPicture::kWarOver};
    m_nEndingNumber = choice.ending;
    m_nPictureNumber = choice.picture;

    CRect client;
    GetClientRect(&client);
    BuildPicture(client);
    if (!CheckFlags[NOEFFECT] && m_wipe.Start(*this, CScreenWipe::kOpeningTag)) return;
    m_wipe.ShowAll(client);
    Invalidate(FALSE);
    CreateTextWindow();
}

void CEndingView::BuildPicture(const CRect& client) {
    m_picture.DeleteObject();
    CPicture24 screen;
    // Without its background the screen composes on black of the client's size.
    if (!LoadPlain(screen, kBackground) && !screen.CreateBlank(client.Size())) return;

    CString name;
    name.Format(kPictureFormat, m_nPictureNumber);
    CPicture24 picture;
    int height = 0;
    if (LoadPlain(picture, name)) {
        height = picture.Height();
        CRect to(0, kPictureTop, picture.Width(), kPictureTop + height);
        CenterRectHorizontally(client, to);
        // A picture wider or taller than the screen is left out rather than written past it.
        if (screen.Holds(to)) {
            const CRect from(0, 0, picture.Width(), height);
            CopyDibRect(picture.Header(), screen.Header(), picture.Bits(), screen.Bits(), from, to);
        }
    }
    m_textRect = TextRect(client, height);
    m_picture.CreateFromDib(screen.Info(), screen.Bits());
}

void CEndingView::CreateTextWindow() {
    if (m_pTextWnd) return;
    auto* window = new CClassHistoryWnd;
    window->m_strFileName = kTextFile;
    // A window that failed on its way up has deleted itself.
    if (!window->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, m_textRect, this, kHistoryWndId)) return;
    m_pTextWnd = window;
    if (IsPeaceEnding(m_nEndingNumber)) {
        auto* doc = dynamic_cast<CTamrelDoc*>(GetDocument());
        const int mediator = doc ? doc->m_SinarioHeader.m_nMediatingCountry : -1;
        m_pTextWnd->SetText(ComposePeaceText(m_nEndingNumber, mediator).GetString());
    } else {
        m_pTextWnd->SetSection(m_nEndingNumber - 1);
    }
    m_pTextWnd->SetFocus();
}

void CEndingView::OnDraw(CDC* dc) {
    CRect client;
    GetClientRect(&client);
    // While the wipe runs only the band uncovered so far, from the picture's top.
    const CRect& revealed = m_wipe.GetRevealed();
    const CSize shown(client.Width(), std::min(revealed.bottom, client.bottom) - client.top);
    if (shown.cx > 0 && shown.cy > 0) CPictureCanvas canvas(*dc, m_picture, shown, RGB(0, 0, 0));
    m_wipe.ResetTickCount();
}

BOOL CEndingView::OnEraseBkgnd(CDC*) { return NoEraseBackground(); }

void CEndingView::OnContextMenu(CWnd* wnd, CPoint point) {
    if (m_wipe.IsRunning()) return;
    CloseFrameOnRightClick(*this, wnd, point);
}

LRESULT CEndingView::OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != GetTriggerMessage()) return CView::OnRegisteredMessage(message, wParam, lParam);
    if (wParam == kTriggerAnimationTick && m_wipe.GetTag() == CScreenWipe::kOpeningTag &&
        m_wipe.OnTick(*this, lParam) == CScreenWipe::TickResult::Finished)
        CreateTextWindow();
    return 0;
}
