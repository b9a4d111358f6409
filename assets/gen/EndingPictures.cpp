#include "assets/gen/EndingPictures.h"

#include <array>

#include "assets/gen/Paint.h"
#include "politics/EndingLayout.h"

namespace assetgen {

namespace {

using namespace EndingLayout;

void DrawEndingBackground(CSurface& surface) {
    const CRect screen(CPoint(0, 0), kClientSize);
    FillVerticalGradient(surface, screen, Rgb(20, 20, 36), Rgb(0, 0, 0));
    // A thin gold rule along the bottom edge, under the text.
    surface.Fill(CRect(40, screen.bottom - 14, screen.right - 40, screen.bottom - 12), Rgb(150, 120, 40));
}

struct EndingScene {
    const char* title;
    const char* note;
    std::uint32_t sky;
    std::uint32_t horizon;
    std::uint32_t sea;
};

// In picture-number order, 1-5.
constexpr std::array<EndingScene, 5> kScenes{{
    {"講和", "太平洋条約締結", Rgb(70, 130, 190), Rgb(230, 210, 150), Rgb(30, 80, 130)},
    {"降伏", "敗戦", Rgb(60, 60, 66), Rgb(120, 100, 90), Rgb(30, 34, 40)},
    {"終戦", "大東亜戦争終結", Rgb(90, 70, 110), Rgb(220, 150, 90), Rgb(40, 50, 80)},
    {"勝利", "作戦目的達成", Rgb(40, 100, 200), Rgb(250, 230, 120), Rgb(20, 70, 140)},
    {"敗北", "作戦目的未達成", Rgb(80, 50, 50), Rgb(170, 80, 50), Rgb(40, 30, 36)},
}};

void DrawScene(CSurface& surface, const EndingScene& scene) {
    const CRect all(CPoint(0, 0), kPictureSize);
    const int horizon = all.Height() * 3 / 5;
    FillVerticalGradient(surface, CRect(all.left, all.top, all.right, horizon), scene.sky, scene.horizon);
    FillVerticalGradient(surface, CRect(all.left, horizon, all.right, all.bottom), scene.sea, kNearBlack);
    // The sun on the horizon and a ship's silhouette before it.
    FillEllipse(surface, all.Width() * 0.7, horizon, 40, 40, Mix(scene.horizon, kWhite, 0.5));
    surface.Fill(CRect(all.left, horizon, all.right, horizon + 2), Mix(scene.horizon, kNearBlack, 0.3));
    FillPolygon(surface, {{120, horizon - 6.0}, {300, horizon - 6.0}, {285, horizon + 8.0}, {135, horizon + 8.0}},
                kNearBlack);
    surface.Fill(CRect(190, horizon - 30, 210, horizon - 6), kNearBlack);
    surface.Fill(CRect(230, horizon - 20, 250, horizon - 6), kNearBlack);
    TextStyle title;
    title.face = Face::PMincho;
    title.height = 64;
    title.bold = true;
    title.smooth = true;
    title.color = kWhite;
    DrawOutlinedCaption(surface, CRect(all.left, 30, all.right, 110), scene.title, title, kNearBlack, 2);
    DrawOutlinedCaption(surface, CRect(all.left, 120, all.right, 150), scene.note, CaptionStyle(20, kYellow, true),
                        kNearBlack, 1);
    DrawFrame(surface, all, Rgb(150, 120, 40));
}

} // namespace

std::span<const PictureEntry> EndingPictures() {
    static const std::array<PictureEntry, 6> entries{{
        {kBackground, kClientSize, DrawEndingBackground, {}},
        {"end1.bmp", kPictureSize, [](CSurface& s) { DrawScene(s, kScenes[0]); }, {}},
        {"end2.bmp", kPictureSize, [](CSurface& s) { DrawScene(s, kScenes[1]); }, {}},
        {"end3.bmp", kPictureSize, [](CSurface& s) { DrawScene(s, kScenes[2]); }, {}},
        {"end4.bmp", kPictureSize, [](CSurface& s) { DrawScene(s, kScenes[3]); }, {}},
        {"end5.bmp", kPictureSize, [](CSurface& s) { DrawScene(s, kScenes[4]); }, {}},
    }};
    return entries;
}

} // namespace assetgen
