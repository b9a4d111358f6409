#pragma once
// The retreat dialogs' pictures: the overland retreat's face with its two unit tables and the
// destination's facts, and the fleet boarding's face with the unit table, the selected ship's
// cargo and the ship list; below each face its lit buttons and plain data buttons.
#include <span>

#include "assets/gen/Manifest.h"

namespace assetgen {

std::span<const PictureEntry> RetreatPictures();

} // namespace assetgen
