#pragma once
// The special-mission screen's pictures.
#include "platform/Surface.h"

namespace assetgen {

// The world with the four mission areas and the paths to them, the force lists and the figures
// with their labels; below the map the force marker, the return button's faces and the question's
// three buttons in their normal and highlighted faces.
void DrawSSOperationPicture(CSurface& surface);

} // namespace assetgen
