/*
 * Sends the main window the frame's pointer and window handle while both still exist, then
 * destroys the window.
 */
#include "shell/PopupFrame.h"

#include "platform/WinApp.h"
#include "shell/RegisteredMessages.h"

IMPLEMENT_DYNCREATE(CPopupFrame, CFrameWnd)

BOOL CPopupFrame::DestroyWindow() {
    if (CWnd* main = AfxGetMainWnd())
        main->SendMessage(GetCloseMessage(), reinterpret_cast<WPARAM>(this), reinterpret_cast<LPARAM>(m_hWnd));
    return CFrameWnd::DestroyWindow();
}
