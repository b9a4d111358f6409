#pragma once
// Where the submarine battle screen puts things (client coordinates, left, top, right, bottom),
// shared with the generator of its background picture.
#include "platform/Geometry.h"

namespace SSBattleLayout {

inline constexpr const char* kBackgroundPicture = "btlbg4.bmp";
inline constexpr CSize kScreenSize(800, 519);
// The ships' symbols and marks are those of shell/ShipSymbolLayout.h; a large ship's name label
// stands under its symbol.
inline constexpr CSize kLabelSize(84, 12);

// The texts, each right of its caption in the picture.
inline constexpr CRect kSubNameRect(104, 12, 384, 32);
inline constexpr CRect kEscortNameRect(504, 12, 784, 32);
inline constexpr CRect kWeatherRect(104, 44, 184, 64);
inline constexpr CRect kModeRect(304, 44, 384, 64);
inline constexpr CRect kChoiceRect(504, 44, 584, 64);
inline constexpr CRect kSubNameCaption(16, 12, 100, 32);
inline constexpr CRect kEscortNameCaption(416, 12, 500, 32);
inline constexpr CRect kWeatherCaption(16, 44, 100, 64);
inline constexpr CRect kModeCaption(216, 44, 300, 64);
inline constexpr CRect kChoiceCaption(416, 44, 500, 64);

// The escort line: large warships (positions 0-19, with their names), small ships (20-39) and
// merchant hulls (40-59), four to a row.
inline constexpr int kEscortLeft = 451;
inline constexpr int kEscortColumns = 4;
inline constexpr int kEscortPitchX = 88;
inline constexpr int kEscortGroupTop[3] = {96, 276, 398};
inline constexpr int kEscortGroupPitchY[3] = {32, 21, 22};
// The submarine line: ten boats in two columns of five, each with its name.
inline constexpr int kSubLeft = 91;
inline constexpr int kSubTop = 130;
inline constexpr int kSubRows = 5;
inline constexpr int kSubPitchX = 160;
inline constexpr int kSubPitchY = 70;

} // namespace SSBattleLayout
