#include "naval/LoadDialogTemplates.h"

#include "naval/AirLoadLayout.h"
#include "naval/CarryLoadLayout.h"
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
    {CarryLoadLayout::kTemplateId,
     {0, 0, 404, 272},
     "ＭＳ ゴシック",
     9,
     CarryLoadLayout::kLoadCaption,
     kStyle,
     0,
     kItems},
    {AirLoadLayout::kTemplateId, {0, 0, 499, 176}, "ＭＳ ゴシック", 9, AirLoadLayout::kLoadCaption, kStyle, 0, kItems},
};

} // namespace

void RegisterLoadDialogTemplates() { RegisterDialogTemplates(kTemplates); }
