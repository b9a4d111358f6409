// The ship classes' pictures, read where the hit window reads them: every class of the table has
// its own under the number the scenario builder gives it, the ship's size on the green key with
// its label, and every submarine class its surfaced view beside the submerged one. The same
// class in every scenario file carries that number. The development screens' symbols of Japan's
// classes and land weapons in a development line are there under the same numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <set>
#include <string>

#include "assets/scenario/ClassRows.h"
#include "assets/scenario/CorpsRows.h"
#include "assets/scenario/HullRows.h"
#include "factory/DevelopmentLinesLayout.h"
#include "model/Class.h"
#include "model/ClassTables.h"
#include "model/Corps.h"
#include "shell/ShipDamageLayout.h"
#include "tests/assets/AssetFiles.h"
#include "tests/assets/GamePicture.h"
#include "tests/assets/ScenarioFiles.h"

namespace {

using namespace ShipDamageLayout;

constexpr std::uint32_t kKey = 0x00FF00;

struct Counts {
    int ship = 0;  // neither key nor label
    int label = 0; // white in the label's band
    int key = 0;
};

// What a class picture is made of: its key, its label band's white and the ship below the band.
Counts CountParts(const GamePicture& picture) {
    const CSize size = picture.Size();
    Counts counts;
    counts.key = picture.CountIn(CRect(0, 0, size.cx, size.cy), [](std::uint32_t p) { return p == kKey; });
    counts.label = picture.CountIn(CRect(0, 0, size.cx, 20), [](std::uint32_t p) { return p == 0xFFFFFF; });
    counts.ship = picture.CountIn(CRect(0, 20, size.cx, size.cy), [](std::uint32_t p) { return p != kKey; });
    return counts;
}

bool SamePictures(const GamePicture& one, const GamePicture& other) {
    if (one.Size() != other.Size()) return false;
    for (int y = 0; y < one.Size().cy; ++y)
        for (int x = 0; x < one.Size().cx; ++x)
            if (one.Pixel(x, y) != other.Pixel(x, y)) return false;
    return true;
}

std::string NameOf(const char* pattern, int number) {
    char name[32];
    std::snprintf(name, sizeof name, pattern, number);
    return name;
}

TEST(ClassPicturesTest, EveryClassHasItsOwnLabelledPicture) {
    const CHullRows hulls(ReadScenarioTable("hulls.tsv"));
    const CClassRows rows(ReadScenarioTable("classes.tsv"), hulls.GetSpecs());
    ASSERT_GT(rows.GetCount(), 0);
    std::set<int> numbers;
    int submarines = 0;
    for (int i = 0; i < rows.GetCount(); ++i) {
        const CClass& shipClass = rows.GetClass(i);
        SCOPED_TRACE(testing::Message() << "class " << i);
        // Picture 0 is what a class without one shows.
        EXPECT_GT(shipClass.m_nPicture, 0);
        EXPECT_TRUE(numbers.insert(shipClass.m_nPicture).second)
            << "two classes share picture " << shipClass.m_nPicture;
        GamePicture picture(NameOf(kClassPicture, shipClass.m_nPicture));
        ASSERT_TRUE(picture.Loaded());
        EXPECT_EQ(picture.Size(), kSeaSize);
        const Counts counts = CountParts(picture);
        EXPECT_GT(counts.key, kSeaSize.cx * kSeaSize.cy / 2) << "the sea shows around the ship";
        EXPECT_GT(counts.ship, 400) << "a ship to hit";
        EXPECT_GT(counts.label, 20) << "the class's name";
        if (shipClass.GetRoleCategory() != kShipCategorySubmarine) continue;
        ++submarines;
        GamePicture surfaced(NameOf(kSurfacedClassPicture, shipClass.m_nPicture));
        ASSERT_TRUE(surfaced.Loaded());
        EXPECT_EQ(surfaced.Size(), kSeaSize);
        EXPECT_FALSE(SamePictures(surfaced, picture)) << "on the surface, not submerged";
    }
    EXPECT_GT(submarines, 0);
}

// A symbol fills the screen's 203 x 50 symbol area: the key around a vehicle or ship, the name on top.
void ExpectSymbol(const std::string& name) {
    SCOPED_TRACE(name);
    GamePicture picture(name);
    ASSERT_TRUE(picture.Loaded());
    EXPECT_EQ(picture.Size(), DevelopmentLinesLayout::kSymbolSize);
    const Counts counts = CountParts(picture);
    EXPECT_GT(counts.key, 203 * 50 / 3) << "the backdrop shows around it";
    EXPECT_GT(counts.label, 20) << "the name";
    EXPECT_GT(counts.ship, 150) << "a silhouette under the name";
}

TEST(ClassPicturesTest, EveryJapaneseClassAndLandWeaponInADevelopmentLineHasItsSymbol) {
    const CHullRows hulls(ReadScenarioTable("hulls.tsv"));
    const CClassRows classes(ReadScenarioTable("classes.tsv"), hulls.GetSpecs());
    int shown = 0;
    for (int i = 0; i < classes.GetCount(); ++i) {
        const CClass& shipClass = classes.GetClass(i);
        if (shipClass.m_nNationality != kClassNationJapan || shipClass.m_nDevelopmentCategory >= kClassDevelopmentNone)
            continue;
        ++shown;
        ExpectSymbol(NameOf(DevelopmentLinesLayout::kClassSymbol, shipClass.m_nPicture));
    }
    EXPECT_GT(shown, 20);
    const CCorpsRows corps(ReadScenarioTable("corps.tsv"));
    shown = 0;
    for (int i = 0; i < corps.GetCount(); ++i) {
        const CCorps& type = corps.GetType(i);
        if (type.m_nNationality != kCorpsNationJapan || type.m_nDevelopmentCategory > 2) continue;
        ++shown;
        ExpectSymbol(NameOf(DevelopmentLinesLayout::kTankSymbol, type.m_nPicture));
    }
    EXPECT_GT(shown, 5);
}

// A larger hull makes a longer ship: the largest battleship's picture holds more ship than a
// destroyer's.
TEST(ClassPicturesTest, HeavierHullsDrawLongerShips) {
    const CHullRows hulls(ReadScenarioTable("hulls.tsv"));
    const CClassRows rows(ReadScenarioTable("classes.tsv"), hulls.GetSpecs());
    int battleship = -1;
    int destroyer = -1;
    for (int i = 0; i < rows.GetCount(); ++i) {
        const CClass& shipClass = rows.GetClass(i);
        if (battleship < 0 && shipClass.m_nType == 4) battleship = i;
        if (destroyer < 0 && shipClass.m_nType == kShipTypeDestroyer) destroyer = i;
    }
    ASSERT_GE(battleship, 0);
    ASSERT_GE(destroyer, 0);
    const auto width = [&](int index) {
        GamePicture picture(NameOf(kClassPicture, rows.GetClass(index).m_nPicture));
        int left = kSeaSize.cx, right = 0;
        for (int y = 20; y < kSeaSize.cy; ++y)
            for (int x = 0; x < kSeaSize.cx; ++x)
                if (picture.Pixel(x, y) != kKey) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        return right - left;
    };
    EXPECT_GT(width(battleship), width(destroyer) * 3 / 2);
}

} // namespace
