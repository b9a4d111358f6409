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
#include "model/AppHelpers.h"
#include "model/BitmapFile.h"
#include "model/Class.h"
#include "model/ClassTables.h"
#include "factory/DevelopmentLinesLayout.h"
#include "model/Corps.h"
#include "naval/ShipDamageLayout.h"
#include "tests/assets/AssetFiles.h"
#include "tests/assets/ScenarioFiles.h"

namespace {

using namespace ShipDamageLayout;

constexpr std::uint32_t kKey = 0x00FF00;

struct Counts {
    int ship = 0;  // neither key nor label
    int label = 0; // white in the label's band
    int key = 0;
};

class Picture {
public:
    explicit Picture(const std::string& name) {
        m_loaded = LoadBitmapFile(&m_header, &m_bits, GameFilePath(name).c_str()) == 1 && m_header->biBitCount == 24;
    }
    ~Picture() {
        FreeAndNull(&m_header);
        FreeAndNull(&m_bits);
    }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    bool Loaded() const { return m_loaded; }
    CSize Size() const { return CSize(m_header->biWidth, m_header->biHeight); }
    std::uint32_t Pixel(int x, int y) const {
        const int rowBytes = (m_header->biWidth * 3 + 3) / 4 * 4;
        const BYTE* p = m_bits + static_cast<size_t>(m_header->biHeight - 1 - y) * rowBytes + 3 * x;
        return (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[1]) << 8) | p[0];
    }
    Counts Count() const {
        Counts counts;
        for (int y = 0; y < Size().cy; ++y) {
            for (int x = 0; x < Size().cx; ++x) {
                const std::uint32_t pixel = Pixel(x, y);
                if (pixel == kKey)
                    ++counts.key;
                else if (y < 20)
                    counts.label += pixel == 0xFFFFFF;
                else
                    ++counts.ship;
            }
        }
        return counts;
    }
    bool SameAs(const Picture& other) const {
        for (int y = 0; y < Size().cy; ++y)
            for (int x = 0; x < Size().cx; ++x)
                if (Pixel(x, y) != other.Pixel(x, y)) return false;
        return true;
    }

private:
    bool m_loaded = false;
    BITMAPINFOHEADER* m_header = nullptr;
    BYTE* m_bits = nullptr;
};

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
        Picture picture(NameOf(kClassPicture, shipClass.m_nPicture));
        ASSERT_TRUE(picture.Loaded());
        EXPECT_EQ(picture.Size(), kSeaSize);
        const Counts counts = picture.Count();
        EXPECT_GT(counts.key, kSeaSize.cx * kSeaSize.cy / 2) << "the sea shows around the ship";
        EXPECT_GT(counts.ship, 400) << "a ship to hit";
        EXPECT_GT(counts.label, 20) << "the class's name";
        if (shipClass.GetRoleCategory() != kShipCategorySubmarine) continue;
        ++submarines;
        Picture surfaced(NameOf(kSurfacedClassPicture, shipClass.m_nPicture));
        ASSERT_TRUE(surfaced.Loaded());
        EXPECT_EQ(surfaced.Size(), kSeaSize);
        EXPECT_FALSE(surfaced.SameAs(picture)) << "on the surface, not submerged";
    }
    EXPECT_GT(submarines, 0);
}

// A symbol fills the screen's 203 x 50 symbol area: the key around a vehicle or ship, the name on top.
void ExpectSymbol(const std::string& name) {
    SCOPED_TRACE(name);
    Picture picture(name);
    ASSERT_TRUE(picture.Loaded());
    EXPECT_EQ(picture.Size(), DevelopmentLinesLayout::kSymbolSize);
    const Counts counts = picture.Count();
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
        Picture picture(NameOf(kClassPicture, rows.GetClass(index).m_nPicture));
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
