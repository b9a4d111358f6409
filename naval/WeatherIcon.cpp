/*
 * Loads the icon strip anew on each call and copies one cell of it through a temporary memory DC.
 */
#include "naval/WeatherIcon.h"

#include "naval/SubmarineEncounterLayout.h"
#include "platform/DC.h"
#include "platform/GdiObjects.h"
#include "shell/PictureDialog.h"

void DrawWeatherIcon(CDC& pictureDC, int x, int y, int code) {
    using SubmarineEncounterLayout::kWeatherCell;
    CBitmap weather;
    LoadDialogPicture(SubmarineEncounterLayout::kWeatherPicture, weather);
    if (!weather.GetSafeHandle()) return;
    CDC weatherDC;
    weatherDC.CreateCompatibleDC(nullptr);
    CBitmap* old = weatherDC.SelectObject(&weather);
    pictureDC.BitBlt(x, y, kWeatherCell.cx, kWeatherCell.cy, &weatherDC, kWeatherCell.cx * code, 0, SRCCOPY);
    // The bitmap must be out of the DC before both are destroyed at the end.
    weatherDC.SelectObject(old);
}
