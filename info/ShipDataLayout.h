#pragma once
// The ship data sheet: where its texts, buttons, rows, markers and bars stand on the 640 × 540
// sheet, and where the faces of its buttons, markers and bars lie in the picture below the sheet.
// Shared by the sheet and the generator of its picture.
#include "platform/Geometry.h"

namespace ShipDataLayout {

inline constexpr const char* kPicture = "Shpback1.bmp";
inline constexpr CSize kSheetSize{640, 540};
inline constexpr CSize kPictureSize{640, 635};
// The top of the sheet: the class background and the class picture over it.
inline constexpr const char* kTopPicture = "shpbg0.bmp";
inline constexpr const char* kClassPicture = "cls%d.bmp";
inline constexpr const char* kClassFallback = "cls0.bmp";

inline constexpr CRect kName{11, 153, 254, 173};
inline constexpr CPoint kLocation{440, 156};
inline constexpr CPoint kAllegiance{50, 232};
inline constexpr CPoint kShipType{50, 249};
inline constexpr CPoint kClassName{50, 266};
inline constexpr CPoint kHull{50, 283};
inline constexpr CPoint kSideArmour{215, 232};
inline constexpr CPoint kDeckArmour{215, 249};
inline constexpr CPoint kDivingDepth{215, 266};
inline constexpr CPoint kSpeeds{192, 283};
inline constexpr CRect kUpperSteps{353, 232, 414, 247};
inline constexpr CRect kLowerSteps{353, 249, 414, 264};
inline constexpr CPoint kDamage{353, 266};
inline constexpr CPoint kFlightDeck{353, 283};
inline constexpr CPoint kFuelConsumption{473, 232};
inline constexpr CPoint kFuel{473, 249};
inline constexpr CPoint kRange{473, 266};
inline constexpr CPoint kState{473, 283};

inline constexpr int kSlotCount = 4;
inline constexpr CPoint WeaponName(int slot) { return {49 + 157 * slot, 332}; }
inline constexpr CPoint Mounts(int slot) { return {49 + 157 * slot, 350}; }
inline constexpr CPoint MarkerRow(int slot) { return {57 + 157 * slot, 369}; }
// The black wells under an armament slot's texts: as wide as the fourth slot leaves inside the sheet.
inline constexpr int kArmamentTextWidth = 114;
inline constexpr CRect ArmamentWell(CPoint text) {
    return CRect(text.x - 2, text.y - 1, text.x + kArmamentTextWidth, text.y + 16);
}
inline constexpr int kMarkersPerRow = 9;
inline constexpr int kMarkerPitch = 10;
inline constexpr CSize kMarkerSize{10, 11};
inline constexpr CPoint kMarkerNoneFace{132, 590};
inline constexpr CPoint kMarkerSpentFace{142, 590};
inline constexpr CPoint kMarkerLeftFace{152, 590};

inline constexpr int kAirRows = 5;
inline constexpr int kCargoRows = 2;
inline constexpr int kRowPitch = 18;
inline constexpr CPoint AirName(int row) { return {16, 414 + kRowPitch * row}; }
inline constexpr CPoint AirKind(int row) { return {104, 414 + kRowPitch * row}; }
inline constexpr CRect AirNotMoved(int row) { return {190, 414 + kRowPitch * row, 235, 429 + kRowPitch * row}; }
inline constexpr CRect AirMoved(int row) { return {238, 414 + kRowPitch * row, 283, 429 + kRowPitch * row}; }
inline constexpr CRect AirButton(int row) { return {286, 412 + kRowPitch * row, 352, 431 + kRowPitch * row}; }
// The row's cells, the thin grid lines between them kept.
inline constexpr CRect AirCells(int row) { return {14, 413 + kRowPitch * row, 285, 430 + kRowPitch * row}; }
inline constexpr int kAirCellLines[] = {102, 188, 236};
inline constexpr CPoint CargoName(int row) { return {364, 414 + kRowPitch * row}; }
inline constexpr CRect CargoAmount(int row) { return {442, 414 + kRowPitch * row, 533, 429 + kRowPitch * row}; }
inline constexpr CRect CargoButton(int row) { return {536, 412 + kRowPitch * row, 602, 431 + kRowPitch * row}; }
inline constexpr CRect CargoCells(int row) { return {362, 413 + kRowPitch * row, 535, 430 + kRowPitch * row}; }
inline constexpr int kCargoCellLines[] = {440};
inline constexpr CRect kAircraftCapacity{427, 454, 627, 469};
inline constexpr CRect kCargoCapacity{427, 471, 627, 486};

inline constexpr CRect kLowerBar{83, 187, 623, 200};
inline constexpr CRect kUpperBar{83, 204, 623, 217};
inline constexpr CPoint kBarFilledFace{0, 609};
inline constexpr CPoint kBarEmptyFace{0, 622};

// The row buttons: the normal face copied in when a row gets content, and the lit face, which
// the location button shares.
inline constexpr CSize kRowButtonSize{66, 19};
inline constexpr CPoint kRowButtonFace{66, 590};
inline constexpr CPoint kRowButtonLitFace{0, 590};

struct Button {
    CRect rect;
    CPoint litFace;
    CPoint disabledFace; // (-1, -1): never drawn disabled
};
inline constexpr CPoint kNoFace{-1, -1};
inline constexpr Button kCloseButton{{547, 515, 641, 540}, {486, 540}, kNoFace};
inline constexpr Button kScrapButton{{55, 515, 165, 540}, {0, 540}, {0, 565}};
inline constexpr Button kPreviousButton{{164, 515, 258, 540}, {110, 540}, {110, 565}};
inline constexpr Button kNextButton{{257, 515, 351, 540}, {204, 540}, {204, 565}};
inline constexpr Button kRenameButton{{350, 515, 444, 540}, {298, 540}, {298, 565}};
inline constexpr Button kScuttleButton{{443, 515, 537, 540}, {392, 540}, {392, 565}};
inline constexpr Button kLocationButton{{562, 154, 628, 173}, {0, 590}, kNoFace};

// The panel's teal, where a row has no place in the ship's lists.
inline constexpr int kTealColor = 0x0D4F5F;
inline constexpr int kKeyColor = 0x00FF00;

} // namespace ShipDataLayout
