#pragma once
// The folder-browse dialog: a tree of the folders of one drive (the home folder or a mounted file
// system the user can write to), from which the user picks the game's install folder.
#include "platform/Collections.h"
#include "platform/ComboBox.h"
#include "platform/Dialog.h"
#include "platform/ListCtrlDefs.h"
#include "platform/TreeCtrl.h"

class CFolderBrowseDlg : public CDialog {
public:
    explicit CFolderBrowseDlg(CWnd* parent = nullptr);

    CTreeCtrl m_tree;
    CComboBox m_drive;
    // The folder of the selected item; empty until one is selected.
    CString m_strPath;
    // The drives offered, in their order; the constructor takes this machine's (ListUserDrives).
    CStringArray m_drives;

    // The path of an item: the texts from its root down, joined with '/'.
    CString GetFullPath(HTREEITEM item) const;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    // Non-zero refuses the expansion.
    BOOL OnItemExpanding(const NMTREEVIEW& nm);
    void OnSelChanged(const NMTREEVIEW& nm);
    afx_msg void OnSelchangeDrive();

    void FillTree();
    void AddSubfolders(HTREEITEM item, const CString& folder);

    DECLARE_COMMAND_MAP()
};
