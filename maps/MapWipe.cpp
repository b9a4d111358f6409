#include "maps/MapWipe.h"

void CMapWipe::Start(const CRect& client) {
    m_client = client;
    m_rect = client;
    m_rect.bottom = m_rect.top;
    m_uncovered = CRect();
    m_nTicks = 0;
}

CMapWipe::Tick CMapWipe::Advance() {
    const int old = m_rect.bottom;
    m_rect.bottom += kStep;
    if (m_rect.bottom >= m_client.bottom) {
        m_rect.bottom = m_client.bottom;
        m_uncovered = CRect(m_client.left, old, m_client.right, m_rect.bottom);
        return Tick::Done;
    }
    m_uncovered = CRect(m_client.left, old, m_client.right, m_rect.bottom);
    if (++m_nTicks >= kForcedPaintTicks) return Tick::PaintNow;
    return Tick::Invalidate;
}
