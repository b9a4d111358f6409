// The history sheets' picture band. Each background is a scene (sky, sea, open country) with the
// sheet's subject written small in its lower right corner; each stand-in picture of a type is a
// silhouette of its kind with a caption, on pure green so the scene shows around it.
#include "assets/gen/SpecPictures.h"

#include "assets/gen/Paint.h"
#include "assets/gen/Silhouettes.h"

namespace assetgen {

namespace {

constexpr std::uint32_t kKeyGreen = Rgb(0, 255, 0);
constexpr std::uint32_t kSilhouette = Rgb(40, 46, 52);
constexpr std::uint32_t kCaptionOutline = kNearBlack;

void DrawCornerCaption(CSurface& surface, const char* text) {
    TextStyle style;
    style.height = 14;
    style.color = Mix(kBevelLight, kWhite, 0.4);
    const CRect bounds = surface.Bounds();
    DrawOutlinedCaption(surface, CRect(bounds.right - 220, bounds.bottom - 22, bounds.right - 8, bounds.bottom - 4),
                        text, style, kCaptionOutline, 1, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
}

// The stand-in's caption under its silhouette, at the left where the type's picture sits.
void DrawPictureCaption(CSurface& surface, const char* text) {
    TextStyle style;
    style.height = 16;
    style.bold = true;
    style.color = kYellow;
    const CRect bounds = surface.Bounds();
    DrawOutlinedCaption(surface, CRect(12, bounds.bottom - 30, 330, bounds.bottom - 8), text, style, kCaptionOutline, 1,
                        DT_LEFT | DT_VCENTER | DT_SINGLELINE);
}

void DrawHorizon(CSurface& surface, int horizon, std::uint32_t skyTop, std::uint32_t skyLow, std::uint32_t groundTop,
                 std::uint32_t groundLow) {
    const CRect bounds = surface.Bounds();
    FillVerticalGradient(surface, CRect(0, 0, bounds.right, horizon), skyTop, skyLow);
    FillVerticalGradient(surface, CRect(0, horizon, bounds.right, bounds.bottom), groundTop, groundLow);
}

void DrawCloud(CSurface& surface, double x, double y, double size) {
    const std::uint32_t cloud = Rgb(170, 186, 200);
    FillEllipse(surface, x, y, size, size * 0.4, cloud);
    FillEllipse(surface, x + size * 0.6, y - size * 0.15, size * 0.7, size * 0.35, cloud);
    FillEllipse(surface, x - size * 0.6, y + size * 0.05, size * 0.6, size * 0.3, cloud);
}

} // namespace

void DrawAirSpecBackground(CSurface& surface) {
    DrawHorizon(surface, surface.Height() - 18, Rgb(16, 40, 82), Rgb(70, 112, 150), Rgb(20, 54, 70), kNavy);
    DrawCloud(surface, 420, 60, 46);
    DrawCloud(surface, 560, 104, 30);
    DrawCloud(surface, 330, 120, 24);
    DrawCornerCaption(surface, "航空機 史実");
}

void DrawShipSpecBackground(CSurface& surface) {
    const int horizon = surface.Height() * 3 / 5;
    DrawHorizon(surface, horizon, Rgb(28, 52, 86), Rgb(98, 128, 150), Rgb(18, 62, 84), Rgb(8, 30, 48));
    // A few wave crests on the water.
    for (int i = 0; i < 14; ++i) {
        const double x = 30 + i * 45.0;
        const double y = horizon + 10 + (i * 7) % 40;
        DrawThickLine(surface, {x, y}, {x + 18, y}, 1.5, Rgb(80, 130, 150));
    }
    DrawCornerCaption(surface, "艦型 史実");
}

void DrawLandSpecBackground(CSurface& surface) {
    const int horizon = surface.Height() / 2;
    DrawHorizon(surface, horizon, Rgb(40, 60, 86), Rgb(120, 130, 124), Rgb(74, 82, 48), Rgb(40, 44, 26));
    // Low hills on the horizon.
    FillEllipse(surface, 470, horizon + 4, 150, 22, Rgb(58, 70, 44));
    FillEllipse(surface, 610, horizon + 6, 90, 16, Rgb(52, 64, 40));
    DrawCornerCaption(surface, "陸上兵器 史実");
}

void DrawAirFallbackPicture(CSurface& surface) {
    surface.Fill(surface.Bounds(), kKeyGreen);
    DrawAircraftTopView(surface, 160, 64, 120, kSilhouette);
    DrawPictureCaption(surface, "航空機（図なし）");
}

void DrawClassFallbackPicture(CSurface& surface) {
    surface.Fill(surface.Bounds(), kKeyGreen);
    DrawDestroyerProfile(surface, 20, surface.Height() * 3 / 5 + 8, 300, kSilhouette);
    DrawPictureCaption(surface, "艦艇（図なし）");
}

void DrawLandFallbackPicture(CSurface& surface) {
    surface.Fill(surface.Bounds(), kKeyGreen);
    // A tank from the side: tracks, hull, turret and gun.
    const double ground = surface.Height() / 2 + 40;
    FillPolygon(surface, {{40, ground}, {250, ground}, {268, ground - 26}, {22, ground - 26}}, kSilhouette);
    for (int wheel = 0; wheel < 6; ++wheel)
        FillEllipse(surface, 56 + wheel * 36, ground - 12, 11, 11, Rgb(24, 28, 30));
    FillPolygon(surface, {{30, ground - 26}, {262, ground - 26}, {246, ground - 52}, {52, ground - 52}}, kSilhouette);
    FillPolygon(surface, {{100, ground - 52}, {196, ground - 52}, {184, ground - 80}, {116, ground - 80}}, kSilhouette);
    DrawThickLine(surface, {190, ground - 68}, {300, ground - 70}, 6, kSilhouette);
    DrawPictureCaption(surface, "陸上兵器（図なし）");
}

} // namespace assetgen
