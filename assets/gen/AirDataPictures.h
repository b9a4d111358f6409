#pragma once
// The aircraft data sheet's pictures: the sheet "airback1.bmp" with its labels, empty value
// fields, chart axes and buttons (their hover and disabled images in the rows below the sheet),
// and every aircraft type's own picture "air%d.bmp" under its picture number: a top view of its
// kind on the green key, labelled with its number and name. Number 0 ("air0.bmp") is the picture
// of a type without one of its own, so the types count from 1.
#include <span>
#include <string>

#include "assets/gen/Manifest.h"

namespace assetgen {

std::span<const PictureEntry> AirDataPictures();

// Reads the aircraft table ("air.tsv") from the folder; a picture follows for every picture
// number from 1 it uses. Throws std::runtime_error when the table cannot be read.
void SetAirPictureTableFolder(const std::string& folder);
// Empty until a folder is set.
std::span<const PictureEntry> AirTypePictures();

} // namespace assetgen
