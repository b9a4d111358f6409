/*
 * Checks a stored picture's header once, then turns its scan lines into 32-bit surface pixels on
 * request. Open must succeed before ConvertScan, since it sets the stride, band and palette that
 * the conversion relies on. The palette is copied, but the bits are only pointed at, so they must
 * outlive their use here.
 */
#include "platform/DibReader.h"

#include <algorithm>

#include "platform/PixelConvert.h"

bool CDibReader::Open(const BITMAPINFO* info, const void* bits, int firstScan, int scanCount) {
    if (!info || !bits) return false;
    const BITMAPINFOHEADER& h = info->bmiHeader;
    if (h.biCompression != BI_RGB || (h.biBitCount != 24 && h.biBitCount != 8)) return false;
    // INT32_MIN is refused because negating it below would overflow an int.
    if (h.biWidth <= 0 || h.biHeight == 0 || h.biHeight == INT32_MIN) return false;
    m_width = h.biWidth;
    m_topDown = h.biHeight < 0;
    m_height = m_topDown ? -h.biHeight : h.biHeight;
    m_bitCount = h.biBitCount;
    // Rounds a row up to whole 32-bit units: 5 pixels at 24 bits are 120 bits, (120 + 31) / 32
    // gives 4 units, so 16 bytes.
    m_stride = ((static_cast<long>(m_width) * m_bitCount + 31) / 32) * 4;
    m_bits = static_cast<const std::uint8_t*>(bits);
    m_firstScan = std::max(firstScan, 0);
    m_scanCount = scanCount < 0 ? m_height - m_firstScan : std::min(scanCount, m_height - m_firstScan);
    if (m_bitCount == 8) {
        // The palette follows the information header, however long the header says it is.
        const auto* colors = reinterpret_cast<const RGBQUAD*>(reinterpret_cast<const std::uint8_t*>(info) + h.biSize);
        const unsigned used = h.biClrUsed == 0 ? 256u : std::min(h.biClrUsed, 256u);
        for (unsigned i = 0; i < 256; ++i) {
            m_palette[i] = i < used ? (std::uint32_t(colors[i].rgbRed) << 16) |
                                          (std::uint32_t(colors[i].rgbGreen) << 8) | colors[i].rgbBlue
                                    : 0;
        }
    }
    return true;
}

void CDibReader::ConvertScan(int scan, int x, int count, std::uint32_t* out) const {
    if (count <= 0) return;
    const std::uint8_t* src = ScanBytes(scan);
    if (m_bitCount == 8) {
        src += x;
        for (int i = 0; i < count; ++i)
            out[i] = m_palette[src[i]];
        return;
    }
    ConvertBgr24ToXrgb32(src + static_cast<long>(x) * 3, out, count);
}
