#pragma once
// Where the land battle screen draws: its background "btlbg5.bmp" with the small pictures kept
// below the shown part, the texts, the two unit tables, the map panels, the command pictures and
// the two buttons. The screen and the picture generator both read these, so the art and the code
// agree. Client coordinates of the screen; rectangles exclude their right and bottom edges.
#include "platform/Geometry.h"

namespace LandBattleLayout {

inline constexpr CSize kClientSize{800, 519};

// ---- "btlbg5.bmp": the screen, and below its 519 shown rows the pictures it copies in
inline constexpr const char* kBackground = "btlbg5.bmp";
inline constexpr CSize kBackgroundSize{800, 570};
inline constexpr CRect kLandingMarkFace{507, 519, 659, 570};
inline constexpr int kRoundPictureCount = 4;
inline constexpr CSize kRoundPictureSize{120, 21};
// Rounds 1 to 4.
inline constexpr CPoint kRoundFaces[kRoundPictureCount] = {{267, 519}, {267, 540}, {387, 519}, {387, 540}};
inline constexpr CRect kCommandButtonLitFace{0, 519, 94, 544};
inline constexpr CRect kExecuteButtonLitFace{94, 519, 188, 544};
inline constexpr CRect kAirborneAssaultFace{188, 519, 267, 544};
inline constexpr CRect kAirborneTroopsFace{188, 544, 267, 569};

// ---- the screen
inline constexpr CRect kBaseName{289, 12, 409, 32};
inline constexpr CRect kLandingMark{123, 7, 275, 58};
inline constexpr CRect kRoundNumber{293, 39, 413, 60};
inline constexpr CRect kAttackerFlag{672, 13, 695, 29};
inline constexpr CRect kDefenderFlag{672, 273, 695, 289};
inline constexpr CRect kMapPanel{131, 67, 411, 347};
inline constexpr CRect kOverviewPanel{239, 357, 413, 465};

// The unit tables: 8 rows a side, 17 pixels apart, in five columns.
inline constexpr int kTableRows = 8;
inline constexpr int kTableRowPitch = 17;
inline constexpr int kTableRowHeight = 15;
// Top of the first row, attacker and defender.
inline constexpr int kTableTop[2] = {53, 313};
inline constexpr int kColumnCount = 5;
// Short name (left-aligned), anti-personnel, anti-tank, durability and count (right-aligned).
inline constexpr int kColumnLeft[kColumnCount] = {436, 539, 581, 622, 663};
inline constexpr int kColumnRight[kColumnCount] = {534, 576, 618, 659, 694};
constexpr CRect TableCell(int side, int row, int column) {
    const int top = kTableTop[side] + kTableRowPitch * row;
    return CRect(kColumnLeft[column], top, kColumnRight[column], top + kTableRowHeight);
}

// Per side (attacker 0, defender 1).
inline constexpr CRect kMorale[2] = {{515, 194, 543, 209}, {515, 454, 543, 469}};
inline constexpr CRect kAmmunition[2] = {{598, 194, 662, 209}, {598, 454, 662, 469}};
inline constexpr CRect kSourceName{486, 212, 607, 227};
// The command pictures; each is the anchor its command pop-up opens over.
inline constexpr CRect kCommandPicture[2] = {{430, 231, 540, 255}, {587, 246, 697, 270}};

// The base's circumstances, centred.
inline constexpr CRect kApproach{171, 362, 219, 377};
inline constexpr CRect kWeather{171, 379, 219, 394};
inline constexpr CRect kTerrain{171, 396, 219, 411};
inline constexpr CRect kFortificationScale{171, 413, 219, 428};
inline constexpr CRect kAirborneAssaultLabel{129, 444, 204, 465};
inline constexpr CRect kAirborneTroopsLabel{129, 471, 204, 492};
inline constexpr CRect kFortificationRatio{515, 472, 543, 487};
inline constexpr CRect kDurabilityModifier{634, 472, 662, 486};

// The buttons are drawn over these; the hover test uses the narrower command rectangle, so the
// shared column belongs to the execute button.
inline constexpr CRect kCommandButton{229, 474, 323, 499};
inline constexpr CRect kExecuteButton{322, 474, 416, 499};
inline constexpr CRect kCommandButtonHover{229, 474, 322, 499};
inline constexpr CRect kHelpLine{2, 500, 792, 519};

} // namespace LandBattleLayout
