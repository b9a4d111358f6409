#pragma once
// Keyboard accelerators: a key (with Shift, Ctrl, Alt as the table says) that stands for a menu
// command. A window that owns a table translates the keys in PreTranslateMessage, before any window
// sees them: the frames do it with theirs (the main frame's F12 and F2, the editor frames'
// Ctrl+PgUp and Ctrl+PgDn), and the command then finds its handler along the frame's chain (the
// active view first).
#include "platform/ResourceTypes.h"
#include "platform/WinTypes.h"

// A table is the registered resource itself.
using HACCEL = const AcceleratorTable*;

// The accelerator table resourceId, null when none is registered.
HACCEL LoadAccelerators(UINT resourceId);

// When msg is a key press that the table maps, sends hwnd WM_COMMAND (the command in the low word,
// 1 in the high word, lParam 0) and answers TRUE: the key is used up. A command greyed in the
// window's menu bar is not sent, but the key is used up all the same. FALSE for other messages,
// unknown keys, and a window that is disabled or gone.
int TranslateAccelerator(HWND hwnd, HACCEL table, MSG* msg);
