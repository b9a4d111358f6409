/*
 * Repeats a layout pass until no nested call asks for more, or four rounds have run.
 */
#include "platform/SettlingLayout.h"

#include "platform/Wnd.h"

bool CSettlingLayout::Run(HWND hwnd, const std::function<void()>& pass) {
    if (m_running) {
        m_again = true;
        return false;
    }
    m_running = true;
    for (int round = 0; round < kMaxRounds; ++round) {
        m_again = false;
        pass();
        // m_running stays set, since this object may already be destroyed.
        if (!::IsWindow(hwnd)) return false;
        if (!m_again) break;
    }
    m_running = false;
    return true;
}
