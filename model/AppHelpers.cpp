#include "model/AppHelpers.h"
#include "model/RandomSource.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <vector>

#include "core/CheckFlags.h"
#include "core/DebugTrace.h"
#include "platform/File.h"
#include "platform/FileSystem.h"
#include "platform/LargeBlocks.h"
#include "platform/Sjis.h"
#include "platform/UnsetAllocator.h"

// --- program folder and paths

namespace {

CString g_appFolder;

} // namespace

void StoreAppFolder() {
    CString folder = GetCurrentFolder();
    // The root comes back as "/": dropping its slash leaves "", so paths become "/name".
    if (!folder.IsEmpty() && folder[folder.GetLength() - 1] == '/') folder = folder.Left(folder.GetLength() - 1);
    g_appFolder = folder;
    // Pictures, sounds and texts are opened from here all the time: its names resolve from memory.
    KeepFolderListing(folder);
}

const CString& GetAppFolder() { return g_appFolder; }

CString MakeAppPath(const char* name) {
    // Names were written for Windows ("%s\\%s"): a backslash between folders becomes '/', but the
    // 0x5C that ends a double-byte character ("ソ", "表") is part of the name and stays.
    std::string converted = name != nullptr ? name : "";
    for (size_t pos = 0; pos < converted.size();) {
        int length = SjisCharLength(converted, pos);
        if (length == 1 && converted[pos] == '\\') converted[pos] = '/';
        pos += static_cast<size_t>(length > 0 ? length : 1);
    }
    CString path = g_appFolder;
    path += '/';
    path += converted.c_str();
    return ResolvePath(path);
}

// --- bitmap files

namespace {

constexpr uint32_t kInfoHeaderSize = sizeof(BITMAPINFOHEADER);
constexpr size_t kHeadersSize = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
// Far beyond any picture of the game, small enough that no size computed from it overflows.
constexpr int64_t kMaxDimension = 32768;

// Only palettised depths carry a palette; a colours-used count in a 24-bit file means nothing.
int PaletteEntries(const BITMAPINFOHEADER& info) {
    switch (info.biBitCount) {
    case 1:
        return info.biClrUsed != 0 ? static_cast<int>(info.biClrUsed) : 2;
    case 4:
        return info.biClrUsed != 0 ? static_cast<int>(info.biClrUsed) : 16;
    case 8:
        return info.biClrUsed != 0 ? static_cast<int>(info.biClrUsed) : 256;
    default:
        return 0;
    }
}

int64_t RowBytes(const BITMAPINFOHEADER& info) {
    return (static_cast<int64_t>(info.biWidth) * info.biBitCount + 31) / 32 * 4;
}

// What a file says about itself, once it has been found consistent with its own size.
struct BitmapLayout {
    BITMAPFILEHEADER file;
    BITMAPINFOHEADER info;
    const BYTE* palette;
    size_t paletteBytes;
    const BYTE* pixels;
    size_t pixelBytes;    // bytes to take from behind the palette
    size_t rowBytesTotal; // every row, padded
    size_t minBitsBlock;  // a bits block smaller than this lets row arithmetic run past its end
    bool topDown;         // the file stores its top row first; info already holds the height positive
};

bool ParseBitmap(const void* data, size_t size, BitmapLayout& layout) {
    if (data == nullptr || size < kHeadersSize) return false;
    const BYTE* bytes = static_cast<const BYTE*>(data);
    std::memcpy(&layout.file, bytes, sizeof(BITMAPFILEHEADER));
    std::memcpy(&layout.info, bytes + sizeof(BITMAPFILEHEADER), sizeof(BITMAPINFOHEADER));
    const BITMAPFILEHEADER& file = layout.file;
    const BITMAPINFOHEADER& info = layout.info;

    if (file.bfType != kBitmapFileType || info.biSize != kInfoHeaderSize) return false;
    if (info.biCompression != BI_RGB) return false;
    switch (info.biBitCount) {
    case 1:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32:
        break;
    default:
        return false;
    }
    const int64_t height = std::abs(static_cast<int64_t>(info.biHeight)); // negative: rows top-down
    if (info.biWidth <= 0 || info.biWidth > kMaxDimension || height == 0 || height > kMaxDimension) return false;
    if (info.biBitCount <= 8 && info.biClrUsed > (1u << info.biBitCount)) return false;
    const int64_t declaredPixels = static_cast<int64_t>(file.bfSize) - file.bfOffBits;
    if (declaredPixels <= 0) return false;

    // The pixels are read from right behind the palette, as the game's files have them; the
    // header's pixel offset is not used to seek.
    layout.paletteBytes = static_cast<size_t>(PaletteEntries(info)) * 4;
    if (size - kHeadersSize < layout.paletteBytes) return false;
    layout.palette = bytes + kHeadersSize;
    layout.pixels = layout.palette + layout.paletteBytes;
    const size_t available = size - kHeadersSize - layout.paletteBytes;

    const int64_t rows = RowBytes(info) * height;
    if (static_cast<int64_t>(available) < rows) return false;
    // A row length is also taken as image size / height, so a block must cover the image size too.
    if (info.biSizeImage > available) return false;
    layout.pixelBytes = std::max(static_cast<size_t>(rows), std::min(static_cast<size_t>(declaredPixels), available));
    layout.rowBytesTotal = static_cast<size_t>(rows);
    layout.minBitsBlock = std::max(layout.rowBytesTotal, static_cast<size_t>(info.biSizeImage));
    // Every bitmap operation counts rows bottom-up: a top-down file is held as its bottom-up twin.
    layout.topDown = info.biHeight < 0;
    layout.info.biHeight = static_cast<int32_t>(height);
    return true;
}

// Reverses the order of the rows of a bits block filled from a top-down file.
void TurnRowsBottomUp(BYTE* bits, const BITMAPINFOHEADER& info) {
    const auto rowBytes = static_cast<size_t>(RowBytes(info));
    BYTE* low = bits;
    BYTE* high = bits + rowBytes * static_cast<size_t>(info.biHeight - 1);
    for (; low < high; low += rowBytes, high -= rowBytes)
        std::swap_ranges(low, low + rowBytes, high);
}

// The read fills the block it is given, so the block is not filled first.
using FileBytes = std::vector<BYTE, UnsetAllocator<BYTE>>;

bool ReadWholeFile(const char* path, FileBytes& contents) {
    CFile file;
    if (path == nullptr || !file.Open(path, CFile::modeRead | CFile::shareDenyWrite | CFile::typeBinary)) return false;
    uint64_t length = file.GetLength();
    if (length > 0xFFFFFFFFu) return false; // no .bmp can say so much: its sizes are 32-bit
    contents.resize(static_cast<size_t>(length));
    unsigned int got = contents.empty() ? 0 : file.Read(contents.data(), static_cast<unsigned int>(length));
    contents.resize(got);
    file.Close();
    return true;
}

} // namespace

int GetDibPaletteSize(const BITMAPINFOHEADER* header) {
    switch (header->biBitCount) {
    case 1:
    case 4:
    case 8:
        return PaletteEntries(*header);
    case 16:
        return -1;
    case 24:
        return -2;
    case 32:
        return -3;
    default:
        return 0;
    }
}

int LoadBitmapFromMemory(const void* data, size_t size, BITMAPINFOHEADER** header, BYTE** bits,
                         BITMAPFILEHEADER* fileHeader) {
    *header = nullptr;
    *bits = nullptr;
    BitmapLayout layout;
    if (!ParseBitmap(data, size, layout)) return 0;

    auto* headerBlock = static_cast<BYTE*>(std::malloc(kInfoHeaderSize + layout.paletteBytes));
    const size_t bitsSize = std::max(layout.pixelBytes, layout.minBitsBlock);
    auto* bitsBlock = static_cast<BYTE*>(TakeMallocBlock(bitsSize));
    if (headerBlock == nullptr || bitsBlock == nullptr) {
        std::free(headerBlock);
        FreeMallocBlock(bitsBlock);
        return 0;
    }
    std::memcpy(headerBlock, &layout.info, kInfoHeaderSize);
    if (layout.paletteBytes != 0) std::memcpy(headerBlock + kInfoHeaderSize, layout.palette, layout.paletteBytes);
    std::memcpy(bitsBlock, layout.pixels, layout.pixelBytes);
    if (bitsSize > layout.pixelBytes) std::memset(bitsBlock + layout.pixelBytes, 0, bitsSize - layout.pixelBytes);
    if (layout.topDown) TurnRowsBottomUp(bitsBlock, layout.info);

    *header = reinterpret_cast<BITMAPINFOHEADER*>(headerBlock);
    *bits = bitsBlock;
    if (fileHeader != nullptr) *fileHeader = layout.file;
    return 1;
}

int LoadBitmapFile(BITMAPINFOHEADER** header, BYTE** bits, const char* path, BITMAPFILEHEADER* fileHeader) {
    *header = nullptr;
    *bits = nullptr;
    FileBytes contents;
    if (!ReadWholeFile(path, contents)) return 0;
    return LoadBitmapFromMemory(contents.data(), contents.size(), header, bits, fileHeader);
}

int LoadBitmapIntoFromMemory(const void* data, size_t size, BITMAPINFOHEADER* header, BYTE* bits) {
    if (header == nullptr || bits == nullptr) return 0;
    BitmapLayout layout;
    if (!ParseBitmap(data, size, layout)) return 0;
    const BITMAPINFOHEADER& held = *header;
    if (layout.info.biWidth != held.biWidth || layout.info.biHeight != held.biHeight ||
        layout.info.biBitCount != held.biBitCount || PaletteEntries(layout.info) != PaletteEntries(held))
        return 0;
    // The held bits block came from a load of a picture of this size: it covers the rows and the
    // image size of that picture's header, and nothing more is known of it.
    const size_t capacity = std::max(layout.rowBytesTotal, static_cast<size_t>(held.biSizeImage));
    if (layout.minBitsBlock > capacity) return 0;

    std::memcpy(header, &layout.info, kInfoHeaderSize);
    if (layout.paletteBytes != 0)
        std::memcpy(reinterpret_cast<BYTE*>(header) + kInfoHeaderSize, layout.palette, layout.paletteBytes);
    std::memcpy(bits, layout.pixels, std::min(layout.pixelBytes, capacity));
    if (layout.topDown) TurnRowsBottomUp(bits, layout.info);
    return 1;
}

int LoadBitmapFileInto(BITMAPINFOHEADER* header, BYTE* bits, const char* path) {
    FileBytes contents;
    if (!ReadWholeFile(path, contents)) return 0;
    return LoadBitmapIntoFromMemory(contents.data(), contents.size(), header, bits);
}

// --- random numbers

namespace {

uint32_t g_randomState = 1;

int NextDraw() {
    g_randomState = g_randomState * 214013u + 2531011u;
    return static_cast<int>((g_randomState >> 16) & 0x7FFF);
}

// Walks the values keeping the best so far; once some value has beaten the limit, equal values
// join the tie. better(a, b) says whether a beats b.
template <typename Get, typename Better> int RandomArgBest(int limit, int count, Get get, Better better) {
    int best = limit;
    int ties = 0;
    for (int i = 0; i < count; ++i) {
        int value = get(i);
        if (better(value, best)) {
            best = value;
            ties = 1;
        } else if (value == best && ties > 0) {
            ++ties;
        }
    }
    if (ties == 0) return -1;
    int k = RandomBelow(10 * ties) / 10;
    for (int i = 0; i < count; ++i) {
        if (get(i) == best && k-- == 0) return i;
    }
    return -1;
}

void Trace(int channel, const CString& text) { DebugTrace(channel, text.GetString()); }

} // namespace

unsigned int SeedRandom(unsigned int seed) {
    if (seed == 0) seed = static_cast<unsigned int>(std::time(nullptr));
    g_randomState = seed;
    return seed;
}

int RandomBelow(int n) { return NextDraw() % n; }

int RandomArgMax(int floor, int count, const int* values) {
    return RandomArgBest(
        floor, count, [values](int i) { return values[i]; }, [](int a, int b) { return a > b; });
}

int RandomArgMaxOf(int floor, const CDWordArray& values) {
    return RandomArgBest(
        floor, values.GetSize(), [&values](int i) { return static_cast<int>(values[i]); },
        [](int a, int b) { return a > b; });
}

int RandomArgMinOf(int ceiling, const CDWordArray& values) {
    return RandomArgBest(
        ceiling, values.GetSize(), [&values](int i) { return static_cast<int>(values[i]); },
        [](int a, int b) { return a < b; });
}

int RollHits(int shots, int rate, int checkFlag, int channel, int indent) {
    CGameRandom random;
    return RollHitsFrom(random, shots, rate, checkFlag, channel, indent);
}

int RollHitsFrom(IRandomSource& random, int shots, int rate, int checkFlag, int channel, int indent) {
    const bool trace = checkFlag >= 0 && checkFlag < kCheckFlagCount && CheckFlags[checkFlag] != 0;
    CString text;
    int hits = 0;
    for (int i = 0; i < shots; ++i) {
        int r = random.Below(100);
        if (trace) {
            text.Format("%*s乱数%d", indent, "", r);
            Trace(channel, text);
        }
        if (r < rate) ++hits;
    }
    const int expected = shots * rate; // hundredths of a hit
    int lower = expected / 200;
    int upper = 3 * expected / 200;
    if (trace) {
        text.Format("%*sレート%d 発数%d 期待値%d 最大%d 最小%d", indent, "", rate, shots, expected, upper, lower);
        Trace(channel, text);
    }
    // Below one expected hit the band would be empty: allow up to two lucky hits instead.
    if (expected < 100) {
        lower = 0;
        upper = 2;
    }
    if (hits > upper) hits = upper;
    if (hits < lower) hits = lower;
    if (trace) {
        text.Format("%*s修正後%d", indent, "", hits);
        Trace(channel, text);
    }
    return hits;
}

void SpreadRandomly(int total, int n, int* values) {
    int even = total / n / 2;
    if (even > 0) {
        std::fill(values, values + n, even);
        total -= n * even;
    } else if (total / n > 0) {
        std::fill(values, values + n, 1);
        total -= n;
    } else {
        std::fill(values, values + n, 0);
    }
    for (; total > 0; --total)
        ++values[RandomBelow(n)];
}

void SpreadRandomly(int total, int n, CDWordArray& values) {
    if (values.GetSize() < n) values.SetSize(n);
    // DWORD and int share size and representation; the entries are counts.
    SpreadRandomly(total, n, reinterpret_cast<int*>(values.GetData()));
}

// --- distances

int RoundedSqrt(int x) { return static_cast<int>(std::sqrt(static_cast<double>(x)) + 0.5); }

int PointDistance(CPoint a, CPoint b) {
    // Wide: a point that is not placed lies a million cells off, and its square overflows an int.
    // Doubles hold every square of the grid exactly, so on the map this is RoundedSqrt's answer.
    const double dx = static_cast<double>(a.x) - b.x;
    const double dy = static_cast<double>(a.y) - b.y;
    const double distance = std::sqrt(dx * dx + dy * dy) + 0.5;
    return distance >= static_cast<double>(INT_MAX) ? INT_MAX : static_cast<int>(distance);
}
