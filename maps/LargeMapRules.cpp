#include "maps/LargeMapRules.h"

#include <algorithm>

#include "model/LineStepper.h"
#include "model/Rute.h"

namespace LargeMapRules {

int ClampScroll(int position, int total, int page) { return std::clamp(position, 0, std::max(0, total - page)); }

CPoint ClampScroll(CPoint position, CSize client) {
    return CPoint(ClampScroll(position.x, kMapPixels.cx, client.cx), ClampScroll(position.y, kMapPixels.cy, client.cy));
}

CPoint CentredScroll(CPoint cell, CSize client) {
    return ClampScroll(CPoint(kCellPixels * cell.x - client.cx / 2, kCellPixels * cell.y - client.cy / 2), client);
}

int WheelRemainder::Take(int delta) {
    m_remainder -= delta;
    // Division truncates toward zero, so the rest keeps the remainder's sign.
    const int notches = m_remainder / kWheelNotch;
    m_remainder -= notches * kWheelNotch;
    return notches * kWheelStepPixels;
}

void LeftDrag::Press(CPoint point) {
    m_dragging = true;
    m_press = point;
    m_last = point;
}

CSize LeftDrag::Move(CPoint point) {
    if (!m_dragging) return CSize(0, 0);
    // The content follows the mouse: the view's position moves the other way.
    const CSize change(m_last.x - point.x, m_last.y - point.y);
    m_last = point;
    return change;
}

bool LeftDrag::Release(CPoint point) {
    if (!m_dragging) return false;
    m_dragging = false;
    return point == m_press;
}

void RightClick::Press(CPoint point) {
    m_armed = true;
    m_press = point;
}

void RightClick::Move(CPoint point) {
    if (point != m_press) m_armed = false;
}

bool RightClick::Release() {
    const bool armed = m_armed;
    m_armed = false;
    return armed;
}

std::vector<CPoint> LandCellsOnRoute(const CRute& route, const std::function<bool(CPoint)>& isLand) {
    std::vector<CPoint> cells;
    for (int i = 0; i + 1 < route.GetCount(); ++i) {
        CLineStepper stepper;
        stepper.Setup(route.GetPoint(i), route.GetPoint(i + 1));
        for (CPoint cell = stepper.GetPoint(); cell.x != kNoPointCoord; stepper.Advance(), cell = stepper.GetPoint())
            if (isLand(cell)) cells.push_back(cell);
    }
    return cells;
}

} // namespace LargeMapRules
