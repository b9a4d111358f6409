#pragma once
// The disband dialog's picture: the face with the garrison table, the total against the capacity
// and the two closing buttons; below it the lit Cancel, the lit and greyed OK and the lit data
// button.
#include <span>

#include "assets/gen/Manifest.h"

namespace assetgen {

std::span<const PictureEntry> DisbandPictures();

} // namespace assetgen
