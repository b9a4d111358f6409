#pragma once
// The material move dialog's picture (the two bases' stock columns and facts around the amount
// fields, with its button faces, edit-mode title and OK below) and the regular-transport list's
// (the list well, the amounts and the buttons, with their lit faces below).
#include <span>

#include "assets/gen/Manifest.h"

namespace assetgen {

std::span<const PictureEntry> MaterialMovePictures();

} // namespace assetgen
