#pragma once
// The desktop around the game: opening a page or document with the user's own program, and the
// user's desktop folder.
#include "platform/String.h"

// Opens a file or URL (CP932) with the desktop's default program and returns at once; the program
// is started directly, never through a shell, so no text in the argument can change the command.
// False when the opener cannot be started, or when the argument starts with '-' and names no
// existing file (the opener would take it for an option).
bool ShellOpen(const char* pathOrUrl);

// The program ShellOpen starts, a name looked up on PATH or a path: "xdg-open" unless set here.
// Tests point it at a recorder. Null or empty restores "xdg-open".
void SetShellOpener(const char* program);

// The user's desktop folder as CP932, without a trailing '/': XDG_DESKTOP_DIR from
// user-dirs.dirs, else $HOME/Desktop, taking only a folder that exists. Else, or when the path
// has characters CP932 cannot hold, the application folder (the current folder when null).
CString GetDesktopPath(const char* appFolder = nullptr);
