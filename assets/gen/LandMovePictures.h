#pragma once
// The land move dialog's picture: the face with the source's and the destination's garrisons and
// stocks and both bases' facts, and below it the lit and disabled buttons and the data buttons.
#include <span>

#include "assets/gen/Manifest.h"

namespace assetgen {

std::span<const PictureEntry> LandMovePictures();

} // namespace assetgen
