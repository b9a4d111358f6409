#pragma once
// The sea battle screen's pictures.
#include "platform/Surface.h"

namespace assetgen {

// The scene with the labels of its texts, by day and at night.
void DrawSeaBattleDay(CSurface& surface);
void DrawSeaBattleNight(CSurface& surface);
// The range diagram: the scale of the rounds and ranges the markers move along.
void DrawRangeDiagram(CSurface& surface);

} // namespace assetgen
