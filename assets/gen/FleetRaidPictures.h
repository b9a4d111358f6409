#pragma once
// The fleet raid screen's pictures: the sea scenes by day and night, clear and clouded; the fleet
// plate for either side; the guns' flashes over a ship; the bomb and torpedo drops.
#include <span>

#include "assets/gen/Manifest.h"

namespace assetgen {

std::span<const PictureEntry> FleetRaidPictures();

} // namespace assetgen
