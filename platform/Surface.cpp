#include "platform/Surface.h"

#include <algorithm>
#include <cstring>

#include "platform/MoveBytes.h"

CSurface::CSurface(int width, int height, std::uint32_t fill) { Resize(width, height, fill); }

void CSurface::Resize(int width, int height, std::uint32_t fill) {
    // The pixels are taken unset and then filled at once: a fill of black is one memset, any
    // other colour one row copied down, where an assignment of the vector stores a pixel at a time.
    ResizeForOverwrite(width, height);
    if (m_pixels.empty()) return;
    if (fill == 0) {
        std::memset(m_pixels.data(), 0, m_pixels.size() * sizeof(std::uint32_t));
        return;
    }
    Fill(Bounds(), fill);
}

void CSurface::ResizeForOverwrite(int width, int height) {
    // A negative size would wrap to a huge allocation; treat it as nothing to hold.
    m_width = std::max(width, 0);
    m_height = std::max(height, 0);
    // Emptied first, so that a larger block is taken without copying the old pixels into it.
    m_pixels.clear();
    m_pixels.resize(static_cast<size_t>(m_width) * static_cast<size_t>(m_height));
}

void CSurface::Fill(const CRect& rect, std::uint32_t rgb) {
    CRect r = rect & Bounds();
    if (r.IsRectEmpty()) return;
    const size_t count = static_cast<size_t>(r.Width());
    // Rows of a few pixels are filled pixel by pixel; wider ones copy the first row filled, which
    // stores many pixels at a time where the fill stores one.
    constexpr size_t kCopiedRow = 16;
    if (count < kCopiedRow) {
        for (int y = r.top; y < r.bottom; ++y)
            std::fill_n(Row(y) + r.left, count, rgb);
        return;
    }
    const std::uint32_t* first = Row(r.top) + r.left;
    std::fill_n(Row(r.top) + r.left, count, rgb);
    for (int y = r.top + 1; y < r.bottom; ++y)
        std::memcpy(Row(y) + r.left, first, count * sizeof(std::uint32_t));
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
            MoveBytes(Row(d.top + row) + d.left, src.Row(sy + row) + sx, bytes);
        return;
    }
    for (int row = 0; row < d.Height(); ++row)
        MoveBytes(Row(d.top + row) + d.left, src.Row(sy + row) + sx, bytes);
}
