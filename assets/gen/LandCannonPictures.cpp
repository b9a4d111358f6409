// The shore bombardment screen's pictures: the scene, the five panels the screen copies into it
// and the approach track with its marker.
#include "assets/gen/LandCannonPictures.h"

#include <cstdio>

#include "assets/gen/Paint.h"
#include "naval/LandCannonLayout.h"

namespace assetgen {

namespace {

using namespace LandCannonLayout;

// Pixels of the marker's cell that the ship leaves uncovered keep this colour, so nothing painted
// as part of the marker may use it.
constexpr std::uint32_t kKey = Rgb(0, 255, 0);
constexpr std::uint32_t kCaption = Rgb(170, 220, 230);
constexpr std::uint32_t kJapaneseAccent = Rgb(190, 40, 40);
constexpr std::uint32_t kAlliedAccent = Rgb(40, 80, 190);

void DrawWell(CSurface& surface, const CRect& rect) { DrawSunkenWell(surface, rect, Mix(kNavy, kNearBlack, 0.4)); }

void DrawLabel(CSurface& surface, const CRect& rect, const char* text) {
    DrawCaption(surface, rect, text, CaptionStyle(12, kCaption), DT_LEFT | DT_VCENTER | DT_SINGLELINE);
}

// Fills the whole surface it is given, so it has to come before the wells and labels, which it
// would otherwise cover.
void DrawPanelFace(CSurface& surface) {
    FillVerticalGradient(surface, surface.Bounds(), Mix(kPanel, kWhite, 0.08), Mix(kPanel, kNavy, 0.5));
    DrawBevel(surface, surface.Bounds(), kBevelLight, kBevelDark);
}

} // namespace

// Painted from back to front: the band and the land first, then hills, buildings and beach over
// the land, then the sea with its swell, and the title last so that nothing covers it. Every
// height is measured from kShoreline, so moving that one value shifts land and sea together, while
// the title's rectangle is fixed.
void DrawLandCannonScene(CSurface& surface) {
    const CRect all = surface.Bounds();
    // The band of the panels, the land with the base, the shore, and the sea.
    FillVerticalGradient(surface, CRect(0, 0, all.right, kShoreline - 30), Mix(kPanel, kNavy, 0.4), kPanel);
    FillVerticalGradient(surface, CRect(0, kShoreline - 30, all.right, kShoreline), Rgb(74, 96, 58), Rgb(118, 126, 80));
    // Hills and the base's buildings on the shore.
    for (int x = 0; x < all.right; x += 90)
        FillEllipse(surface, x + 40, kShoreline - 26, 60, 14, Rgb(62, 84, 50));
    // Nine buildings at a pitch of 26, each 18 wide, which leaves gaps of 8 and spans x from 300
    // to 526.
    for (int i = 0; i < 9; ++i) {
        const int x = 300 + i * 26;
        // Gives uneven heights without a random source, so the picture comes out the same on each
        // run: i = 0, 1, 2, 3 gives 6, 13, 9, 16, and the nine values stay within 6 to 16 without
        // repeating.
        const int h = 6 + (i * 7) % 11;
        surface.Fill(CRect(x, kShoreline - 8 - h, x + 18, kShoreline - 6), Rgb(150, 140, 120));
        // A darker line one pixel high, two pixels below the top of the wall and inset by two on
        // both sides.
        surface.Fill(CRect(x + 2, kShoreline - 6 - h, x + 16, kShoreline - 5 - h), Rgb(110, 100, 90));
    }
    surface.Fill(CRect(0, kShoreline - 4, all.right, kShoreline), Rgb(200, 190, 150));
    // Starts on the very row where the beach ends. The swell marks laid over it shift by 0, 9 or
    // 18 from row to row, thirds of their pitch of 27, so they do not stack up in columns.
    FillVerticalGradient(surface, CRect(0, kShoreline, all.right, all.bottom), Rgb(30, 84, 122), Rgb(10, 36, 66));
    // Swell.
    for (int y = kShoreline + 10; y < all.bottom; y += 14)
        for (int x = (y / 14) % 3 * 9; x < all.right; x += 27)
            surface.Fill(CRect(x, y, x + 12, y + 1), Mix(Rgb(30, 84, 122), kWhite, 0.22));
    DrawOutlinedCaption(surface, CRect(8, 116, 252, 162), "艦砲射撃", CaptionStyle(34, kWhite, true), kNearBlack, 2,
                        DT_LEFT | DT_VCENTER | DT_SINGLELINE);
}

void DrawBombardedBasePanel(CSurface& surface) {
    DrawPanelFace(surface);
    DrawWell(surface, kBaseName);
    // One caption a row, in the order the rows appear. If kBaseRows grows without a new caption
    // here, the code still compiles and the last entries are null pointers.
    static constexpr const char* kRows[kBaseRows] = {"天候", "地域", "集落", "地形", "治安度", "工場", "工場規模"};
    for (int row = 0; row < kBaseRows; ++row) {
        // The caption stops two pixels short of its well. Wells begin one pixel below the row's
        // top and end one above the next row, so neighbouring wells are two pixels apart.
        const int top = kBaseRowTop + row * kBaseRowPitch;
        DrawLabel(surface, CRect(kBaseCaptionLeft, top, kBaseValueLeft - 2, top + kBaseRowPitch - 1), kRows[row]);
        DrawWell(surface, CRect(kBaseValueLeft, top + 1, kBaseValueRight, top + kBaseRowPitch - 1));
    }
}

void DrawBombardedAirPanel(CSurface& surface) {
    DrawPanelFace(surface);
    DrawLabel(surface, CRect(6, kAirfieldValue.top, kAirfieldValue.left - 4, kAirfieldValue.bottom), "飛行場");
    DrawWell(surface, kAirfieldValue);
    DrawLabel(surface, CRect(kAirfieldValue.right + 8, kAirfieldValue.top, 250, kAirfieldValue.bottom), "在地航空機");
    // A single well holds the whole list, starting two pixels above the first row and ending one
    // below the last, so it grows with kAirRows.
    DrawWell(surface, CRect(4, kAirListTop - 2, surface.Width() - 4, kAirListTop + kAirRows * kAirRowPitch + 1));
}

void DrawBombardedLandPanel(CSurface& surface) {
    DrawPanelFace(surface);
    DrawLabel(surface, CRect(6, kFortificationValue.top, kFortificationValue.left - 4, kFortificationValue.bottom),
              "陣地");
    DrawWell(surface, kFortificationValue);
    // This caption fills the gap between the two wells and takes its height from the right one,
    // the value it names.
    DrawLabel(surface, CRect(kFortificationValue.right + 10, kRatioValue.top, kRatioValue.left - 4, kRatioValue.bottom),
              "陣地比");
    DrawWell(surface, kRatioValue);
    DrawWell(surface, CRect(4, kLandListTop - 2, surface.Width() - 4, kLandListTop + kLandRows * kLandRowPitch + 1));
}

// Each half is painted on a surface of its own, because DrawPanelFace fills all it is given and
// the layout's wells are relative to one face's corner. The target must be at least two faces
// high, and the halves land where kFleetPanelFaces expects them.
void DrawBombardingFleetPanel(CSurface& surface) {
    // Index 0 is the upper half, so the order here decides which side's colour is on top.
    const std::uint32_t accents[2] = {kJapaneseAccent, kAlliedAccent};
    for (int half = 0; half < 2; ++half) {
        const int top = half * kFleetPanelRect.Height();
        CSurface face(kFleetPanelRect.Width(), kFleetPanelRect.Height());
        DrawPanelFace(face);
        // A strip three pixels wide along the left edge, kept one pixel inside the border.
        face.Fill(CRect(1, 1, 4, face.Height() - 1), accents[half]);
        DrawWell(face, kFleetName);
        DrawLabel(face, CRect(6, kFleetWeatherValue.top, kFleetWeatherValue.left - 2, kFleetWeatherValue.bottom),
                  "天候");
        DrawWell(face, kFleetWeatherValue);
        DrawLabel(face, CRect(6, kFinalDistanceValue.top, kFinalDistanceValue.left - 2, kFinalDistanceValue.bottom),
                  "最終距離");
        DrawWell(face, kFinalDistanceValue);
        surface.Blit(face, face.Bounds(), CPoint(0, top));
    }
}

void DrawBombardmentRoundPanel(CSurface& surface) {
    DrawPanelFace(surface);
    DrawLabel(surface, CRect(6, kRoundValue.top, kRoundValue.left - 2, kRoundValue.bottom), "ラウンド");
    DrawWell(surface, kRoundValue);
    DrawLabel(surface, CRect(6, kDistanceValue.top, kDistanceValue.left - 2, kDistanceValue.bottom), "距離");
    DrawWell(surface, kDistanceValue);
}

void DrawApproachTrack(CSurface& surface) {
    // Built from the size alone, as the picture holds the track at its own origin and not at its
    // place on the screen.
    const CRect track(0, 0, kTrackRect.Width(), kTrackRect.Height());
    FillVerticalGradient(surface, track, Mix(kNavy, kPanel, 0.4), kNavy);
    DrawBevel(surface, track, kBevelLight, kBevelDark);
    // A cell a round, its distance above the fleet's lane.
    for (int cell = 0; cell < kTrackMaxCells; ++cell) {
        // Each box is one pixel narrower than the pitch, which leaves a free column between
        // neighbours.
        const int x = kTrackFirstCell + cell * kTrackCellPitch;
        const CRect box(x, 2, x + kTrackCellPitch - 1, track.bottom - 2);
        DrawFrame(surface, box, Mix(kBevelLight, kNavy, 0.4));
        char text[8];
        // The numbers fall from left to right: cell 0 shows 19 and cell 5 shows 14. More than 20
        // cells would run into negative numbers.
        std::snprintf(text, sizeof text, "%d", 19 - cell);
        DrawCaption(surface, CRect(box.left, box.top, box.right, box.top + 9), text, CaptionStyle(9, kYellow));
    }
    // Below the track: the fleet's marker, a warship heading for the coast, on the key.
    surface.Fill(CRect(0, track.bottom, surface.Width(), surface.Height()), kKey);
    // A separate surface lets the shape use coordinates from the cell's own corner. It starts out
    // in the key colour, so the plain copy below leaves the ground around the ship unchanged.
    CSurface marker(kMarkerCell.Width(), kMarkerCell.Height(), kKey);
    const std::uint32_t gold = Rgb(240, 220, 90);
    // The hull's farthest point is (23, 8), so the bow points right, the way the cells' numbers
    // fall. Hull, upper works and mast together reach from x 1 to 23 and y 0 to 12, which the
    // marker's cell has to hold.
    FillPolygon(marker, {{1, 6}, {20, 6}, {23, 8}, {19, 12}, {3, 12}}, gold);
    FillPolygon(marker, {{7, 2}, {14, 2}, {15, 6}, {6, 6}}, gold);
    marker.Fill(CRect(10, 0, 12, 2), gold);
    surface.Blit(marker, marker.Bounds(), kMarkerCell.TopLeft());
}

} // namespace assetgen
