#pragma once
// The fleet bombing target dialog's picture, "bombsel2.bmp", and every rectangle the dialog takes
// from it: the 383 x 229 face with the fleet name, the info button, the raid kind, the unit list
// well, the unit picture frame, the bomb load, the ship count field and its range, the kind combo
// and the start and end buttons; below the face the lit and greyed button faces. The dialog and
// the picture generator both draw from these. Rectangles exclude their right and bottom edges.
#include <array>

#include "platform/Geometry.h"
#include "platform/Types.h"

namespace FleetBombTargetLayout {

inline constexpr UINT kTemplateId = 205;
inline constexpr UINT kUnitListId = 1351;
inline constexpr UINT kCountEditId = 1352;
inline constexpr UINT kKindComboId = 1353;
inline constexpr const char* kPicture = "bombsel2.bmp";
// The frame the unit's picture is composed into, and the aircraft pictures drawn in it.
inline constexpr const char* kUnitFramePicture = "airdev3.bmp";
inline constexpr const char* kUnitSymbolPicture = "airsym%d.bmp";
inline constexpr CSize kClientSize{383, 229};
inline constexpr CSize kPictureSize{383, 279};

inline constexpr CRect kFleetName{48, 32, 161, 47};
inline constexpr CRect kInfoButton{169, 30, 235, 49};
inline constexpr CRect kRaidKind{283, 32, 367, 47};
inline constexpr CRect kUnitList{14, 67, 160, 145};
inline constexpr CRect kUnitFrame{165, 68, 368, 118};
inline constexpr CRect kBombLoad{209, 121, 324, 139};
inline constexpr CRect kCountEdit{77, 155, 116, 170};
inline constexpr CRect kCountRange{120, 155, 175, 170};
// With its drop-down.
inline constexpr CRect kKindCombo{77, 173, 177, 373};
inline constexpr CRect kStartButton{161, 200, 268, 225};
inline constexpr CRect kEndButton{267, 200, 374, 225};

// Below the face: the top-left corners of the faces; each is the size of its button.
inline constexpr CPoint kStartLitFace{0, 229};
inline constexpr CPoint kEndLitFace{106, 229};
inline constexpr CPoint kInfoLitFace{213, 229};
inline constexpr CPoint kStartGreyFace{0, 254};
inline constexpr CPoint kStartGreyLitFace{106, 254};
inline constexpr std::array<CRect, 5> kFaceCells{{
    CRect(kStartLitFace, kStartButton.Size()),
    CRect(kEndLitFace, kEndButton.Size()),
    CRect(kInfoLitFace, kInfoButton.Size()),
    CRect(kStartGreyFace, kStartButton.Size()),
    CRect(kStartGreyLitFace, kStartButton.Size()),
}};

// Rows of the unit list: the height of "0" in their font plus kRowExtraHeight.
inline constexpr int kRowFontHeight = 14;
inline constexpr int kRowExtraHeight = 5;
inline constexpr int kComboFontHeight = 12;
inline constexpr int kTextFontHeight = 15;

} // namespace FleetBombTargetLayout
