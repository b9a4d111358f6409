#pragma once
// The ending screen's pictures: its dark background of the whole screen and the five scenes shown
// above an ending's text (a negotiated peace, a surrender or defeat, the long war's end, a victory,
// a defeat at a scenario's last turn).
#include <span>

#include "assets/gen/Manifest.h"

namespace assetgen {

std::span<const PictureEntry> EndingPictures();

} // namespace assetgen
