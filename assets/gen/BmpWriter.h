#pragma once
// Writes pictures the way the game's loader reads them: a 14-byte file header, the 40-byte
// information header, no palette (24 bits a pixel), then the rows bottom-up, each padded to
// 4 bytes, with the image size field filled in. The loader reads the pixels from right behind the
// headers and sizes its blocks from the image size, so every field must be exact.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Surface.h"

namespace assetgen {

std::vector<std::uint8_t> EncodeBmp24(const CSurface& surface);
// Creates the file or replaces it; false when it cannot be written.
bool WriteBmp24(const CSurface& surface, const std::string& path);

} // namespace assetgen
