#pragma once
// What the player does with the keyboard and the mouse, queued on the headless back end: the
// program takes it when it next reads its input.
#include "platform/HeadlessBackend.h"

// A key pressed and let go.
inline void PressKey(CHeadlessBackend& backend, UINT vk) {
    backend.InjectKey(vk, true);
    backend.InjectKey(vk, false);
}

// The pointer moved to a point of the screen, and a button (0 left, 1 right) pressed and let go there.
inline void ClickScreenPoint(CHeadlessBackend& backend, CPoint screen, int button = 0) {
    backend.InjectMouseMove(screen);
    backend.InjectButton(button, true, screen);
    backend.InjectButton(button, false, screen);
}
