#pragma once
// The shipyard screen's pictures: the screen with its yard and dock rows (the lit and disabled
// button faces, the dock cells and the extension marker in the strip below), and the two yard
// pictures.
#include <span>

#include "assets/gen/Manifest.h"

namespace assetgen {

std::span<const PictureEntry> ShipBuildPictures();

} // namespace assetgen
