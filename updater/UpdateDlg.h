#pragma once
// The updater's one dialog: the install folder, typed or browsed for, and the start button that
// updates the game there from the files beside the updater.
#include "platform/Collections.h"
#include "platform/Dialog.h"

// The home folder followed by the install folder's default name.
CString MakeDefaultInstallFolder(const CString& homeFolder);

class CUpdateDlg : public CDialog {
public:
    CUpdateDlg(const CString& sourceDir, const CString& homeFolder, CWnd* parent = nullptr);

    CString m_strInstallDir;
    CString m_strSourceDir;
    CString m_strHomeDir;
    // The destination and source of the last file the update handled.
    CString m_strDst;
    CString m_strSrc;
    // The drives the folder-browse dialog offers; this machine's unless set before it opens.
    CStringArray m_browseDrives;
    bool m_browseDrivesSet = false;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnBrowse();

    DECLARE_COMMAND_MAP()
};
