#pragma once
// The strategic bombing target dialog's picture, "bombsel3.bmp", and every rectangle the dialog
// takes from it: the 212 x 196 face with one city button per target (the city's name is part of
// the picture), a data button beside each, the selection marks, give-up and OK; right of the face
// the lit data, give-up and OK buttons and the disabled OK; below it per target row the lit, the
// refused and the refused-and-lit city button. The dialog and the picture generator both draw from
// these. Rectangles exclude their right and bottom edges.
#include <array>

#include "platform/Geometry.h"
#include "platform/Types.h"

namespace BombTargetLayout {

inline constexpr UINT kTemplateId = 241;
inline constexpr const char* kCaption = "戦略爆撃目標選択";
inline constexpr const char* kPicture = "bombsel3.bmp";
inline constexpr CSize kClientSize{212, 196};
inline constexpr CSize kPictureSize{414, 343};

inline constexpr int kTargetRows = 7;
inline constexpr int kRowPitch = 22;
constexpr CRect TargetButton(int row) { return CRect(9, 6 + kRowPitch * row, 147, 27 + kRowPitch * row); }
constexpr CRect DataButton(int row) { return CRect(147, 6 + kRowPitch * row, 203, 27 + kRowPitch * row); }
constexpr CRect SelectionMark(int row) { return CRect(14, 11 + kRowPitch * row, 22, 22 + kRowPitch * row); }
inline constexpr CRect kGiveUpButton{9, 167, 103, 192};
inline constexpr CRect kOkButton{108, 167, 202, 192};

// Outside the face: a target row's city button lit, refused, and refused and lit.
inline constexpr int kRowFaceTop = 196;
inline constexpr int kRowFacePitch = 21;
inline constexpr CSize kTargetFaceSize{138, 21};
constexpr CPoint TargetLitFace(int row) { return CPoint(0, kRowFaceTop + kRowFacePitch * row); }
constexpr CPoint TargetRefusedFace(int row) { return CPoint(138, kRowFaceTop + kRowFacePitch * row); }
constexpr CPoint TargetRefusedLitFace(int row) { return CPoint(276, kRowFaceTop + kRowFacePitch * row); }
inline constexpr CPoint kDataLitFace{211, 125};
inline constexpr CPoint kGiveUpLitFace{211, 146};
inline constexpr CPoint kOkLitFace{305, 146};
inline constexpr CPoint kOkDisabledFace{305, 171};
inline constexpr CSize kDataFaceSize{56, 21};
inline constexpr CSize kEndFaceSize{94, 25};

inline constexpr std::array<CRect, 4 + 3 * kTargetRows> kFaceCells{{
    CRect(kDataLitFace, kDataFaceSize),
    CRect(kGiveUpLitFace, kEndFaceSize),
    CRect(kOkLitFace, kEndFaceSize),
    CRect(kOkDisabledFace, kEndFaceSize),
    CRect(TargetLitFace(0), kTargetFaceSize),
    CRect(TargetLitFace(1), kTargetFaceSize),
    CRect(TargetLitFace(2), kTargetFaceSize),
    CRect(TargetLitFace(3), kTargetFaceSize),
    CRect(TargetLitFace(4), kTargetFaceSize),
    CRect(TargetLitFace(5), kTargetFaceSize),
    CRect(TargetLitFace(6), kTargetFaceSize),
    CRect(TargetRefusedFace(0), kTargetFaceSize),
    CRect(TargetRefusedFace(1), kTargetFaceSize),
    CRect(TargetRefusedFace(2), kTargetFaceSize),
    CRect(TargetRefusedFace(3), kTargetFaceSize),
    CRect(TargetRefusedFace(4), kTargetFaceSize),
    CRect(TargetRefusedFace(5), kTargetFaceSize),
    CRect(TargetRefusedFace(6), kTargetFaceSize),
    CRect(TargetRefusedLitFace(0), kTargetFaceSize),
    CRect(TargetRefusedLitFace(1), kTargetFaceSize),
    CRect(TargetRefusedLitFace(2), kTargetFaceSize),
    CRect(TargetRefusedLitFace(3), kTargetFaceSize),
    CRect(TargetRefusedLitFace(4), kTargetFaceSize),
    CRect(TargetRefusedLitFace(5), kTargetFaceSize),
    CRect(TargetRefusedLitFace(6), kTargetFaceSize),
}};

} // namespace BombTargetLayout
