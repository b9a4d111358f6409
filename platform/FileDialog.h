#pragma once
// CFileDialog: choosing a file to open or a name to save under, in a small dialog of our own: the
// current folder, a list of its sub-folders and of the files the chosen filter lets through, the
// file name, the filter, and OK / Cancel.
//
// A double click (or Enter) on a folder or ".." goes there; on a file it chooses the file. A typed
// name is taken relative to the current folder; a typed folder is entered, a typed pattern with
// '*' or '?' filters the list. Names match patterns ignoring ASCII case ("*.SNR" finds
// "kvrsnr1.snr"). A name without an extension gets the default one.
//
// Checks before the dialog ends with IDOK, each with a message box and the dialog staying open:
// OFN_PATHMUSTEXIST, the folder must exist; OFN_FILEMUSTEXIST, when opening, the file must exist;
// OFN_OVERWRITEPROMPT, when saving over an existing file, the user must agree. A save dialog may
// always name a new file. The current directory is left as it is.
//
// Filters are written as the framework writes them: "text|pattern|text|pattern||", a pattern
// possibly several joined with ';'. Paths are CP932 with '/' like every path of the game.
#include <array>
#include <vector>

#include "platform/ComboBox.h"
#include "platform/Dialog.h"
#include "platform/ListCtrl.h"
#include "platform/ResourceTypes.h"
#include "platform/String.h"

enum : DWORD {
    OFN_READONLY = 0x00000001,
    OFN_OVERWRITEPROMPT = 0x00000002,
    OFN_HIDEREADONLY = 0x00000004,
    OFN_NOCHANGEDIR = 0x00000008,
    OFN_PATHMUSTEXIST = 0x00000800,
    OFN_FILEMUSTEXIST = 0x00001000,
};

// What the caller may set before DoModal, and reads after.
struct OPENFILENAME {
    DWORD lStructSize = sizeof(OPENFILENAME);
    HWND hwndOwner = nullptr;
    DWORD nFilterIndex = 1;    // 1-based; 0 is taken as 1
    char* lpstrFile = nullptr; // the chosen path after IDOK
    DWORD nMaxFile = 0;
    const char* lpstrInitialDir = nullptr; // null or empty: the initial name's folder, else the current one
    const char* lpstrTitle = nullptr;      // null: "ファイルを開く" or "名前を付けて保存"
    DWORD Flags = 0;
    const char* lpstrDefExt = nullptr;
};

class CFileDialog : public CDialog {
    DECLARE_DYNAMIC(CFileDialog)
public:
    CFileDialog(BOOL openFileDialog, const char* defaultExt = nullptr, const char* fileName = nullptr,
                DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, const char* filter = nullptr,
                CWnd* parent = nullptr);

    int DoModal() override;

    // After IDOK: the whole path, the name with its extension, the extension without its dot, the
    // name without it.
    CString GetPathName() const { return m_path; }
    CString GetFileName() const;
    CString GetFileExt() const;
    CString GetFileTitle() const;

    OPENFILENAME m_ofn;

    // The controls, for whoever drives the dialog.
    enum : UINT { kFolderText = 1088, kFileList = 1120, kFilterBox = 1136, kFileName = 1152 };
    // The folder the list shows (while the dialog runs).
    const CString& GetCurrentFolderShown() const { return m_folder; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    struct Filter {
        CString text;
        std::vector<CString> patterns;
    };
    struct Entry {
        CString name;
        bool folder = false;
    };

    void ParseFilter(const char* filter);
    std::vector<CString> CurrentPatterns() const;
    void EnterFolder(const CString& folder);
    void Fill();
    void Activate(int row);
    void Accept(const CString& typed);
    CString Caption() const;

    BOOL m_open;
    CString m_defaultExt;
    CString m_initialName;
    std::vector<Filter> m_filters;
    CString m_typedPattern; // a pattern typed into the name box, until the filter changes
    CString m_folder;
    CString m_path;
    std::vector<Entry> m_entries;
    CString m_caption;
    std::array<char, 1024> m_file{};
    std::array<DialogItem, 9> m_items{};
    DialogTemplate m_template;
    // The list and the filter box, taken over while the dialog runs.
    CListCtrl m_list;
    CComboBox m_filterBox;
};
