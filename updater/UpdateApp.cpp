#include "updater/UpdateApp.h"

#include "platform/FileSystem.h"
#include "platform/UserDrives.h"
#include "updater/UpdateDlg.h"
#include "updater/UpdaterResources.h"

CUpdateApp::CUpdateApp() : CWinApp("Renovar") {}

BOOL CUpdateApp::GetSourceFolder() {
    m_strSourceDir = GetCurrentFolder();
    return !m_strSourceDir.IsEmpty();
}

BOOL CUpdateApp::GetSystemFolder() {
    m_strSystemDir = GetHomeFolder();
    return !m_strSystemDir.IsEmpty();
}

BOOL CUpdateApp::InitInstance() {
    RegisterUpdaterResources();
    if (!GetSourceFolder() || !GetSystemFolder()) return FALSE;
    CUpdateDlg dialog(m_strSourceDir, m_strSystemDir);
    m_pMainWnd = &dialog;
    m_nDialogResult = dialog.DoModal();
    m_pMainWnd = nullptr;
    return FALSE;
}
