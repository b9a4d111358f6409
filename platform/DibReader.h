#pragma once
// Reads the pictures the game keeps as a header block (information header and palette) and a
// bits block: 24-bit or 8-bit palettised, uncompressed, rows padded to 4 bytes, bottom-up, or
// top-down when the height is negative. Used wherever such a picture reaches a surface.
//
// Scan lines are counted in the order they are stored, which is also the DIB's own y axis (its
// origin is the lower-left corner of a bottom-up picture, the upper-left of a top-down one).
#include <cstdint>

#include "platform/Dib.h"

class CDibReader {
public:
    // The bits may hold only the scan lines firstScan .. firstScan + scanCount - 1 (a band); a
    // negative scanCount means all of them. False for what we do not draw (other depths,
    // compression, an empty size, missing pointers).
    bool Open(const BITMAPINFO* info, const void* bits, int firstScan = 0, int scanCount = -1);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool IsTopDown() const { return m_topDown; }
    // The scan line that shows the picture row counted from the top.
    int ScanOfRow(int row) const { return m_topDown ? row : m_height - 1 - row; }
    bool HasScan(int scan) const { return scan >= m_firstScan && scan < m_firstScan + m_scanCount; }
    // count pixels of a scan line from x as surface pixels (0x00RRGGBB). The range must lie inside
    // the picture and the scan inside the band.
    void ConvertScan(int scan, int x, int count, std::uint32_t* out) const;

private:
    const std::uint8_t* ScanBytes(int scan) const { return m_bits + static_cast<long>(scan - m_firstScan) * m_stride; }

    int m_width = 0;
    int m_height = 0;
    int m_bitCount = 0;
    bool m_topDown = false;
    long m_stride = 0;
    int m_firstScan = 0;
    int m_scanCount = 0;
    const std::uint8_t* m_bits = nullptr;
    std::uint32_t m_palette[256] = {};
};
