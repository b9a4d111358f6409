#pragma once
// The fleet and submarine-force sheet: the captions of every field, the well of the ship list and
// the buttons; below the sheet the lit and greyed faces of the buttons.
#include <span>

#include "assets/gen/Manifest.h"

namespace assetgen {

std::span<const PictureEntry> ForceDataPictures();

} // namespace assetgen
