#include "naval/PortDialogTemplates.h"

#include "platform/ControlDefs.h"
#include "platform/ResourceTypes.h"
#include "platform/WinTypes.h"

namespace {

constexpr DialogItem kItems[] = {
    {IDOK, WC_BUTTON, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 0, {7, 7, 50, 14}},
    {IDCANCEL, WC_BUTTON, "ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, 0, {7, 24, 50, 14}},
};
constexpr DWORD kCaptionless = DS_MODALFRAME | DS_SETFONT | DS_CENTER | WS_POPUP;
constexpr DWORD kCaptioned = kCaptionless | WS_CAPTION | WS_SYSMENU;

constexpr DialogTemplate kTemplates[] = {
    {IDD_FORCE_SPLIT, {0, 0, 375, 260}, "ＭＳ ゴシック", 9, nullptr, kCaptionless, 0, kItems},
    {IDD_FORCE_REORGANIZE, {0, 0, 393, 260}, "ＭＳ ゴシック", 9, nullptr, kCaptionless, 0, kItems},
    {IDD_SEA_SUPPLY, {0, 0, 385, 225}, "ＭＳ ゴシック", 9, nullptr, kCaptionless, 0, kItems},
    {IDD_REFUEL, {0, 0, 300, 62}, "ＭＳ ゴシック", 9, nullptr, kCaptionless, 0, kItems},
    {IDD_FLEET_REDEPLOY, {0, 0, 213, 188}, "ＭＳ ゴシック", 9, "艦隊再配置", kCaptioned, 0, kItems},
    {IDD_PORT_SUPPLY, {0, 0, 300, 73}, "ＭＳ ゴシック", 9, "港内補給", kCaptioned, 0, kItems},
    {IDD_FUEL_UNLOAD, {0, 0, 300, 73}, "ＭＳ ゴシック", 9, "燃料揚陸", kCaptioned, 0, kItems},
};

} // namespace

void RegisterPortDialogTemplates() { RegisterDialogTemplates(kTemplates); }
