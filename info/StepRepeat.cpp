#include "info/StepRepeat.h"

#include "platform/WinTypes.h"
#include "platform/Wnd.h"

void CStepRepeat::Start(UINT periodMs, int button) {
    Stop();
    m_nTimer = m_owner.SetTimer(kTimerId, periodMs);
    if (!m_nTimer) return;
    m_nPeriod = periodMs;
    m_nButton = button;
}

void CStepRepeat::Stop() {
    if (m_nTimer) m_owner.KillTimer(m_nTimer);
    m_nTimer = 0;
    m_nPeriod = 0;
    m_nButton = -1;
}

int StepKeyDirection(UINT nChar) {
    switch (nChar) {
    case VK_PRIOR:
    case VK_RIGHT:
        return +1;
    case VK_NEXT:
    case VK_LEFT:
        return -1;
    default:
        return 0;
    }
}
