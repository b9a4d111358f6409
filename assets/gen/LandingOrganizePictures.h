#pragma once
// The landing force dialog's pictures: its face with the fleet and target, the current ship's two
// cargo rows, the force table, the target's facts and the ship list, with its lit and disabled
// faces below; and the strip of caption plates the land force dialogs paste over their title.
#include <span>

#include "assets/gen/Manifest.h"

namespace assetgen {

std::span<const PictureEntry> LandingOrganizePictures();

} // namespace assetgen
