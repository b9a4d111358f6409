/*
 * Maps list ids to zones and zones to pixel rectangles, from which the view places its lists and
 * grid.
 */
#include "editors/WeatherEditRules.h"

int CWeatherEditRules::ZoneOfList(UINT id) {
    if (id < kFirstListId || id > kLastListId) return -1;
    return static_cast<int>(id - kFirstListId);
}

// Rows 0 to 3 start at 0, 62, 125 and 187, so some zones leave one pixel row uncovered beneath
// them.
int CWeatherEditRules::GridRowTop(int row) {
    // row × 62.5, cut down.
    return row * 125 / 2;
}

CRect CWeatherEditRules::ZoneRect(int zone) {
    const int left = (zone % kWeatherZoneColumns) * kZoneWidth;
    const int top = GridRowTop(zone / kWeatherZoneColumns);
    return CRect(left, top, left + kZoneWidth, top + 62);
}

CPoint CWeatherEditRules::ZoneCentre(int zone) { return ZoneRect(zone).CenterPoint(); }

int CWeatherEditRules::ListIndexOfCode(int code) { return code >= 0 && code < kWeatherCodeCount ? code : -1; }
