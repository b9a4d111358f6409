#pragma once
// The air combat screen's pictures: the four skies (clear and clouded, by day and by night) with
// the unit panels' places, the plate sheet, the explosion sheet with its masks and the muzzle
// flashes with theirs.
#include <span>

#include "assets/gen/Manifest.h"

namespace assetgen {

std::span<const PictureEntry> DogFightPictures();

} // namespace assetgen
