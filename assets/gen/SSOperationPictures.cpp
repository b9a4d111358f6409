#include "assets/gen/SSOperationPictures.h"

#include <vector>

#include "assets/gen/Paint.h"
#include "naval/SSOperationLayout.h"

namespace assetgen {

namespace {

using namespace SSOperationLayout;

constexpr std::uint32_t kKeyGreen = Rgb(0, 255, 0);
constexpr std::uint32_t kSeaTop = Rgb(18, 56, 96);
constexpr std::uint32_t kSeaBottom = Rgb(8, 30, 62);
constexpr std::uint32_t kLand = Rgb(92, 112, 70);
constexpr std::uint32_t kLandEdge = Rgb(150, 170, 110);
constexpr std::uint32_t kPath = Rgb(120, 170, 210);
constexpr std::uint32_t kAreaSea = Rgb(20, 70, 120);
constexpr std::uint32_t kAreaFrame = Rgb(255, 210, 80);
constexpr std::uint32_t kHull = Rgb(250, 250, 250);
constexpr std::uint32_t kHullDark = Rgb(40, 40, 48);
// The map part of the picture; the lists and their labels lie below it.
constexpr int kMapBottom = 300;

// A rough world of the theatres beyond the main map: the shapes only have to show where the
// paths run, and keep off every place a marker stands.
const std::vector<PointF> kEurope = {{150, 60},  {200, 52},  {250, 48},  {300, 56}, {320, 80},  {300, 96},
                                     {262, 104}, {230, 110}, {214, 104}, {208, 96}, {170, 100}, {152, 90}};
const std::vector<PointF> kAfrica = {{150, 112}, {175, 108}, {200, 112}, {215, 122}, {240, 150}, {255, 170},
                                     {250, 188}, {236, 204}, {214, 224}, {190, 230}, {170, 228}, {158, 214},
                                     {150, 190}, {143, 165}, {141, 140}, {145, 124}};
const std::vector<PointF> kAsia = {{300, 56},  {360, 44},  {440, 40},  {500, 46},  {470, 74},  {452, 100},
                                   {420, 112}, {392, 128}, {366, 140}, {344, 136}, {330, 126}, {304, 128},
                                   {290, 138}, {276, 130}, {262, 104}, {300, 96},  {320, 80}};
const std::vector<PointF> kJapan = {{468, 96}, {480, 86}, {488, 92}, {478, 110}, {466, 120}, {458, 116}};
const std::vector<PointF> kAustralia = {{400, 250}, {450, 240}, {500, 250}, {510, 282},
                                        {470, 296}, {420, 292}, {396, 272}};
const std::vector<PointF> kNorthAmerica = {{628, 40},  {700, 26},  {800, 28},  {800, 134}, {760, 138},
                                           {734, 146}, {720, 156}, {712, 146}, {700, 140}, {680, 132},
                                           {660, 122}, {646, 110}, {636, 94},  {630, 70}};
const std::vector<PointF> kSouthAmerica = {{722, 168}, {760, 162}, {800, 176}, {800, 296},
                                           {768, 296}, {744, 250}, {728, 208}, {718, 184}};

TextStyle Label(int height, std::uint32_t color) { return CaptionStyle(height, color, true); }

void DrawLandShape(CSurface& surface, const std::vector<PointF>& shape) {
    FillPolygon(surface, shape, kLand);
    for (size_t i = 0; i < shape.size(); ++i)
        DrawThickLine(surface, shape[i], shape[(i + 1) % shape.size()], 1.0, kLandEdge);
}

// Dots along a path, from one marker's middle to the next.
void DrawPath(CSurface& surface, std::span<const CPoint> points) {
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const PointF from{points[i].x + 8.0, points[i].y + 2.0};
        const PointF to{points[i + 1].x + 8.0, points[i + 1].y + 2.0};
        const double dx = to.x - from.x, dy = to.y - from.y;
        const int steps = static_cast<int>((dx < 0 ? -dx : dx) + (dy < 0 ? -dy : dy)) / 3;
        for (int s = 0; s <= steps; ++s) {
            const double t = steps ? static_cast<double>(s) / steps : 0.0;
            const int x = static_cast<int>(from.x + dx * t), y = static_cast<int>(from.y + dy * t);
            surface.Fill(CRect(x, y, x + 1, y + 1), kPath);
        }
    }
}

void DrawWell(CSurface& surface, const CRect& rect) { DrawSunkenWell(surface, rect, Rgb(0, 0, 0)); }

void DrawMarkerHull(CSurface& surface, CPoint at, std::uint32_t body) {
    // A surfaced boat seen from the side: the hull and its conning tower.
    surface.Fill(CRect(at.x + 1, at.y + 2, at.x + 15, at.y + 4), body);
    surface.Fill(CRect(at.x + 3, at.y + 4, at.x + 13, at.y + 5), kHullDark);
    surface.Fill(CRect(at.x + 6, at.y, at.x + 9, at.y + 2), body);
}

} // namespace

void DrawSSOperationPicture(CSurface& surface) {
    // The lower part: the panel with the force lists.
    FillVerticalGradient(surface, surface.Bounds(), Mix(kPanel, kWhite, 0.05), Mix(kPanel, kNearBlack, 0.4));
    // The world.
    const CRect map(0, 0, kClientSize.cx, kMapBottom);
    FillVerticalGradient(surface, map, kSeaTop, kSeaBottom);
    for (const auto* shape : {&kEurope, &kAfrica, &kAsia, &kJapan, &kAustralia, &kNorthAmerica, &kSouthAmerica})
        DrawLandShape(surface, *shape);
    // The main map's theatre, where every mission starts and ends.
    const CRect theatre(320, 60, 528, 250);
    DrawFrame(surface, theatre, Mix(kAreaFrame, kSeaTop, 0.5));
    DrawCaption(surface, CRect(theatre.left + 4, theatre.bottom - 20, theatre.right - 4, theatre.bottom - 4),
                "作戦海域", Label(12, Mix(kWhite, kSeaTop, 0.3)), DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    DrawBevel(surface, map, kBevelLight, kBevelDark);
    for (const MarkerPaths& paths : kMarkerPaths) {
        DrawPath(surface, paths.outbound);
        DrawPath(surface, paths.returning);
    }
    // The four areas, open sea inside a frame, each with its name.
    const char* areaNames[4] = {"インド洋", "ドイツ", "米本土西海岸", "パナマ運河"};
    const CRect nameRects[4] = {CRect(200, 182, 300, 198), CRect(150, 36, 240, 52), CRect(560, 64, 680, 80),
                                CRect(640, 172, 760, 188)};
    for (int area = 0; area < 4; ++area) {
        surface.Fill(kAreaFrames[area], kAreaSea);
        DrawFrame(surface, kAreaFrames[area], kAreaFrame);
        DrawOutlinedCaption(surface, nameRects[area], areaNames[area], Label(12, kAreaFrame), kNearBlack);
    }
    // The date and the two figures of the Allied losses.
    DrawWell(surface, kDateRect);
    DrawOutlinedCaption(surface, CRect(kDateRect.left - 60, kDateRect.top, kDateRect.left - 4, kDateRect.bottom),
                        "現在", Label(12, kWhite), kNearBlack, 1, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    DrawWell(surface, kIndianLossRect);
    DrawOutlinedCaption(
        surface,
        CRect(kIndianLossRect.left, kIndianLossRect.top - 18, kIndianLossRect.left + 120, kIndianLossRect.top - 2),
        "英航空機生産低下", Label(12, kWhite), kNearBlack, 1, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    DrawWell(surface, kUsLossRect);
    DrawOutlinedCaption(surface,
                        CRect(kUsLossRect.left - 40, kUsLossRect.top - 18, kUsLossRect.right + 40, kUsLossRect.top - 2),
                        "米工業力低下", Label(12, kWhite), kNearBlack);
    // The force lists.
    const char* listNames[4] = {"インド洋作戦", "ドイツ派遣", "米本土作戦", "パナマ作戦"};
    for (int area = 0; area < 4; ++area) {
        const CRect& box = kListBoxes[area];
        DrawWell(surface, box);
        DrawCaption(surface, CRect(box.left, box.top - 18, box.right, box.top - 2), listNames[area], Label(14, kYellow),
                    DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    }
    // The sprites below the map.
    const CRect sprites(0, kClientSize.cy, kPictureSize.cx, kPictureSize.cy);
    surface.Fill(sprites, kNavy);
    surface.Fill(kMarkerSprite, kKeyGreen);
    DrawMarkerHull(surface, kMarkerSprite.TopLeft(), kHull);
    DrawPanelButton(surface, CRect(kReturnNormal, kReturnSize), "戻る", false, nullptr, 14);
    DrawPanelButton(surface, CRect(kReturnLit, kReturnSize), "戻る", true, nullptr, 14);
    const CPoint faces[6] = {kYesNormal, kYesLit, kNoNormal, kNoLit, kDetailsNormal, kDetailsLit};
    const char* captions[3] = {"はい", "いいえ", "詳細"};
    for (int i = 0; i < 6; ++i)
        DrawPanelButton(surface, CRect(faces[i], kChoiceSize), captions[i / 2], i % 2 == 1, nullptr, 14);
}

} // namespace assetgen
