#include "updater/FolderBrowseDlg.h"

#include <vector>

#include "platform/DataExchange.h"
#include "platform/FileSystem.h"
#include "platform/FolderEntries.h"
#include "platform/UserDrives.h"
#include "updater/UpdaterResourceIds.h"

namespace {
// Item data: the item's subfolders have been filled one level deeper already.
constexpr DWORD_PTR kExpandedOnce = 1;
} // namespace

CFolderBrowseDlg::CFolderBrowseDlg(CWnd* parent) : CDialog(IDD_FOLDER_BROWSE, parent), m_drives(ListUserDrives()) {}

BEGIN_COMMAND_MAP(CFolderBrowseDlg, CDialog)
ON_CBN_SELCHANGE(IDC_DRIVE, OnSelchangeDrive)
END_COMMAND_MAP()

void CFolderBrowseDlg::DoDataExchange(CDataExchange* dx) {
    DDX_Control(dx, IDC_FOLDER_TREE, m_tree);
    DDX_Control(dx, IDC_DRIVE, m_drive);
    DDX_Text(dx, IDC_FOLDER_PATH, m_strPath);
}

BOOL CFolderBrowseDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    for (int i = 0; i < m_drives.GetSize(); ++i) {
        const int index = m_drive.AddString("(" + m_drives[i] + ")");
        m_drive.SetItemData(index, static_cast<DWORD_PTR>(i));
    }
    // The home folder comes first: the game is installed where its user keeps files.
    if (m_drive.GetCount() > 0) m_drive.SetCurSel(0);
    FillTree();
    return TRUE;
}

void CFolderBrowseDlg::FillTree() {
    const int selected = m_drive.GetCurSel();
    // No drive: an empty tree and no path, which the main dialog refuses like any missing folder.
    if (selected < 0) {
        m_strPath.Empty();
        UpdateData(FALSE);
        return;
    }
    const CString& drive = m_drives[static_cast<int>(m_drive.GetItemData(selected))];
    HTREEITEM root = m_tree.InsertItem(drive, TVI_ROOT, TVI_LAST);
    AddSubfolders(root, drive);
    m_tree.SelectItem(root);
}

void CFolderBrowseDlg::AddSubfolders(HTREEITEM item, const CString& folder) {
    // Only plain folders: hidden and read-only ones are no place to install into, and a link may
    // lead anywhere.
    for (const FolderEntry& entry : ListFolderEntries(folder)) {
        if (!entry.folder || entry.hidden || entry.readOnly) continue;
        m_tree.InsertItem(entry.name, item, TVI_SORT);
    }
}

CString CFolderBrowseDlg::GetFullPath(HTREEITEM item) const {
    std::vector<CString> texts;
    for (; item; item = m_tree.GetParentItem(item))
        texts.push_back(m_tree.GetItemText(item));
    CString path;
    for (auto it = texts.rbegin(); it != texts.rend(); ++it)
        path = path.IsEmpty() ? *it : JoinPath(path, *it);
    return path;
}

BOOL CFolderBrowseDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header && header->idFrom == IDC_FOLDER_TREE) {
        const auto& nm = *reinterpret_cast<const NMTREEVIEW*>(lParam);
        if (header->code == TVN_ITEMEXPANDING) {
            *result = OnItemExpanding(nm);
            return TRUE;
        }
        if (header->code == TVN_SELCHANGED) {
            OnSelChanged(nm);
            *result = 0;
            return TRUE;
        }
    }
    return CDialog::OnNotify(wParam, lParam, result);
}

BOOL CFolderBrowseDlg::OnItemExpanding(const NMTREEVIEW& nm) {
    if ((nm.action & TVE_TOGGLE) == TVE_COLLAPSE) return FALSE;
    HTREEITEM item = nm.itemNew.hItem;
    HTREEITEM child = m_tree.GetChildItem(item);
    if (!child) return TRUE;
    // The children are filled one level ahead, so that each shows an expand button only when it
    // has subfolders of its own.
    if (m_tree.GetItemData(item) != kExpandedOnce) {
        for (; child; child = m_tree.GetNextSiblingItem(child))
            if (m_tree.GetItemData(child) != kExpandedOnce && !m_tree.GetChildItem(child))
                AddSubfolders(child, GetFullPath(child));
        m_tree.SetItemData(item, kExpandedOnce);
    }
    return FALSE;
}

void CFolderBrowseDlg::OnSelChanged(const NMTREEVIEW& nm) {
    m_strPath = GetFullPath(nm.itemNew.hItem);
    UpdateData(FALSE);
}

void CFolderBrowseDlg::OnSelchangeDrive() {
    m_tree.DeleteAllItems();
    FillTree();
}
