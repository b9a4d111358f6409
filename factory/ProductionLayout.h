#pragma once
// Where the mining and processing screens' parts lie, shared by the screens and the generator of
// their pictures.
#include "platform/Geometry.h"

namespace ProductionLayout {

inline constexpr const char* kMiningPicture = "minepro1.bmp";
inline constexpr const char* kProcessingPicture = "makepro1.bmp";
inline constexpr CSize kPictureSize(800, 544);

inline constexpr CRect kDateText(584, 21, 787, 36);
inline constexpr CRect kChartPlot(19, 289, 369, 457);
inline constexpr CRect kEndButton(700, 475, 794, 500);
// The end button's lit face in the strip.
inline constexpr CRect kEndFace(0, 519, 94, 544);

inline constexpr unsigned kMiningListId = 1300;
inline constexpr CRect kMiningList(20, 75, 435, 248);
inline constexpr unsigned kProcessingListId = 1301;
inline constexpr CRect kProcessingList(8, 75, 792, 250);

// The mining list's columns: widths, each 3 pixels after the one before, the first 5 in.
inline constexpr int kMiningColumnStart = 5;
inline constexpr int kMiningColumnGap = 3;
inline constexpr int kMiningColumns[] = {61, 102, 71, 51, 35, 69};
// The processing list's: 2 pixels apart, with a gap of 16 before the input text. The output
// column leaves the list's scroll bar its 16 pixels; its widest text takes 96 of the 106.
inline constexpr int kProcessingColumnStart = 5;
inline constexpr int kProcessingColumnGap = 2;
inline constexpr int kProcessingColumns[] = {61, 101, 85, 50, 34, 52, 16, 130, 106, 69, 38};

} // namespace ProductionLayout
