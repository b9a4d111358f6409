#pragma once
// The picture of the landing force dialog, "orgback9.bmp", and every rectangle the dialog takes
// from it: the 687 x 478 face with the fleet and the target, the current ship's two cargo rows, the
// force (or the target's garrison) on the right, the target's facts and the ship list below; and
// under the face the lit take-all, Cancel and OK, the disabled OK, the lit name or data button, the
// material marker, the plain data button and the lit force and garrison buttons. The caption plates
// come from "orgsub4.bmp", the weather icon from "weather1.bmp". The dialog and the picture
// generator both draw from these. Rectangles exclude their right and bottom edges; cargo row r is
// 0..1, force row i 0..7.
#include <array>

#include "platform/Geometry.h"
#include "platform/Types.h"

namespace LandingOrganizeLayout {

inline constexpr const char* kPicture = "orgback9.bmp";
inline constexpr CSize kClientSize{687, 478};
inline constexpr CSize kPictureSize{687, 528};
inline constexpr int kCargoRows = 2;
inline constexpr int kForceRows = 8;
inline constexpr int kRowStep = 18;
inline constexpr unsigned kShipListId = 1364;
inline constexpr int kFirstEditId = 1000;

// The caption plates: three of 365 x 38 stacked; row 0 joins a battle going on, row 2 is the
// co-operative attack of an airborne mission.
inline constexpr const char* kCaptionPicture = "orgsub4.bmp";
inline constexpr CSize kCaptionPlate{365, 38};
inline constexpr int kCaptionJoin = 0;
inline constexpr int kCaptionCooperative = 2;
inline constexpr CPoint kCaptionAt{6, 6};
inline constexpr CPoint kWeatherAt{492, 46};

inline constexpr CRect kFleetName{61, 84, 174, 99};
inline constexpr CRect kFleetButton{178, 82, 244, 101};
inline constexpr CRect kTargetName{368, 84, 469, 99};
inline constexpr CRect kTargetButton{474, 82, 540, 101};

constexpr CRect RowRect(int left, int right, int top, int bottom, int row) {
    return CRect(left, top + kRowStep * row, right, bottom + kRowStep * row);
}
constexpr CRect CargoName(int row) { return RowRect(14, 108, 153, 168, row); }
constexpr CRect CargoAmount(int row) { return RowRect(111, 169, 153, 168, row); }
constexpr CRect CargoEdit(int row) { return RowRect(172, 231, 153, 168, row); }
constexpr CRect CargoButton(int row) { return RowRect(234, 300, 151, 170, row); }
constexpr CRect ForceName(int row) { return RowRect(320, 414, 153, 168, row); }
constexpr CRect ForceCount(int row) { return RowRect(417, 475, 153, 168, row); }
constexpr CRect ForceButton(int row) { return RowRect(478, 544, 151, 170, row); }

inline constexpr CRect kMessageArea{8, 195, 301, 280};
inline constexpr CRect kForceAmmo{417, 299, 475, 314};
// The target's region, weather, approach, terrain, area and fortification, one under another.
inline constexpr int kFactCount = 6;
constexpr CRect TargetFact(int index) { return CRect(591, 114 + 17 * index, 657, 129 + 17 * index); }
inline constexpr CRect kForceViewButton{555, 229, 668, 254};
inline constexpr CRect kForceLamp{562, 236, 569, 247};
inline constexpr CRect kGarrisonViewButton{555, 260, 668, 285};
inline constexpr CRect kGarrisonLamp{562, 267, 569, 278};
inline constexpr CRect kShipList{11, 368, 504, 469};
inline constexpr CRect kTakeAllButton{593, 387, 687, 412};
inline constexpr CRect kCancelButton{593, 420, 687, 445};
inline constexpr CRect kOkButton{593, 453, 687, 478};

// Below the face.
inline constexpr CSize kButtonFaceSize{94, 25};
inline constexpr CSize kDataFaceSize{66, 19};
inline constexpr CSize kViewFaceSize{113, 25};
inline constexpr CPoint kTakeAllLitFace{0, 478};
inline constexpr CPoint kCancelLitFace{94, 478};
inline constexpr CPoint kOkLitFace{188, 478};
inline constexpr CPoint kOkDisabledFace{188, 503};
inline constexpr CPoint kDataLitFace{282, 478};
inline constexpr CPoint kMaterialMarker{282, 497};
inline constexpr CPoint kDataPlainFace{348, 478};
inline constexpr CPoint kForceViewLitFace{414, 478};
inline constexpr CPoint kGarrisonViewLitFace{527, 478};
inline constexpr std::array<CRect, 9> kFaceCells{
    {CRect(kTakeAllLitFace, kButtonFaceSize), CRect(kCancelLitFace, kButtonFaceSize), CRect(kOkLitFace, kButtonFaceSize),
     CRect(kOkDisabledFace, kButtonFaceSize), CRect(kDataLitFace, kDataFaceSize), CRect(kMaterialMarker, kDataFaceSize),
     CRect(kDataPlainFace, kDataFaceSize), CRect(kForceViewLitFace, kViewFaceSize),
     CRect(kGarrisonViewLitFace, kViewFaceSize)}};

} // namespace LandingOrganizeLayout
