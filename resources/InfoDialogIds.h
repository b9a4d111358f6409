#pragma once
// The information dialogs painted from their pictures that have no other ids to share.
#include "platform/Types.h"

// A base's roads and railways.
inline constexpr UINT IDD_BASE_ROAD = 237;
