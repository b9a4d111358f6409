#pragma once
// The dialog templates of the two retreat dialogs: overland (211, "退却") and onto a fleet (214,
// "退却"). Each dialog hides the template's buttons and paints its own; the template gives the
// caption, the font and the Enter and Esc buttons.
#include "platform/Types.h"

inline constexpr UINT kRetreatTemplateId = 211;
inline constexpr UINT kRetreatToFleetTemplateId = 214;

// Registers both; later calls change nothing.
void RegisterRetreatDialogTemplates();
