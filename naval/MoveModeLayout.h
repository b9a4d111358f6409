#pragma once
// The movement mode dialog's picture, "seacom5.bmp": five buttons of 144 x 25 stacked from the top,
// each row holding the button's normal, lit, disabled and disabled-and-lit face in columns of 144
// pixels, and a sixth row with the cancel button's face for a force that already exists. The
// dialog and the picture generator both draw from these.
#include <array>

#include "platform/Geometry.h"

namespace MoveModeLayout {

inline constexpr const char* kPicture = "seacom5.bmp";
inline constexpr int kButtonCount = 5;
inline constexpr CSize kButtonSize{144, 25};
inline constexpr CSize kClientSize{144, 125};
inline constexpr int kFaceColumns = 4;
inline constexpr CSize kPictureSize{kButtonSize.cx * kFaceColumns, kButtonSize.cy*(kButtonCount + 1)};

inline constexpr int kButtonOperation = 0;
inline constexpr int kButtonRoute = 1;
inline constexpr int kButtonRouteList = 2;
inline constexpr int kButtonWaypoints = 3;
inline constexpr int kButtonCancel = 4;
// The row of the existing force's cancel face.
inline constexpr int kForceCancelRow = 5;

inline constexpr int kColumnNormal = 0;
inline constexpr int kColumnLit = 1;
inline constexpr int kColumnDisabled = 2;
inline constexpr int kColumnDisabledLit = 3;

constexpr CRect ButtonRect(int button) {
    return CRect(0, kButtonSize.cy * button, kButtonSize.cx, kButtonSize.cy * (button + 1));
}
// The face of a row in a column of the picture.
constexpr CPoint FacePoint(int row, int column) { return CPoint(kButtonSize.cx * column, kButtonSize.cy * row); }
// The button whose rectangle holds a client point, -1 for none.
constexpr int ButtonAt(CPoint point) {
    for (int button = 0; button < kButtonCount; ++button)
        if (ButtonRect(button).PtInRect(point)) return button;
    return -1;
}

inline constexpr std::array<const char*, kButtonCount> kCaptions{
    "作戦航海", "航路航海(新規)", "航路航海(既存)", "経路航海", "キャンセル",
};
// What the sixth row's cancel says for a force that already exists.
inline constexpr const char* kForceCancelCaption = "作戦中止";

inline constexpr std::array<CRect, kFaceColumns*(kButtonCount + 1)> kFaceCells = [] {
    std::array<CRect, kFaceColumns*(kButtonCount + 1)> cells{};
    for (int row = 0; row <= kButtonCount; ++row)
        for (int column = 0; column < kFaceColumns; ++column)
            cells[row * kFaceColumns + column] = CRect(FacePoint(row, column), kButtonSize);
    return cells;
}();

} // namespace MoveModeLayout
