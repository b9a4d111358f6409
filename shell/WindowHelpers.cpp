#include "shell/WindowHelpers.h"

#include "core/CheckFlags.h"
#include "platform/FrameWnd.h"
#include "platform/GdiObjects.h"
#include "platform/WinApp.h"
#include "platform/WindowManager.h"
#include "platform/Wnd.h"

void MeasureZeroDigitDC(CDC* dc, CFont* font, CSize& size) {
    const int saved = dc->SaveDC();
    if (font) dc->SelectObject(font);
    size = dc->GetTextExtent("0", 1);
    dc->RestoreDC(saved);
}

void MeasureZeroDigit(CWnd* window, CFont* font, CSize& size) {
    CDC* dc = window->GetDC();
    MeasureZeroDigitDC(dc, font, size);
    window->ReleaseDC(dc);
}

void MeasureZeroDigitHdc(HDC dc, CFont* font, CSize& size) { MeasureZeroDigitDC(CDC::FromHandle(dc), font, size); }

void SendMouseMoveToParent(CWnd* child, UINT flags, CPoint point, bool onlyInsideParent) {
    CWnd* parent = child->GetParent();
    if (!parent) return;
    child->MapWindowPoints(parent, &point, 1);
    if (onlyInsideParent) {
        CRect parentClient;
        parent->GetClientRect(&parentClient);
        if (!parentClient.PtInRect(point)) return;
    }
    parent->SendMessage(WM_MOUSEMOVE, flags, MAKELPARAM(point.x, point.y));
}

void GetWorkAreaRect(CWnd*, CRect& rect) {
    const CSize screen(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    rect = CRect(0, 0, screen.cx, screen.cy);
    CWindowManager* wm = CWindowManager::Current();
    if (!wm) return;
    // The back end reports the work area; only a task bar along a whole side shrinks the screen.
    const CRect work = wm->Backend().GetWorkArea();
    const bool fullWidth = work.left == 0 && work.right == screen.cx;
    const bool fullHeight = work.top == 0 && work.bottom == screen.cy;
    if (fullWidth || fullHeight) rect = work;
}

bool RightClickCloses(CWnd& dialog, CPoint screen) {
    CPoint client = screen;
    dialog.ScreenToClient(&client);
    CRect rect;
    dialog.GetClientRect(&rect);
    return CheckFlags[RIGHTCLICK] && rect.PtInRect(client);
}

bool RightClickClosesFrame(CWnd& view, CPoint screen) {
    CRect window;
    view.GetWindowRect(&window);
    if (!CheckFlags[RIGHTCLICK] || !window.PtInRect(screen)) return false;
    if (CFrameWnd* frame = view.GetParentFrame()) frame->PostMessage(WM_CLOSE);
    return true;
}

void EnableCloseCommand(CWnd* window, BOOL enable) {
    if (CWindowManager* wm = CWindowManager::Current()) wm->EnableCloseCommand(window->GetSafeHwnd(), enable != 0);
}

int WaitWithMessagePump(const volatile int& flag) {
    // Headless runs answer -1 when nothing can ever set the flag; for the game that is the same
    // as quitting: the wait cannot complete.
    return AfxGetApp()->PumpUntilSet(flag) == 1 ? 1 : 0;
}
