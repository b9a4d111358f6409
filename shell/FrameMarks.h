#pragma once
// The main map as the screens mark on it (the selected object, a route, a blinking target) through
// the main frame: shell/MainMapScreen.h's interface.
class CMainFrame;
class IMainMapScreen;

// Null while there is no main frame or no main map view.
IMainMapScreen* GetFrameMainMap();
IMainMapScreen* MainMapOf(CMainFrame& frame);
