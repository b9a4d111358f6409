#include "shell/PictureDialog.h"

#include "model/AppHelpers.h"
#include "model/BitmapFile.h"
#include "platform/DC.h"
#include "platform/FrameLayout.h"
#include "platform/GdiObjects.h"
#include "platform/Wnd.h"

void LoadDialogPicture(const char* fileName, CBitmap& picture) {
    BITMAPINFOHEADER* header = nullptr;
    BYTE* bits = nullptr;
    if (LoadBitmapFile(&header, &bits, MakeAppPath(fileName)))
        picture.CreateFromDib(reinterpret_cast<const BITMAPINFO*>(header), bits);
    FreeAndNull(&header);
    FreeAndNull(&bits);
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
