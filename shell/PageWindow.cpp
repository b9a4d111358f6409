#include "shell/PageWindow.h"

#include <cstdlib>

#include "document/TamrelDoc.h"
#include "model/DibOps.h"
#include "platform/Cursor.h"
#include "platform/GdiObjects.h"
#include "platform/Wnd.h"
#include "shell/SpriteSheetLayouts.h"
#include "shell/TamrelApp.h"

namespace {

constexpr int kWindowFill = 0x000000;
constexpr int kWindowFrame = 0xFFFFFF;
// The OK face of the shared button sheet.
constexpr int kOkFace = 1;

} // namespace

void CPageWindow::Show(CPicture24& background, CRect rect) {
    rect.IntersectRect(rect, CRect(0, 0, background.Width(), background.Height()));
    if (m_rect != rect) Hide(background);
    if (!rect.IsRectEmpty() && background.Holds(rect)) {
        m_saved.CreateBlank(rect.Size());
        CopyDibRect(background.Header(), m_saved.Header(), background.Bits(), m_saved.Bits(), rect,
                    CRect(CPoint(0, 0), rect.Size()));
        FillDibRect(background.Header(), background.Bits(), rect, kWindowFill);
        FrameDibRect(background.Header(), background.Bits(), rect, kWindowFrame);
    }
    m_rect = rect;
    const int left = rect.left + (rect.Width() - kOkSize.cx) / 2;
    const int bottom = rect.bottom - kOkBottomGap;
    m_rectOk = CRect(left, bottom - kOkSize.cy, left + kOkSize.cx, bottom);
    m_bOkVisible = TRUE;
    m_bOkLit = FALSE;
}

void CPageWindow::Hide(CPicture24& background) {
    if (!m_rect.IsRectEmpty() && m_saved.IsLoaded() && background.Holds(m_rect))
        CopyDibRect(m_saved.Header(), background.Header(), m_saved.Bits(), background.Bits(),
                    CRect(CPoint(0, 0), m_rect.Size()), m_rect);
    m_saved.Free();
    m_rect.SetRectEmpty();
    m_bOkVisible = FALSE;
    m_bOkLit = FALSE;
}

void CPageWindow::MoveCursorToOk(CWnd& view) const {
    CPoint centre = m_rectOk.CenterPoint();
    view.ClientToScreen(&centre);
    ::SetCursorPos(centre.x, centre.y);
}

void CPageWindow::Draw(CDC& canvas, CTamrelDoc* doc) const {
    if (m_rect.IsRectEmpty()) return;
    // The window's face again over whatever the screen drew after its background (buttons, their
    // lit faces, colour boxes): the page stays on top.
    canvas.FillSolidRect(m_rect, RGB(0, 0, 0));
    const COLORREF frame = RGB(255, 255, 255);
    canvas.FillSolidRect(CRect(m_rect.left, m_rect.top, m_rect.right, m_rect.top + 1), frame);
    canvas.FillSolidRect(CRect(m_rect.left, m_rect.bottom - 1, m_rect.right, m_rect.bottom), frame);
    canvas.FillSolidRect(CRect(m_rect.left, m_rect.top, m_rect.left + 1, m_rect.bottom), frame);
    canvas.FillSolidRect(CRect(m_rect.right - 1, m_rect.top, m_rect.right, m_rect.bottom), frame);
    CFont* oldFont = canvas.SelectObject(&FontGothic16);
    canvas.SetBkMode(TRANSPARENT);
    canvas.SetTextColor(RGB(255, 255, 255));
    for (int i = 0; i < m_lines.GetSize(); ++i) {
        const CString* line = m_lines.GetAt(i);
        if (line) canvas.TextOut(m_rect.left + kTextInset, m_rect.top + kTextInset + kLineHeight * i, *line);
    }
    canvas.SelectObject(oldFont);
    if (!m_bOkVisible) return;
    BITMAPINFOHEADER* header = nullptr;
    BYTE* bits = nullptr;
    if (doc) doc->GetButtonImage(&header, &bits);
    if (!header || !bits) return;
    const CPoint source =
        m_bOkLit ? SpriteSheetLayouts.buttonFaceLit[kOkFace] : SpriteSheetLayouts.buttonFaceNormal[kOkFace];
    const int sheetHeight = std::abs(header->biHeight);
    canvas.SetDIBitsToDevice(m_rectOk.left, m_rectOk.top, kOkSize.cx, kOkSize.cy, source.x,
                             sheetHeight - source.y - kOkSize.cy, 0, sheetHeight, bits,
                             reinterpret_cast<const BITMAPINFO*>(header), DIB_RGB_COLORS);
}

bool CPageWindow::FollowHover(CPoint point) {
    if (!m_bOkVisible) return false;
    const BOOL lit = m_rectOk.PtInRect(point) ? TRUE : FALSE;
    if (lit == m_bOkLit) return false;
    m_bOkLit = lit;
    return true;
}

bool CPageWindow::TakeClick(CPoint point) {
    if (!m_bOkVisible || !m_bOkLit || !m_rectOk.PtInRect(point)) return false;
    m_bOkLit = FALSE;
    return true;
}

bool CPageWindow::TakeKey() {
    if (!m_bOkVisible) return false;
    m_bOkLit = FALSE;
    return true;
}
