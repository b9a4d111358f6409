#pragma once
// The pictures of the battle screens' pop-ups: the explosion strips of the salvoes (each frame
// 340 x 200, labelled with the fire it shows) and the target dialog's three pictures with the
// faces of their buttons below the shown part.
#include <span>

#include "assets/gen/Manifest.h"

namespace assetgen {

std::span<const PictureEntry> BattlePopupPictures();

} // namespace assetgen
