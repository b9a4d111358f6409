#pragma once
// The picture of every land-weapon type, "land%d.bmp" under its picture number: the band of the
// data and history sheets, on the green key so the open country of the background shows round it.
// An infantry kind shows a file of soldiers, a vehicle its side view by its vehicle kind; each is
// labelled with the type's name and nation.
#include <span>
#include <vector>

#include "assets/gen/GenTables.h"
#include "assets/gen/Manifest.h"

namespace assetgen {

// The rows of the land-weapon table, in index order; the entries of the pictures follow.
void SetCorpsPictureRows(const std::vector<GenTableRow>& rows);
// Empty until the rows are set.
std::span<const PictureEntry> CorpsPictures();

} // namespace assetgen
