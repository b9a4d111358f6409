/*
 * Repacks a surface's 32-bit words into tight red, green, blue bytes and has libpng's simplified
 * interface write them to the file.
 */
#include "platform/PngWriter.h"

#include <png.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

bool WriteSurfacePng(const CSurface& surface, const std::string& path) {
    if (surface.Width() <= 0 || surface.Height() <= 0 || path.empty()) return false;

    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) {
        // A failure here is not reported by itself: without the folder, the write below fails and
        // the result is false.
        std::error_code ignored;
        std::filesystem::create_directories(parent, ignored);
    }

    // The surface's spare top byte is no alpha; written as it is, it would make every pixel clear.
    const int width = surface.Width();
    const int height = surface.Height();
    std::vector<unsigned char> rgb(static_cast<size_t>(width) * height * 3);
    unsigned char* out = rgb.data();
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* row = surface.Row(y);
        // The word 0x00112233 goes out as the bytes 0x11, 0x22, 0x33.
        for (int x = 0; x < width; ++x) {
            *out++ = static_cast<unsigned char>(row[x] >> 16);
            *out++ = static_cast<unsigned char>(row[x] >> 8);
            *out++ = static_cast<unsigned char>(row[x]);
        }
    }

    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGB;
    // The stride counts components from row to row, and the rows have no padding: 640 pixels make
    // 1920.
    const bool ok = png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), width * 3, nullptr) != 0;
    png_image_free(&image);
    return ok;
}
