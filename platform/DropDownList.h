#pragma once
// What a combo box and its drop-down list (a list box of the "ComboLBox" class) say to each other.
// The list keeps the items and the selection; while it is down it also keeps a highlighted item,
// which becomes the selection only when the user chooses it. Private to the two controls.
#include "platform/WinTypes.h"

enum : UINT {
    // Combo box -> list
    DLM_ATTACH = 0x01C0,  // wParam: the combo box, which owns the list from now on
    DLM_SHOW = 0x01C1,    // the list is about to drop: highlight the selection
    DLM_HIDE = 0x01C2,    // wParam TRUE: the highlighted item becomes the selection
    DLM_KEY = 0x01C3,     // wParam: a navigation key typed in the box; TRUE when it was one
    DLM_CHAR = 0x01C4,    // wParam: a character typed in the box (jump to an item)
    DLM_HITTEST = 0x01C5, // lParam: a list client point; the item whose rectangle holds it, or -1
    // List -> combo box
    DLM_SELCHANGED = 0x01C8, // the user changed the selection while the list was up
    DLM_END = 0x01C9,        // the user ended the drop-down: wParam TRUE chose, FALSE cancelled
};
