#include "shell/ScreenWipe.h"

#include "platform/WindowDefs.h"
#include "platform/Wnd.h"
#include "shell/AnimationTimer.h"

CScreenWipe::CScreenWipe() = default;

// A running timer's event dies with it; its ticks still queued go to a window that is gone or
// are ignored as stale. Stopping it here would also purge every step queued for the main frame.
CScreenWipe::~CScreenWipe() = default;

void CScreenWipe::ShowAll(const CRect& client) {
    m_pTimer.reset();
    m_revealed = client;
    m_nClientBottom = client.bottom;
}

bool CScreenWipe::Start(CWnd& window, int tag) {
    CRect client;
    window.GetClientRect(&client);
    m_nTag = tag;
    m_pTimer = std::make_unique<CAnimationTimer>(window.m_hWnd);
    m_pTimer->SetTag(tag);
    if (m_pTimer->Start(kPeriodMs) == 0) {
        ShowAll(client);
        return false;
    }
    m_revealed = client;
    m_revealed.bottom = client.top;
    m_nClientBottom = client.bottom;
    m_nTicks = 0;
    return true;
}

CScreenWipe::TickResult CScreenWipe::OnTick(CWnd& window, LPARAM id) {
    if (!m_pTimer || static_cast<LPARAM>(m_pTimer->GetTimerId()) != id) return TickResult::Ignored;
    // Only the rows this tick uncovers are painted: the band above is on the window already.
    CRect uncovered = m_revealed;
    uncovered.top = m_revealed.bottom;
    m_revealed.bottom += kBandStep;
    if (m_revealed.bottom < m_nClientBottom) {
        uncovered.bottom = m_revealed.bottom;
        if (m_nTicks++ == kTicksPerRedraw - 1) {
            window.RedrawWindow(&uncovered, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_UPDATENOW);
            m_nTicks = 0;
        } else {
            window.InvalidateRect(&uncovered);
        }
        return TickResult::Advanced;
    }
    window.GetClientRect(&m_revealed);
    uncovered.bottom = m_revealed.bottom;
    m_pTimer->Stop();
    window.RedrawWindow(&uncovered, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_UPDATENOW);
    m_pTimer.reset();
    return TickResult::Finished;
}
