#pragma once
// The frame a host window last showed, kept to find what the next frame changes, so that only the
// changed rectangles go to the window's texture. Found by comparing pixels, not from the paints:
// a window that drew outside its paint messages, moved or scrolled is covered all the same.
#include <cstdint>
#include <vector>

#include "platform/Geometry.h"
#include "platform/Surface.h"

class CPresentedFrame {
public:
    // A separate rectangle costs about one upload call, which is worth this many pixels: changed
    // rows closer than that to the rectangle above join it.
    static constexpr int kJoinPixels = 4096;
    // More rectangles than this go as one, their bounding rectangle.
    static constexpr int kMaxRects = 8;

    // Takes the 'visible' rectangle of the desktop as the new frame (what lies outside the desktop
    // is black) and returns rectangles, in frame coordinates and top to bottom, that hold every
    // pixel that differs from the frame before: empty when nothing changed; the whole frame the
    // first time, after a change of size and after Invalidate.
    const std::vector<CRect>& Update(const CSurface& desktop, const CRect& visible);
    // The next Update returns the whole frame (the host lost what it showed).
    void Invalidate() { m_valid = false; }
    const CSurface& Frame() const { return m_frame; }

private:
    void AddBand(const CRect& band);

    CSurface m_frame;
    bool m_valid = false;
    std::vector<CRect> m_changed;
    std::vector<std::uint32_t> m_row; // a row of a frame that reaches outside the desktop
};
