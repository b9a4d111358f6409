#pragma once
// The layout of a control whose scroll bars take room from its client area (the list view, the
// tree view). Showing or hiding a bar resizes the client, which comes straight back into the
// layout through WM_SIZE: that nested call only asks for another round, and the outer call
// repeats its pass until a round asks for none. Each bar can come or go once per change of
// size, so a few rounds always settle it.
#include <functional>

#include "platform/WinTypes.h"

class CSettlingLayout {
public:
    // Runs pass (clamp the scroll positions, set the scroll bars) until it settles. False for a
    // nested call, and when the window died in a pass: its class procedure, and this object with
    // it, may be gone, so the caller touches nothing of its own then.
    bool Run(HWND hwnd, const std::function<void()>& pass);

private:
    static constexpr int kMaxRounds = 4;
    bool m_running = false;
    bool m_again = false;
};
