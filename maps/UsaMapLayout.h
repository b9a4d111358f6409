#pragma once
// The US-mainland map's picture "usamap1.bmp" and every rectangle the view writes into it: the
// 800 x 519 map, the two faces of the return button below it, and the boxes of the twelve values.
// The view and the picture generator both draw from these, so the boxes and their labels agree.
//
// Rectangles exclude their right and bottom edges.
#include "maps/UsaMapRules.h"
#include "platform/Geometry.h"

namespace UsaMapLayout {

inline constexpr const char* kPicture = "usamap1.bmp";
inline constexpr CSize kMapSize{800, 519};
// The return button's faces at y = 519: normal at x = 0, lit at x = 94.
inline constexpr CSize kButtonFace{94, 25};
inline constexpr CRect kButtonNormalFace{0, 519, 94, 544};
inline constexpr CRect kButtonLitFace{94, 519, 188, 544};
inline constexpr CSize kPictureSize{800, 544};
// Where the button stands on the map in the information mode.
inline constexpr CRect kButtonRect{353, 474, 447, 499};

// The value boxes, in the order of UsaMapRules::Text; the weather boxes are centred, the others
// right-aligned.
inline constexpr CRect kValueBoxes[UsaMapRules::kTextCount] = {
    {170, 62, 212, 77},                         // ｼｱﾄﾙ
    {95, 173, 137, 188},                        // ｻｸﾗﾒﾝﾄ
    {190, 282, 232, 297},                       // ｻﾝﾃﾞｨｴｺﾞ
    {672, 337, 709, 352},                       // war will
    {672, 354, 709, 369},                       // public opinion
    {688, 392, 729, 407},                       // aircraft plants
    {736, 392, 777, 407}, {688, 409, 729, 424}, // tank factories
    {736, 409, 777, 424}, {688, 426, 729, 441}, // naval yards
    {736, 426, 777, 441}, {691, 464, 725, 479}, // shipping loss
};
inline constexpr int kWeatherBoxCount = 3;

// The reveal grows by this many rows a tick of this period.
inline constexpr int kRevealStep = 10;
inline constexpr int kRevealPeriodMs = 10;
// Every 16th tick paints at once.
inline constexpr int kForcedPaintTicks = 16;

} // namespace UsaMapLayout
