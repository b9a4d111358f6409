#include "maps/MapMarkerScene.h"

bool ChangedMarkerArea(const MapMarkerScene& shown, const MapMarkerScene& now, const CRect& boardChanged, CRect& area) {
    area = CRect();
    if (!shown.markersOnly || !now.markersOnly || shown.status != now.status ||
        shown.markers.size() != now.markers.size())
        return false;
    // A pixel outside the board's changes and every changed marker is covered by the same markers
    // in the same order as before, over the same board, so it is what it was; a pixel inside is
    // painted afresh.
    area = boardChanged;
    for (size_t i = 0; i < now.markers.size(); ++i) {
        const MapMarker& before = shown.markers[i];
        const MapMarker& after = now.markers[i];
        if (before == after) continue;
        area.UnionRect(area, before.rect);
        area.UnionRect(area, after.rect);
    }
    return true;
}
