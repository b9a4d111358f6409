/*
 * Turns a surface into the bytes of an uncompressed 24-bit bitmap and writes them to disk.
 * EncodeBmp24 builds the complete file in memory, and WriteBmp24 stores that block in one go.
 */
#include "assets/gen/BmpWriter.h"

#include <cstring>
#include <fstream>

#include "platform/Dib.h"

namespace assetgen {

std::vector<std::uint8_t> EncodeBmp24(const CSurface& surface) {
    const int width = surface.Width();
    const int height = surface.Height();
    // Rounds the row up to a multiple of 4: a width of 5 needs 15 bytes and takes 16.
    const size_t rowBytes = (static_cast<size_t>(width) * 3 + 3) / 4 * 4;
    const size_t imageBytes = rowBytes * static_cast<size_t>(height);
    // The header structures must be packed without gaps, since their sizes give the start of the
    // pixels.
    const size_t offset = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);

    BITMAPFILEHEADER file{};
    file.bfType = kBitmapFileType;
    file.bfSize = static_cast<uint32_t>(offset + imageBytes);
    file.bfOffBits = static_cast<uint32_t>(offset);
    BITMAPINFOHEADER info{};
    info.biSize = sizeof(BITMAPINFOHEADER);
    info.biWidth = width;
    info.biHeight = height; // positive: bottom-up, as every picture of the game
    info.biPlanes = 1;
    info.biBitCount = 24;
    info.biCompression = BI_RGB;
    info.biSizeImage = static_cast<uint32_t>(imageBytes);
    info.biXPelsPerMeter = 3780; // 96 dpi
    info.biYPelsPerMeter = 3780;

    // The zero fill also supplies the padding at the end of each row.
    std::vector<std::uint8_t> bytes(offset + imageBytes, 0);
    std::memcpy(bytes.data(), &file, sizeof(file));
    std::memcpy(bytes.data() + sizeof(file), &info, sizeof(info));
    for (int y = 0; y < height; ++y) {
        // Surface rows run from the top, so row 0 goes to the last place in the file.
        std::uint8_t* out = bytes.data() + offset + rowBytes * static_cast<size_t>(height - 1 - y);
        const std::uint32_t* row = surface.Row(y);
        // The format wants blue, green, red; the pixel holds blue in its lowest byte, and its top
        // byte is dropped.
        for (int x = 0; x < width; ++x) {
            *out++ = static_cast<std::uint8_t>(row[x]);
            *out++ = static_cast<std::uint8_t>(row[x] >> 8);
            *out++ = static_cast<std::uint8_t>(row[x] >> 16);
        }
    }
    return bytes;
}

bool WriteBmp24(const CSurface& surface, const std::string& path) {
    const std::vector<std::uint8_t> bytes = EncodeBmp24(surface);
    // Binary mode keeps the platform from changing bytes that look like line ends.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed opening leaves the stream in error, which the write does not clear, so this one
    // test covers both.
    return static_cast<bool>(out);
}

} // namespace assetgen
