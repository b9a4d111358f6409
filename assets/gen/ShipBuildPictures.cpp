/*
 * Paints the ship building screen and two yard pictures, and hands them out as a table of entries.
 * Each entry joins a picture's name and size to its drawing function and to the cells cut from it.
 * DrawScreen paints the visible screen first, then the alternative button faces, dock cells and
 * marker in the strip. kScreenCells lists those same rectangles, so a change to one must be made
 * in the other.
 */
#include "assets/gen/ShipBuildPictures.h"

#include <array>

#include "assets/gen/Paint.h"
#include "factory/ShipBuildLayout.h"

namespace assetgen {

namespace {

using namespace ShipBuildLayout;

// A button's state is expressed by its two colours alone: callers pass kPanel and white for
// normal, kPanelLit and yellow for lit, greys for disabled. Frame and caption follow the gradient,
// which would otherwise cover them.
void DrawButton(CSurface& surface, const CRect& rect, const char* caption, std::uint32_t fill, std::uint32_t text) {
    FillVerticalGradient(surface, rect, Mix(fill, kWhite, 0.18), Mix(fill, kNearBlack, 0.3));
    DrawFrame(surface, rect, kBevelDark);
    DrawCaption(surface, rect, caption, CaptionStyle(13, text, true));
}

void DrawHeading(CSurface& surface, const CRect& rect, const char* text) {
    DrawCaption(surface, rect, text, CaptionStyle(13, kBevelLight, true));
}

// The whole surface is darkened before the gradient covers the top 519 rows, so the strip keeps a
// plain background between its cells.
void DrawScreen(CSurface& surface) {
    surface.Fill(surface.Bounds(), kNearBlack);
    FillVerticalGradient(surface, CRect(0, 0, 800, 519), Rgb(10, 24, 44), Rgb(4, 8, 16));
    DrawCaption(surface, CRect(16, 8, 400, 44), "造船", CaptionStyle(28, Rgb(255, 244, 200), true),
                DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    DrawSunkenWell(surface, kDateText, kNearBlack);
    DrawSunkenWell(surface, kYardPicture, kNearBlack);
    // Headings pair with the column edges by index, so a new column needs an entry here, edges in
    // the layout and a higher loop bound.
    const char* yardHeads[5] = {"根拠地", "所属", "工場", "生産力", "鉄"};
    for (int c = 0; c < 5; ++c)
        DrawHeading(surface, CRect(kYardColumnLeft[c], 58, kYardColumnRight[c], 75), yardHeads[c]);
    DrawHeading(surface, CRect(730, 58, 778, 75), "増築");
    // The table's black ground grows with the row count and pitch, plus two spare pixels; its
    // left, top and right edges are literals.
    surface.Fill(CRect(418, 76, 778, 76 + kRowPitch * kYardRows + 2), Rgb(0, 0, 0));
    surface.Fill(CRect(66, 305, 778, 305 + kRowPitch * kDockRows + 2), Rgb(0, 0, 0));
    const char* dockHeads[6] = {"作業", "艦名", "艦型", "艦種", "上部ステップ", "下部ステップ"};
    for (int c = 0; c < 6; ++c)
        DrawHeading(surface, CRect(kDockColumnLeft[c], 288, kDockColumnRight[c], 305), dockHeads[c]);
    // Dock numbers count from 1 and stand left of the table, which begins at x = 66. The first
    // label's top, 307, is two pixels below the table's top at 305, and each later one is
    // kRowPitch lower.
    for (int d = 0; d < kDockRows; ++d) {
        char label[16];
        std::snprintf(label, sizeof label, "%d", d + 1);
        DrawCaption(surface, CRect(30, 307 + kRowPitch * d, 62, 322 + kRowPitch * d), label,
                    CaptionStyle(13, kBevelLight, true));
    }
    DrawSunkenWell(surface, kYardName, kNearBlack);
    DrawButton(surface, kYardDataButton, "データ", kPanel, kWhite);
    DrawButton(surface, kExtensionButton, "増築", kPanel, kWhite);
    DrawButton(surface, kCancelButton, "取消", kPanel, kWhite);
    DrawButton(surface, kEndButton, "終了", kPanel, kWhite);
    // The strip: lit and disabled faces, the dock cells and the marker.
    DrawButton(surface, CRect(kEndFace, kEndButton.Size()), "終了", kPanelLit, kYellow);
    DrawButton(surface, kDockedCell, "艦艇", Rgb(40, 70, 120), kWhite);
    // Lit faces take their size from the button on the screen, so a face covers its button
    // exactly.
    DrawButton(surface, CRect(kPictureHoverFace, kYardDataButton.Size()), "データ", kPanelLit, kYellow);
    DrawButton(surface, kEmptyCell, "空き", Rgb(30, 30, 30), kBevelLight);
    DrawButton(surface, CRect(kExtensionFace, kExtensionButton.Size()), "増築", kPanelLit, kYellow);
    DrawButton(surface, CRect(kExtensionDisabledFace, kExtensionButton.Size()), "増築", Rgb(40, 40, 40),
               Rgb(110, 110, 110));
    DrawButton(surface, CRect(kCancelFace, kExtensionButton.Size()), "取消", kPanelLit, kYellow);
    DrawButton(surface, CRect(kCancelDisabledFace, kExtensionButton.Size()), "取消", Rgb(40, 40, 40),
               Rgb(110, 110, 110));
    // The marker is a flat fill without gradient or frame, unlike the buttons.
    surface.Fill(kMarkerImage, Rgb(180, 24, 24));
    DrawCaption(surface, kMarkerImage, "増築", CaptionStyle(13, kYellow, true));
}

// Both yards differ only in title and water colour. The four grey blocks are 65 wide and 85 apart:
// the first spans 30 to 95, the last 285 to 350.
void DrawYard(CSurface& surface, const char* title, std::uint32_t water) {
    FillVerticalGradient(surface, surface.Bounds(), Mix(water, kWhite, 0.2), Mix(water, kNearBlack, 0.4));
    for (int i = 0; i < 4; ++i)
        surface.Fill(CRect(30 + 85 * i, 60, 95 + 85 * i, 170), Rgb(90, 90, 96));
    DrawCaption(surface, CRect(0, 10, 375, 50), title, CaptionStyle(22, kWhite, true));
}

// These wrappers bind title and colour, since a table entry's drawing function receives nothing
// but the surface.
void DrawArsenal(CSurface& surface) { DrawYard(surface, "海軍工廠", Rgb(20, 50, 90)); }
void DrawShipyard(CSurface& surface) { DrawYard(surface, "造船所", Rgb(30, 70, 60)); }

constexpr CRect kScreenCells[] = {
    CRect(kEndFace, kEndButton.Size()),
    kDockedCell,
    CRect(kPictureHoverFace, kYardDataButton.Size()),
    kEmptyCell,
    CRect(kExtensionFace, kExtensionButton.Size()),
    CRect(kExtensionDisabledFace, kExtensionButton.Size()),
    CRect(kCancelFace, kExtensionButton.Size()),
    CRect(kCancelDisabledFace, kExtensionButton.Size()),
    kMarkerImage,
};

} // namespace

// The table is static, so the returned span stays valid after the call; a plain local array would
// leave it dangling. The yard pictures have no cells.
std::span<const PictureEntry> ShipBuildPictures() {
    static const std::array<PictureEntry, 3> entries{{
        {kBackgroundPicture, kBackgroundSize, DrawScreen, kScreenCells},
        {kArsenalPicture, kYardPictureSize, DrawArsenal, {}},
        {kShipyardPicture, kYardPictureSize, DrawShipyard, {}},
    }};
    return entries;
}

} // namespace assetgen
