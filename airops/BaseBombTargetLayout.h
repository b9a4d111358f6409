#pragma once
// The base raid target dialog's picture, "bombsel1.bmp", and every rectangle the dialog takes
// from it: the 383 x 249 face with the target name, the base button, the raid kind, the slot list
// well, the aircraft picture frame, the loadout, the five attack kind buttons with their marks,
// the ship count field and its range, the ship kind combo and the attack and end buttons; below
// the face the refused and lit faces. The dialog and the picture generator both draw from these.
// Rectangles exclude their right and bottom edges.
#include <array>

#include "platform/Geometry.h"
#include "platform/Types.h"

namespace BaseBombTargetLayout {

inline constexpr UINT kTemplateId = 215;
inline constexpr UINT kSlotListId = 1372;
inline constexpr UINT kShipKindComboId = 1374;
inline constexpr UINT kCountEditId = 1000;
inline constexpr const char* kCaption = "爆撃目標選択";
inline constexpr const char* kPicture = "bombsel1.bmp";
// The frame the slot's aircraft is composed into, and the aircraft pictures drawn in it.
inline constexpr const char* kSlotFramePicture = "airdev3.bmp";
inline constexpr const char* kSlotSymbolPicture = "airsym%d.bmp";
inline constexpr CSize kClientSize{383, 249};
inline constexpr CSize kPictureSize{383, 341};

inline constexpr CRect kTargetName{48, 32, 145, 47};
inline constexpr CRect kBaseButton{153, 30, 219, 49};
inline constexpr CRect kRaidKind{283, 32, 367, 47};
inline constexpr CRect kSlotList{14, 67, 160, 145};
inline constexpr CRect kSlotFrame{165, 68, 368, 118};
inline constexpr CRect kLoadout{209, 121, 324, 139};
// Units, factory, airfield, fortification, port.
inline constexpr std::array<CRect, 5> kKindButtons{{
    CRect(105, 152, 199, 173),
    CRect(12, 172, 106, 193),
    CRect(105, 172, 199, 193),
    CRect(12, 192, 106, 213),
    CRect(105, 192, 199, 213),
}};
inline constexpr CSize kKindButtonSize{94, 21};
inline constexpr CSize kMarkSize{6, 9};
inline constexpr std::array<CPoint, 5> kKindMarks{{{111, 158}, {18, 178}, {111, 178}, {18, 198}, {111, 198}}};
inline constexpr CRect kCountEdit{271, 155, 310, 170};
inline constexpr CRect kCountRange{314, 155, 369, 170};
// With its drop-down.
inline constexpr CRect kShipKindCombo{271, 173, 371, 373};
inline constexpr CRect kAttackButton{161, 220, 268, 245};
inline constexpr CRect kEndButton{267, 220, 374, 245};
inline constexpr const char* kKindCaptions[5] = {"部隊", "工場", "飛行場", "陣地", "港"};

// Below the face: the top-left corners of the faces; each is the size of its button. The refused
// kind faces come first, the lit ones beside them.
inline constexpr std::array<CPoint, 5> kKindRefusedFaces{{{0, 249}, {94, 249}, {188, 249}, {282, 249}, {0, 270}}};
inline constexpr std::array<CPoint, 5> kKindLitFaces{{{94, 270}, {188, 270}, {282, 270}, {0, 291}, {94, 291}}};
inline constexpr CPoint kAttackRefusedFace{188, 291};
inline constexpr CPoint kBaseLitFace{295, 291};
inline constexpr CPoint kMarkFace{361, 291};
inline constexpr CPoint kAttackLitFace{0, 316};
inline constexpr CPoint kEndLitFace{107, 316};
inline constexpr std::array<CRect, 15> kFaceCells{{
    CRect(kKindRefusedFaces[0], kKindButtonSize),
    CRect(kKindRefusedFaces[1], kKindButtonSize),
    CRect(kKindRefusedFaces[2], kKindButtonSize),
    CRect(kKindRefusedFaces[3], kKindButtonSize),
    CRect(kKindRefusedFaces[4], kKindButtonSize),
    CRect(kKindLitFaces[0], kKindButtonSize),
    CRect(kKindLitFaces[1], kKindButtonSize),
    CRect(kKindLitFaces[2], kKindButtonSize),
    CRect(kKindLitFaces[3], kKindButtonSize),
    CRect(kKindLitFaces[4], kKindButtonSize),
    CRect(kAttackRefusedFace, kAttackButton.Size()),
    CRect(kBaseLitFace, kBaseButton.Size()),
    CRect(kMarkFace, kMarkSize),
    CRect(kAttackLitFace, kAttackButton.Size()),
    CRect(kEndLitFace, kEndButton.Size()),
}};

// Rows of the slot list: the height of "0" in their font plus kRowExtraHeight.
inline constexpr int kRowFontHeight = 14;
inline constexpr int kRowExtraHeight = 5;
inline constexpr int kComboFontHeight = 12;
inline constexpr int kTextFontHeight = 15;

} // namespace BaseBombTargetLayout
