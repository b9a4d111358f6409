#pragma once
// The picture of the submarine encounter dialog, "order2.bmp", and every rectangle the dialog takes
// from it: the 301 x 227 part it shows (the two forces' names and counts, the weather icon, the
// two details buttons, attack and evade) and below it the lit faces of the buttons. The dialog and
// the picture generator both draw from these. Rectangles exclude their right and bottom edges.
#include <array>

#include "platform/Geometry.h"

namespace SubmarineEncounterLayout {

inline constexpr const char* kPicture = "order2.bmp";
inline constexpr CSize kClientSize{301, 227};
inline constexpr CSize kPictureSize{301, 252};

inline constexpr CRect kSubNameRect{10, 9, 130, 27};
inline constexpr CRect kSubCountRect{97, 30, 126, 45};
inline constexpr CRect kSurfaceNameRect{169, 9, 289, 27};
// Row i of the surface force's ships by kind: battleships, carriers, cruisers, small ships,
// seaplane tenders, large transports, transports, tankers, others.
inline constexpr int kSurfaceRowCount = 9;
inline constexpr int kSurfaceRowStep = 17;
inline constexpr CRect kSurfaceRow0{256, 30, 285, 45};
inline constexpr CRect SurfaceRow(int i) {
    return CRect(kSurfaceRow0.left, kSurfaceRow0.top + kSurfaceRowStep * i, kSurfaceRow0.right,
                 kSurfaceRow0.bottom + kSurfaceRowStep * i);
}

inline constexpr CRect kWeatherIcon{9, 52, 56, 81};
inline constexpr CRect kSubDetailsButton{65, 52, 131, 71};
inline constexpr CRect kSurfaceDetailsButton{98, 166, 164, 185};
inline constexpr CRect kAttackButton{54, 197, 148, 222};
inline constexpr CRect kEvadeButton{153, 197, 247, 222};

inline constexpr CPoint kAttackLitFace{0, 227};
inline constexpr CPoint kEvadeLitFace{94, 227};
inline constexpr CPoint kDetailsLitFace{188, 227};
inline constexpr std::array<CRect, 3> kFaceCells{{
    CRect(kAttackLitFace, kAttackButton.Size()),
    CRect(kEvadeLitFace, kEvadeButton.Size()),
    CRect(kDetailsLitFace, kSubDetailsButton.Size()),
}};

// A submarine force the player may not look into has its details button darkened.
inline constexpr int kDisabledRed = 0;
inline constexpr int kDisabledGreen = 56;
inline constexpr int kDisabledBlue = 72;

} // namespace SubmarineEncounterLayout
