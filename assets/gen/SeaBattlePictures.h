#pragma once
// The sea battle screen's pictures.
#include "platform/Surface.h"

namespace assetgen {

// The scene with the labels of its texts, by day and at night.
void DrawSeaBattleDay(CSurface& surface);
void DrawSeaBattleNight(CSurface& surface);
// The range diagram: the scale of the rounds and ranges the markers move along.
void DrawRangeDiagram(CSurface& surface);
// One symbol per ship type, facing right, at the damage level 0-3; green around them.
void DrawShipSymbols(CSurface& surface, int level);
// Japan's mark and the Allies' side by side; green around them.
void DrawSideMarks(CSurface& surface);

} // namespace assetgen
