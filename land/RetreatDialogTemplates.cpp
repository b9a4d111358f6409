#include "land/RetreatDialogTemplates.h"

#include "platform/ControlDefs.h"
#include "platform/ResourceTypes.h"
#include "platform/WinTypes.h"

namespace {

constexpr DialogItem kItems[] = {
    {IDOK, WC_BUTTON, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 0, {7, 7, 50, 14}},
    {IDCANCEL, WC_BUTTON, "ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, 0, {7, 24, 50, 14}},
};
constexpr DWORD kStyle = DS_MODALFRAME | DS_SETFONT | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU;

constexpr DialogTemplate kTemplates[] = {
    {kRetreatTemplateId, {0, 0, 400, 260}, "ＭＳ ゴシック", 9, "退却", kStyle, 0, kItems},
    {kRetreatToFleetTemplateId, {0, 0, 400, 280}, "ＭＳ ゴシック", 9, "退却", kStyle, 0, kItems},
};

} // namespace

void RegisterRetreatDialogTemplates() { RegisterDialogTemplates(kTemplates); }
