#include "assets/gen/EventPictures.h"

#include <array>
#include <string>
#include <vector>

#include "assets/gen/Paint.h"
#include "politics/EventLayout.h"

namespace assetgen {

namespace {

using namespace EventLayout;

constexpr std::uint32_t kSea = Rgb(28, 52, 92);
constexpr std::uint32_t kLand = Rgb(120, 104, 72);
constexpr std::uint32_t kAxis = Rgb(150, 60, 50);
constexpr std::uint32_t kFront = Rgb(230, 40, 30);

void DrawBackground(CSurface& surface) {
    FillVerticalGradient(surface, surface.Bounds(), Rgb(24, 30, 44), Rgb(4, 6, 10));
    DrawCaption(surface, CRect(16, 8, 400, 44), "ターンイベント", CaptionStyle(28, Rgb(255, 244, 200), true),
                DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    DrawFrame(surface, CRect(8, 48, 792, 510), Rgb(90, 100, 120));
}

void DrawUboat(CSurface& surface) {
    const CRect all = surface.Bounds();
    FillVerticalGradient(surface, all, Rgb(90, 120, 150), Rgb(20, 40, 70));
    const double sea = all.Height() * 0.62;
    surface.Fill(CRect(0, static_cast<int>(sea), all.right, all.bottom), Rgb(16, 34, 60));
    FillPolygon(surface, {{30.0, sea}, {60.0, sea - 18}, {270.0, sea - 18}, {300.0, sea}}, Rgb(70, 74, 80));
    FillPolygon(surface, {{140.0, sea - 18}, {150.0, sea - 52}, {185.0, sea - 52}, {195.0, sea - 18}}, Rgb(80, 84, 90));
    DrawCaption(surface, CRect(0, 4, all.right, 28), "Ｕボート到着", CaptionStyle(18, kWhite, true));
    DrawFrame(surface, all, kWhite);
}

void DrawPresident(CSurface& surface) {
    const CRect all = surface.Bounds();
    FillVerticalGradient(surface, all, Rgb(40, 50, 90), Rgb(10, 14, 30));
    for (int stripe = 0; stripe < 7; ++stripe)
        surface.Fill(CRect(20, 40 + stripe * 20, 380, 50 + stripe * 20), Rgb(170, 40, 50));
    surface.Fill(CRect(20, 40, 150, 110), Rgb(30, 40, 110));
    surface.Fill(CRect(150, 150, 250, 230), Rgb(110, 80, 50));
    FillEllipse(surface, 200, 130, 22, 26, Rgb(220, 190, 160));
    DrawCaption(surface, CRect(0, 6, all.right, 34), "米国大統領声明", CaptionStyle(20, kWhite, true));
    DrawFrame(surface, all, kWhite);
}

// A map of the European war: the continent, the Axis held part (its front moving east, then back
// west as the war goes on), and the map's number.
void DrawEuropeanMap(CSurface& surface, int number) {
    const CRect all = surface.Bounds();
    surface.Fill(all, kSea);
    FillPolygon(surface, {{80.0, 40.0}, {700.0, 20.0}, {740.0, 230.0}, {60.0, 230.0}}, kLand);
    FillPolygon(surface, {{20.0, 60.0}, {70.0, 50.0}, {60.0, 120.0}, {25.0, 110.0}}, kLand); // Britain
    const bool peace = number > kEuropeanMapCount / 2;
    const int stage = (number - 1) % (kEuropeanMapCount / 2);
    // Furthest east at the second map, back to the west by the last.
    const int reach[] = {560, 600, 560, 500, 430, 360, 280, 200};
    const int front = peace ? reach[0] + 20 : reach[stage];
    FillPolygon(surface, {{150.0, 50.0}, {static_cast<double>(front), 40.0}, {static_cast<double>(front - 40), 230.0},
                          {140.0, 230.0}},
                kAxis);
    DrawThickLine(surface, {static_cast<double>(front), 40.0}, {static_cast<double>(front - 40), 230.0}, 3, kFront);
    std::string caption = (peace ? "独ソ講和後　欧州戦況図 " : "欧州戦況図 ") + std::to_string(number);
    DrawCaption(surface, CRect(8, 4, 400, 26), caption.c_str(), CaptionStyle(16, kWhite, true),
                DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    DrawFrame(surface, all, kWhite);
}

void DrawMarker(CSurface& surface) {
    surface.Fill(surface.Bounds(), Rgb(0, 255, 0));
    FillEllipse(surface, kMarkerSize.cx / 2.0, kMarkerSize.cy / 2.0, 6.5, 6.5, Rgb(240, 30, 20));
    FillEllipse(surface, kMarkerSize.cx / 2.0, kMarkerSize.cy / 2.0, 2.5, 2.5, kYellow);
}

std::vector<PictureEntry> MakeEntries() {
    std::vector<PictureEntry> entries = {
        {kBackgroundPicture, kBackgroundSize, DrawBackground, {}},
        {kUboatPicture, kUboatPictureSize, DrawUboat, {}},
        {kStatementPicture, kStatementPictureSize, DrawPresident, {}},
        {kMarkerPicture, kMarkerSize, DrawMarker, {}, true},
    };
    static std::array<std::string, kEuropeanMapCount> names;
    for (int number = 1; number <= kEuropeanMapCount; ++number) {
        std::string& name = names[static_cast<size_t>(number - 1)];
        name = "eurmap" + std::to_string(number) + ".bmp";
        entries.push_back({name.c_str(), kEuropeanMapSize,
                           [number](CSurface& surface) { DrawEuropeanMap(surface, number); }, {}});
    }
    return entries;
}

} // namespace

std::span<const PictureEntry> EventPictures() {
    static const std::vector<PictureEntry> entries = MakeEntries();
    return entries;
}

} // namespace assetgen
