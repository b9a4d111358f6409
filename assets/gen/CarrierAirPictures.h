#pragma once
// The carrier landing dialog's picture: the face with the returning rows, the ship panel, the
// ship list well and the buttons; below it the lit buttons and the data-button faces.
#include <span>

#include "assets/gen/Manifest.h"

namespace assetgen {

std::span<const PictureEntry> CarrierAirPictures();

} // namespace assetgen
