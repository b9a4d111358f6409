#include "shell/BattlePanel.h"

#include <algorithm>

#include "model/Picture24.h"
#include "model/StringArrayPlus.h"
#include "platform/Cursor.h"
#include "platform/DC.h"
#include "platform/GdiObjects.h"
#include "platform/Wnd.h"
#include "shell/PictureDialog.h"
#include "shell/SpriteSheetLayouts.h"
#include "shell/TamrelApp.h"

namespace {

constexpr COLORREF kFrameColor = RGB(255, 255, 255);
constexpr COLORREF kMissingButtonLit = RGB(30, 124, 146);

} // namespace

void CBattlePanel::Open(CWnd& view, const CRect& at) {
    // Only the box changes: where it stood before, if it moved, and where it stands now.
    if (m_bShown && m_rcPanel != at) view.InvalidateRect(&m_rcPanel, FALSE);
    m_rcPanel = at;
    const int buttonLeft = m_rcPanel.left + (m_rcPanel.Width() - kContinueSize.cx) / 2;
    const int buttonTop = m_rcPanel.bottom - kContinueGap - kContinueSize.cy;
    m_rcContinue = CRect(buttonLeft, buttonTop, buttonLeft + kContinueSize.cx, buttonTop + kContinueSize.cy);
    m_bShown = 1;
    m_bContinueLit = TRUE;
    CPoint cursor = m_rcContinue.CenterPoint();
    view.ClientToScreen(&cursor);
    SetCursorPos(cursor.x, cursor.y);
    view.SetFocus();
    view.InvalidateRect(&m_rcPanel, FALSE);
}

void CBattlePanel::Close(CWnd& view) {
    if (!m_bShown) return;
    m_bShown = 0;
    m_bContinueLit = FALSE;
    HoldMouseWhileLit(view, FALSE);
    // What the box covered shows again.
    view.InvalidateRect(&m_rcPanel, FALSE);
}

void CBattlePanel::Draw(CDC& dc, const CStringArrayPlus& log, CBitmap& buttons) const {
    dc.FillSolidRect(m_rcPanel, RGB(0, 0, 0));
    CBrush frame(kFrameColor);
    dc.FrameRect(m_rcPanel, &frame);
    CFont* oldFont = dc.SelectObject(m_look.font);
    dc.SetBkMode(TRANSPARENT);
    // Lines 16 pixels apart; a long log closes up so that every line shows, or stops above the button.
    const int room = m_rcContinue.top - m_rcPanel.top - 2 * kInset;
    const int pitch = m_look.closeUpLongLog && log.GetSize() > 0 ? std::min(kLinePitch, room / log.GetSize())
                                                                 : kLinePitch;
    for (int i = 0; i < log.GetSize(); ++i) {
        CRect line(m_rcPanel.left + kInset, m_rcPanel.top + kInset + i * pitch, m_rcPanel.right - kInset,
                   m_rcPanel.top + kInset + i * pitch + kLinePitch);
        if (!m_look.closeUpLongLog && line.bottom > m_rcContinue.top) break;
        dc.SetTextColor(log.GetLineColor(i));
        dc.DrawText(*log.GetAt(i), &line, DT_LEFT | m_look.lineAlign | DT_SINGLELINE);
    }
    dc.SelectObject(oldFont);
    if (buttons.GetSafeHandle()) {
        CDC faces;
        faces.CreateCompatibleDC(&dc);
        CBitmap* old = faces.SelectObject(&buttons);
        CopyFace(dc, faces, m_rcContinue,
                 m_bContinueLit ? SpriteSheetLayouts.buttonFaceLit[m_look.continueFace]
                                : SpriteSheetLayouts.buttonFaceNormal[m_look.continueFace]);
        faces.SelectObject(old);
    } else if (m_look.fillMissingButton) {
        dc.FillSolidRect(m_rcContinue, m_bContinueLit ? kMissingButtonLit : kMissingPictureColor);
    } else {
        CBrush button(kFrameColor);
        dc.FrameRect(m_rcContinue, &button);
    }
}
