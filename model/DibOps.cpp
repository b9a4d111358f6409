/*
 * Copies, fills, recolours, mirrors and saves rectangles of 24-bit bitmaps in memory. The
 * rectangle functions take coordinates counted from the top, turn them into the address of the
 * rectangle's bottom-left pixel and a stride, and hand these to row loops that step upward through
 * the picture, as rows are stored bottom first. Apart from the marker blit nothing clips, so
 * rectangles must lie inside their bitmaps. Overlapping copies act as if done pixel by pixel in
 * that order; the keyed ones use a row function chosen for the CPU.
 */
#include "model/DibOps.h"

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "model/DibOpsKeyed.h"
#include "model/Pixel24.h"
#include "platform/MoveBytes.h"

// The fill row loop treats runs of pixel bytes as little-endian words.
static_assert(std::endian::native == std::endian::little, "the 24-bit row loops assume a little-endian host");

namespace {

constexpr std::uint32_t kRgbMask = 0xFFFFFF;

// Row y of a run that starts at `start`; computed afresh so that no pointer steps past the
// block after the last row.
template <typename T> inline T* Row(T* start, int y, int stride) { return start + std::ptrdiff_t(y) * stride; }

// Copied with memcpy because pixel addresses are multiples of 3 from the row start and seldom
// aligned for a 32-bit store.
inline void Store32(BYTE* p, std::uint32_t v) { std::memcpy(p, &v, sizeof v); }

// Only the three colour bytes count; a caller's stray high byte must not make a colour unequal.
inline std::uint32_t Rgb(int color) { return std::uint32_t(color) & kRgbMask; }

// True when writing the destination row would overwrite source bytes of the same row that are
// still to be read: the one overlap where a bulk copy differs from copying pixel by pixel.
inline bool WritesAheadOfReads(const BYTE* src, const BYTE* dst, std::size_t rowBytes) {
    // Compared as integers, since the two pointers may belong to different blocks. With rows of 12
    // bytes, a destination 3 bytes after the source gives true; one 12 bytes after it, or before
    // it, gives false.
    const auto s = reinterpret_cast<std::uintptr_t>(src);
    const auto d = reinterpret_cast<std::uintptr_t>(dst);
    return d > s && d - s < rowBytes;
}

// A keyed row strictly one pixel after the other, for a row whose writes run into its own
// unread source, which the row forms of DibOpsKeyed.h, reading blocks ahead, would see changed.
template <bool kStencil> void KeyedRowInOrder(const BYTE* s, BYTE* d, int width, std::uint32_t key) {
    for (int x = 0; x < width; ++x, s += 3, d += 3) {
        const std::uint32_t pixel = pixel24::Read(s);
        const std::uint32_t test = kStencil ? pixel24::Read(d) : pixel;
        // Without the stencil a source pixel equal to the key is skipped and the others are
        // written. With it the destination is tested instead, and only pixels that hold the key
        // are replaced.
        if ((test == key) == kStencil) { pixel24::Write(d, pixel); }
    }
}

// The overlap is tested for each row, because with different strides the distance between source
// and destination changes from row to row. The row function must follow the same rule as kStencil,
// or overlapping rows would come out differently from the rest.
template <bool kStencil>
void CopyKeyedRows(KeyedRowFn row, const BYTE* src, BYTE* dst, int srcStride, int dstStride, int width, int rows,
                   int key) {
    if (width <= 0) { return; }
    const std::size_t rowBytes = std::size_t(width) * 3;
    const std::uint32_t k = Rgb(key);
    for (int y = 0; y < rows; ++y) {
        const BYTE* s = Row(src, y, srcStride);
        BYTE* d = Row(dst, y, dstStride);
        if (WritesAheadOfReads(s, d, rowBytes)) {
            KeyedRowInOrder<kStencil>(s, d, width, k);
        } else {
            row(s, d, width, k);
        }
    }
}

// The widest form the CPU runs.
const KeyedRowForms& BestKeyedRows() {
    // Chosen once, on the first call, and kept. Taking the last level relies on KeyedRowLevels
    // being ordered from narrowest to widest and never empty.
    static const KeyedRowForms forms = GetKeyedRowForms(KeyedRowLevels().back());
    return forms;
}

inline BYTE* RectStart(const BITMAPINFOHEADER* header, BYTE* bits, const CRect& rect) {
    return bits + GetDibRectOffset(header, rect);
}

inline const BYTE* RectStart(const BITMAPINFOHEADER* header, const BYTE* bits, const CRect& rect) {
    return bits + GetDibRectOffset(header, rect);
}

} // namespace

// --- address arithmetic

int GetDibStride(const BITMAPINFOHEADER* header) {
    // A zero or negative (top-down) height gives no quotient, as the unsigned division of the
    // two header fields does for any negative height, and the padded width is used.
    if (header->biHeight > 0) {
        // The image size wins over the width, so rows with unusual padding are still stepped
        // correctly: 48 bytes over 3 rows give 16. An image size of 0, which uncompressed bitmaps
        // may carry, gives 0 and falls through to the padded width.
        const int quotient = int(header->biSizeImage / std::uint32_t(header->biHeight));
        if (quotient != 0) { return quotient; }
    }
    // Rows are padded to a multiple of 4 bytes: a width of 5 takes 15 bytes at 24 bits, rounded up
    // to 16, and 5 bytes at 8 bits, rounded up to 8. Other depths give 0.
    switch (header->biBitCount) {
    case 24:
        return (header->biWidth * 3 + 3) & ~3;
    case 8:
        return (header->biWidth + 3) & ~3;
    default:
        return 0;
    }
}

// rect.bottom is one past the last line, so height - bottom is that line's row counted from the
// end of the picture. With a height of 100, a stride of 2400, a bottom of 30 and a left of 10, the
// offset is 2400 * 70 + 30 = 168030.
int GetDibRectOffset(const BITMAPINFOHEADER* header, const CRect& rect) {
    return GetDibStride(header) * (header->biHeight - rect.bottom) + rect.left * 3;
}

// The extra - 1 is there because a point names its own line, while a rectangle's bottom names the
// line after. In a height of 100, y = 29 and bottom = 30 both give row 70.
int GetDibPixelOffset(const BITMAPINFOHEADER* header, CPoint point) {
    return GetDibStride(header) * (header->biHeight - point.y - 1) + point.x * 3;
}

// Bands are counted from the top, and the offset is that of a band's lowest line, where an upward
// row loop starts. For a height of 600 and bands of 100, band 0 starts at row 500 and band 5 at
// row 0.
int GetDibBandOffset(int height, int stride, int band, int bandHeight) {
    return stride * (height - (band + 1) * bandHeight);
}

// --- rectangle operations

void CopyDibRect(const BITMAPINFOHEADER* srcHeader, const BITMAPINFOHEADER* dstHeader, const BYTE* srcBits,
                 BYTE* dstBits, const CRect& srcRect, const CRect& dstRect) {
    // The size comes from srcRect alone; of dstRect only the left and the bottom count. A
    // destination of another height is therefore lined up at its bottom edge, not at its top.
    CopyPixels24(RectStart(srcHeader, srcBits, srcRect), RectStart(dstHeader, dstBits, dstRect),
                 GetDibStride(srcHeader), GetDibStride(dstHeader), srcRect.Width(), srcRect.Height());
}

// Rows are copied from the rectangle's lowest line upward. A shift down the screen thus reads each
// line before it is overwritten, while a shift up by less than the height repeats lines already
// copied.
void CopyDibRectWithin(const BITMAPINFOHEADER* header, BYTE* bits, const CRect& srcRect, const CRect& dstRect) {
    CopyDibRect(header, header, bits, bits, srcRect, dstRect);
}

void CopyDibRectKeyed(const BITMAPINFOHEADER* srcHeader, const BITMAPINFOHEADER* dstHeader, const BYTE* srcBits,
                      BYTE* dstBits, const CRect& srcRect, const CRect& dstRect, int key) {
    CopyPixels24Keyed(RectStart(srcHeader, srcBits, srcRect), RectStart(dstHeader, dstBits, dstRect),
                      GetDibStride(srcHeader), GetDibStride(dstHeader), srcRect.Width(), srcRect.Height(), key);
}

void CopyDibRectKeyedWithin(const BITMAPINFOHEADER* header, BYTE* bits, const CRect& srcRect, const CRect& dstRect,
                            int key) {
    CopyDibRectKeyed(header, header, bits, bits, srcRect, dstRect, key);
}

// The destination takes the source's size, which keeps the point as the top-left corner even
// though copying starts at the bottom.
void CopyDibRectKeyedTo(const BITMAPINFOHEADER* srcHeader, const BITMAPINFOHEADER* dstHeader, const BYTE* srcBits,
                        BYTE* dstBits, const CRect& srcRect, CPoint dstPoint, int key) {
    CopyDibRectKeyed(srcHeader, dstHeader, srcBits, dstBits, srcRect, CRect(dstPoint, srcRect.Size()), key);
}

void CopyDibRectKeyedFrom(const BITMAPINFOHEADER* srcHeader, const BITMAPINFOHEADER* dstHeader, const BYTE* srcBits,
                          BYTE* dstBits, CPoint srcPoint, const CRect& dstRect, int key) {
    CopyDibRectKeyed(srcHeader, dstHeader, srcBits, dstBits, CRect(srcPoint, dstRect.Size()), dstRect, key);
}

// The reverse of the keyed copy: the key is looked for in the destination, so the source shows
// only where the key colour was painted before.
void CopyDibRectIntoKey(const BITMAPINFOHEADER* srcHeader, const BITMAPINFOHEADER* dstHeader, const BYTE* srcBits,
                        BYTE* dstBits, const CRect& srcRect, const CRect& dstRect, int key) {
    CopyPixels24IntoKey(RectStart(srcHeader, srcBits, srcRect), RectStart(dstHeader, dstBits, dstRect),
                        GetDibStride(srcHeader), GetDibStride(dstHeader), srcRect.Width(), srcRect.Height(), key);
}

void ClearDibRect(const BITMAPINFOHEADER* header, BYTE* bits, const CRect& rect) {
    ClearPixels24(RectStart(header, bits, rect), rect.Width(), rect.Height(), GetDibStride(header));
}

void FillDibRect(const BITMAPINFOHEADER* header, BYTE* bits, const CRect& rect, int color) {
    if (rect.IsRectEmpty()) { return; }
    FillPixels24(RectStart(header, bits, rect), rect.Width(), rect.Height(), GetDibStride(header), color);
}

void ReplaceDibColor(const BITMAPINFOHEADER* header, BYTE* bits, const CRect& rect, int oldColor, int newColor) {
    if (rect.IsRectEmpty()) { return; }
    ReplacePixels24(RectStart(header, bits, rect), rect.Width(), rect.Height(), GetDibStride(header), oldColor,
                    newColor);
}

void DarkenDibRect(const BITMAPINFOHEADER* header, BYTE* bits, const CRect& rect) {
    HalvePixels24(RectStart(header, bits, rect), rect.Width(), GetDibStride(header), rect.Height());
}

void FrameDibRect(const BITMAPINFOHEADER* header, BYTE* bits, const CRect& rect, int color) {
    const int stride = GetDibStride(header);
    const int width = rect.Width();
    const int height = rect.Height();
    DrawHLine24(bits + GetDibPixelOffset(header, CPoint(rect.left, rect.top)), width, color);
    DrawHLine24(bits + GetDibPixelOffset(header, CPoint(rect.left, rect.bottom - 1)), width, color);
    // The vertical lines start at the bottom line, because DrawVLine24 adds the stride at each
    // step and so climbs the picture. The corners are written twice with the same colour.
    DrawVLine24(bits + GetDibPixelOffset(header, CPoint(rect.left, rect.bottom - 1)), height, stride, color);
    DrawVLine24(bits + GetDibPixelOffset(header, CPoint(rect.right - 1, rect.bottom - 1)), height, stride, color);
}

// Swaps left and right over the full bitmap. A negative height gives no rows, so a top-down bitmap
// is left unchanged.
void MirrorDib(const BITMAPINFOHEADER* header, BYTE* bits) {
    MirrorPixels24(bits, header->biWidth, header->biHeight, GetDibStride(header));
}

// The buffer holds the rows bottom line first without padding: 10 by 4 pixels need 120 bytes, and
// a caller's own buffer must be that large. One allocated here passes to the caller, who must
// release it with free; null means the allocation failed.
BYTE* SaveDibRect(const BITMAPINFOHEADER* header, const BYTE* bits, const CRect& rect, BYTE* buffer) {
    const int width = rect.Width();
    const int height = rect.Height();
    if (buffer == nullptr) {
        buffer = static_cast<BYTE*>(std::malloc(std::size_t(width) * 3 * std::size_t(height)));
        if (buffer == nullptr) { return nullptr; }
    }
    ReadPixels24(RectStart(header, bits, rect), width, GetDibStride(header), height, buffer);
    return buffer;
}

// The rectangle must have the width and height it was saved with, as the buffer records neither.
// Its position may differ.
void RestoreDibRect(const BITMAPINFOHEADER* header, BYTE* bits, const CRect& rect, const BYTE* buffer) {
    WritePixels24(RectStart(header, bits, rect), rect.Width(), GetDibStride(header), rect.Height(), buffer);
}

bool IsDibPixelColor(const BITMAPINFOHEADER* header, const BYTE* bits, CPoint point, int color) {
    return IsPixel24Color(bits + GetDibPixelOffset(header, point), color);
}

void FillDibTableRow(const BITMAPINFOHEADER* header, BYTE* bits, const CRect& rect, bool skipFirstLine) {
    CRect fill = rect;
    if (skipFirstLine) { fill.top += 1; }
    FillDibRect(header, bits, fill, kTableRowColor);
}

void EraseDibTableRow(const BITMAPINFOHEADER* header, BYTE* bits, const CRect& rect, bool skipFirstLine) {
    FillDibTableRow(header, bits, rect, skipFirstLine);
    const CRect inner(rect.left, rect.top + 2, rect.right, rect.bottom - 2);
    if (!inner.IsRectEmpty()) { ClearDibRect(header, bits, inner); }
}

// --- row loops

void CopyPixels24(const BYTE* src, BYTE* dst, int srcStride, int dstStride, int width, int rows) {
    if (width <= 0) { return; }
    const std::size_t rowBytes = std::size_t(width) * 3;
    // Rows without padding between them, as in a whole screen of 800 pixels: one block.
    if (rows > 1 && srcStride == dstStride && std::size_t(srcStride) == rowBytes) {
        const std::size_t blockBytes = rowBytes * std::size_t(rows);
        // The overlap test covers the whole block here, not one row. MoveBytes would keep the
        // source intact where the row loop reads rows it has just written, so such copies go on to
        // the loop.
        if (!WritesAheadOfReads(src, dst, blockBytes)) {
            MoveBytes(dst, src, blockBytes);
            return;
        }
    }
    for (int y = 0; y < rows; ++y) {
        const BYTE* s = Row(src, y, srcStride);
        BYTE* d = Row(dst, y, dstStride);
        if (WritesAheadOfReads(s, d, rowBytes)) {
            // A pixel written here may be read again later in the row: with the destination one
            // pixel after the source, the first pixel spreads over the whole row.
            for (int x = 0; x < width; ++x, s += 3, d += 3) {
                pixel24::Write(d, pixel24::Read(s));
            }
        } else {
            // A destination just behind its source in the same row is a plain shift.
            MoveBytes(d, s, rowBytes);
        }
    }
}

void CopyPixels24Keyed(const BYTE* src, BYTE* dst, int srcStride, int dstStride, int width, int rows, int key) {
    CopyKeyedRows<false>(BestKeyedRows().keyed, src, dst, srcStride, dstStride, width, rows, key);
}

void CopyPixels24IntoKey(const BYTE* src, BYTE* dst, int srcStride, int dstStride, int width, int rows, int key) {
    CopyKeyedRows<true>(BestKeyedRows().intoKey, src, dst, srcStride, dstStride, width, rows, key);
}

// Takes the level from the caller instead of the widest one, so that forms can be run side by side
// on the same pixels. The level must be one the CPU can run.
void CopyPixels24KeyedAt(SimdLevel level, const BYTE* src, BYTE* dst, int srcStride, int dstStride, int width, int rows,
                         int key) {
    CopyKeyedRows<false>(GetKeyedRowForms(level).keyed, src, dst, srcStride, dstStride, width, rows, key);
}

void CopyPixels24IntoKeyAt(SimdLevel level, const BYTE* src, BYTE* dst, int srcStride, int dstStride, int width,
                           int rows, int key) {
    CopyKeyedRows<true>(GetKeyedRowForms(level).intoKey, src, dst, srcStride, dstStride, width, rows, key);
}

void ClearPixels24(BYTE* start, int width, int rows, int stride) {
    if (width <= 0) { return; }
    for (int y = 0; y < rows; ++y) {
        std::memset(Row(start, y, stride), 0, std::size_t(width) * 3);
    }
}

void FillPixels24(BYTE* start, int width, int rows, int stride, int color) {
    const std::uint32_t c = Rgb(color);
    // Four pixels of the colour as three words.
    const std::uint32_t w0 = c | c << 24;
    // For the colour 0x332211 the words are 0x11332211, 0x22113322 and 0x33221133, which lie in
    // memory as 11 22 33 four times over. This needs the high byte of c to be 0, as Rgb leaves it.
    const std::uint32_t w1 = c >> 8 | c << 16;
    const std::uint32_t w2 = c >> 16 | c << 8;
    for (int y = 0; y < rows; ++y) {
        BYTE* p = Row(start, y, stride);
        int x = 0;
        for (; x + 4 <= width; x += 4, p += 12) {
            Store32(p, w0);
            Store32(p + 4, w1);
            Store32(p + 8, w2);
        }
        // The one to three pixels left over are written singly, so that no word reaches past the
        // row. A width of 10 takes two groups of four and two single pixels.
        for (; x < width; ++x, p += 3) {
            pixel24::Write(p, c);
        }
    }
}

void ReplacePixels24(BYTE* start, int width, int rows, int stride, int oldColor, int newColor) {
    const std::uint32_t from = Rgb(oldColor);
    const std::uint32_t to = Rgb(newColor);
    for (int y = 0; y < rows; ++y) {
        BYTE* p = Row(start, y, stride);
        for (int x = 0; x < width; ++x, p += 3) {
            if (pixel24::Read(p) == from) { pixel24::Write(p, to); }
        }
    }
}

// Halves each colour byte on its own, rounding down: 255 becomes 127 and 1 becomes 0. Here and in
// ReadPixels24 and WritePixels24 the stride comes before the rows, unlike in the fill, clear and
// replace loops; the compiler will not notice a swap, as both are int.
void HalvePixels24(BYTE* start, int width, int stride, int rows) {
    const int rowBytes = width * 3;
    for (int y = 0; y < rows; ++y) {
        BYTE* p = Row(start, y, stride);
        for (int i = 0; i < rowBytes; ++i) {
            p[i] = BYTE(p[i] >> 1);
        }
    }
}

void MirrorPixels24(BYTE* bits, int width, int rows, int stride) {
    for (int y = 0; y < rows; ++y) {
        BYTE* left = Row(bits, y, stride);
        BYTE* right = left + (width - 1) * 3;
        // The two ends swap and move inward until they meet. For a width of 5, pixels 0 and 4 then
        // 1 and 3 change places, and pixel 2 stays; padding bytes are not touched.
        for (; left < right; left += 3, right -= 3) {
            const std::uint32_t l = pixel24::Read(left);
            pixel24::Write(left, pixel24::Read(right));
            pixel24::Write(right, l);
        }
    }
}

void ReadPixels24(const BYTE* start, int width, int stride, int rows, BYTE* buffer) {
    if (width <= 0) { return; }
    const std::size_t rowBytes = std::size_t(width) * 3;
    // Only the bitmap side steps by the stride; the buffer side steps by the bare row length,
    // which drops the padding. WritePixels24 must use the same layout to put the rows back.
    for (int y = 0; y < rows; ++y) {
        std::memcpy(buffer + y * rowBytes, Row(start, y, stride), rowBytes);
    }
}

void WritePixels24(BYTE* start, int width, int stride, int rows, const BYTE* buffer) {
    if (width <= 0) { return; }
    const std::size_t rowBytes = std::size_t(width) * 3;
    for (int y = 0; y < rows; ++y) {
        std::memcpy(Row(start, y, stride), buffer + y * rowBytes, rowBytes);
    }
}

void DrawHLine24(BYTE* start, int count, int color) {
    const std::uint32_t c = Rgb(color);
    for (int i = 0; i < count; ++i, start += 3) {
        pixel24::Write(start, c);
    }
}

void DrawVLine24(BYTE* start, int count, int stride, int color) {
    const std::uint32_t c = Rgb(color);
    for (int i = 0; i < count; ++i) {
        pixel24::Write(Row(start, i, stride), c);
    }
}

// Only the colour argument needs masking, as a pixel read from three bytes has no high byte.
bool IsPixel24Color(const BYTE* pixel, int color) { return pixel24::Read(pixel) == Rgb(color); }

// --- other

void CopyDwords(const void* src, void* dst, std::size_t count) { MoveBytes(dst, src, count * 4); }

void BlitMarker6x6(const BYTE* src, BYTE* dst, int srcStride, int dstStride, int dstLength, BYTE* dstStart) {
    constexpr int kSize = 6;
    // Compared as integers: a marker hanging over the bitmap's first or last row has `dst`
    // pointing outside the block, and only addresses inside it may become pointers again.
    const auto low = reinterpret_cast<std::uintptr_t>(dstStart);
    const std::uintptr_t high = low + std::uintptr_t(dstLength);
    const auto base = reinterpret_cast<std::uintptr_t>(dst);
    for (int y = 0; y < kSize; ++y) {
        const BYTE* s = Row(src, y, srcStride);
        for (int x = 0; x < kSize; ++x, s += 3) {
            const std::uint32_t pixel = pixel24::Read(s);
            // Black is the marker's transparent colour, so these pixels leave the destination as
            // it is.
            if (pixel == 0) { continue; }
            // A pixel straddling the end would spill its last bytes past the block.
            const std::uintptr_t at = base + std::uintptr_t(std::intptr_t(y) * dstStride + x * 3);
            // In a block of 12 bytes a pixel at offset 9 is written and one at offset 10 is not.
            // The address is rebuilt from dstStart, so the pointer written through stays inside
            // the block.
            if (at >= low && at + 3 <= high) { pixel24::Write(dstStart + (at - low), pixel); }
        }
    }
}
