#pragma once
// Where the sea battle screen draws: its pictures, the range diagram and its markers, the texts,
// the places of the ship lines and the panel with its continue button. The view and the picture
// generator both read these, so the art and the code agree. Rectangles exclude their right and
// bottom edges.
#include "platform/Geometry.h"
#include "shell/ShipSymbolLayout.h"

namespace SeaBattleLayout {

inline constexpr CSize kClientSize{800, 519};

// The scene, "btlbg3a.bmp" by day and "btlbg3b.bmp" at night, with the labels of the texts.
inline constexpr const char* kBackgroundDay = "btlbg3a.bmp";
inline constexpr const char* kBackgroundNight = "btlbg3b.bmp";

// The range diagram and its two markers: the end marker stands over the last round, the moving
// marker under the current one, advancing a pixel per approach tick.
inline constexpr const char* kDiagram = "fltbtl5.bmp";
inline constexpr CSize kDiagramSize{263, 99};
inline constexpr CPoint kDiagramAt{3, 68};
inline constexpr int kMarkerFirstX = 26;
inline constexpr int kMarkerStep = 11;
inline constexpr int kMovingMarkerY = 22;
inline constexpr int kEndMarkerY = 3;
inline constexpr CSize kMarkerSize{9, 12};
// The diagram's scale: round r's tick stands at the marker's x plus half a marker.
inline constexpr int kDiagramRounds = 19;

// The lines: Japan on the left half, the Allies on the right. Large warships stand in two columns
// of ten with their name labels, small ships and merchant hulls in four columns of five.
inline constexpr int kSideLeft[2] = {8, 408};
inline constexpr int kLinesTop = 176;
inline constexpr int kRowPitch = 16;
inline constexpr int kLargeColumnPitch = 192;
inline constexpr int kLargeRows = 10;
inline constexpr int kSmallColumnPitch = 96;
inline constexpr int kSmallRows = 5;
inline constexpr int kSmallTop = kLinesTop + kLargeRows * kRowPitch + 6;
inline constexpr int kMerchantTop = kSmallTop + kSmallRows * kRowPitch + 6;
// A name label stands right of its ship's mark (which begins 11 pixels left of the symbol).
inline constexpr CSize kNameLabelSize{84, 12};
inline constexpr int kNameLabelOffsetX = ShipSymbolLayout::kMarkSize.cx - ShipSymbolLayout::kMarkOffset + 1;

// Texts over the labels of the picture. Per side: the force's name, its choice on meeting the
// enemy and its slowest battle speed.
inline constexpr CRect kForceName[2] = {{8, 6, 392, 26}, {408, 6, 792, 26}};
inline constexpr CRect kChoiceValue[2] = {{64, 32, 160, 48}, {464, 32, 560, 48}};
inline constexpr CRect kSpeedValue[2] = {{296, 32, 392, 48}, {696, 32, 792, 48}};
// Beside the diagram: the battle type, the round and the number of rounds, the range, the weather.
inline constexpr CRect kBattleTypeValue{372, 72, 560, 90};
inline constexpr CRect kRoundValue{372, 96, 420, 114};
inline constexpr CRect kRoundsValue{480, 96, 528, 114};
inline constexpr CRect kRangeValue{372, 120, 420, 138};
inline constexpr CRect kWeatherValue{372, 144, 560, 162};
// Their labels, drawn into the picture.
inline constexpr CRect kChoiceLabel[2] = {{8, 32, 64, 48}, {408, 32, 464, 48}};
inline constexpr CRect kSpeedLabel[2] = {{200, 32, 296, 48}, {600, 32, 696, 48}};
inline constexpr CRect kBattleTypeLabel{280, 72, 372, 90};
inline constexpr CRect kRoundLabel{280, 96, 372, 114};
inline constexpr CRect kRoundsLabel{424, 96, 480, 114};
inline constexpr CRect kRangeLabel{280, 120, 372, 138};
inline constexpr CRect kWeatherLabel{280, 144, 372, 162};

// The panel of the log and the announcements, and its continue button (face 1 of "button1.bmp").
inline constexpr CSize kPanelSize{350, 170};
inline constexpr int kPanelInset = 4;
inline constexpr int kPanelLineHeight = 16;
inline constexpr CSize kContinueSize{77, 25};
inline constexpr int kContinueLift = 5;
inline constexpr int kContinueFace = 1;

} // namespace SeaBattleLayout
