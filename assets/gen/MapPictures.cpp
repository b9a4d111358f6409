// The main map's board pictures: the mode panels, the date panel with its digits, period marks,
// phase labels and seasons, the base symbols, the force markers, the flight sprites, the blink
// sprite and the patrol circles. Every rectangle comes from maps/MainMapLayout.h.
#include <cmath>
#include <cstdio>
#include <vector>

#include "assets/gen/Paint.h"
#include "assets/gen/Pictures.h"
#include "maps/MainMapLayout.h"

namespace assetgen {

using namespace MainMapLayout;

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr std::uint32_t kKeyGreen = Rgb(0, 255, 0);
constexpr std::uint32_t kTransparentBlack = 0;
constexpr std::uint32_t kMaskWhite = Rgb(255, 255, 255);
constexpr std::uint32_t kOutline = Rgb(240, 240, 240);
constexpr std::uint32_t kJapanRed = Rgb(232, 36, 36);
constexpr std::uint32_t kAlliedBlue = Rgb(40, 130, 255);

const TextStyle kLabel{Face::Gothic, 12, false, false, kWhite};
const TextStyle kTitle{Face::Gothic, 14, true, false, kYellow};

void DrawPanelBackground(CSurface& surface, const CRect& rect) {
    FillVerticalGradient(surface, rect, kPanelLit, kPanel);
    DrawBevel(surface, rect, kBevelLight, kBevelDark);
}

// One mode panel: its title and what the mode is for.
void DrawModePanel(CSurface& surface, const char* title, const char* hint) {
    const CRect all(CPoint(0, 0), kBoardSize);
    surface.Fill(all, kNavy);
    DrawPanelBackground(surface, all);
    DrawCaption(surface, CRect(4, 6, all.right - 4, 28), title, kTitle);
    DrawCaption(surface, CRect(4, 32, all.right - 4, 54), hint, kLabel);
}

// A sprite drawn from rows of characters: '#' body, 'o' outline, anything else see-through.
// The image goes to (x, y), black where see-through; the mask to (x + 8, y), black where the
// sprite is.
void DrawMaskedSprite(CSurface& surface, int x, int y, const char* const rows[kMarker], std::uint32_t body,
                      std::uint32_t outline) {
    for (int r = 0; r < kMarker; ++r) {
        for (int c = 0; c < kMarker; ++c) {
            const char ch = rows[r][c];
            const bool on = ch == '#' || ch == 'o';
            surface.SetPixel(x + c, y + r, on ? (ch == '#' ? body : outline) : kTransparentBlack);
            surface.SetPixel(x + kMaskColumn + c, y + r, on ? 0 : kMaskWhite);
        }
    }
}

// A fleet is a triangle pointing up, a submarine force a disc, so the kind reads at 1:1 whatever
// the colour says of the side.
constexpr const char* kFleetShape[kMarker] = {
    "...oo...", "..o##o..", "..o##o..", ".o####o.", ".o####o.", "o######o", "o######o", "oooooooo",
};
constexpr const char* kSubShape[kMarker] = {
    "..oooo..", ".o####o.", "o######o", "o##oo##o", "o##oo##o", "o######o", ".o####o.", "..oooo..",
};
constexpr const char* kPinShape[kMarker] = {
    "...oo...", "..o##o..", ".o####o.", "o######o", ".o####o.", "..o##o..", "...oo...", "........",
};

// The mode panels.
void DrawBoardPanels(CSurface& surface, const char* title, const char* hint) { DrawModePanel(surface, title, hint); }

} // namespace

void DrawBoardNormal(CSurface& surface) { DrawBoardPanels(surface, "太平洋戦域", "作戦地図"); }
void DrawBoardNavigation(CSurface& surface) { DrawBoardPanels(surface, "部隊行動中", "移動を表示しています"); }
void DrawBoardCircleScale(CSurface& surface) { DrawBoardPanels(surface, "円スケール", "右クリックで終了"); }
void DrawBoardLineScale(CSurface& surface) { DrawBoardPanels(surface, "線スケール", "右クリックで終了"); }

void DrawBoardDatePanel(CSurface& surface) {
    surface.Fill(surface.Bounds(), kNavy);
    // The date panel as it stands at (7, 94) on the board: labels beside the cells the board fills.
    const CRect panel = kDatePanelSource;
    DrawPanelBackground(surface, panel);
    const CPoint origin = kDatePanelCorner;
    auto local = [&](CPoint p) { return CPoint(p.x - origin.x, p.y - origin.y); };
    const CPoint year = local(kYearCells);
    const CPoint month = local(kMonthCells);
    const CPoint commands = local(kCommandCells);
    const CPoint phase = local(kPhaseLabelCorner);
    const CPoint season = local(kSeasonCorner);
    DrawCaption(surface, CRect(3, year.y, year.x - 2, year.y + kDigitCell.cy), "西暦", kLabel,
                DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    DrawCaption(surface, CRect(3, month.y, month.x - 2, month.y + kDigitCell.cy), "月", kLabel,
                DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    DrawCaption(surface,
                CRect(3, local(PeriodTarget(1).TopLeft()).y, local(PeriodTarget(1).TopLeft()).x - 2,
                      local(PeriodTarget(6).BottomRight()).y),
                "旬", kLabel);
    DrawCaption(surface, CRect(3, phase.y, phase.x - 2, phase.y + kPhaseLabel.cy), "ﾌｪｲｽﾞ", kLabel,
                DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    DrawCaption(surface, CRect(commands.x + 2 * kDigitCell.cx, commands.y, panel.right - 1, commands.y + kDigitCell.cy),
                "残", kLabel);
    // Where the digits, the season and the label go: dark wells, so the cells read as fields.
    const std::uint32_t well = Rgb(4, 22, 34);
    surface.Fill(CRect(year, CSize(4 * kDigitCell.cx, kDigitCell.cy)), well);
    surface.Fill(CRect(month, CSize(2 * kDigitCell.cx, kDigitCell.cy)), well);
    surface.Fill(CRect(commands, CSize(2 * kDigitCell.cx, kDigitCell.cy)), well);
    surface.Fill(CRect(phase, kPhaseLabel), well);
    surface.Fill(CRect(season, kSeasonCell), well);

    // The ten periods unlit, each cell framed; the board copies the lit cell of the current one.
    const TextStyle dim{Face::Gothic, 12, false, false, Rgb(120, 150, 160)};
    const TextStyle lit{Face::Gothic, 12, true, false, Rgb(20, 20, 24)};
    for (int p = 1; p <= 10; ++p) {
        const CRect target = PeriodTarget(p);
        const CRect cell(local(target.TopLeft()), kPeriodCell);
        surface.Fill(cell, well);
        DrawFrame(surface, cell, Rgb(60, 110, 124));
        // Room for any int: GCC's format check loses the loop's bounds in some builds.
        char number[12];
        std::snprintf(number, sizeof number, "%d", p);
        DrawCaption(surface, cell, number, dim);
        const CRect source = PeriodSource(p);
        surface.Fill(source, Rgb(255, 214, 40));
        DrawFrame(surface, source, Rgb(255, 255, 200));
        DrawCaption(surface, source, number, lit);
    }

    // The seasons: spring blossom, summer sun, autumn leaf, winter snow, each with its name.
    static constexpr const char* kSeasons[4] = {"春", "夏", "秋", "冬"};
    static constexpr std::uint32_t kSeasonSky[4] = {Rgb(250, 190, 210), Rgb(60, 170, 230), Rgb(210, 120, 40),
                                                    Rgb(210, 226, 240)};
    for (int s = 0; s < 4; ++s) {
        const CRect cell = SeasonSource(s);
        FillVerticalGradient(surface, cell, kSeasonSky[s], Mix(kSeasonSky[s], kNavy, 0.5));
        DrawFrame(surface, cell, Rgb(20, 40, 60));
        const double cx = cell.left + 9.5;
        const double cy = cell.top + 15.5;
        switch (s) {
        case 0:
            for (int i = 0; i < 5; ++i) {
                const double a = -kPi / 2 + i * 2 * kPi / 5;
                FillEllipse(surface, cx + 3.5 * std::cos(a), cy + 3.5 * std::sin(a), 2.6, 2.6, Rgb(255, 240, 245));
            }
            FillEllipse(surface, cx, cy, 1.6, 1.6, Rgb(230, 60, 110));
            break;
        case 1:
            FillEllipse(surface, cx, cy, 5.5, 5.5, Rgb(255, 220, 40));
            break;
        case 2:
            FillPolygon(surface, {{cx, cy - 7}, {cx + 5, cy}, {cx, cy + 7}, {cx - 5, cy}}, Rgb(250, 200, 60));
            break;
        default:
            for (int i = 0; i < 3; ++i) {
                const double a = i * kPi / 3;
                DrawThickLine(surface, {cx - 6 * std::cos(a), cy - 6 * std::sin(a)},
                              {cx + 6 * std::cos(a), cy + 6 * std::sin(a)}, 1.3, kWhite);
            }
            break;
        }
        const TextStyle name{Face::Gothic, 14, true, false, s == 3 ? Rgb(20, 40, 90) : kWhite};
        DrawCaption(surface, CRect(cell.left + 18, cell.top, cell.right - 1, cell.bottom), kSeasons[s], name);
    }

    // The digits, yellow on the wells' colour; the eleventh cell blank.
    const TextStyle digit{Face::Gothic, 14, true, false, kYellow};
    for (int d = 0; d <= kBlankDigit; ++d) {
        const CRect cell = DigitSource(d);
        surface.Fill(cell, well);
        if (d == kBlankDigit) continue;
        char text[2] = {static_cast<char>('0' + d), 0};
        DrawCaption(surface, cell, text, digit);
    }

    // The phase labels.
    const TextStyle label{Face::Gothic, 12, true, false, kWhite};
    for (const PhaseLabel& row : kPhaseLabels) {
        const CRect cell(row.source, kPhaseLabel);
        FillVerticalGradient(surface, cell, Rgb(150, 40, 40), Rgb(90, 20, 20));
        DrawFrame(surface, cell, Rgb(230, 170, 120));
        DrawCaption(surface, cell, row.text, label);
    }
}

void DrawBaseMarks(CSurface& surface) {
    // Japan red, the Allies blue, neutral grey, demilitarised yellow, each on a light rim.
    static constexpr std::uint32_t kFill[kSideCount] = {Rgb(236, 30, 30), Rgb(30, 110, 255), Rgb(150, 150, 150),
                                                        Rgb(250, 220, 30)};
    static constexpr std::uint32_t kRim[kSideCount] = {Rgb(255, 250, 240), Rgb(255, 250, 240), Rgb(60, 60, 64),
                                                       Rgb(90, 60, 10)};
    // The enlarged map's band is pasted opaque over its larger cells: a dark rim parts it from
    // the ground.
    for (int band = 0; band < kBaseMarkBands; ++band)
        for (int side = 0; side < kSideCount; ++side) {
            const CRect cell(CPoint(kBaseMark.cx * side, kBaseMark.cy * band), kBaseMark);
            surface.Fill(cell, band == 0 ? kRim[side] : Rgb(16, 16, 20));
            surface.Fill(CRect(cell.left + 1, cell.top + 1, cell.right - 1, cell.bottom - 1), kFill[side]);
        }
}

void DrawFleetMarkers(CSurface& surface) {
    surface.Fill(surface.Bounds(), kTransparentBlack);
    // The mask columns are white (see-through) wherever no sprite is.
    surface.Fill(CRect(kMaskColumn, 0, 2 * kMaskColumn, surface.Height()), kMaskWhite);
    for (int side = 0; side < 2; ++side) {
        const std::uint32_t color = side == 0 ? kJapanRed : kAlliedBlue;
        DrawMaskedSprite(surface, 0, kMovingFleetRow + kMarker * side, kFleetShape, color, kOutline);
        DrawMaskedSprite(surface, 0, kMovingSubRow + kMarker * side, kSubShape, color, kOutline);
        surface.Fill(CRect(CPoint(kDot * side, kDotRow), CSize(kDot, kDot)),
                     side == 0 ? Rgb(255, 70, 70) : Rgb(90, 180, 255));
    }
    surface.Fill(CRect(kMaskColumn, kDotRow, 2 * kMaskColumn, kPinRow), kTransparentBlack);
    DrawMaskedSprite(surface, 0, kPinRow, kPinShape, Rgb(255, 230, 0), Rgb(140, 20, 20));
}

void DrawLargeFleetMarkers(CSurface& surface) {
    surface.Fill(surface.Bounds(), kTransparentBlack);
    surface.Fill(CRect(kMaskColumn, 0, 2 * kMaskColumn, surface.Height()), kMaskWhite);
    struct Row {
        int top;
        const char* const* shape;
        std::uint32_t color;
    };
    // Japanese fleets red, orange with a movement mode, dull once their command is done or while
    // they move; submarine forces the same in magenta; every Allied force blue.
    const Row rows[] = {
        {kLargeFleet, kFleetShape, kJapanRed},
        {kLargeFleetWithMode, kFleetShape, Rgb(255, 150, 20)},
        {kLargeFleetDone, kFleetShape, Rgb(150, 100, 100)},
        {kLargeSub, kSubShape, Rgb(230, 50, 210)},
        {kLargeSubWithMode, kSubShape, Rgb(255, 150, 230)},
        {kLargeSubDone, kSubShape, Rgb(140, 100, 140)},
        {kLargeAllied, kFleetShape, kAlliedBlue},
    };
    for (const Row& row : rows)
        DrawMaskedSprite(surface, 0, row.top, row.shape, row.color, kOutline);
    DrawMaskedSprite(surface, 0, kLargePinRow, kPinShape, Rgb(255, 230, 0), Rgb(140, 20, 20));
}

void DrawFlightMarkers(CSurface& surface) {
    surface.Fill(surface.Bounds(), kTransparentBlack);
    // An aircraft seen from above, nose towards the direction code's compass point: the eight
    // Japanese frames in yellow, then the eight Allied ones in blue.
    const PointF plane[] = {{0, -7}, {1, -5}, {1, -1}, {7, 1},  {7, 2},  {1, 1},  {1, 4},  {3, 6},   {3, 7},
                            {0, 6},  {-3, 7}, {-3, 6}, {-1, 4}, {-1, 1}, {-7, 2}, {-7, 1}, {-1, -1}, {-1, -5}};
    for (int frame = 0; frame < kFlightFrames; ++frame) {
        const bool allied = frame >= kFlightDirections;
        const double a = (frame % kFlightDirections) * kPi / 4;
        const double cx = 7.5;
        const double cy = frame * kFlightSprite + 7.5;
        std::vector<PointF> outline;
        std::vector<PointF> body;
        for (const PointF& p : plane) {
            const double x = p.x * std::cos(a) - p.y * std::sin(a);
            const double y = p.x * std::sin(a) + p.y * std::cos(a);
            outline.push_back({cx + x * 1.15, cy + y * 1.15});
            body.push_back({cx + x, cy + y});
        }
        FillPolygon(surface, outline, allied ? Rgb(230, 235, 245) : Rgb(40, 30, 10));
        FillPolygon(surface, body, allied ? kAlliedBlue : Rgb(255, 220, 60));
    }
    // The mask: black wherever the image has a pixel.
    for (int y = 0; y < surface.Height(); ++y)
        for (int x = 0; x < kFlightSprite; ++x)
            surface.SetPixel(x + kFlightSprite, y, surface.GetPixel(x, y) != 0 ? 0 : kMaskWhite);
}

void DrawBlinkMarker(CSurface& surface) {
    surface.Fill(surface.Bounds(), kKeyGreen);
    // A ring that shrinks over the three frames, red and yellow, around the cell at (7, 7).
    static constexpr double kRadii[kBlinkFrames] = {7.0, 5.0, 3.0};
    static constexpr std::uint32_t kColors[kBlinkFrames] = {Rgb(255, 40, 40), Rgb(255, 200, 0), Rgb(255, 255, 255)};
    for (int f = 0; f < kBlinkFrames; ++f) {
        const double cx = 7.5;
        const double cy = f * kBlinkSprite + 7.5;
        for (int y = 0; y < kBlinkSprite; ++y) {
            for (int x = 0; x < kBlinkSprite; ++x) {
                const double d = std::hypot(x + 0.5 - cx, f * kBlinkSprite + y + 0.5 - cy);
                if (std::fabs(d - kRadii[f]) < 0.9) surface.SetPixel(x, f * kBlinkSprite + y, kColors[f]);
            }
        }
    }
}

void DrawPatrolCircles(CSurface& surface) {
    surface.Fill(surface.Bounds(), kKeyGreen);
    const int centre = kPatrolCircle / 2;
    for (int i = 0; i < kPatrolCircleCount; ++i) {
        const int top = i * kPatrolCircle;
        const double r = kPatrolCircleRadii[i];
        for (int y = 0; y < kPatrolCircle; ++y) {
            for (int x = 0; x < kPatrolCircle; ++x) {
                const double d = std::hypot(x - centre, y - centre);
                // A light blue ring, dotted inside it by a faint second ring, so overlapping
                // circles stay apart.
                if (std::fabs(d - r) < 0.5)
                    surface.SetPixel(x, top + y, Rgb(110, 220, 255));
                else if (r > 4 && std::fabs(d - (r - 2)) < 0.5 && (x + y) % 3 == 0)
                    surface.SetPixel(x, top + y, Rgb(40, 120, 170));
            }
        }
    }
}

} // namespace assetgen
