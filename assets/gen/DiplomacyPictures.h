#pragma once
// The diplomacy screen's pictures: the diplomacy map with its country buttons and their cells,
// the nine command menus and the five peace-terms dialogs.
#include <span>

#include "assets/gen/Manifest.h"

namespace assetgen {

std::span<const PictureEntry> DiplomacyPictures();

} // namespace assetgen
