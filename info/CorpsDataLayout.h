#pragma once
// The land-weapon data sheet, "landback1.bmp": the 640 x 362 sheet over the rows of its button
// faces and the infantry's label. The view and the picture generator share these places.
#include "platform/Geometry.h"

namespace CorpsDataLayout {

inline constexpr const char* kSheetPicture = "landback1.bmp";
inline constexpr CSize kSheetSize(640, 362);
inline constexpr CSize kPictureSize(640, 412);

// The type's picture band at the top of the sheet.
inline constexpr CRect kPictureBand(0, 0, 640, 158);

// Buttons, 94 x 25 in one row; previous and next share the column x = 350.
inline constexpr CRect kHistory(164, 337, 258, 362);
inline constexpr CRect kPrevious(257, 337, 351, 362);
inline constexpr CRect kNext(350, 337, 444, 362);
inline constexpr CRect kPositionList(443, 337, 537, 362);
inline constexpr CRect kClose(546, 337, 640, 362);
inline constexpr CPoint kHistoryFace(0, 362);
inline constexpr CPoint kPreviousFace(94, 362);
inline constexpr CPoint kNextFace(188, 362);
inline constexpr CPoint kPositionListFace(282, 362);
inline constexpr CPoint kPositionListDisabledFace(282, 387);
inline constexpr CPoint kCloseFace(376, 362);

// An infantry kind's label left of its man-hours value, over the vehicles' label.
inline constexpr CRect kInfantryLabelFace(470, 362, 512, 381);
inline constexpr CPoint kManHoursLabel(314, 229);

// Texts.
inline constexpr CRect kTitle(12, 172, 255, 194);
inline constexpr CRect kShortName(62, 231, 158, 246);
inline constexpr CRect kNation(62, 248, 158, 263);
inline constexpr CRect kVehicleKind(62, 265, 158, 280);
inline constexpr CRect kAmphibious(92, 282, 129, 297);
inline constexpr CRect kAntiTank(261, 232, 292, 247);
inline constexpr CRect kAntiPersonnel(261, 249, 292, 264);
inline constexpr CRect kAntiAir(261, 266, 292, 281);
inline constexpr CRect kSecurity(261, 283, 292, 298);
inline constexpr CRect kDurability(261, 300, 292, 315);
inline constexpr CRect kManHours(356, 231, 405, 246);
inline constexpr CRect kIron(356, 248, 405, 263);
inline constexpr CRect kAirTransport(490, 231, 525, 246);
inline constexpr CRect kSeaTransport(490, 248, 525, 263);
inline constexpr CRect kDevelopmentStatus(381, 279, 525, 294);
inline constexpr CRect kDevelopmentTime(381, 296, 525, 311);

} // namespace CorpsDataLayout
