#pragma once
// Where the aircraft production screen draws and hit-tests, and its pictures. "airpro1.bmp" is
// 800 wide: the client shows its top 519 rows; the strip below holds the lit row button, the empty
// row, the occupied row, the lit end, extension and scrap buttons, the greyed extension and the lit
// and greyed register and apply buttons. For the army the corner of "airpro2.bmp" goes over the
// title. Rectangles exclude their right and bottom edges; row i is 0..8.
#include <array>

#include "platform/Geometry.h"

namespace AirProductLayout {

inline constexpr const char* kPicture = "airpro1.bmp";
inline constexpr const char* kArmyTitlePicture = "airpro2.bmp";
inline constexpr CSize kPictureSize{800, 568};
inline constexpr CSize kArmyTitleSize{362, 38};
inline constexpr CRect kArmyTitleFrom{0, 0, 362, 38};
inline constexpr CRect kArmyTitleTo{6, 6, 368, 44};

inline constexpr int kRows = 9;
inline constexpr int kRowStep = 18;

inline constexpr CRect kDate{462, 21, 665, 36};
inline constexpr CRect kBaseName{567, 73, 624, 88};
inline constexpr CRect kFactoryScale{595, 95, 626, 110};
inline constexpr CRect kCivicLevel{595, 112, 626, 127};
inline constexpr CRect kCapacity{595, 129, 626, 144};
inline constexpr CRect kManHours{702, 95, 764, 110};
inline constexpr CRect kIron{702, 112, 764, 127};
inline constexpr CRect kAluminium{702, 129, 764, 144};
inline constexpr CRect kExtensionButton{632, 71, 680, 90};
constexpr CRect RowText(int column, int row) {
    constexpr int left[4] = {32, 122, 212, 259};
    constexpr int right[4] = {116, 206, 249, 296};
    return CRect(left[column], 309 + kRowStep * row, right[column], 324 + kRowStep * row);
}
constexpr CRect RowButton(int row) { return CRect(299, 307 + kRowStep * row, 365, 326 + kRowStep * row); }
inline constexpr CRect kAirfieldLine{80, 474, 207, 489};
inline constexpr CRect kScrapButton{283, 473, 367, 492};
inline constexpr CRect kRegisterButton{505, 476, 597, 499};
inline constexpr CRect kApplyButton{598, 476, 690, 499};
inline constexpr CRect kEndButton{700, 475, 794, 500};
inline constexpr CRect kNoticeLine{1, 500, 701, 519};
// The pattern area: two columns of five lines.
inline constexpr CRect kPatternArea{509, 178, 769, 258};
inline constexpr int kPatternColumnWidth = 130;
inline constexpr int kPatternLineHeight = 16;
constexpr CRect PatternLine(int i) {
    const int left = kPatternArea.left + kPatternColumnWidth * (i / 5);
    const int top = kPatternArea.top + kPatternLineHeight * (i % 5);
    return CRect(left, top, left + kPatternColumnWidth, top + kPatternLineHeight);
}
// The controls.
inline constexpr CRect kTypeList{27, 95, 494, 258};
inline constexpr CRect kFilter{404, 51, 494, 258};

// The strip below the client area.
inline constexpr CPoint kRowLitFace{414, 519};
inline constexpr CRect kOccupiedRowFace{480, 519, 546, 538};
inline constexpr CRect kEmptyRowFace{414, 538, 480, 557};
inline constexpr CPoint kEndLitFace{188, 519};
inline constexpr CPoint kExtensionLitFace{366, 519};
inline constexpr CRect kExtensionDisabledFace{366, 538, 414, 557};
inline constexpr CPoint kRegisterLitFace{1, 520};
inline constexpr CPoint kRegisterDisabledFace{1, 545};
inline constexpr CPoint kApplyLitFace{95, 520};
inline constexpr CPoint kApplyDisabledFace{95, 545};
inline constexpr CPoint kScrapLitFace{282, 519};
inline constexpr CSize kRowFaceSize{66, 19};
inline constexpr CSize kEndFaceSize{94, 25};
inline constexpr CSize kExtensionFaceSize{48, 19};
inline constexpr CSize kPatternFaceSize{92, 23};
inline constexpr CSize kScrapFaceSize{84, 19};
inline constexpr std::array<CRect, 11> kFaceCells{
    {CRect(kRowLitFace, kRowFaceSize), kOccupiedRowFace, kEmptyRowFace, CRect(kEndLitFace, kEndFaceSize),
     CRect(kExtensionLitFace, kExtensionFaceSize), kExtensionDisabledFace, CRect(kRegisterLitFace, kPatternFaceSize),
     CRect(kRegisterDisabledFace, kPatternFaceSize), CRect(kApplyLitFace, kPatternFaceSize),
     CRect(kApplyDisabledFace, kPatternFaceSize),
     CRect(kScrapLitFace, kScrapFaceSize)}};

} // namespace AirProductLayout
