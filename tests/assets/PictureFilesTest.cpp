// Every picture of the manifest, read back through the game's own loader: the format the loader
// relies on, the exact sizes the screens copy from, and cells that really hold something.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "assets/gen/BmpWriter.h"
#include "assets/gen/Manifest.h"
#include "assets/gen/SheetLayouts.h"
#include "land/CorpsDisbandLayout.h"
#include "model/AppHelpers.h"
#include "naval/ForceShipSelectLayout.h"
#include "platform/GdiObjects.h"
#include "tests/assets/AssetFiles.h"

namespace {

using assetgen::PictureEntry;
using assetgen::PictureManifest;

// A picture loaded with LoadBitmapFile, read as 0x00RRGGBB from the top-left corner.
class LoadedPicture {
public:
    explicit LoadedPicture(const std::string& path) {
        m_loaded = LoadBitmapFile(&m_header, &m_bits, path.c_str(), &m_file) == 1;
    }
    ~LoadedPicture() {
        FreeAndNull(&m_header);
        FreeAndNull(&m_bits);
    }
    LoadedPicture(const LoadedPicture&) = delete;
    LoadedPicture& operator=(const LoadedPicture&) = delete;

    bool Loaded() const { return m_loaded; }
    const BITMAPINFOHEADER& Header() const { return *m_header; }
    const BITMAPFILEHEADER& File() const { return m_file; }
    std::uint32_t Pixel(int x, int y) const {
        const int rowBytes = (m_header->biWidth * 3 + 3) / 4 * 4;
        const BYTE* p = m_bits + static_cast<size_t>(m_header->biHeight - 1 - y) * rowBytes + 3 * x;
        return (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[1]) << 8) | p[0];
    }
    std::set<std::uint32_t> Colours(const CRect& rect) const {
        std::set<std::uint32_t> colours;
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x)
                colours.insert(Pixel(x, y));
        return colours;
    }
    bool SameCells(const CRect& a, const CRect& b) const {
        for (int y = 0; y < a.Height(); ++y)
            for (int x = 0; x < a.Width(); ++x)
                if (Pixel(a.left + x, a.top + y) != Pixel(b.left + x, b.top + y)) return false;
        return true;
    }

private:
    bool m_loaded = false;
    BITMAPINFOHEADER* m_header = nullptr;
    BYTE* m_bits = nullptr;
    BITMAPFILEHEADER m_file{};
};

const PictureEntry& Entry(const char* name) {
    for (const PictureEntry& entry : PictureManifest())
        if (std::strcmp(entry.name, name) == 0) return entry;
    throw std::logic_error(std::string("not in the manifest: ") + name);
}

TEST(PictureFilesTest, EveryPictureLoadsWithItsExactSizeAndFormat) {
    ASSERT_FALSE(PictureManifest().empty());
    for (const PictureEntry& entry : PictureManifest()) {
        SCOPED_TRACE(entry.name);
        LoadedPicture picture(GameFilePath(entry.name));
        ASSERT_TRUE(picture.Loaded());
        const BITMAPINFOHEADER& info = picture.Header();
        EXPECT_EQ(info.biWidth, entry.size.cx);
        EXPECT_EQ(info.biHeight, entry.size.cy); // positive: rows bottom-up
        EXPECT_EQ(info.biBitCount, 24);
        EXPECT_EQ(info.biCompression, BI_RGB);
        EXPECT_EQ(info.biClrUsed, 0u);
        const std::uint32_t rowBytes = (static_cast<std::uint32_t>(entry.size.cx) * 3 + 3) / 4 * 4;
        EXPECT_EQ(info.biSizeImage, rowBytes * static_cast<std::uint32_t>(entry.size.cy));
        // The loader takes the pixels from right behind the headers and the file's size from its header.
        // Copied out first: the file header is packed, so its fields may sit unaligned.
        const std::uint32_t offBits = picture.File().bfOffBits;
        const std::uint32_t fileSize = picture.File().bfSize;
        EXPECT_EQ(offBits, 54u);
        EXPECT_EQ(fileSize, ReadGameFile(entry.name).size());
        EXPECT_EQ(fileSize, 54u + info.biSizeImage);
    }
}

// Two entries of one name write one file, the later over the earlier, and the drawing of one of
// them is never seen.
TEST(PictureFilesTest, EveryPictureHasOneEntry) {
    std::map<std::string, int> entries;
    for (const PictureEntry& entry : PictureManifest())
        ++entries[entry.name];
    for (const auto& [name, count] : entries)
        EXPECT_EQ(count, 1) << name;
}

TEST(PictureFilesTest, EveryCellLiesInsideItsPictureAndShowsSomething) {
    for (const PictureEntry& entry : PictureManifest()) {
        SCOPED_TRACE(entry.name);
        LoadedPicture picture(GameFilePath(entry.name));
        ASSERT_TRUE(picture.Loaded());
        const CRect bounds(CPoint(0, 0), entry.size);
        for (const CRect& cell : entry.cells) {
            SCOPED_TRACE(testing::Message()
                         << "cell " << cell.left << "," << cell.top << "-" << cell.right << "," << cell.bottom);
            ASSERT_FALSE(cell.IsRectEmpty());
            ASSERT_TRUE(cell.left >= 0 && cell.top >= 0 && cell.right <= bounds.right && cell.bottom <= bounds.bottom);
            EXPECT_GE(picture.Colours(cell).size(), 2u);
        }
    }
}

// Only the pictures meant to be keyed use the green key, so nothing turns transparent by accident
// where a screen copies a picture with it; the keyed ones show something besides it.
TEST(PictureFilesTest, OnlyKeyedPicturesUseTheGreenKey) {
    for (const PictureEntry& entry : PictureManifest()) {
        SCOPED_TRACE(entry.name);
        LoadedPicture picture(GameFilePath(entry.name));
        ASSERT_TRUE(picture.Loaded());
        const auto colours = picture.Colours(CRect(CPoint(0, 0), entry.size));
        EXPECT_EQ(colours.count(0x00FF00), entry.keyed ? 1u : 0u);
        if (entry.keyed) { EXPECT_GE(colours.size(), 3u); }
    }
}

TEST(PictureFilesTest, TheTitleIsAFullPicture) {
    LoadedPicture title(GameFilePath("title1.bmp"));
    ASSERT_TRUE(title.Loaded());
    EXPECT_EQ(title.Header().biWidth, 800);
    EXPECT_EQ(title.Header().biHeight, 519);
    EXPECT_GT(title.Colours(CRect(0, 0, 800, 519)).size(), 500u);
}

// The message box and the battle screens find face k at (0, 25k) and its lit form at
// (0, 225 + 25k): every face and every lit form must be told apart from the others.
TEST(PictureFilesTest, ButtonFacesAreDistinctInBothStates) {
    const PictureEntry& entry = Entry("button1.bmp");
    EXPECT_EQ(entry.size, CSize(77, 450));
    LoadedPicture sheet(GameFilePath("button1.bmp"));
    ASSERT_TRUE(sheet.Loaded());
    std::vector<CRect> faces;
    for (int k = 0; k < 9; ++k)
        faces.emplace_back(CPoint(0, 25 * k), CSize(77, 25));
    for (int k = 0; k < 9; ++k)
        faces.emplace_back(CPoint(0, 225 + 25 * k), CSize(77, 25));
    for (size_t a = 0; a < faces.size(); ++a)
        for (size_t b = a + 1; b < faces.size(); ++b)
            EXPECT_FALSE(sheet.SameCells(faces[a], faces[b])) << "cells " << a << " and " << b;
}

TEST(PictureFilesTest, PageButtonStatesDiffer) {
    for (const char* name :
         {"switch1.bmp", "switch2.bmp", "switch3.bmp", "switch4.bmp", "switch5.bmp", "switch6.bmp"}) {
        SCOPED_TRACE(name);
        const PictureEntry& entry = Entry(name);
        LoadedPicture sheet(GameFilePath(name));
        ASSERT_TRUE(sheet.Loaded());
        for (int x = 0; x < entry.size.cx; x += 94) {
            const CRect normal(x, 0, x + 94, 25), hover(x, 25, x + 94, 50), selected(x, 50, x + 94, 75);
            EXPECT_FALSE(sheet.SameCells(normal, hover));
            EXPECT_FALSE(sheet.SameCells(normal, selected));
            EXPECT_FALSE(sheet.SameCells(hover, selected));
        }
    }
}

// Page counts of the overview lists: bases 6, classes 3, aircraft 4, ships 3, fleets 3, materials 7.
TEST(PictureFilesTest, PageButtonSheetsHaveAColumnPerPage) {
    const struct {
        const char* name;
        int pages;
    } kSheets[] = {{"switch1.bmp", 6}, {"switch2.bmp", 3}, {"switch3.bmp", 4},
                   {"switch4.bmp", 3}, {"switch5.bmp", 3}, {"switch6.bmp", 7}};
    for (const auto& sheet : kSheets)
        EXPECT_EQ(Entry(sheet.name).size, CSize(94 * sheet.pages, 75)) << sheet.name;
}

// The mission title strips are 38 high but 37 apart: the row two strips share must be the same
// under both, or one of them shows a stray line of its neighbour.
TEST(PictureFilesTest, MissionTitleStripsAgreeOnTheirSharedRows) {
    LoadedPicture sheet(GameFilePath("orgtit1.bmp"));
    ASSERT_TRUE(sheet.Loaded());
    const auto& widths = assetgen::kMissionTitleWidths;
    EXPECT_EQ(sheet.Header().biHeight, 37 * 14 + 38);
    for (size_t i = 0; i + 1 < widths.size(); ++i) {
        const int y = 37 * static_cast<int>(i + 1);
        const int width = std::max(widths[i], widths[i + 1]);
        EXPECT_EQ(sheet.Colours(CRect(0, y, width, y + 1)).size(), 1u) << "row " << y;
    }
}

// The writer against the game's loader and its bitmap conversion, at the widths where row padding
// goes wrong.
TEST(PictureFilesTest, WrittenPicturesReadBackPixelForPixel) {
    for (int width = 1; width <= 6; ++width) {
        for (int height : {1, 2, 5}) {
            SCOPED_TRACE(testing::Message() << width << " x " << height);
            CSurface surface(width, height);
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    surface.SetPixel(x, y, (std::uint32_t(10 * x + 1) << 16) | (std::uint32_t(20 * y + 2) << 8) | 0x33);
            const std::vector<std::uint8_t> bytes = assetgen::EncodeBmp24(surface);
            BITMAPINFOHEADER* header = nullptr;
            BYTE* bits = nullptr;
            ASSERT_EQ(LoadBitmapFromMemory(bytes.data(), bytes.size(), &header, &bits), 1);
            CBitmap bitmap;
            ASSERT_TRUE(bitmap.CreateFromDib(reinterpret_cast<const BITMAPINFO*>(header), bits));
            const CSurface* read = bitmap.GetSurface();
            ASSERT_NE(read, nullptr);
            ASSERT_EQ(read->Width(), width);
            ASSERT_EQ(read->Height(), height);
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    EXPECT_EQ(read->GetPixel(x, y), surface.GetPixel(x, y)) << x << "," << y;
            FreeAndNull(&header);
            FreeAndNull(&bits);
        }
    }
}

// The wells the ship selection, the name choice and the disband dialog write their values and
// names into are one plain colour in the picture: no label of the panel reaches into them to hide
// a digit.
TEST(PictureFilesTest, NoCaptionReachesIntoTheWellsTheForceDialogsWriteIn) {
    using namespace ForceShipSelectLayout;
    std::vector<CRect> wells{kBaseStepsRect, kChosenStepsRect, kBaseName};
    for (int i = 0; i < kFigureCount; ++i)
        wells.push_back(FigureRect(i));
    for (int i = 0; i < kCountCount; ++i) {
        wells.push_back(CountRect(kBaseCountLeft, i));
        wells.push_back(CountRect(kChosenCountLeft, i));
    }
    std::vector<CRect> disbandWells{CorpsDisbandLayout::kTotal};
    for (int row = 0; row < CorpsDisbandLayout::kRows; ++row)
        for (const CRect& cell :
             {CorpsDisbandLayout::TypeName(row), CorpsDisbandLayout::KindName(row), CorpsDisbandLayout::NotMoved(row),
              CorpsDisbandLayout::Moved(row), CorpsDisbandLayout::Edit(row)})
            disbandWells.push_back(cell);
    const struct {
        const char* picture;
        std::vector<CRect> wells;
    } cases[] = {{kPicture, wells},
                 {ForceNameLayout::kPicture, {ForceNameLayout::kListRect}},
                 {CorpsDisbandLayout::kPicture, disbandWells}};
    for (const auto& c : cases) {
        LoadedPicture picture(GameFilePath(c.picture));
        ASSERT_TRUE(picture.Loaded()) << c.picture;
        for (const CRect& well : c.wells)
            EXPECT_EQ(picture.Colours(well).size(), 1u)
                << c.picture << " well " << well.left << "," << well.top << "-" << well.right << "," << well.bottom;
    }
}

} // namespace
