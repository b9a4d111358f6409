#pragma once
// The fleet bombing target dialog's picture: the face with the fleet and raid wells, the unit list,
// the unit picture frame, the bomb load, the ship count and kind fields and the start and end
// buttons; below it the lit and greyed button faces.
#include <span>

#include "assets/gen/Manifest.h"

namespace assetgen {

std::span<const PictureEntry> FleetBombPictures();

} // namespace assetgen
