#pragma once
// What the main map draws over its board, as far as a step of a force's move or a new build of the
// board changes it: the markers it blits (where, from which sheet cell, through which mask) and the
// status text. Two scenes that differ only in markers, over boards that differ only in known parts,
// differ on the window only inside those parts and the rectangles of the markers that changed, so
// the repaint can be limited to those.
#include <vector>

#include "platform/Geometry.h"
#include "platform/String.h"

class CBitmap;

struct MapMarker {
    CRect rect; // client coordinates; empty when nothing is drawn (a force the player may not see)
    const CBitmap* sheet = nullptr;
    CPoint cell;         // the picture's top-left in the sheet
    CPoint mask{-1, -1}; // the mask's top-left in the sheet; x < 0: the picture is copied whole
    bool operator==(const MapMarker&) const = default;
};

struct MapMarkerScene {
    // Nothing but the board, the markers and the status text is drawn: no route, ring, scale or
    // wipe, whose pixels a repaint by markers would not follow.
    bool markersOnly = false;
    CString status;
    // In the order they are drawn.
    std::vector<MapMarker> markers;
};

// The part of the window to paint again to go from what `shown` drew to what `now` draws, when the
// board's pixels changed since only within boardChanged: that part and the rectangles of the markers
// that differ, in place by place (empty when nothing differs). False when more than markers differ
// or the markers do not pair up; then the whole window is painted.
bool ChangedMarkerArea(const MapMarkerScene& shown, const MapMarkerScene& now, const CRect& boardChanged, CRect& area);
