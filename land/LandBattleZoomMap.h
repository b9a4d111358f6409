#pragma once
// The land battle screen's map panel: the part of the enlarged map around the battle, with the
// marks of the bases that lie in it, drawn once into the screen's background.
#include <span>

#include "model/Picture24.h"
#include "platform/Geometry.h"

namespace LandBattleZoomMap {

// The enlarged map, 4 pixels a cell, with the places' names.
inline constexpr const char* kMapPicture = "zoommap3.bmp";
// The base marks: a 6 x 6 mark a side (0 Japan, 1 Allies, 2 neutral, 3 demilitarised) side by
// side; the enlarged map's band from row 6.
inline constexpr const char* kMarkPicture = "basemark.bmp";
inline constexpr int kMarkSize = 6;
inline constexpr int kMarkRow = 6;
inline constexpr int kMarkSides = 4;
// Black in the marks' picture lets the map show through.
inline constexpr int kMarkKey = 0x000000;

struct BaseMark {
    CPoint cell;
    int side = 0;
};

// Copies the zoom rectangle of the map (any depth the file reader knows) into the panel of the
// 24-bit background, then pastes the mark of every base whose cell x 4 lies in the rectangle,
// its top-left a pixel up and left of that point, clipped to the panel. False, with the
// background as it was, when the background has no such panel or the map does not hold the
// rectangle; missing marks leave the map unmarked.
bool DrawPanel(CPicture24& background, const CRect& panel, const CPicture24& map, const CRect& zoom,
               const CPicture24& marks, std::span<const BaseMark> bases);

} // namespace LandBattleZoomMap
