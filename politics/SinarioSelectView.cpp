/*
 * Shows the screen as one prebuilt bitmap that a wipe uncovers from the top, with lit button faces
 * and markers painted over it. Mouse moves set the hover fields, and a click acts on those fields,
 * not on its own position. Choices leave as steps posted to the main window with a one-based
 * number, while the marked and hovered scenarios are kept as zero-based indexes. Animation ticks
 * arrive as a registered message and advance the wipe; while it runs, the mouse and key handlers
 * return at once.
 */
#include "politics/SinarioSelectView.h"
#include "core/TurnSteps.h"

#include <algorithm>
#include <cstdlib>

#include "core/CheckFlags.h"
#include "info/InfoViewHelpers.h"
#include "model/AppHelpers.h"
#include "model/BitmapFile.h"
#include "model/DibOps.h"
#include "model/Picture24.h"
#include "platform/Cursor.h"
#include "platform/DC.h"
#include "platform/WinApp.h"
#include "politics/SinarioSelectLayout.h"
#include "shell/PictureDialog.h"
#include "shell/RegisteredMessages.h"

IMPLEMENT_DYNCREATE(CSinarioSelectView, CView)

namespace {

using namespace SinarioSelectLayout;

constexpr UINT kEnterChar = 13;

// A picture of any depth is shown; only a 24-bit one with its rows bottom-up takes the title strip.
bool IsPlainPicture(const CPicture24& picture) { return picture.IsBottomUp() && picture.Header()->biBitCount == 24; }

} // namespace

CSinarioSelectView::CSinarioSelectView() = default;

CSinarioSelectView::~CSinarioSelectView() = default;

void CSinarioSelectView::OnInitialUpdate() {
    CView::OnInitialUpdate();
    m_greenBrush.DeleteObject();
    m_greenBrush.CreateSolidBrush(RGB(0, 255, 0));
    BuildPicture();
    StartWipe(CScreenWipe::kOpeningTag);
}

void CSinarioSelectView::StartReturnWipe() { StartWipe(CScreenWipe::kReturnTag); }

// The three fields are reset before loading, so a failed load leaves a size of 0 by 0. OnDraw then
// rejects the lit faces, since no cell fits inside that size.
void CSinarioSelectView::BuildPicture() {
    m_picture.DeleteObject();
    m_pictureSize = CSize(0, 0);
    m_nTitleStrip = -1;
    CPicture24 screen;
    if (!screen.LoadAnyDepth(kPicture)) return;
    CPicture24 strips;
    // A title picture that is missing or too small leaves the screen's own title place as it is.
    if (strips.Load(kTitlePictures) && strips.IsBottomUp() && IsPlainPicture(screen) &&
        strips.Covers(kTitleStripSize) && screen.Holds(kTitleRect)) {
        // Integer division drops a partial strip at the end: a picture three and a half strips
        // high gives a draw from 0 to 2.
        m_nTitleStrip = RandomBelow(strips.Height() / kTitleStripSize.cy);
        const CRect strip(CPoint(0, kTitleStripSize.cy * m_nTitleStrip), kTitleStripSize);
        CopyDibRect(strips.Header(), screen.Header(), strips.Bits(), screen.Bits(), strip, kTitleRect);
    }
    m_picture.CreateFromDib(screen.Info(), screen.Bits());
    m_pictureSize = CSize(screen.Width(), screen.Height());
}

// When effects are off or the wipe cannot start, the whole client area is revealed and repainted
// at once, since no tick would uncover it.
void CSinarioSelectView::StartWipe(int tag) {
    if (!CheckFlags[NOEFFECT] && m_wipe.Start(*this, tag)) return;
    CRect client;
    GetClientRect(&client);
    m_wipe.ShowAll(client);
    Invalidate(FALSE);
}

void CSinarioSelectView::OnDraw(CDC* dc) {
    CRect client;
    GetClientRect(&client);
    const CRect& revealed = m_wipe.GetRevealed();
    // The band is copied from the picture's top-left corner, so the screen uncovers downwards.
    const CSize shown(client.Width(), std::min(revealed.bottom, client.bottom) - client.top);
    // With a client 600 high and the reveal at 150, the band is 150 high; a reveal at 0 leaves
    // nothing to draw.
    if (shown.cx <= 0 || shown.cy <= 0) return;
    CPictureCanvas canvas(*dc, m_picture, shown, RGB(0, 0, 0));
    // A picture without the faces below the screen shows its buttons unlit.
    auto face = [&](BOOL lit, const CRect& button, CPoint from) {
        const CRect cell(from, button.Size());
        if (lit && cell.right <= m_pictureSize.cx && cell.bottom <= m_pictureSize.cy) canvas.Face(button, from);
    };
    face(m_bStartHover, kStartButton, kStartHoverFace);
    face(m_bBackHover, kBackButton, kBackHoverFace);
    face(m_bInfoHover, kInfoButton, kInfoHoverFace);
    if (m_nHovered >= 0) face(TRUE, ScenarioButton(m_nHovered), ScenarioHoverFace(m_nHovered));
    auto* black = static_cast<CBrush*>(GetStockObject(BLACK_BRUSH));
    for (int i = 0; i < kScenarioCount; ++i)
        canvas.Canvas().FillRect(MarkerRect(i), i == m_nSelected ? &m_greenBrush : black);
}

BOOL CSinarioSelectView::OnEraseBkgnd(CDC*) {
    // The picture covers the view; during a wipe the screen before shows below the band.
    return TRUE;
}

void CSinarioSelectView::UpdateHover(CPoint point) {
    FollowHover(*this, m_bInfoHover, kInfoButton, point);
    FollowHover(*this, m_bBackHover, kBackButton, point);
    FollowHover(*this, m_bStartHover, kStartButton, point);
    int hovered = -1;
    // Searching from the last button down gives a point inside two buttons to the higher index.
    for (int i = kScenarioCount - 1; i >= 0; --i) {
        if (ScenarioButton(i).PtInRect(point)) {
            hovered = i;
            break;
        }
    }
    if (hovered == m_nHovered) return;
    if (hovered >= 0) {
        const CRect button = ScenarioButton(hovered);
        InvalidateRect(&button, FALSE);
    }
    // The old button is repainted too, to put out its light; this must come before m_nHovered
    // takes the new index.
    if (m_nHovered >= 0) {
        const CRect button = ScenarioButton(m_nHovered);
        InvalidateRect(&button, FALSE);
    }
    m_nHovered = hovered;
}

void CSinarioSelectView::PostStep(TurnStep step, int number) {
    // The scope operator picks the free function; without it the call would look to this member
    // again. With no main window the step is dropped.
    if (CWnd* main = AfxGetMainWnd()) ::PostStep(*main, step, number);
}

void CSinarioSelectView::OnMouseMove(UINT flags, CPoint point) {
    if (m_wipe.IsRunning()) return;
    UpdateHover(point);
    CView::OnMouseMove(flags, point);
}

void CSinarioSelectView::OnLButtonDown(UINT flags, CPoint point) {
    if (m_wipe.IsRunning()) return;
    // A scenario click moves the marker and posts nothing; the start button or Enter then sends
    // the marked number, index 0 as 1 and index 9 as 10.
    if (m_nHovered >= 0) {
        m_nSelected = m_nHovered;
        Invalidate(FALSE);
    } else if (m_bInfoHover) {
        // The view stays hidden behind the information screen and comes back unlit.
        m_bInfoHover = FALSE;
        PostStep(TurnStep::ScenarioInfo, m_nSelected + 1);
    } else if (m_bStartHover) {
        PostStep(TurnStep::ScenarioChosen, m_nSelected + 1);
    } else if (m_bBackHover) {
        m_bBackHover = FALSE;
        InvalidateRect(&kBackButton, FALSE);
        PostStep(TurnStep::LeaveScenarioScreens, m_nSelected + 1);
    } else {
        CView::OnLButtonDown(flags, point);
    }
}

void CSinarioSelectView::OnChar(UINT nChar, UINT repeatCount, UINT flags) {
    if (m_wipe.IsRunning()) return;
    if (nChar == kEnterChar) {
        PostStep(TurnStep::ScenarioChosen, m_nSelected + 1);
    } else if (nChar >= '1' && nChar <= '9') {
        // A digit starts its scenario at once; the marker stays where it is.
        PostStep(TurnStep::ScenarioChosen, static_cast<int>(nChar - '0'));
    } else if (nChar == '0') {
        // '0' cannot use the subtraction above, which would give 0, below the first scenario
        // number.
        PostStep(TurnStep::ScenarioChosen, kScenarioCount);
    } else {
        CView::OnChar(nChar, repeatCount, flags);
    }
}

void CSinarioSelectView::OnContextMenu(CWnd* wnd, CPoint point) {
    if (m_wipe.IsRunning()) return;
    CloseFrameOnRightClick(*this, wnd, point);
}

LRESULT CSinarioSelectView::OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != GetTriggerMessage()) return CView::OnRegisteredMessage(message, wParam, lParam);
    if (wParam != kTriggerAnimationTick) return 0;
    // The tag is read before the tick, so the test does not depend on what OnTick leaves in the
    // wipe. A finished return wipe skips the hover update, and the buttons stay as they were until
    // the mouse moves.
    const int tag = m_wipe.GetTag();
    if (m_wipe.OnTick(*this, lParam) == CScreenWipe::TickResult::Finished && tag == CScreenWipe::kOpeningTag) {
        // The button under a cursor that has not moved since the screen opened lights at once.
        CPoint cursor;
        ::GetCursorPos(&cursor);
        ScreenToClient(&cursor);
        UpdateHover(cursor);
    }
    return 0;
}
