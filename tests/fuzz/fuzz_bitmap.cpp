// Feeds arbitrary bytes to the .bmp reader: it must refuse what it cannot read without touching
// memory it does not own, and hand back blocks as large as their headers say, rows bottom-up.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "model/AppHelpers.h"
#include "model/DibOps.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    BITMAPINFOHEADER* header = nullptr;
    BYTE* bits = nullptr;
    BITMAPFILEHEADER fileHeader;
    if (LoadBitmapFromMemory(data, size, &header, &bits, &fileHeader) == 0) {
        if (header != nullptr || bits != nullptr) std::abort();
        return 0;
    }
    if (header == nullptr || bits == nullptr) std::abort();
    // Every bitmap operation counts rows from the bottom: what loads is held bottom-up.
    if (header->biHeight <= 0) std::abort();

    // Touch the last byte of every length the bitmap operations derive from the header, so that
    // the sanitizers see a block shorter than it claims.
    const int64_t height = header->biHeight < 0 ? -int64_t{header->biHeight} : header->biHeight;
    const int64_t stride = (int64_t{header->biWidth} * header->biBitCount + 31) / 32 * 4;
    volatile BYTE sink = bits[stride * height - 1];
    if (header->biSizeImage != 0) sink = bits[header->biSizeImage - 1];
    const int palette = GetDibPaletteSize(header);
    if (palette > 0) sink = reinterpret_cast<const BYTE*>(header)[sizeof(BITMAPINFOHEADER) + 4 * palette - 1];
    (void)sink;
    // A 24-bit picture copied onto itself whole: the rows the copies address lie inside the block.
    if (header->biBitCount == 24) {
        const CRect whole(0, 0, header->biWidth, header->biHeight);
        CopyDibRectWithin(header, bits, whole, whole);
    }

    // The same file read again into the blocks it just filled must fit them.
    if (LoadBitmapIntoFromMemory(data, size, header, bits) != 1) std::abort();

    FreeAndNull(&header);
    FreeAndNull(&bits);
    return 0;
}
