#include "maps/MapMarkerScene.h"

bool ChangedMarkerArea(const MapMarkerScene& shown, const MapMarkerScene& now, CRect& area) {
    area = CRect();
    if (!shown.markersOnly || !now.markersOnly || shown.boardChanges != now.boardChanges ||
        shown.status != now.status || shown.markers.size() != now.markers.size())
        return false;
    // A pixel outside every changed marker is covered by the same markers in the same order as
    // before, over the same board, so it is what it was; a pixel inside is painted afresh.
    for (size_t i = 0; i < now.markers.size(); ++i) {
        const MapMarker& before = shown.markers[i];
        const MapMarker& after = now.markers[i];
        if (before == after) continue;
        area.UnionRect(area, before.rect);
        area.UnionRect(area, after.rect);
    }
    return true;
}
