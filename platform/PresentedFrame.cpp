/*
 * Keeps a copy of the frame last taken from the desktop and reports the rectangles where the new
 * one differs, updating the copy as it compares. Consecutive changed rows grow into one band, and
 * AddBand joins bands when that costs few extra pixels. The rectangles count from the visible
 * area's top-left corner, and the next Update overwrites the returned list.
 */
#include "platform/PresentedFrame.h"

#include <algorithm>
#include <cstring>

#include "platform/HostView.h"

const std::vector<CRect>& CPresentedFrame::Update(const CSurface& desktop, const CRect& visible) {
    m_changed.clear();
    const int width = std::max(visible.Width(), 0);
    const int height = std::max(visible.Height(), 0);
    if (!m_valid || m_frame.Width() != width || m_frame.Height() != height) {
        CopyVisibleArea(desktop, visible, m_frame);
        m_valid = true;
        if (width > 0 && height > 0) m_changed.push_back(m_frame.Bounds());
        return m_changed;
    }

    const CRect inside = visible & desktop.Bounds();
    const bool whollyInside = inside == visible;
    if (!whollyInside) m_row.assign(static_cast<size_t>(width), 0);
    const size_t rowBytes = static_cast<size_t>(width) * sizeof(std::uint32_t);
    CRect band;
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* src;
        const int desktopY = visible.top + y;
        if (whollyInside) {
            src = desktop.Row(desktopY) + visible.left;
        } else {
            std::fill(m_row.begin(), m_row.end(), 0);
            // Pixels outside the desktop stay 0. With visible.left at -10 and inside.left at 0,
            // the desktop's pixels start at index 10.
            if (desktopY >= inside.top && desktopY < inside.bottom)
                std::memcpy(m_row.data() + (inside.left - visible.left), desktop.Row(desktopY) + inside.left,
                            static_cast<size_t>(inside.Width()) * sizeof(std::uint32_t));
            src = m_row.data();
        }
        std::uint32_t* dst = m_frame.Row(y);
        if (std::memcmp(src, dst, rowBytes) == 0) {
            if (!band.IsRectEmpty()) AddBand(band);
            band = CRect();
            continue;
        }
        int left = 0;
        // Neither scan checks bounds: the memcmp above has proved that some pixel differs, and
        // both stop there. Changes at 4 and 9 give left 4 and right 10.
        while (src[left] == dst[left])
            ++left;
        int right = width;
        while (src[right - 1] == dst[right - 1])
            --right;
        std::memcpy(dst + left, src + left, static_cast<size_t>(right - left) * sizeof(std::uint32_t));
        if (band.IsRectEmpty()) {
            band = CRect(left, y, right, y + 1);
        } else {
            // The band spans the columns of all its rows: 4 to 10 followed by 2 to 6 makes 2 to
            // 10.
            band.left = std::min(band.left, left);
            band.right = std::max(band.right, right);
            band.bottom = y + 1;
        }
    }
    if (!band.IsRectEmpty()) AddBand(band);

    if (m_changed.size() > static_cast<size_t>(kMaxRects)) {
        CRect all;
        for (const CRect& rect : m_changed)
            all = all | rect;
        m_changed.assign(1, all);
    }
    return m_changed;
}

void CPresentedFrame::AddBand(const CRect& band) {
    if (!m_changed.empty()) {
        CRect& above = m_changed.back();
        const CRect joined = above | band;
        // The pixels the joined rectangle covers beyond the two bands, which share no row. Bands
        // 10 wide in rows 0-1 and row 4 give 50 - 20 - 10 = 20.
        const long long added = static_cast<long long>(joined.Width()) * joined.Height() -
                                static_cast<long long>(above.Width()) * above.Height() -
                                static_cast<long long>(band.Width()) * band.Height();
        if (added <= kJoinPixels) {
            above = joined;
            return;
        }
    }
    m_changed.push_back(band);
}
