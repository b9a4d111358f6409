// The sea battle screen's pictures: the scene by day and at night with the labels of its texts,
// and the range diagram.
#include "assets/gen/SeaBattlePictures.h"

#include <cstdio>

#include "assets/gen/Paint.h"
#include "naval/SeaBattleLayout.h"

namespace assetgen {

namespace {

using namespace SeaBattleLayout;

// Sets only height and colour; every other TextStyle field, bold included, keeps its default.
TextStyle Label(int height, std::uint32_t color = kWhite) {
    TextStyle style;
    style.height = height;
    style.color = color;
    return style;
}

// Labels are left-aligned in their rectangle and carry a one-pixel dark outline, so the pale blue
// text stands out from the panel behind it.
void DrawLabel(CSurface& surface, const CRect& rect, const char* text) {
    DrawOutlinedCaption(surface, rect, text, Label(14, Rgb(170, 220, 230)), kNearBlack, 1,
                        DT_LEFT | DT_VCENTER | DT_SINGLELINE);
}

void DrawValueWell(CSurface& surface, const CRect& rect) { DrawSunkenWell(surface, rect, Mix(kNavy, kNearBlack, 0.4)); }

// Day and night share one routine, so labels and wells land on the same pixels in both pictures.
// The flag changes only colours, the pale disc in the night sky and the caption 昼戦 or 夜戦. Later
// steps paint over earlier ones, so backgrounds must come first. The swell dashes repeat every 27
// pixels; y grows by 14 per row, so (y / 14) % 3 steps by one and successive rows start at 0, 9 or
// 18, which staggers them.
void DrawScene(CSurface& surface, bool day) {
    const std::uint32_t skyTop = day ? Rgb(70, 120, 170) : Rgb(8, 12, 30);
    const std::uint32_t skyLow = day ? Rgb(150, 185, 210) : Rgb(24, 30, 58);
    const std::uint32_t seaTop = day ? Rgb(30, 80, 120) : Rgb(10, 20, 40);
    const std::uint32_t seaLow = day ? Rgb(12, 44, 76) : Rgb(4, 10, 22);
    // The top band of texts and the diagram's strip, then the sea the lines sail on.
    surface.Fill(CRect(0, 0, kClientSize.cx, kLinesTop - 6), kPanel);
    // Ends in kPanel at row 64 so that it runs into the flat fill beneath without a visible edge.
    FillVerticalGradient(surface, CRect(0, 0, kClientSize.cx, 64), Mix(kPanel, kNavy, 0.3), kPanel);
    // The sky is a strip 26 rows high, and the sea starts on the very row where it stops, so no
    // gap is left between them.
    FillVerticalGradient(surface, CRect(0, kLinesTop - 6, kClientSize.cx, kLinesTop + 20), skyTop, skyLow);
    FillVerticalGradient(surface, CRect(0, kLinesTop + 20, kClientSize.cx, kClientSize.cy), seaTop, seaLow);
    // Swell lines.
    for (int y = kLinesTop + 30; y < kClientSize.cy; y += 14)
        for (int x = (y / 14) % 3 * 9; x < kClientSize.cx; x += 27)
            surface.Fill(CRect(x, y, x + 12, y + 1), Mix(seaTop, kWhite, day ? 0.25 : 0.12));
    // Centre 8 and radius 7 keep the disc within rows 1 to 15 below kLinesTop, clear of the sea
    // that begins at 20.
    if (!day) FillEllipse(surface, 740, kLinesTop + 8, 7, 7, Rgb(230, 230, 200));
    // The line between the two fleets.
    surface.Fill(CRect(kClientSize.cx / 2 - 1, kLinesTop, kClientSize.cx / 2 + 1, kClientSize.cy),
                 Mix(kBevelLight, seaLow, 0.5));
    DrawBevel(surface, CRect(0, 0, kClientSize.cx, kLinesTop - 6), kBevelLight, kBevelDark);

    // The index is the side number used for the layout's per-side arrays too, so the order here
    // must match theirs.
    const char* sides[2] = {"日本軍", "連合軍"};
    for (int side = 0; side < 2; ++side) {
        // Wells are drawn empty; only the fixed labels beside them belong to the picture.
        DrawValueWell(surface, kForceName[side]);
        DrawLabel(surface, kChoiceLabel[side], "方針");
        DrawValueWell(surface, kChoiceValue[side]);
        DrawLabel(surface, kSpeedLabel[side], "最低戦速");
        DrawValueWell(surface, kSpeedValue[side]);
        // One caption box above each of the three ship groups, 88 by 14 pixels and placed relative
        // to the side's left edge. The first group is headed by the side's name instead of a ship
        // type.
        CRect groups[3] = {
            CRect(kSideLeft[side] + 300, kLinesTop, kSideLeft[side] + 388, kLinesTop + 14),
            CRect(kSideLeft[side] + 300, kSmallTop, kSideLeft[side] + 388, kSmallTop + 14),
            CRect(kSideLeft[side] + 300, kMerchantTop, kSideLeft[side] + 388, kMerchantTop + 14),
        };
        DrawOutlinedCaption(surface, groups[0], sides[side], Label(12, kYellow), kNearBlack, 1,
                            DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
        DrawOutlinedCaption(surface, groups[1], "小型艦", Label(12), kNearBlack, 1,
                            DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
        DrawOutlinedCaption(surface, groups[2], "商船等", Label(12), kNearBlack, 1,
                            DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    }
    DrawLabel(surface, kBattleTypeLabel, "戦闘");
    DrawValueWell(surface, kBattleTypeValue);
    DrawLabel(surface, kRoundLabel, "ラウンド");
    DrawValueWell(surface, kRoundValue);
    DrawLabel(surface, kRoundsLabel, "／全");
    DrawValueWell(surface, kRoundsValue);
    DrawLabel(surface, kRangeLabel, "距離");
    DrawValueWell(surface, kRangeValue);
    DrawLabel(surface, kWeatherLabel, "天候");
    DrawValueWell(surface, kWeatherValue);
    // These two captions use literal rectangles, not layout constants, so they do not follow a
    // change in the layout. They share the columns 580 to 792 and are 4 rows apart.
    DrawOutlinedCaption(surface, CRect(580, 72, 792, 100), day ? "昼戦" : "夜戦", Label(22, kYellow), kNearBlack, 1,
                        DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    DrawOutlinedCaption(surface, CRect(580, 104, 792, 160), "海戦", Label(34, kWhite), kNearBlack, 2,
                        DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

} // namespace

void DrawSeaBattleDay(CSurface& surface) { DrawScene(surface, true); }
void DrawSeaBattleNight(CSurface& surface) { DrawScene(surface, false); }

// Draws the scale in the picture's own coordinates, starting at 0, 0. Ticks sit at marker centres,
// which ties them to the marker constants of the layout.
void DrawRangeDiagram(CSurface& surface) {
    FillVerticalGradient(surface, CRect(CPoint(0, 0), kDiagramSize), Mix(kNavy, kPanel, 0.4), kNavy);
    DrawBevel(surface, CRect(CPoint(0, 0), kDiagramSize), kBevelLight, kBevelDark);
    const int half = kMarkerSize.cx / 2;
    // The layout gives a marker's left edge; half its width is added to reach the centre.
    const int first = kMarkerFirstX + half;
    // kDiagramRounds ticks have one gap fewer between them, hence the minus one. The scale line is
    // filled to last + 1 because the right edge of a rectangle is excluded.
    const int last = kMarkerFirstX + kMarkerStep * (kDiagramRounds - 1) + half;
    // The scale: a tick per round between the end marker's row and the moving marker's.
    surface.Fill(CRect(first, 18, last + 1, 20), kBevelLight);
    for (int r = 0; r < kDiagramRounds; ++r) {
        const int x = first + kMarkerStep * r;
        surface.Fill(CRect(x, 16, x + 1, 22), kBevelLight);
        // Every third round is labelled, and the last one whatever its number, so the end of the
        // scale can be read.
        if (r % 3 == 0 || r == kDiagramRounds - 1) {
            // Room for any int: GCC's format check loses the loop's bounds in some builds.
            char text[12];
            // Range falls by one as the round rises by one, so the two figures add up to 20: r = 0
            // gives range 19 in round 1, r = 3 gives range 16 in round 4.
            std::snprintf(text, sizeof text, "%d", 19 - r);
            DrawCaption(surface, CRect(x - 10, 38, x + 11, 52), text, Label(12, kYellow));
            std::snprintf(text, sizeof text, "%d", r + 1);
            DrawCaption(surface, CRect(x - 10, 56, x + 11, 70), text, Label(12));
        }
    }
    // Row heads for the two lines of figures, at the same heights and in the same colours: yellow
    // for range, white for round.
    DrawCaption(surface, CRect(2, 38, first - 4, 52), "距", Label(12, kYellow));
    DrawCaption(surface, CRect(2, 56, first - 4, 70), "R", Label(12));
    DrawCaption(surface, CRect(4, 76, kDiagramSize.cx - 4, 94), "接近図　黄：現在　赤：最終ラウンド", Label(12),
                DT_LEFT | DT_VCENTER | DT_SINGLELINE);
}

} // namespace assetgen
