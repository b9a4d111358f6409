// The pictures of the ship-class choice and the battle-history settings, read where the dialogs
// read them: each lit face stands out from the button it covers, each marker sits in a dark well,
// and the ship names the class-choice picture carries are those of scenario 7's ships, whose class
// choice gives the carriers their whole complements.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "model/AirList.h"
#include "model/AppHelpers.h"
#include "model/BitmapFile.h"
#include "model/Class.h"
#include "model/Ship.h"
#include "politics/HistoryOptionLayout.h"
#include "politics/ShipClassChoice.h"
#include "politics/ShipClassChoiceLayout.h"
#include "tests/assets/AssetFiles.h"
#include "tests/assets/ScenarioFiles.h"
#include "tests/support/Printers.h"

namespace {

class Picture {
public:
    Picture(const char* name, CSize size) {
        EXPECT_EQ(LoadBitmapFile(&m_header, &m_bits, GameFilePath(name).c_str()), 1) << name;
        if (!m_header) return;
        EXPECT_EQ(m_header->biBitCount, 24);
        EXPECT_EQ(CSize(m_header->biWidth, m_header->biHeight), size);
    }
    ~Picture() {
        FreeAndNull(&m_header);
        FreeAndNull(&m_bits);
    }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    bool Loaded() const { return m_header && m_bits; }

    std::uint32_t Pixel(CPoint at) const {
        const int rowBytes = (m_header->biWidth * 3 + 3) / 4 * 4;
        const BYTE* p = m_bits + static_cast<size_t>(m_header->biHeight - 1 - at.y) * rowBytes + 3 * at.x;
        return (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[1]) << 8) | p[0];
    }
    // Pixels of the rectangle that differ from the same place of the face.
    int Differences(const CRect& rect, CPoint face) const {
        int count = 0;
        for (int y = 0; y < rect.Height(); ++y)
            for (int x = 0; x < rect.Width(); ++x)
                if (rect.left + x < m_header->biWidth)
                    count += Pixel(rect.TopLeft() + CSize(x, y)) != Pixel(face + CSize(x, y));
        return count;
    }
    bool DarkWell(const CRect& marker) const {
        for (int y = marker.top; y < marker.bottom; ++y)
            for (int x = marker.left; x < marker.right; ++x) {
                const std::uint32_t c = Pixel(CPoint(x, y));
                if ((c >> 16) >= 40 || ((c >> 8) & 0xFF) >= 40 || (c & 0xFF) >= 40) return false;
            }
        return true;
    }

private:
    BITMAPINFOHEADER* m_header = nullptr;
    BYTE* m_bits = nullptr;
};

TEST(HistoryPicturesTest, EveryLitFaceOfTheHistorySettingsStandsOutAndKeepsItsMarkerWell) {
    using namespace HistoryOptionLayout;
    Picture picture(kPicture, kPictureSize);
    ASSERT_TRUE(picture.Loaded());
    const int enough = kButtonSize.cx * kButtonSize.cy / 10;
    for (int row = 0; row < kRowCount; ++row) {
        for (int button = 0; button < ButtonsInRow(row); ++button) {
            SCOPED_TRACE(testing::Message() << "row " << row << " button " << button);
            EXPECT_GT(picture.Differences(ButtonRect(row, button), LitFace(row, button)), enough);
            EXPECT_TRUE(picture.DarkWell(MarkerRect(row, button)));
            EXPECT_TRUE(picture.DarkWell(CRect(LitFace(row, button) + kMarkerOffset, kMarkerSize)));
        }
    }
    EXPECT_GT(picture.Differences(kOkButton, kOkLitFace), enough);
}

TEST(HistoryPicturesTest, TheClassChoicesLitOkButtonStandsOut) {
    using namespace ShipClassChoiceLayout;
    Picture picture(kPicture, kPictureSize);
    ASSERT_TRUE(picture.Loaded());
    EXPECT_GT(picture.Differences(kOkButton, kOkLitFace), kOkButton.Width() * kOkButton.Height() / 10);
}

class ScenarioSevenClassChoiceTest : public ScenarioPoolTest {};

// The names on the picture are the scenario's; the choice made on its data gives each carrier its
// complement in full (every carrier class of the boxes has room for the three types).
TEST_F(ScenarioSevenClassChoiceTest, ThePicturesNamesAndTheComplementsOnTheScenariosData) {
    CTamrelDoc doc;
    ASSERT_EQ(doc.LoadScenarioFile(GameFilePath(ScenarioFileName(7)).c_str()), 1);
    const auto& boxes = CShipClassChoice::Boxes();
    for (int box = 0; box < CShipClassChoice::kBoxCount; ++box) {
        const CShip* ship = doc.m_ShipArray.GetAtOrNull(boxes[box].ship);
        ASSERT_NE(ship, nullptr) << "box " << box;
        CString name;
        ship->GetShipName(name);
        EXPECT_EQ(name, ShipClassChoiceLayout::kShipNames[box]) << "box " << box;
    }

    std::array<int, CShipClassChoice::kBoxCount> choices{};
    choices[0] = 2;  // 天城 as class 26, complement 0
    choices[5] = 3;  // 加賀 as class 29, complement 3
    choices[7] = 3;  // 信濃 as class 54, complement 4
    choices[8] = 2;  // 紀伊 as class 58, complement 5
    choices[12] = 2; // 第十三号艦 as class 59, complement 6
    CShipClassChoice::Apply(doc.m_ShipArray, doc.m_ClassArray, doc.m_AirArray, choices);
    const struct {
        int ship;
        int shipClass;
        std::vector<int> counts; // of aircraft types 1, 52 and 51
    } expected[] = {
        {14, 26, {21, 18, 27}}, {0, 29, {27, 27, 30}},   {5, 54, {18, 18, 24}},
        {41, 58, {30, 30, 30}}, {341, 59, {36, 36, 36}},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(testing::Message() << "ship " << e.ship);
        const CShip* ship = doc.m_ShipArray.GetAtOrNull(e.ship);
        EXPECT_EQ(ship->m_pClass, doc.m_ClassArray.GetAtOrNull(e.shipClass));
        ASSERT_NE(ship->m_pAirList, nullptr);
        std::vector<int> counts;
        for (int type : {1, 52, 51}) {
            const int slot = ship->m_pAirList->FindSlot(doc.m_AirArray.GetAtOrNull(type));
            counts.push_back(slot >= 0 ? ship->m_pAirList->GetCount(slot, CAirList::kNotMoved) : -1);
        }
        EXPECT_EQ(counts, e.counts);
    }
}

} // namespace
