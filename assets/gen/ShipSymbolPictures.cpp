// The ship symbols of the battle screens: one profile a ship type at each damage level, facing
// right, and the wake astern of each, on the pure green key.
#include "assets/gen/ShipSymbolPictures.h"

#include "assets/gen/Paint.h"
#include "assets/gen/Silhouettes.h"
#include "model/ClassTables.h"

namespace assetgen {

namespace {

using namespace ShipSymbolLayout;

constexpr std::uint32_t kKey = Rgb(0, 255, 0);
constexpr std::uint32_t kSea = Rgb(16, 52, 86);
// A ship's colour by its damage: fresh grey, then yellow, orange and red.
constexpr std::uint32_t kLevelColours[4] = {Rgb(206, 214, 222), Rgb(236, 214, 90), Rgb(240, 140, 50), Rgb(228, 60, 52)};

// A submarine awash: a long low hull and its conning tower.
void DrawSubmarineProfile(CSurface& surface, double x, double waterline, double length, std::uint32_t color) {
    FillEllipse(surface, x + length / 2, waterline - 1.5, length / 2, 2.5, color);
    FillPolygon(surface,
                {{x + length * 0.42, waterline - 3},
                 {x + length * 0.45, waterline - 8},
                 {x + length * 0.58, waterline - 8},
                 {x + length * 0.6, waterline - 3}},
                color);
}

// A merchant hull: high bow and stern, the bridge and funnel aft, the masts forward.
void DrawMerchantProfile(CSurface& surface, double x, double waterline, double length, std::uint32_t color) {
    FillPolygon(surface,
                {{x, waterline - 6}, {x + length, waterline - 7}, {x + length * 0.94, waterline}, {x + 2, waterline}},
                color);
    FillPolygon(surface,
                {{x + length * 0.62, waterline - 6},
                 {x + length * 0.82, waterline - 6},
                 {x + length * 0.82, waterline - 10},
                 {x + length * 0.62, waterline - 10}},
                color);
    FillPolygon(surface,
                {{x + length * 0.7, waterline - 10},
                 {x + length * 0.76, waterline - 10},
                 {x + length * 0.76, waterline - 13},
                 {x + length * 0.7, waterline - 13}},
                color);
    DrawThickLine(surface, {x + length * 0.3, waterline - 6}, {x + length * 0.3, waterline - 14}, 1.0, color);
}

// The profile of the type's role, bow to the right, inside one cell.
void DrawTypeSymbol(CSurface& cell, int type, std::uint32_t colour) {
    const int role = kShipTypes[type].roleCategory;
    constexpr double kWaterline = 14;
    switch (role) {
    case kShipCategoryCarrier:
        DrawCarrierProfile(cell, 2, kWaterline, 44, colour);
        break;
    case kShipCategoryBattleship:
        DrawBattleshipProfile(cell, 2, kWaterline, 44, colour);
        break;
    case kShipCategoryCruiser:
        DrawBattleshipProfile(cell, 5, kWaterline, 38, colour);
        break;
    case kShipCategorySmall:
        DrawDestroyerProfile(cell, 8, kWaterline, 32, colour);
        break;
    case kShipCategorySubmarine:
        DrawSubmarineProfile(cell, 6, kWaterline, 36, colour);
        break;
    default:
        DrawMerchantProfile(cell, 6, kWaterline, 36, colour);
        break;
    }
}

constexpr int kDeckLine = 12;

// One row a ship type. The art is drawn on black first and copied over the key, so no edge pixel
// of it can be mistaken for the key.
void DrawSymbolSheet(CSurface& surface, int level) {
    surface.Fill(surface.Bounds(), kKey);
    for (int type = 0; type < kSymbolRows; ++type) {
        CSurface cell(kSymbolSize.cx, kSymbolSize.cy, 0);
        DrawTypeSymbol(cell, type, kLevelColours[level]);
        for (int y = 0; y < kSymbolSize.cy; ++y)
            for (int x = 0; x < kSymbolSize.cx; ++x)
                if (const std::uint32_t pixel = cell.GetPixel(x, y)) {
                    // The hull below the deck line in shadow.
                    const std::uint32_t shaded = y >= kDeckLine ? Mix(pixel, kNearBlack, 0.35) : pixel;
                    surface.SetPixel(x, type * kSymbolSize.cy + y, shaded == kKey ? Rgb(0, 254, 0) : shaded);
                }
    }
}

} // namespace

void DrawShipSymbolsLevel0(CSurface& surface) { DrawSymbolSheet(surface, 0); }
void DrawShipSymbolsLevel1(CSurface& surface) { DrawSymbolSheet(surface, 1); }
void DrawShipSymbolsLevel2(CSurface& surface) { DrawSymbolSheet(surface, 2); }
void DrawShipSymbolsLevel3(CSurface& surface) { DrawSymbolSheet(surface, 3); }

void DrawShipSymbolMarks(CSurface& surface) {
    surface.Fill(surface.Bounds(), kKey);
    // The wake astern of the symbol: white streaks widening aft, in the mark's first 11 pixels.
    for (int row = 0; row < kSymbolRows; ++row) {
        const int waterline = row * kMarkSize.cy + 13;
        for (int x = 0; x < kMarkOffset + 6; ++x) {
            const int spread = (kMarkOffset + 6 - x) / 5;
            for (int dy = -spread; dy <= 0; ++dy)
                surface.SetPixel(x, waterline + dy, Mix(kWhite, kSea, x % 3 == 0 ? 0.5 : 0.15));
        }
    }
}

} // namespace assetgen
