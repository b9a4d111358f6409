#pragma once
// The picture of the fleet encounter order, "order1.bmp", and every rectangle the dialog takes from
// it: the 301 x 259 face (both fleets' names and ships by kind, the weather, the three orders) and
// below it the lit faces, the emblem and the restricted order's faces. The dialog and the picture
// generator both draw from these. Rectangles exclude their right and bottom edges.
#include <array>

#include "platform/Geometry.h"

namespace AttackOrderLayout {

inline constexpr const char* kPicture = "order1.bmp";
inline constexpr CSize kClientSize{301, 259};
inline constexpr CSize kPictureSize{301, 334};

inline constexpr CRect kEmblem{81, 5, 149, 38};
inline constexpr CRect kWeatherIcon{154, 9, 201, 38};
inline constexpr CRect kJapaneseNameButton{9, 19, 75, 38};
inline constexpr CRect kJapaneseNameRect{10, 42, 130, 60};
inline constexpr CRect kAlliedNameButton{224, 19, 290, 38};
inline constexpr CRect kAlliedNameRect{169, 42, 289, 60};

// Row i of a fleet's ships by kind (battleships, carriers, cruisers, small ships, seaplane
// tenders, large transports, transports, tankers, others), right-aligned.
inline constexpr int kRowCount = 9;
inline constexpr int kRowStep = 17;
inline constexpr CRect JapaneseRow(int i) { return CRect(97, 63 + kRowStep * i, 126, 78 + kRowStep * i); }
inline constexpr CRect AlliedRow(int i) { return CRect(256, 63 + kRowStep * i, 285, 78 + kRowStep * i); }

// The orders 0, 1 and 2 from left to right.
inline constexpr int kOrderCount = 3;
inline constexpr std::array<CRect, kOrderCount> kOrderButtons{{
    CRect(4, 230, 98, 255),
    CRect(103, 230, 197, 255),
    CRect(202, 230, 296, 255),
}};

// Below the face: the lit orders side by side, the emblem, the lit name button, and the order of
// a restricted meeting with its lit form.
inline constexpr CSize kOrderFaceSize{94, 25};
inline constexpr CPoint OrderLitFace(int order) { return CPoint(94 * order, 259); }
inline constexpr CPoint kEmblemFace{0, 284};
inline constexpr CPoint kNameLitFace{136, 284};
inline constexpr CPoint kRestrictedFace{202, 284};
inline constexpr CPoint kRestrictedLitFace{202, 309};
inline constexpr std::array<CRect, 7> kFaceCells{{
    CRect(OrderLitFace(0), kOrderFaceSize),
    CRect(OrderLitFace(1), kOrderFaceSize),
    CRect(OrderLitFace(2), kOrderFaceSize),
    CRect(kEmblemFace, kEmblem.Size()),
    CRect(kNameLitFace, kJapaneseNameButton.Size()),
    CRect(kRestrictedFace, kOrderFaceSize),
    CRect(kRestrictedLitFace, kOrderFaceSize),
}};

// The colour that blanks the orders a restricted meeting does not offer.
inline constexpr int kBlankRed = 0;
inline constexpr int kBlankGreen = 56;
inline constexpr int kBlankBlue = 72;

} // namespace AttackOrderLayout
