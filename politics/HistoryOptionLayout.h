#pragma once
// The picture of the battle-history settings, "option3.bmp", and every rectangle the dialog takes
// from it: the 561 x 286 part it shows, seven rows of 108 x 19 choice buttons with their marker
// squares, the OK button, and the lit faces kept below the shown part. The dialog and the picture
// generator both draw from these, so the art and the hit rectangles agree.
//
// Rectangles exclude their right and bottom edges. Neighbouring buttons of a row share one pixel
// column, which belongs to the right-hand button.
#include <array>

#include "platform/Geometry.h"
#include "politics/HistoryOptions.h"

namespace HistoryOptionLayout {

inline constexpr const char* kPicture = "option3.bmp";
inline constexpr CSize kClientSize{561, 286};
// The lit faces reach down to row 387.
inline constexpr CSize kPictureSize{561, 387};

inline constexpr int kRowCount = CHistoryOptions::kRowCount;
inline constexpr CSize kButtonSize{108, 19};
inline constexpr std::array<int, kRowCount> kRowTop{64, 107, 146, 185, 209, 229, 253};
inline constexpr std::array<int, 3> kButtonLeft{211, 318, 425};

constexpr int ButtonsInRow(int row) {
    return row == CHistoryOptions::kRecording || row == CHistoryOptions::kProduction ? 2 : 3;
}

constexpr CRect ButtonRect(int row, int button) {
    return CRect(CPoint(kButtonLeft[button], kRowTop[row]), kButtonSize);
}

// What the pointer lights: the button less its right column, unless it is the last of its row.
constexpr CRect HitRect(int row, int button) {
    CRect rect = ButtonRect(row, button);
    if (button + 1 < ButtonsInRow(row)) rect.right -= 1;
    return rect;
}

// Each button's marker: 5 x 7, 7 pixels right of and 6 below the button's top-left corner. The
// dialog fills it, green for the chosen button of its row and black for the others.
inline constexpr CSize kMarkerOffset{7, 6};
inline constexpr CSize kMarkerSize{5, 7};

constexpr CRect MarkerRect(int row, int button) {
    return CRect(ButtonRect(row, button).TopLeft() + kMarkerOffset, kMarkerSize);
}

// The lit faces, each the size of a button: the on/off pair (rows 0 and 6 share it), the land
// thresholds, the air and sea thresholds (shared), the completion and loss choices (shared).
constexpr CPoint LitFace(int row, int button) {
    int top = 311;
    switch (row) {
    case CHistoryOptions::kLandThreshold:
        top = 330;
        break;
    case CHistoryOptions::kAirThreshold:
    case CHistoryOptions::kSeaThreshold:
        top = 349;
        break;
    case CHistoryOptions::kCompletions:
    case CHistoryOptions::kLosses:
        top = 368;
        break;
    default:
        break;
    }
    return CPoint(kButtonSize.cx * button, top);
}

inline constexpr CRect kOkButton{468, 261, 562, 286};
inline constexpr CPoint kOkLitFace{288, 286};

// Every distinct lit face once, then the OK button's.
inline constexpr std::array<CRect, 12> kFaceCells{{
    CRect(CPoint(0, 311), kButtonSize),
    CRect(CPoint(108, 311), kButtonSize),
    CRect(CPoint(0, 330), kButtonSize),
    CRect(CPoint(108, 330), kButtonSize),
    CRect(CPoint(216, 330), kButtonSize),
    CRect(CPoint(0, 349), kButtonSize),
    CRect(CPoint(108, 349), kButtonSize),
    CRect(CPoint(216, 349), kButtonSize),
    CRect(CPoint(0, 368), kButtonSize),
    CRect(CPoint(108, 368), kButtonSize),
    CRect(CPoint(216, 368), kButtonSize),
    CRect(kOkLitFace, kOkButton.Size()),
}};

} // namespace HistoryOptionLayout
