// Small symbols: weather, bomb loads and side flags.
#include <cmath>
#include <vector>

#include "assets/gen/Paint.h"
#include "assets/gen/Pictures.h"
#include "assets/gen/SheetLayouts.h"

namespace assetgen {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Three overlapping ellipses over a flat base. At scale 1 the cloud reaches from 7 left to 8 right
// of cx and from 5 above to 4 below cy, so callers that draw something beneath it raise cy first.
void DrawCloud(CSurface& surface, double cx, double cy, double scale, std::uint32_t color) {
    FillEllipse(surface, cx - 3 * scale, cy + 1 * scale, 4 * scale, 3 * scale, color);
    FillEllipse(surface, cx + 1 * scale, cy - 1 * scale, 4.5 * scale, 4 * scale, color);
    FillEllipse(surface, cx + 4.5 * scale, cy + 1.5 * scale, 3.5 * scale, 2.5 * scale, color);
    // Fills the notches between the ellipses' lower edges, so that the cloud ends in a straight
    // line.
    FillPolygon(surface,
                {{cx - 6 * scale, cy + 4 * scale},
                 {cx + 7.5 * scale, cy + 4 * scale},
                 {cx + 7.5 * scale, cy + 2 * scale},
                 {cx - 6 * scale, cy + 2 * scale}},
                color);
}

// Drops stand 3 pixels apart and every second one starts 2 lower, which breaks up the row. The
// slant moves the lower end to the left: with a slant of 2 and a length of 5, a drop from (10, 10)
// ends at (8, 15).
void DrawRain(CSurface& surface, double left, double top, int drops, double slant, double length, std::uint32_t color) {
    for (int i = 0; i < drops; ++i) {
        const double x = left + i * 3.0;
        const double y = top + (i % 2) * 2.0;
        DrawThickLine(surface, {x, y}, {x - slant, y + length}, 1, color);
    }
}

// Three full diameters, 60 degrees apart, give the six arms.
void DrawSnowflake(CSurface& surface, double cx, double cy, double r, std::uint32_t color) {
    for (int i = 0; i < 3; ++i) {
        const double a = i * kPi / 3;
        DrawThickLine(surface, {cx - r * std::cos(a), cy - r * std::sin(a)},
                      {cx + r * std::cos(a), cy + r * std::sin(a)}, 1, color);
    }
}

// Each symbol fills the left of its cell; the weather's name stands beside it.
void DrawWeatherSymbol(CSurface& surface, int code, double cx, double cy) {
    const std::uint32_t sun = Rgb(255, 200, 40);
    const std::uint32_t cloud = Rgb(210, 216, 224);
    const std::uint32_t darkCloud = Rgb(110, 116, 130);
    const std::uint32_t rain = Rgb(90, 170, 255);
    switch (code) {
    case 0: // clear
        // Eight rays, 45 degrees apart, from radius 6 to 9. The disc has a radius of 4.5, so a
        // dark ring stays between it and the rays.
        for (int i = 0; i < 8; ++i) {
            const double a = i * kPi / 4;
            DrawThickLine(surface, {cx + 6 * std::cos(a), cy + 6 * std::sin(a)},
                          {cx + 9 * std::cos(a), cy + 9 * std::sin(a)}, 1.2, sun);
        }
        FillEllipse(surface, cx, cy, 4.5, 4.5, sun);
        break;
    case 1: // cloudy
        DrawCloud(surface, cx, cy, 1.2, cloud);
        break;
    case 2: // rain
        // Raising the cloud by 4 puts its base at cy, which leaves 3 pixels before the first drops
        // start.
        DrawCloud(surface, cx, cy - 4, 1.0, cloud);
        DrawRain(surface, cx - 5, cy + 3, 4, 2, 5, rain);
        break;
    case 3: // downpour
        DrawCloud(surface, cx, cy - 5, 1.1, darkCloud);
        // Six drops span from 7 left to 8 right of the centre, the width of the cloud, and are 9
        // long against 5 for plain rain.
        DrawRain(surface, cx - 7, cy + 1, 6, 3, 9, rain);
        break;
    case 4: // snow
        DrawCloud(surface, cx, cy - 5, 1.0, cloud);
        DrawSnowflake(surface, cx - 4, cy + 5, 2.5, kWhite);
        DrawSnowflake(surface, cx + 4, cy + 7, 2.5, kWhite);
        break;
    case 5: // blizzard
        // The flakes stand 4.5 pixels apart, alternately 3 and 7 below cy. The dark cloud and the
        // slanting streak drawn last set this symbol apart from plain snow.
        DrawCloud(surface, cx, cy - 6, 1.0, darkCloud);
        for (int i = 0; i < 4; ++i)
            DrawSnowflake(surface, cx - 7 + i * 4.5, cy + 3 + (i % 2) * 4, 2, kWhite);
        DrawThickLine(surface, {cx - 9, cy + 10}, {cx + 9, cy + 4}, 1, cloud);
        break;
    case 6: // fog
        // Four bars, 4 pixels apart, the odd ones drawn in by 2 at both ends: from -9 to 8 and
        // from -7 to 6 around cx.
        for (int i = 0; i < 4; ++i)
            DrawThickLine(surface, {cx - 9 + (i % 2) * 2, cy - 6 + i * 4.0}, {cx + 8 - (i % 2) * 2, cy - 6 + i * 4.0},
                          2, Rgb(170, 178, 186));
        break;
    case 7: // heavy seas
        // Two bands of waves, the lower one darker. The first fills from cy - 1.5 to cy + 4 and
        // the second from cy + 4.5 to cy + 10, so they do not cover each other.
        for (int row = 0; row < 2; ++row) {
            std::vector<PointF> wave;
            const double base = cy + 2 + row * 6;
            // The absolute sine touches zero every 6 pixels, so the 18 pixels hold three humps,
            // with crests at i = 3, 9 and 15. Subtracting makes the crests point up, since y grows
            // downwards.
            for (int i = 0; i <= 18; ++i)
                wave.push_back({cx - 9 + i, base - 3.5 * std::fabs(std::sin(i * kPi / 6))});
            // The outline runs left to right along the crests, so the lower right corner has to
            // come before the lower left; the other way round it would cross itself.
            wave.push_back({cx + 9, base + 2});
            wave.push_back({cx - 9, base + 2});
            FillPolygon(surface, wave, row == 0 ? Rgb(120, 190, 230) : Rgb(40, 120, 200));
        }
        break;
    case 8: // typhoon
    // A code outside 0 to 7 also ends up here, so an unknown weather is drawn as this spiral
    // instead of leaving the cell without a symbol.
    default:
        // Forty short segments of 0.35 radians make 14 radians, a little over two turns, while the
        // radius grows from 1 to 10.2. Each segment ends at the angle and radius where the next
        // begins, so the line has no gaps.
        for (int i = 0; i < 40; ++i) {
            const double a0 = i * 0.35, a1 = (i + 1) * 0.35;
            const double r0 = 1 + i * 0.23, r1 = 1 + (i + 1) * 0.23;
            DrawThickLine(surface, {cx + r0 * std::cos(a0), cy + r0 * std::sin(a0)},
                          {cx + r1 * std::cos(a1), cy + r1 * std::sin(a1)}, 1.6, Rgb(255, 110, 90));
        }
        break;
    }
}

} // namespace

void DrawWeatherSymbols(CSurface& surface) {
    // The order must follow the cases of DrawWeatherSymbol, and DrawClimateInfoPicture lists the
    // same names in the same order. A list shorter than kWeatherCount would still compile and
    // leave null pointers at the end.
    static constexpr const char* kWeatherNames[kWeatherCount] = {"晴",   "曇", "雨",   "豪雨", "雪",
                                                                 "吹雪", "霧", "時化", "台風"};
    for (int code = 0; code < kWeatherCount; ++code) {
        const CRect cell(CPoint(kWeatherCell.cx * code, 0), kWeatherCell);
        FillVerticalGradient(surface, cell, Mix(kNavy, kPanel, 0.6), kNavy);
        DrawBevel(surface, cell, kBevelLight, kBevelDark);
        // The name starts 22 pixels into the cell, 10.5 right of this centre. The symbols reach
        // about 10 pixels to the right at most, so a wider one would run into the text.
        DrawWeatherSymbol(surface, code, cell.left + 11.5, cell.top + 14.5);
        TextStyle style;
        style.height = 12;
        style.color = kWhite;
        DrawCaption(surface, CRect(cell.left + 22, cell.top, cell.right - 1, cell.bottom), kWeatherNames[code], style);
    }
}

void DrawBombMarkers(CSurface& surface) {
    // The screens put these on black cells, so the sheet is black around them.
    surface.Fill(surface.Bounds(), 0);
    const std::uint32_t steel = Rgb(178, 186, 196);
    const std::uint32_t shade = Rgb(96, 104, 116);
    const std::uint32_t band = Rgb(220, 190, 60);

    // Torpedo: a long cylinder with a blunt warhead, contra-rotating screws and fins.
    const CRect& torpedo = kBombMarkerCells[0];
    // The torpedo is drawn at fixed offsets from both ends of its cell, so only the body between
    // nose and tail stretches. In a 40-pixel cell the body runs from 5 to 31. The heights are
    // fixed too and fit a cell about 7 pixels high.
    FillEllipse(surface, torpedo.left + 5, torpedo.top + 3.5, 4.5, 3, steel);
    FillPolygon(surface,
                {{torpedo.left + 5.0, torpedo.top + 0.5},
                 {torpedo.right - 9.0, torpedo.top + 0.5},
                 {torpedo.right - 9.0, torpedo.top + 6.5},
                 {torpedo.left + 5.0, torpedo.top + 6.5}},
                steel);
    // The shadow covers the body's two lowest rows. The yellow band comes after it and crosses its
    // upper row, so swapping the two fills would cut the band short.
    surface.Fill(CRect(torpedo.left + 6, torpedo.top + 5, torpedo.right - 9, torpedo.top + 7), shade);
    surface.Fill(CRect(torpedo.left + 14, torpedo.top + 1, torpedo.left + 16, torpedo.top + 6), band);
    // The tail narrows from 4 pixels high to 2 and ends at right - 4, where the fin begins.
    FillPolygon(surface,
                {{torpedo.right - 9.0, torpedo.top + 1.5},
                 {torpedo.right - 4.0, torpedo.top + 2.5},
                 {torpedo.right - 4.0, torpedo.top + 4.5},
                 {torpedo.right - 9.0, torpedo.top + 5.5}},
                shade);
    surface.Fill(CRect(torpedo.right - 4, torpedo.top, torpedo.right - 1, torpedo.bottom), steel);

    // Bombs: a round nose, a body tapering to the tail and a box fin, in three sizes.
    for (size_t i = 1; i <= 3; ++i) {
        // Unlike the torpedo, a bomb scales with its cell. In a cell of 20 by 10 the nose is
        // centred at 6.8 with a radius of 6.8 across, and the body tapers from 9 pixels high at x
        // 10 to 2.4 at x 16.4.
        const CRect& cell = kBombMarkerCells[i];
        const double h = cell.Height();
        const double w = cell.Width();
        const double cy = cell.top + h / 2.0;
        FillEllipse(surface, cell.left + w * 0.34, cy, w * 0.34, h / 2.0 - 0.2, steel);
        FillPolygon(surface,
                    {{cell.left + w * 0.5, cell.top + 0.5},
                     {cell.left + w * 0.82, cy - h * 0.12},
                     {cell.left + w * 0.82, cy + h * 0.12},
                     {cell.left + w * 0.5, cell.bottom - 0.5}},
                    steel);
        // Fill takes whole pixels, so the position is truncated: a width of 20 gives 15. Starting
        // at 78 percent, the fin overlaps the end of the body at 82 percent.
        const int finLeft = cell.left + static_cast<int>(w * 0.78);
        surface.Fill(CRect(finLeft, cell.top, cell.right, cell.top + 1), shade);
        surface.Fill(CRect(finLeft, cell.bottom - 1, cell.right, cell.bottom), shade);
        surface.Fill(CRect(cell.right - 2, cell.top, cell.right, cell.bottom), shade);
        // One pixel wide at a fifth of the width, and one pixel short of the cell at top and
        // bottom, because the rounded nose does not reach the full height there.
        const int bandX = cell.left + static_cast<int>(w * 0.2);
        surface.Fill(CRect(bandX, cell.top + 1, bandX + 1, cell.bottom - 1), band);
    }

    // The loadout that carries no bombs.
    const CRect& none = kBombMarkerCells[4];
    DrawFrame(surface, CRect(none.left + 1, none.top + 1, none.right - 1, none.bottom - 1), shade);
    TextStyle style;
    style.height = 12;
    style.color = Rgb(200, 206, 214);
    DrawCaption(surface, none, "爆弾なし", style);
}

// Four cells stacked downwards, so flag n starts at n times kFlagCell.cy. The drawings use fixed
// offsets that suit a cell of about 23 by 16 pixels; changing kFlagCell alone would not scale
// them.
void DrawFlags(CSurface& surface) {
    const CRect japan(CPoint(0, 0), kFlagCell);
    surface.Fill(japan, Rgb(250, 250, 248));
    FillEllipse(surface, japan.left + 11.5, japan.top + 8, 4.8, 4.8, Rgb(200, 16, 32));

    // The Allies: stripes with a blue canton and a white star.
    const CRect allies(CPoint(0, kFlagCell.cy), kFlagCell);
    // Red takes the even rows and white the odd ones, 16 rows in all. A lower cell would let the
    // stripes run on into the next flag's place.
    for (int i = 0; i < 8; ++i)
        surface.Fill(CRect(allies.left, allies.top + 2 * i, allies.right, allies.top + 2 * i + 1), Rgb(190, 20, 40));
    for (int i = 0; i < 8; ++i)
        surface.Fill(CRect(allies.left, allies.top + 2 * i + 1, allies.right, allies.top + 2 * i + 2),
                     Rgb(250, 250, 248));
    // The canton has to follow the stripes and the star the canton, since each is painted over the
    // one before.
    surface.Fill(CRect(allies.left, allies.top, allies.left + 11, allies.top + 9), Rgb(30, 40, 120));
    std::vector<PointF> star;
    // Ten corners, 36 degrees apart, alternate between the outer radius 3.6 and the inner 1.5. The
    // first angle is -90 degrees, which points up because y grows downwards, so the star's tip
    // lies at (5.5, 1.1) within the cell.
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 == 0 ? 3.6 : 1.5;
        const double a = -kPi / 2 + i * kPi / 5;
        star.push_back({allies.left + 5.5 + r * std::cos(a), allies.top + 4.7 + r * std::sin(a)});
    }
    FillPolygon(surface, star, Rgb(250, 250, 248));

    // Neutral: a plain pale pennant with a grey border.
    const CRect neutral(CPoint(0, 2 * kFlagCell.cy), kFlagCell);
    surface.Fill(neutral, Rgb(196, 200, 204));
    DrawFrame(surface, neutral, Rgb(110, 114, 120));
    surface.Fill(CRect(neutral.left + 4, neutral.top + 7, neutral.right - 4, neutral.top + 9), Rgb(110, 114, 120));

    // A land battle still going on: crossed swords on red.
    const CRect battle(CPoint(0, 3 * kFlagCell.cy), kFlagCell);
    surface.Fill(battle, Rgb(170, 24, 24));
    // The two blades are mirror images and cross at (11.5, 7.5), near the middle of the cell.
    DrawThickLine(surface, {battle.left + 5.0, battle.top + 13.0}, {battle.left + 18.0, battle.top + 2.0}, 1.5,
                  Rgb(240, 240, 230));
    DrawThickLine(surface, {battle.left + 5.0, battle.top + 2.0}, {battle.left + 18.0, battle.top + 13.0}, 1.5,
                  Rgb(240, 240, 230));
    // Each yellow stroke crosses the lower end of one blade as its guard, this one near (6, 12)
    // and the next near (17, 12). They are drawn last so that they lie over the blades.
    DrawThickLine(surface, {battle.left + 4.0, battle.top + 10.0}, {battle.left + 8.0, battle.top + 14.0}, 1.5,
                  kYellow);
    DrawThickLine(surface, {battle.left + 19.0, battle.top + 10.0}, {battle.left + 15.0, battle.top + 14.0}, 1.5,
                  kYellow);
}

} // namespace assetgen
