#pragma once
// The mobilisation screen's picture "infpro1.bmp" (the rows of the home large and medium cities
// with their names, the column heads, the totals, the reset and end buttons; below, the lit
// buttons and the greyed end) and the civic-level dialog's "infpro2.bmp" (19 rows of home cities
// with their names, the raises well and three buttons; below, the lit buttons and the lit row
// button). The city names come from the base table of scenario 1, in its order.
#include <span>
#include <string>

#include "assets/gen/Manifest.h"

namespace assetgen {

// Reads "bases.tsv" from the folder for the city names. Throws std::runtime_error when the table
// cannot be read. Without it the rows are drawn without names.
void SetHomeCityTableFolder(const std::string& folder);
std::span<const PictureEntry> MobilisationPictures();

} // namespace assetgen
