/*
 * Paints the research screen, with a row for each weapon group, and a second picture holding the
 * grid of item panels. The screen leaves dark wells where the item panel, the priority marker and
 * the estimate of a group belong, while the marker and the lit buttons wait in the strip below.
 * Names, labels and colours are tables indexed by the same group number, which also selects the
 * rectangles from the layout. The entry function hands out both painters with their names and
 * sizes.
 */
#include "assets/gen/TechnologyDevelopmentPictures.h"

#include <array>

#include "assets/gen/Paint.h"
#include "factory/TechnologyDevelopmentLayout.h"

namespace assetgen {

namespace {

using namespace TechnologyDevelopmentLayout;

constexpr const char* kGroupNames[kGroups] = {"電波兵器", "対潜兵器", "特殊兵器"};
// What each picture of the grid is labelled with: the items of the groups in research order.
constexpr const char* kItemLabels[kGroups][kItemRows - 1] = {
    {"乙型電波警戒機", "２１号電波探信儀", "タ号電波標定機", "１３号電波探信儀", "ウルツブルグレーダー",
     "２５号電波探信儀"},
    {"３式１型探信儀", "３式爆雷", "３式２型探信儀", "５式１型探信儀", "５式爆雷", "５式２型探信儀"},
    {"シュノーケル", "２２号電波探信儀", "逆探", "イ号誘導弾", "誘導魚雷", "２４号電波探信儀"},
};
// In the same group order as kGroupNames and the rows of kItemLabels; a change of order has to be
// made in all three.
constexpr std::uint32_t kGroupColours[kGroups] = {Rgb(40, 70, 120), Rgb(30, 90, 70), Rgb(100, 60, 40)};

void DrawButton(CSurface& surface, const CRect& rect, const char* caption, bool lit) {
    const std::uint32_t fill = lit ? kPanelLit : kPanel;
    FillVerticalGradient(surface, rect, Mix(fill, kWhite, 0.18), Mix(fill, kNearBlack, 0.3));
    DrawFrame(surface, rect, kBevelDark);
    DrawBevel(surface, CRect(rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1),
              lit ? Mix(kBevelLight, kYellow, 0.5) : kBevelLight, kBevelDark);
    DrawCaption(surface, rect, caption, CaptionStyle(14, lit ? kYellow : kWhite, true));
}

void DrawMarker(CSurface& surface, const CRect& rect) {
    surface.Fill(rect, Rgb(180, 24, 24));
    DrawBevel(surface, rect, Rgb(255, 140, 120), Rgb(70, 0, 0));
    DrawCaption(surface, rect, "重点", CaptionStyle(14, kYellow, true));
}

void DrawScreen(CSurface& surface) {
    surface.Fill(surface.Bounds(), kNearBlack);
    // The visible part ends at 519. The rows from there down keep the near-black fill and take the
    // strip.
    const CRect shown(0, 0, kBackgroundSize.cx, 519);
    FillVerticalGradient(surface, shown, Rgb(10, 24, 44), Rgb(4, 8, 16));
    DrawCaption(surface, CRect(16, 8, 400, 44), "技術開発", CaptionStyle(28, Rgb(255, 244, 200), true),
                DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    DrawSunkenWell(surface, kDateText, kNearBlack);
    // The labels are placed from the item well's top, so they move with the row: for a well at y =
    // 100 the group name lies between 98 and 116.
    for (int group = 0; group < kGroups; ++group) {
        const CRect item = ItemRect(group);
        DrawSunkenWell(surface, item, kNearBlack);
        DrawSunkenWell(surface, MarkerRect(group), kNearBlack);
        DrawCaption(surface, CRect(16, item.top - 2, 100, item.top + 16), kGroupNames[group],
                    CaptionStyle(14, kBevelLight), DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        DrawCaption(surface, CRect(320, item.top, 484, item.top + 20), "完成予定", CaptionStyle(14, kBevelLight),
                    DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        DrawSunkenWell(surface, EstimateRect(group), kNearBlack);
    }
    // The two leading spaces push the centred caption to the right. The lit face uses the same
    // string, so the text does not jump when the button lights up.
    DrawButton(surface, kPriorityButton, "  重点開発", false);
    // Filled after the button, which would otherwise paint over the lamp wherever the two overlap.
    surface.Fill(kSelectionLamp, kNearBlack);
    DrawButton(surface, kEndButton, "終了", false);
    // The strip: the lit faces, the marker and the science-aid overlay.
    DrawButton(surface, CRect(kPriorityFace, kPriorityButton.Size()), "  重点開発", true);
    DrawButton(surface, CRect(kEndFace, kEndButton.Size()), "終了", true);
    DrawMarker(surface, kMarkerImage);
    surface.Fill(kScienceAidImage, Rgb(20, 60, 20));
    DrawBevel(surface, kScienceAidImage, Rgb(120, 220, 120), Rgb(0, 30, 0));
    DrawCaption(surface, kScienceAidImage, "Ｕボート科学技術援助　研究６倍", CaptionStyle(14, kYellow, true));
}

// Each group is a run of cells, one per item, closed by a grey one that reads the same for every
// group and marks its research as complete.
void DrawItems(CSurface& surface) {
    surface.Fill(surface.Bounds(), kNearBlack);
    for (int group = 0; group < kGroups; ++group)
        for (int item = 0; item < kItemRows; ++item) {
            const CRect cell = ItemCell(group, item);
            // kItemLabels has one column fewer than the grid has rows, so the last row must not
            // look up a name. With seven rows, items 0 to 5 would be named and item 6 would be the
            // finished cell.
            const bool finished = item == kItemRows - 1;
            const std::uint32_t colour = finished ? Rgb(50, 50, 56) : kGroupColours[group];
            FillVerticalGradient(surface, cell, Mix(colour, kWhite, 0.25), Mix(colour, kNearBlack, 0.4));
            DrawBevel(surface, cell, kBevelLight, kBevelDark);
            const char* name = finished ? "開発完了" : kItemLabels[group][item];
            DrawFittedCaption(surface, CRect(cell.left + 4, cell.top + 2, cell.right - 4, cell.bottom - 2), name, 16,
                              kWhite, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        }
}

// The same rectangles DrawScreen paints in the strip, built from the same constants so the two
// agree. Being at namespace scope, the array outlasts the entry that refers to it.
constexpr CRect kScreenCells[] = {
    CRect(kPriorityFace, kPriorityButton.Size()),
    CRect(kEndFace, kEndButton.Size()),
    kMarkerImage,
    kScienceAidImage,
};

} // namespace

// The entries are static, so the span stays valid after the return. The item grid passes no cells.
std::span<const PictureEntry> TechnologyDevelopmentPictures() {
    static const std::array<PictureEntry, 2> entries{{
        {kBackgroundPicture, kBackgroundSize, DrawScreen, kScreenCells},
        {kItemPicture, kItemPictureSize, DrawItems, {}},
    }};
    return entries;
}

} // namespace assetgen
