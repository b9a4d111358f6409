#pragma once
// The aircraft development screen's pictures: the navy's and the army's backgrounds with their
// rows, buttons and the strip of lit faces below (their graphic areas are the aircraft frame,
// "airdev3.bmp", drawn with the raid dialogs' pictures), and the side view of
// every aircraft type ("airsym%d.bmp", green-keyed, with its number and short name) and the one
// shown for no type, a row of dashes.
#include <span>
#include <string>

#include "assets/gen/Manifest.h"

namespace assetgen {

std::span<const PictureEntry> AirDevelopmentPictures();

// Reads the aircraft table ("air.tsv") from the folder; a symbol picture follows for every
// picture number it uses. Throws std::runtime_error when the table cannot be read.
void SetAirTableFolder(const std::string& folder);
// Empty until a folder is set.
std::span<const PictureEntry> AirSymbolPictures();

} // namespace assetgen
