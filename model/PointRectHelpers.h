#pragma once
// Point and rectangle arithmetic for screen layouts. Divisions truncate toward zero.
#include "platform/Geometry.h"

void DividePoint(CPoint& point, int n);
CPoint& MultiplyPoint(CPoint& point, int n);
CPoint& SubtractFromPoint(CPoint& point, int n);
CPoint& AddToPoint(CPoint& point, int n);
// x by factors.x, y by factors.y.
CPoint& MultiplyPointBy(CPoint& point, CPoint factors);

void GetRectCenter(const CRect& rect, CPoint& center);
CPoint RectCenter(const CRect& rect);

// Moves rect, keeping its size, into bounds. The edges are tested right, bottom, top, left, so a
// rectangle larger than the bounds ends with its top-left corner on theirs.
void KeepRectInside(const CRect& bounds, CRect& rect);
// Shifts rect so that it is centred in bounds, horizontally or vertically.
void CenterRectHorizontally(const CRect& bounds, CRect& rect);
void CenterRectVertically(const CRect& bounds, CRect& rect);
// Moves rect so that its top-left corner is point.
void MoveRectTo(CRect& rect, CPoint point);
