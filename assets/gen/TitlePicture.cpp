// The first screen: dawn over the Pacific, a carrier turning into the wind, a battleship against
// the rising sun, a strike group overhead, and the game's name.
#include <cmath>
#include <cstdint>

#include "assets/gen/Paint.h"
#include "assets/gen/Pictures.h"
#include "assets/gen/Silhouettes.h"

namespace assetgen {

namespace {

constexpr int kHorizon = 318;

// A fixed sequence, so every build draws the same picture.
class Scatter {
public:
    explicit Scatter(std::uint32_t seed) : m_state(seed) {}
    double Next() {
        m_state = m_state * 1664525u + 1013904223u;
        return (m_state >> 8) / double(1u << 24);
    }

private:
    std::uint32_t m_state;
};

void DrawSky(CSurface& surface) {
    const CRect sky(0, 0, surface.Width(), kHorizon);
    // Night blue at the top through violet to the orange band on the horizon.
    const int split = kHorizon * 55 / 100;
    FillVerticalGradient(surface, CRect(0, 0, sky.right, split), Rgb(10, 18, 48), Rgb(92, 62, 98));
    FillVerticalGradient(surface, CRect(0, split, sky.right, kHorizon), Rgb(92, 62, 98), Rgb(242, 150, 64));
}

void DrawSun(CSurface& surface, double cx, double cy, double radius) {
    for (int y = static_cast<int>(cy - radius * 3); y < kHorizon; ++y) {
        for (int x = static_cast<int>(cx - radius * 3); x < cx + radius * 3; ++x) {
            const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy) / radius;
            if (d <= 1.0)
                BlendPixel(surface, x, y, Rgb(255, 226, 120), 255);
            else if (d < 3.0)
                BlendPixel(surface, x, y, Rgb(255, 190, 90), static_cast<int>(150 * std::pow((3.0 - d) / 2.0, 2)));
        }
    }
}

void DrawClouds(CSurface& surface) {
    struct Cloud {
        double x, y, length, height;
    };
    static constexpr Cloud kClouds[] = {
        {60, 210, 240, 9},  {380, 236, 200, 7}, {640, 200, 190, 8}, {150, 262, 160, 5},
        {520, 272, 260, 6}, {720, 250, 120, 5}, {260, 150, 180, 7}, {560, 120, 150, 6},
    };
    for (const Cloud& c : kClouds) {
        // Lit from below by the sun, dark above.
        const double warmth = c.y / kHorizon;
        const std::uint32_t body = Mix(Rgb(52, 40, 78), Rgb(150, 84, 86), warmth);
        const std::uint32_t rim = Mix(body, Rgb(255, 176, 96), 0.5);
        FillEllipse(surface, c.x + c.length / 2, c.y, c.length / 2, c.height, body);
        FillEllipse(surface, c.x + c.length * 0.35, c.y - c.height * 0.6, c.length * 0.22, c.height * 0.8, body);
        FillEllipse(surface, c.x + c.length / 2, c.y + c.height * 0.55, c.length * 0.45, c.height * 0.35, rim);
    }
}

void DrawSea(CSurface& surface, double sunX) {
    const CRect sea(0, kHorizon, surface.Width(), surface.Height());
    FillVerticalGradient(surface, sea, Rgb(70, 74, 104), Rgb(6, 22, 44));
    Scatter scatter(20241208);
    // Wave crests, longer and wider apart towards the viewer.
    for (int i = 0; i < 1400; ++i) {
        const double depth = scatter.Next();
        const double y = kHorizon + 2 + depth * depth * (sea.Height() - 2);
        const double x = scatter.Next() * surface.Width();
        const double length = 4 + depth * 30 * scatter.Next();
        const std::uint32_t crest = Mix(Rgb(120, 126, 150), Rgb(40, 84, 110), depth);
        DrawThickLine(surface, {x, y}, {x + length, y}, 1, crest);
    }
    // The sun's path on the water, widening towards the viewer.
    for (int i = 0; i < 500; ++i) {
        const double depth = scatter.Next();
        const double y = kHorizon + 1 + depth * (sea.Height() - 1);
        const double spread = 8 + depth * 150;
        const double x = sunX + (scatter.Next() - 0.5) * 2 * spread * scatter.Next();
        const double length = 3 + depth * 22 * scatter.Next();
        DrawThickLine(surface, {x - length / 2, y}, {x + length / 2, y}, 1 + depth,
                      Mix(Rgb(255, 210, 120), Rgb(200, 110, 60), depth));
    }
}

void DrawWake(CSurface& surface, double sternX, double waterline, double length) {
    Scatter scatter(77);
    for (int i = 0; i < 260; ++i) {
        const double t = scatter.Next();
        const double x = sternX - t * length;
        const double spread = 2 + t * 16;
        const double y = waterline + (scatter.Next() - 0.3) * spread;
        DrawThickLine(surface, {x, y}, {x + 6 + 10 * scatter.Next(), y}, 1,
                      Mix(Rgb(225, 230, 235), Rgb(60, 90, 120), t));
    }
}

void DrawTitleLettering(CSurface& surface) {
    const CRect band(40, 36, 470, 150);
    for (int y = band.top; y < band.bottom; ++y)
        for (int x = band.left; x < band.right; ++x)
            BlendPixel(surface, x, y, kPanel, 190);
    DrawBevel(surface, band, kBevelLight, kBevelDark, 2);
    TextStyle letters;
    letters.face = Face::PMincho;
    letters.height = 76;
    letters.smooth = true;
    letters.color = Rgb(255, 244, 200);
    // The name's digit is the full-width ２. A proportional face narrows it to look like an ASCII 2,
    // so it comes from the fixed-pitch face, a whole em wide, after the proportional letters.
    TextStyle digit = letters;
    digit.face = Face::Mincho;
    const char* const kLetters = "Ostrevo";
    const char* const kDigit = "２";
    const int lettersWidth = CaptionWidth(kLetters, letters);
    const int left = (band.left + band.right - lettersWidth - CaptionWidth(kDigit, digit)) / 2;
    const UINT format = DT_LEFT | DT_VCENTER | DT_SINGLELINE;
    const CRect line(left, band.top + 4, band.right, band.bottom - 20);
    DrawOutlinedCaption(surface, line, kLetters, letters, kNearBlack, 2, format);
    DrawOutlinedCaption(surface, CRect(left + lettersWidth, line.top, line.right, line.bottom), kDigit, digit,
                        kNearBlack, 2, format);
    // A gold rule under the name.
    surface.Fill(CRect(band.left + 40, band.bottom - 22, band.right - 40, band.bottom - 20), Rgb(214, 170, 40));
}

} // namespace

void DrawTitlePicture(CSurface& surface) {
    const double sunX = 610;
    DrawSky(surface);
    DrawSun(surface, sunX, kHorizon - 26, 34);
    DrawClouds(surface);
    DrawSea(surface, sunX);

    const std::uint32_t far = Rgb(44, 34, 56);
    const std::uint32_t near = Rgb(14, 14, 24);
    DrawDestroyerProfile(surface, 30, kHorizon + 3, 80, far);
    DrawBattleshipProfile(surface, 500, kHorizon + 8, 210, Rgb(30, 22, 40));
    DrawWake(surface, 110, 408, 120);
    DrawCarrierProfile(surface, 110, 408, 400, near);

    // A strike group in loose echelon, the nearest largest.
    struct Plane {
        double x, y, span;
    };
    static constexpr Plane kPlanes[] = {
        {560, 90, 52}, {620, 124, 44}, {676, 154, 38}, {500, 130, 40}, {720, 70, 26}, {758, 92, 22}, {780, 58, 18},
    };
    for (const Plane& p : kPlanes)
        DrawAircraftTopView(surface, p.x, p.y, p.span, Mix(Rgb(20, 18, 36), far, 0.3));

    DrawTitleLettering(surface);
}

void DrawAppIcon(CSurface& surface) {
    const CRect all = surface.Bounds();
    FillVerticalGradient(surface, CRect(0, 0, all.right, 20), Rgb(20, 30, 80), Rgb(230, 140, 60));
    FillVerticalGradient(surface, CRect(0, 20, all.right, all.bottom), Rgb(30, 70, 100), Rgb(8, 30, 50));
    FillEllipse(surface, 22, 16, 5, 5, Rgb(255, 226, 120));
    // Too small for the scaled profile: a carrier drawn pixel by pixel, and one aircraft.
    FillPolygon(surface, {{3, 23}, {30, 23}, {28, 28}, {5, 28}}, kNearBlack);
    surface.Fill(CRect(1, 21, 31, 23), kNearBlack);
    surface.Fill(CRect(19, 16, 23, 21), kNearBlack);
    surface.Fill(CRect(20, 12, 21, 16), kNearBlack);
    DrawAircraftTopView(surface, 10, 8, 15, kNearBlack);
    DrawBevel(surface, all, kBevelLight, kBevelDark);
}

} // namespace assetgen
