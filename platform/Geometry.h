/*
 * Integer positions, extents and rectangles, with the types kept apart: subtracting two points
 * gives a size, and a size added to a point gives a point again. A rectangle stores its edges as
 * given, in whatever order, until NormalizeRect swaps reversed ones; until then the emptiness and
 * containment tests treat it as having no area. The set operations write into the object they are
 * called on and rest on that emptiness test, and the operator forms wrap them around a fresh
 * rectangle.
 */
#pragma once
// CPoint, CSize and CRect with the arithmetic the game uses. Rectangles exclude their right and
// bottom edges. All are literal types, so layout rectangles can be constexpr tables.

struct CSize {
    int cx = 0;
    int cy = 0;
    constexpr CSize() = default;
    constexpr CSize(int x, int y) : cx(x), cy(y) {}
    constexpr bool operator==(const CSize&) const = default;
    constexpr CSize operator+(CSize s) const { return {cx + s.cx, cy + s.cy}; }
    constexpr CSize operator-(CSize s) const { return {cx - s.cx, cy - s.cy}; }
    constexpr CSize operator-() const { return {-cx, -cy}; }
};

struct CPoint {
    int x = 0;
    int y = 0;
    constexpr CPoint() = default;
    constexpr CPoint(int px, int py) : x(px), y(py) {}
    // Explicit, so that an extent does not silently pass where a position is expected.
    constexpr explicit CPoint(CSize s) : x(s.cx), y(s.cy) {}
    constexpr bool operator==(const CPoint&) const = default;
    constexpr void Offset(int dx, int dy) { x += dx; y += dy; }
    constexpr void Offset(CPoint p) { x += p.x; y += p.y; }
    constexpr void Offset(CSize s) { x += s.cx; y += s.cy; }
    constexpr void SetPoint(int px, int py) { x = px; y = py; }
    constexpr CPoint& operator+=(CSize s) { x += s.cx; y += s.cy; return *this; }
    constexpr CPoint& operator-=(CSize s) { x -= s.cx; y -= s.cy; return *this; }
    constexpr CPoint& operator+=(CPoint p) { x += p.x; y += p.y; return *this; }
    constexpr CPoint& operator-=(CPoint p) { x -= p.x; y -= p.y; return *this; }
    constexpr CPoint operator+(CSize s) const { return {x + s.cx, y + s.cy}; }
    constexpr CPoint operator-(CSize s) const { return {x - s.cx, y - s.cy}; }
    constexpr CPoint operator+(CPoint p) const { return {x + p.x, y + p.y}; }
    // The way from p to this point: (10, 7) - (4, 9) gives (6, -2), and adding that size to p
    // leads back here.
    constexpr CSize operator-(CPoint p) const { return {x - p.x, y - p.y}; }
    constexpr CPoint operator-() const { return {-x, -y}; }
};

struct CRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    constexpr CRect() = default;
    constexpr CRect(int l, int t, int r, int b) : left(l), top(t), right(r), bottom(b) {}
    // Origin (10, 20) with size (30, 40) gives right 40 and bottom 60, so column 40 is already
    // outside.
    constexpr CRect(CPoint topLeft, CSize size)
        : left(topLeft.x), top(topLeft.y), right(topLeft.x + size.cx), bottom(topLeft.y + size.cy) {}
    constexpr CRect(CPoint topLeft, CPoint bottomRight)
        : left(topLeft.x), top(topLeft.y), right(bottomRight.x), bottom(bottomRight.y) {}
    constexpr bool operator==(const CRect&) const = default;

    // Needs no + 1 because the right edge is excluded. Negative while the edges are reversed.
    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr CSize Size() const { return {right - left, bottom - top}; }
    constexpr CPoint TopLeft() const { return {left, top}; }
    constexpr CPoint BottomRight() const { return {right, bottom}; }
    // The division truncates toward zero: edges 0 and 5 give 2, edges -5 and 0 give -2.
    constexpr CPoint CenterPoint() const { return {(left + right) / 2, (top + bottom) / 2}; }
    // Empty when it has no area (width or height not positive).
    constexpr bool IsRectEmpty() const { return right <= left || bottom <= top; }
    // Stricter than empty: (5, 5, 5, 5) is empty but not null.
    constexpr bool IsRectNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    // Of two rectangles that share an edge, just one claims a point on it. An empty rectangle
    // contains no point.
    constexpr bool PtInRect(CPoint p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }

    constexpr void SetRect(int l, int t, int r, int b) { left = l; top = t; right = r; bottom = b; }
    constexpr void SetRectEmpty() { left = top = right = bottom = 0; }
    constexpr void OffsetRect(int dx, int dy) { left += dx; right += dx; top += dy; bottom += dy; }
    constexpr void OffsetRect(CPoint p) { OffsetRect(p.x, p.y); }
    constexpr void OffsetRect(CSize s) { OffsetRect(s.cx, s.cy); }
    // Keeps the size, since both edges of each axis move by the same difference.
    constexpr void MoveToXY(int x, int y) { OffsetRect(x - left, y - top); }
    constexpr void MoveToXY(CPoint p) { MoveToXY(p.x, p.y); }
    // Both sides move, so the width grows by twice dx and the height by twice dy.
    constexpr void InflateRect(int dx, int dy) { left -= dx; right += dx; top -= dy; bottom += dy; }
    constexpr void InflateRect(int l, int t, int r, int b) { left -= l; top -= t; right += r; bottom += b; }
    // Does not stop at zero: taking 4 from each side of the span 0 to 6 leaves 4 to 2, a width of
    // -2. Check IsRectEmpty before drawing into the result.
    constexpr void DeflateRect(int dx, int dy) { InflateRect(-dx, -dy); }
    constexpr void DeflateRect(int l, int t, int r, int b) { InflateRect(-l, -t, -r, -b); }
    constexpr void NormalizeRect() {
        if (left > right) { int t = left; left = right; right = t; }
        if (top > bottom) { int t = top; top = bottom; bottom = t; }
    }
    // The common part; an empty rectangle (all zero) and false when they do not overlap.
    constexpr bool IntersectRect(const CRect& a, const CRect& b) {
        // The inner edge of each pair: (0, 0, 10, 10) with (5, 5, 20, 20) gives (5, 5, 10, 10). It
        // is built apart from this object, so a or b may be this rectangle itself.
        CRect r(a.left > b.left ? a.left : b.left, a.top > b.top ? a.top : b.top,
                a.right < b.right ? a.right : b.right, a.bottom < b.bottom ? a.bottom : b.bottom);
        // Touching is not overlapping: spans 0 to 10 and 10 to 20 leave 10 to 10, which is empty.
        if (r.IsRectEmpty()) { SetRectEmpty(); return false; }
        *this = r;
        return true;
    }
    // The bounding rectangle; an empty operand does not count.
    constexpr bool UnionRect(const CRect& a, const CRect& b) {
        // Skipping empty operands keeps an all-zero rectangle from pulling the union to the
        // origin, so a union can be accumulated starting from CRect(). Two empty operands give all
        // zeros and false.
        if (a.IsRectEmpty()) { *this = b.IsRectEmpty() ? CRect() : b; return !IsRectEmpty(); }
        if (b.IsRectEmpty()) { *this = a; return true; }
        *this = CRect(a.left < b.left ? a.left : b.left, a.top < b.top ? a.top : b.top,
                      a.right > b.right ? a.right : b.right, a.bottom > b.bottom ? a.bottom : b.bottom);
        return true;
    }
    constexpr bool EqualRect(const CRect& r) const { return *this == r; }

    constexpr CRect& operator+=(CPoint p) { OffsetRect(p); return *this; }
    constexpr CRect& operator-=(CPoint p) { OffsetRect(-p.x, -p.y); return *this; }
    constexpr CRect operator+(CPoint p) const { CRect r = *this; r.OffsetRect(p); return r; }
    constexpr CRect operator-(CPoint p) const { CRect r = *this; r.OffsetRect(-p.x, -p.y); return r; }
    constexpr CRect operator&(const CRect& r) const { CRect o; o.IntersectRect(*this, r); return o; }
    constexpr CRect operator|(const CRect& r) const { CRect o; o.UnionRect(*this, r); return o; }
};
