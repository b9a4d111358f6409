// The generated land mask read the way the game reads it: every cell where the rules put a ship is
// open water, land is where the world has land, and the file is what the loader expects.
#include <gtest/gtest.h>

#include <cstdint>

#include <filesystem>
#include <string>
#include <vector>

#include "assets/map/Projection.h"
#include "document/TamrelDoc.h"
#include "model/AppHelpers.h"
#include "platform/Dib.h"
#include "tests/assets/AssetFiles.h"

namespace {

// The document reads "mapbase1.bmp" from the program folder, which is the build's.
class MapLandMaskTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_saved = std::filesystem::current_path();
        std::filesystem::current_path(AssetGameDir());
        StoreAppFolder();
    }
    void TearDown() override {
        std::filesystem::current_path(m_saved);
        StoreAppFolder();
    }
    // Only the end cell of a segment is tested, and the start is its western neighbour.
    bool IsSea(CPoint cell) { return m_doc.IsSeaSegment(CPoint(cell.x - 1, cell.y), cell); }

    CTamrelDoc m_doc;
    std::filesystem::path m_saved;
};

struct NamedCells {
    const char* rule;
    std::vector<CPoint> cells;
};

TEST_F(MapLandMaskTest, CellsWhereTheRulesPutShipsAreSea) {
    const NamedCells groups[] = {
        {"Allied submarines, Pacific",
         {{527, 360}, {437, 310}, {401, 334}, {277, 334}, {248, 286}, {318, 209}, {413, 224}}},
        {"Allied submarines, central Pacific",
         {{767, 365}, {609, 360}, {552, 320}, {444, 292}, {507, 233}, {695, 204}, {782, 245}}},
        {"Allied submarines, south-west Pacific",
         {{668, 492}, {581, 492}, {387, 466}, {325, 388}, {410, 418}, {456, 418}, {583, 404}}},
        {"British submarines, Bay of Bengal and Malacca Strait",
         {{70, 320}, {101, 298}, {119, 326}, {84, 359}, {131, 371}, {121, 378}, {163, 399}}},
        {"British submarines, the Indies",
         {{299, 388}, {289, 368}, {247, 354}, {233, 368}, {198, 390}, {163, 399}, {169, 420}}},
        {"later scenarios, American routes",
         {{420, 205},
          {507, 233},
          {552, 320},
          {609, 360},
          {260, 239},
          {248, 286},
          {277, 334},
          {480, 354},
          {600, 143},
          {421, 128},
          {437, 90},
          {627, 16},
          {198, 437},
          {205, 374},
          {321, 380},
          {456, 418}}},
        {"later scenarios, British routes",
         {{252, 450}, {212, 438}, {151, 399}, {84, 359}, {289, 368}, {247, 354}, {173, 390}, {177, 420}}},
        {"Eastern Fleet off Addu", {{30, 388}, {65, 388}, {50, 388}, {97, 377}, {55, 388}, {87, 418}}},
        {"anchorages of base rows 0, 7, 59 and 184", {{437, 81}, {393, 126}, {380, 406}, {523, 13}}},
        {"fleet without a place, old records' return point", {{400, 250}, {400, 300}}},
    };
    for (const NamedCells& group : groups)
        for (const CPoint& cell : group.cells)
            EXPECT_TRUE(IsSea(cell)) << group.rule << ": " << cell.x << "," << cell.y;
}

// Right and bottom exclusive, as the missions test them.
TEST_F(MapLandMaskTest, SpecialMissionAreasAreOpenWater) {
    struct Area {
        const char* name;
        int left, top, right, bottom;
    } areas[] = {
        {"Indian Ocean", 1, 379, 7, 411},
        {"voyage to Germany", 1, 465, 7, 497},
        {"US west coast", 791, 136, 799, 168},
        {"Panama Canal", 791, 326, 799, 358},
    };
    for (const Area& a : areas)
        for (int y = a.top; y < a.bottom; ++y)
            EXPECT_TRUE(m_doc.IsSeaSegment(CPoint(a.left - 1, y), CPoint(a.right - 1, y))) << a.name << " row " << y;
}

// Land where the world has it: base cells the table fixes, and the middle of large land masses
// through the projection, which also shows that the rows are not stored the wrong way up.
TEST_F(MapLandMaskTest, LandLiesWhereTheWorldHasIt) {
    const NamedCells bases[] = {
        {"base rows 0, 1, 7, 59 and 184", {{436, 80}, {420, 71}, {394, 127}, {379, 407}, {522, 12}}},
        {"the spit joining row 59 to Biak", {{379, 408}, {379, 409}, {379, 410}}},
    };
    for (const NamedCells& group : bases)
        for (const CPoint& cell : group.cells)
            EXPECT_FALSE(IsSea(cell)) << group.rule << ": " << cell.x << "," << cell.y;

    struct Place {
        mapproj::GeoPoint where;
        const char* name;
    } places[] = {
        {{105.0, 47.0}, "Mongolia"},   {{78.0, 22.0}, "central India"}, {{114.0, 1.0}, "Borneo"},
        {{143.0, -6.0}, "New Guinea"}, {{138.5, 36.0}, "Honshu"},       {{121.0, 16.5}, "Luzon"},
        {{134.0, -20.0}, "Australia"}, {{101.5, 3.5}, "Malaya"},        {{112.0, 30.0}, "Hubei"},
    };
    for (const Place& p : places) {
        const mapproj::MapPoint at = mapproj::GeoToMap(p.where);
        const CPoint cell(static_cast<int>(at.x), static_cast<int>(at.y));
        EXPECT_FALSE(IsSea(cell)) << p.name << " at " << cell.x << "," << cell.y;
    }
    const Place seas[] = {
        {{170.0, 40.0}, "North Pacific"}, {{150.0, 20.0}, "Philippine Sea"},  {{85.0, 0.0}, "Indian Ocean"},
        {{135.0, 40.0}, "Sea of Japan"},  {{113.0, 15.0}, "South China Sea"}, {{190.0, -20.0}, "off Tonga"},
    };
    for (const Place& p : seas) {
        const mapproj::MapPoint at = mapproj::GeoToMap(p.where);
        const CPoint cell(static_cast<int>(at.x), static_cast<int>(at.y));
        EXPECT_TRUE(IsSea(cell)) << p.name << " at " << cell.x << "," << cell.y;
    }
}

TEST(MapLandMaskFileTest, IsAnEightBitPictureOfTheWholeGrid) {
    BITMAPINFOHEADER* header = nullptr;
    BYTE* bits = nullptr;
    BITMAPFILEHEADER file{};
    ASSERT_EQ(LoadBitmapFile(&header, &bits, GameFilePath("mapbase1.bmp").c_str(), &file), 1);
    EXPECT_EQ(header->biWidth, mapproj::kMapWidth);
    EXPECT_EQ(header->biHeight, mapproj::kMapHeight);
    EXPECT_EQ(header->biBitCount, 8);
    EXPECT_EQ(header->biCompression, static_cast<DWORD>(BI_RGB));
    EXPECT_EQ(header->biSizeImage, static_cast<DWORD>(mapproj::kMapWidth * mapproj::kMapHeight));
    // Copied out first: the file header is packed, so its fields may sit unaligned.
    const std::uint32_t offBits = file.bfOffBits;
    const std::uint32_t fileSize = file.bfSize;
    EXPECT_EQ(offBits, 14u + 40u + 256u * 4u);
    EXPECT_EQ(fileSize, offBits + header->biSizeImage);
    // A mask of one value would pass every check of a single kind above.
    int land = 0;
    for (int i = 0; i < mapproj::kMapWidth * mapproj::kMapHeight; ++i)
        land += bits[i] != 0 ? 1 : 0;
    EXPECT_GT(land, 50000);
    EXPECT_LT(land, 200000);
    FreeAndNull(&header);
    FreeAndNull(&bits);
}

} // namespace
