#pragma once
// The picture of every ship class, "cls%d.bmp": a side view on the green key, as long as the
// class's hull is heavy, in the outline of its type, labelled with the class's name, type and
// navy. A submarine class also gets "cls%da.bmp", the boat on the surface as aircraft see it;
// its own picture shows it submerged. The hit window lays them over its sea and the data sheet
// over its background. Each Japanese class of a development line also gets its development
// screen's symbol, "clssym%d.bmp" under the same number: a small side view with the name.
#include <span>
#include <string>

#include "assets/gen/Manifest.h"

namespace assetgen {

// The picture number of the class in row classIndex of the class table. Number 0 is the picture
// shown for a class without one of its own, so the classes count from 1.
constexpr int ClassPictureNumber(int classIndex) { return classIndex + 1; }

// Reads the class and hull tables ("classes.tsv", "hulls.tsv") from the folder; the entries of
// the pictures follow. Throws std::runtime_error when a table cannot be read.
void SetClassTableFolder(const std::string& folder);
// Empty until a folder is set.
std::span<const PictureEntry> ClassPictures();

} // namespace assetgen
