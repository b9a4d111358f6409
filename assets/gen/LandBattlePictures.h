#pragma once
// The land battle's pictures: the screen's background with its small pictures below the shown
// part, the command pictures of the screen and its pop-up, the round window's two backgrounds and
// its command names, and the explosion strips of each side's fire (frames of 300 x 180).
#include <span>

#include "assets/gen/Manifest.h"

namespace assetgen {

std::span<const PictureEntry> LandBattlePictures();

} // namespace assetgen
