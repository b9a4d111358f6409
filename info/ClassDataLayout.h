#pragma once
// The ship-class data sheet, "clsback1.bmp": the 640 x 447 sheet over the rows of its button
// faces and armament pips. The view and the picture generator share these places.
#include "platform/Geometry.h"

namespace ClassDataLayout {

inline constexpr const char* kSheetPicture = "clsback1.bmp";
inline constexpr CSize kSheetSize(640, 447);
inline constexpr CSize kPictureSize(640, 500);

// The class's picture band at the top of the sheet.
inline constexpr CSize kPictureBand(640, 150);

// Buttons, in the sheet; previous, next and close answer on their right edge too, history and the
// same-class list stop one pixel short of theirs.
inline constexpr CRect kClose(547, 423, 639, 446);
inline constexpr CRect kPrevious(165, 423, 257, 446);
inline constexpr CRect kNext(258, 423, 350, 446);
inline constexpr CRect kHistory(350, 422, 444, 447);
inline constexpr CRect kSameClass(443, 422, 537, 447);
// Where each hovered face lies below the sheet; the face is the button's size.
inline constexpr CPoint kCloseFace(377, 448);
inline constexpr CPoint kPreviousFace(1, 448);
inline constexpr CPoint kNextFace(95, 448);
inline constexpr CPoint kHistoryFace(188, 447);
inline constexpr CPoint kSameClassFace(282, 447);
inline constexpr CPoint kSameClassDisabledFace(282, 472);

// Armament pips: slot s's row starts at (57 + 157 s, 330), a pip every 10 pixels; a remaining use
// shows the first image, the rest of nine the second.
inline constexpr CSize kPipSize(10, 11);
inline constexpr CPoint kUsePip(490, 447);
inline constexpr CPoint kEmptyPip(470, 447);
inline constexpr int kPipRowsShown = 9;
inline constexpr CPoint PipRowStart(int slot) { return CPoint(57 + 157 * slot, 330); }

// Texts.
inline constexpr CRect kName(14, 155, 254, 175);
inline constexpr int kColumnNation = 50;
inline constexpr int kColumnArmour = 215;
inline constexpr int kColumnSteps = 353;
inline constexpr int kColumnFuel = 473;
inline constexpr int kRows[4] = {190, 207, 224, 241};
inline constexpr CPoint WeaponAt(int slot) { return CPoint(49 + 157 * slot, 293); }
inline constexpr CPoint MountsAt(int slot) { return CPoint(49 + 157 * slot, 311); }
// The wells under an armament slot's texts: as wide as the fourth slot leaves inside the sheet.
inline constexpr int kArmamentTextWidth = 114;
inline constexpr CRect ArmamentWell(CPoint text) {
    return CRect(text.x, text.y, text.x + kArmamentTextWidth, text.y + 15);
}
inline constexpr CRect kAircraft(13, 380, 263, 395);
inline constexpr CRect kCargo(13, 398, 263, 413);
inline constexpr CRect kDevelopmentStatus(350, 359, 476, 374);
inline constexpr CRect kDevelopmentTime(350, 381, 476, 396);

} // namespace ClassDataLayout
