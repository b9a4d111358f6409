#pragma once
// The regular-patrol list's picture: the face with the column heads over the list well, OK and the
// delete-mode button with its lamp; below it the lit OK and the lit delete-mode button.
#include <span>

#include "assets/gen/Manifest.h"

namespace assetgen {

std::span<const PictureEntry> PatrolListPictures();

} // namespace assetgen
