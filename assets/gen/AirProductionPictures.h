#pragma once
// The aircraft production screen's pictures: the navy's screen with its strip of button faces, the
// army's title corner, the production dialog and the scrapping dialog.
#include <span>

#include "assets/gen/Manifest.h"

namespace assetgen {

std::span<const PictureEntry> AirProductionPictures();

} // namespace assetgen
