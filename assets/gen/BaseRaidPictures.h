#pragma once
// The base raid screen's pictures: the land scenes by day and night, clear and clouded; the town,
// factory, harbour, shore and airfield pieces; the ship and base tables; the explosions and the
// guns' flashes.
#include <span>

#include "assets/gen/Manifest.h"

namespace assetgen {

std::span<const PictureEntry> BaseRaidPictures();

} // namespace assetgen
