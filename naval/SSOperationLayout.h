#pragma once
// Where the special-mission screen puts things (client coordinates; rectangles left, top, right,
// bottom) and where its sprites lie in its pictures, shared with the generator of the pictures.
#include <span>

#include "platform/Geometry.h"

namespace SSOperationLayout {

inline constexpr const char* kBackgroundPicture = "subspe1.bmp";
// The blink's frames are those of the main map's blinking marker.
inline constexpr const char* kMarkerPicture = "marker1.bmp";

inline constexpr CSize kClientSize(800, 519);
// The map fills the client area; the sprites lie in the rows below it.
inline constexpr CSize kPictureSize(800, 569);

inline constexpr CRect kDateRect(524, 24, 727, 39);
inline constexpr CRect kIndianLossRect(13, 97, 49, 112);
inline constexpr CRect kUsLossRect(677, 97, 713, 112);

// The force lists of the areas 6-9, a force to a row.
inline constexpr CRect kListBoxes[4] = {
    CRect(43, 328, 393, 379),
    CRect(43, 427, 393, 444),
    CRect(412, 328, 762, 430),
    CRect(43, 492, 393, 509),
};
inline constexpr int kListRowHeight = 16;

// The force marker: 16 x 5 in the picture, pure green see-through.
inline constexpr CRect kMarkerSprite(188, 519, 204, 524);
inline constexpr int kKeyColor = 0x00FF00;

// The return button of the map-only mode, its normal and highlighted faces.
inline constexpr CSize kReturnSize(94, 25);
inline constexpr CPoint kReturnNormal(204, 519);
inline constexpr CPoint kReturnLit(298, 519);
inline constexpr CRect kReturnRect(706, 494, 800, 519);

// The choice buttons of the questions: normal and highlighted faces of 77 x 25.
inline constexpr CSize kChoiceSize(77, 25);
inline constexpr CPoint kYesNormal(0, 544);
inline constexpr CPoint kYesLit(77, 544);
inline constexpr CPoint kNoNormal(154, 544);
inline constexpr CPoint kNoLit(231, 544);
inline constexpr CPoint kDetailsNormal(308, 544);
inline constexpr CPoint kDetailsLit(385, 544);
// Yes stands left and details right of the centred no by a button and a quarter.
inline constexpr int kChoiceShift = 77 + 77 / 4;

// The message window: 170 high, OK (77 x 25) centred with its foot 5 above the window's; lines
// 16 apart, 4 in from the top left.
inline constexpr int kMessageHeight = 170;
inline constexpr int kMessageTop = 200;
// A centred message stands in the middle of the band from here to the client bottom.
inline constexpr int kCentredBandTop = 280;
inline constexpr CRect kQuestionRect(402, 436, 796, 516);
inline constexpr CSize kOkSize(77, 25);
inline constexpr int kButtonFootGap = 5;
inline constexpr int kMessageInset = 4;
inline constexpr int kMessageLinePitch = 16;

// The blinking marker: three 16 x 16 frames stacked in "marker1.bmp", each drawn from 5 rows above
// the marker's top, so that it stands round the marker; the blink stays inside the map, 800 x 500.
inline constexpr CSize kBlinkFrameSize(16, 16);
inline constexpr int kBlinkFrames = 3;
inline constexpr int kBlinkRaise = 5;
inline constexpr CRect kBlinkBounds(0, 0, 800, 500);
inline constexpr CSize kMarkerPictureSize(16, 48);

// Marker places, the marker's top left corner. The outbound path is indexed by the turn counter,
// the return path by the turn counter less one, the places in the area by the place in the list.
inline constexpr CPoint kIndianOutbound[] = {{312, 155}, {303, 155}, {296, 155}, {286, 155}};
inline constexpr CPoint kIndianReturn[] = {{286, 155}, {296, 155}, {303, 155}, {312, 155}};
inline constexpr CPoint kIndianInArea[] = {{270, 144}, {268, 152}, {266, 160}};

// The voyage round Africa: three turns at each point.
inline constexpr CPoint kGermanyOutbound[] = {
    {308, 179}, {285, 196}, {285, 196}, {285, 196}, {259, 214}, {259, 214}, {259, 214}, {231, 234},
    {231, 234}, {231, 234}, {190, 240}, {190, 240}, {190, 240}, {148, 240}, {148, 240}, {148, 240},
    {132, 208}, {132, 208}, {132, 208}, {122, 171}, {122, 171}, {122, 171}, {108, 143}, {108, 143},
    {108, 143}, {121, 118}, {121, 118}, {121, 118}, {147, 102}, {147, 102}, {147, 102},
};
inline constexpr CPoint kGermanyReturn[] = {
    {147, 102}, {147, 102}, {147, 102}, {121, 118}, {121, 118}, {121, 118}, {108, 143}, {108, 143},
    {108, 143}, {122, 171}, {122, 171}, {122, 171}, {132, 208}, {132, 208}, {132, 208}, {148, 240},
    {148, 240}, {148, 240}, {190, 240}, {190, 240}, {190, 240}, {231, 234}, {231, 234}, {231, 234},
    {259, 214}, {259, 214}, {259, 214}, {285, 196}, {285, 196}, {285, 196}, {308, 179},
};
inline constexpr CPoint kGermanyInArea[] = {{185, 87}};

inline constexpr CPoint kUsOutbound[] = {{533, 105}, {543, 105}, {543, 105}, {555, 105}, {555, 105},
                                         {566, 105}, {566, 105}, {578, 105}, {578, 105}};
inline constexpr CPoint kUsReturn[] = {{578, 105}, {578, 105}, {566, 105}, {566, 105}, {555, 105},
                                       {555, 105}, {543, 105}, {543, 105}, {533, 105}};
inline constexpr CPoint kUsInArea[] = {{583, 93}, {586, 101}, {588, 109}, {600, 93}, {603, 101}, {606, 109}};

inline constexpr CPoint kPanamaOutbound[] = {{544, 150}, {566, 150}, {566, 150}, {590, 150}, {590, 150}, {614, 150},
                                             {614, 150}, {639, 150}, {639, 150}, {663, 150}, {663, 150}};
inline constexpr CPoint kPanamaReturn[] = {{663, 150}, {663, 150}, {639, 150}, {639, 150}, {614, 150}, {614, 150},
                                           {590, 150}, {590, 150}, {566, 150}, {566, 150}, {544, 150}};
inline constexpr CPoint kPanamaInArea[] = {{690, 150}};

struct MarkerPaths {
    std::span<const CPoint> outbound;
    std::span<const CPoint> inArea;
    std::span<const CPoint> returning;
};
inline constexpr MarkerPaths kMarkerPaths[4] = {
    {kIndianOutbound, kIndianInArea, kIndianReturn},
    {kGermanyOutbound, kGermanyInArea, kGermanyReturn},
    {kUsOutbound, kUsInArea, kUsReturn},
    {kPanamaOutbound, kPanamaInArea, kPanamaReturn},
};

// The four areas as the picture shows them (drawn round the places in the area).
inline constexpr CRect kAreaFrames[4] = {
    CRect(252, 132, 294, 180),
    CRect(170, 74, 214, 106),
    CRect(574, 84, 630, 122),
    CRect(678, 136, 718, 168),
};

} // namespace SSOperationLayout
