/*
 * Paints the air combat pictures: four sky backgrounds, the name and count plates, and two strips
 * of animation frames. The backgrounds share DrawSky and differ only in a row of the kSkies table,
 * chosen by a template argument. The strips share DrawMasked, which draws one frame and its mask
 * side by side, while its callers only set the growth and the colours. No random numbers are used,
 * so each run paints the same images.
 */
#include "assets/gen/DogFightPictures.h"

#include <array>
#include <cmath>

#include "airops/DogFightLayout.h"
#include "assets/gen/Paint.h"

namespace assetgen {

namespace {

using namespace DogFightLayout;

// The colours of one background and the number of its clouds; the sea's colours are mixed from the
// two sky colours.
struct Sky {
    std::uint32_t top;
    std::uint32_t bottom;
    std::uint32_t cloud;
    int clouds;
};

constexpr Sky kSkies[4] = {
    {Rgb(40, 96, 178), Rgb(150, 196, 232), Rgb(240, 244, 250), 5},  // a: day, clear
    {Rgb(84, 96, 110), Rgb(150, 158, 166), Rgb(196, 200, 206), 14}, // b: day, clouded
    {Rgb(6, 10, 34), Rgb(24, 36, 78), Rgb(60, 66, 92), 4},          // c: night, clear
    {Rgb(10, 12, 20), Rgb(34, 38, 50), Rgb(58, 60, 70), 12},        // d: night, clouded
};

void DrawSky(CSurface& surface, const Sky& sky) {
    const CRect bounds = surface.Bounds();
    // The horizon lies at y 440; the sea's gradient starts on that same line so that no gap shows.
    FillVerticalGradient(surface, CRect(0, 0, bounds.right, 440), sky.top, sky.bottom);
    // The sea far below.
    FillVerticalGradient(surface, CRect(0, 440, bounds.right, bounds.bottom), Mix(sky.bottom, Rgb(10, 40, 70), 0.6),
                         Mix(sky.top, Rgb(0, 10, 30), 0.6));
    for (int k = 0; k < sky.clouds; ++k) {
        // Multiplying by a step and taking the remainder scatters the clouds without a random
        // source. Cloud 5 gets 865 % 720 = 145 and 485 % 360 = 125, which puts it at (185, 185).
        // With the counts in kSkies, up to 14, the clouds stay above the horizon.
        const double cx = 40.0 + (k * 173) % 720;
        const double cy = 60.0 + (k * 97) % 360;
        FillEllipse(surface, cx, cy, 60 + (k * 13) % 40, 14 + (k * 7) % 10, sky.cloud);
        // A second, smaller puff to the upper right breaks the plain oval shape.
        FillEllipse(surface, cx + 30, cy - 8, 36, 12, sky.cloud);
    }
    // Each unit's place, on both sides.
    for (int side = 0; side < 2; ++side)
        for (int unit = 0; unit < kUnitPanels; ++unit) {
            // One frame encloses the name plate and the picture area below it, 2 pixels outside
            // them.
            const CRect area = PictureArea(side, unit);
            DrawFrame(surface, CRect(area.left - 2, NamePlate(side, unit).top - 2, area.right + 2, area.bottom + 2),
                      Mix(sky.cloud, sky.top, 0.5));
        }
    surface.Fill(kTitleRect, Rgb(0, 0, 255));
}

// Turns the table index into a template argument, so each background has a plain function without
// parameters to put in its entry. The index must be from 0 to 3.
template <int Letter> void DrawScene(CSurface& surface) { DrawSky(surface, kSkies[Letter]); }

void DrawPlates(CSurface& surface) {
    surface.Fill(surface.Bounds(), kNavy);
    // The area above the name cell is the plate's face; the two cells below are filled and
    // bevelled separately.
    DrawBevel(surface, CRect(0, 0, kPlatePictureSize.cx, kPlateNameCell.top), kBevelLight, kBevelDark);
    for (const CRect& plate : {kPlateNameCell, kPlateCountCell}) {
        FillVerticalGradient(surface, plate, Mix(kPanel, kWhite, 0.15), Mix(kPanel, kNearBlack, 0.4));
        DrawBevel(surface, plate, kBevelLight, kBevelDark);
    }
}

// Frames stacked in a column: the image at x 0 on black, its AND mask beside it, black where the
// image shows and white elsewhere.
void DrawMasked(CSurface& surface, int cell, int row, double radius, std::uint32_t outer, std::uint32_t inner) {
    // The cell is the side of a square frame and the row its place in the column. For cell 80 and
    // row 2, the frame starts at y 160, with the image centred at (40, 200) and the mask at (120,
    // 200).
    const double c = cell / 2.0;
    const int top = row * cell;
    surface.Fill(CRect(0, top, cell, top + cell), 0);
    surface.Fill(CRect(cell, top, 2 * cell, top + cell), kWhite);
    FillEllipse(surface, c, top + c, radius, radius, outer);
    FillEllipse(surface, c, top + c, radius * 0.55, radius * 0.55, inner);
    // The mask's disc has the same radius as the outer one. A smaller disc would cut off the
    // image's rim, and a larger one would leave a black ring around it.
    FillEllipse(surface, cell + c, top + c, radius, radius, 0);
}

void DrawExplosions(CSurface& surface) {
    // With 80-pixel cells and three frames for each kind, the blast grows through radii 18, 28 and
    // 38 and the smoke through 12, 18 and 24. A fourth blast frame would reach 1.2 times the half
    // cell and spill into its neighbours.
    const double half = kExplosionCell / 2.0;
    for (int row = 0; row < kExplosionFrames / 2; ++row)
        DrawMasked(surface, kExplosionCell, row, half * (0.45 + 0.25 * row), Rgb(230, 90, 20), Rgb(255, 230, 90));
    // A repel: a grey puff of smoke.
    for (int row = 0; row < kExplosionFrames / 2; ++row)
        DrawMasked(surface, kExplosionCell, kExplosionFrames / 2 + row, half * (0.3 + 0.15 * row), Rgb(120, 120, 120),
                   Rgb(190, 190, 190));
}

void DrawFlashes(CSurface& surface) {
    // In 40-pixel cells the three flashes have radii 7, 11 and 15.
    const double half = kGunfireCell / 2.0;
    for (int row = 0; row < kGunfireFrames; ++row)
        DrawMasked(surface, kGunfireCell, row, half * (0.35 + 0.2 * row), Rgb(255, 200, 40), Rgb(255, 255, 220));
}

constexpr CRect kPlateCells[] = {kPlateNameCell, kPlateCountCell};
// Only the image column is listed, not the masks beside it. The numbers are written out, so they
// must be changed together with kExplosionCell and kExplosionFrames.
constexpr CRect kExplosionCells[] = {
    {0, 0, 80, 80}, {0, 80, 80, 160}, {0, 160, 80, 240}, {0, 240, 80, 320}, {0, 320, 80, 400}, {0, 400, 80, 480},
};
constexpr CRect kFlashCells[] = {{0, 0, 40, 40}, {0, 40, 40, 80}, {0, 80, 40, 120}};

} // namespace

std::span<const PictureEntry> DogFightPictures() {
    // The backgrounds fill the whole screen and list no cells; the strips are two cells wide to
    // hold the image and its mask.
    static const std::array<PictureEntry, 7> entries{{
        {"BTLBG1a.bmp", kScreenSize, DrawScene<0>, {}},
        {"BTLBG1b.bmp", kScreenSize, DrawScene<1>, {}},
        {"BTLBG1c.bmp", kScreenSize, DrawScene<2>, {}},
        {"BTLBG1d.bmp", kScreenSize, DrawScene<3>, {}},
        {kPlatePicture, kPlatePictureSize, DrawPlates, kPlateCells},
        {kExplosionPicture, CSize(2 * kExplosionCell, kExplosionFrames * kExplosionCell), DrawExplosions,
         kExplosionCells},
        {kGunfirePicture, CSize(2 * kGunfireCell, kGunfireFrames * kGunfireCell), DrawFlashes, kFlashCells},
    }};
    return entries;
}

} // namespace assetgen
