#pragma once
// The ship data sheet's picture: the captions of its fields, the armament slots, the aircraft and
// cargo tables with their row buttons and the bottom buttons; below the sheet the lit and greyed
// button faces, the row button faces, the three markers and the lit and empty bar strips.
#include <span>

#include "assets/gen/Manifest.h"

namespace assetgen {

std::span<const PictureEntry> ShipDataPictures();

} // namespace assetgen
