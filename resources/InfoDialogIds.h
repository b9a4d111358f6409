#pragma once
// The information dialogs painted from their pictures that have no other ids to share.
#include "platform/Types.h"

// A base's roads and railways.
inline constexpr UINT IDD_BASE_ROAD = 237;

// The ships lying at a base, and the ship-transfer picker of the diplomatic aid.
inline constexpr UINT IDD_IN_PORT_SHIP = 222;
inline constexpr UINT IDC_IN_PORT_SHIP_LIST = 1400;
