// CWindowManager: window timers, delivered as WM_TIMER.
#include "platform/WindowManager.h"

#include <algorithm>

UINT_PTR CWindowManager::SetTimer(HWND hwnd, UINT_PTR id, UINT elapseMs) {
    if (!IsWindow(hwnd)) return 0;
    std::erase_if(m_pendingTimers, [&](const PendingTimer& p) { return p.hwnd == hwnd && p.id == id; });
    m_timers.SetWindowTimer(hwnd, id, elapseMs, [this](HWND h, std::uintptr_t idEvent) {
        // One WM_TIMER waits at most per timer, however late the loop is.
        for (const PendingTimer& p : m_pendingTimers) {
            if (p.hwnd == h && p.id == idEvent) return;
        }
        m_pendingTimers.push_back(PendingTimer{h, idEvent});
    });
    return id ? id : 1;
}

bool CWindowManager::KillTimer(HWND hwnd, UINT_PTR id) {
    std::erase_if(m_pendingTimers, [&](const PendingTimer& p) { return p.hwnd == hwnd && p.id == id; });
    return m_timers.KillWindowTimer(hwnd, id);
}

void CWindowManager::FireDueTimers() { m_timers.FireDue(m_backend.Clock().NowMs()); }
