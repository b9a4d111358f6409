#include "naval/RouteDisplay.h"

#include "shell/FrameMarks.h"
#include "shell/MainMapScreen.h"

namespace {

void ShowOnMainMap(const CRute* route) {
    if (IMainMapScreen* map = GetFrameMainMap()) map->ShowRoute(route);
}

RouteDisplayFn s_display = &ShowOnMainMap;

} // namespace

void ShowRouteOnMap(const CRute* route) { s_display(route); }

void SetRouteDisplay(RouteDisplayFn display) { s_display = display ? display : &ShowOnMainMap; }
