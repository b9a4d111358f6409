#include "assets/gen/FleetRaidPictures.h"

#include <array>

#include "airops/BombingForceLayout.h"
#include "assets/gen/Paint.h"

namespace assetgen {

namespace {

using namespace BombingForceLayout;

struct SeaLight {
    std::uint32_t skyTop;
    std::uint32_t skyBottom;
    std::uint32_t seaTop;
    std::uint32_t seaBottom;
    std::uint32_t cloud;
    int clouds;
};

constexpr SeaLight kLights[4] = {
    {Rgb(52, 110, 190), Rgb(160, 200, 236), Rgb(40, 100, 150), Rgb(12, 48, 90), Rgb(240, 244, 250), 4},   // a: day
    {Rgb(96, 104, 116), Rgb(160, 166, 172), Rgb(60, 84, 100), Rgb(24, 40, 56), Rgb(200, 204, 210), 12},  // b: clouded
    {Rgb(6, 10, 34), Rgb(26, 38, 80), Rgb(14, 26, 52), Rgb(4, 10, 24), Rgb(60, 66, 92), 3},              // c: night
    {Rgb(10, 12, 20), Rgb(36, 40, 52), Rgb(18, 24, 34), Rgb(6, 8, 14), Rgb(58, 60, 70), 10},             // d: clouded night
};
// The horizon lies above the fleet's rows.
constexpr int kHorizon = 330;

template <int Letter>
void DrawSeaScene(CSurface& surface) {
    const SeaLight& light = kLights[Letter];
    const CRect bounds = surface.Bounds();
    FillVerticalGradient(surface, CRect(0, 0, bounds.right, kHorizon), light.skyTop, light.skyBottom);
    FillVerticalGradient(surface, CRect(0, kHorizon, bounds.right, bounds.bottom), light.seaTop, light.seaBottom);
    for (int k = 0; k < light.clouds; ++k) {
        const double cx = 50.0 + (k * 181) % 700;
        const double cy = 190.0 + (k * 53) % 120;
        FillEllipse(surface, cx, cy, 56 + (k * 11) % 40, 12 + (k * 5) % 8, light.cloud);
    }
    // Swell lines on the sea.
    for (int y = kHorizon + 12; y < bounds.bottom; y += 18)
        for (int x = (y * 37) % 90; x < bounds.right; x += 90)
            surface.Fill(CRect(x, y, x + 24, y + 1), Mix(light.seaTop, kWhite, 0.25));
    // The units' places.
    for (int slot = 0; slot < kUnitSlots; ++slot) {
        const CRect area = kUnitPicture[slot];
        DrawFrame(surface, CRect(area.left - 2, kUnitNamePlate[slot].top - 2, area.right + 2, area.bottom + 2),
                  Mix(light.cloud, light.skyTop, 0.5));
    }
}

void DrawFleetPlates(CSurface& surface) {
    surface.Fill(surface.Bounds(), kNavy);
    const std::uint32_t tints[2] = {Rgb(120, 40, 40), Rgb(40, 60, 120)}; // Allied, Japanese strike group
    const CRect cells[2] = {kAlliedFleetPlateCell, kJapaneseFleetPlateCell};
    for (int k = 0; k < 2; ++k) {
        const CRect cell = cells[k];
        FillVerticalGradient(surface, cell, Mix(tints[k], kWhite, 0.2), Mix(tints[k], kNearBlack, 0.5));
        DrawBevel(surface, cell, kBevelLight, kBevelDark);
        const int top = cell.top;
        const TextStyle style = CaptionStyle(12, kWhite);
        DrawCaption(surface, CRect(8, top + 28, 60, top + 45), "大型艦", style, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        DrawCaption(surface, CRect(104, top + 28, 156, top + 45), "小型艦", style, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        DrawCaption(surface, CRect(8, top + 47, 60, top + 64), "輸送船", style, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        DrawCaption(surface, CRect(104, top + 47, 156, top + 64), "速力", style, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    }
}

// Frames stacked in a column: the image at x 0 on black, its AND mask at x = the frame's width,
// black where the image shows and white elsewhere.
void DrawMaskedEllipse(CSurface& surface, CSize cell, int row, double rx, double ry, std::uint32_t outer,
                       std::uint32_t inner) {
    const double cx = cell.cx / 2.0;
    const int top = row * cell.cy;
    const double cy = top + cell.cy / 2.0;
    surface.Fill(CRect(0, top, cell.cx, top + cell.cy), 0);
    surface.Fill(CRect(cell.cx, top, 2 * cell.cx, top + cell.cy), kWhite);
    FillEllipse(surface, cx, cy, rx, ry, outer);
    FillEllipse(surface, cx, cy, rx * 0.5, ry * 0.5, inner);
    FillEllipse(surface, cell.cx + cx, cy, rx, ry, 0);
}

template <bool Large>
void DrawFlashes(CSurface& surface) {
    const double scale = Large ? 1.0 : 0.6;
    for (int row = 0; row < kFlashFrames; ++row)
        DrawMaskedEllipse(surface, kFlashCell, row, scale * (8 + 6 * row), scale * (3 + 2 * row), Rgb(255, 190, 40),
                          Rgb(255, 255, 210));
}

// The drop by bomb type: three frames of falling bombs (or a torpedo's wake) in the drop rectangle.
template <int BombType>
void DrawDrop(CSurface& surface) {
    const CRect drop = kBombDrop[BombType];
    const CSize cell(drop.Width(), drop.Height());
    for (int row = 0; row < 3; ++row) {
        const int top = row * cell.cy;
        surface.Fill(CRect(0, top, cell.cx, top + cell.cy), 0);
        surface.Fill(CRect(cell.cx, top, 2 * cell.cx, top + cell.cy), kWhite);
        const double fall = (row + 1) / 4.0;
        const double cx = cell.cx / 2.0;
        const double cy = top + cell.cy * fall;
        const double rx = BombType == 0 ? cell.cx / 3.0 : 3.0 + BombType;
        const double ry = BombType == 0 ? 3.0 : 6.0 + 2 * BombType;
        const std::uint32_t colour = BombType == 0 ? Rgb(200, 220, 230) : Rgb(70, 72, 64);
        FillEllipse(surface, cx, cy, rx, ry, colour);
        FillEllipse(surface, cell.cx + cx, cy, rx, ry, 0);
    }
}

template <int BombType>
CSize DropSheetSize() {
    const CRect drop = kBombDrop[BombType];
    return CSize(2 * drop.Width(), 3 * drop.Height());
}

constexpr CRect kFleetPlateCells[] = {kAlliedFleetPlateCell, kJapaneseFleetPlateCell};
constexpr CRect kFlashCells[] = {{0, 0, 48, 16}, {0, 16, 48, 32}, {0, 32, 48, 48}};

} // namespace

std::span<const PictureEntry> FleetRaidPictures() {
    static const std::array<PictureEntry, 11> entries{{
        {"btlbg2a.bmp", kClientSize, DrawSeaScene<0>, {}},
        {"btlbg2b.bmp", kClientSize, DrawSeaScene<1>, {}},
        {"btlbg2c.bmp", kClientSize, DrawSeaScene<2>, {}},
        {"btlbg2d.bmp", kClientSize, DrawSeaScene<3>, {}},
        {kFleetPlatePicture, CSize(216, 136), DrawFleetPlates, kFleetPlateCells},
        {kLargeFlashPicture, CSize(2 * kFlashCell.cx, kFlashFrames * kFlashCell.cy), DrawFlashes<true>, kFlashCells},
        {kSmallFlashPicture, CSize(2 * kFlashCell.cx, kFlashFrames * kFlashCell.cy), DrawFlashes<false>, kFlashCells},
        {"exp3a.bmp", DropSheetSize<1>(), DrawDrop<1>, {}},
        {"exp3b.bmp", DropSheetSize<2>(), DrawDrop<2>, {}},
        {"exp3c.bmp", DropSheetSize<3>(), DrawDrop<3>, {}},
        {"exp3d.bmp", DropSheetSize<0>(), DrawDrop<0>, {}},
    }};
    return entries;
}

} // namespace assetgen
