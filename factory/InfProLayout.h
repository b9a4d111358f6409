#pragma once
// Where the mobilisation screen's parts lie, shared by the screen and the generator of its
// picture. Five rows of large cities on the left, eight of medium cities on the right, the totals
// on the far right; the names of the cities are part of the picture.
#include "platform/Geometry.h"

namespace InfProLayout {

inline constexpr const char* kPicture = "infpro1.bmp";
inline constexpr CSize kPictureSize(800, 544);
inline constexpr int kLargeRows = 5;
inline constexpr int kMediumRows = 8;
inline constexpr int kRowPitch = 19;

inline constexpr CRect kDateText(554, 41, 757, 56);

// Row i of its column: top 110 + 19i, 15 pixels high.
inline constexpr CRect RowBand(int i, int left, int right) {
    return CRect(left, 110 + kRowPitch * i, right, 125 + kRowPitch * i);
}
struct RowColumns {
    int nameLeft, nameRight;
    int civicLeft, civicRight;
    int ironLeftLeft, ironLeftRight;
    int ironUsedLeft, ironUsedRight;
    int boxLeft, boxRight;
};
inline constexpr RowColumns kLargeColumns{10, 80, 85, 125, 129, 192, 196, 239, 243, 316};
inline constexpr RowColumns kMediumColumns{320, 378, 382, 422, 426, 489, 493, 536, 540, 613};
// The choice box with its drop-down, down to 225 + 19i.
inline constexpr CRect ChoiceBox(const RowColumns& c, int i) {
    return CRect(c.boxLeft, 110 + kRowPitch * i, c.boxRight, 225 + kRowPitch * i);
}

// The totals: 攻撃部隊, 守備部隊, 工兵部隊, 整備部隊, 空挺部隊, 治安部隊, then the civic-level change.
inline constexpr int kTotalRows = 7;
inline constexpr int kTotalTops[kTotalRows] = {92, 109, 126, 143, 160, 177, 197};
inline constexpr CRect TotalRect(int i) { return CRect(711, kTotalTops[i], 754, kTotalTops[i] + 15); }
inline constexpr CRect TotalLabel(int i) { return CRect(630, kTotalTops[i], 708, kTotalTops[i] + 15); }

inline constexpr CRect kResetButton(592, 475, 686, 500);
inline constexpr CRect kEndButton(694, 475, 788, 500);
inline constexpr CRect kNoticeLine(2, 500, 702, 519);

// The faces in the strip below the screen, each as large as its button.
inline constexpr CPoint kResetFace(0, 519);
inline constexpr CPoint kEndFace(188, 519);
inline constexpr CPoint kEndDisabledFace(282, 519);

} // namespace InfProLayout
