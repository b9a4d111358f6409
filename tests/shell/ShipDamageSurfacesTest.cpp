// The hit window's converted pictures: kept for the next window while their files are unchanged,
// converted again once a file is replaced, the ship area composed as the window shows it.
#include "shell/ShipDamageSurfaces.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "model/Picture24.h"
#include "shell/ShipDamageLayout.h"
#include "tests/support/BmpFile.h"
#include "tests/support/ProgramFolderTest.h"

namespace {

using namespace ShipDamageLayout;

// Three clearly different colours, so that one pixel read back tells whether the window's own
// picture, the sea or the hull shows there.
constexpr std::uint32_t kSurfacesFrameColor = 0x102030;
constexpr std::uint32_t kSurfacesSeaColor = 0x203080;
constexpr std::uint32_t kSurfacesHullColor = 0xC00000;

std::string SurfacesSolidPicture(CSize size, std::uint32_t color) {
    return MakeBmp24(size.cx, size.cy, [color](int, int) { return color; });
}

// A class picture: the hull between x 200 and 440, rows 60 to 120; the key colour elsewhere.
std::string SurfacesClassPicture(std::uint32_t hull) {
    // Both ranges are half open: (300, 90) is hull, while (20, 20) and column 440 hold the key
    // colour, where the sea must show through.
    return MakeBmp24(kSeaSize.cx, kSeaSize.cy, [hull](int x, int y) {
        return x >= 200 && x < 440 && y >= 60 && y < 120 ? hull : static_cast<std::uint32_t>(kClassKeyColor);
    });
}

// Writes the window picture, one sea and one class picture, then lets a test ask m_surfaces for
// converted surfaces. The tests compare returned surfaces for identity to tell sharing from a new
// conversion, and measure Conversions() against an earlier reading instead of a fixed number.
class ShipDamageSurfacesTest : public ProgramFolderTest {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        Write(kPicture, SurfacesSolidPicture(kPictureSize, kSurfacesFrameColor));
        Write("shpbg1.bmp", SurfacesSolidPicture(kSeaSize, kSurfacesSeaColor));
        Write("cls5.bmp", SurfacesClassPicture(kSurfacesHullColor));
    }
    long Conversions() const { return m_surfaces.Conversions(); }
    // The ship area of the files as they are now.
    CShipDamageSurfaces::Surface ShipArea(bool withSea = true) {
        // The pictures are loaded anew on each call, so a file rewritten between two calls is
        // seen. Without the sea, its picture is handed over unloaded.
        CPicture24 frame;
        CPicture24 sea;
        CPicture24 shipClass;
        EXPECT_TRUE(frame.Load(kPicture));
        if (withSea) {
            EXPECT_TRUE(sea.Load("shpbg1.bmp"));
        }
        EXPECT_TRUE(shipClass.Load("cls5.bmp"));
        return m_surfaces.ShipArea(frame, sea, shipClass);
    }
    // The top byte is masked off, leaving the 24 bits that the test colours are written in.
    static std::uint32_t At(const CShipDamageSurfaces::Surface& surface, int x, int y) {
        return surface->GetPixel(x, y) & 0xFFFFFF;
    }

    CShipDamageSurfaces m_surfaces;
};

TEST_F(ShipDamageSurfacesTest, ASheetIsConvertedOnceForEveryHolderAndAgainWhenItsFileIsReplaced) {
    Write("exp9.bmp", SurfacesSolidPicture(CSize(4, 2), 0x800000));
    const long before = Conversions();
    const CShipDamageSurfaces::Surface first = m_surfaces.Sheet("exp9.bmp");
    ASSERT_NE(first, nullptr);
    // The name is asked for in another case and must still find the kept sheet.
    EXPECT_EQ(m_surfaces.Sheet("EXP9.BMP"), first) << "the next window shares the conversion";
    EXPECT_EQ(Conversions() - before, 1);

    // Name, dimensions and byte length are the same as before, so the length alone cannot reveal
    // the replacement.
    Write("exp9.bmp", SurfacesSolidPicture(CSize(4, 2), 0x0000F0));
    const CShipDamageSurfaces::Surface replaced = m_surfaces.Sheet("exp9.bmp");
    ASSERT_NE(replaced, nullptr);
    EXPECT_NE(replaced, first);
    EXPECT_EQ(Conversions() - before, 2);
    EXPECT_EQ(At(replaced, 3, 1), 0x0000F0u);
    // The surface held in first must outlive its replacement, with its old pixels untouched.
    EXPECT_EQ(At(first, 3, 1), 0x800000u) << "a window still showing the old sheet keeps it whole";
    EXPECT_EQ(m_surfaces.Sheet("exp9.bmp"), replaced);

    EXPECT_EQ(m_surfaces.Sheet("exp40.bmp"), nullptr) << "a missing strip";
}

TEST_F(ShipDamageSurfacesTest, TheShipAreaShowsTheClassOverTheSeaAndIsComposedAgainWhenAPictureChanges) {
    const long before = Conversions();
    const CShipDamageSurfaces::Surface area = ShipArea();
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->Width(), kSeaSize.cx);
    EXPECT_EQ(area->Height(), kSeaSize.cy);
    EXPECT_EQ(At(area, 300, 90), kSurfacesHullColor);
    EXPECT_EQ(At(area, 20, 20), kSurfacesSeaColor) << "the key colour shows the sea";
    // ShipArea loads new picture objects here, so the match has to come from the unchanged files
    // and not from the objects passed.
    EXPECT_EQ(ShipArea(), area);
    EXPECT_EQ(Conversions() - before, 1);

    // Without its sea the window's own picture shows around the ship.
    const CShipDamageSurfaces::Surface sealess = ShipArea(false);
    ASSERT_NE(sealess, nullptr);
    EXPECT_EQ(At(sealess, 20, 20), kSurfacesFrameColor);
    EXPECT_EQ(At(sealess, 300, 90), kSurfacesHullColor);

    Write("cls5.bmp", SurfacesClassPicture(0x00C0C0));
    const CShipDamageSurfaces::Surface repainted = ShipArea();
    ASSERT_NE(repainted, area);
    EXPECT_EQ(At(repainted, 300, 90), 0x00C0C0u);
    EXPECT_EQ(At(area, 300, 90), kSurfacesHullColor) << "the old ship area stays whole";
    // One conversion for the first area, one without the sea and one for the repainted class; the
    // repeated request added none.
    EXPECT_EQ(Conversions() - before, 3);

    CPicture24 frame;
    ASSERT_TRUE(frame.Load(kPicture));
    const CShipDamageSurfaces::Surface whole = m_surfaces.Frame(frame);
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(m_surfaces.Frame(frame), whole);
    // The whole frame is read in window coordinates, so the same spot that showed sea in the ship
    // area is found by adding the area's corner.
    EXPECT_EQ(At(whole, kShipArea.left + 20, kShipArea.top + 20), kSurfacesFrameColor);
}

TEST_F(ShipDamageSurfacesTest, OnlyTheMostRecentlyUsedShipAreasAreKept) {
    // One sea variant and class picture more than are kept: the first is composed again.
    CPicture24 frame;
    ASSERT_TRUE(frame.Load(kPicture));
    CPicture24 sea;
    ASSERT_TRUE(sea.Load("shpbg1.bmp"));
    // Holding all the surfaces keeps the dropped one alive, so a newly composed area cannot reuse
    // its address and pass for it.
    std::vector<CShipDamageSurfaces::Surface> areas;
    // The loop runs one past the limit: i = 0 writes cls10.bmp with hull 0x100000, and the final
    // round pushes that first area out.
    for (size_t i = 0; i <= CShipDamageSurfaces::kKeptShipAreas; ++i) {
        const std::string name = "cls" + std::to_string(10 + i) + ".bmp";
        Write(name.c_str(), SurfacesClassPicture(0x100000 * static_cast<std::uint32_t>(i + 1)));
        CPicture24 shipClass;
        ASSERT_TRUE(shipClass.Load(name.c_str()));
        areas.push_back(m_surfaces.ShipArea(frame, sea, shipClass));
    }
    const long before = Conversions();
    CPicture24 last;
    ASSERT_TRUE(last.Load(("cls" + std::to_string(10 + CShipDamageSurfaces::kKeptShipAreas) + ".bmp").c_str()));
    // The newest area is asked for first and costs no conversion, so the single one counted below
    // belongs to cls10.bmp.
    EXPECT_EQ(m_surfaces.ShipArea(frame, sea, last), areas.back());
    CPicture24 first;
    ASSERT_TRUE(first.Load("cls10.bmp"));
    EXPECT_NE(m_surfaces.ShipArea(frame, sea, first), areas.front());
    EXPECT_EQ(Conversions() - before, 1);
}

} // namespace
