#include "platform/Surface.h"

#include <algorithm>
#include <cstring>

CSurface::CSurface(int width, int height, std::uint32_t fill) { Resize(width, height, fill); }

void CSurface::Resize(int width, int height, std::uint32_t fill) {
    // A negative size would wrap to a huge allocation; treat it as nothing to hold.
    m_width = std::max(width, 0);
    m_height = std::max(height, 0);
    m_pixels.assign(static_cast<size_t>(m_width) * static_cast<size_t>(m_height), fill);
}

void CSurface::Fill(const CRect& rect, std::uint32_t rgb) {
    CRect r = rect & Bounds();
    if (r.IsRectEmpty()) return;
    const size_t count = static_cast<size_t>(r.Width());
    for (int y = r.top; y < r.bottom; ++y)
        std::fill_n(Row(y) + r.left, count, rgb);
}

void CSurface::Blit(const CSurface& src, const CRect& srcRect, CPoint dest) {
    // Clip the source to its surface, shifting the destination with it, then clip the
    // destination and shift the source back the same way.
    CRect s = srcRect & src.Bounds();
    if (s.IsRectEmpty()) return;
    dest.Offset(s.left - srcRect.left, s.top - srcRect.top);
    CRect d = CRect(dest, s.Size()) & Bounds();
    if (d.IsRectEmpty()) return;
    const int sx = s.left + (d.left - dest.x);
    const int sy = s.top + (d.top - dest.y);
    const size_t bytes = static_cast<size_t>(d.Width()) * sizeof(std::uint32_t);
    if (&src == this && sy < d.top) {
        // Overlapping copy within one surface downwards: walk rows from the bottom.
        for (int row = d.Height() - 1; row >= 0; --row)
            std::memmove(Row(d.top + row) + d.left, src.Row(sy + row) + sx, bytes);
        return;
    }
    for (int row = 0; row < d.Height(); ++row)
        std::memmove(Row(d.top + row) + d.left, src.Row(sy + row) + sx, bytes);
}
