#pragma once
// Puts the dialogs that form and route a sea force into the main frame's seams: the ship
// selection with its force name, the movement mode, the route selection, and the route list of
// the menu.
void InstallForceDialogs();
