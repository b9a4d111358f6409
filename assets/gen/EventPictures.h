#pragma once
// The turn-event screen's pictures: its background, the U-boat's arrival, the president's
// statement, the sixteen maps of the European war and the marker set on them.
#include <span>

#include "assets/gen/Manifest.h"

namespace assetgen {

std::span<const PictureEntry> EventPictures();

} // namespace assetgen
