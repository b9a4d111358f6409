#include "naval/RouteDisplay.h"

#include "maps/MainMapView.h"
#include "shell/MainFrame.h"

namespace {

void ShowOnMainMap(const CRute* route) {
    CMainFrame* frame = GetMainFrame();
    if (auto* map = frame ? dynamic_cast<CMainMapView*>(frame->GetMainMapScreen()) : nullptr) map->ShowRoute(route);
}

RouteDisplayFn s_display = &ShowOnMainMap;

} // namespace

void ShowRouteOnMap(const CRute* route) { s_display(route); }

void SetRouteDisplay(RouteDisplayFn display) { s_display = display ? display : &ShowOnMainMap; }
