// The ground pictures of the main and the enlarged map: the sizes and formats the document and the
// enlarged view load, and land drawn exactly where the land mask stops ships.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "assets/map/Projection.h"
#include "model/AppHelpers.h"
#include "model/DibOps.h"
#include "platform/Dib.h"
#include "tests/assets/AssetFiles.h"

namespace {

class LoadedDib {
public:
    explicit LoadedDib(const std::string& name) {
        m_loaded = LoadBitmapFile(&m_header, &m_bits, GameFilePath(name).c_str()) == 1;
    }
    ~LoadedDib() {
        FreeAndNull(&m_header);
        FreeAndNull(&m_bits);
    }
    LoadedDib(const LoadedDib&) = delete;
    LoadedDib& operator=(const LoadedDib&) = delete;

    bool Loaded() const { return m_loaded; }
    const BITMAPINFOHEADER& Header() const { return *m_header; }
    // The byte at (x, y) of the stored rows, whatever it means.
    std::uint8_t Stored(int x, int y) const { return m_bits[static_cast<size_t>(GetDibStride(m_header)) * y + x]; }
    // 0x00RRGGBB at (x, y) of the picture as seen, y down.
    std::uint32_t Pixel(int x, int y) const {
        const size_t row = static_cast<size_t>(m_header->biHeight - 1 - y) * GetDibStride(m_header);
        if (m_header->biBitCount == 8) {
            const auto* palette = reinterpret_cast<const RGBQUAD*>(reinterpret_cast<const BYTE*>(m_header) + 40);
            const RGBQUAD& c = palette[m_bits[row + x]];
            return (std::uint32_t(c.rgbRed) << 16) | (std::uint32_t(c.rgbGreen) << 8) | c.rgbBlue;
        }
        const BYTE* p = m_bits + row + 3 * x;
        return (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[1]) << 8) | p[0];
    }

private:
    bool m_loaded = false;
    BITMAPINFOHEADER* m_header = nullptr;
    BYTE* m_bits = nullptr;
};

// Land is drawn in greens, sands and browns, the sea in blues.
bool LooksLikeLand(std::uint32_t colour) { return ((colour >> 16) & 0xFF) > (colour & 0xFF); }

struct GroundCase {
    const char* name;
    bool enlarged;
};

constexpr GroundCase kGrounds[] = {
    {"GndMap1.bmp", false},  {"GndMap2.bmp", false},  {"GndMap4.bmp", false},  {"GndMap5.bmp", false},
    {"zoommap1a.bmp", true}, {"zoommap4a.bmp", true}, {"zoommap5a.bmp", true},
};

TEST(MapGroundPicturesTest, EveryGroundLoadsWithTheSizeAndDepthOfItsMap) {
    for (const GroundCase& c : kGrounds) {
        SCOPED_TRACE(c.name);
        LoadedDib picture(c.name);
        ASSERT_TRUE(picture.Loaded());
        const int scale = c.enlarged ? mapproj::kSamplesPerCell : 1;
        EXPECT_EQ(picture.Header().biWidth, mapproj::kMapWidth * scale);
        EXPECT_EQ(picture.Header().biHeight, mapproj::kMapHeight * scale);
        // Weather symbols are copied onto the main map's picture; the enlarged view takes a
        // 256-colour picture as it is.
        EXPECT_EQ(picture.Header().biBitCount, c.enlarged ? 8 : 24);
    }
}

// A cell shows land on the main map, and mostly land (at least half its block) on the enlarged
// one, exactly when the mask says land.
TEST(MapGroundPicturesTest, LandIsDrawnWhereTheMaskHasIt) {
    LoadedDib mask("mapbase1.bmp");
    ASSERT_TRUE(mask.Loaded());
    for (const char* name : {"GndMap1.bmp", "GndMap2.bmp", "zoommap1a.bmp"}) {
        LoadedDib picture(name);
        ASSERT_TRUE(picture.Loaded()) << name;
        const int scale = picture.Header().biWidth / mapproj::kMapWidth;
        int wrong = 0;
        for (int y = 0; y < mapproj::kMapHeight; ++y) {
            for (int x = 0; x < mapproj::kMapWidth; ++x) {
                int land = 0;
                for (int dy = 0; dy < scale; ++dy)
                    for (int dx = 0; dx < scale; ++dx)
                        land += LooksLikeLand(picture.Pixel(scale * x + dx, scale * y + dy)) ? 1 : 0;
                const bool drawnLand = 2 * land >= scale * scale;
                if (drawnLand != (mask.Stored(x, y) != 0) && ++wrong <= 5)
                    ADD_FAILURE() << name << ": cell " << x << "," << y << " drawn as " << (drawnLand ? "land" : "sea");
            }
        }
        EXPECT_EQ(wrong, 0) << name;
    }
}

} // namespace
