#pragma once
// The base data sheet's picture: the sheet with its captions and value wells, the buttons in
// their normal state, and below it the lit and greyed faces, the owner badges, the region flag
// and the row buttons; the road dialog's picture with its column heads and lit close button; and
// the ships-in-port list's two pictures (the list at a base, the ship-transfer picker).
#include <span>

#include "assets/gen/Manifest.h"

namespace assetgen {

std::span<const PictureEntry> BaseDataPictures();

} // namespace assetgen
