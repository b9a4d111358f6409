#pragma once
// The weather icons of the dialogs that show the weather of a place: "weather1.bmp", one 47 x 29
// cell per weather code side by side, drawn into a dialog's picture.
class CDC;

// Copies the icon of the code into the picture selected into pictureDC with its top-left corner at
// (x, y); nothing when the icons are missing.
void DrawWeatherIcon(CDC& pictureDC, int x, int y, int code);
