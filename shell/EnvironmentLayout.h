#pragma once
// The picture of the environment dialog, "option4.bmp", and every rectangle the dialog takes from
// it: the 497 x 218 part it shows, the five rows of an on and an off button, the lamp of each
// button, the close button, and the lit and disabled faces kept below the shown part. The dialog
// and the picture generator both draw from these, so the art and the hit rectangles agree.
//
// Rectangles exclude their right and bottom edges. The two buttons of a row share their middle
// column (x 386): a click there hits both, the left one first.
#include <array>

#include "platform/Geometry.h"

namespace EnvironmentLayout {

inline constexpr const char* kPicture = "option4.bmp";
// What the dialog shows; its client area has exactly this size.
inline constexpr CSize kClientSize{497, 218};
// The faces below the shown part reach down to the bottom of the close button's face.
inline constexpr CSize kPictureSize{497, 243};

// Rows in order: music (MIDI), sound effects (WAVE), and the skips of the effect animations, the
// ship-damage window and the battle pictures.
inline constexpr int kRowCount = 5;
inline constexpr int kRowMusic = 0;
inline constexpr int kRowEffects = 1;
inline constexpr int kRowSkipEffect = 2;
inline constexpr int kRowSkipShipDamage = 3;
inline constexpr int kRowSkipBitmap = 4;

// The left button switches the feature on (plays, shows); the right one off (silent, skips).
inline constexpr int kLeft = 0;
inline constexpr int kRight = 1;

inline constexpr CSize kButtonSize{73, 19};
inline constexpr int kLeftButtonX = 314;
inline constexpr int kRightButtonX = 386;
inline constexpr int kFirstRowTop = 63;
inline constexpr int kRowPitch = 23;

constexpr CRect ButtonRect(int row, int side) {
    return CRect(CPoint(side == kLeft ? kLeftButtonX : kRightButtonX, kFirstRowTop + kRowPitch * row), kButtonSize);
}

// Each button's lamp: 5 x 7, 7 pixels right of and 6 below the button's top-left corner.
inline constexpr CSize kLampOffset{7, 6};
inline constexpr CSize kLampSize{5, 7};

constexpr CRect LampRect(int row, int side) { return CRect(ButtonRect(row, side).TopLeft() + kLampOffset, kLampSize); }

inline constexpr CRect kCloseButton{403, 193, 497, 218};

// Faces below the shown part, each the size of the button it covers.
inline constexpr CPoint kLitLeftFace{0, 218};
inline constexpr CPoint kDisabledLeftFace{73, 218};
inline constexpr CPoint kLitRightFace{146, 218};
inline constexpr CPoint kDisabledRightFace{219, 218};
inline constexpr CPoint kLitCloseFace{292, 218};

constexpr CPoint LitFace(int side) { return side == kLeft ? kLitLeftFace : kLitRightFace; }
constexpr CPoint DisabledFace(int side) { return side == kLeft ? kDisabledLeftFace : kDisabledRightFace; }

inline constexpr std::array<CRect, 5> kFaceCells{{
    CRect(kLitLeftFace, kButtonSize),
    CRect(kDisabledLeftFace, kButtonSize),
    CRect(kLitRightFace, kButtonSize),
    CRect(kDisabledRightFace, kButtonSize),
    CRect(kLitCloseFace, kCloseButton.Size()),
}};

} // namespace EnvironmentLayout
