#pragma once
// The invasion force dialog's pictures: the face with the source garrison on the left and the
// target on the right, the lit, disabled and data buttons and the lit view buttons below it; and
// the three caption plates of the organisation dialogs.
#include <span>

#include "assets/gen/Manifest.h"

namespace assetgen {

std::span<const PictureEntry> InvasionOrganizePictures();

} // namespace assetgen
