#pragma once
// The ship-class and land-weapon development screens' pictures, "clsdev1.bmp" and "tnkdev1.bmp":
// the three development lines with their name, mark, data button, symbol and date wells, the
// priority, stop and end buttons with their lamps and the notice line; below the face the lit
// buttons, the data button lit and greyed, and the priority mark.
#include <span>

#include "assets/gen/Manifest.h"

namespace assetgen {

std::span<const PictureEntry> DevelopmentPictures();

} // namespace assetgen
