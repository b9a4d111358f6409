#pragma once
// The armament table, "wpntbl1.bmp": one fixed picture the armament dialog shows whole.
#include "platform/Geometry.h"

namespace ArmamentListLayout {

inline constexpr const char* kPicture = "wpntbl1.bmp";
inline constexpr CSize kClientSize{747, 497};

} // namespace ArmamentListLayout
