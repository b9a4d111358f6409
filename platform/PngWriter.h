#pragma once
// Saves a surface as a PNG picture, so a person can look at what a failing test drew.
#include <string>

#include "platform/Surface.h"

// 24-bit RGB. Missing parent folders are created. False when the surface is empty or the file
// cannot be written.
bool WriteSurfacePng(const CSurface& surface, const std::string& path);
