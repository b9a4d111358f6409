/*
 * Holds the pixel geometry of two pictures, one namespace for each. Both namespaces define names
 * such as kPicture and kPictureSize, so a source file should open only one of them with a using
 * directive. A button has a rectangle on the visible screen and, elsewhere in the same picture,
 * faces of the same size that are copied over it. Row and line positions are computed from an
 * index, which lets painting, hit testing and invalidation share one formula.
 */
#pragma once
// The pictures of the tank production screen, "tnkpro1.bmp", and of its count dialog,
// "tnkpro1a.bmp", with every rectangle the screen, the dialog and the picture generator take from
// them. Rectangles exclude their right and bottom edges. Below each visible area lie the lit,
// hovered and disabled faces of the buttons.
#include <array>

#include "platform/Geometry.h"
#include "platform/Types.h"

namespace TankProductLayout {

inline constexpr const char* kPicture = "tnkpro1.bmp";
inline constexpr CSize kPictureSize{800, 568};

// Texts of the factory.
inline constexpr CRect kDate{462, 21, 665, 36};
inline constexpr CRect kBaseName{518, 73, 575, 88};
inline constexpr CRect kFactoryScale{546, 95, 577, 110};
inline constexpr CRect kCivicLevel{546, 112, 577, 127};
inline constexpr CRect kCapacity{546, 129, 577, 144};
inline constexpr CRect kManHours{653, 95, 715, 110};
inline constexpr CRect kIron{653, 112, 715, 127};

// Controls.
inline constexpr CRect kTypeList{27, 95, 445, 258};
// The height given for a drop-down combo box includes its opened list, so the closed box is much
// lower than this rectangle.
inline constexpr CRect kKindFilter{339, 51, 445, 258};
inline constexpr UINT kTypeListId = 1281;
inline constexpr UINT kKindFilterId = 1282;

// The garrison rows, i = 0..7.
inline constexpr int kRows = 8;
inline constexpr int kRowStep = 18;
// The text is 15 pixels high in a step of 18: row 0 runs from y 309 to 324, row 7 from 435 to 450.
constexpr CRect RowText(int left, int right, int row) {
    return CRect(left, 309 + kRowStep * row, right, 324 + kRowStep * row);
}
constexpr CRect RowName(int row) { return RowText(32, 132, row); }
constexpr CRect RowKind(int row) { return RowText(138, 206, row); }
constexpr CRect RowNotMoved(int row) { return RowText(212, 249, row); }
constexpr CRect RowMoved(int row) { return RowText(259, 296, row); }
constexpr CRect RowButton(int row) { return CRect(299, 307 + kRowStep * row, 365, 326 + kRowStep * row); }
inline constexpr CRect kGarrisonLine{65, 456, 192, 471};

// The pattern lines: two columns of five.
inline constexpr CRect kPatternArea{460, 178, 720, 258};
inline constexpr int kPatternColumnWidth = 130;
inline constexpr int kPatternRowHeight = 16;
// Fills a column downwards before moving right: i = 7 is column 1, row 2, giving left 590, top
// 210, right 720, bottom 226.
constexpr CRect PatternLine(int i) {
    return CRect(kPatternArea.left + kPatternColumnWidth * (i / 5), kPatternArea.top + kPatternRowHeight * (i % 5),
                 kPatternArea.left + kPatternColumnWidth * (i / 5 + 1),
                 kPatternArea.top + kPatternRowHeight * (i % 5 + 1));
}

// Buttons.
inline constexpr CRect kExtensionButton{583, 71, 631, 90};
inline constexpr CRect kDisbandButton{283, 455, 367, 474};
inline constexpr CRect kRegisterButton{505, 476, 597, 499};
inline constexpr CRect kApplyButton{598, 476, 690, 499};
inline constexpr CRect kEndButton{700, 475, 794, 500};
inline constexpr CRect kNoticeLine{1, 500, 701, 519};

// Faces in the strip below the visible area.
inline constexpr CPoint kRowButtonFace{480, 519};   // a row that shows a type
// Must stay as large as kRowButtonSize, 66 by 19, because it replaces the other row face in the
// same place.
inline constexpr CRect kEmptyRowFace{414, 538, 480, 557};
inline constexpr CPoint kRowButtonLitFace{414, 519};
inline constexpr CSize kRowButtonSize{66, 19};
inline constexpr CPoint kEndLitFace{188, 519};
inline constexpr CSize kEndSize{94, 25};
inline constexpr CPoint kExtensionLitFace{366, 519};
inline constexpr CPoint kExtensionDisabledFace{366, 538};
inline constexpr CSize kExtensionSize{48, 19};
inline constexpr CPoint kRegisterLitFace{1, 520};
inline constexpr CPoint kRegisterDisabledFace{1, 545};
inline constexpr CPoint kApplyLitFace{95, 520};
inline constexpr CPoint kApplyDisabledFace{95, 545};
// Shared by the register and apply buttons, both 92 by 23. Their disabled faces start at 545 and
// end at 568, the very bottom of the picture.
inline constexpr CSize kPatternButtonSize{92, 23};
inline constexpr CPoint kDisbandLitFace{282, 519};
inline constexpr CSize kDisbandSize{84, 19};

} // namespace TankProductLayout

namespace TankProductDlgLayout {

inline constexpr UINT kTemplateId = 233;
inline constexpr const char* kCaption = "戦車生産";
inline constexpr const char* kPicture = "tnkpro1a.bmp";
inline constexpr CSize kClientSize{291, 178};
// The 50 pixels below the client area hold two rows of faces, each 25 high.
inline constexpr CSize kPictureSize{291, 228};
inline constexpr UINT kNumberEditId = 1000;

inline constexpr CRect kNumberEdit{83, 49, 126, 64};
inline constexpr CRect kTypeName{83, 32, 173, 47};
inline constexpr CRect kMaximumLine{20, 66, 173, 81};
inline constexpr CRect kManHoursAvailable{54, 132, 122, 147};
inline constexpr CRect kIronAvailable{54, 149, 122, 164};
inline constexpr CRect kManHoursNeeded{126, 132, 160, 147};
inline constexpr CRect kIronNeeded{126, 149, 160, 164};
inline constexpr CRect kManHoursLeft{186, 132, 246, 147};
inline constexpr CRect kIronLeft{186, 149, 246, 164};

inline constexpr CRect kOkButton{188, 26, 282, 51};
inline constexpr CRect kCancelButton{188, 56, 282, 81};

// Below the face.
inline constexpr CSize kButtonFaceSize{94, 25};
// The cancel face covers columns 0 to 93, so column 93 is part of both lit faces.
inline constexpr CPoint kOkLitFace{93, 178};
inline constexpr CPoint kOkDisabledFace{93, 203};
inline constexpr CPoint kCancelLitFace{0, 178};
inline constexpr std::array<CRect, 3> kFaceCells{{CRect(kOkLitFace, kButtonFaceSize),
                                                  CRect(kOkDisabledFace, kButtonFaceSize),
                                                  CRect(kCancelLitFace, kButtonFaceSize)}};

} // namespace TankProductDlgLayout
