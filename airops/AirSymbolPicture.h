#pragma once
// Drawing an aircraft type's side view ("airsym%d.bmp") onto a screen's picture, turned or as drawn.
#include "platform/Geometry.h"

class CPicture24;

// Copies symbol keyed into scene's area from the symbol's top-left corner, as much of it as the
// area holds. Turned, the aircraft flies to the right while the label band under it still reads
// left to right; symbol is turned in place.
void DrawAirSymbol(CPicture24& symbol, CPicture24& scene, const CRect& area, int key, bool turned);
