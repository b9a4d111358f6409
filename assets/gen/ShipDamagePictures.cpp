// The hit window's pictures: the window itself with its bar and button faces below the shown
// part, the three seas behind the ship, and the sprite strips of the splashes, the torpedo
// columns and the explosions (a picture column and a mask column, three frames each).
#include <cmath>
#include <functional>

#include "assets/gen/Paint.h"
#include "assets/gen/Pictures.h"
#include "shell/ShipDamageLayout.h"

namespace assetgen {

namespace {

using namespace ShipDamageLayout;

constexpr std::uint32_t kUpperFill = Rgb(60, 200, 110);
constexpr std::uint32_t kHullFill = Rgb(230, 150, 40);
constexpr std::uint32_t kEmptyFill = Rgb(52, 52, 60);
constexpr std::uint32_t kMaskOpaque = 0x000000;
constexpr std::uint32_t kMaskClear = 0xFFFFFF;

TextStyle Label(int height, std::uint32_t color = kWhite) {
    TextStyle style;
    style.height = height;
    style.color = color;
    return style;
}

void DrawWell(CSurface& surface, const CRect& rect, std::uint32_t fill) { DrawSunkenWell(surface, rect, fill); }

void DrawBarFill(CSurface& surface, const CRect& rect, std::uint32_t color) {
    FillVerticalGradient(surface, rect, Mix(color, kWhite, 0.35), Mix(color, kNearBlack, 0.35));
    // A tick every tenth of the bar, so a loss can be read off.
    for (int i = 1; i < 10; ++i)
        surface.Fill(
            CRect(rect.left + rect.Width() * i / 10, rect.top, rect.left + rect.Width() * i / 10 + 1, rect.bottom),
            Mix(color, kNearBlack, 0.5));
}

void DrawCloseFace(CSurface& surface, const CRect& rect, bool lit) {
    const std::uint32_t fill = lit ? kPanelLit : kPanel;
    FillVerticalGradient(surface, rect, Mix(fill, kWhite, 0.2), Mix(fill, kNearBlack, 0.3));
    DrawFrame(surface, rect, kBevelDark);
    DrawBevel(surface, CRect(rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1),
              lit ? Mix(kBevelLight, kYellow, 0.5) : kBevelLight, kBevelDark);
    TextStyle style = Label(14, lit ? kYellow : kWhite);
    style.bold = true;
    DrawCaption(surface, rect, "閉じる", style);
}

// Three frames drawn on black by drawFrame(frame surface, frame index); the mask is black where
// a frame is not.
void DrawStrip(CSurface& surface, CSize frame, const std::function<void(CSurface&, int)>& drawFrame) {
    surface.Fill(surface.Bounds(), kMaskOpaque);
    for (int f = 0; f < kSpriteFrames; ++f) {
        CSurface art(frame.cx, frame.cy, 0);
        drawFrame(art, f);
        for (int y = 0; y < frame.cy; ++y) {
            for (int x = 0; x < frame.cx; ++x) {
                const std::uint32_t pixel = art.GetPixel(x, y);
                surface.SetPixel(x, f * frame.cy + y, pixel);
                surface.SetPixel(frame.cx + x, f * frame.cy + y, pixel ? kMaskOpaque : kMaskClear);
            }
        }
    }
}

// A water column rising (frame 0), at full height (1) and falling apart (2).
void DrawWaterColumn(CSurface& art, int frame, double heightShare, std::uint32_t core) {
    const CSize size(art.Width(), art.Height());
    const double heights[kSpriteFrames] = {0.55, 1.0, 0.8};
    const double widths[kSpriteFrames] = {0.35, 0.45, 0.6};
    const double h = size.cy * heights[frame] * heightShare;
    const double w = size.cx * widths[frame];
    const double cx = size.cx / 2.0;
    const double base = size.cy - 2;
    FillPolygon(art, {{cx - w / 2, base}, {cx - w / 4, base - h}, {cx + w / 4, base - h}, {cx + w / 2, base}},
                Mix(core, Rgb(90, 140, 190), 0.4));
    FillPolygon(art,
                {{cx - w / 4, base}, {cx - w / 8, base - h * 0.95}, {cx + w / 8, base - h * 0.95}, {cx + w / 4, base}},
                core);
    FillEllipse(art, cx, base - h, w / 3, w / 4, core);
    if (frame == 2) {
        for (int i = 0; i < 6; ++i)
            FillEllipse(art, cx + (i - 2.5) * w / 5, base - h * (0.6 + 0.07 * (i % 3)), 2.0, 2.0, kWhite);
    }
}

void DrawFireball(CSurface& art, int frame, std::uint32_t outer, std::uint32_t inner) {
    const double radii[kSpriteFrames] = {14, 26, 32};
    const double cx = art.Width() / 2.0, cy = art.Height() / 2.0;
    const double r = radii[frame];
    FillEllipse(art, cx, cy, r, r * 0.9, frame == 2 ? Mix(outer, Rgb(70, 64, 60), 0.5) : outer);
    FillEllipse(art, cx, cy, r * 0.65, r * 0.6, inner);
    if (frame < 2) FillEllipse(art, cx, cy, r * 0.3, r * 0.3, Rgb(255, 250, 210));
    for (int i = 0; i < 8; ++i) {
        const double a = i * 3.14159265 / 4;
        DrawThickLine(art, {cx, cy}, {cx + std::cos(a) * r * 1.05, cy + std::sin(a) * r * 1.05}, 2.0, outer);
    }
}

void DrawSea(CSurface& surface, std::uint32_t skyTop, std::uint32_t skyBottom, std::uint32_t seaTop,
             std::uint32_t seaBottom, int horizon) {
    FillVerticalGradient(surface, CRect(0, 0, kSeaSize.cx, horizon), skyTop, skyBottom);
    FillVerticalGradient(surface, CRect(0, horizon, kSeaSize.cx, kSeaSize.cy), seaTop, seaBottom);
    // Wave crests in rows, sparser towards the horizon.
    for (int y = horizon + 6; y < kSeaSize.cy; y += 7) {
        const int step = 18 + (kSeaSize.cy - y) / 2;
        for (int x = (y * 7) % step; x < kSeaSize.cx; x += step)
            surface.Fill(CRect(x, y, x + 6, y + 1), Mix(seaTop, kWhite, 0.35));
    }
}

} // namespace

void DrawShipDamagePicture(CSurface& surface) {
    const CRect shown(CPoint(0, 0), kClientSize);
    FillVerticalGradient(surface, shown, Mix(kPanel, kNavy, 0.2), kNavy);
    DrawBevel(surface, shown, kBevelLight, kBevelDark, 2);
    // The ship's name goes into the title well.
    DrawWell(surface, kTitleRect, kNearBlack);
    DrawCaption(surface, CRect(kTitleRect.right + 12, kTitleRect.top, kShipArea.right, kTitleRect.bottom), "被弾状況",
                Label(14, kBevelLight), DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    // The sea and the ship are copied into the area at run time.
    DrawWell(surface, kShipArea, kNavy);
    DrawCaption(surface, kShipArea, "（艦影）", Label(16, kBevelLight));
    // The bars stand full; the window covers what is lost with the empty bar below.
    DrawWell(surface, kUpperBar, kEmptyFill);
    DrawBarFill(surface, kUpperBar, kUpperFill);
    DrawWell(surface, kHullBar, kEmptyFill);
    DrawBarFill(surface, kHullBar, kHullFill);
    const UINT right = DT_RIGHT | DT_VCENTER | DT_SINGLELINE;
    DrawCaption(surface, CRect(kShipArea.left, kUpperBar.top - 2, kUpperBar.left - 6, kUpperBar.bottom + 2), "上部",
                Label(14), right);
    DrawCaption(surface, CRect(kShipArea.left, kHullBar.top - 2, kHullBar.left - 6, kHullBar.bottom + 2), "船体",
                Label(14), right);
    // The battle log.
    const CRect log(kLogOrigin.x - 8, kLogOrigin.y - 6, kShipArea.right, kCloseButton.top - 8);
    DrawWell(surface, log, Mix(kNavy, kNearBlack, 0.4));
    DrawCaption(surface, CRect(kShipArea.left, log.top, log.left - 4, log.top + 20), "記録", Label(14, kBevelLight),
                right);

    // Below the shown part: the empty bar and the close button's normal and lit faces.
    surface.Fill(CRect(0, kClientSize.cy, kPictureSize.cx, kPictureSize.cy), kNavy);
    FillVerticalGradient(surface, kEmptyBar, Mix(kEmptyFill, kWhite, 0.15), Mix(kEmptyFill, kNearBlack, 0.4));
    DrawCloseFace(surface, kCloseFace, false);
    DrawCloseFace(surface, kCloseLitFace, true);
}

void DrawSeaDay(CSurface& surface) {
    DrawSea(surface, Rgb(110, 160, 215), Rgb(190, 215, 235), Rgb(40, 100, 150), Rgb(16, 52, 90), 60);
}

void DrawSeaNight(CSurface& surface) {
    DrawSea(surface, Rgb(6, 8, 24), Rgb(24, 30, 60), Rgb(14, 30, 52), Rgb(6, 12, 26), 60);
}

void DrawSeaUnderwater(CSurface& surface) {
    DrawSea(surface, Rgb(30, 80, 110), Rgb(20, 60, 92), Rgb(14, 46, 76), Rgb(6, 20, 40), 14);
}

void DrawSplashStrip(CSurface& surface) {
    DrawStrip(surface, kColumnFrame, [](CSurface& art, int f) { DrawWaterColumn(art, f, 0.6, Rgb(225, 240, 250)); });
}

void DrawTorpedoColumnStrip(CSurface& surface) {
    DrawStrip(surface, kColumnFrame, [](CSurface& art, int f) {
        DrawWaterColumn(art, f, 1.0, Rgb(245, 250, 255));
        // The flash at the foot of the column.
        FillEllipse(art, art.Width() / 2.0, art.Height() - 6.0, 10.0 + 3 * f, 4.0, Rgb(255, 170, 60));
    });
}

void DrawExplosionStrip(CSurface& surface) {
    DrawStrip(surface, kExplosionFrame,
              [](CSurface& art, int f) { DrawFireball(art, f, Rgb(230, 90, 20), Rgb(255, 200, 60)); });
}

void DrawDepthChargeStrip(CSurface& surface) {
    DrawStrip(surface, kExplosionFrame, [](CSurface& art, int f) {
        // A burst under water: a pale dome with bubbles.
        const double r = 12.0 + 10.0 * f;
        const double cx = art.Width() / 2.0, cy = art.Height() / 2.0;
        FillEllipse(art, cx, cy, r, r * 0.8, Rgb(150, 200, 230));
        FillEllipse(art, cx, cy, r * 0.6, r * 0.45, Rgb(235, 245, 255));
        for (int i = 0; i < 6; ++i)
            FillEllipse(art, cx + (i - 2.5) * r / 3, cy - r * 0.9 + (i % 2) * 4, 2.5, 2.5, Rgb(220, 240, 255));
    });
}

void DrawNoEffectStrip(CSurface& surface) {
    DrawStrip(surface, kExplosionFrame, [](CSurface& art, int f) {
        // A shell bursting on the armour: a small grey puff that does nothing.
        const double r = 8.0 + 6.0 * f;
        FillEllipse(art, art.Width() / 2.0, art.Height() / 2.0, r, r * 0.8, Rgb(150, 150, 145));
        FillEllipse(art, art.Width() / 2.0 - 2, art.Height() / 2.0 - 2, r * 0.5, r * 0.4, Rgb(205, 205, 200));
    });
}

} // namespace assetgen
