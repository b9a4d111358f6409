#pragma once
// The dialog templates of the port and supply dialogs. Each dialog hides the template's buttons and
// paints its own from its picture; the template gives the caption, the font and the Enter and Esc
// buttons. A dialog registers them before it is created.
#include "platform/Types.h"

inline constexpr UINT IDD_FORCE_SPLIT = 231;
inline constexpr UINT IDD_FORCE_REORGANIZE = 243;
inline constexpr UINT IDD_SEA_SUPPLY = 246;
inline constexpr UINT IDD_REFUEL = 248;
inline constexpr UINT IDD_FLEET_REDEPLOY = 256;
inline constexpr UINT IDD_PORT_SUPPLY = 194;
inline constexpr UINT IDD_FUEL_UNLOAD = 196;

// Registers all seven; later calls change nothing.
void RegisterPortDialogTemplates();
