#pragma once
// Colours the screens share.
#include "platform/Types.h"

// The dark teal of the tables' backgrounds and of the rows and cells that hold nothing.
inline constexpr COLORREF kTableTeal = RGB(13, 79, 95);
