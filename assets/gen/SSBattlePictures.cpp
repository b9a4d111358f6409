#include "assets/gen/SSBattlePictures.h"

#include "assets/gen/Paint.h"
#include "assets/gen/Silhouettes.h"
#include "model/ClassTables.h"
#include "naval/SSBattleLayout.h"

namespace assetgen {

namespace {

using namespace SSBattleLayout;

constexpr std::uint32_t kKey = Rgb(0, 255, 0);
constexpr std::uint32_t kSeaTop = Rgb(16, 52, 86);
constexpr std::uint32_t kSeaBottom = Rgb(4, 14, 30);
// A ship's colour by its damage: fresh grey, then yellow, orange and red.
constexpr std::uint32_t kLevelColours[4] = {Rgb(206, 214, 222), Rgb(236, 214, 90), Rgb(240, 140, 50), Rgb(228, 60, 52)};

TextStyle Caption(int height, std::uint32_t color) {
    TextStyle style;
    style.height = height;
    style.color = color;
    style.bold = true;
    return style;
}

void DrawWell(CSurface& surface, const CRect& rect) {
    surface.Fill(rect, kNearBlack);
    DrawBevel(surface, CRect(rect.left - 1, rect.top - 1, rect.right + 1, rect.bottom + 1), kBevelDark, kBevelLight);
}

void DrawCaptionBox(CSurface& surface, const CRect& rect, const char* caption) {
    surface.Fill(rect, kPanel);
    DrawBevel(surface, rect, kBevelLight, kBevelDark);
    DrawCaption(surface, rect, caption, Caption(14, kWhite));
}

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

void DrawSSBattleBackground(CSurface& surface) {
    FillVerticalGradient(surface, surface.Bounds(), kSeaTop, kSeaBottom);
    // The band of the forces and the situation.
    const CRect band(0, 0, kScreenSize.cx, 74);
    FillVerticalGradient(surface, band, Mix(kPanel, kWhite, 0.1), Mix(kPanel, kNearBlack, 0.3));
    DrawBevel(surface, band, kBevelLight, kBevelDark);
    DrawCaptionBox(surface, kSubNameCaption, "潜水部隊");
    DrawCaptionBox(surface, kEscortNameCaption, "水上部隊");
    DrawCaptionBox(surface, kWeatherCaption, "天候");
    DrawCaptionBox(surface, kModeCaption, "状況");
    DrawCaptionBox(surface, kChoiceCaption, "潜水艦行動");
    for (const CRect& well : {kSubNameRect, kEscortNameRect, kWeatherRect, kModeRect, kChoiceRect})
        DrawWell(surface, well);
    // The two lines' areas, with what stands in them.
    const TextStyle areaStyle = Caption(14, Mix(kWhite, kSeaTop, 0.3));
    const CRect subArea(kSubLeft - 30, kSubTop - 30, kSubLeft + 2 * kSubPitchX - 20, kSubTop + 5 * kSubPitchY);
    DrawFrame(surface, subArea, Mix(kBevelLight, kSeaBottom, 0.5));
    DrawCaption(surface, CRect(subArea.left + 4, subArea.top + 4, subArea.right - 4, subArea.top + 22), "潜水艦",
                areaStyle, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    const char* groupNames[3] = {"大型艦", "小型艦", "商船"};
    const int groupBottoms[3] = {kEscortGroupTop[1] - 20, kEscortGroupTop[2] - 20, kScreenSize.cy - 4};
    for (int g = 0; g < 3; ++g) {
        const CRect area(kEscortLeft - 40, kEscortGroupTop[g] - 18, kScreenSize.cx - 4, groupBottoms[g]);
        DrawFrame(surface, area, Mix(kBevelLight, kSeaBottom, 0.5));
        DrawCaption(surface, CRect(area.left + 4, area.top + 1, area.right - 4, area.top + 17), groupNames[g],
                    areaStyle, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    }
}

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
                surface.SetPixel(x, waterline + dy, Mix(kWhite, kSeaTop, x % 3 == 0 ? 0.5 : 0.15));
        }
    }
}

} // namespace assetgen
