#include "updater/UpdateDlg.h"

#include "platform/DataExchange.h"
#include "platform/MessageBox.h"
#include "platform/ResourceTypes.h"
#include "platform/WinApp.h"
#include "updater/FolderBrowseDlg.h"
#include "updater/UpdateRules.h"
#include "updater/UpdaterResourceIds.h"

CString MakeDefaultInstallFolder(const CString& homeFolder) {
    CString name;
    LoadStringResource(IDS_INSTALL_FOLDER, name);
    CString folder = homeFolder;
    if (!folder.IsEmpty() && folder.Right(1) == "/") folder = folder.Left(folder.GetLength() - 1);
    return folder + name;
}

CUpdateDlg::CUpdateDlg(const CString& sourceDir, const CString& homeFolder, CWnd* parent)
    : CDialog(IDD_UPDATE, parent), m_strSourceDir(sourceDir), m_strHomeDir(homeFolder) {}

BEGIN_COMMAND_MAP(CUpdateDlg, CDialog)
ON_BN_CLICKED(IDC_BROWSE, OnBrowse)
END_COMMAND_MAP()

void CUpdateDlg::DoDataExchange(CDataExchange* dx) { DDX_Text(dx, IDC_INSTALL_DIR, m_strInstallDir); }

BOOL CUpdateDlg::OnInitDialog() {
    m_strInstallDir = MakeDefaultInstallFolder(m_strHomeDir);
    CDialog::OnInitDialog();
    return TRUE;
}

void CUpdateDlg::OnBrowse() {
    CFolderBrowseDlg browse(this);
    if (m_browseDrivesSet) browse.m_drives.Copy(m_browseDrives);
    if (browse.DoModal() != IDOK) return;
    m_strInstallDir = browse.m_strPath;
    UpdateData(FALSE);
}

void CUpdateDlg::OnOK() {
    if (!UpdateData(TRUE)) return;
    CWinApp* app = AfxGetApp();
    if (app) app->BeginWaitCursor();
    CUpdateRules rules(m_strInstallDir, m_strSourceDir);
    const UpdateOutcome outcome = rules.Run();
    m_strDst = rules.m_strDst;
    m_strSrc = rules.m_strSrc;
    if (app) app->EndWaitCursor();

    CString caption;
    GetWindowText(caption);
    for (const UpdateMessage& message : outcome.messages)
        ShowMessageBox(this, message.text, message.caption.IsEmpty() ? caption : message.caption, message.type);
    if (outcome.end == UpdateEnd::StayOpen) return;
    EndDialog(outcome.end == UpdateEnd::Done ? IDOK : IDCANCEL);
}
