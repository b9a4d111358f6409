#pragma once
// The shell's answer to the rules' notices: the program's own message box over the main window,
// shown modally, or the framework's plain box where the notice asks for it.

// Installs that answer as the notice receiver for the rest of the process.
void InstallMessageNotices();
