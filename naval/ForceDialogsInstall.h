#pragma once
// Puts the dialogs that form and route a sea force into the main frame's seams: the ship
// selection with its force name, the movement mode and the route selection.
void InstallForceDialogs();
