#pragma once
// The sheet pictures of the ship-class and land-weapon data sheets, "clsback1.bmp" and
// "landback1.bmp": the labelled fields, the plain buttons and, below the sheet, the lit and
// disabled button faces, the armament pips and the infantry's label.
#include <span>

#include "assets/gen/Manifest.h"

namespace assetgen {

std::span<const PictureEntry> TypeSheetPictures();

} // namespace assetgen
