#include "assets/map/UsaMapPicture.h"

#include <algorithm>
#include <cmath>

#include "assets/gen/Paint.h"
#include "assets/map/UsaProjection.h"
#include "maps/UsaMapLayout.h"
#include "platform/Surface.h"

namespace mapgen {

namespace {

using assetgen::Rgb;
using namespace UsaMapLayout;

constexpr std::uint32_t kSeaNorth = Rgb(18, 52, 96);
constexpr std::uint32_t kSeaSouth = Rgb(24, 70, 118);
constexpr std::uint32_t kLand = Rgb(112, 140, 84);
constexpr std::uint32_t kLandDry = Rgb(150, 138, 96);
constexpr std::uint32_t kCoast = Rgb(214, 206, 160);
constexpr std::uint32_t kGrid = Rgb(60, 96, 140);
constexpr std::uint32_t kCity = Rgb(230, 40, 30);
constexpr std::uint32_t kBoxFrame = Rgb(120, 180, 190);
constexpr std::uint32_t kBlack = Rgb(0, 0, 0);
constexpr std::uint32_t kRim = Rgb(16, 24, 32);

struct City {
    const char* name; // CP932 through the compiler
    double lon, lat;
    CRect label; // the name, next to the weather box
};
// Each label stands above its weather box (UsaMapLayout::kValueBoxes 0-2).
constexpr City kCities[kWeatherBoxCount] = {
    {"ｼｱﾄﾙ", -122.33, 47.61, {150, 44, 232, 60}},
    {"ｻｸﾗﾒﾝﾄ", -121.49, 38.58, {75, 155, 157, 171}},
    {"ｻﾝﾃﾞｨｴｺﾞ", -117.16, 32.72, {166, 264, 256, 280}},
};

struct Label {
    const char* text;
    CRect rect;
    UINT format;
};
constexpr UINT kLeft = DT_LEFT | DT_VCENTER | DT_SINGLELINE;
constexpr UINT kCentre = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
// The panel's labels, each on the row of its value box.
constexpr Label kPanelLabels[] = {
    {"米国の戦争", {562, 318, 790, 334}, kCentre}, {"米国戦意", {564, 337, 668, 352}, kLeft},
    {"米国世論", {564, 354, 668, 369}, kLeft},     {"生産力", {684, 374, 733, 389}, kCentre},
    {"実効", {732, 374, 781, 389}, kCentre},       {"航空機工場", {564, 392, 686, 407}, kLeft},
    {"戦車工場", {564, 409, 686, 424}, kLeft},     {"造船所", {564, 426, 686, 441}, kLeft},
    {"船舶損耗率", {564, 464, 689, 479}, kLeft},
};
constexpr CRect kPanel{556, 314, 792, 488};
constexpr CRect kTitle{240, 6, 560, 30};

bool IsLandAt(const LandRaster& raster, int x, int y) { return raster.IsLand(x, y); }

void DrawGround(CSurface& surface, const LandRaster& raster) {
    assetgen::FillVerticalGradient(surface, CRect(0, 0, kMapSize.cx, kMapSize.cy), kSeaNorth, kSeaSouth);
    // A faint graticule every 5 degrees under the land.
    for (int lon = -130; lon <= -60; lon += 5) {
        const int x = static_cast<int>(std::lround(usaproj::ToPixel(lon, 0).x));
        if (x >= 0 && x < kMapSize.cx) surface.Fill(CRect(x, 0, x + 1, kMapSize.cy), kGrid);
    }
    for (int lat = 20; lat <= 50; lat += 5) {
        const int y = static_cast<int>(std::lround(usaproj::ToPixel(0, lat).y));
        if (y >= 0 && y < kMapSize.cy) surface.Fill(CRect(0, y, kMapSize.cx, y + 1), kGrid);
    }
    for (int y = 0; y < kMapSize.cy; ++y)
        for (int x = 0; x < kMapSize.cx; ++x) {
            if (!IsLandAt(raster, x, y)) continue;
            const bool coast = !IsLandAt(raster, x - 1, y) || !IsLandAt(raster, x + 1, y) ||
                               !IsLandAt(raster, x, y - 1) || !IsLandAt(raster, x, y + 1);
            // The dry west and south-west in a lighter brown.
            const double t = std::clamp((static_cast<double>(x) - 120.0) / 320.0, 0.0, 1.0);
            surface.SetPixel(x, y, coast ? kCoast : assetgen::Mix(kLandDry, kLand, t));
        }
}

void DrawValueBox(CSurface& surface, const CRect& box) {
    surface.Fill(box, kBlack);
    CRect frame = box;
    frame.InflateRect(1, 1);
    assetgen::DrawFrame(surface, frame, kBoxFrame);
}

void DrawButtonFace(CSurface& surface, const CRect& face, bool lit) {
    surface.Fill(face, lit ? assetgen::kPanelLit : assetgen::kPanel);
    assetgen::DrawBevel(surface, face, assetgen::kBevelLight, assetgen::kBevelDark, 2);
    assetgen::TextStyle style;
    style.height = 16;
    style.bold = true;
    style.color = lit ? assetgen::kYellow : assetgen::kWhite;
    assetgen::DrawCaption(surface, face, "戻る", style);
}

} // namespace

RgbPicture DrawUsaMapPicture(const LandRaster& raster) {
    if (raster.Width() != kMapSize.cx || raster.Height() != kMapSize.cy) return {};
    CSurface surface(kPictureSize.cx, kPictureSize.cy);
    surface.Fill(CRect(CPoint(0, 0), kPictureSize), assetgen::kNearBlack);
    DrawGround(surface, raster);

    assetgen::TextStyle title;
    title.face = assetgen::Face::PMincho;
    title.height = 20;
    title.bold = true;
    assetgen::DrawOutlinedCaption(surface, kTitle, "米本土マップ", title, kRim);

    assetgen::TextStyle names;
    names.face = assetgen::Face::PGothic;
    names.height = 14;
    for (int i = 0; i < kWeatherBoxCount; ++i) {
        const City& city = kCities[i];
        const usaproj::Pixel p = usaproj::ToPixel(city.lon, city.lat);
        assetgen::FillEllipse(surface, p.x, p.y, 3, 3, kCity);
        assetgen::DrawOutlinedCaption(surface, city.label, city.name, names, kRim);
        DrawValueBox(surface, kValueBoxes[i]);
    }

    surface.Fill(kPanel, assetgen::kPanel);
    assetgen::DrawBevel(surface, kPanel, assetgen::kBevelLight, assetgen::kBevelDark, 2);
    assetgen::TextStyle labels;
    labels.height = 14;
    for (const Label& label : kPanelLabels)
        assetgen::DrawCaption(surface, label.rect, label.text, labels, label.format);
    for (int i = kWeatherBoxCount; i < UsaMapRules::kTextCount; ++i)
        DrawValueBox(surface, kValueBoxes[i]);

    DrawButtonFace(surface, kButtonNormalFace, false);
    DrawButtonFace(surface, kButtonLitFace, true);
    // Beside the faces, what lies below the map is plain.

    RgbPicture picture;
    picture.width = kPictureSize.cx;
    picture.height = kPictureSize.cy;
    picture.pixels.assign(surface.Data(), surface.Data() + static_cast<size_t>(picture.width) * picture.height);
    return picture;
}

} // namespace mapgen
