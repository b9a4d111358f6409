#include "tests/support/BmpFile.h"

#include <cstddef>

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::size_t kPaletteEntrySize = 4;

void Put16(std::string& bytes, std::size_t at, std::uint32_t value) {
    bytes[at] = static_cast<char>(value & 0xFF);
    bytes[at + 1] = static_cast<char>((value >> 8) & 0xFF);
}

void Put32(std::string& bytes, std::size_t at, std::uint32_t value) {
    Put16(bytes, at, value & 0xFFFF);
    Put16(bytes, at + 2, value >> 16);
}

// The headers and the palette, with room for the pixels behind them; returns where the pixels go.
std::size_t StartBmp(std::string& bytes, int width, int height, int bitCount, std::size_t paletteEntries,
                     std::size_t stride) {
    const std::size_t offBits = kFileHeaderSize + kInfoHeaderSize + paletteEntries * kPaletteEntrySize;
    const std::size_t imageSize = stride * static_cast<std::size_t>(height);
    bytes.assign(offBits + imageSize, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    Put32(bytes, 2, static_cast<std::uint32_t>(bytes.size()));
    Put32(bytes, 10, static_cast<std::uint32_t>(offBits));
    Put32(bytes, 14, static_cast<std::uint32_t>(kInfoHeaderSize));
    Put32(bytes, 18, static_cast<std::uint32_t>(width));
    Put32(bytes, 22, static_cast<std::uint32_t>(height));
    Put16(bytes, 26, 1); // planes
    Put16(bytes, 28, static_cast<std::uint32_t>(bitCount));
    Put32(bytes, 34, static_cast<std::uint32_t>(imageSize));
    return offBits;
}

// Where row y, counted from the top, starts in a bottom-up file.
std::size_t RowStart(std::size_t offBits, std::size_t stride, int height, int y) {
    return offBits + stride * static_cast<std::size_t>(height - 1 - y);
}

} // namespace

std::string MakeBmp24(int width, int height, const std::function<std::uint32_t(int x, int y)>& colorAt) {
    const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t{3};
    std::string bytes;
    const std::size_t offBits = StartBmp(bytes, width, height, 24, 0, stride);
    for (int y = 0; y < height; ++y) {
        const std::size_t row = RowStart(offBits, stride, height, y);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t color = colorAt(x, y);
            const std::size_t at = row + 3 * static_cast<std::size_t>(x);
            bytes[at] = static_cast<char>(color & 0xFF);
            bytes[at + 1] = static_cast<char>((color >> 8) & 0xFF);
            bytes[at + 2] = static_cast<char>((color >> 16) & 0xFF);
        }
    }
    return bytes;
}

std::string MakeBmp8(int width, int height, const std::function<int(int x, int y)>& indexAt) {
    const std::size_t stride = (static_cast<std::size_t>(width) + 3) & ~std::size_t{3};
    std::string bytes;
    const std::size_t offBits = StartBmp(bytes, width, height, 8, 256, stride);
    for (int y = 0; y < height; ++y) {
        const std::size_t row = RowStart(offBits, stride, height, y);
        for (int x = 0; x < width; ++x)
            bytes[row + static_cast<std::size_t>(x)] = static_cast<char>(indexAt(x, y));
    }
    return bytes;
}
