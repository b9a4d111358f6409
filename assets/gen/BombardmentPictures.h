#pragma once
// The pictures of the shore bombardment's dialogs: the bombardment order ("firesel3.bmp"), the
// target of a weapon group ("firesel2.bmp") and the coastal guns' aim ("firesel4.bmp"), each with
// the faces of its buttons below the shown part.
#include <span>

#include "assets/gen/Manifest.h"

namespace assetgen {

std::span<const PictureEntry> BombardmentPictures();

} // namespace assetgen
