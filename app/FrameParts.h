#pragma once
// Puts the screen folders' parts into the main frame's seams at start-up.

// The dialogs that form and route a sea force: the ship selection with its force name, the
// movement mode, the route selection, and the route list of the menu.
void InstallForceDialogs();
// The dialogs, orders and enlarged map that the frame's steps and commands open (FrameParts), and
// the frame's carrier strike that the main map's meeting of two fleets starts.
void InstallFrameParts();
