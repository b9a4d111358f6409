// The scenario screens' pictures, read where the screens read them: the titles they show are the
// scenario table's names, every lit face differs from the button it lights, and each marker of
// the selection screen sits in a dark well of its button.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "assets/gen/Pictures.h"
#include "assets/scenario/Table.h"
#include "model/AppHelpers.h"
#include "platform/Sjis.h"
#include "politics/SinarioInfoLayout.h"
#include "politics/SinarioSelectLayout.h"
#include "tests/assets/AssetFiles.h"

namespace {

class Picture {
public:
    explicit Picture(const char* name) {
        if (LoadBitmapFile(&m_header, &m_bits, GameFilePath(name).c_str()) != 1) return;
        if (m_header->biBitCount != 24) FreeAndNull(&m_header);
    }
    ~Picture() {
        FreeAndNull(&m_header);
        FreeAndNull(&m_bits);
    }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    bool Loaded() const { return m_header != nullptr; }
    CSize Size() const { return CSize(m_header->biWidth, m_header->biHeight); }
    // 0x00RRGGBB from the top-left corner of the bottom-up picture.
    std::uint32_t Pixel(CPoint at) const {
        const int rowBytes = (m_header->biWidth * 3 + 3) / 4 * 4;
        const BYTE* p = m_bits + static_cast<size_t>(m_header->biHeight - 1 - at.y) * rowBytes + 3 * at.x;
        return (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[1]) << 8) | p[0];
    }
    // Pixels that differ between the rectangle at and the same size at face.
    int Differences(const CRect& at, CPoint face) const {
        int count = 0;
        for (int y = 0; y < at.Height(); ++y)
            for (int x = 0; x < at.Width(); ++x)
                count += Pixel(at.TopLeft() + CSize(x, y)) != Pixel(face + CSize(x, y));
        return count;
    }

private:
    BITMAPINFOHEADER* m_header = nullptr;
    BYTE* m_bits = nullptr;
};

TEST(ScenarioPicturesTest, TheTitlesAreTheScenarioTablesNamesInScenarioOrder) {
    const CTable table = CTable::ReadFile(ScenarioTableDir() + "/scenarios.tsv");
    const auto titles = assetgen::ScenarioTitles();
    ASSERT_EQ(table.GetRowCount(), static_cast<int>(titles.size()));
    for (int row = 0; row < table.GetRowCount(); ++row) {
        EXPECT_EQ(table.GetCell(row, "scenario"), std::to_string(row + 1));
        CString name;
        ASSERT_TRUE(Utf8ToCp932(table.GetCell(row, "name"), name));
        EXPECT_EQ(name, CString(titles[row])) << "scenario " << row + 1;
    }
}

TEST(ScenarioPicturesTest, EveryLitFaceOfTheSelectionScreenDiffersFromItsButtonAndTheMarkersSitInDarkWells) {
    using namespace SinarioSelectLayout;
    const Picture picture(kPicture);
    ASSERT_TRUE(picture.Loaded());
    ASSERT_EQ(picture.Size(), kPictureSize);
    for (int i = 0; i < kScenarioCount; ++i) {
        const CRect button = ScenarioButton(i);
        EXPECT_GT(picture.Differences(button, ScenarioHoverFace(i)), button.Width() * button.Height() / 4) << i;
        // The marker's place is dark on the button and on its lit face alike.
        const CRect marker = MarkerRect(i);
        for (CPoint at : {marker.TopLeft(), CPoint(marker.right - 1, marker.bottom - 1)}) {
            EXPECT_LT(picture.Pixel(at), 0x101010u) << i;
            EXPECT_LT(picture.Pixel(ScenarioHoverFace(i) + (at - button.TopLeft())), 0x101010u) << i;
        }
    }
    const struct {
        CRect button;
        CPoint face;
    } buttons[] = {{kInfoButton, kInfoHoverFace}, {kBackButton, kBackHoverFace}, {kStartButton, kStartHoverFace}};
    for (const auto& b : buttons)
        EXPECT_GT(picture.Differences(b.button, b.face), b.button.Width() * b.button.Height() / 4);
}

// Every card of the selection screen is whole: its last rows and its right end, where a cut by the
// footer or a name running over the edge would show, match those of the first card in its column,
// on the screen and on the lit faces alike.
TEST(ScenarioPicturesTest, EveryScenarioCardIsWholeDownToItsBottomEdgeAboveTheFooter) {
    using namespace SinarioSelectLayout;
    const Picture picture(kPicture);
    ASSERT_TRUE(picture.Loaded());
    ASSERT_EQ(picture.Size(), kPictureSize);
    constexpr int kEdgeRows = 3;
    constexpr int kEndColumns = 6;
    for (int i = 0; i < kScenarioCount; ++i) {
        const int first = i / kRowsPerColumn * kRowsPerColumn;
        const CRect card = ScenarioButton(i);
        const CRect top = ScenarioButton(first);
        EXPECT_LT(card.bottom, kInfoButton.top) << "card " << i + 1 << " reaches into the footer";
        const CRect bottomEdge(card.left, card.bottom - kEdgeRows, card.right, card.bottom);
        EXPECT_EQ(picture.Differences(bottomEdge, CPoint(top.left, top.bottom - kEdgeRows)), 0) << "card " << i + 1;
        const CRect rightEnd(card.right - kEndColumns, card.top, card.right, card.bottom);
        EXPECT_EQ(picture.Differences(rightEnd, CPoint(top.right - kEndColumns, top.top)), 0) << "card " << i + 1;
        const CPoint face = ScenarioHoverFace(i);
        const CPoint firstFace = ScenarioHoverFace(first);
        const CRect faceEdge(face.x, face.y + card.Height() - kEdgeRows, face.x + card.Width(), face.y + card.Height());
        EXPECT_EQ(picture.Differences(faceEdge, CPoint(firstFace.x, firstFace.y + card.Height() - kEdgeRows)), 0)
            << "lit face " << i + 1;
    }
}

TEST(ScenarioPicturesTest, TheInformationScreensPicturesHaveTheirPlacesAndTheBackButtonItsLitFace) {
    using namespace SinarioInfoLayout;
    const Picture screen(kPicture);
    ASSERT_TRUE(screen.Loaded());
    ASSERT_EQ(screen.Size(), kPictureSize);
    EXPECT_GT(screen.Differences(kBackButton, kBackHoverFace), kBackButton.Width() * kBackButton.Height() / 4);
    // The texts stand white on black wells.
    for (const CRect& text : kTextRects)
        EXPECT_EQ(screen.Pixel(CPoint(text.left + 2, text.top + 2)), 0u);
    const Picture strips(kTitleStrips);
    ASSERT_TRUE(strips.Loaded());
    EXPECT_EQ(strips.Size(), kTitleStripsSize);
    for (int n = 1; n <= kMapPictureCount; ++n) {
        CString name;
        name.Format(kMapPictureFormat, n);
        const Picture map(name);
        ASSERT_TRUE(map.Loaded()) << n;
        EXPECT_EQ(map.Size(), kMapRect.Size()) << n;
    }
}

} // namespace
