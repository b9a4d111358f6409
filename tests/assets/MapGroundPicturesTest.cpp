// The ground pictures of the main and the enlarged map: the sizes and formats the document and the
// enlarged view load, land drawn exactly where the land mask stops ships, and the place-name
// pictures: the normal ground with every base's name written beside it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "assets/map/Projection.h"
#include "assets/scenario/BasePlaces.h"
#include "assets/scenario/Table.h"
#include "model/AppHelpers.h"
#include "model/DibOps.h"
#include "platform/Dib.h"
#include "platform/Geometry.h"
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
    {"GndMap1.bmp", false},  {"GndMap2.bmp", false},  {"GndMap3.bmp", false},  {"GndMap4.bmp", false},
    {"GndMap5.bmp", false},  {"zoommap1a.bmp", true}, {"zoommap3a.bmp", true}, {"zoommap3.bmp", true},
    {"zoommap4a.bmp", true}, {"zoommap5a.bmp", true},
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

// The player plots on the enlarged map by what he sees, and the route check reads the mask a cell
// at a time: no pixel of a land cell shows sea and no pixel of a sea cell shows land, so a channel
// in the picture is a channel for the ships. Cells of the Bungo channel and of the Singapore
// strait, where a half-sea cell once showed water the ships could not take, are named first.
TEST(MapGroundPicturesTest, EveryPixelOfAnEnlargedCellShowsTheMasksVerdict) {
    LoadedDib mask("mapbase1.bmp");
    LoadedDib picture("zoommap1a.bmp");
    ASSERT_TRUE(mask.Loaded());
    ASSERT_TRUE(picture.Loaded());
    constexpr int kScale = mapproj::kSamplesPerCell;
    auto mixedPixels = [&](int x, int y) {
        const bool land = mask.Stored(x, y) != 0;
        int other = 0;
        for (int dy = 0; dy < kScale; ++dy)
            for (int dx = 0; dx < kScale; ++dx)
                other += LooksLikeLand(picture.Pixel(kScale * x + dx, kScale * y + dy)) != land ? 1 : 0;
        return other;
    };
    // Half-land cells by the coast: land in the mask with sea samples, and sea with land samples.
    for (const CPoint cell : {CPoint(350, 158), CPoint(347, 161), CPoint(353, 164), CPoint(158, 399), CPoint(156, 401)})
        EXPECT_EQ(mixedPixels(cell.x, cell.y), 0) << "cell " << cell.x << "," << cell.y;
    int wrong = 0;
    for (int y = 0; y < mapproj::kMapHeight; ++y)
        for (int x = 0; x < mapproj::kMapWidth; ++x)
            if (mixedPixels(x, y) != 0 && ++wrong <= 5)
                ADD_FAILURE() << "cell " << x << "," << y << " shows " << mixedPixels(x, y)
                              << " pixels of the other kind";
    EXPECT_EQ(wrong, 0);
}

// The land battle's map panel is cut out of the enlarged place-name picture.
TEST(MapGroundPicturesTest, TheBattleMapIsTheEnlargedPlaceNamePicture) {
    LoadedDib battle("zoommap3.bmp");
    LoadedDib names("zoommap3a.bmp");
    LoadedDib plain("zoommap1a.bmp");
    ASSERT_TRUE(battle.Loaded());
    ASSERT_TRUE(names.Loaded());
    ASSERT_TRUE(plain.Loaded());
    int differ = 0;
    int named = 0;
    for (int y = 0; y < mapproj::kMapHeight * mapproj::kSamplesPerCell; ++y)
        for (int x = 0; x < mapproj::kMapWidth * mapproj::kSamplesPerCell; ++x) {
            const std::uint32_t pixel = battle.Pixel(x, y);
            differ += pixel != names.Pixel(x, y) ? 1 : 0;
            named += pixel != plain.Pixel(x, y) ? 1 : 0;
        }
    EXPECT_EQ(differ, 0);
    // Not the plain ground: the names are on it.
    EXPECT_GT(named, 1000);
}

// The names are light letters with a dark rim; everything else is the normal ground.
constexpr std::uint32_t kLetters = 0xFFFFF0;
constexpr std::uint32_t kRim = 0x101820;

TEST(MapGroundPicturesTest, PlaceNamePicturesAreTheNormalGroundWithANameBesideEveryBase) {
    const CBasePlaces places(CTable::ReadFile(ScenarioTableDir() + "/bases.tsv"));
    ASSERT_GT(places.GetPlaces().size(), 0u);
    struct Pair {
        const char* names;
        const char* ground;
        int scale;
    };
    for (const Pair& pair : {Pair{"GndMap3.bmp", "GndMap1.bmp", 1}, Pair{"zoommap3a.bmp", "zoommap1a.bmp", 4}}) {
        SCOPED_TRACE(pair.names);
        LoadedDib names(pair.names);
        LoadedDib ground(pair.ground);
        ASSERT_TRUE(names.Loaded());
        ASSERT_TRUE(ground.Loaded());
        const int width = names.Header().biWidth;
        const int height = names.Header().biHeight;
        std::vector<std::uint8_t> letters(static_cast<size_t>(width) * height, 0);
        int foreign = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const std::uint32_t pixel = names.Pixel(x, y);
                if (pixel == ground.Pixel(x, y)) continue;
                letters[static_cast<size_t>(y) * width + x] = pixel == kLetters ? 1 : 0;
                if (pixel != kLetters && pixel != kRim && ++foreign <= 5)
                    ADD_FAILURE() << "pixel " << x << "," << y << " is neither ground nor lettering: " << std::hex
                                  << pixel;
            }
        }
        EXPECT_EQ(foreign, 0);
        // A name starts next to its symbol: letters within a name's height above or below the base
        // and not farther to either side than a long name is wide.
        for (const CBasePlace& place : places.GetPlaces()) {
            const int px = pair.scale * place.cell.x;
            const int py = pair.scale * place.cell.y;
            const int reachX = pair.scale == 1 ? 80 : 110;
            const int reachY = pair.scale == 1 ? 24 : 32;
            bool found = false;
            for (int y = std::max(0, py - reachY); y < std::min(height, py + reachY) && !found; ++y)
                for (int x = std::max(0, px - reachX); x < std::min(width, px + reachX) && !found; ++x)
                    found = letters[static_cast<size_t>(y) * width + x] != 0;
            EXPECT_TRUE(found) << "no letters near " << place.name << " at " << px << "," << py;
        }
    }
}

} // namespace
