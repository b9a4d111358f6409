#pragma once
// The aircraft types' side views ("airsym%d.bmp"), which the development, raid and air combat
// screens show: the aircraft, nose to the left, above a band with the type's number and short name.
// A screen that turns the aircraft to fly the other way turns only the rows above the band, so the
// label still reads.
#include "platform/Geometry.h"

namespace AirSymbolLayout {

inline constexpr CSize kSymbolSize{180, 48};
// The label band: from this row to the bottom.
inline constexpr int kLabelTop = 34;

} // namespace AirSymbolLayout
