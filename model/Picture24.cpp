/*
 * Holds one picture as a header block and a bits block, in one of two states: pointing into blocks
 * shared with the picture cache, or owning blocks of its own. m_shared tells the two apart, and
 * Free depends on it to decide between dropping a reference and freeing memory. Loading by name
 * gives the shared state; CopyFrom, CreateBlank and TakeOwnCopy give the owned one. Loads and
 * copies start with Free, so a failure leaves nothing held, whereas Reload writes into the blocks
 * already there.
 */
#include "model/Picture24.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "model/AppHelpers.h"
#include "model/DibOps.h"
#include "model/PictureFileCache.h"
#include "platform/GdiObjects.h"
#include "platform/LargeBlocks.h"

namespace {

// Every byte of a bits block that a reader may reach: every padded row, or the header's image size
// when that is more. A stride taken from the image size can fall short of the padded row, so a
// block of that many rows is too small for a file read into it.
size_t PictureBitsBlockBytes(const BITMAPINFOHEADER& header) {
    // A negative height marks rows stored top-down; only the number of rows matters for the size.
    const auto height = static_cast<size_t>(std::abs(header.biHeight));
    const size_t strideRows = static_cast<size_t>(GetDibStride(&header)) * height;
    // Rows are padded to 32 bits: 5 pixels of 24 bits are 120 bits, which round up to 4 words or
    // 16 bytes, so 3 such rows take 48 bytes.
    const size_t paddedRows = (static_cast<size_t>(header.biWidth) * header.biBitCount + 31) / 32 * 4 * height;
    return std::max({strideRows, paddedRows, static_cast<size_t>(header.biSizeImage)});
}

} // namespace

// The block pointers stay valid because the shared reference moves along with them. Both counts go
// up, since the content of both pictures changed.
CPicture24::CPicture24(CPicture24&& other) noexcept
    : m_header(std::exchange(other.m_header, nullptr)), m_bits(std::exchange(other.m_bits, nullptr)),
      m_shared(std::move(other.m_shared)), m_nChanges(other.m_nChanges + 1) {
    ++other.m_nChanges;
}

CPicture24& CPicture24::operator=(CPicture24&& other) noexcept {
    if (this != &other) {
        // Free also raises this picture's change count, so only the other one's is raised below.
        Free();
        m_header = std::exchange(other.m_header, nullptr);
        m_bits = std::exchange(other.m_bits, nullptr);
        m_shared = std::move(other.m_shared);
        ++other.m_nChanges;
    }
    return *this;
}

bool CPicture24::Load(const char* name) {
    if (LoadAnyDepth(name) && Is24Bit()) return true;
    Free();
    return false;
}

bool CPicture24::Load(const char* name, CSize atLeast) {
    if (Load(name) && Covers(atLeast)) return true;
    Free();
    return false;
}

bool CPicture24::LoadAnyDepth(const char* name) {
    Free();
    m_shared = CPictureFileCache::Instance().Get(MakeAppPath(name));
    if (!m_shared) return false;
    m_header = m_shared->header;
    m_bits = m_shared->bits;
    return true;
}

// Requires m_shared to be set. The reference moves into a local, which keeps the source blocks
// alive during the copy, and the members are cleared so that Free on the failure path cannot free
// blocks that belong to the cache.
void CPicture24::TakeOwnCopy() {
    std::shared_ptr<const PictureBlocks> shared = std::move(m_shared);
    m_header = nullptr;
    m_bits = nullptr;
    const size_t headerSize = shared->HeaderBytes();
    const size_t bitsSize = shared->BitsBytes();
    m_header = static_cast<BITMAPINFOHEADER*>(std::malloc(headerSize));
    m_bits = static_cast<BYTE*>(TakeMallocBlock(std::max<size_t>(bitsSize, 1)));
    if (!m_header || !m_bits) {
        Free();
        return;
    }
    std::memcpy(m_header, shared->header, headerSize);
    std::memcpy(m_bits, shared->bits, bitsSize);
}

bool CPicture24::Reload(const char* name) {
    // Counted before anything can fail, so a refused reload also moves the count.
    ++m_nChanges;
    // Shared blocks must not be overwritten, since other holders draw from them. If the copy runs
    // out of memory, the next test finds nothing held.
    if (m_shared) TakeOwnCopy();
    if (!IsLoaded()) return false;
    // The picture cache's reading of the file, read again only when the file changed.
    const std::shared_ptr<const PictureBlocks> read = CPictureFileCache::Instance().Get(MakeAppPath(name));
    if (!read) return false;
    const BITMAPINFOHEADER& from = *read->header;
    const BITMAPINFOHEADER& held = *m_header;
    // Both hold their rows bottom-up; a palette comes only with 1, 4 and 8 bits a pixel.
    if (from.biWidth != held.biWidth || from.biHeight != held.biHeight || from.biBitCount != held.biBitCount ||
        GetDibPaletteSize(&from) != GetDibPaletteSize(&held))
        return false;
    // The held bits block covers the rows and the image size of the picture it was made for.
    const size_t wanted = read->BitsBytes();
    // Has to run before the header is overwritten, because held refers to that same header and
    // describes the block's present size.
    if (wanted > PictureBitsBlockBytes(held)) return false;
    std::memcpy(m_header, read->header, read->HeaderBytes());
    std::memcpy(m_bits, read->bits, wanted);
    return true;
}

bool CPicture24::CopyFrom(const CPicture24& other) {
    // Copying onto itself must stop here, as Free would destroy the source.
    if (&other == this) return IsLoaded();
    Free();
    if (!other.IsLoaded()) return false;
    const int paletteEntries = GetDibPaletteSize(other.m_header);
    // The palette follows the header in the same block: 256 entries give 40 + 256 * 4 = 1064
    // bytes.
    const size_t headerSize =
        sizeof(BITMAPINFOHEADER) + sizeof(RGBQUAD) * static_cast<size_t>(std::max(paletteEntries, 0));
    const size_t bitsSize = PictureBitsBlockBytes(*other.m_header);
    m_header = static_cast<BITMAPINFOHEADER*>(std::malloc(headerSize));
    m_bits = static_cast<BYTE*>(TakeMallocBlock(std::max<size_t>(bitsSize, 1)));
    if (!m_header || !m_bits) {
        Free();
        return false;
    }
    std::memcpy(m_header, other.m_header, headerSize);
    std::memcpy(m_bits, other.m_bits, bitsSize);
    return true;
}

bool CPicture24::CreateBlank(CSize size) {
    Free();
    if (size.cx <= 0 || size.cy <= 0) return false;
    // Rounds the row up to a multiple of four: 6 pixels are 18 bytes, and 21 with its low two bits
    // cleared gives 20.
    const size_t stride = (static_cast<size_t>(size.cx) * 3 + 3) & ~static_cast<size_t>(3);
    const size_t bitsSize = stride * static_cast<size_t>(size.cy);
    m_header = static_cast<BITMAPINFOHEADER*>(std::calloc(1, sizeof(BITMAPINFOHEADER)));
    m_bits = static_cast<BYTE*>(TakeMallocBlock(bitsSize));
    if (!m_header || !m_bits) {
        Free();
        return false;
    }
    std::memset(m_bits, 0, bitsSize);
    m_header->biSize = sizeof(BITMAPINFOHEADER);
    m_header->biWidth = size.cx;
    // A positive height makes the rows run bottom-up.
    m_header->biHeight = size.cy;
    m_header->biPlanes = 1;
    m_header->biBitCount = 24;
    m_header->biCompression = BI_RGB;
    m_header->biSizeImage = static_cast<DWORD>(bitsSize);
    return true;
}

void CPicture24::Free() {
    ++m_nChanges;
    // The pointers lead into blocks owned by the shared reference, so they are only cleared, not
    // freed.
    if (m_shared) {
        m_shared.reset();
        m_header = nullptr;
        m_bits = nullptr;
        return;
    }
    FreeAndNull(&m_header);
    FreeAndNull(&m_bits);
}

int CPicture24::Width() const { return m_header ? m_header->biWidth : 0; }

int CPicture24::Height() const { return m_header ? std::abs(m_header->biHeight) : 0; }

bool CPicture24::Covers(CSize size) const { return IsLoaded() && Width() >= size.cx && Height() >= size.cy; }

bool CPicture24::Holds(const CRect& rect) const {
    // Right and bottom are exclusive: a right edge of 800 still fits a picture 800 wide.
    return rect.left >= 0 && rect.top >= 0 && Covers(CSize(rect.right, rect.bottom));
}

size_t CPicture24::BitsSize() const {
    return m_header ? static_cast<size_t>(GetDibStride(m_header)) * static_cast<size_t>(Height()) : 0;
}

bool LoadPictureBitmap(CBitmap& bitmap, const char* name) {
    CPicture24 picture;
    // The const view matters: Bits() on the non-const picture would first copy the shared blocks
    // just to read them.
    return picture.LoadAnyDepth(name) && bitmap.CreateFromDib(picture.Info(), std::as_const(picture).Bits());
}

bool LoadSheet(CBitmap& bitmap, const char* name) {
    bitmap.DeleteObject();
    return LoadPictureBitmap(bitmap, name);
}
