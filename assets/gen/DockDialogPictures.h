#pragma once
// The dock dialogs' pictures: the class choice for a refit and for a new ship, the assist dock
// choice, the ships in port, the dock list, one yard's docks and a dock's work. Each face holds the list or row
// wells under their heads and the close button; below it lie the lit close button and, for the
// yard's docks, the lit picture cell.
#include <span>

#include "assets/gen/Manifest.h"

namespace assetgen {

std::span<const PictureEntry> DockDialogPictures();

} // namespace assetgen
