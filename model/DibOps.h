#pragma once
// Drawing on 24-bit bottom-up memory bitmaps: every screen is composed in memory with these
// before the finished picture goes to the device, many times per animation frame.
//
// A bitmap is the header block (information header, then palette) and the bits block of
// LoadBitmapFile. Rectangles and points are image coordinates (y grows downwards, right and
// bottom exclusive); the first row in memory is the image's bottom row. A colour is 0xRRGGBB,
// stored in a pixel as the bytes blue, green, red; writing or comparing a colour touches those
// three bytes and nothing else.
//
// Nothing here clips or checks sizes: rectangles lie inside their bitmaps and are at least one
// pixel wide and high (fill and replace also accept an empty one). BlitMarker6x6 alone clips.
#include <cstddef>

#include "model/BitmapFile.h"
#include "platform/Geometry.h"
#include "platform/Types.h"

// --- address arithmetic

// Bytes per row: the image size over the height when that is not zero, else the padded width.
int GetDibStride(const BITMAPINFOHEADER* header);
// Offset of the rectangle's bottom-left pixel, its first pixel in memory.
int GetDibRectOffset(const BITMAPINFOHEADER* header, const CRect& rect);
int GetDibPixelOffset(const BITMAPINFOHEADER* header, CPoint point);
// Offset of the first row in memory of strip `band` (counted from the top) of a sprite sheet
// cut into strips of `bandHeight` rows.
int GetDibBandOffset(int height, int stride, int band, int bandHeight);

// --- rectangle operations
// Copies put the source rectangle's bottom-left pixel on the destination rectangle's
// bottom-left pixel and copy the source rectangle's size.

void CopyDibRect(const BITMAPINFOHEADER* srcHeader, const BITMAPINFOHEADER* dstHeader, const BYTE* srcBits,
                 BYTE* dstBits, const CRect& srcRect, const CRect& dstRect);
void CopyDibRectWithin(const BITMAPINFOHEADER* header, BYTE* bits, const CRect& srcRect, const CRect& dstRect);
// Source pixels of the key colour are transparent.
void CopyDibRectKeyed(const BITMAPINFOHEADER* srcHeader, const BITMAPINFOHEADER* dstHeader, const BYTE* srcBits,
                      BYTE* dstBits, const CRect& srcRect, const CRect& dstRect, int key);
void CopyDibRectKeyedWithin(const BITMAPINFOHEADER* header, BYTE* bits, const CRect& srcRect, const CRect& dstRect,
                            int key);
// The destination is the source rectangle's size at the point.
void CopyDibRectKeyedTo(const BITMAPINFOHEADER* srcHeader, const BITMAPINFOHEADER* dstHeader, const BYTE* srcBits,
                        BYTE* dstBits, const CRect& srcRect, CPoint dstPoint, int key);
// The source is the destination rectangle's size at the point.
void CopyDibRectKeyedFrom(const BITMAPINFOHEADER* srcHeader, const BITMAPINFOHEADER* dstHeader, const BYTE* srcBits,
                          BYTE* dstBits, CPoint srcPoint, const CRect& dstRect, int key);
// Paints into a stencil: a source pixel is copied only where the destination has the key colour.
void CopyDibRectIntoKey(const BITMAPINFOHEADER* srcHeader, const BITMAPINFOHEADER* dstHeader, const BYTE* srcBits,
                        BYTE* dstBits, const CRect& srcRect, const CRect& dstRect, int key);

void ClearDibRect(const BITMAPINFOHEADER* header, BYTE* bits, const CRect& rect);
void FillDibRect(const BITMAPINFOHEADER* header, BYTE* bits, const CRect& rect, int color);
void ReplaceDibColor(const BITMAPINFOHEADER* header, BYTE* bits, const CRect& rect, int oldColor, int newColor);
// Halves each colour byte.
void DarkenDibRect(const BITMAPINFOHEADER* header, BYTE* bits, const CRect& rect);
// One-pixel frame on the inside edge of the rectangle.
void FrameDibRect(const BITMAPINFOHEADER* header, BYTE* bits, const CRect& rect, int color);
// Mirrors the whole bitmap left to right in place.
void MirrorDib(const BITMAPINFOHEADER* header, BYTE* bits);
// Copies the rectangle into width × 3 × height bytes, bottom row first, rows unpadded. A null
// buffer is allocated with malloc; the caller frees it.
BYTE* SaveDibRect(const BITMAPINFOHEADER* header, const BYTE* bits, const CRect& rect, BYTE* buffer);
void RestoreDibRect(const BITMAPINFOHEADER* header, BYTE* bits, const CRect& rect, const BYTE* buffer);
bool IsDibPixelColor(const BITMAPINFOHEADER* header, const BYTE* bits, CPoint point, int color);

// The teal of the list screens' table rows.
constexpr int kTableRowColor = 0x0D4F5F;
void FillDibTableRow(const BITMAPINFOHEADER* header, BYTE* bits, const CRect& rect, bool skipFirstLine);
// Fills like FillDibTableRow, then blacks out rows top + 2 to bottom − 2, leaving the borders.
void EraseDibTableRow(const BITMAPINFOHEADER* header, BYTE* bits, const CRect& rect, bool skipFirstLine);

// --- row loops
// Each starts at a byte address, works on `width` pixels of a row and goes on `rows` rows,
// the next row `stride` bytes on (+stride is one image row up).

// Pixels are copied in memory order, so overlapping areas of one bitmap smear as they would
// pixel by pixel.
void CopyPixels24(const BYTE* src, BYTE* dst, int srcStride, int dstStride, int width, int rows);
void CopyPixels24Keyed(const BYTE* src, BYTE* dst, int srcStride, int dstStride, int width, int rows, int key);
void CopyPixels24IntoKey(const BYTE* src, BYTE* dst, int srcStride, int dstStride, int width, int rows, int key);
void ClearPixels24(BYTE* start, int width, int rows, int stride);
void FillPixels24(BYTE* start, int width, int rows, int stride, int color);
void ReplacePixels24(BYTE* start, int width, int rows, int stride, int oldColor, int newColor);
void HalvePixels24(BYTE* start, int width, int stride, int rows);
void MirrorPixels24(BYTE* bits, int width, int rows, int stride);
void ReadPixels24(const BYTE* start, int width, int stride, int rows, BYTE* buffer);
void WritePixels24(BYTE* start, int width, int stride, int rows, const BYTE* buffer);
// `count` pixels to the right.
void DrawHLine24(BYTE* start, int count, int color);
// `count` pixels from the start on, one stride apart.
void DrawVLine24(BYTE* start, int count, int stride, int color);
bool IsPixel24Color(const BYTE* pixel, int color);

// --- other

// Copies `count` 32-bit words: a whole bits block at once.
void CopyDwords(const void* src, void* dst, std::size_t count);
// Copies a 6 × 6 map marker, black source pixels transparent, writing only destination pixels
// that lie wholly inside [dstStart, dstStart + dstLength): a marker at the map's edge is cut
// off there. `dst` may point outside that range.
void BlitMarker6x6(const BYTE* src, BYTE* dst, int srcStride, int dstStride, int dstLength, BYTE* dstStart);
