#include "shell/FrameAccess.h"

#include "shell/MainFrame.h"

CWnd* GetMainFrameWnd() { return GetMainFrame(); }

CTamrelDoc* GetFrameDocument() {
    CMainFrame* frame = GetMainFrame();
    return frame ? frame->GetTamrelDoc() : nullptr;
}

IAlliedPlayer* GetFrameAlliedPlayer() {
    CMainFrame* frame = GetMainFrame();
    return frame ? frame->m_pAlliedPlayer : nullptr;
}
