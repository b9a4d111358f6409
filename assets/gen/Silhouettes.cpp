#include "assets/gen/Silhouettes.h"

#include <algorithm>

#include "assets/gen/Paint.h"

namespace assetgen {

namespace {

// A raked bow and a rounded stern above a flat keel; sheer rises towards the bow.
void DrawHull(CSurface& surface, double x, double waterline, double length, double freeboard, std::uint32_t color) {
    const double bowRise = freeboard * 1.35;
    FillPolygon(surface,
                {{x, waterline - freeboard},
                 {x + length * 0.55, waterline - freeboard * 1.05},
                 {x + length, waterline - bowRise},
                 {x + length * 0.95, waterline},
                 {x + length * 0.05, waterline},
                 {x - length * 0.01, waterline - freeboard * 0.5}},
                color);
}

void DrawBlock(CSurface& surface, double left, double top, double right, double bottom, std::uint32_t color) {
    FillPolygon(surface, {{left, top}, {right, top}, {right, bottom}, {left, bottom}}, color);
}

} // namespace

void DrawCarrierProfile(CSurface& surface, double x, double waterline, double length, std::uint32_t color) {
    const double s = length / 100.0;
    DrawHull(surface, x, waterline, length, 5.5 * s, color);
    // Hangar sides, then the flight deck overhanging both ends.
    DrawBlock(surface, x + 4 * s, waterline - 9.5 * s, x + length * 0.93, waterline - 5 * s, color);
    DrawBlock(surface, x - 2 * s, waterline - 11 * s, x + length * 0.98, waterline - 9.5 * s, color);
    // Island, funnel trunked outboard, mast.
    DrawBlock(surface, x + 60 * s, waterline - 17 * s, x + 67 * s, waterline - 11 * s, color);
    DrawBlock(surface, x + 61.5 * s, waterline - 20 * s, x + 65 * s, waterline - 17 * s, color);
    DrawThickLine(surface, {x + 63 * s, waterline - 20 * s}, {x + 63 * s, waterline - 27 * s}, std::max(1.0, 0.5 * s),
                  color);
    DrawThickLine(surface, {x + 60 * s, waterline - 24 * s}, {x + 66 * s, waterline - 24 * s}, std::max(1.0, 0.4 * s),
                  color);
    // Aircraft ranged aft on the deck, ready to fly off.
    for (int i = 0; i < 6; ++i) {
        const double px = x + (6 + i * 6.5) * s;
        FillPolygon(surface,
                    {{px, waterline - 11 * s},
                     {px + 1 * s, waterline - 13 * s},
                     {px + 4.5 * s, waterline - 12.5 * s},
                     {px + 5 * s, waterline - 11 * s}},
                    color);
    }
}

void DrawBattleshipProfile(CSurface& surface, double x, double waterline, double length, std::uint32_t color) {
    const double s = length / 100.0;
    DrawHull(surface, x, waterline, length, 4.5 * s, color);
    // Superstructure deck.
    DrawBlock(surface, x + 30 * s, waterline - 8 * s, x + 66 * s, waterline - 4 * s, color);
    // Pagoda mast, stepping in as it rises.
    const double towerX = x + 58 * s;
    for (int level = 0; level < 6; ++level) {
        const double half = (4.5 - 0.6 * level) * s;
        DrawBlock(surface, towerX - half, waterline - (11 + 3 * level) * s, towerX + half,
                  waterline - (8 + 3 * level) * s, color);
    }
    DrawThickLine(surface, {towerX, waterline - 26 * s}, {towerX, waterline - 31 * s}, std::max(1.0, 0.5 * s), color);
    // Raked funnel and the main-mast.
    FillPolygon(surface,
                {{x + 44 * s, waterline - 8 * s},
                 {x + 50 * s, waterline - 8 * s},
                 {x + 48 * s, waterline - 17 * s},
                 {x + 43 * s, waterline - 17 * s}},
                color);
    DrawThickLine(surface, {x + 34 * s, waterline - 8 * s}, {x + 34 * s, waterline - 22 * s}, std::max(1.0, 0.5 * s),
                  color);
    // Main turrets, two forward and one aft, with their barrels.
    const double turrets[3] = {72, 82, 20};
    for (int i = 0; i < 3; ++i) {
        const double tx = x + turrets[i] * s;
        const double top = waterline - (i == 0 ? 9 : 7) * s;
        FillPolygon(surface,
                    {{tx - 4 * s, top + 2.5 * s}, {tx - 3 * s, top}, {tx + 3 * s, top}, {tx + 4 * s, top + 2.5 * s}},
                    color);
        const double dir = i == 2 ? -1 : 1;
        DrawThickLine(surface, {tx, top + 1 * s}, {tx + dir * 10 * s, top + 0.4 * s}, std::max(1.0, 0.7 * s), color);
    }
}

void DrawDestroyerProfile(CSurface& surface, double x, double waterline, double length, std::uint32_t color) {
    const double s = length / 100.0;
    DrawHull(surface, x, waterline, length, 6 * s, color);
    DrawBlock(surface, x + 62 * s, waterline - 14 * s, x + 72 * s, waterline - 6 * s, color);
    FillPolygon(surface,
                {{x + 46 * s, waterline - 6 * s},
                 {x + 54 * s, waterline - 6 * s},
                 {x + 52 * s, waterline - 16 * s},
                 {x + 45 * s, waterline - 16 * s}},
                color);
    DrawThickLine(surface, {x + 68 * s, waterline - 14 * s}, {x + 68 * s, waterline - 24 * s}, std::max(1.0, 0.6 * s),
                  color);
    DrawBlock(surface, x + 80 * s, waterline - 10 * s, x + 86 * s, waterline - 6 * s, color);
    DrawBlock(surface, x + 14 * s, waterline - 10 * s, x + 20 * s, waterline - 6 * s, color);
}

void DrawAircraftTopView(CSurface& surface, double cx, double cy, double span, std::uint32_t color) {
    const double w = span;
    // Fuselage, nose to the left.
    FillEllipse(surface, cx - 0.02 * w, cy, 0.40 * w, 0.055 * w, color);
    // Wings: straight leading edge, tapering to rounded tips.
    FillPolygon(surface,
                {{cx - 0.16 * w, cy - 0.04 * w},
                 {cx - 0.06 * w, cy - 0.5 * w},
                 {cx + 0.04 * w, cy - 0.5 * w},
                 {cx + 0.08 * w, cy - 0.04 * w},
                 {cx + 0.08 * w, cy + 0.04 * w},
                 {cx + 0.04 * w, cy + 0.5 * w},
                 {cx - 0.06 * w, cy + 0.5 * w},
                 {cx - 0.16 * w, cy + 0.04 * w}},
                color);
    // Tailplane.
    FillPolygon(surface,
                {{cx + 0.28 * w, cy - 0.02 * w},
                 {cx + 0.33 * w, cy - 0.17 * w},
                 {cx + 0.39 * w, cy - 0.17 * w},
                 {cx + 0.40 * w, cy},
                 {cx + 0.39 * w, cy + 0.17 * w},
                 {cx + 0.33 * w, cy + 0.17 * w},
                 {cx + 0.28 * w, cy + 0.02 * w}},
                color);
}

} // namespace assetgen
