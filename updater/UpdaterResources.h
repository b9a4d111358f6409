#pragma once
// Registers the updater's dialog templates and string table; once, before the first dialog.
void RegisterUpdaterResources();
