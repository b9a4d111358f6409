#pragma once
// A 32-bit pixel surface (0x00RRGGBB, top-down rows, no padding): the backing store of every
// top-level window, of memory bitmaps, and the desktop canvas the back ends present.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Geometry.h"
#include "platform/UnsetAllocator.h"

class CSurface {
public:
    CSurface() = default;
    CSurface(int width, int height, std::uint32_t fill = 0);

    void Resize(int width, int height, std::uint32_t fill = 0); // contents are not kept
    // The same size change with the pixels left unset: for a caller that writes every pixel
    // before anything reads one.
    void ResizeForOverwrite(int width, int height);
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    CRect Bounds() const { return CRect(0, 0, m_width, m_height); }
    std::uint32_t* Row(int y) { return m_pixels.data() + static_cast<size_t>(y) * m_width; }
    const std::uint32_t* Row(int y) const { return m_pixels.data() + static_cast<size_t>(y) * m_width; }
    std::uint32_t GetPixel(int x, int y) const { return Row(y)[x]; }
    void SetPixel(int x, int y, std::uint32_t rgb) { Row(y)[x] = rgb; }
    std::uint32_t* Data() { return m_pixels.data(); }
    const std::uint32_t* Data() const { return m_pixels.data(); }

    void Fill(const CRect& rect, std::uint32_t rgb); // clipped to the surface
    // Copies src's rectangle so that its top-left lands on dest; clipped to both surfaces.
    void Blit(const CSurface& src, const CRect& srcRect, CPoint dest);

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint32_t, UnsetAllocator<std::uint32_t>> m_pixels;
};
