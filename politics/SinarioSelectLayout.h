#pragma once
// The scenario selection screen, "scnsel1.bmp", and every rectangle the screen takes from it: the
// ten scenario buttons with their selection markers, the information, back and start buttons, the
// title strip of "scngrp1.bmp", and the lit faces kept below the 800 x 519 screen. The view and
// the picture generator both draw from these, so the art and the hit rectangles agree.
//
// Rectangles exclude their right and bottom edges.
#include <array>

#include "platform/Geometry.h"

namespace SinarioSelectLayout {

inline constexpr const char* kPicture = "scnsel1.bmp";
inline constexpr const char* kTitlePictures = "scngrp1.bmp";

inline constexpr CSize kClientSize{800, 519};

// Scenario index i (0-9) is scenario number i + 1: 1-5 down the left column, 6-10 down the right.
inline constexpr int kScenarioCount = 10;
inline constexpr int kRowsPerColumn = 5;
inline constexpr CSize kScenarioButtonSize{383, 45};
inline constexpr int kLeftColumnX = 11;
inline constexpr int kRightColumnX = 405;
inline constexpr int kFirstRowTop = 135;
inline constexpr int kRowPitch = 66;

constexpr CRect ScenarioButton(int index) {
    const int column = index / kRowsPerColumn;
    const int row = index % kRowsPerColumn;
    return CRect(CPoint(column == 0 ? kLeftColumnX : kRightColumnX, kFirstRowTop + kRowPitch * row),
                 kScenarioButtonSize);
}

// Each scenario's marker: 11 x 21, 11 right of and 12 below its button's top-left corner; black,
// green for the selected scenario.
inline constexpr CSize kMarkerOffset{11, 12};
inline constexpr CSize kMarkerSize{11, 21};

constexpr CRect MarkerRect(int index) { return CRect(ScenarioButton(index).TopLeft() + kMarkerOffset, kMarkerSize); }

inline constexpr CRect kInfoButton{429, 474, 547, 499};
inline constexpr CRect kBackButton{555, 474, 673, 499};
inline constexpr CRect kStartButton{681, 474, 799, 499};

// One strip of "scngrp1.bmp" is drawn here once, chosen at random among the picture's strips.
inline constexpr CRect kTitleRect{398, 16, 788, 106};
inline constexpr CSize kTitleStripSize{390, 90};
// The strips the generator draws; the screen counts them from the picture's height.
inline constexpr int kTitleStripCount = 4;

// Lit faces below the screen: the scenario buttons' in two columns of five, then the three
// buttons' side by side.
inline constexpr int kFaceTop = 519;
constexpr CPoint ScenarioHoverFace(int index) {
    const int column = index / kRowsPerColumn;
    return CPoint(kScenarioButtonSize.cx * column, kFaceTop + kScenarioButtonSize.cy * (index % kRowsPerColumn));
}
inline constexpr int kButtonFaceTop = kFaceTop + kScenarioButtonSize.cy * kRowsPerColumn;
inline constexpr CPoint kInfoHoverFace{0, kButtonFaceTop};
inline constexpr CPoint kBackHoverFace{236, kButtonFaceTop};
inline constexpr CPoint kStartHoverFace{472, kButtonFaceTop};

inline constexpr CSize kPictureSize{800, kButtonFaceTop + 25};

inline constexpr auto kFaceCells = [] {
    std::array<CRect, kScenarioCount + 3> cells{};
    for (int i = 0; i < kScenarioCount; ++i)
        cells[i] = CRect(ScenarioHoverFace(i), kScenarioButtonSize);
    cells[kScenarioCount] = CRect(kInfoHoverFace, kInfoButton.Size());
    cells[kScenarioCount + 1] = CRect(kBackHoverFace, kBackButton.Size());
    cells[kScenarioCount + 2] = CRect(kStartHoverFace, kStartButton.Size());
    return cells;
}();

inline constexpr auto kTitleStripCells = [] {
    std::array<CRect, kTitleStripCount> cells{};
    for (int i = 0; i < kTitleStripCount; ++i)
        cells[i] = CRect(CPoint(0, kTitleStripSize.cy * i), kTitleStripSize);
    return cells;
}();

} // namespace SinarioSelectLayout
