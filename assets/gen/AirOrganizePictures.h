#pragma once
// The base air-mission dialog's pictures: the face with its column heads, row wells, labels and
// buttons over the strip of button pictures (orgback1.bmp), and the interception response-level
// tiles (orgsub2.bmp).
#include <span>

#include "assets/gen/Manifest.h"

namespace assetgen {

std::span<const PictureEntry> AirOrganizePictures();

} // namespace assetgen
