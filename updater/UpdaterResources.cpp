#include "updater/UpdaterResources.h"

#include "platform/ControlDefs.h"
#include "platform/ListCtrlDefs.h"
#include "platform/ResourceTypes.h"
#include "updater/UpdaterResourceIds.h"

namespace {

constexpr UINT kNoId = static_cast<UINT>(-1);

constexpr DialogItem kUpdateItems[] = {
    {IDOK, WC_BUTTON, "開始", BS_DEFPUSHBUTTON | WS_TABSTOP, 0, {65, 87, 50, 14}},
    {IDCANCEL, WC_BUTTON, "中止", BS_PUSHBUTTON | WS_TABSTOP, 0, {121, 87, 50, 14}},
    {kNoId, WC_STATIC, "ｲﾝｽﾄｰﾙﾃﾞｨﾚｸﾄﾘ：", SS_LEFT, 0, {33, 23, 80, 8}},
    {IDC_INSTALL_DIR, WC_EDIT, nullptr, ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE, {33, 35, 140, 14}},
    {IDC_BROWSE, WC_BUTTON, "参照", BS_PUSHBUTTON | WS_TABSTOP, 0, {178, 35, 25, 14}},
    {kNoId,
     WC_STATIC,
     "Ostrevo２がｲﾝｽﾄｰﾙされているフォルダを指定して､\n開始ﾎﾞﾀﾝを押して下さい。\nOstrevo２のｱｯﾌﾟﾃﾞｰﾄを開始します。",
     SS_LEFT,
     0,
     {20, 55, 201, 25}},
};

constexpr DialogTemplate kUpdateDlg{IDD_UPDATE,
                                    {0, 0, 235, 119},
                                    "ＭＳ Ｐゴシック",
                                    9,
                                    "Ostrevo２Ver1.3Cアップデート",
                                    DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
                                    WS_EX_APPWINDOW,
                                    kUpdateItems};

constexpr DialogItem kFolderBrowseItems[] = {
    {IDOK, WC_BUTTON, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 0, {132, 4, 50, 14}},
    {IDCANCEL, WC_BUTTON, "ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, 0, {132, 20, 50, 14}},
    {kNoId, WC_STATIC, "ﾃﾞｨﾚｸﾄﾘ", SS_LEFT, 0, {4, 4, 40, 8}},
    {IDC_FOLDER_PATH, WC_EDIT, nullptr, ES_AUTOHSCROLL | ES_READONLY, WS_EX_CLIENTEDGE, {4, 12, 120, 12}},
    {IDC_FOLDER_TREE,
     WC_TREEVIEW,
     nullptr,
     TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT | TVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP,
     0,
     {4, 28, 120, 56}},
    {kNoId, WC_STATIC, "ﾄﾞﾗｲﾌﾞ", SS_LEFT, 0, {4, 88, 40, 8}},
    {IDC_DRIVE, WC_COMBOBOX, nullptr, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 0, {4, 96, 120, 96}},
};

constexpr DialogTemplate kFolderBrowseDlg{IDD_FOLDER_BROWSE,
                                          {0, 0, 186, 114},
                                          "ＭＳ ゴシック",
                                          12,
                                          "ディレクトリの参照",
                                          DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU,
                                          0,
                                          kFolderBrowseItems};

// Below the home folder: the separator is this system's.
constexpr StringResource kStrings[] = {
    {IDS_INSTALL_FOLDER, "/TAMREL"},
};

} // namespace

void RegisterUpdaterResources() {
    RegisterDialogTemplate(kUpdateDlg);
    RegisterDialogTemplate(kFolderBrowseDlg);
    RegisterStringTable(kStrings);
}
