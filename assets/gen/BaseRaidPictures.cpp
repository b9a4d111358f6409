/*
 * Paints the base raid screen's pictures in code and lists them with their names and sizes.
 * BaseRaidPictures returns a fixed table that ties each picture to the function that paints it.
 * The land scenes, the harbour and the two tables cover their whole surface, while the pieces laid
 * over a scene are first flooded with the key colour by ClearToKey. The explosion and flash sheets
 * carry a mask beside each picture instead and list the cells of their frames. Shapes are
 * scattered by fixed remainder formulas, not random numbers, so every run paints the same picture.
 */
#include "assets/gen/BaseRaidPictures.h"

#include <array>

#include "airops/BombingBaseLayout.h"
#include "assets/gen/Paint.h"

namespace assetgen {

namespace {

using namespace BombingBaseLayout;

// No shape may use this colour itself, or it would look like uncovered ground. The table entries
// that end in true are exactly those whose painter starts with ClearToKey.
constexpr std::uint32_t kKey = Rgb(0, 255, 0);

// The colours of one scene: two vertical gradients that meet at the horizon, one flat colour for
// the clouds and how many of them to draw.
struct LandLight {
    std::uint32_t skyTop;
    std::uint32_t skyBottom;
    std::uint32_t landTop;
    std::uint32_t landBottom;
    std::uint32_t cloud;
    int clouds;
};

// The index is the Letter of DrawLandScene, so the order here must match the picture names e to h
// in the table at the end.
constexpr LandLight kLights[4] = {
    {Rgb(60, 120, 200), Rgb(170, 206, 238), Rgb(104, 132, 74), Rgb(58, 84, 40), Rgb(240, 244, 250), 4},  // e: day
    {Rgb(100, 106, 118), Rgb(164, 168, 174), Rgb(84, 100, 70), Rgb(46, 60, 38), Rgb(204, 206, 212), 12}, // f: clouded
    {Rgb(6, 10, 34), Rgb(28, 40, 82), Rgb(22, 32, 26), Rgb(8, 14, 10), Rgb(60, 66, 92), 3},              // g: night
    {Rgb(10, 12, 20), Rgb(38, 42, 54), Rgb(20, 26, 22), Rgb(6, 10, 8), Rgb(58, 60, 70), 10},             // h: clouded night
};
// Where the sky meets the land, above the base's pieces.
constexpr int kHorizon = 300;

// The order of painting is the order of depth: sky and land, then clouds, then hills over the seam
// at the horizon, and last the slot frames, which nothing may cover.
template <int Letter>
void DrawLandScene(CSurface& surface) {
    const LandLight& light = kLights[Letter];
    const CRect bounds = surface.Bounds();
    FillVerticalGradient(surface, CRect(0, 0, bounds.right, kHorizon), light.skyTop, light.skyBottom);
    FillVerticalGradient(surface, CRect(0, kHorizon, bounds.right, bounds.bottom), light.landTop, light.landBottom);
    // The remainders spread the clouds without a random source. Cloud 4 gets 692 % 690 = 2 and so
    // x 62, close to cloud 0 at x 60, but its y is 200 + 164 % 90 = 274 instead of 200.
    for (int k = 0; k < light.clouds; ++k) {
        const double cx = 60.0 + (k * 173) % 690;
        const double cy = 200.0 + (k * 41) % 90;
        FillEllipse(surface, cx, cy, 54 + (k * 13) % 40, 12 + (k * 7) % 8, light.cloud);
    }
    // Hills on the horizon.
    for (int k = 0; k < 6; ++k)
        FillEllipse(surface, 70.0 + k * 140, kHorizon + 4, 90, 18 + (k * 5) % 12, Mix(light.landTop, kNearBlack, 0.25));
    // Each frame encloses both the slot's name and its panel: it runs from 2 pixels above the
    // name's top to 2 pixels below the panel's bottom.
    for (int slot = 0; slot < kSlots; ++slot) {
        const CRect area = kSlotPanel[slot];
        DrawFrame(surface, CRect(area.left - 2, kSlotName[slot].top - 2, area.right + 2, area.bottom + 2),
                  Mix(light.cloud, light.skyTop, 0.5));
    }
}

// Green all round, so that only the drawn shapes cover the scene.
void ClearToKey(CSurface& surface) { surface.Fill(surface.Bounds(), kKey); }

// A house's place and size depend on k alone, not on Houses. A bigger town of the same size of
// picture therefore holds every house of a smaller one in the same place and adds more, painted
// over the earlier ones.
template <int Houses>
void DrawTown(CSurface& surface) {
    ClearToKey(surface);
    const CRect bounds = surface.Bounds();
    for (int k = 0; k < Houses; ++k) {
        const int w = 14 + (k * 7) % 10;
        const int h = 10 + (k * 11) % 18;
        // The remainder keeps x + w at least 5 pixels short of the right edge, which leaves room
        // for the eaves that stick out 2 pixels. The picture must be wider than w + 8, and w can
        // reach 23, or the divisor is no longer positive.
        const int x = 4 + (k * 37) % (bounds.right - w - 8);
        const int y = bounds.bottom - 8 - h - (k * 13) % 24;
        surface.Fill(CRect(x, y, x + w, y + h), Mix(Rgb(200, 180, 150), Rgb(120, 90, 70), (k % 5) / 5.0));
        FillPolygon(surface, {{x - 2.0, y + 0.0}, {x + w + 2.0, y + 0.0}, {x + w / 2.0, y - 6.0}}, Rgb(140, 50, 40));
    }
}

// Five halls 38 pixels wide stand 46 apart, the last from x 194 to 232. All heights are fixed
// numbers around the roof line at y 36.
void DrawFactory(CSurface& surface) {
    ClearToKey(surface);
    for (int k = 0; k < 5; ++k) {
        const int x = 10 + k * 46;
        surface.Fill(CRect(x, 36, x + 38, 66), Rgb(112, 108, 104));
        // Three saw teeth of 12 pixels make the roof of a hall; each is upright on its right side
        // and slopes down to the left.
        for (int t = 0; t < 3; ++t)
            FillPolygon(surface, {{x + t * 12.0, 36.0}, {x + t * 12.0 + 12, 36.0}, {x + t * 12.0 + 12, 28.0}},
                        Rgb(84, 80, 78));
    }
    // The chimneys end at y 36, level with the foot of the roof, and are painted last so that they
    // stand in front of the saw teeth.
    for (int k = 0; k < 3; ++k)
        surface.Fill(CRect(30 + k * 80, 4, 38 + k * 80, 36), Rgb(90, 60, 50));
}

// The wave lines start at a different x in each row, 22 at y 12 and 28 at y 28, so that they do
// not line up in columns. The quays come last and cover the waves beneath them.
void DrawHarbour(CSurface& surface) {
    const CRect bounds = surface.Bounds();
    FillVerticalGradient(surface, bounds, Rgb(40, 90, 140), Rgb(14, 44, 80));
    for (int y = 12; y < bounds.bottom; y += 16)
        for (int x = (y * 31) % 70; x < bounds.right; x += 70)
            surface.Fill(CRect(x, y, x + 20, y + 1), Rgb(90, 140, 180));
    // The quays.
    surface.Fill(CRect(bounds.right - 24, 0, bounds.right, bounds.bottom), Rgb(140, 136, 126));
    surface.Fill(CRect(bounds.right - 120, 0, bounds.right, 10), Rgb(140, 136, 126));
}

void DrawHarbourTown(CSurface& surface) {
    ClearToKey(surface);
    for (int k = 0; k < 4; ++k) {
        const int top = 14 + (k % 2) * 6;
        surface.Fill(CRect(4 + k * 15, top, 16 + k * 15, 38), Rgb(170, 150, 120));
        surface.Fill(CRect(4 + k * 15, top, 16 + k * 15, top + 3), Rgb(120, 60, 50)); // the roof
    }
}

void DrawShore(CSurface& surface) {
    ClearToKey(surface);
    const CRect bounds = surface.Bounds();
    FillPolygon(surface,
                {{0.0, 44.0}, {60.0, 20.0}, {200.0, 12.0}, {bounds.right + 0.0, 8.0}, {bounds.right + 0.0, 52.0},
                 {0.0, 52.0}},
                Rgb(196, 180, 130));
    // The wet sand along the water.
    surface.Fill(CRect(0, 48, bounds.right, 52), Rgb(150, 136, 100));
}

// The loop includes Size itself, so the template argument is one less than the number of runways:
// DrawAirfield<2> paints three, at y 24, 46 and 68.
template <int Size>
void DrawAirfield(CSurface& surface) {
    ClearToKey(surface);
    const CRect bounds = surface.Bounds();
    FillEllipse(surface, bounds.right / 2.0, bounds.bottom / 2.0, bounds.right / 2.0 - 2, bounds.bottom / 2.0 - 2,
                Rgb(120, 140, 80));
    for (int k = 0; k <= Size; ++k) {
        const int y = 24 + k * 22;
        surface.Fill(CRect(12, y, bounds.right - 12, y + 8), Rgb(150, 146, 138));
    }
}

// A table: a bevelled panel with its captions in the left column of each half.
void DrawTable(CSurface& surface, const char* title, std::span<const char* const> captions, int rowsPerColumn,
               std::span<const int> columnLefts) {
    surface.Fill(surface.Bounds(), kPanel);
    DrawBevel(surface, surface.Bounds(), kBevelLight, kBevelDark);
    const TextStyle style = CaptionStyle(12, kWhite);
    DrawCaption(surface, CRect(4, 3, surface.Bounds().right - 4, 20), title, style,
                DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    // Captions fill one column from top to bottom before the next begins. With five rows to a
    // column, caption 7 falls in column 1, row 2. columnLefts needs an entry for every column
    // reached, because it is read without a check.
    for (size_t i = 0; i < captions.size(); ++i) {
        const int column = static_cast<int>(i) / rowsPerColumn;
        const int row = static_cast<int>(i) % rowsPerColumn;
        const int left = columnLefts[static_cast<size_t>(column)];
        const int top = 23 + row * kTableRowPitch;
        DrawCaption(surface, CRect(left, top, left + 84, top + 15), captions[i], style,
                    DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    }
}

void DrawShipTable(CSurface& surface) {
    static constexpr const char* kCaptions[] = {"戦艦", "空母", "巡洋艦", "小型艦", "潜水艦",
                                                "水上機母艦", "大型輸送船", "輸送船", "タンカー", "その他"};
    static constexpr int kLefts[] = {5, 124};
    DrawTable(surface, "在泊艦船", kCaptions, 5, kLefts);
}

void DrawBaseTable(CSurface& surface) {
    static constexpr const char* kCaptions[] = {"地域", "規模", "地形", "治安度", "工場", "工場規模"};
    static constexpr int kLefts[] = {5};
    DrawTable(surface, "", kCaptions, 6, kLefts);
}

// Three rows of a column sheet: the picture at x 0 on black, its AND mask at x = cell, black where
// the picture shows and white elsewhere.
template <int Cell, bool Blast>
void DrawMaskedSheet(CSurface& surface) {
    for (int row = 0; row < 3; ++row) {
        const int top = row * Cell;
        surface.Fill(CRect(0, top, Cell, top + Cell), 0);
        surface.Fill(CRect(Cell, top, 2 * Cell, top + Cell), kWhite);
        const double c = Cell / 2.0;
        // The radius grows by row from 0.2 to 0.32 to 0.44 of the cell. It must stay below half a
        // cell, or the disc would run into the mask or the next row.
        const double r = Cell * (0.2 + 0.12 * row);
        const std::uint32_t outer = Blast ? Rgb(220, 80, 20) : Rgb(255, 200, 60);
        const std::uint32_t inner = Blast ? Rgb(255, 230, 120) : Rgb(255, 255, 220);
        FillEllipse(surface, c, top + c, r, r, outer);
        FillEllipse(surface, c, top + c, r * 0.5, r * 0.5, inner);
        // The mask repeats the outer disc's centre and radius, so the two must be changed
        // together. The inner disc lies wholly inside and needs no mask of its own.
        FillEllipse(surface, Cell + c, top + c, r, r, 0);
    }
}

// Only the picture column is listed, not the mask beside it. The cells are plain numbers, so a
// change to kExplosionCell or kGunCell does not carry over to them.
constexpr CRect kBlastCells[] = {{0, 0, 70, 70}, {0, 70, 70, 140}, {0, 140, 70, 210}};
constexpr CRect kFlashCells[] = {{0, 0, 8, 8}, {0, 8, 8, 16}, {0, 16, 8, 24}};

} // namespace

// The table is static because the returned span only points into it. More than 19 entries do not
// compile until the count is raised.
std::span<const PictureEntry> BaseRaidPictures() {
    static const std::array<PictureEntry, 19> entries{{
        {"btlbg2e.bmp", kClientSize, DrawLandScene<0>, {}},
        {"btlbg2f.bmp", kClientSize, DrawLandScene<1>, {}},
        {"btlbg2g.bmp", kClientSize, DrawLandScene<2>, {}},
        {"btlbg2h.bmp", kClientSize, DrawLandScene<3>, {}},
        {kHarbourPicture, kHarbourSize, DrawHarbour, {}},
        {kFactoryPicture, kFactorySize, DrawFactory, {}, true},
        {"btlbg23a.bmp", kTownSize, DrawTown<6>, {}, true},
        {"btlbg23b.bmp", kTownSize, DrawTown<12>, {}, true},
        {"btlbg23c.bmp", kTownSize, DrawTown<20>, {}, true},
        {"btlbg23d.bmp", kTownSize, DrawTown<30>, {}, true},
        {kShorePicture, kShoreSize, DrawShore, {}, true},
        {"btlbg25a.bmp", kAirfieldSize, DrawAirfield<0>, {}, true},
        {"btlbg25b.bmp", kAirfieldSize, DrawAirfield<1>, {}, true},
        {"btlbg25c.bmp", kAirfieldSize, DrawAirfield<2>, {}, true},
        {kHarbourTownPicture, kHarbourTownSize, DrawHarbourTown, {}, true},
        {kShipTablePicture, kShipTable.Size(), DrawShipTable, {}},
        {kBaseTablePicture, kBaseTable.Size(), DrawBaseTable, {}},
        {kExplosionPicture, kExplosionSheetSize, DrawMaskedSheet<kExplosionCell, true>, kBlastCells},
        {kFlashPicture, kFlashSheetSize, DrawMaskedSheet<kGunCell, false>, kFlashCells},
    }};
    return entries;
}

} // namespace assetgen
