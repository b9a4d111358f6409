#pragma once
// What the two port loading dialogs' layouts (AirLoadLayout.h, CarryLoadLayout.h) have in common:
// the pitch of their rows, the size of their button faces, the colour of their tables and the
// ground of the ship's name band. The dialogs and the picture generator read these through the
// two layouts.
//
// Rectangles exclude their right and bottom edges.
#include "platform/Geometry.h"
#include "platform/Types.h"

namespace PortLoadLayout {

inline constexpr int kRowPitch = 18;

// Row i's rectangles: the first row's, moved down by i pitches.
constexpr CRect Row(const CRect& first, int i) {
    return CRect(first.left, first.top + kRowPitch * i, first.right, first.bottom + kRowPitch * i);
}

inline constexpr CSize kButtonFace{93, 25};

// The table behind the rows: a row the ship does not have is painted over in it.
inline constexpr COLORREF kTableColor = RGB(13, 78, 159);
// Behind the ship's name.
inline constexpr COLORREF kNameGround = RGB(0, 0, 160);

} // namespace PortLoadLayout
