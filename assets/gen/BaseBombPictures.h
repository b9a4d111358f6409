#pragma once
// The base raid target dialog's picture: the face with the target and raid wells, the base button,
// the slot list, the aircraft frame, the loadout, the five attack kind buttons, the ship count and
// kind fields and the attack and end buttons; below it the refused and lit faces and the kind
// mark. Also the frame the aircraft picture of a raid's target dialogs is composed into.
#include <span>

#include "assets/gen/Manifest.h"

namespace assetgen {

std::span<const PictureEntry> BaseBombPictures();
// The aircraft frame ("airdev3.bmp") drawn over the rectangle: a sky with a bevel. The aircraft
// development screen's graphic areas are the same frame.
void DrawAircraftFrame(CSurface& surface, const CRect& rect);

} // namespace assetgen
