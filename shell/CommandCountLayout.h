#pragma once
// The picture of the operation-commands dialog, "iniset3.bmp", and every rectangle the dialog takes
// from it: the 142 x 136 part it shows, the three choices (30, 40 and 50 commands a turn) with
// their marker squares, the confirm button, and the lit faces kept below the shown part. The
// dialog and the picture generator both draw from these, so the art and the hit rectangles agree.
//
// Rectangles exclude their right and bottom edges. Neighbouring choices share no row: choice 30
// ends where choice 40 begins.
#include <array>

#include "platform/Geometry.h"

namespace CommandCountLayout {

inline constexpr const char* kPicture = "iniset3.bmp";
// What the dialog shows; its client area has exactly this size.
inline constexpr CSize kClientSize{142, 136};
// Below the shown part, one lit face under the other, down to the confirm button's.
inline constexpr CSize kPictureSize{142, 236};

inline constexpr int kChoiceCount = 3;
// The commands a turn each choice stands for, in choice order.
inline constexpr std::array<int, kChoiceCount> kChoiceCommands{30, 40, 50};

inline constexpr CSize kItemSize{113, 25};
inline constexpr int kItemLeft = 14;
inline constexpr int kFirstChoiceTop = 10;

constexpr CRect ChoiceRect(int choice) {
    return CRect(CPoint(kItemLeft, kFirstChoiceTop + kItemSize.cy * choice), kItemSize);
}

// Each choice's marker: 7 x 11, 7 pixels right of and 7 below the choice's top-left corner. The
// dialog fills it, green for the chosen one and black for the others.
inline constexpr CSize kMarkerOffset{7, 7};
inline constexpr CSize kMarkerSize{7, 11};

constexpr CRect MarkerRect(int choice) { return CRect(ChoiceRect(choice).TopLeft() + kMarkerOffset, kMarkerSize); }

inline constexpr CRect kConfirmButton{14, 108, 127, 133};

// The lit faces, each the size of the item it covers: the three choices in order, then the
// confirm button.
inline constexpr int kFaceCount = kChoiceCount + 1;
inline constexpr int kConfirmFace = kChoiceCount;

constexpr CPoint LitFace(int item) { return CPoint(0, kClientSize.cy + kItemSize.cy * item); }

inline constexpr std::array<CRect, kFaceCount> kFaceCells{{
    CRect(LitFace(0), kItemSize),
    CRect(LitFace(1), kItemSize),
    CRect(LitFace(2), kItemSize),
    CRect(LitFace(kConfirmFace), kItemSize),
}};

} // namespace CommandCountLayout
