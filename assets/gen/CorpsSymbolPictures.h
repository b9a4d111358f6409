#pragma once
// The development screen's symbol of each Japanese land weapon in a development line,
// "tnksym%d.bmp": a side view on the green key (a turreted tank, a self-propelled gun or a
// lighter vehicle by the line) with the type's short name.
#include <span>
#include <string>

#include "assets/gen/Manifest.h"

namespace assetgen {

// The picture number of the type in row typeIndex of the land-weapon table; as with the ship
// classes, number 0 stays free for a type without a picture.
constexpr int CorpsPictureNumber(int typeIndex) { return typeIndex + 1; }

// Reads "corps.tsv" from the folder; the entries of the symbols follow. Throws
// std::runtime_error when the table cannot be read.
void SetCorpsTableFolder(const std::string& folder);
// Empty until a folder is set.
std::span<const PictureEntry> CorpsSymbolPictures();

} // namespace assetgen
