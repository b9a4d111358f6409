#pragma once
// The application's other resources: the window title string, the about box template and the
// program icon.

// Registers them (and the menus); idempotent.
void RegisterAppResources();
