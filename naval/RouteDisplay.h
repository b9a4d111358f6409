#pragma once
// Where the route dialogs show the route under the pointer: the main map draws it (and passes it
// on to the enlarged map); null clears it. Tests put a recorder in its place.
class CRute;

using RouteDisplayFn = void (*)(const CRute* route);

void ShowRouteOnMap(const CRute* route);
// Null puts the main map back.
void SetRouteDisplay(RouteDisplayFn display);
