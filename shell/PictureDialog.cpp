#include "shell/PictureDialog.h"

#include <algorithm>

#include "model/Picture24.h"
#include "platform/DC.h"
#include "platform/FrameLayout.h"
#include "platform/GdiObjects.h"
#include "platform/Wnd.h"

void LoadDialogPicture(const char* fileName, CBitmap& picture) { LoadPictureBitmap(picture, fileName); }

void SetUpPictureDialog(CWnd& dialog, const char* pictureFile, CBitmap& picture, CSize client,
                        std::initializer_list<UINT> alsoPainted) {
    for (int id : {IDOK, IDCANCEL})
        if (CWnd* button = dialog.GetDlgItem(id)) button->DestroyWindow();
    for (UINT id : alsoPainted)
        if (CWnd* control = dialog.GetDlgItem(static_cast<int>(id))) control->DestroyWindow();
    LoadDialogPicture(pictureFile, picture);
    SetClientSize(dialog, client);
}

void SetClientSize(CWnd& window, CSize client) {
    CRect rect(CPoint(0, 0), client);
    AdjustWindowRectEx(&rect, window.GetStyle(), FALSE, window.GetExStyle());
    window.SetWindowPos(static_cast<const CWnd*>(nullptr), 0, 0, rect.Width(), rect.Height(),
                        SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CopyFace(CDC& to, CDC& picture, const CRect& at, CPoint face) {
    to.BitBlt(at.left, at.top, at.Width(), at.Height(), &picture, face.x, face.y, SRCCOPY);
}

void CopyFace(CDC& to, const CSurface& picture, const CRect& at, CPoint face) {
    to.BitBlt(at.left, at.top, at.Width(), at.Height(), picture, face.x, face.y, SRCCOPY);
}

BOOL FollowHover(CWnd& window, BOOL& hover, const CRect& button, CPoint point) {
    const BOOL inside = button.PtInRect(point) ? TRUE : FALSE;
    if (inside == hover) return FALSE;
    hover = inside;
    window.InvalidateRect(&button, FALSE);
    return TRUE;
}

void HoldMouseWhileLit(CWnd& window, BOOL anyLit) {
    if (anyLit && CWnd::GetCapture() != &window) {
        window.SetCapture();
    } else if (!anyLit && CWnd::GetCapture() == &window) {
        ReleaseCapture();
    }
}

namespace {

// The canvas kept between paints, and whether a canvas holds it now.
CBitmap& KeptPictureCanvas() {
    static CBitmap canvas;
    return canvas;
}
bool g_keptPictureCanvasInUse = false;

} // namespace

CPictureCanvas::CPictureCanvas(CDC& window, CBitmap& picture, CSize size, COLORREF fallback)
    : m_window(window), m_size(size) {
    // Only the part the paint may change is composed and copied out: the window takes nothing
    // else, and the canvas DC is clipped to it so drawing beyond it costs nothing.
    window.GetClipBox(&m_area);
    m_area.IntersectRect(m_area, CRect(CPoint(0, 0), size));
    m_canvasDC.CreateCompatibleDC(&window);
    m_bKeptCanvas = !g_keptPictureCanvasInUse;
    m_pCanvas = m_bKeptCanvas ? &KeptPictureCanvas() : &m_ownCanvas;
    if (m_bKeptCanvas) g_keptPictureCanvasInUse = true;
    // A kept canvas at least as large is used as it is (every pixel of the part is drawn anew
    // below, and nothing is drawn beyond it), so a screen growing row by row in a wipe does not
    // make it again at each tick. Re-creating a bitmap keeps its surface object.
    const CSize held = m_pCanvas->GetSafeHandle() ? m_pCanvas->GetSize() : CSize(-1, -1);
    if (held.cx < size.cx || held.cy < size.cy)
        m_pCanvas->CreateCompatibleBitmap(&window, std::max(held.cx, size.cx), std::max(held.cy, size.cy));
    m_pOldCanvas = m_canvasDC.SelectObject(m_pCanvas);
    m_canvasDC.IntersectClipRect(m_area);
    m_pictureDC.CreateCompatibleDC(&window);
    m_bHavePicture = picture.GetSafeHandle() != nullptr;
    if (m_bHavePicture) {
        m_pOldPicture = m_pictureDC.SelectObject(&picture);
        // Black where the picture does not reach, as on a fresh canvas.
        const CSize pictureSize = picture.GetSize();
        if (pictureSize.cx < size.cx || pictureSize.cy < size.cy) m_canvasDC.FillSolidRect(m_area, RGB(0, 0, 0));
        m_canvasDC.BitBlt(m_area.left, m_area.top, m_area.Width(), m_area.Height(), &m_pictureDC, m_area.left,
                          m_area.top, SRCCOPY);
    } else {
        m_canvasDC.FillSolidRect(m_area, fallback);
    }
}

CPictureCanvas::~CPictureCanvas() {
    if (!m_area.IsRectEmpty())
        m_window.BitBlt(m_area.left, m_area.top, m_area.Width(), m_area.Height(), &m_canvasDC, m_area.left, m_area.top,
                        SRCCOPY);
    if (m_bHavePicture) m_pictureDC.SelectObject(m_pOldPicture);
    m_canvasDC.SelectObject(m_pOldCanvas);
    if (m_bKeptCanvas) g_keptPictureCanvasInUse = false;
}

void CPictureCanvas::Face(const CRect& at, CPoint face) {
    if (m_bHavePicture) CopyFace(m_canvasDC, m_pictureDC, at, face);
}
