#include "resources/AppResources.h"

#include "platform/ControlDefs.h"
#include "platform/ResourceTypes.h"
#include "platform/WinTypes.h"
#include "resources/Menus.h"
#include "resources/InfoDialogIds.h"
#include "resources/ResourceIds.h"

namespace {

#define TAMREL_STR2(x) #x
#define TAMREL_STR(x) TAMREL_STR2(x)

// The first field is the window title; the frame adds no document name to it.
constexpr StringResource kStrings[] = {
    {IDR_MAINFRAME, "Ostrevo２\n\nOstrevo２\n\n\nTamrel.Document\nOstrevo２ Document"},
};

// The upper half names the program and its maker; the lower half says where the fonts come from
// and that every picture, sound and tune is the project's own, each line broken by hand where it
// keeps its words whole.
constexpr DialogItem kAboutItems[] = {
    {IDC_ABOUT_ICON, WC_STATIC, "#128", SS_ICON | SS_NOTIFY, 0, {11, 10, 20, 20}},
    {static_cast<UINT>(-1),
     WC_STATIC,
     "Ostrevo２ Version " TAMREL_STR(TAMREL_VERSION_MAJOR) "." TAMREL_STR(TAMREL_VERSION_MINOR) "." TAMREL_STR(
         TAMREL_VERSION_PATCH),
     SS_LEFT,
     0,
     {40, 10, 165, 10}},
    {static_cast<UINT>(-1), WC_STATIC, "製作: Velmora", SS_LEFT, 0, {40, 24, 165, 10}},
    {static_cast<UINT>(-1),
     WC_STATIC,
     "文字: IPAフォント (IPAゴシック・IPA明朝)\n画像・効果音・音楽:\nTamrel プロジェクトが生成した代替素材",
     SS_LEFT,
     0,
     {11, 84, 193, 44}},
    {IDOK, WC_BUTTON, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 0, {158, 136, 50, 14}},
};

constexpr DialogTemplate kAboutBox{IDD_ABOUTBOX,
                                   {0, 0, 215, 157},
                                   "ＭＳ 明朝",
                                   12,
                                   "ﾊﾞｰｼﾞｮﾝ情報",
                                   DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU,
                                   0,
                                   kAboutItems};

// The environment settings: no caption text; the picture replaces the buttons and sets the size.
constexpr DialogItem kEnvironmentItems[] = {
    {IDOK, WC_BUTTON, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 0, {166, 148, 50, 14}},
    {IDCANCEL, WC_BUTTON, "ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, 0, {222, 148, 50, 14}},
};

constexpr DialogTemplate kEnvironmentDlg{IDD_ENVIRONMENT,
                                         {0, 0, 279, 169},
                                         "ＭＳ ゴシック",
                                         9,
                                         nullptr,
                                         DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU,
                                         0,
                                         kEnvironmentItems};

constexpr DialogItem kTextInputItems[] = {
    {IDC_TEXT_INPUT_EDIT, WC_EDIT, nullptr, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 0, {7, 7, 110, 12}},
    {IDC_TEXT_INPUT_LIST, WC_LISTBOX, nullptr, LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER | WS_TABSTOP,
     0, {7, 23, 110, 63}},
    {IDOK, WC_BUTTON, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 0, {130, 7, 50, 14}},
    {IDCANCEL, WC_BUTTON, "キャンセル", BS_PUSHBUTTON | WS_TABSTOP, 0, {130, 24, 50, 14}},
};

constexpr DialogTemplate kTextInputDlg{IDD_TEXT_INPUT,
                                       {0, 0, 187, 93},
                                       "ＭＳ ゴシック",
                                       9,
                                       "艦名入力",
                                       DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU,
                                       0,
                                       kTextInputItems};

// The information dialogs: each is resized to its picture, which also paints their buttons.
constexpr DialogItem kPictureDialogItems[] = {
    {IDOK, WC_BUTTON, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 0, {7, 7, 50, 14}},
    {IDCANCEL, WC_BUTTON, "ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, 0, {7, 24, 50, 14}},
};
constexpr DWORD kPictureDialogStyle = DS_MODALFRAME | DS_SETFONT | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU;

// The destination port and the submarine encounter: each picture replaces the template's controls
// and sets the size.
constexpr DialogItem kEntryPortItems[] = {
    {IDC_ENTRY_PORT_LIST, WC_LISTBOX, nullptr, LBS_NOTIFY | WS_VSCROLL | WS_TABSTOP, 0, {7, 7, 60, 50}},
    {IDOK, WC_BUTTON, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 0, {7, 60, 50, 14}},
    {IDCANCEL, WC_BUTTON, "ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, 0, {7, 77, 50, 14}},
};
constexpr DialogTemplate kEntryPortDlg{
    IDD_ENTRY_PORT, {0, 0, 90, 95}, "ＭＳ ゴシック", 9, "入港先選択", kPictureDialogStyle, 0, kEntryPortItems};
constexpr DialogTemplate kSubmarineEncounterDlg{
    IDD_SUBMARINE_ENCOUNTER, {0, 0, 200, 150}, "ＭＳ ゴシック", 9, nullptr, kPictureDialogStyle, 0, kPictureDialogItems};

constexpr DialogTemplate kTurnInfoDlg{
    IDD_TURN_INFO, {0, 0, 240, 170}, "ＭＳ ゴシック", 9, "ターン情報", kPictureDialogStyle, 0, kPictureDialogItems};
constexpr DialogTemplate kArmamentListDlg{
    IDD_ARMAMENT_LIST, {0, 0, 380, 260}, "ＭＳ ゴシック", 9, "武装一覧", kPictureDialogStyle, 0, kPictureDialogItems};
constexpr DialogTemplate kClimateInfoDlg{
    IDD_CLIMATE_INFO, {0, 0, 95, 200}, "ＭＳ ゴシック", 9, nullptr, kPictureDialogStyle, 0, kPictureDialogItems};
// A base's roads: no caption; the picture sets the size.
constexpr DialogTemplate kBaseRoadDlg{IDD_BASE_ROAD,
                                      {0, 0, 187, 93},
                                      "ＭＳ ゴシック",
                                      9,
                                      nullptr,
                                      DS_MODALFRAME | DS_SETFONT | DS_CENTER | WS_POPUP,
                                      0,
                                      kPictureDialogItems};

// The ships in port and the ship-transfer picker: the picture replaces the buttons and the list
// and sets the size; the template gives the caption and the font.
constexpr DialogItem kInPortShipItems[] = {
    {IDC_IN_PORT_SHIP_LIST,
     WC_LISTBOX,
     nullptr,
     LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER | WS_TABSTOP,
     0,
     {7, 7, 118, 79}},
    {IDOK, WC_BUTTON, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 0, {130, 7, 50, 14}},
    {IDCANCEL, WC_BUTTON, "ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, 0, {130, 24, 50, 14}},
};
constexpr DialogTemplate kInPortShipDlg{
    IDD_IN_PORT_SHIP, {0, 0, 187, 93}, "ＭＳ ゴシック", 9, "在泊艦船", kPictureDialogStyle, 0, kInPortShipItems};

// The operation commands a turn: the picture replaces the buttons and sets the size.
constexpr DialogTemplate kCommandCountDlg{IDD_COMMAND_COUNT,
                                          {0, 0, 95, 90},
                                          "ＭＳ ゴシック",
                                          9,
                                          "作戦コマンド数選択",
                                          kPictureDialogStyle,
                                          0,
                                          kPictureDialogItems};

constexpr DialogItem kShipRenameItems[] = {
    {IDC_SHIP_RENAME_LIST,
     WC_LISTBOX,
     nullptr,
     LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER | WS_TABSTOP,
     0,
     {7, 16, 60, 170}},
    {IDOK, WC_BUTTON, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 0, {70, 16, 50, 14}},
    {IDCANCEL, WC_BUTTON, "ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, 0, {70, 33, 50, 14}},
};
constexpr DialogTemplate kShipRenameDlg{
    IDD_SHIP_RENAME, {0, 0, 125, 205}, "ＭＳ ゴシック", 9, "艦名選択", kPictureDialogStyle, 0, kShipRenameItems};

// The save information: the picture replaces the buttons and sets the size; the comment field is
// placed over the picture's comment line at set-up.
constexpr DialogItem kSaveInfoItems[] = {
    {IDC_SAVE_INFO_COMMENT, WC_EDIT, nullptr, ES_AUTOHSCROLL | WS_TABSTOP, 0, {60, 9, 150, 12}},
    {IDOK, WC_BUTTON, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 0, {7, 100, 50, 14}},
    {IDCANCEL, WC_BUTTON, "ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, 0, {64, 100, 50, 14}},
};
constexpr DialogTemplate kSaveInfoDlg{
    IDD_SAVE_INFO, {0, 0, 222, 122}, "ＭＳ ゴシック", 9, "ﾀﾞｲｱﾛｸﾞ", kPictureDialogStyle, 0, kSaveInfoItems};

// The ship-class choice and the battle-history settings: the picture replaces the buttons and
// sets the size.
constexpr DialogTemplate kShipClassChoiceDlg{
    IDD_SHIP_CLASS_CHOICE, {0, 0, 187, 93}, "ＭＳ ゴシック", 9, "艦型変更", kPictureDialogStyle, 0, kPictureDialogItems};
constexpr DialogTemplate kHistoryOptionDlg{
    IDD_HISTORY_OPTION, {0, 0, 187, 93}, "ＭＳ ゴシック", 9, "戦闘履歴設定", kPictureDialogStyle, 0, kPictureDialogItems};

// The diplomacy screen's dialogs: the picture replaces the buttons and sets the size. The command
// menu is placed under the country button that opens it, the peace terms at the centre.
constexpr DialogTemplate kDiplomacyCommandDlg{IDD_DIPLOMACY_COMMAND,
                                              {0, 0, 80, 60},
                                              "ＭＳ ゴシック",
                                              9,
                                              "コマンド",
                                              DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU,
                                              0,
                                              kPictureDialogItems};
constexpr DialogTemplate kPeaceTalkDlg{
    IDD_PEACE_TALK, {0, 0, 320, 100}, "ＭＳ ゴシック", 9, "和平交渉", kPictureDialogStyle, 0, kPictureDialogItems};

// The target order of a ship battle: the picture replaces the buttons and sets the size.
constexpr DialogTemplate kTargetTypeDlg{
    IDD_TARGET_TYPE, {0, 0, 187, 93}, "ＭＳ ゴシック", 9, "ﾀﾞｲｱﾛｸﾞ", kPictureDialogStyle, 0, kPictureDialogItems};

// The bombardment order and the coastal guns' aim: the picture replaces the buttons and sets the
// size. The aim cannot be cancelled, so it has no caption bar.
constexpr DialogTemplate kBombardmentDlg{
    IDD_BOMBARDMENT, {0, 0, 187, 93}, "ＭＳ ゴシック", 9, "艦砲射撃", kPictureDialogStyle, 0, kPictureDialogItems};
constexpr DialogTemplate kCoastGunTargetDlg{
    IDD_COAST_GUN_TARGET, {0, 0, 187, 93}, "ＭＳ ゴシック", 9, "", DS_MODALFRAME | DS_SETFONT | DS_CENTER | WS_POPUP, 0,
    kPictureDialogItems};

// The bombardment target: no caption; the picture replaces the buttons and the list and sets the
// size.
constexpr DialogItem kBombardTargetItems[] = {
    {IDOK, WC_BUTTON, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 0, {7, 7, 50, 14}},
    {IDCANCEL, WC_BUTTON, "ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, 0, {7, 24, 50, 14}},
    {1377, WC_LISTBOX, nullptr, LBS_NOTIFY | WS_VSCROLL | WS_TABSTOP, 0, {7, 100, 170, 60}},
};
constexpr DialogTemplate kBombardTargetDlg{
    IDD_BOMBARD_TARGET, {0, 0, 187, 93}, "ＭＳ ゴシック", 9, "", DS_MODALFRAME | DS_SETFONT | DS_CENTER | WS_POPUP, 0,
    kBombardTargetItems};

// The base picker: the picture replaces the buttons and the list and sets the size; the caller
// or the mode gives the title.
constexpr DialogItem kBaseSelectItems[] = {
    {IDOK, WC_BUTTON, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 0, {7, 7, 50, 14}},
    {IDCANCEL, WC_BUTTON, "ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, 0, {7, 24, 50, 14}},
    {1345, WC_LISTBOX, nullptr, LBS_NOTIFY | WS_VSCROLL | WS_TABSTOP, 0, {7, 41, 70, 40}},
};
constexpr DialogTemplate kBaseSelectDlg{IDD_BASE_SELECT, {0, 0, 90, 95}, "ＭＳ ゴシック", 9, "", kPictureDialogStyle, 0,
                                        kBaseSelectItems};

// The land move dialog: no caption; the picture replaces the buttons and sets the size.
constexpr DialogTemplate kLandMoveDlg{IDD_LAND_MOVE, {0, 0, 400, 270}, "ＭＳ ゴシック", 9, nullptr,
                                      DS_MODALFRAME | DS_SETFONT | DS_CENTER | WS_POPUP, 0, kPictureDialogItems};

// The invasion force: the caption stays above the picture, which sets the size.
constexpr DialogTemplate kInvasionOrganizeDlg{IDD_INVASION_ORGANIZE, {0, 0, 400, 240}, "ＭＳ ゴシック", 9, "侵攻部隊編成",
                                              kPictureDialogStyle, 0, kPictureDialogItems};

// Forming and routing a sea force: each picture replaces the buttons and sets the size; the ship
// selection has no caption.
constexpr DWORD kCaptionlessPictureStyle = DS_MODALFRAME | DS_SETFONT | DS_CENTER | WS_POPUP;
constexpr DialogTemplate kForceShipSelectDlg{
    IDD_FORCE_SHIP_SELECT, {0, 0, 390, 250}, "ＭＳ ゴシック", 9, nullptr, kCaptionlessPictureStyle, 0,
    kPictureDialogItems};
constexpr DialogTemplate kForceNameDlg{
    IDD_FORCE_NAME, {0, 0, 120, 200}, "ＭＳ ゴシック", 9, "部隊名選択", kPictureDialogStyle, 0, kPictureDialogItems};
constexpr DialogTemplate kMoveModeDlg{
    IDD_MOVE_MODE, {0, 0, 72, 62}, "ＭＳ ゴシック", 9, "移動モード選択", kPictureDialogStyle, 0, kPictureDialogItems};
constexpr DialogTemplate kRouteSelectDlg{
    IDD_ROUTE_SELECT, {0, 0, 100, 165}, "ＭＳ ゴシック", 9, "航路一覧", kPictureDialogStyle, 0, kPictureDialogItems};
constexpr DialogTemplate kRouteListDlg{
    IDD_ROUTE_LIST, {0, 0, 128, 143}, "ＭＳ ゴシック", 9, "航路一覧", kPictureDialogStyle, 0, kPictureDialogItems};

// The loading dialog: the picture replaces the buttons and the list and sets the size.
constexpr DialogItem kLoadingItems[] = {
    {IDC_LOADING_SHIP_LIST, WC_LISTBOX, nullptr, LBS_NOTIFY | WS_VSCROLL | WS_TABSTOP, 0, {7, 50, 370, 80}},
    {IDOK, WC_BUTTON, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 0, {7, 7, 50, 14}},
    {IDCANCEL, WC_BUTTON, "ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, 0, {7, 24, 50, 14}},
};
constexpr DialogTemplate kLoadingDlg{
    IDD_LOADING, {0, 0, 385, 260}, "ＭＳ ゴシック", 9, "揚搭", kPictureDialogStyle, 0, kLoadingItems};

// The civic-level raises: the picture replaces the buttons and sets the size.
constexpr DialogTemplate kCivicLevelDlg{
    IDD_CIVIC_LEVEL, {0, 0, 322, 289}, "ＭＳ ゴシック", 9, "民度上昇", kPictureDialogStyle, 0, kPictureDialogItems};

} // namespace

void RegisterAppResources() {
    RegisterStringTable(kStrings);
    RegisterDialogTemplate(kAboutBox);
    RegisterDialogTemplate(kEntryPortDlg);
    RegisterDialogTemplate(kSubmarineEncounterDlg);
    RegisterDialogTemplate(kEnvironmentDlg);
    RegisterDialogTemplate(kCommandCountDlg);
    RegisterDialogTemplate(kTextInputDlg);
    RegisterDialogTemplate(kTurnInfoDlg);
    RegisterDialogTemplate(kArmamentListDlg);
    RegisterDialogTemplate(kClimateInfoDlg);
    RegisterDialogTemplate(kBaseRoadDlg);
    RegisterDialogTemplate(kInPortShipDlg);
    RegisterDialogTemplate(kShipRenameDlg);
    RegisterDialogTemplate(kSaveInfoDlg);
    RegisterDialogTemplate(kShipClassChoiceDlg);
    RegisterDialogTemplate(kHistoryOptionDlg);
    RegisterDialogTemplate(kDiplomacyCommandDlg);
    RegisterDialogTemplate(kPeaceTalkDlg);
    RegisterDialogTemplate(kLoadingDlg);
    RegisterDialogTemplate(kTargetTypeDlg);
    RegisterDialogTemplate(kBombardmentDlg);
    RegisterDialogTemplate(kCoastGunTargetDlg);
    RegisterDialogTemplate(kBombardTargetDlg);
    RegisterDialogTemplate(kBaseSelectDlg);
    RegisterDialogTemplate(kLandMoveDlg);
    RegisterDialogTemplate(kInvasionOrganizeDlg);
    RegisterDialogTemplate(kForceShipSelectDlg);
    RegisterDialogTemplate(kForceNameDlg);
    RegisterDialogTemplate(kMoveModeDlg);
    RegisterDialogTemplate(kRouteSelectDlg);
    RegisterDialogTemplate(kRouteListDlg);
    RegisterDialogTemplate(kCivicLevelDlg);
    RegisterMenus();
}
