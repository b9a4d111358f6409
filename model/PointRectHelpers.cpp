/*
 * Small in-place arithmetic: the point helpers change the point they are given, and the rectangle
 * helpers shift a rectangle by an offset, so its size stays.
 */
#include "model/PointRectHelpers.h"

// n must not be 0.
void DividePoint(CPoint& point, int n) {
    point.x /= n;
    point.y /= n;
}

CPoint& MultiplyPoint(CPoint& point, int n) {
    point.x *= n;
    point.y *= n;
    return point;
}

CPoint& SubtractFromPoint(CPoint& point, int n) {
    point.x -= n;
    point.y -= n;
    return point;
}

CPoint& AddToPoint(CPoint& point, int n) {
    point.x += n;
    point.y += n;
    return point;
}

CPoint& MultiplyPointBy(CPoint& point, CPoint factors) {
    point.x *= factors.x;
    point.y *= factors.y;
    return point;
}

void GetRectCenter(const CRect& rect, CPoint& center) { center = RectCenter(rect); }

// Edges 0 and 5 give 2, and -5 and 0 give -2.
CPoint RectCenter(const CRect& rect) { return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2}; }

void KeepRectInside(const CRect& bounds, CRect& rect) {
    if (rect.right > bounds.right) rect.OffsetRect(bounds.right - rect.right, 0);
    if (rect.bottom > bounds.bottom) rect.OffsetRect(0, bounds.bottom - rect.bottom);
    // Top and left come last so that they win: in bounds 0-100, a rectangle 10-130 first moves to
    // -20-100, then to 0-120.
    if (rect.top < bounds.top) rect.OffsetRect(0, bounds.top - rect.top);
    if (rect.left < bounds.left) rect.OffsetRect(bounds.left - rect.left, 0);
}

void CenterRectHorizontally(const CRect& bounds, CRect& rect) {
    // Both halves truncate on their own: bounds 0-101 and width 51 give 50 - 25 = 25.
    const int left = (bounds.left + bounds.right) / 2 - rect.Width() / 2;
    rect.OffsetRect(left - rect.left, 0);
}

void CenterRectVertically(const CRect& bounds, CRect& rect) {
    const int top = (bounds.top + bounds.bottom) / 2 - rect.Height() / 2;
    rect.OffsetRect(0, top - rect.top);
}

void MoveRectTo(CRect& rect, CPoint point) { rect.MoveToXY(point); }
