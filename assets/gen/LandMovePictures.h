#pragma once
// The pictures of the land move dialog (the source's and the destination's garrisons and stocks
// and both bases' facts) and of the defence organisation (the attackers, the garrison with its
// entries and the base's facts), each with its lit and disabled buttons below the face.
#include <span>

#include "assets/gen/Manifest.h"

namespace assetgen {

std::span<const PictureEntry> LandMovePictures();

} // namespace assetgen
