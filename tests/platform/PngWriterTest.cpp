/*
 * Saves small surfaces with WriteSurfacePng, then loads the file through libpng's simplified read
 * API and compares pixels, so the writer is checked against another decoder. Further calls pass an
 * empty surface, a folder and an empty path, and expect false. Output goes under test-output,
 * relative to the working directory.
 */
#include "platform/PngWriter.h"

#include <png.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <vector>

namespace {

// Reads a PNG back as 0x00RRGGBB pixels, independent of the writer.
bool ReadPng(const std::string& path, CSurface& out) {
    png_image image;
    // The begin call needs a null opaque pointer, which the memset provides, and the version.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
    // Set after the header is read and before PNG_IMAGE_SIZE, which derives the buffer size from
    // it: 45 bytes for 5 by 3 pixels.
    image.format = PNG_FORMAT_RGB;
    std::vector<unsigned char> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return false;
    out = CSurface(static_cast<int>(image.width), static_cast<int>(image.height));
    const unsigned char* p = rgb.data();
    for (int y = 0; y < out.Height(); ++y) {
        for (int x = 0; x < out.Width(); ++x, p += 3)
            out.SetPixel(x, y, (std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | p[2]);
    }
    return true;
}

TEST(PngWriterTest, PixelsSurviveARoundTrip) {
    // Uneven size and every channel distinct, so a swapped channel, row or padding shows.
    CSurface surface(5, 3);
    const std::uint32_t colours[] = {0xFF0000, 0x00FF00, 0x0000FF, 0x000000, 0xFFFFFF, 0x0D4F5F, 0x003848, 0x0080FF};
    // x + y is at most 6, so the mask never carries between channels: (4, 2) gives 0xFF0000 ^
    // 0x060C12 = 0xF90C12.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            surface.SetPixel(x, y, colours[(x + 2 * y) % 8] ^ (0x010203u * (x + y)));

    const std::string path = "test-output/PngWriterTest/nested/round-trip.png";
    // Folders left by an earlier run would hide a writer that cannot create them.
    std::filesystem::remove_all("test-output/PngWriterTest");
    ASSERT_TRUE(WriteSurfacePng(surface, path)); // creates the missing folders

    CSurface back;
    ASSERT_TRUE(ReadPng(path, back));
    ASSERT_EQ(back.Width(), 5);
    ASSERT_EQ(back.Height(), 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(back.GetPixel(x, y), surface.GetPixel(x, y)) << x << "," << y;
}

TEST(PngWriterTest, RefusesWhatCannotBeWritten) {
    std::filesystem::create_directories("test-output/PngWriterTest-dir");
    EXPECT_FALSE(WriteSurfacePng(CSurface(), "test-output/PngWriterTest-empty.png"));
    EXPECT_FALSE(std::filesystem::exists("test-output/PngWriterTest-empty.png"));
    EXPECT_FALSE(WriteSurfacePng(CSurface(2, 2), "test-output/PngWriterTest-dir")); // a folder
    EXPECT_FALSE(WriteSurfacePng(CSurface(2, 2), ""));
}

} // namespace
