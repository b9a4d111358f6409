#include "model/PictureFileCache.h"

#include <algorithm>
#include <cstdlib>

#include "model/AppHelpers.h"
#include "model/DibOps.h"
#include "platform/FileSystem.h"

namespace {

// Room for the pictures a turn shows: the screens, battles and effects of the first turns of the
// opening scenario come to about 62 MB (the largest backgrounds about a megabyte each). With half
// of that they pushed each other out, and most were read again every turn or two.
constexpr size_t kPictureCacheBudget = size_t{64} << 20;

} // namespace

PictureBlocks::~PictureBlocks() {
    FreeAndNull(&header);
    FreeAndNull(&bits);
}

size_t PictureBlocks::HeaderBytes() const {
    if (!header) return 0;
    return sizeof(BITMAPINFOHEADER) + sizeof(RGBQUAD) * static_cast<size_t>(std::max(GetDibPaletteSize(header), 0));
}

size_t PictureBlocks::BitsBytes() const {
    if (!header) return 0;
    // A reader's stride is the image size over the height when that is not 0, so it can be less
    // than the padded row; the reader of a file into held blocks counts on every padded row.
    const size_t height = static_cast<size_t>(std::abs(header->biHeight));
    const size_t strideRows = static_cast<size_t>(GetDibStride(header)) * height;
    const size_t paddedRows = (static_cast<size_t>(header->biWidth) * header->biBitCount + 31) / 32 * 4 * height;
    return std::max({strideRows, paddedRows, static_cast<size_t>(header->biSizeImage)});
}

CPictureFileCache& CPictureFileCache::Instance() {
    static CPictureFileCache cache(kPictureCacheBudget);
    return cache;
}

std::shared_ptr<const PictureBlocks> CPictureFileCache::Read(const CString& path) {
    auto blocks = std::make_shared<PictureBlocks>();
    ++m_fileReads;
    if (!LoadBitmapFile(&blocks->header, &blocks->bits, path) || !blocks->header) return nullptr;
    return blocks;
}

void CPictureFileCache::Drop(std::unordered_map<std::string, Kept>::iterator at) {
    m_bytes -= at->second.bytes;
    m_uses.erase(at->second.use);
    m_kept.erase(at);
}

std::shared_ptr<const PictureBlocks> CPictureFileCache::Get(const CString& path) {
    std::lock_guard<std::mutex> lock(m_mutex);
    FileStamp stamp;
    // A file without a stamp (a link, or nothing yet) is read as it is, and not kept.
    if (!GetFileStamp(path, stamp)) return Read(path);
    auto at = m_kept.find(path.str());
    if (at != m_kept.end()) {
        if (at->second.stamp == stamp) {
            m_uses.splice(m_uses.begin(), m_uses, at->second.use);
            return at->second.blocks;
        }
        Drop(at);
    }
    std::shared_ptr<const PictureBlocks> blocks = Read(path);
    if (!blocks) return nullptr;
    const size_t bytes = blocks->HeaderBytes() + blocks->BitsBytes();
    if (bytes > m_budget) return blocks;
    m_uses.push_front(path.str());
    m_kept.emplace(path.str(), Kept{stamp, blocks, bytes, m_uses.begin()});
    m_bytes += bytes;
    while (m_bytes > m_budget)
        Drop(m_kept.find(m_uses.back()));
    return blocks;
}
