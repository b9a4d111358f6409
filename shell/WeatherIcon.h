#pragma once
// The weather icons of the dialogs that show the weather of a place: "weather1.bmp", one 47 x 29
// cell per weather code side by side, drawn into a dialog's picture.
#include "platform/Geometry.h"

class CDC;

inline constexpr const char* kWeatherIconSheet = "weather1.bmp";
inline constexpr CSize kWeatherIconCell{47, 29};

// Copies the icon of the code into the picture selected into pictureDC with its top-left corner at
// (x, y); nothing when the icons are missing.
void DrawWeatherIcon(CDC& pictureDC, int x, int y, int code);
