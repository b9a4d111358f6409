#pragma once
// The landing force dialog's picture: its face with the fleet and target, the current ship's two
// cargo rows, the force table, the target's facts and the ship list, with its lit and disabled
// faces below. Its caption plates are the invasion dialog's strip.
#include <span>

#include "assets/gen/Manifest.h"

namespace assetgen {

std::span<const PictureEntry> LandingOrganizePictures();

} // namespace assetgen
