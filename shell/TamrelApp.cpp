#include "shell/TamrelApp.h"

#include <cstring>

#include "core/CheckFlags.h"
#include "core/TraceSink.h"
#include "document/TamrelDoc.h"
#include "model/AppHelpers.h"
#include "model/Picture24.h"
#include "model/ShipNameArray.h"
#include "platform/Cursor.h"
#include "platform/DocTemplate.h"
#include "platform/FileSystem.h"
#include "platform/FolderUpdate.h"
#include "platform/MessageBox.h"
#include "platform/Profile.h"
#include "platform/ResourceTypes.h"
#include "platform/Shell.h"
#include "platform/Wnd.h"
#include "resources/AppResources.h"
#include "resources/ResourceIds.h"
#include "shell/AboutDlg.h"
#include "shell/MainFrame.h"
#include "shell/MessageNotice.h"
#include "shell/RegisteredMessages.h"
#include "shell/TamrelView.h"

CString IniPath;
int DeveloperMode = 0;
int OptionMidi = 1;
int OptionWave = 1;
int OptionAnimationSkipBitmap = 0;
int OptionAnimationSkipEffect = 0;
int OptionAnimationSkipShipDamage = 0;
int OptionLargeMarker = 0;
int AboutIconClicks = 0;

CFont FontGothic16;
CFont FontPGothic16;
CFont FontPMincho16;
CFont FontGothic12;
CFont FontGothic14;
CFont FontGothic15;
CFont FontGothic15Bold;
CFont FontGothic18;

namespace {

constexpr const char* kOptionSection = "OPTION";

// [OPTION] keys in the order they are written, with their defaults.
struct OptionKey {
    const char* key;
    int* value;
    int defaultValue;
};
constexpr OptionKey kOptionKeys[] = {
    {"MIDI", &OptionMidi, 1},
    {"WAVE", &OptionWave, 1},
    {"ANIMATIONSKIPBITMAP", &OptionAnimationSkipBitmap, 0},
    {"ANIMATIONSKIPEFFECT", &OptionAnimationSkipEffect, 0},
    {"ANIMATIONSKIPSHIPDAMAGE", &OptionAnimationSkipShipDamage, 0},
    {"LARGEMARKER", &OptionLargeMarker, 0},
};

struct SharedFont {
    CFont* font;
    const char* face;
    int height;
    int weight;
};
// Created in this order.
constexpr SharedFont kFonts[] = {
    {&FontGothic16, "ＭＳ ゴシック", -16, FW_DONTCARE}, {&FontPGothic16, "ＭＳ Ｐゴシック", -16, FW_DONTCARE},
    {&FontPMincho16, "ＭＳ Ｐ明朝", -16, FW_DONTCARE},  {&FontGothic12, "ＭＳ ゴシック", -12, FW_DONTCARE},
    {&FontGothic14, "ＭＳ ゴシック", -14, FW_DONTCARE}, {&FontGothic15, "ＭＳ ゴシック", -15, FW_DONTCARE},
    {&FontGothic15Bold, "ＭＳ ゴシック", -15, FW_BOLD}, {&FontGothic18, "ＭＳ ゴシック", -18, FW_DONTCARE},
};

// The program icon of the about box, a picture of the program folder; without it the box shows
// an empty corner.
CBitmap g_programIcon;

void LoadProgramIcon() {
    if (LoadPictureBitmap(g_programIcon, "appicon.bmp")) RegisterIconResource(IDI_PROGRAM, &g_programIcon);
}

} // namespace

CTamrelApp* GetTamrelApp() { return dynamic_cast<CTamrelApp*>(AfxGetApp()); }

CTamrelApp::CTamrelApp() : CWinApp("Ostrevo２") {}

BEGIN_COMMAND_MAP(CTamrelApp, CWinApp)
ON_COMMAND(ID_HELP_ABOUT, OnAppAbout)
END_COMMAND_MAP()

void CTamrelApp::CreateFonts() {
    for (const SharedFont& shared : kFonts) {
        shared.font->DeleteObject();
        shared.font->CreateFont(shared.height, 0, 0, 0, shared.weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, shared.face);
    }
}

// Every read and write of the settings goes to IniPath; a missing file or key gives the default.
void CTamrelApp::ReadSettings() {
    CProfileFile profile(IniPath);
    LoadCheckFlags(profile);
    for (const OptionKey& option : kOptionKeys)
        *option.value = profile.GetProfileInt(kOptionSection, option.key, option.defaultValue);
}

void CTamrelApp::WriteSettings() {
    if (IniPath.IsEmpty()) return;
    CProfileFile profile(IniPath);
    // Only the developer's runs change the flags on purpose; a player's run leaves them as found.
    if (DeveloperMode) SaveCheckFlags(profile);
    for (const OptionKey& option : kOptionKeys)
        profile.WriteProfileInt(kOptionSection, option.key, *option.value);
}

BOOL CTamrelApp::InitInstance() {
    StoreAppFolder();
    InstallMessageNotices();
    GetShipNamePool().m_bOwnsElements = 1;
    RegisterFrameMessages();
    RegisterAppResources();
    LoadProgramIcon();
    CreateFonts();
    m_strPopupClass = AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW, LoadStandardCursor(IDC_ARROW), nullptr);
    RegisterReportWindowClass();
    SeedRandom(0);
    const CString iniPath = GetAppFolder() + "/TAMREL.INI";
    // A folder whose paths the system cannot take would lose the settings and every save: the
    // program does not start there, and writes no settings on its way out.
    IniPath.Empty();
    if (!IsUsablePath(iniPath)) {
        CString text;
        text.Format("プログラムのフォルダ\n%s\nはパスが長すぎるため使えません", GetAppFolder().GetString());
        AfxMessageBox(text, MB_ICONEXCLAMATION);
        return FALSE;
    }
    // An update stopped half-way leaves its journal behind, and the folder holds old and new files
    // side by side until the updater runs again and puts things right.
    if (FileExists(JoinPath(GetAppFolder(), CFolderUpdate::kJournalName))) {
        CString text;
        text.Format("プログラムのフォルダ\n%s\nのアップデートが途中で止まっています\nRenovarをもう一度実行してください",
                    GetAppFolder().GetString());
        AfxMessageBox(text, MB_ICONEXCLAMATION);
        return FALSE;
    }
    IniPath = iniPath;
    ReadSettings();

    AddDocTemplate(new CSingleDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(CTamrelDoc), RUNTIME_CLASS(CMainFrame),
                                          RUNTIME_CLASS(CTamrelView)));
    if (std::strcmp(m_lpCmdLine.GetString(), kDeveloperSwitch) == 0) DeveloperMode = 1;

    CCommandLineInfo cmdInfo;
    ParseCommandLine(cmdInfo);
    if (!ProcessShellCommand(cmdInfo)) return FALSE;
    m_pMainWnd->ShowWindow(SW_SHOW);
    m_pMainWnd->UpdateWindow();
    return TRUE;
}

int CTamrelApp::ExitInstance() {
    WriteSettings();
    return CWinApp::ExitInstance();
}

BOOL CTamrelApp::OnIdle(LONG count) {
    if (CWinApp::OnIdle(count)) return TRUE;
    if (m_idlePost.IsPending()) {
        m_idlePost.Flush();
        return TRUE;
    }
    // A burst of trace lines repaints one trace window per idle pass.
    CMainFrame* frame = GetMainFrame();
    return frame && frame->GetSafeHwnd() && frame->m_reportList.RefreshAtIdle();
}

BOOL CTamrelApp::PostAtIdle(CWnd* wnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // The handle, not the object: a view that went in the meantime has deleted its object too.
    return m_idlePost.Set(wnd ? wnd->GetSafeHwnd() : nullptr, message, wParam, lParam);
}

void CTamrelApp::OnAppAbout() {
    CAboutDlg about;
    about.DoModal();
}

int GetDesktopPath(CString& path) {
    path = ::GetDesktopPath(GetAppFolder());
    return 1;
}
