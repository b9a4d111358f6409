/*
 * Runs a modal dialog that ends with one chosen path. The constructor splits the filter text,
 * DoModal builds the template in code, and OnInitDialog attaches the list and the filter box
 * before filling them for the starting folder. From then on a list row goes through Activate and a
 * typed name through Accept, which enters a folder, narrows the list or checks the name and ends
 * the dialog. m_entries mirrors the list row by row, so both are rebuilt together in Fill. m_path
 * is set just before the dialog ends, and DoModal then copies it to the file buffers.
 */
#include "platform/FileDialog.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/CommonControlSupport.h"
#include "platform/ControlDefs.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "platform/Sjis.h"

IMPLEMENT_DYNAMIC(CFileDialog, CDialog)

namespace {

constexpr const char* kOpenCaption = "ファイルを開く";
constexpr const char* kSaveCaption = "名前を付けて保存";
constexpr const char* kFolderKind = "フォルダ";
constexpr const char* kFileKind = "ファイル";
// Listed like any other folder: joined to the current folder and normalized, it takes the last
// part off, so going up needs no code of its own.
constexpr const char* kUp = "..";

// '*' any run of characters, '?' one character; a double-byte character is one character and
// matches only itself; ASCII letters match either case. "*.*" is everything, names without a dot
// included, as the classic dialogs have it.
bool MatchesPattern(std::string_view name, std::string_view pattern) {
    if (pattern == "*.*" || pattern == "*") return true;
    constexpr size_t kNone = std::string_view::npos;
    size_t n = 0;
    size_t p = 0;
    // starP is the pattern position after the last '*', starN the end of what that '*' has taken
    // so far. For "abab" against "*ab", the first "ab" matches but leaves name over, so starN goes
    // to 1, fails on 'b', goes to 2, and the second "ab" then ends both strings together.
    size_t starP = kNone;
    size_t starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starP = ++p;
            starN = n;
            continue;
        }
        if (p < pattern.size()) {
            const size_t nameChar = static_cast<size_t>(SjisCharLength(name, n));
            // For '?' only the pattern side advances by 1; the name side still advances by
            // nameChar, so one '?' takes a whole double-byte character.
            const size_t patternChar = pattern[p] == '?' ? 1 : static_cast<size_t>(SjisCharLength(pattern, p));
            const bool same = pattern[p] == '?' ||
                              (nameChar == patternChar &&
                               EqualsIgnoringAsciiCase(name.substr(n, nameChar), pattern.substr(p, patternChar)));
            if (same) {
                n += nameChar;
                p += patternChar;
                continue;
            }
        }
        if (starP == kNone) return false;
        // Let the last '*' take one more character and try again from there.
        starN += static_cast<size_t>(SjisCharLength(name, starN));
        n = starN;
        p = starP;
    }
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

// An absolute path without ".", "..", doubled or trailing '/'s ("/" for the root).
CString NormalizePath(const CString& path) {
    std::string whole = path.str();
    if (whole.empty() || whole.front() != '/') whole = JoinPath(GetCurrentFolder(), whole.c_str()).str();
    std::vector<std::string> parts;
    size_t start = 0;
    // Works on the text alone, without asking the disk. "/a/./b//../c/" collects a and b, drops b
    // at "..", adds c and gives "/a/c". A ".." at the root has nothing to drop and is ignored.
    while (start <= whole.size()) {
        size_t end = whole.find('/', start);
        if (end == std::string::npos) end = whole.size();
        const std::string part = whole.substr(start, end - start);
        if (part == "..") {
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    std::string out;
    for (const std::string& part : parts)
        out += "/" + part;
    return CString(out.empty() ? std::string("/") : out);
}

CString FolderOf(const CString& path) {
    const int slash = path.ReverseFind('/');
    // Covers both no slash and a slash at the front: "/a.dat" lies in "/", "/a/b.dat" in "/a".
    if (slash <= 0) return CString("/");
    return path.Left(slash);
}

CString NameOf(const CString& path) { return path.Mid(path.ReverseFind('/') + 1); }

bool IsHidden(const CString& name) { return !name.IsEmpty() && name[0] == '.'; }

void SortIgnoringCase(std::vector<CString>& names) {
    // Stable, so names that differ only in case keep the byte order in which ListSubfolders and
    // ListFiles return them.
    std::stable_sort(names.begin(), names.end(),
                     [](const CString& a, const CString& b) { return a.CompareNoCase(b.GetString()) < 0; });
}

} // namespace

CFileDialog::CFileDialog(BOOL openFileDialog, const char* defaultExt, const char* fileName, DWORD flags,
                         const char* filter, CWnd* parent)
    : CDialog(0, parent), m_open(openFileDialog), m_defaultExt(defaultExt), m_initialName(fileName) {
    m_ofn.Flags = flags;
    m_ofn.lpstrDefExt = m_defaultExt.IsEmpty() ? nullptr : m_defaultExt.GetString();
    m_ofn.lpstrFile = m_file.data();
    m_ofn.nMaxFile = static_cast<DWORD>(m_file.size());
    // m_file starts out zeroed and its last byte is not written here, so a name that is too long
    // is cut but still terminated.
    if (fileName) std::strncpy(m_file.data(), fileName, m_file.size() - 1);
    ParseFilter(filter);
}

void CFileDialog::ParseFilter(const char* filter) {
    // "text|pattern|text|pattern||": pairs up to the empty text that ends the list.
    std::vector<CString> fields;
    std::string_view rest = filter ? filter : "";
    // "T|*.a||" gives the fields "T", "*.a" and an empty one, after which nothing is left. The
    // loop below then takes the one full pair; a text without a pattern after it is dropped.
    while (!rest.empty()) {
        const size_t bar = rest.find('|');
        fields.emplace_back(std::string(rest.substr(0, bar)));
        if (bar == std::string_view::npos) break;
        rest.remove_prefix(bar + 1);
    }
    for (size_t i = 0; i + 1 < fields.size(); i += 2) {
        if (fields[i].IsEmpty()) break;
        Filter f;
        f.text = fields[i];
        std::string_view patterns = fields[i + 1].str();
        while (!patterns.empty()) {
            const size_t semicolon = patterns.find(';');
            CString pattern(std::string(patterns.substr(0, semicolon)));
            pattern.Trim();
            if (!pattern.IsEmpty()) f.patterns.push_back(pattern);
            if (semicolon == std::string_view::npos) break;
            patterns.remove_prefix(semicolon + 1);
        }
        m_filters.push_back(f);
    }
}

CString CFileDialog::Caption() const {
    if (m_ofn.lpstrTitle && *m_ofn.lpstrTitle) return m_ofn.lpstrTitle;
    return m_open ? kOpenCaption : kSaveCaption;
}

int CFileDialog::DoModal() {
    // Emptied first, so a cancelled run does not leave the path of an earlier one.
    m_path.Empty();
    // Kept in a member because the template holds a bare pointer to its characters while the
    // dialog runs.
    m_caption = Caption();
    const DWORD tab = WS_TABSTOP;
    const DWORD group = WS_GROUP;
    // The order is also the Tab order, and a label's '&' key leads to the control after it, so
    // each such label stands right before its box.
    m_items = {{
        {0xFFFF, WC_STATIC, "場所:", SS_LEFT, 0, {7, 7, 30, 8}},
        {kFolderText, WC_STATIC, "", SS_LEFTNOWORDWRAP | SS_NOPREFIX, 0, {40, 7, 253, 8}},
        {kFileList,
         WC_LISTVIEW,
         nullptr,
         LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER | tab | group,
         WS_EX_CLIENTEDGE,
         {7, 20, 286, 100}},
        {0xFFFF, WC_STATIC, "ファイル名(&N):", SS_LEFT, 0, {7, 128, 72, 8}},
        {kFileName, WC_EDIT, "", ES_AUTOHSCROLL | tab | group, WS_EX_CLIENTEDGE, {82, 126, 150, 12}},
        {0xFFFF, WC_STATIC, "ファイルの種類(&T):", SS_LEFT, 0, {7, 146, 72, 8}},
        {kFilterBox, WC_COMBOBOX, nullptr, DWORD{CBS_DROPDOWNLIST} | WS_VSCROLL | tab | group, 0, {82, 144, 150, 100}},
        {IDOK, WC_BUTTON, m_open ? "開く(&O)" : "保存(&S)", BS_DEFPUSHBUTTON | tab | group, 0, {240, 125, 53, 14}},
        {IDCANCEL, WC_BUTTON, "キャンセル", BS_PUSHBUTTON | tab, 0, {240, 143, 53, 14}},
    }};
    // In the same units as the items: the list ends at 7 + 286 = 293 and the buttons at 240 + 53 =
    // 293, which leaves a margin of 7 in a width of 300.
    m_template = DialogTemplate{0,
                                {0, 0, 300, 164},
                                "ＭＳ ゴシック",
                                9,
                                m_caption.GetString(),
                                WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                                0,
                                m_items};
    InitModalIndirect(&m_template, m_pParentWnd);
    const int result = CDialog::DoModal();
    if (result == IDOK) {
        std::strncpy(m_file.data(), m_path.GetString(), m_file.size() - 1);
        // strncpy adds no terminator when the source fills the space, here and for the caller's
        // buffer below. With nMaxFile 260, at most 259 bytes of path are kept; GetPathName still
        // gives the whole.
        m_file.back() = '\0';
        if (m_ofn.lpstrFile && m_ofn.lpstrFile != m_file.data() && m_ofn.nMaxFile > 0) {
            std::strncpy(m_ofn.lpstrFile, m_path.GetString(), m_ofn.nMaxFile - 1);
            m_ofn.lpstrFile[m_ofn.nMaxFile - 1] = '\0';
        }
    }
    return result;
}

BOOL CFileDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    // Both controls must be attached before EnterFolder below, since Fill writes to the list and
    // CurrentPatterns asks the filter box for its selection.
    m_list.SubclassDlgItem(kFileList, this);
    m_filterBox.SubclassDlgItem(kFilterBox, this);
    CListCtrl* list = &m_list;
    CRect client;
    list->GetClientRect(&client);
    list->SetExtendedStyle(LVS_EX_FULLROWSELECT);
    const int kindWidth = list->GetStringWidth(kFolderKind) + 16;
    list->InsertColumn(0, "名前", LVCFMT_LEFT, std::max(client.Width() - kindWidth, 40));
    list->InsertColumn(1, "種類", LVCFMT_LEFT, kindWidth);

    CComboBox* filters = &m_filterBox;
    for (const Filter& f : m_filters)
        filters->AddString(f.text);
    if (!m_filters.empty()) {
        // Turns the 1-based index into a row, with 0 and 1 both meaning the first. With three
        // filters an index of 9 becomes 8 and is then held to 2, the last row.
        const int index = static_cast<int>(std::max<DWORD>(m_ofn.nFilterIndex, 1)) - 1;
        filters->SetCurSel(std::min(index, static_cast<int>(m_filters.size()) - 1));
    }

    // Where to start: the given folder, else the folder of the given name, else where we are.
    CString name = m_initialName;
    CString folder;
    if (m_ofn.lpstrInitialDir && *m_ofn.lpstrInitialDir && FolderExists(m_ofn.lpstrInitialDir)) {
        folder = NormalizePath(m_ofn.lpstrInitialDir);
    }
    // A name with a folder in it is split: with "/game" as the current folder, "save/a.dat" starts
    // in "/game/save", if that exists and no initial folder was found, and only "a.dat" goes into
    // the box.
    if (name.Find('/') >= 0) {
        const CString named = NormalizePath(name);
        if (folder.IsEmpty() && FolderExists(FolderOf(named))) folder = FolderOf(named);
        name = NameOf(named);
    }
    if (folder.IsEmpty()) folder = NormalizePath(GetCurrentFolder());
    SetDlgItemText(kFileName, name);
    EnterFolder(folder);

    // The name box first, as the user usually types or picks a name.
    GotoDlgCtrl(GetDlgItem(kFileName));
    // FALSE tells the dialog code that the focus has been set here; TRUE would let it choose the
    // first control.
    return FALSE;
}

std::vector<CString> CFileDialog::CurrentPatterns() const {
    // A typed pattern wins over the selected filter; with neither, or with a filter that has no
    // patterns, every file is shown.
    if (!m_typedPattern.IsEmpty()) return {m_typedPattern};
    const int index = m_filterBox.GetCurSel();
    if (index >= 0 && index < static_cast<int>(m_filters.size()) &&
        !m_filters[static_cast<size_t>(index)].patterns.empty()) {
        return m_filters[static_cast<size_t>(index)].patterns;
    }
    return {CString("*.*")};
}

void CFileDialog::EnterFolder(const CString& folder) {
    // The one place that sets m_folder, so it is absolute and normalized, which the comparison
    // with "/" in Fill relies on.
    m_folder = NormalizePath(folder);
    Fill();
}

// Puts "..", the folders and then the files into m_entries and inserts the rows in that same
// order. Activate and OnNotify use a row number as an index into m_entries and depend on this.
void CFileDialog::Fill() {
    CListCtrl* list = &m_list;
    SetDlgItemText(kFolderText, m_folder);
    list->DeleteAllItems();
    m_entries.clear();
    if (m_folder != "/") m_entries.push_back({kUp, true});

    std::vector<CString> folders;
    for (const CString& name : ListSubfolders(m_folder)) {
        if (!IsHidden(name)) folders.push_back(name);
    }
    SortIgnoringCase(folders);
    for (const CString& name : folders)
        m_entries.push_back({name, true});

    const std::vector<CString> patterns = CurrentPatterns();
    std::vector<CString> files;
    for (const CString& name : ListFiles(m_folder, "")) {
        if (IsHidden(name)) continue;
        const bool wanted = std::any_of(patterns.begin(), patterns.end(),
                                        [&name](const CString& p) { return MatchesPattern(name.str(), p.str()); });
        if (wanted) files.push_back(name);
    }
    SortIgnoringCase(files);
    for (const CString& name : files)
        m_entries.push_back({name, false});

    for (size_t i = 0; i < m_entries.size(); ++i) {
        const int row = list->InsertItem(static_cast<int>(i), m_entries[i].name);
        list->SetItemText(row, 1, m_entries[i].name == kUp ? "" : (m_entries[i].folder ? kFolderKind : kFileKind));
    }
}

void CFileDialog::Activate(int row) {
    // Also catches the -1 that stands for no selected row or a click beside the rows.
    if (row < 0 || row >= static_cast<int>(m_entries.size())) return;
    // A copy, because EnterFolder and Accept can refill m_entries, and a reference into it would
    // then dangle.
    const Entry entry = m_entries[static_cast<size_t>(row)];
    if (entry.folder) {
        EnterFolder(JoinPath(m_folder, entry.name));
        return;
    }
    SetDlgItemText(kFileName, entry.name);
    Accept(entry.name);
}

// Expects a name that is not empty, as it looks at the first character; OnOK checks this for typed
// text. Returning without EndDialog keeps the dialog open.
void CFileDialog::Accept(const CString& typed) {
    if (typed.FindOneOf("*?") >= 0) {
        m_typedPattern = typed;
        Fill();
        return;
    }
    CString path = NormalizePath(typed[0] == '/' ? typed : JoinPath(m_folder, typed));
    if (FolderExists(path)) {
        SetDlgItemText(kFileName, "");
        EnterFolder(ResolvePath(path));
        return;
    }
    const CString folder = FolderOf(path);
    if ((m_ofn.Flags & OFN_PATHMUSTEXIST) && !FolderExists(folder)) {
        ShowMessageBox(this, path + "\nパスが見つかりません。\nパス名が正しいかどうかを確認してください。", Caption(),
                       MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // Added before the existence checks, so that they and the overwrite question concern the final
    // name. With "dat" as default, "save1" becomes "save1.dat", while "save1.x" stays as it is.
    if (NameOf(path).Find('.') < 0 && !m_defaultExt.IsEmpty()) path += "." + m_defaultExt;
    const bool exists = FileExists(path) != FALSE;
    if (m_open && (m_ofn.Flags & OFN_FILEMUSTEXIST) && !exists) {
        ShowMessageBox(this, path + "\nファイルが見つかりません。\nファイル名を確認してください。", Caption(),
                       MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (!m_open && exists && (m_ofn.Flags & OFN_OVERWRITEPROMPT)) {
        if (ShowMessageBox(this, path + " は既に存在します。\n上書きしますか?", Caption(),
                           MB_YESNO | MB_ICONEXCLAMATION) != IDYES) {
            return;
        }
    }
    // An existing file is returned in the spelling ResolvePath finds for it, a new one as it was
    // typed.
    m_path = exists ? ResolvePath(path) : path;
    EndDialog(IDOK);
}

void CFileDialog::OnOK() {
    // Enter on the list acts on its row; anywhere else the typed name counts.
    CWnd* focus = GetFocus();
    if (focus && focus->m_hWnd == m_list.m_hWnd) {
        const int row = m_list.GetNextItem(-1, LVNI_SELECTED);
        if (row >= 0) {
            Activate(row);
            return;
        }
    }
    CString typed;
    GetDlgItemText(kFileName, typed);
    typed.Trim();
    // The base class is not called, so OK closes the dialog only if Accept agrees; an empty box
    // does nothing.
    if (!typed.IsEmpty()) Accept(typed);
}

BOOL CFileDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == kFilterBox && HIWORD(wParam) == CBN_SELCHANGE) {
        // Without this CurrentPatterns would go on preferring the typed pattern to the newly
        // chosen filter.
        m_typedPattern.Empty();
        Fill();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

BOOL CFileDialog::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (!header || wParam != kFileList) return CDialog::OnNotify(wParam, lParam, result);
    *result = 0;
    switch (header->code) {
    case LVN_ITEMCHANGED: {
        // Picking a file puts its name in the box; a folder leaves the box alone.
        const auto* nm = reinterpret_cast<const NMLISTVIEW*>(header);
        // The notification also reports other state changes, such as focus, so only the step from
        // unselected to selected counts.
        const bool picked = (nm->uNewState & LVIS_SELECTED) && !(nm->uOldState & LVIS_SELECTED);
        if (picked && nm->iItem >= 0 && nm->iItem < static_cast<int>(m_entries.size()) &&
            !m_entries[static_cast<size_t>(nm->iItem)].folder) {
            SetDlgItemText(kFileName, m_entries[static_cast<size_t>(nm->iItem)].name);
        }
        return TRUE;
    }
    case NM_DBLCLK:
        Activate(reinterpret_cast<const NMITEMACTIVATE*>(header)->iItem);
        return TRUE;
    case NM_RETURN:
        Activate(m_list.GetNextItem(-1, LVNI_SELECTED));
        return TRUE;
    default:
        return CDialog::OnNotify(wParam, lParam, result);
    }
}

CString CFileDialog::GetFileName() const { return NameOf(m_path); }

CString CFileDialog::GetFileExt() const {
    const CString name = GetFileName();
    // The last dot decides: "a.b.dat" has the extension "dat" and, in GetFileTitle, the title
    // "a.b".
    const int dot = name.ReverseFind('.');
    return dot < 0 ? CString() : name.Mid(dot + 1);
}

CString CFileDialog::GetFileTitle() const {
    const CString name = GetFileName();
    const int dot = name.ReverseFind('.');
    return dot < 0 ? name : name.Left(dot);
}
