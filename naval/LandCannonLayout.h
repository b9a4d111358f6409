#pragma once
// Where the shore bombardment screen draws: its pictures and the panels copied out of them, the
// texts inside the panels, the approach track with the fleet's marker, the ships' places and the
// log panel with its continue button. The view and the picture generator both read these, so the
// art and the code agree. Rectangles exclude their right and bottom edges.
#include "platform/Geometry.h"
#include "shell/ShipSymbolLayout.h"

namespace LandCannonLayout {

inline constexpr CSize kClientSize{800, 519};

// The scene: "btlbg6%c.bmp" with the letter A.
inline constexpr const char* kBackgroundPattern = "btlbg6%c.bmp";
inline constexpr char kBackgroundLetter = 'A';
inline constexpr const char* kBackground = "btlbg6A.bmp";
// Where the coast meets the sea in the scene.
inline constexpr int kShoreline = 190;

// The base: its name and seven rows (weather, region, settlement, terrain, public order, factory,
// factory scale).
inline constexpr const char* kBasePanel = "btltbl5.bmp";
inline constexpr CRect kBasePanelRect{621, 3, 795, 147};
inline constexpr int kBaseRows = 7;
inline constexpr CRect kBaseName{6, 4, 168, 22}; // panel coordinates
inline constexpr int kBaseRowTop = 24;
inline constexpr int kBaseRowPitch = 17;
inline constexpr int kBaseCaptionLeft = 6;
inline constexpr int kBaseValueLeft = 62;
inline constexpr int kBaseValueRight = 168;

// The airfield and up to nine aircraft types, five in the first column.
inline constexpr const char* kAirPanel = "btltbl1.bmp";
inline constexpr CRect kAirPanelRect{68, 3, 327, 113};
inline constexpr CRect kAirfieldValue{70, 4, 130, 20};
inline constexpr int kAirRows = 5;
inline constexpr int kAirColumns = 2;
inline constexpr int kAirListTop = 24;
inline constexpr int kAirRowPitch = 17;
inline constexpr int kAirColumnLeft[kAirColumns] = {6, 132};
inline constexpr int kAirColumnWidth = 122;

// The positions: their scale, the ratio in tenths and up to eight land-unit types, four a column.
inline constexpr const char* kLandPanel = "btltbl3.bmp";
inline constexpr CRect kLandPanelRect{330, 3, 618, 123};
inline constexpr CRect kFortificationValue{70, 4, 130, 20};
inline constexpr CRect kRatioValue{214, 4, 282, 20};
inline constexpr int kLandRows = 4;
inline constexpr int kLandColumns = 2;
inline constexpr int kLandListTop = 26;
inline constexpr int kLandRowPitch = 22;
inline constexpr int kLandColumnLeft[kLandColumns] = {6, 148};
inline constexpr int kLandColumnWidth = 136;

// The fleet: its name, the weather at the fleet and the final distance. The picture holds the
// Japanese face above the Allied one.
inline constexpr const char* kFleetPanel = "fltbtl3.bmp";
inline constexpr CRect kFleetPanelRect{8, 174, 154, 234};
inline constexpr CSize kFleetPanelPictureSize{146, 120};
inline constexpr CRect kFleetName{4, 3, 142, 20};
inline constexpr CRect kFleetWeatherValue{62, 22, 142, 39};
inline constexpr CRect kFinalDistanceValue{62, 41, 142, 58};

// The round and the distance.
inline constexpr const char* kRoundPanel = "btltbl6.bmp";
inline constexpr CRect kRoundPanelRect{20, 240, 154, 280};
inline constexpr CRect kRoundValue{62, 2, 130, 19};
inline constexpr CRect kDistanceValue{62, 21, 130, 38};

// The approach track: one cell a round, 25 pixels apart from distance 19 on, as many cells as
// the approach has rounds (at most 14); the fleet's 24 x 13 marker, cut from below the track,
// stands in the cell of the round and moves a pixel an approach tick. Pure green is see-through.
inline constexpr const char* kTrackPicture = "fltbtl4.bmp";
inline constexpr CRect kTrackRect{260, 127, 613, 159};
inline constexpr CSize kTrackPictureSize{353, 45};
inline constexpr int kTrackCellPitch = 25;
inline constexpr int kTrackFirstCell = 2; // x of the first cell in the track
inline constexpr int kTrackMaxCells = 14;
inline constexpr CRect kMarkerCell{0, 32, 24, 45};
inline constexpr int kMarkerTop = 14; // in the track, below the distances
inline constexpr int kMarkerKey = 0x00FF00;

// The ships: 60 places of 48 x 16 in the order of the fleet's line, which puts the large ships
// first. Places 0-19 (each with an 84 x 12 name label under it) stand in four rows of five, the
// first in the middle of the front row; places 20-59 in four rows of ten behind them.
inline constexpr CSize kShipSize = ShipSymbolLayout::kSymbolSize;
inline constexpr CPoint kFirstShip{397, 456};
inline constexpr int kLargeColumns = 5;
inline constexpr int kLargePitchX = 100;
inline constexpr int kLargePitchY = 30;
// Columns of a large row, from the middle outwards.
inline constexpr int kLargeColumnOrder[kLargeColumns] = {0, -1, 1, -2, 2};
inline constexpr int kSmallColumns = 10;
inline constexpr int kSmallLeft = 168;
inline constexpr int kSmallPitchX = 64;
inline constexpr int kSmallTop = 344;
inline constexpr int kSmallPitchY = 18;
inline constexpr CSize kLabelSize{84, 12};

// The log panel over the middle of the screen (its lines and button: shell/BattlePanel.h).
inline constexpr CSize kPanelSize{350, 170};
inline constexpr int kPanelTop = 200;

// The client place of a ship position.
constexpr CRect ShipPlace(int position) {
    int x = 0;
    int y = 0;
    if (position < 20) {
        x = kFirstShip.x + kLargeColumnOrder[position % kLargeColumns] * kLargePitchX;
        y = kFirstShip.y - (position / kLargeColumns) * kLargePitchY;
    } else {
        const int row = (position - 20) / kSmallColumns;
        x = kSmallLeft + (position % kSmallColumns) * kSmallPitchX;
        y = kSmallTop - row * kSmallPitchY;
    }
    return CRect(x, y, x + kShipSize.cx, y + kShipSize.cy);
}

} // namespace LandCannonLayout
