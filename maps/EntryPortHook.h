#pragma once
// The point panel's 入港 button opens the destination port dialog for the force being plotted.
void InstallEntryPortDialog();
