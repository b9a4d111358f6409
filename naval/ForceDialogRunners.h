#pragma once
// The dialogs that form and route a sea force, each run modally over the parent as the main
// frame's seams expect: the ship selection with its force name, the movement mode, the route
// selection, and the route list of the menu.
#include <memory>

class CBasePoint;
class CForceOrganize;
class CWnd;

// OK gives the filled organiser (the one handed in, or a new one); Cancel gives null.
std::unique_ptr<CForceOrganize> RunForceShipSelection(CWnd* parent, CBasePoint* base, int kind,
                                                      std::unique_ptr<CForceOrganize> organize);
// The button chosen, 0-3, or -1 for Cancel.
int RunMoveModeChoice(CWnd* parent, CBasePoint* base, int force);
// The chosen route's index, or -1 for Cancel.
int RunRouteSelection(CWnd* parent, CForceOrganize* organize);
void RunRouteList(CWnd* parent);
