#pragma once
// Where the loading dialog ("揚搭") draws and takes clicks, shared with the picture generator: the
// shown part of "supply1.bmp" (770 x 519), the faces below it that go over a lit or disabled
// button, and the strip of "supply1a.bmp" laid over the ship-list heading in repair mode.
// Rectangles exclude their right and bottom edges.
#include <array>

#include "platform/Geometry.h"

namespace LoadingLayout {

inline constexpr const char* kPicture = "supply1.bmp";
inline constexpr const char* kRepairPicture = "supply1a.bmp";
inline constexpr CSize kClientSize{770, 519};
inline constexpr CSize kPictureSize{770, 585};

inline constexpr CRect kShipList{11, 90, 755, 249};
// The list's column titles; repair mode covers them with the repair picture.
inline constexpr CRect kListHeading{11, 70, 755, 90};
inline constexpr CSize kRepairPictureSize{744, 20};

// The bulk buttons, the mode buttons (in the order of LoadingMode) and the others.
inline constexpr CRect kSupplyAll{7, 256, 120, 277};
inline constexpr CRect kSupplySmall{7, 276, 120, 297};
inline constexpr CRect kUnloadAll{127, 256, 240, 277};
inline constexpr std::array<CRect, 6> kModeButtons{{
    {253, 256, 345, 277}, // supply
    {253, 276, 345, 297}, // fuel unload
    {349, 256, 441, 277}, // cargo load
    {349, 276, 441, 297}, // cargo unload
    {445, 256, 553, 277}, // aircraft load
    {445, 276, 553, 297}, // aircraft unload
}};
inline constexpr CRect kRepair{647, 457, 754, 482};
inline constexpr CRect kReset{488, 494, 582, 519};
inline constexpr CRect kCancel{582, 494, 676, 519};
inline constexpr CRect kOk{676, 494, 770, 519};
inline constexpr CRect kBaseData{688, 21, 754, 40};

// The lamp at the left end of each mode button, and the repair button's.
inline constexpr CSize kLampSize{8, 8};
inline CRect LampRect(const CRect& button) {
    return CRect(CPoint(button.left + 5, button.top + (button.Height() - kLampSize.cy) / 2), kLampSize);
}

// Below the shown part: the band of the bulk and mode buttons lit (the band 256-297 again, from
// row 519), and the other faces in one row from 560.
inline constexpr int kBandTop = 256;
inline constexpr int kLitBandTop = 519;
inline constexpr int kFaceRowTop = 560;
inline CPoint LitBandFace(const CRect& button) { return CPoint(button.left, button.top - kBandTop + kLitBandTop); }
inline constexpr CPoint kResetLitFace{488, kFaceRowTop};
inline constexpr CPoint kCancelLitFace{582, kFaceRowTop};
inline constexpr CPoint kOkLitFace{676, kFaceRowTop};
inline constexpr CPoint kOkDisabledFace{0, kFaceRowTop};
inline constexpr CPoint kRepairLitFace{100, kFaceRowTop};
inline constexpr CPoint kRepairDisabledFace{210, kFaceRowTop};
inline constexpr CPoint kBaseDataLitFace{320, kFaceRowTop};

inline constexpr std::array<CRect, 8> kFaceCells{{
    CRect(7, kLitBandTop, 553, kLitBandTop + 41),
    CRect(kResetLitFace, kReset.Size()),
    CRect(kCancelLitFace, kCancel.Size()),
    CRect(kOkLitFace, kOk.Size()),
    CRect(kOkDisabledFace, kOk.Size()),
    CRect(kRepairLitFace, kRepair.Size()),
    CRect(kRepairDisabledFace, kRepair.Size()),
    CRect(kBaseDataLitFace, kBaseData.Size()),
}};

// The panel below the buttons: the base's aircraft (nine rows) and land units (eight rows) from
// row 329, its seven stocks from row 280 on the right.
inline constexpr int kRowsTop = 329;
inline constexpr int kRowStep = 18;
inline constexpr int kAirRows = 9;
inline constexpr int kCorpsRows = 8;
inline constexpr int kStockTop = 280;
inline constexpr int kStockStep = 17;
inline constexpr int kStockRows = 7;
inline CRect AirRow(int row) { return CRect(7, kRowsTop + row * kRowStep, 270, kRowsTop + (row + 1) * kRowStep); }
inline CRect CorpsRow(int row) { return CRect(278, kRowsTop + row * kRowStep, 552, kRowsTop + (row + 1) * kRowStep); }
inline CRect StockRow(int row) {
    return CRect(562, kStockTop + 21 + row * kStockStep, 762, kStockTop + 21 + (row + 1) * kStockStep);
}
// Columns inside a panel row: aircraft role letter, name, not moved, moved; land units name, not
// moved, moved; stocks name, not moved, moved.
inline constexpr int kAirRoleWidth = 18;
inline constexpr int kAirNameWidth = 140;
inline constexpr int kCountWidth = 52;
inline constexpr int kCorpsNameWidth = 170;
inline constexpr int kStockNameWidth = 70;
inline constexpr int kStockCountWidth = 64;

// The texts of the base at the top, and the order power and repair-ship counts on the right.
inline constexpr CRect kBaseName{14, 10, 300, 32};
inline constexpr CRect kFactory{14, 38, 330, 56};
inline constexpr CRect kResource{340, 38, 680, 56};
inline constexpr CRect kPublicOrder{14, 58, 330, 70};
inline constexpr CRect kOrderRequired{640, 421, 762, 437};
inline constexpr CRect kOrderPresent{640, 438, 762, 454};
inline constexpr CRect kRepairShips{600, 462, 640, 480};
inline constexpr CRect kRefusalLine{5, 498, 505, 519};

// Columns of a ship row from the list's left edge: name, class, type, damage, fuel, the load (or
// in repair mode the upper and hull steps, each with a 50-pixel bar), location.
inline constexpr std::array<int, 8> kShipColumns{0, 120, 230, 300, 360, 430, 640, 744};
inline constexpr int kBarWidth = 50;

} // namespace LoadingLayout
