#pragma once
// The picture of the ship-class choice, "iniset2.bmp", and every rectangle the dialog takes from
// it: the 338 x 248 part it shows with the names of the sixteen ships, the two columns of eight
// combo boxes, the OK button, and the OK button's lit face below the shown part. The dialog and
// the picture generator both draw from these, so the art and the boxes agree.
//
// Rectangles exclude their right and bottom edges. A combo box's rectangle includes its dropped
// list.
#include <array>

#include "platform/Geometry.h"
#include "platform/Types.h"

namespace ShipClassChoiceLayout {

inline constexpr const char* kPicture = "iniset2.bmp";
inline constexpr CSize kClientSize{338, 248};
inline constexpr CPoint kOkLitFace{0, 248};
inline constexpr CRect kOkButton{112, 217, 227, 242};
inline constexpr CSize kPictureSize{338, 248 + 25};

inline constexpr int kBoxCount = 16;
inline constexpr int kRowsPerColumn = 8;
inline constexpr UINT kFirstBoxId = 1000;
inline constexpr int kFirstBoxTop = 14;
inline constexpr int kBoxPitch = 24;
inline constexpr int kDroppedHeight = 150;
inline constexpr std::array<int, 2> kColumnLeft{62, 212};
inline constexpr std::array<int, 2> kColumnRight{163, 313};

constexpr CRect BoxRect(int box) {
    const int column = box / kRowsPerColumn;
    const int top = kFirstBoxTop + kBoxPitch * (box % kRowsPerColumn);
    return CRect(kColumnLeft[column], top, kColumnRight[column], top + kDroppedHeight);
}

// Where the picture writes the name of the ship of a box: left of the box, on its row.
constexpr CRect NameRect(int box) {
    const int column = box / kRowsPerColumn;
    const int top = kFirstBoxTop + kBoxPitch * (box % kRowsPerColumn);
    const int left = column == 0 ? 2 : kColumnRight[0] + 2;
    return CRect(left, top, kColumnLeft[column] - 2, top + 20);
}

// The ships of the boxes as the scenario names them, written on the picture beside their boxes.
inline constexpr std::array<const char*, kBoxCount> kShipNames{
    "天城", "赤城", "高雄", "愛宕", "土佐",       "加賀",       "武蔵",       "信濃",
    "紀伊", "尾張", "駿河", "近江", "第十三号艦", "第十四号艦", "第十五号艦", "第十六号艦",
};

// What the picture writes for them: the four No. 13 class ships by their numbers alone, which
// fit the narrow space between the columns.
inline constexpr std::array<const char*, kBoxCount> kShipLabels{
    "天城", "赤城", "高雄", "愛宕", "土佐",   "加賀",   "武蔵",   "信濃",
    "紀伊", "尾張", "駿河", "近江", "十三号", "十四号", "十五号", "十六号",
};

inline constexpr std::array<CRect, 1> kFaceCells{{CRect(kOkLitFace, kOkButton.Size())}};

} // namespace ShipClassChoiceLayout
