#include "model/LineStepper.h"

#include <cmath>
#include <cstdlib>

namespace {

// The nearest integer of num / den (den > 0), halves towards plus infinity on both signs (-2.5
// gives -2): floor(v + 0.5). The plotted routes of the scenarios were checked against these cells.
int RoundHalfUp(int num, int den) {
    const double v = static_cast<double>(num) / den;
    if (num >= 0) return static_cast<int>(v + 0.5);
    return static_cast<int>(v - 0.499999999999);
}

// 22.5 and 67.5 degrees, kept as the game stores them: the sector edges depend on these digits.
constexpr double kSectorEdgeLow = 0.3926990816875;
constexpr double kSectorEdgeHigh = 1.1780972450625;

} // namespace

int CLineStepper::Setup(CPoint start, CPoint end) {
    m_ptStart = start;
    m_ptEnd = end;
    m_nDx = end.x - start.x;
    m_nDy = end.y - start.y;
    m_nAdx = std::abs(m_nDx);
    m_nAdy = std::abs(m_nDy);
    m_nStep = 0;
    m_nStepCount = m_nAdx > m_nAdy ? m_nAdx : m_nAdy;
    return GetDirection(end, start);
}

int CLineStepper::GetDirection(CPoint to, CPoint from) {
    const int dx = to.x - from.x;
    const int dy = to.y - from.y;
    // Tenfold so that the truncated thresholds still separate lines a cell apart.
    const int a = 10 * std::abs(dy);
    const int b = 10 * std::abs(dx);
    const int t1 = static_cast<int>(b * std::tan(kSectorEdgeLow) + 0.5);
    const int t2 = static_cast<int>(b * std::tan(kSectorEdgeHigh) + 0.5);
    if (a < t1) return dx >= 0 ? East : West;
    if (a >= t2) return dy < 0 ? North : South;
    if (dx >= 0) return dy < 0 ? NorthEast : SouthEast;
    return dy < 0 ? NorthWest : SouthWest;
}

void CLineStepper::Advance() {
    if (m_nStep <= m_nStepCount) ++m_nStep;
}

bool CLineStepper::AdvanceTo(CPoint cell) {
    for (;;) {
        const CPoint p = GetPoint();
        if (p == cell) return true;
        if (p.x == kNoPointCoord) return false;
        Advance();
    }
}

CPoint CLineStepper::PointAt(int k) const {
    // An exact diagonal (and the one-cell line) walks along y.
    const bool xMajor = m_nAdx > m_nAdy;
    const int major = xMajor ? m_nAdx : m_nAdy;
    if (k > major) return {kNoPointCoord, kNoPointCoord};
    // The end cell exactly, whatever the rounding of the minor axis would give.
    if (k == major) return m_ptEnd;
    if (xMajor) return {m_nDx >= 0 ? m_ptStart.x + k : m_ptStart.x - k, m_ptStart.y + RoundHalfUp(m_nDy * k, m_nAdx)};
    return {m_ptStart.x + RoundHalfUp(m_nDx * k, m_nAdy), m_nDy >= 0 ? m_ptStart.y + k : m_ptStart.y - k};
}
