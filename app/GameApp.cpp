#include "app/GameApp.h"

#include "app/AlliedPlayerInstall.h"
#include "shell/FrameAccess.h"

BOOL CGameApp::InitInstance() {
    if (!CTamrelApp::InitInstance()) return FALSE;
    // The player reads the frame's document at every call, so one serves every game started or
    // loaded in this frame.
    if (CMainFrame* frame = GetMainFrame()) InstallAlliedComputerPlayer(*frame);
    return TRUE;
}

int CGameApp::ExitInstance() {
    UninstallAlliedComputerPlayer();
    return CTamrelApp::ExitInstance();
}
