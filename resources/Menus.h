#pragma once
// The menu bars and accelerator tables of the main frame, as resource tables.

// Registers every menu and accelerator table of this file; idempotent.
void RegisterMenus();
