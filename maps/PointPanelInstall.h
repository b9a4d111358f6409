#pragma once
// Hands the frames the map point panel: a selection list opens it (or goes to the open one), and
// the force list and the command pop-up stand beside it.
void InstallPointPanel();
